#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace kelvo {

/// One frame of a sheet. Lengths are pixels of the sheet image.
struct SpriteFrame {
    std::string name;
    Rect spriteColorRect;        ///< The trimmed part, within the untrimmed source frame.
    Rect textureRect;            ///< Where the trimmed part lies in the sheet image.
    Size spriteSourceSize;       ///< The untrimmed source frame, whose centre is the sprite's.
    bool spriteTrimmed = false;  ///< Whether a transparent border was cut away.
    bool textureRotated = false; ///< Whether the part is stored turned; `Sprite` takes upright ones only.
};

struct SpriteSheetData {
    std::vector<SpriteFrame> frames;
};

/// A sheet's description, and the name of its image without the ".png".
struct SpriteSheet {
    std::string name;
    SpriteSheetData data;
};

} // namespace kelvo
