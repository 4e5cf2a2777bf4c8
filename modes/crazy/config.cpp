/*
 * Builds the settings of one mode. Russian selects its own prompt picture, rules and deck; any
 * other language gets the English ones.
 */
#include "modes/crazy/decks.h"
#include "modes/modes.h"
#include "modes/rules.h"

namespace kelvo::crazy {

ModeConfig config(Language language) {
    const bool isRussian = language == Language::Russian;
    // There is a single draw range, 1 to 50, which matches the fifty cards of deckEnglish().
    return {
        .musicFile = "crazy_game.mp3",
        .backgroundImage = "crazy_back.png",
        .wheelImage = "wheel3.png",
        .promptImage = {isRussian ? "kelvo3_rus.png" : "kelvo3.png", {369, 163}, 2.5, 1.2},
        .lightFlashes = false,
        .drawRanges = {.set1 = {1, 50}},
        .rulesAlert = isRussian ? russianRules : englishRules,
        .taskDeck = isRussian ? deckRussian() : deckEnglish(),
    };
}

} // namespace kelvo::crazy
