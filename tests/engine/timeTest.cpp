/*
 * Steps a game through exact stretches of time and checks timers, transitions, the pulse and
 * sprite clips. All share the game's clock, but only transitions obey the speed factor. The
 * fixture supplies one object to move and one counter for callbacks, so each test reads its result
 * from a position, a scale or the number of calls.
 */
#include "engine/display/Sprite.h"
#include "scenes/common/pulse.h"
#include "tests/support/TestGame.h"
#include "turn/wheelAnim.h"

namespace kelvo::test {
namespace {

struct Time : Test {
    // Must stay the first member, because the two references below are bound to parts of it.
    TestGame game;
    Timers& timers = game.engine.timers;
    TransitionManager& transitions = game.engine.transitions;
    std::shared_ptr<Group> object = std::make_shared<Group>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Time, ATimerEndsWithItsHandleEvenInsideACallback) {
    Timer second;
    Timer first = timers.every(100ms, [&] {
        count();
        first.cancel();
        // Assigning over a handle ends its old timer. That one is due in this very frame, so the
        // loop over due timers must notice the change; the new one falls due at 150 ms.
        second = timers.after(50ms, count);
    });
    second = timers.after(100ms, [] { FAIL() << "its handle was overwritten"; });
    game.wait(140ms);
    EXPECT_EQ(calls, 1);
    game.wait(1s);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(timers.pendingCount(), 0U);
}

TEST_F(Time, AStallCountsAsOneTenthOfASecond) {
    const Timer timer = timers.after(110ms, count);
    // The hour counts as 100 ms, which leaves 10 ms for the next frame to cover.
    game.frame(1h);
    EXPECT_EQ(calls, 0);
    game.frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, TheSpeedFactorStretchesRunningTransitionsAndDelaysButNoTimer) {
    const Timer repeating = transitions.every(100ms, count);
    transitions.to(*object, {.delay = 100ms, .time = 300ms, .x = 100});
    // The delay becomes 200 ms and the time 600 ms. After 400 ms the move is therefore 200 ms in,
    // while the timer has kept its pace of 100 ms.
    transitions.setSpeedFactor(2);
    game.wait(400ms);
    EXPECT_NEAR(object->x, 50, 1e-9); // a third of the time is half the way
    EXPECT_EQ(calls, 4);

    transitions.pauseAllTransitions();
    game.wait(1s);
    EXPECT_NEAR(object->x, 50, 1e-9);
    transitions.resumeAllTransitions();
    game.wait(400ms);
    EXPECT_EQ(object->x, 100);
}

TEST_F(Time, ALaterTransitionTakesOverOnlyItsOwnPropertiesAndOnlyAfterItsDelay) {
    transitions.to(*object, {.time = 300ms, .x = 100, .y = 100, .onComplete = count});
    // Runs from 110 to 160 ms and takes x alone. The first transition goes on with y and still
    // completes at 300 ms, without pulling x back.
    transitions.to(*object, {.delay = 110ms, .time = 50ms, .x = -5});
    game.wait(110ms);
    EXPECT_GT(object->x, 50);
    game.wait(180ms);
    EXPECT_EQ(calls, 0);
    game.frame();
    EXPECT_THAT(object->position(), IsAt(-5, 100));
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, APulseSurvivesTakeOversAndCleanUps) {
    pulse(transitions, *object, {.first = 2, .second = 3, .half = 100ms});
    transitions.to(*object, {.time = 50ms, .scale = 0});
    game.wait(1050ms);
    // The short transition is over and may be dropped, but the pulse must keep its record. It
    // reaches 2 at odd multiples of 100 ms and 3 at even ones, hence the looks at 1100 and 1200
    // ms.
    transitions.cleanUp();
    EXPECT_EQ(transitions.recordCount(), 1U);
    game.wait(50ms);
    EXPECT_EQ(object->xScale, 2);
    game.wait(100ms);
    EXPECT_EQ(object->yScale, 3);
}

TEST_F(Time, ACancelledOrOrphanedTransitionNeverCompletes) {
    // Both end in the same frame. The first to complete cancels the other, whose callback must
    // then not run.
    transitions.to(*object, {.time = 50ms, .onComplete = [this] { transitions.cancelAllTransitions(); }});
    transitions.to(*object, {.time = 50ms, .onComplete = count});
    game.wait(100ms);
    transitions.to(*object, {.time = 50ms, .onComplete = count});
    // Frees the object in mid-move, which works only if the transition does not own it.
    object.reset();
    game.wait(100ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(Time, AClipWithALoopCountStopsOnItsLastFrame) {
    const Sprite::Clips clips{{"twice", {.firstFrame = 1, .lastFrame = 2, .duration = 200ms, .loops = 2}}};
    const auto sprite = std::make_shared<Sprite>(game.engine.loadTexture("wheelAnim.png"),
                                                 wheelAnim::getSpriteSheetData(), clips, timers);
    game.engine.stage->insert(sprite);
    sprite->select("twice");
    // Two frames in 200 ms make 100 ms each, so this half step puts every look in the middle of a
    // frame. Two loops end at 400 ms, and the last two looks find the final frame still standing.
    game.wait(50ms);
    for (const double sheetX : {642, 0, 642, 0, 0, 0}) {
        EXPECT_EQ(game.seen("wheelAnim.png").source.x, sheetX);
        game.wait(100ms);
    }
}

} // namespace
} // namespace kelvo::test
