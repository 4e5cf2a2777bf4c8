#pragma once

#include "engine/display/DisplayObject.h"

namespace kelvo {

/// Holds display objects, the first lowest, and moves, scales and fades them as one.
class Group : public DisplayObject {
public:
    ~Group() override;

    /// Puts the object on top, taking it out of any group that it is in.
    void insert(std::shared_ptr<DisplayObject> member);
    /// Inserts each in turn, so the list reads from bottom to top.
    void insert(const List& newMembers);
    const List& members() const { return children; }

    void collectListeners(List& listeners, bool isGroupVisible) override;

private:
    friend class DisplayObject;

    void remove(DisplayObject& member);
    void paint(Graphics& graphics, const Placement& placement) const override;

    List children;
};

} // namespace kelvo
