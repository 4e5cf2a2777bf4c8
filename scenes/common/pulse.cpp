/*
 * Keeps an object swinging between two scales by chaining transitions.
 */
#include "scenes/common/pulse.h"

namespace kelvo {

void pulse(TransitionManager& transitions, DisplayObject& object, const Pulse& rhythm) {
    // The rhythm is copied because callers pass temporaries. With 1.1 and 0.8, the first half ends
    // at 1.1, then the swapped call heads for 0.8, and so on.
    const auto swingBack = [&transitions, &object, rhythm] {
        pulse(transitions, object, {.first = rhythm.second, .second = rhythm.first, .half = rhythm.half});
    };
    transitions.to(object, {.time = rhythm.half, .scale = rhythm.first, .onComplete = swingBack});
}

} // namespace kelvo
