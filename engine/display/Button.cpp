/*
 * Lets an object act when a press on it is released. Begin captures the touch, so the End comes
 * back to the object wherever the finger has gone, and the action runs only if that point still
 * lies on it.
 */
#include "engine/display/Button.h"

#include "engine/TouchRouter.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr double smallestTouchArea = 88; // 44 points

} // namespace

void actOnRelease(DisplayObject& object, TouchRouter& touches, std::function<void()> action) {
    object.onTouch = [&object, &touches, action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Begin) {
            touches.captureWhileExposed(event.id, object);
        } else if (event.phase == TouchPhase::End && event.isCaptured && object.contains(event.point)) {
            action();
        }
        // True for every phase, so listeners below hear nothing of the touch.
        return true;
    };
}

Button::Button(std::shared_ptr<const Texture> picture, Size size, TouchRouter& touches,
               std::function<void()> onRelease)
    : Image(std::move(picture), size) {
    actOnRelease(*this, touches, std::move(onRelease));
}

bool Button::contains(Point point) const {
    const Rect seen = toContent()(visibleBounds());
    // Each side grows on its own: 120 by 40 becomes 120 by 88 about the same centre.
    const Size area{std::max(seen.width, smallestTouchArea), std::max(seen.height, smallestTouchArea)};
    return Rect::centredOn(seen.centre(), area).contains(point);
}

} // namespace kelvo
