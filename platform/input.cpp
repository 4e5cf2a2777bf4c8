/*
 * Translates SDL's events into touches in content coordinates, and passes them to the engine. An
 * event is first tried as a touch, next as the loss of the window, and last as the Escape key.
 * Mouse and fingers are brought to the same window units before the viewport converts them.
 */
#include "platform/input.h"

#include "platform/Viewport.h"

namespace kelvo {
namespace {

// The mouse has one identifier for all its events, so that its press, moves and release belong to
// one touch.
constexpr TouchId mouse = -1;

/// With its point still in the window's coordinates.
std::optional<TouchEvent> touchOf(const SDL_Event& event, Size window) {
    // SDL also reports a finger as a mouse, and can report the mouse as a finger. Each counts once.
    const auto pointer = [](TouchPhase phase, const auto& source) -> std::optional<TouchEvent> {
        if (source.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return TouchEvent{mouse, phase, {static_cast<double>(source.x), static_cast<double>(source.y)}};
    };
    const auto button = [&](TouchPhase phase) {
        return event.button.button == SDL_BUTTON_LEFT ? pointer(phase, event.button) : std::nullopt;
    };
    const auto finger = [&](TouchPhase phase) -> std::optional<TouchEvent> {
        const SDL_TouchFingerEvent& source = event.tfinger;
        if (source.touchId == SDL_MOUSE_TOUCHID) {
            return std::nullopt;
        }
        // SDL gives a finger's position as a share of the window, so 0.5 in a window 800 wide is
        // 400. The mouse's is in window units already.
        return TouchEvent{source.fingerId, phase, {source.x * window.width, source.y * window.height}};
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Begin);
    // Moves are passed on whether or not a button is down.
    case SDL_MOUSEMOTION: return pointer(TouchPhase::Move, event.motion);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::End);
    case SDL_FINGERDOWN: return finger(TouchPhase::Begin);
    case SDL_FINGERMOTION: return finger(TouchPhase::Move);
    case SDL_FINGERUP: return finger(TouchPhase::End);
    default: return std::nullopt;
    }
}

// After this the release may go elsewhere and never arrive, so touches have to be ended here.
bool losesTheWindow(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                              event.window.event == SDL_WINDOWEVENT_MINIMIZED));
}

} // namespace

void handleInput(const SDL_Event& event, Size windowSize, Engine& engine) {
    if (auto touch = touchOf(event, windowSize)) {
        // Built from the window's size, not its pixels. Both have the same proportions, so a touch
        // still meets what is drawn beneath it.
        const Viewport viewport{engine.screen.bounds(), windowSize};
        // A touch cannot begin on the black bars. Moves and ends pass from anywhere, or a finger
        // that slid off the screen would never be lifted.
        if (touch->phase != TouchPhase::Begin || viewport.area().contains(touch->point)) {
            touch->point = viewport.toContent(touch->point);
            engine.touches.dispatch(*touch);
        }
    } else if (losesTheWindow(event)) {
        engine.touches.cancelAll();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        engine.alerts.dismiss();
    }
}

} // namespace kelvo
