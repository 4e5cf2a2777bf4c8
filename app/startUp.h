#pragma once

#include "scenes/common/Context.h"

namespace kelvo {

/// The game's entry code: settles the language and the sound setting, and asks for the splash.
void startUp(Context& context);

} // namespace kelvo
