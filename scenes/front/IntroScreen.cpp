/*
 * Shows the launch picture and starts a single timer that fades to the title after 2.5 seconds.
 */
#include "scenes/front/IntroScreen.h"

namespace kelvo {
namespace {

// Factors for width and height on top of the full content size: a long screen gets 1.13 and 1.2. A
// standard screen leaves the switch and keeps 1.
Scale launchPictureScale(DeviceClass deviceClass) {
    switch (deviceClass) {
    case DeviceClass::IPAD: return {1, 1.1};
    case DeviceClass::LONG_SCREEN: return {1.13, 1.2};
    case DeviceClass::TALL_IPHONE: return {1.14, 1};
    case DeviceClass::STANDARD: break;
    }
    return 1;
}

} // namespace

IntroScreen::IntroScreen(Context& gameContext) : Scene(gameContext) {
    const auto picture = newFullImage("Default.png");
    picture->setScale(launchPictureScale(deviceClass));
    wayOut =
        engine.timers.after(2500ms, [this] { engine.scenes.changeScene("mainScreen", SceneEffect::Fade); });
    sceneGroup->insert(picture);
}

} // namespace kelvo
