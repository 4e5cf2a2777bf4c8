#pragma once

#include "engine/Geometry.h"

#include <string>

namespace kelvo {

/// What the game knows of the machine that it runs on. Fixed at launch.
struct Device {
    std::string model;    ///< Such as "iPhone" or "iPad".
    std::string platform; ///< Such as "iPhone OS" or "Android".
    Size pixels;
    std::string country; ///< The locale's country code; empty when it has none.
};

} // namespace kelvo
