#pragma once

#include "engine/Engine.h"
#include "platform/sdl.h"

namespace kelvo {

/// Hands one of SDL's events to the engine: the left mouse button and each finger as a touch, Escape to the
/// alerts, and the loss of the window as the end of all touches.
void handleInput(const SDL_Event& event, Size windowSize, Engine& engine);

} // namespace kelvo
