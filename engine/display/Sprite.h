#pragma once

#include "engine/Timers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/SpriteSheet.h"

#include <map>

namespace kelvo {

/// A run of a sheet's frames, which are counted from 1.
struct Clip {
    int firstFrame = 1;
    int lastFrame = 1;
    Duration duration{}; ///< Of one pass through the frames.
    int loops = 0;       ///< The number of passes; 0 means without end.
};

/// Shows the frames of a sheet in turn, at one content unit to a sheet pixel and in real time.
class Sprite final : public DisplayObject {
public:
    using Clips = std::map<std::string, Clip>;

    Sprite(std::shared_ptr<const Texture> sheetImage, SpriteSheetData data, Clips namedClips, Timers& clock);

    /// Starts the clip of this name on its first frame.
    void select(const std::string& name);
    /// Goes on from the frame on show.
    void play();
    void pause() { ticker.cancel(); }

private:
    const SpriteFrame& frameOnShow() const;
    void step();
    Size size() const override { return frameOnShow().spriteSourceSize; }
    void paint(Graphics& graphics, const Placement& placement) const override;

    std::shared_ptr<const Texture> texture;
    SpriteSheetData sheet;
    Clips clips;
    Timers& timers;
    Clip clip;
    int stepsTaken = 0;
    Timer ticker;
};

} // namespace kelvo
