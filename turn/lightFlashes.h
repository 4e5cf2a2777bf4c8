#pragma once

#include "engine/Engine.h"

namespace kelvo {

/// Flashes the light at a period that is drawn now, each time for a random while and at a random size.
/// The light must outlive the timer.
Timer startLightFlashes(Engine& engine, DisplayObject& light);

} // namespace kelvo
