/*
 * Paints a filled rectangle, and builds from it a shield whose handlers answer true to touches and
 * taps.
 */
#include "engine/display/Rectangle.h"

namespace kelvo {

// Only the size is kept here; the place becomes the object's position.
Rectangle::Rectangle(const Rect& rect, const Fill& rectFill) : extent(rect.size()), fill(rectFill) {
    moveTo(rect.centre());
}

void Rectangle::paint(Graphics& graphics, const Placement& placement) const {
    graphics.drawRectangle(localBounds(), fill, placement);
}

std::shared_ptr<Rectangle> newTouchShield(const Rect& rect, double shade) {
    // The default fill is black, so alpha alone sets the darkness.
    auto shield = std::make_shared<Rectangle>(rect);
    shield->alpha = shade;
    shield->isHitTestable = true;
    shield->onTouch = [](const TouchEvent&) { return true; };
    shield->onTap = [](Point) { return true; };
    return shield;
}

} // namespace kelvo
