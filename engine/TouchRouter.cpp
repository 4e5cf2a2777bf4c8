/*
 * Keeps a record for each finger that is down and uses it to choose who hears an event: the object
 * that has gripped the touch, or else the listeners from the top down. The record is made before a
 * Begin is delivered, so that a listener can grip the touch from within its callback. It is erased
 * before an End or Cancel is delivered, and a copy serves that delivery. Each dispatch of a known
 * touch closes by cancelling grips whose object is no longer exposed.
 */
#include "engine/TouchRouter.h"

#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

constexpr double longestTapTravel = 20;

// Takes a copy, because a listener may detach itself.
template <class Listener, class Event> bool handles(Listener listener, const Event& event) {
    return listener && listener(event);
}

} // namespace

void TouchRouter::dispatch(TouchEvent event) {
    if (event.phase == TouchPhase::Begin) {
        touches[event.id] = {.start = event.point};
    }
    const auto entry = touches.find(event.id);
    // A cancelled touch has no record, so the remaining events of its finger stop here.
    if (entry == touches.end()) {
        return;
    }
    entry->second.last = event.point;
    const Touch touch = entry->second;
    if (event.phase == TouchPhase::End || event.phase == TouchPhase::Cancel) {
        touches.erase(entry);
    }

    deliver(event, touch);
    // Only the two end points count, not the path between them: from (100, 100) to (112, 116) the
    // travel is 20, which is still a tap.
    const double travel = std::hypot(touch.last.x - touch.start.x, touch.last.y - touch.start.y);
    if (event.phase == TouchPhase::End && travel <= longestTapTravel) {
        deliverTap(event.point);
    }
    cancelUnexposed();
}

void TouchRouter::deliver(TouchEvent event, const Touch& touch) {
    event.isCaptured = touch.grip != Grip::None;
    if (event.isCaptured) {
        if (const auto owner = touch.owner.lock()) {
            handles(owner->onTouch, event);
        }
        return;
    }
    for (const auto& object : listeners()) {
        if (!object->contains(event.point)) {
            continue;
        }
        // A touch that gets here is not captured, so one that the object follows belongs to
        // another finger. The event is then swallowed rather than passed to what lies below. A
        // Begin is let through, so the object can switch to the new finger.
        const bool isBusy = event.phase != TouchPhase::Begin && followsATouch(*object);
        if (isBusy || handles(object->onTouch, event)) {
            return;
        }
    }
}

void TouchRouter::deliverTap(Point point) {
    for (const auto& object : listeners()) {
        if (object->contains(point) && handles(object->onTap, point)) {
            return;
        }
    }
}

void TouchRouter::capture(TouchId id, DisplayObject& object) {
    grip(id, object, Grip::Captured);
}

void TouchRouter::captureWhileExposed(TouchId id, DisplayObject& object) {
    grip(id, object, Grip::CapturedWhileExposed);
}

void TouchRouter::grip(TouchId id, DisplayObject& object, Grip kind) {
    // The touch being gripped is left out, or capturing it a second time would cancel it.
    cancelIf(
        [&](TouchId other, const Touch& touch) { return other != id && touch.owner.lock().get() == &object; });
    if (const auto entry = touches.find(id); entry != touches.end()) {
        entry->second.grip = kind;
        entry->second.owner = object.weak_from_this();
    }
}

void TouchRouter::releaseCapture(TouchId id) {
    if (const auto entry = touches.find(id); entry != touches.end()) {
        entry->second.grip = Grip::None;
        entry->second.owner.reset();
    }
}

void TouchRouter::cancelAll() {
    cancelIf([](TouchId, const Touch&) { return true; });
}

void TouchRouter::cancelUnexposed() {
    cancelIf([this](TouchId, const Touch& touch) {
        const auto owner = touch.owner.lock();
        return touch.grip == Grip::CapturedWhileExposed && owner && !isExposed(*owner);
    });
}

void TouchRouter::cancelIf(const std::function<bool(TouchId, const Touch&)>& condition) {
    // A copy, because a listener may cancel or capture touches in turn.
    for (const auto& [id, touch] : std::map(touches)) {
        // Erasing comes first, so the listener finds the touch already gone, and a touch that an
        // earlier listener removed is not cancelled twice.
        if (condition(id, touch) && touches.erase(id) > 0) {
            deliver({id, TouchPhase::Cancel, touch.last}, touch);
        }
    }
}

bool TouchRouter::followsATouch(const DisplayObject& object) const {
    return std::ranges::any_of(touches,
                               [&](const auto& entry) { return entry.second.owner.lock().get() == &object; });
}

bool TouchRouter::isExposed(const DisplayObject& object) const {
    const Point centre = object.toContent()(Point{});
    for (const auto& listener : listeners()) {
        if (listener.get() == &object) {
            return true;
        }
        if (listener->contains(centre)) {
            return false;
        }
    }
    // An object missing from the list is hidden or no longer listens, and counts as unexposed.
    return false;
}

DisplayObject::List TouchRouter::listeners() const {
    DisplayObject::List found;
    root.collectListeners(found, true);
    return found;
}

} // namespace kelvo
