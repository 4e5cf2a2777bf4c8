#pragma once

#include <chrono>

namespace kelvo {

using namespace std::chrono_literals;

/// A span of game time. The engine reads no clock itself: it is told how much time has passed.
using Duration = std::chrono::duration<double, std::milli>;

} // namespace kelvo
