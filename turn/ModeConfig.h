#pragma once

#include "engine/display/SpriteSheet.h"
#include "turn/TaskDeck.h"

#include <variant>

namespace kelvo {

/// Card numbers, both ends included.
struct CardRange {
    int first;
    int last;
};

/// A draw picks one of the sets with equal odds, then a card of it. Together they cover the deck.
struct DrawRanges {
    CardRange set1;
    std::optional<CardRange> set2;
};

struct PromptImage {
    std::string file;
    Size size;
    double xDivisor; ///< The content width divided by this is the picture's x.
    double yDivisor;
};

struct RulesAlert {
    const char* title;
    const char* message;
};

/// What makes one mode in one language. Everything else about a mode scene is the same in all six.
struct ModeConfig {
    std::string musicFile;
    std::string backgroundImage;
    /// The file of a still wheel, or the sheet of one whose two frames alternate during a spin.
    std::variant<std::string, SpriteSheet> wheelImage;
    PromptImage promptImage;
    bool lightFlashes = false;
    DrawRanges drawRanges;
    RulesAlert rulesAlert;
    TaskDeck taskDeck;
};

} // namespace kelvo
