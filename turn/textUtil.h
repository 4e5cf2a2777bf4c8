#pragma once

#include "engine/display/Group.h"

#include <optional>

namespace kelvo {

/// A group with one `Text` for each line, line 1 on top, each centred on x = 0.
/// The centres of neighbouring lines are `spacing` plus half the size apart; `spacing` defaults to half the
/// size.
std::shared_ptr<Group> newCenteredMultilineText(const std::vector<std::string>& lines, const std::string& font,
                                                double size, std::optional<double> spacing = std::nullopt,
                                                bool embossed = false);

/// Calls the action on each member that the group has now, the first member first.
void loopGroup(const Group& group, const std::function<void(DisplayObject&)>& action);

} // namespace kelvo
