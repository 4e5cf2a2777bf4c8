#pragma once

#include "engine/Engine.h"
#include "engine/host/Advertising.h"

namespace kelvo {

/// What is chosen when the game is built.
struct BuildSettings {
    std::string version;
    std::string storePage;

    std::string probeHost;
    std::uint16_t probePort = 0;
    PopupService::ApplicationIds popupApplicationIds;
    PopupService::PlacementIds popupPlacementIds;

    std::string bannerProvider;
    std::string iPadBannerId;
    std::string iPhoneBannerId; ///< iPods share it.
    std::string androidBannerId;
};

/// All that a scene may use. It outlives every scene, and nothing else passes from one to the next.
struct Context {
    Engine& engine;
    BannerService& banners;
    PopupService& popups;
    const BuildSettings settings;

    /// Whether the device is an iPhone, iPod or iPad with more than 960 rows of pixels.
    const bool isTall;
    /// True while music and effects are on.
    bool musicState = true;
};

} // namespace kelvo
