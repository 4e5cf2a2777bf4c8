#pragma once

#include "engine/Engine.h"

namespace kelvo {

/// The display configuration, which is fixed before anything is drawn.
struct Config {
    Display display;
    bool isTall = false;
};

Config config(const Device& device);

} // namespace kelvo
