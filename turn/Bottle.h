#pragma once

#include "engine/display/Image.h"

namespace kelvo {

/// The bottle, and what it remembers of the finger that drags it.
class Bottle final : public Image {
public:
    using Image::Image;

    void beginDrag(Point finger);
    /// Turns the bottle about its centre by the angle through which the finger has moved.
    void dragTo(Point finger);

    /// True from the beginning of a drag to its release. A cancelled touch leaves it true.
    bool isFocus = false;

private:
    double angleOf(double pointX, double pointY) const;

    // The last point that has been turned into rotation.
    double x1 = 0;
    double y1 = 0;
};

} // namespace kelvo
