#pragma once

#include "platform/sdl.h"

namespace kelvo {

/// A decoded picture, made ready for smooth scaling. It needs no window.
struct Bitmap {
    static constexpr SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32;

    /// Throws when the file is missing or is no picture.
    explicit Bitmap(const std::filesystem::path& file);

    SDL_Color* row(int y) const;

    sdl::Surface surface;
    SDL_Rect visible{}; ///< Around the pixels that are not fully transparent.
    SDL_Rect drawn{};   ///< `visible`, and the one pixel around it into which its edges fade when scaled.
    bool isOpaque = false;
};

} // namespace kelvo
