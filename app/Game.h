#pragma once

#include "app/config.h"
#include "platform/HouseAds.h"
#include "scenes/common/Context.h"

namespace kelvo {

/// The whole game on a host, started up and waiting for its first frame.
class Game {
public:
    Game(const Host& host, std::uint64_t seed) : Game(host, config(host.device), seed) {}

    Engine engine;

private:
    Game(const Host& host, const Config& configuration, std::uint64_t seed);

    HouseBanners banners;
    HousePopups popups;
    Context context;
};

} // namespace kelvo
