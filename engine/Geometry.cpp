/*
 * Holds the plane arithmetic for rectangles and affine transforms. A transform stores where the
 * two unit vectors and the origin land; `turned` applies the vectors alone, and mapping, combining
 * and inverting build on it.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {

Rect Rect::centredOn(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

std::array<Point, 4> Rect::corners() const {
    return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}};
}

// All four edges count as inside.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

// Rectangles that do not meet give a negative size: spans 0 to 10 and 15 to 20 give a width of -5.
Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

double scaleToFit(Size inner, Size outer) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

Transform::Transform(Point newXAxis, Point newYAxis, Point newOrigin)
    : xAxis(newXAxis), yAxis(newYAxis), origin(newOrigin) {}

// Scales first, then turns, then moves. At 90 degrees the x axis lands on the y axis.
Transform Transform::placing(Point position, Scale scale, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Transform Transform::mapping(const Rect& from, const Rect& to) {
    const Scale scale{to.width / from.width, to.height / from.height};
    return {{scale.x, 0}, {0, scale.y}, {to.x - from.x * scale.x, to.y - from.y * scale.y}};
}

Point Transform::turned(Point vector) const {
    return {xAxis.x * vector.x + yAxis.x * vector.y, xAxis.y * vector.x + yAxis.y * vector.y};
}

Point Transform::operator()(Point point) const {
    const Point offset = turned(point);
    return {origin.x + offset.x, origin.y + offset.y};
}

// Gives the upright box around the result: 100 x 20 turned by 90 degrees becomes 20 x 100.
Rect Transform::operator()(const Rect& rect) const {
    return Rect::centredOn((*this)(rect.centre()),
                           {std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                            std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height});
}

// The product applies `inner` first. Axes are directions, so they are turned but not moved.
Transform Transform::operator*(const Transform& inner) const {
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
    const double area = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // A scale of zero flattens the plane, which cannot be undone.
    if (area == 0) {
        return std::nullopt;
    }
    Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // Needs the new axes: doubling with origin 10 gives a back scale of 0.5 and origin -5.
    back.origin = back.turned({-origin.x, -origin.y});
    return back;
}

} // namespace kelvo
