#pragma once

#include "engine/Geometry.h"

#include <algorithm>

namespace kelvo {

/// How the device's screen lies in the window: as large as fits, centred between black bars.
struct Viewport {
    Rect screen; ///< In content coordinates.
    Size window;

    double scale() const { return scaleToFit(screen.size(), window); }
    /// The screen's place in the window.
    Rect area() const {
        return Rect::centredOn({window.width / 2, window.height / 2},
                               {screen.width * scale(), screen.height * scale()});
    }
    Transform toWindow() const { return Transform::mapping(screen, area()); }

    /// A point beyond the screen counts as on its edge, which is as far as a finger can go.
    Point toContent(Point inWindow) const {
        const Point point = Transform::mapping(area(), screen)(inWindow);
        return {std::clamp(point.x, screen.x, screen.right()), std::clamp(point.y, screen.y, screen.bottom())};
    }
};

} // namespace kelvo
