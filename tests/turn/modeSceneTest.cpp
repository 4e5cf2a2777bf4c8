/*
 * These tests run a whole game on recording fakes: they enter a mode's scene, touch it or let time
 * pass, and compare the pictures, sounds, banner calls and stored values with what is expected.
 * Waits return the game time that passed, or their limit if the condition did not come, so they
 * measure as well as wait. The card text tests at the end skip the scenes and look at the built
 * groups or at a single drawn frame.
 */
#include "app/buildSettings.h"
#include "tests/support/TestGame.h"
#include "turn/taskCards.h"
#include "turn/textUtil.h"

#include <set>

namespace kelvo::test {
namespace {

TEST(ModeScenes, EachHasItsOwnPicturesMusicAndRules) {
    struct Case {
        const char *scene, *music, *background, *wheel, *prompt, *rules;
    };
    // The expected pictures are listed in drawing order. A Russian scene differs from its English
    // one only in the prompt and the rules.
    for (const auto& expected : std::vector<Case>{
             {"alko_Mode", "club_game.mp3", "alko_back.png", "wheelAnim.png", "kelvo.png",
              "player spins the bottle"},
             {"alko_Mode_rus", "club_game.mp3", "alko_back.png", "wheelAnim.png", "kelvo_rus.png",
              "минимум 2 игрока"},
             {"kiss_Mode", "light_game.mp3", "kiss_back.png", "wheel2.png", "kelvo2.png",
              "he spins the bottle"},
             {"kiss_Mode_rus", "light_game.mp3", "kiss_back.png", "wheel2.png", "kelvo2_rus.png",
              "делятся на пары"},
             {"crazy_Mode", "crazy_game.mp3", "crazy_back.png", "wheel3.png", "kelvo3.png",
              "at least 2 players"},
             {"crazy_Mode_rus", "crazy_game.mp3", "crazy_back.png", "wheel3.png", "kelvo3_rus.png",
              "минимум 2 игрока"},
         }) {
        SCOPED_TRACE(expected.scene);
        TestGame game;
        game.enter(expected.scene);
        EXPECT_THAT(game.pictures(), ElementsAre(expected.background, expected.wheel, expected.prompt,
                                                 "menuBtn.png", "ruleBtn.png", "vodka.png"));
        EXPECT_THAT(game.mixer.heard, ElementsAre(expected.music));
        EXPECT_EQ(game.stored("bottleSelect"), "1");

        game.tap("ruleBtn.png");
        // The lines are joined with spaces so that a phrase is also found where the dialog breaks
        // it over two lines.
        std::string rules;
        for (const auto& line : game.texts()) {
            rules += line + ' ';
        }
        EXPECT_THAT(rules, HasSubstr(expected.rules));
    }
}

TEST(ModeScenes, AnIndexWithoutABottleDrawsTheFirstAndStaysAsStored) {
    // One index lies below the bottles and one above them, and -1e30 fits no integer type, so
    // converting it before checking its range would be undefined behaviour.
    for (const auto* index : {"0", "15", "-1e30"}) {
        TestGame game;
        game.store("bottleSelect", index);
        game.enter("kiss_Mode");
        EXPECT_THAT(game.seen("vodka.png").scale, IsAt(0.9, 0.9));
        EXPECT_EQ(game.stored("bottleSelect"), index);
    }
}

TEST(ModeScenes, TheBannerIsAskedForByTheKindOfDeviceAndHiddenOnEveryDevice) {
    const auto settings = buildSettings();
    const auto phone = "init " + settings.iPhoneBannerId;
    const auto robot = "init " + settings.androidBannerId;
    // The name and the system are judged separately: "iPhone" with "Android" asks for two banners,
    // one after the other, while "iPhone 5" matches no kind and only gets the "hide" that comes
    // with leaving. On the 800 wide screen the 640 wide content is centred, so the screen's left
    // edge is at (640 - 800) / 2 = -80.
    for (const auto& [device, calls] : std::vector<std::pair<Device, std::vector<std::string>>>{
             {ipad, {"init " + settings.iPadBannerId, "banner at 0,1024", "hide"}},
             {{"iPod", "iPhone OS", {640, 1136}}, {phone, "banner at 0,1136", "hide"}},
             {{"Tablet", "Android", {800, 960}}, {robot, "banner at -80,910", "hide"}},
             {{"iPhone", "Android", {640, 960}}, {phone, "banner at 0,960", robot, "banner at 0,910", "hide"}},
             {{"iPhone 5", "iPhone OS", {640, 1136}}, {"hide"}},
         }) {
        TestGame game(device);
        game.enter("alko_Mode");
        game.tap("menuBtn.png");
        EXPECT_EQ(game.banners.calls, calls) << nameOf(device);
    }
}

TEST(DrinkingMode, TheWheelAlternatesInPlaceAtItsOwnRateOnlyWhileTheBottleSpins) {
    TestGame game;
    game.enter("alko_Mode");
    const auto wheel = [&] { return game.seen("wheelAnim.png"); };
    const auto timeToNextFrame = [&] {
        // The source is captured when the wait begins, so the result is the time to the next
        // change, or 2s if there is none.
        return game.waitUntil([&, shown = wheel().source] { return wheel().source != shown; }, 2s);
    };

    game.press({320, 300});
    EXPECT_EQ(timeToNextFrame(), 2s);
    EXPECT_THAT(wheel().centre, IsAt(320, 480));
    EXPECT_EQ(wheel().source, (Rect{642, 0, 612, 612}));

    game.lift({320, 300});
    // 55 changes of 150ms take 8.25s, just short of the spin's end near 8.5s. The odd count leaves
    // the wheel on its other picture, whose size and centre differ from those of the first.
    for (int change = 1; change <= 55; ++change) {
        ASSERT_EQ(timeToNextFrame(), 150ms);
    }
    EXPECT_THAT(wheel().centre, IsAt(319, 480));
    EXPECT_EQ(wheel().size, (Size{640, 644}));
    // The spin ends within these 400ms, and a last change may fall in them, so stillness is
    // measured only afterwards.
    game.wait(400ms);
    EXPECT_EQ(timeToNextFrame(), 2s);
}

TEST(DrinkingMode, TheLightFlashesAtOnePeriodForRandomHoldsAndAtRandomSizes) {
    TestGame game(iphone, 3);
    // The twin has the game's seed and so predicts its random numbers, as long as both draw in the
    // same order: the period once, then a hold and a scale for each flash. One more draw in the
    // game would shift all that follow.
    Random twin(3);
    game.enter("alko_Mode");
    const Duration period(twin.between(2000, 7000));

    std::set<int> scales;
    Duration now{};
    for (int flash = 1; flash <= 25; ++flash) {
        const Duration hold(twin.between(100, 300));
        const int scale = twin.between(-1, 3);
        scales.insert(scale);
        // A flash of scale 0 is never seen, so the wait runs to its limit and `now` still arrives
        // at the due time, a multiple of the period.
        now += game.waitUntil([&] { return game.sees("light.png"); }, flash * period - now);
        ASSERT_EQ(game.sees("light.png"), scale != 0) << flash;
        if (scale != 0) {
            EXPECT_NEAR(now.count(), flash * period.count(), 10);
            EXPECT_THAT(game.seen("light.png").scale, IsAt(std::abs(scale), std::abs(scale)));
            const Duration lit = game.waitUntil([&] { return !game.sees("light.png"); });
            EXPECT_NEAR(lit.count(), hold.count(), 10);
            now += lit;
        }
    }
    // All five scales from -1 to 3 came up, so the invisible flash and the mirrored one were
    // really tested.
    EXPECT_THAT(scales, SizeIs(5));
}

TEST(CardText, LinesAreStackedByTheirCount) {
    const auto heights = [](std::size_t count, std::optional<double> spacing = std::nullopt) {
        std::vector<double> found;
        loopGroup(*newCenteredMultilineText(std::vector<std::string>(count, "line"), "font", 42, spacing),
                  [&](const DisplayObject& line) { found.push_back(line.y); });
        return found;
    };
    EXPECT_THAT(heights(0), IsEmpty());
    EXPECT_THAT(heights(1), ElementsAre(0));
    // The lines are 42 apart by default, but the block is not centred on 0: the middle of four
    // lines is at -21 and that of five at -10.5. A spacing of 0 is not the same as none, as it
    // brings the lines to 21 apart.
    EXPECT_THAT(heights(4), ElementsAre(-84, -42, 0, 42));
    EXPECT_THAT(heights(5), ElementsAre(-94.5, -52.5, -10.5, 31.5, 73.5));
    EXPECT_THAT(heights(3, 0), ElementsAre(-31.5, -10.5, 10.5));
}

TEST(CardText, CardsAreBuiltHiddenBlackAndUntrimmed) {
    TestGame game;
    buildTaskCards({{"First"}, {"Second ", "card"}}, *game.engine.stage, {320, 436});
    game.frame();
    EXPECT_THAT(game.texts(), IsEmpty());

    // Only the second card is made visible. Its first line is then looked up with the trailing
    // space, which fails if the text was trimmed.
    game.engine.transitions.to(*game.engine.stage->members()[1], {.alpha = 1, .scale = 1});
    game.frame();
    EXPECT_THAT(game.seen("Second ").centre, IsAt(320, 436 - 42));
    EXPECT_EQ(game.seen("card").color, black);
    EXPECT_THAT(game.seen("card").font, FieldsAre("Benguiat", 42));
}

TEST(CardText, AnEmbossedLineHasAnEdgeAboveAndBelow) {
    TestGame game;
    game.engine.stage->insert(newCenteredMultilineText({"line"}, "font", 42, std::nullopt, true));
    game.frame();
    const auto at = [](double y) { return Field(&Drawn::centre, IsAt(0, y)); };
    // The order counts: both edges are drawn first, so that the text itself at 0 lies over them.
    EXPECT_THAT(game.graphics.frame, ElementsAre(at(-1), at(1), at(0)));
}

} // namespace
} // namespace kelvo::test
