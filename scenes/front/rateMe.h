#pragma once

#include "scenes/common/Context.h"

namespace kelvo {

/// Counts one entry of the menu, and on the twentieth asks the player to rate the game.
/// Only "Remind later" makes the question come again.
void appRun(Context& context);

} // namespace kelvo
