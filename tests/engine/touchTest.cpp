/*
 * Sends touches to objects on the stage and checks who receives them. Listeners append their
 * letter to one string, so its content gives both the recipients and their order; buttons add to a
 * count of releases. Objects inserted later lie on top and are asked first. The tests go on from
 * plain rectangles to buttons, whose presses last over several events, and to alerts, which sit
 * above everything.
 */
#include "engine/display/Button.h"
#include "engine/display/Rectangle.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

struct Touches : Test {
    /// A rectangle that notes its name for each event that it gets.
    std::shared_ptr<Rectangle> addListener(char name, const Rect& rect, bool handles = true) {
        auto object = std::make_shared<Rectangle>(rect);
        object->onTouch = [this, name, handles](const TouchEvent&) {
            reached += name;
            return handles;
        };
        game.engine.stage->insert(object);
        return object;
    }

    /// Of its 312 by 70, less than 70 by 70 is seen.
    std::shared_ptr<Button> addButton() {
        auto button = std::make_shared<Button>(game.engine.loadTexture("menuBtn.png"), Size{312, 70},
                                               game.engine.touches, [this] { ++releases; });
        button->moveTo(spot);
        game.engine.stage->insert(button);
        return button;
    }

    static constexpr Point spot{300, 300};
    static constexpr Point elsewhere{20, 900};
    static constexpr Rect aroundSpot{200, 200, 200, 200};
    TestGame game;
    std::string reached;
    int releases = 0;
};

// Asked from the top, e has no size and d is invisible, so both are passed over. c is invisible
// too but marked as hit-testable; it notes the touch and declines it. b handles it, and a is never
// asked.
TEST_F(Touches, GoDownFromTheTopmostVisibleListenerUntilOneHandlesThem) {
    addListener('a', aroundSpot);
    addListener('b', aroundSpot);
    const auto hitTestable = addListener('c', aroundSpot, false);
    hitTestable->alpha = 0;
    hitTestable->isHitTestable = true;
    addListener('d', aroundSpot)->alpha = 0;
    addListener('e', aroundSpot)->setScale(0);
    game.press(spot);
    EXPECT_EQ(reached, "cb");
}

// The bar becomes 400 by 40 and points down to the right. The offset (130, 130) lies about 184
// along it, within the half length of 200, while (130, -130) lies as far across it. (150, 0) would
// hit a bar that was scaled but not turned.
TEST_F(Touches, HitAnObjectAsItIsTurnedAndScaled) {
    const auto bar = addListener('a', Rect::centredOn(spot, {200, 20}));
    bar->rotation = 45;
    bar->setScale(2);
    game.press({430, 170});
    game.press({450, 300});
    EXPECT_EQ(reached, "");
    game.press({430, 430});
    EXPECT_EQ(reached, "a");
}

TEST_F(Touches, ATapIsATouchThatDoesNotTravelAndAShieldStopsIt) {
    int taps = 0;
    addListener('a', aroundSpot)->onTap = [&](Point) { return ++taps > 0; };
    game.tapAt(spot);
    // Both ends lie on the object, but the finger travels about 127 units between them, so this is
    // no tap.
    game.press({210, 210});
    game.lift(spot);
    game.engine.stage->insert(newTouchShield(aroundSpot));
    game.tapAt(spot);
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, AButtonAnswersWhereItIsSeenGrownToAFingersSize) {
    addButton();
    // Each offset here is 40, within the touch area but outside a picture less than 70 across. The
    // next two taps, 50 away along one axis, miss. Width alone would not show this, as the full
    // 312 would take in all three.
    game.tapAt({340, 260});
    EXPECT_EQ(releases, 1);
    game.tapAt({350, 300});
    game.tapAt({300, 350});
    EXPECT_EQ(releases, 1);
}

TEST_F(Touches, AButtonActsOnlyOnATouchThatBeganAndEndsOnIt) {
    addButton();
    game.press(elsewhere);
    game.lift(spot);
    game.press(spot);
    game.lift(elsewhere);
    EXPECT_EQ(releases, 0);

    // Leaving the button does not end the press. What counts is where the touch began and where it
    // is lifted.
    game.press(spot);
    game.drag(elsewhere);
    game.lift(spot);
    EXPECT_EQ(releases, 1);
}

TEST_F(Touches, APressIsLostForGoodOnceItsButtonIsHiddenOrCoveredOrTheTouchIsCancelled) {
    const auto button = addButton();
    const auto shield = newTouchShield(aroundSpot);
    const std::vector<std::function<void()>> interruptions{
        [&] { button->alpha = 0; },
        [&] { game.engine.stage->insert(shield); },
        [&] { game.engine.touches.cancelAll(); },
    };
    for (const auto& interrupt : interruptions) {
        game.press(spot);
        interrupt();
        // The button gets a frame to notice the interruption before everything is put back. The
        // lift then lands on a visible, uncovered button and still must not count.
        game.frame();
        button->alpha = 1;
        shield->removeSelf();
        game.frame();
        game.lift(spot);
        EXPECT_EQ(releases, 0);
    }
}

TEST_F(Touches, AnAlertWrapsItsTextTakesAllTouchesAndTellsHowItClosed) {
    // Covers the whole screen below the alert, so any touch that leaked through would show in the
    // string.
    addListener('a', {0, 0, 640, 960});
    std::vector<std::optional<int>> answers;
    const Alert alert{
        "Title", "some words that are too many to stand on one line\nand a break", {"One", "Two", "Three"}};
    const auto show = [&] {
        game.engine.alerts.show(alert, [&](std::optional<int> clicked) { answers.push_back(clicked); });
        game.frame();
    };

    show();
    // The first two breaks come from wrapping and the last from the newline in the text.
    EXPECT_THAT(game.texts(), ElementsAre("Title", "some words that are too many to", "stand on one line",
                                          "and a break", "One", "Two", "Three"));
    // A tap beside the buttons neither closes the alert nor passes through it.
    game.tapAt(elsewhere);
    game.tap("Three");
    show();
    game.engine.alerts.dismiss();
    // Nothing is open any more, so this adds no second answer. Buttons answer with their number
    // counted from one, a dismissal with no value.
    game.engine.alerts.dismiss();
    game.frame();

    EXPECT_THAT(answers, ElementsAre(3, std::nullopt));
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_EQ(reached, "");
}

} // namespace
} // namespace kelvo::test
