/*
 * Picks the banner identifier by the device's model or platform, initialises the provider with it
 * and asks for the banner at the left edge of the screen; the result is only logged to standard
 * error.
 */
#include "turn/banner.h"

#include <iostream>

namespace kelvo {
namespace {

void logResult(bool failed) {
    std::cerr << (failed ? "ads error\n" : "ads loaded\n");
}

} // namespace

void startBanner(Context& context) {
    const Device& device = context.engine.host.device;
    const Screen& screen = context.engine.screen;
    const BuildSettings& settings = context.settings;
    const double screenH = screen.content.height;

    const auto request = [&](const std::string& identifier, double y) {
        context.banners.init(settings.bannerProvider, identifier, logResult);
        const auto showAd = [&](const std::string& kind) {
            context.banners.show(kind, {screen.bounds().x, y});
        };
        showAd("banner");
    };
    if (device.model == "iPad") {
        request(settings.iPadBannerId, screenH);
    }
    if (device.model == "iPhone" || device.model == "iPod") {
        request(settings.iPhoneBannerId, screenH);
    }
    if (device.platform == "Android") {
        // Android's banner is placed 50 units higher, at 910 for a content height of 960.
        request(settings.androidBannerId, screenH - 50);
    }
}

} // namespace kelvo
