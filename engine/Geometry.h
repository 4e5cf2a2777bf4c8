#pragma once

#include <array>
#include <optional>

namespace kelvo {

/// x grows rightwards and y downwards, so angles grow clockwise on screen.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// A factor for each axis. A single number stands for both.
struct Scale {
    constexpr Scale(double both) : x(both), y(both) {}
    constexpr Scale(double horizontal, double vertical) : x(horizontal), y(vertical) {}

    double x;
    double y;
};

/// An upright rectangle, given by its top-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect centredOn(Point centre, Size size);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Size size() const { return {width, height}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Clockwise from the top left.
    std::array<Point, 4> corners() const;
    /// The edges count as inside.
    bool contains(Point point) const;
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// The largest factor at which `inner` fits into `outer`.
double scaleToFit(Size inner, Size outer);

/// An affine map of the plane.
class Transform {
public:
    Transform() = default;

    /// Scales, then turns about the origin, then moves the origin to `position`.
    static Transform placing(Point position, Scale scale = 1, double degrees = 0);
    /// Stretches `from` onto `to`.
    static Transform mapping(const Rect& from, const Rect& to);

    Point operator()(Point point) const;
    /// The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    /// The map that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    /// Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;

private:
    Transform(Point newXAxis, Point newYAxis, Point newOrigin);
    Point turned(Point vector) const;

    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;
};

} // namespace kelvo
