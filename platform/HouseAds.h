#pragma once

#include "engine/Engine.h"
#include "engine/host/Advertising.h"

namespace kelvo {

// The game advertises only itself, with its own pictures. Nothing is fetched and nothing is sent.

/// A strip as wide as the screen, with its top left at the requested point or as near as fits.
/// It takes no touches, and fails to initialise only when it is given no identifier.
class HouseBanners final : public BannerService {
public:
    explicit HouseBanners(Engine& gameEngine) : engine(gameEngine) {}

    void init(const std::string& provider, const std::string& identifier,
              const ResultListener& listener) override;
    void show(const std::string& kind, Point position) override;
    void hide() override;

private:
    Engine& engine;
    bool isReady = false;
    std::shared_ptr<DisplayObject> banner;
};

/// A poster with a close button. On a platform that has no identifiers it reports "not received".
class HousePopups final : public PopupService {
public:
    explicit HousePopups(Engine& gameEngine) : engine(gameEngine) {}

    void start(const ApplicationIds& ids) override;
    std::unique_ptr<Popup> createPopup(Listener listener, const PlacementIds& ids) override;

private:
    Engine& engine;
    bool isStarted = false;
};

} // namespace kelvo
