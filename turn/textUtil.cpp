/*
 * Stacks lines of text into a group around its origin, and applies an action to each member of a
 * group.
 */
#include "turn/textUtil.h"

#include "engine/display/Text.h"

namespace kelvo {

std::shared_ptr<Group> newCenteredMultilineText(const std::vector<std::string>& lines, const std::string& font,
                                                double size, std::optional<double> spacing, bool embossed) {
    // For size 42 without a given spacing the step is 42: two lines lie at -42 and 0, three at
    // -52.5, -10.5 and 31.5.
    const double step = spacing.value_or(size / 2) + size / 2;
    const std::size_t linesAboveOrigin = lines.size() / 2;
    const double lift = lines.size() > 1 && lines.size() % 2 == 1 ? size / 4 : 0;

    auto group = std::make_shared<Group>();
    for (double y = -static_cast<double>(linesAboveOrigin) * step - lift; const auto& line : lines) {
        auto text = std::make_shared<Text>(line, Font{font, size}, embossed);
        text->y = y;
        group->insert(text);
        y += step;
    }
    return group;
}

void loopGroup(const Group& group, const std::function<void(DisplayObject&)>& action) {
    // The loop walks a copy of the list, so the action may add or remove members of the group.
    for (const auto& member : DisplayObject::List(group.members())) {
        action(*member);
    }
}

} // namespace kelvo
