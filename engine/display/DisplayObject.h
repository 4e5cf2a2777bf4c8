#pragma once

#include "engine/Touch.h"
#include "engine/host/Graphics.h"

#include <functional>
#include <memory>
#include <vector>

namespace kelvo {

class Group;

/// Something in the display tree. Its position is that of its centre, about which it is scaled and turned.
///
/// Display objects are always held by `std::shared_ptr`. Transitions and touches refer to them weakly,
/// and so end with them.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using List = std::vector<std::shared_ptr<DisplayObject>>;

    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;        ///< Degrees, clockwise.
    double alpha = 1;           ///< At 0 the object is not drawn and takes no touches...
    bool isHitTestable = false; ///< ...unless this is set.

    /// A listener returns true when it has handled the event, which then goes no further down.
    std::function<bool(const TouchEvent&)> onTouch;
    std::function<bool(Point)> onTap;

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(Scale scale);
    /// Takes the object out of its group, if it is in one.
    void removeSelf();

    /// From the object's own coordinates to those of the content area.
    Transform toContent() const;
    /// Whether a touch at this point of the content area lies on the object.
    virtual bool contains(Point point) const;
    /// Appends what listens for touches or taps and can get them, the topmost first.
    virtual void collectListeners(List& listeners, bool isGroupVisible);

    void draw(Graphics& graphics, const Placement& groupPlacement) const;

protected:
    /// The rectangle that takes touches, centred on the object.
    virtual Size size() const { return {}; }
    Rect localBounds() const { return Rect::centredOn({}, size()); }
    virtual void paint(Graphics& graphics, const Placement& placement) const = 0;

private:
    friend class Group;

    Transform toGroup() const;

    Group* group = nullptr;
};

} // namespace kelvo
