#pragma once

#include "scenes/common/Scene.h"

namespace kelvo {

/// Shows the loading picture until it fades to its one target scene. It takes no input and plays no sound.
class LoadingScene : public Scene {
protected:
    LoadingScene(Context& gameContext, std::string targetScene);

    void buildLoadingPicture();
    void goToTarget();

private:
    void applyLongScreenLayout(DisplayObject& background) const;

    std::string target;
};

/// Stands between the title, the menu and a mode that is being left, for a moment.
class PlainLoader final : public LoadingScene {
public:
    PlainLoader(Context& gameContext, std::string targetScene);

    void clean() override { wayOut.cancel(); }

private:
    Timer wayOut;
};

/// Stands before a mode, and offers a pop-up advertisement when the network answers.
/// Whatever the service does or fails to do, the player gets to the mode.
class AdLoader final : public LoadingScene {
public:
    AdLoader(Context& gameContext, std::string targetScene);

    void clean() override;

private:
    void requestPopup();
    void onReport(PopupReport report);
    void leave();

    Timer tl;       ///< The way out when there is no pop-up.
    Timer patience; ///< The way out when the service stays silent.
    std::unique_ptr<Popup> preloadedPopup;
    /// The service refers to this weakly, so its reports stop counting once this is dropped.
    std::shared_ptr<PopupService::Listener> listener;
};

} // namespace kelvo
