#pragma once

#include "engine/display/DisplayObject.h"

#include <map>

namespace kelvo {

/// Hands each touch event to the topmost listening object under it, and on down until one handles it.
/// A touch that ends close to where it began is also a tap, which takes the same way.
///
/// An object can capture a touch, whose later phases then reach that object alone. A capture ends with
/// its touch. An object follows one finger at a time: a new capture cancels the touch of its last one,
/// and it hears nothing of other fingers that slide over it meanwhile.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& displayTree) : root(displayTree) {}

    void dispatch(TouchEvent event);

    void capture(TouchId id, DisplayObject& object);
    /// A capture whose touch is cancelled as soon as the object is hidden or another listener lies over
    /// its centre.
    void captureWhileExposed(TouchId id, DisplayObject& object);
    void releaseCapture(TouchId id);

    /// Nothing more is heard of a cancelled touch, even though its finger is still down.
    void cancelAll();
    /// Applies the rule of `captureWhileExposed`; to be called after the display tree may have changed.
    void cancelUnexposed();

private:
    enum class Grip { None, Captured, CapturedWhileExposed };
    struct Touch {
        Point start;
        Point last;
        Grip grip = Grip::None;
        std::weak_ptr<DisplayObject> owner;
    };

    void grip(TouchId id, DisplayObject& object, Grip kind);
    void deliver(TouchEvent event, const Touch& touch);
    void deliverTap(Point point);
    void cancelIf(const std::function<bool(TouchId, const Touch&)>& condition);
    bool followsATouch(const DisplayObject& object) const;
    bool isExposed(const DisplayObject& object) const;
    DisplayObject::List listeners() const;

    DisplayObject& root;
    std::map<TouchId, Touch> touches;
};

} // namespace kelvo
