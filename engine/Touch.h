#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace kelvo {

/// Tells apart the fingers that are down at one time.
using TouchId = std::int64_t;

enum class TouchPhase { Begin, Move, End, Cancel };

struct TouchEvent {
    TouchId id = 0;
    TouchPhase phase = TouchPhase::Begin;
    Point point;             ///< In content coordinates.
    bool isCaptured = false; ///< Whether the object that gets the event has captured this touch.
};

} // namespace kelvo
