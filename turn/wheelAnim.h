#pragma once

#include "engine/display/SpriteSheet.h"

namespace kelvo::wheelAnim {

/// Where the two frames of the drinking mode's wheel lie in "wheelAnim.png".
SpriteSheetData getSpriteSheetData();

} // namespace kelvo::wheelAnim
