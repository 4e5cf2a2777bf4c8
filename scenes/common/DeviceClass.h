#pragma once

#include "engine/host/Device.h"

namespace kelvo {

/// The kinds of screen for which scenes correct their layout.
enum class DeviceClass { IPAD, TALL_IPHONE, LONG_SCREEN, STANDARD };

DeviceClass classify(const Device& device, bool isTall);

} // namespace kelvo
