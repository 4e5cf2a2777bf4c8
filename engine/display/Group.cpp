/*
 * Keeps its children in drawing order, and each child's pointer to its group in step with that
 * list.
 */
#include "engine/display/Group.h"

#include <algorithm>

namespace kelvo {

Group::~Group() {
    for (const auto& child : children) {
        // A child that is held elsewhere outlives the group and must not point to it afterwards.
        child->group = nullptr;
    }
}

void Group::insert(std::shared_ptr<DisplayObject> member) {
    // A member of this same group is taken out too, and so moves to the top.
    member->removeSelf();
    member->group = this;
    children.push_back(std::move(member));
}

void Group::insert(const List& newMembers) {
    for (const auto& member : newMembers) {
        insert(member);
    }
}

void Group::remove(DisplayObject& member) {
    member.group = nullptr;
    std::erase(children, member.shared_from_this());
}

void Group::collectListeners(List& listeners, bool isGroupVisible) {
    // Backwards, because the child drawn last is the topmost.
    std::for_each(children.rbegin(), children.rend(),
                  [&](const auto& child) { child->collectListeners(listeners, isGroupVisible && alpha > 0); });
}

void Group::paint(Graphics& graphics, const Placement& placement) const {
    for (const auto& child : children) {
        child->draw(graphics, placement);
    }
}

} // namespace kelvo
