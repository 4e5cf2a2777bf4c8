#include "turn/Bottle.h"

#include <cmath>
#include <numbers>

namespace kelvo {

void Bottle::beginDrag(Point finger) {
    isFocus = true;
    x1 = finger.x;
    y1 = finger.y;
}

void Bottle::dragTo(Point finger) {
    const auto [x2, y2] = finger;
    const double angle1 = angleOf(x1, y1);
    const double angle2 = angleOf(x2, y2);
    // Left of the centre this jumps by a whole turn, which does not show.
    const double rotationAmt = angle1 - angle2;
    rotation -= rotationAmt;
    x1 = x2;
    y1 = y2;
}

double Bottle::angleOf(double pointX, double pointY) const {
    return std::atan2(pointY - y, pointX - x) * 180 / std::numbers::pi;
}

} // namespace kelvo
