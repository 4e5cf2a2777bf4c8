/*
 * Plays clips of a sprite sheet. select() copies a clip and rewinds stepsTaken, play() starts a
 * ticker that calls step(), and frameOnShow() works out the frame from that count, both for the
 * size and for painting.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace kelvo {
namespace {

int frameCount(const Clip& clip) {
    return clip.lastFrame - clip.firstFrame + 1;
}

} // namespace

Sprite::Sprite(std::shared_ptr<const Texture> sheetImage, SpriteSheetData data, Clips namedClips, Timers& clock)
    : texture(std::move(sheetImage)), sheet(std::move(data)), clips(std::move(namedClips)), timers(clock) {
    if (std::ranges::any_of(sheet.frames, &SpriteFrame::textureRotated)) {
        throw std::invalid_argument("a sprite sheet must store its frames upright");
    }
}

void Sprite::select(const std::string& name) {
    clip = clips.at(name);
    stepsTaken = 0;
    play();
}

void Sprite::play() {
    ticker = timers.every(clip.duration / frameCount(clip), [this] { step(); });
}

void Sprite::step() {
    // Frames 1 to 4 with 2 loops make 8 showings, so the ticker stops at stepsTaken 7 and the last
    // frame stays on show. With 0 loops the product is 0, which the sum does not meet.
    if (stepsTaken + 1 == clip.loops * frameCount(clip)) {
        pause();
    } else {
        ++stepsTaken;
    }
}

const SpriteFrame& Sprite::frameOnShow() const {
    const int number = clip.firstFrame + stepsTaken % frameCount(clip);
    return sheet.frames.at(static_cast<std::size_t>(number - 1));
}

void Sprite::paint(Graphics& graphics, const Placement& placement) const {
    const SpriteFrame& frame = frameOnShow();
    const Rect source = localBounds();
    const Rect& part = frame.spriteColorRect;
    // A trimmed part keeps its offset within the untrimmed frame, so differently trimmed frames
    // stay aligned.
    const Rect target{source.x + part.x, source.y + part.y, part.width, part.height};
    graphics.drawTexture(*texture, frame.textureRect, frame.spriteTrimmed ? target : source, placement);
}

} // namespace kelvo
