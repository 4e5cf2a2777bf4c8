/*
 * Works out where an object lies by following its groups up to the root, and uses that both for
 * drawing and, inverted, for touches.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Group.h"

namespace kelvo {

void DisplayObject::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void DisplayObject::setScale(Scale scale) {
    xScale = scale.x;
    yScale = scale.y;
}

void DisplayObject::removeSelf() {
    if (group != nullptr) {
        // If the group held the last pointer, the object is destroyed by this call.
        group->remove(*this);
    }
}

Transform DisplayObject::toGroup() const {
    return Transform::placing(position(), {xScale, yScale}, rotation);
}

Transform DisplayObject::toContent() const {
    return group != nullptr ? group->toContent() * toGroup() : toGroup();
}

bool DisplayObject::contains(Point point) const {
    const auto fromContent = toContent().inverse();
    // A scale of 0 has no inverse, so such an object contains no point.
    return fromContent && localBounds().contains((*fromContent)(point));
}

void DisplayObject::collectListeners(List& listeners, bool isGroupVisible) {
    const bool isVisible = isGroupVisible && alpha > 0;
    if ((onTouch || onTap) && (isVisible || isHitTestable)) {
        listeners.push_back(shared_from_this());
    }
}

void DisplayObject::draw(Graphics& graphics, const Placement& groupPlacement) const {
    if (alpha > 0 && xScale != 0 && yScale != 0) {
        // Alphas multiply: 0.5 within a group at 0.5 is painted at 0.25.
        paint(graphics, {groupPlacement.transform * toGroup(), groupPlacement.alpha * alpha});
    }
}

} // namespace kelvo
