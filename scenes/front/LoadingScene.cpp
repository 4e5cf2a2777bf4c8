/*
 * Shows a loading picture and moves on to a scene named at construction. The plain loader leaves
 * after a short timer. The other one first probes the network and may ask for a pop-up; from then
 * on timers and service reports compete to call `leave`, and `clean` cancels the timers.
 */
#include "scenes/front/LoadingScene.h"

namespace kelvo {

LoadingScene::LoadingScene(Context& gameContext, std::string targetScene)
    : Scene(gameContext), target(std::move(targetScene)) {}

void LoadingScene::buildLoadingPicture() {
    const auto background = newFullImage("background_menu.png");
    sceneGroup->insert({background, newImage("loading.png", {591, 175}, centre())});
    applyLongScreenLayout(*background);
}

// Only the background is stretched, so the loading image keeps its proportions.
void LoadingScene::applyLongScreenLayout(DisplayObject& background) const {
    if (deviceClass == DeviceClass::LONG_SCREEN) {
        background.setScale(longScreenStretch);
    }
}

void LoadingScene::goToTarget() {
    engine.scenes.changeScene(target, SceneEffect::Fade);
}

PlainLoader::PlainLoader(Context& gameContext, std::string targetScene)
    : LoadingScene(gameContext, std::move(targetScene)) {
    buildLoadingPicture();
    wayOut = engine.timers.after(100ms, [this] { goToTarget(); });
}

AdLoader::AdLoader(Context& gameContext, std::string targetScene)
    : LoadingScene(gameContext, std::move(targetScene)) {
    context.popups.start(context.settings.popupApplicationIds);
    if (engine.host.system.canConnect(context.settings.probeHost, context.settings.probePort)) {
        requestPopup();
    }
    // This also covers a request that returned no pop-up: the 200 ms timer then leaves long before
    // the 5 s one.
    if (!preloadedPopup) {
        tl = engine.timers.after(200ms, [this] { leave(); });
    }
    buildLoadingPicture();
}

void AdLoader::requestPopup() {
    // Both come first, because the service may report before it returns.
    patience = engine.timers.after(5s, [this] { leave(); });
    listener = std::make_shared<PopupService::Listener>([this](PopupReport report) { onReport(report); });

    const auto forward = [weakListener = std::weak_ptr(listener)](PopupReport report) {
        // The lock also keeps the listener alive during the call, since `leave` drops the scene's
        // own pointer from inside it.
        if (const auto stillListening = weakListener.lock()) {
            (*stillListening)(report);
        }
    };
    preloadedPopup = context.popups.createPopup(forward, context.settings.popupPlacementIds);
    // A report during `createPopup` may already have called `leave`, which empties `listener`; the
    // pop-up is then not shown.
    if (preloadedPopup && listener) {
        preloadedPopup->show();
    }
}

void AdLoader::onReport(PopupReport report) {
    switch (report) {
    // Once a pop-up has arrived, the player may look at it for longer than 5 s, so only a click, a
    // close or a failure leads on.
    case PopupReport::Received: patience.cancel(); break;
    case PopupReport::Clicked:
    case PopupReport::NotReceived:
    case PopupReport::Closed: leave(); break;
    }
}

void AdLoader::leave() {
    // Dropped first, so that a later report cannot ask for the scene change again.
    listener.reset();
    goToTarget();
}

void AdLoader::clean() {
    tl.cancel();
    patience.cancel();
    preloadedPopup.reset();
}

} // namespace kelvo
