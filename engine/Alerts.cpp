/*
 * Keeps open alerts as a stack: the last layer of the view and the last listener belong to the
 * topmost alert. Showing adds to both and closing takes from both, so they must change together.
 */
#include "engine/Alerts.h"

#include "engine/AlertLayout.h"
#include "engine/TouchRouter.h"
#include "engine/display/Button.h"
#include "engine/display/Rectangle.h"

namespace kelvo {
namespace {

constexpr double backdropShade = 0.62;

} // namespace

Alerts::Alerts(const Rect& screenBounds, std::string font, Graphics& hostGraphics, TouchRouter& touchRouter)
    : screen(screenBounds), fontName(std::move(font)), graphics(hostGraphics), touches(touchRouter) {}

void Alerts::show(const Alert& alert, Alert::Listener listener) {
    touches.cancelAll();

    const AlertLayout layout = layOut(alert, fontName, graphics);
    layout.panel->moveTo(screen.centre());
    for (int number = 1; const auto& button : layout.buttons) {
        // The number is captured by value, as the loop goes on counting.
        actOnRelease(*button, touches, [this, number] { close(number); });
        ++number;
    }

    const auto layer = std::make_shared<Group>();
    layer->insert({newTouchShield(screen, backdropShade), layout.panel});
    view->insert(layer);
    listeners.push_back(std::move(listener));
}

void Alerts::close(std::optional<int> clicked) {
    if (listeners.empty()) {
        return;
    }
    // The listener is moved out and the layer removed before the call, so a listener may itself
    // show another alert.
    const auto listener = std::move(listeners.back());
    listeners.pop_back();
    view->members().back()->removeSelf();
    if (listener) {
        listener(clicked);
    }
}

} // namespace kelvo
