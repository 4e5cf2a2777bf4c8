#pragma once

#include <array>

namespace kelvo {

struct BottleDesign {
    const char* preview;   ///< What the menu shows.
    const char* modeImage; ///< What a mode scene spins.
    double width;          ///< Of the mode image, which is always 650 high.
};

/// `bottleSelect` counts these from 1, so their order is part of what players have stored.
constexpr auto bottleCatalogue = std::to_array<BottleDesign>({
    {"vodkaSelect.png", "vodka.png", 250},
    {"wineSelect.png", "wine.png", 150},
    {"absinthSelect.png", "absinth.png", 220},
    {"beerSelect.png", "beer.png", 180},
    {"champagneSelect.png", "champagne.png", 180},
    {"cognacSelect.png", "cognac.png", 250},
    {"portSelect.png", "port.png", 450},
    {"vermouthSelect.png", "vermouth.png", 180},
    {"champagne2Select.png", "champagne2.png", 180},
    {"xoSelect.png", "xo.png", 400},
    {"whiskeySelect.png", "whiskey.png", 300},
    {"lostMindSelect.png", "theLostMind.png", 180},
    {"theKissSelect.png", "theKiss.png", 180},
    {"rumSelect.png", "rum.png", 250},
});

} // namespace kelvo
