/*
 * Plays the menu through its arrows, its play button and its prompt for a rating. State passes
 * through the stored boxes: a test writes one before it enters the menu, and reads it back after
 * the taps. Values that the menu itself would not store are put there directly, to see that it
 * neither starts a mode with them nor loses count.
 */
#include "app/buildSettings.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

// Touch points for the four arrows, in the 640 by 960 screen of the default device: the upper pair
// changes the bottle, the lower pair the mode.
constexpr Point bottleLeft{58, 274};
constexpr Point bottleRight{587, 274};
constexpr Point modeLeft{58, 600};
constexpr Point modeRight{587, 600};

/// The previews and mode pictures on show.
std::vector<std::string> choices(const TestGame& game) {
    auto names = game.pictures();
    // The choices are told from the other pictures by their size alone, 400 by 400 before any
    // scaling by their placement.
    std::erase_if(names, [&](const auto& name) { return game.seen(name).size != Size{400, 400}; });
    return names;
}

TEST(Menu, TheArrowsGoRoundTheirOwnRingAndTheChoiceIsKept) {
    TestGame game;
    game.enter("menu");
    struct Step {
        Point arrow;
        const char *bottle, *preview, *mode, *picture;
    };
    // The steps share one game, so each starts where the one before it ended. Bottles wrap from 1
    // to 14 and back, modes from 1 to 3 and back, and a step in one ring leaves the other alone.
    for (const auto& step : {Step{bottleLeft, "14", "rumSelect.png", "1", "alkoMode.png"},
                             Step{modeLeft, "14", "rumSelect.png", "3", "crazyMode.png"},
                             Step{bottleRight, "1", "vodkaSelect.png", "3", "crazyMode.png"},
                             Step{modeRight, "1", "vodkaSelect.png", "1", "alkoMode.png"},
                             Step{modeRight, "1", "vodkaSelect.png", "2", "kissMode.png"},
                             Step{bottleRight, "2", "wineSelect.png", "2", "kissMode.png"}}) {
        game.tapAt(step.arrow);
        EXPECT_EQ(game.stored("bottleSelect"), step.bottle);
        EXPECT_EQ(game.stored("mode"), step.mode);
        EXPECT_THAT(choices(game), ElementsAre(step.preview, step.picture));
    }
    // A second entry builds the menu anew, so what it shows now comes from the boxes.
    game.enter("menu");
    EXPECT_THAT(choices(game), ElementsAre("wineSelect.png", "kissMode.png"));
}

TEST(Menu, EveryBottleIsPlayedAsItWasPreviewed) {
    TestGame game;
    for (int index = 1; index <= 14; ++index) {
        game.store("bottleSelect", std::to_string(index));
        game.enter("menu");
        const std::string preview = choices(game).front();
        // Cuts "vodkaSelect.png" down to "vodka", from which the picture in the mode takes its
        // name.
        const std::string name = preview.substr(0, preview.find("Select"));
        game.enter("crazy_Mode");
        // One bottle has a picture whose name does not follow from its preview.
        const Drawn bottle = game.seen(name == "lostMind" ? "theLostMind.png" : name + ".png");
        EXPECT_EQ(bottle.size, bottle.source.size()) << name << " is drawn out of shape";
    }
}

TEST(Menu, AValueOutsideItsRangeShowsNothingStartsNothingAndLeadsBackOnlyFromTheEdge) {
    // Modes run from 1 to 3. Left from 0 wraps to 3 and right from 4 wraps to 1, while the other
    // steps leave the box as it was. The right arrow clicks even when nothing changes; the left
    // one is silent in these cases.
    for (const auto& [before, arrow, after, clicks] : {std::tuple{"0", modeLeft, "3", false},
                                                       {"4", modeRight, "1", true},
                                                       {"0", modeRight, "0", true},
                                                       {"4", modeLeft, "4", false},
                                                       {"1e30", modeRight, "1e30", true}}) {
        SCOPED_TRACE(before);
        TestGame game;
        game.store("mode", before);
        game.enter("menu");
        game.tap("playGameBtn.png");
        EXPECT_EQ(game.scene(), "menu");

        // Drops the theme and the click of the play button, so that only the arrow is counted.
        game.mixer.heard.clear();
        game.tapAt(arrow);
        EXPECT_EQ(game.stored("mode"), after);
        EXPECT_EQ(game.mixer.heard.size(), clicks ? 1U : 0U);
        // Just the bottle is shown, even where the arrow has already brought the stored mode back
        // to 1 or 3.
        EXPECT_THAT(choices(game), ElementsAre("vodkaSelect.png"));
    }
}

TEST(Menu, PlayAlsoNeedsAKnownBottleAndLanguage) {
    // Bottles end at 14, so 15 is the first number beyond them. The language carries its own
    // quotes because the value is stored as JSON.
    for (const auto& [box, value] : {std::pair{"bottleSelect", "15"}, {"language", R"("klingon")"}}) {
        TestGame game;
        game.store(box, value);
        game.enter("menu");
        game.tap("playGameBtn.png");
        EXPECT_EQ(game.scene(), "menu");
        // The button still clicks; only the change of scene is held back.
        EXPECT_THAT(game.mixer.heard, ElementsAre("main_theme.mp3", "click.mp3"));
    }
}

TEST(Menu, PlayLeadsInSilenceToTheChosenModeInTheStoredLanguage) {
    for (const auto& [mode, name] :
         {std::pair<std::string, std::string>{"1", "alko"}, {"2", "kiss"}, {"3", "crazy"}}) {
        for (const auto& [language, suffix, label, size] : {std::tuple{R"("english")", "", "Choose bottle", 45},
                                                            {R"("russian")", "_rus", "Выберите бутылку", 37}}) {
            TestGame game;
            game.store("mode", mode);
            game.store("language", language);
            game.enter("menu");
            // The label is set smaller in Russian, so its size is checked along with its words.
            EXPECT_EQ(game.seen(label).font.size, size);
            game.tap("playGameBtn.png");
            EXPECT_EQ(game.scene(), "load_" + name + suffix);
            EXPECT_THAT(game.mixer.playing, IsEmpty());
            // Goes on to the mode itself, since reaching the loading scene does not prove that a
            // mode of this name exists.
            game.waitFor(name + "_Mode" + suffix);
        }
    }
}

constexpr const char* question = "Like this game?";

/// How many entries of the menu it takes for the prompt to come; 0 when it does not within 50.
int entriesUntilPrompt(TestGame& game) {
    // Each entry draws one frame, and the prompt is looked for in that frame. The limit ends the
    // loop for answers after which it never returns.
    for (int entry = 1; entry <= 50; ++entry) {
        game.enter("menu");
        if (game.sees(question)) {
            return entry;
        }
    }
    return 0;
}

TEST(RateMe, AsksOnTheTwentiethEntryAndAgainOnlyWhenToldTo) {
    // After "Remind later" the prompt takes 19 more entries, one fewer than the first time. After
    // the other two answers it stays away, and only "OK" opens the store page.
    for (const auto& [answer, nextPrompt, pagesOpened] :
         {std::tuple{"OK", 0, 1U}, {"No Thanks", 0, 0U}, {"Remind later", 19, 0U}}) {
        SCOPED_TRACE(answer);
        TestGame game;
        EXPECT_EQ(entriesUntilPrompt(game), 20);
        game.tap(answer);
        // A vector of pagesOpened copies is empty for 0, so one comparison serves all three
        // answers.
        EXPECT_EQ(game.system.openedUrls, std::vector(pagesOpened, buildSettings().storePage));
        EXPECT_EQ(entriesUntilPrompt(game), nextPrompt);
    }
}

TEST(RateMe, AsksInTheStoredLanguageOrNotAtAll) {
    for (const auto& [language, isAsked] : {std::pair{R"("russian")", true}, {R"("klingon")", false}}) {
        TestGame game;
        game.store("language", language);
        // One short of the twentieth, so a single entry is enough to bring the prompt.
        game.store("timesRun", "19");
        game.enter("menu");
        EXPECT_EQ(game.sees("Напомнить позже"), isAsked);
        // English must not step in for a language that is unknown.
        EXPECT_FALSE(game.sees(question));
        game.engine.alerts.dismiss();
        // The entry is counted whether or not the prompt could be shown.
        EXPECT_EQ(game.stored("timesRun"), "20");
    }
}

TEST(RateMe, ABadCountStartsAfreshAndAHugeOneDoesNotOverflow) {
    // A string and a fraction are no valid count, so this entry becomes the first. The last value
    // is the largest signed 64-bit integer, which has to stay because one more would overflow.
    for (const auto& [before, after] :
         {std::pair{R"("19")", "1"}, {"18.5", "1"}, {"9223372036854775807", "9223372036854775807"}}) {
        TestGame game;
        game.store("timesRun", before);
        game.enter("menu");
        EXPECT_EQ(game.stored("timesRun"), after);
    }
}

} // namespace
} // namespace kelvo::test
