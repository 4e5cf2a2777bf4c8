/*
 * These tests play turns with the bottle: a touch turns it, lifting the finger spins it, a card
 * appears once it has rested, and OK arms it again. Most share a fixture that starts in one scene,
 * and they read the outcome from the drawn angle, the sounds heard and the speed factor of the
 * transitions. The last two run over several devices and decks. Time passes only as the tests
 * advance it, so moments can be compared to the millisecond.
 */
#include "modes/modes.h"
#include "tests/support/TestGame.h"

#include <set>

namespace kelvo::test {
namespace {

constexpr Point middle{320, 480};
// Straight above the middle, so a bottle held here has the angle 0.
constexpr Point neck{320, 280};

struct Turns : Test {
    Turns() { game.enter("kiss_Mode"); }

    double angle() const { return game.seen("vodka.png").rotation; }
    Duration waitForCard() {
        // Ends in the first frame that shows the button, so whoever taps it next does so while the
        // card is still appearing.
        return game.waitUntil([this] { return game.sees("okBtn.png"); });
    }
    void drawCard() {
        game.tapAt(middle);
        waitForCard();
    }
    long dings() const { return std::ranges::count(game.mixer.heard, "ding.mp3"); }

    TestGame game;
};

TEST_F(Turns, TheBottleFollowsTheFingerInTheNextFrameAllTheWayRound) {
    game.press(neck);
    // Angles run clockwise from straight up: {20, 780} is 300 left of the middle and 300 below it,
    // hence -135. The step there from 90 crosses the point where the drawn angle changes its sign.
    for (const auto& [finger, degrees] :
         {std::pair{Point{600, 480}, 90}, {{20, 780}, -135}, {{20, 180}, -45}, {{420, 380}, 45}}) {
        game.drag(finger);
        game.frame();
        EXPECT_NEAR(angle(), degrees, 1e-6);
    }
}

TEST_F(Turns, ASpinSlowsInThreeStagesRestsAtFourTimesXAndBringsACard) {
    game.press(neck);
    game.drag({600, 480});
    // The place of lifting does not turn the bottle to it. Its x alone sets the spin: 4 * 100 =
    // 400 degrees.
    game.lift({100, 900});

    Duration now{};
    const auto timeOfFactor = [&](double factor) {
        // Adding up the waits gives times since the lift, not since the previous stage.
        return (now += game.waitUntil([&] { return game.engine.transitions.speedFactor() == factor; })).count();
    };
    EXPECT_EQ(timeOfFactor(1.8), 1000);
    EXPECT_EQ(timeOfFactor(3), 2020);
    EXPECT_EQ(timeOfFactor(5), 3020);
    EXPECT_NEAR(timeOfFactor(1), 8520, 50);
    // The spin starts from the dragged 90 degrees: 90 + 400 = 490, which is drawn as 130.
    EXPECT_NEAR(angle(), 90 + 400 - 360, 1e-6);

    EXPECT_EQ(dings(), 0);
    EXPECT_EQ(waitForCard(), 1020ms);
    EXPECT_EQ(dings(), 1);
}

TEST_F(Turns, ASpinOfNoDegreesInStalledFramesStillPassesEveryStage) {
    game.press(neck);
    // Lifting at x = 0 gives a spin of 4 * 0 degrees.
    game.lift({0, 480});
    std::vector<double> factors{1};
    for (int frame = 0; frame < 100; ++frame) {
        // A frame of a minute is longer than the whole spin, yet no stage may be skipped or merged
        // with the next.
        game.frame(1min);
        if (const double factor = game.engine.transitions.speedFactor(); factor != factors.back()) {
            factors.push_back(factor);
        }
    }
    EXPECT_THAT(factors, ElementsAre(1, 1.8, 3, 5, 1));
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(dings(), 1);
}

TEST_F(Turns, OnlyATouchThatBeginsOnTheArmedBottleSpinsIt) {
    game.press({20, 480});
    game.drag(neck);
    game.lift({400, 300});
    game.wait(1s);
    EXPECT_EQ(angle(), 0);

    // This touch spins the bottle by 4 * 320 = 1280 degrees, drawn as -160.
    game.tapAt({320, 640}); // under the hidden OK button
    // The taps go on through the spin and the pause after it: the last, near 9s, comes when the
    // bottle rests but its card is not yet there. If one of them counted, the angle would differ.
    for (int second = 0; second < 9; ++second) {
        game.wait(1s);
        game.tapAt(middle);
    }
    game.wait(20s);
    EXPECT_NEAR(angle(), 1280 - 1440, 1e-6);
    EXPECT_EQ(dings(), 1);
}

TEST_F(Turns, ASecondFingerTakesTheDragOverWithoutAJump) {
    game.press(neck, 1);
    // The second finger goes down directly opposite the first, yet the bottle must not turn by 180
    // degrees. From now on only this finger's movement counts.
    game.press({320, 680}, 2);
    game.drag({330, 280}, 1);
    game.drag({400, 500}, 3);
    game.lift({330, 280}, 1);
    game.press({20, 480}, 3);
    game.drag({400, 500}, 3);
    // Finger 2 goes from straight below, 180, to 225 degrees, so the bottle turns by the
    // difference of 45.
    game.drag({120, 680}, 2);
    game.wait(1s);
    EXPECT_NEAR(angle(), 45, 1e-6);
}

TEST_F(Turns, ACancelledDragDrawsNoLaterTouchToTheBottleButIsTakenUpByOneThatReachesIt) {
    game.press(neck);
    game.engine.touches.cancelAll();
    game.lift(neck);
    game.tapAt({600, 900});
    game.wait(1s);
    EXPECT_EQ(angle(), 0);

    // Without the cancelled drag this gesture would do nothing, as it begins beside the bottle.
    // Here it picks up the interrupted drag and spins.
    game.press({20, 480});
    game.lift(neck);
    EXPECT_LT(waitForCard(), 10s);
}

TEST_F(Turns, OkHidesEverythingPulsesThePromptAndArmsTheBottleEvenDuringTheShow) {
    const auto atRest = game.pictures();
    drawCard();
    game.tap("okBtn.png");
    EXPECT_EQ(game.mixer.heard.back(), "click.mp3");

    // The times in the table count from one frame earlier, so the first wait is 200ms less a
    // frame. Each later one is the difference from the row before, such as 250 - 200 = 50ms.
    Duration now = TestGame::frameTime;
    for (const auto& [time, scale] :
         {std::pair{200ms, 1.0}, {250ms, 1.1}, {400ms, 1.1}, {450ms, 1.0}, {550ms, 1.1}, {650ms, 1.0}}) {
        game.wait(time - std::exchange(now, time));
        EXPECT_NEAR(game.seen("kelvo2.png").scale.x, scale, 1e-6) << time.count();
    }
    EXPECT_EQ(game.pictures(), atRest);
    EXPECT_THAT(game.texts(), IsEmpty());
    drawCard();
    EXPECT_EQ(dings(), 2);
}

TEST_F(Turns, OkRepeatsWhileItFadesButNeverArmsASpinningBottle) {
    drawCard();
    game.wait(1s);
    const Point ok = game.seen("okBtn.png").centre;
    game.tapAt(ok);
    game.tapAt(ok);
    EXPECT_THAT(game.mixer.heard, Contains("click.mp3").Times(2));

    // The first finger holds OK while the second spins the bottle, which the earlier OK has armed.
    // Lifting the first then answers OK during the spin, and that must not arm the bottle again.
    game.press(ok, 1);
    game.tapAt(middle, 2);
    // If the button had faded already, lifting the finger would prove nothing.
    ASSERT_TRUE(game.sees("okBtn.png"));
    game.lift(ok, 1);
    game.wait(2s);
    game.tapAt(middle);
    game.wait(20s);
    // Two spins make 2560 degrees, drawn as 40. A third would end at -120.
    EXPECT_NEAR(angle(), 2 * 1280 - 7 * 360, 1e-6) << "it was spun a third time";
}

TEST_F(Turns, LeavingAtAnyMomentBeforeTheCardLeavesNothingOfTheTurnBehind) {
    game.tapAt(middle);
    const Duration untilCard = waitForCard();
    // The last is the very frame in which the card is due.
    for (const Duration stay : std::vector<Duration>{500ms, 2500ms, 9s, untilCard - TestGame::frameTime}) {
        game.enter("kiss_Mode");
        // Forgets the scene's music and the earlier turn, so that only what follows is compared.
        game.mixer.heard.clear();
        game.tapAt(middle);
        game.wait(stay);
        game.tap("menuBtn.png");
        EXPECT_EQ(game.scene(), "loading_menu");
        EXPECT_THAT(game.mixer.playing, IsEmpty());
        // 15s is longer than a whole turn, so getting the full limit back means that no stage of
        // the abandoned spin came later.
        EXPECT_EQ(game.waitUntil([this] { return game.engine.transitions.speedFactor() != 1; }, 15s), 15s);
        EXPECT_THAT(game.mixer.heard, ElementsAre("main_theme.mp3"));
    }
}

TEST_F(Turns, ASecondFingerCanLeaveWhileTheFirstDrags) {
    game.press(neck, 1);
    game.tap("menuBtn.png", 2);
    game.waitFor("menu");
    game.drag(middle, 1);
    // The finger comes up over a button of the new scene, which must not react to a touch that
    // began in the old one.
    game.lift(game.seen("playGameBtn.png").centre, 1);
    game.wait(15s);
    EXPECT_EQ(game.scene(), "menu");
}

TEST_F(Turns, TheRulesOpenSilentlyAndTheSpinGoesOnBeneathThem) {
    game.tapAt(middle);
    game.tap("ruleBtn.png");
    // Long enough for the spin and the pause after it, so the card's sound falls while the rules
    // are open. The exact list also shows that opening them made no sound.
    game.wait(11s);
    EXPECT_THAT(game.mixer.heard, ElementsAre("light_game.mp3", "ding.mp3"));
    game.tap("OK");
    game.wait(1s);
    EXPECT_FALSE(game.sees("Rules"));
    EXPECT_TRUE(game.sees("okBtn.png"));
}

TEST(Cards, OnEveryDeviceTheDialogHasItsScaleAndOnlyOkAnswers) {
    for (const auto& [device, scale] :
         {std::pair{iphone, Scale{1}}, {iphoneTall, {1, 1.1}}, {ipadRetina, {1.2, 1.1}}, {android, 1}}) {
        SCOPED_TRACE(nameOf(device));
        TestGame game(device);
        game.enter("crazy_Mode");
        game.tap("vodka.png");
        game.wait(10s);
        EXPECT_THAT(game.seen("dialogBack.png").scale, IsAt(scale.x, scale.y));

        const auto shown = game.texts();
        for (const auto* name : {"menuBtn.png", "ruleBtn.png", "vodka.png"}) {
            const Point centre = game.seen(name).centre;
            game.tapAt(centre);
            game.tapAt({centre.x, centre.y - 30}); // on a long screen, above the content area
        }
        // A tap that wrongly answered the card would have removed its text by now.
        game.wait(2s);
        EXPECT_EQ(game.texts(), shown);

        // After OK the buttons beneath the dialog must work again at once.
        game.tap("okBtn.png");
        game.tap("ruleBtn.png");
        game.wait(100ms);
        game.tap("OK");
        game.tap("menuBtn.png");
        EXPECT_EQ(game.scene(), "loading_menu");
    }
}

TEST(Cards, ADrawPicksASetThenACardOfItAndShowsThatCardOfTheScenesOwnDeck) {
    for (const auto& [scene, config] : {std::pair{"kiss_Mode_rus", kiss::config(Language::Russian)},
                                        {"crazy_Mode", crazy::config(Language::English)}}) {
        TestGame game(iphone, 5);
        Random twin(5);
        game.enter(scene);
        std::set<int> drawn;
        for (int turn = 0; turn < 400; ++turn) {
            game.tapAt(middle);
            for (int frame = 0; frame < 200 && !game.sees("okBtn.png"); ++frame) {
                game.frame(100ms);
            }
            const bool hasTwoSets = config.taskDeck.size() == 60;
            // The set is drawn in a statement of its own because C++ does not fix the order in
            // which the operands of a sum are evaluated. A deck with one set draws no set number,
            // which would shift the twin.
            const int offset = hasTwoSets ? 30 * (twin.between(1, 2) - 1) : 0;
            const int number = offset + twin.between(1, hasTwoSets ? 30 : 50);
            // Card 7 of set 2 is number 30 + 7 = 37 and lies at index 36.
            ASSERT_EQ(game.texts(), config.taskDeck.at(static_cast<std::size_t>(number - 1)).lines) << scene;
            drawn.insert(number);
            game.tap("okBtn.png");
            game.frame(100ms);
        }
        // With a fixed seed the 400 turns are the same on each run, so this does not depend on
        // luck.
        EXPECT_EQ(drawn.size(), config.taskDeck.size());
    }
}

} // namespace
} // namespace kelvo::test
