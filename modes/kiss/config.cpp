/*
 * Builds the settings of one mode, choosing prompt picture, rules and deck by language, with
 * English as the fallback. Its cards are split into two draw ranges, 1 to 30 and 31 to 60.
 */
#include "modes/kiss/decks.h"
#include "modes/modes.h"
#include "modes/rules.h"

namespace kelvo::kiss {
namespace {

// Takes the place of the shared Russian rules, because here the players form pairs and a task is
// aimed at the partner of the one who performs it.
constexpr RulesAlert russianRulesForPairs{
    "Правила", "В этом режиме игроки делятся на пары. Любой игрок начинает игру и крутит бутылку. "
               "На кого она покажет, тот и выполняет задания, направленные на воздействие с партнером. "
               "После выполнения тот, кто выполнял, крутит бутылку и игра продолжается."};

} // namespace

ModeConfig config(Language language) {
    const bool isRussian = language == Language::Russian;
    return {
        .musicFile = "light_game.mp3",
        .backgroundImage = "kiss_back.png",
        .wheelImage = "wheel2.png",
        .promptImage = {isRussian ? "kelvo2_rus.png" : "kelvo2.png", {588, 176}, 2, 1.22},
        .lightFlashes = false,
        .drawRanges = {.set1 = {1, 30}, .set2 = CardRange{31, 60}},
        .rulesAlert = isRussian ? russianRulesForPairs : englishRules,
        .taskDeck = isRussian ? deckRussian() : deckEnglish(),
    };
}

} // namespace kelvo::kiss
