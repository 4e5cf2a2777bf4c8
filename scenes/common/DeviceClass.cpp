#include "scenes/common/DeviceClass.h"

namespace kelvo {

DeviceClass classify(const Device& device, bool isTall) {
    // An iPad is tall as well, so it is asked for first.
    if (device.model == "iPad") {
        return DeviceClass::IPAD;
    }
    if (isTall) {
        return DeviceClass::TALL_IPHONE;
    }
    return device.pixels.height / device.pixels.width > 1.59 ? DeviceClass::LONG_SCREEN : DeviceClass::STANDARD;
}

} // namespace kelvo
