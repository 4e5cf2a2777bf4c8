/*
 * Builds the engine before the banners and popups made from it, then runs the start-up on the
 * finished context.
 */
#include "app/Game.h"

#include "app/buildSettings.h"
#include "app/startUp.h"

namespace kelvo {

Game::Game(const Host& host, const Config& configuration, std::uint64_t seed)
    : engine(host, configuration.display, seed), banners(engine),
      popups(engine), context{engine, banners, popups, buildSettings(), configuration.isTall} {
    startUp(context);
}

} // namespace kelvo
