#pragma once

#include "scenes/common/Context.h"

namespace kelvo {

/// Asks for the banner advertisement at the foot of the screen, on the kinds of device that have one.
/// Nothing in the game depends on whether it comes.
void startBanner(Context& context);

} // namespace kelvo
