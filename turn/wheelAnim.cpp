/*
 * Builds a fresh table on each call, describing two trimmed, unrotated frames that lie side by
 * side in one sheet.
 */
#include "turn/wheelAnim.h"

namespace kelvo::wheelAnim {

SpriteSheetData getSpriteSheetData() {
    // Both frames share one source size, so the trim offsets keep their centres aligned: 44 + 612
    // / 2 = 350 and 29 + 640 / 2 = 349 across. In the sheet, "1.png" starts at x = 642, two pixels
    // past the 640 wide "2.png".
    return {.frames = {
                {.name = "1.png",
                 .spriteColorRect = {44, 54, 612, 612},
                 .textureRect = {642, 0, 612, 612},
                 .spriteSourceSize = {700, 720},
                 .spriteTrimmed = true,
                 .textureRotated = false},
                {.name = "2.png",
                 .spriteColorRect = {29, 38, 640, 644},
                 .textureRect = {0, 0, 640, 644},
                 .spriteSourceSize = {700, 720},
                 .spriteTrimmed = true,
                 .textureRotated = false},
            }};
}

} // namespace kelvo::wheelAnim
