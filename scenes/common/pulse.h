#pragma once

#include "engine/TransitionManager.h"

namespace kelvo {

struct Pulse {
    Scale first;   ///< Where the first half ends.
    Scale second;  ///< Where the second half ends.
    Duration half; ///< The length of each.
};

/// Scales the object back and forth, from its present scale, until all transitions are cancelled.
void pulse(TransitionManager& transitions, DisplayObject& object, const Pulse& rhythm);

} // namespace kelvo
