#pragma once

#include "engine/Geometry.h"

namespace kelvo {

/// How the content area, in which scenes lay themselves out, lies on the device's screen:
/// as large as fits, and centred.
struct Screen {
    Size content;
    Size pixels;

    /// Pixels to a content unit.
    double scale() const { return scaleToFit(content, pixels); }
    Point centre() const { return {content.width / 2, content.height / 2}; }
    /// The whole screen in content coordinates, with the margins around the content area.
    Rect bounds() const { return Rect::centredOn(centre(), {pixels.width / scale(), pixels.height / scale()}); }
};

} // namespace kelvo
