/*
 * Derives from the device's model and pixel height the content area that the game is laid out in.
 */
#include "app/config.h"

#include "scenes/common/gameFont.h"

namespace kelvo {

Config config(const Device& device) {
    // An iPad of 1024 pixels counts as tall too, although its content area is picked by the branch
    // below.
    const bool isTall = device.model.starts_with("iP") && device.pixels.height > 960;
    Size contentArea{640, 960};
    if (device.model.starts_with("iPad")) {
        contentArea = {768, 1024};
    } else if (isTall) {
        contentArea = {640, 1136};
    }
    return {.display = {.contentArea = contentArea, .alertFont = gameFont}, .isTall = isTall};
}

} // namespace kelvo
