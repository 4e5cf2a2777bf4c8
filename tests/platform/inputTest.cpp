/*
 * Feeds raw SDL events to handleInput and checks which touches reach the stage. A rectangle over
 * the whole screen records each touch event it is given, so the tests compare complete sequences,
 * with points in the coordinates of the game.
 */
#include "platform/input.h"
#include "engine/display/Rectangle.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

/// A phone's screen at half size, between bars that are 340 wide.
struct Input : Test {
    Input() {
        const auto area = std::make_shared<Rectangle>(game.engine.screen.bounds());
        area->onTouch = [this](const TouchEvent& event) {
            touches.push_back(event);
            return true;
        };
        game.engine.stage->insert(area);
    }

    // The scale is 480 / 960 = 0.5, so the point (400, 100) in the window becomes ((400 - 340) /
    // 0.5, 100 / 0.5) = (120, 200).
    void send(const SDL_Event& event) { handleInput(event, {1000, 480}, game.engine); }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        send({.button = {.type = type, .which = which, .button = button, .x = x, .y = y}});
    }
    // SDL gives fingers as fractions of the window: 0.5 and 0.25 mean (500, 120) here, which is
    // (320, 240) on the screen.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
    }

    TestGame game;
    std::vector<TouchEvent> touches;
};

auto touch(TouchPhase phase, double x, double y) {
    return AllOf(Field(&TouchEvent::phase, phase), Field(&TouchEvent::point, IsAt(x, y)));
}

TEST_F(Input, TheLeftButtonLandsRightInALetterboxedWindowAndNeverBeyondTheScreen) {
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 100}});
    // This press falls on the left bar and begins nothing, so the release that follows, though
    // inside the screen, has nothing to end.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 400, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_RIGHT);
    EXPECT_THAT(touches, IsEmpty());

    mouse(SDL_MOUSEBUTTONDOWN, 400, 100);
    // The release would land at x = (2000 - 340) / 0.5 = 3320 and is held to the right edge, 640.
    mouse(SDL_MOUSEBUTTONUP, 2000, 240);
    EXPECT_THAT(touches, ElementsAre(touch(TouchPhase::Begin, 120, 200), touch(TouchPhase::End, 640, 480)));
}

TEST_F(Input, EachFingerCountsOnceAndLosingTheWindowCancelsThemAll) {
    finger(SDL_FINGERDOWN, 1, 0.5F, 0.25F);
    // SDL marks a mouse event made from a touch with this id, and a touch made from the mouse with
    // SDL_MOUSE_TOUCHID. Taking either would count one contact twice.
    mouse(SDL_MOUSEBUTTONDOWN, 500, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.5F, 0.25F, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERDOWN, 2, 0.5F, 0.5F);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The finger was cancelled with the window's focus, so its late release must add no End.
    finger(SDL_FINGERUP, 1, 0.5F, 0.25F);
    EXPECT_THAT(touches, ElementsAre(touch(TouchPhase::Begin, 320, 240), touch(TouchPhase::Begin, 320, 480),
                                     touch(TouchPhase::Cancel, 320, 240), touch(TouchPhase::Cancel, 320, 480)));
}

TEST_F(Input, EscapeClosesAnAlert) {
    game.engine.alerts.show({"Title", "Message", {"OK"}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    game.frame();
    EXPECT_FALSE(game.sees("Title"));
}

} // namespace
} // namespace kelvo::test
