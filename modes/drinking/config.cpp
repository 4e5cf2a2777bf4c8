/*
 * Builds the settings of one mode, with prompt picture, rules and deck chosen by language and
 * English as the fallback. Unlike the other two modes, it has flashing lights and a wheel animated
 * from a sprite sheet.
 */
#include "modes/drinking/decks.h"
#include "modes/modes.h"
#include "modes/rules.h"
#include "turn/wheelAnim.h"

namespace kelvo::drinking {

ModeConfig config(Language language) {
    const bool isRussian = language == Language::Russian;
    // The two draw ranges adjoin without overlapping: cards 1 to 30, then 31 to 60.
    return {
        .musicFile = "club_game.mp3",
        .backgroundImage = "alko_back.png",
        .wheelImage = SpriteSheet{"wheelAnim", wheelAnim::getSpriteSheetData()},
        .promptImage = {isRussian ? "kelvo_rus.png" : "kelvo.png", {317, 201}, 1.4, 1.24},
        .lightFlashes = true,
        .drawRanges = {.set1 = {1, 30}, .set2 = CardRange{31, 60}},
        .rulesAlert = isRussian ? russianRules : englishRules,
        .taskDeck = isRussian ? deckRussian() : deckEnglish(),
    };
}

} // namespace kelvo::drinking
