/*
 * Runs the program: the host is built before the game that uses it and so outlives it, and an
 * exception on the way is reported and becomes a failing exit status.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "platform/SdlHost.h"
#include "platform/report.h"
#include "scenes/common/gameFont.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace kelvo;
    try {
        if (const auto options = parseOptions(argc, argv, std::cout)) {
            SdlHost sdl(options->host, gameFont);
            Game game(sdl.host(), options->seed);
            sdl.run(game.engine);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report(error.what());
        return EXIT_FAILURE;
    }
}
