#pragma once

#include "scenes/common/Context.h"

namespace kelvo {

/// Makes every scene of the game known to the scene manager by its name.
void addScenes(Context& context);

} // namespace kelvo
