/*
 * Loads a picture and prepares its pixels for scaling. The constructor's order matters: opacity is
 * read from the file's own format, then the pixels are converted to the four-byte layout that
 * row() relies on, then the visible area is measured, and only then are its edges bled.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace kelvo {
namespace {

bool isVisible(const SDL_Color& pixel) {
    return pixel.a != 0;
}

SDL_Rect visibleBounds(const Bitmap& bitmap) {
    // SDL_UnionRect ignores an empty rectangle, so the first run found replaces this one, and a
    // fully transparent picture leaves it empty.
    SDL_Rect bounds{};
    for (int y = 0; y < bitmap.surface->h; ++y) {
        const std::span row(bitmap.row(y), static_cast<std::size_t>(bitmap.surface->w));
        const auto first = std::find_if(row.begin(), row.end(), isVisible);
        if (first != row.end()) {
            // The base of a reverse iterator lies one past its pixel. With visible pixels from 3
            // to 7, first is at 3 and end at 8, a width of 5.
            const auto end = std::find_if(row.rbegin(), row.rend(), isVisible).base();
            const SDL_Rect run{static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1};
            SDL_UnionRect(&bounds, &run, &bounds);
        }
    }
    return bounds;
}

/// Scaling mixes a pixel's colour with its neighbours' even where those are transparent, and transparent
/// pixels are black. Giving them the colour of a visible neighbour keeps dark fringes away.
void bleedEdges(const Bitmap& bitmap) {
    const SDL_Rect& area = bitmap.drawn;
    const int lastX = area.x + area.w - 1;
    const int lastY = area.y + area.h - 1;
    for (int y = area.y; y <= lastY; ++y) {
        // Rows and columns are clamped to the drawn area, so at its border a pixel is compared
        // with its own row or column instead of reading outside.
        const SDL_Color* above = bitmap.row(std::max(y - 1, area.y));
        const SDL_Color* below = bitmap.row(std::min(y + 1, lastY));
        SDL_Color* row = bitmap.row(y);
        for (int x = area.x; x <= lastX; ++x) {
            if (isVisible(row[x])) {
                continue;
            }
            const int left = std::max(x - 1, area.x);
            const int right = std::min(x + 1, lastX);
            for (const SDL_Color& neighbour : {row[left], row[right], above[x], below[x], above[left],
                                               above[right], below[left], below[right]}) {
                if (isVisible(neighbour)) {
                    // Alpha stays 0, so the pixel still counts as invisible and its borrowed
                    // colour is not passed on to the next one.
                    row[x] = {neighbour.r, neighbour.g, neighbour.b, 0};
                    break;
                }
            }
        }
    }
}

} // namespace

Bitmap::Bitmap(const std::filesystem::path& file) {
    const std::string failure = "cannot load the picture " + file.string();
    surface.reset(sdl::require(IMG_Load(file.c_str()), failure));
    // This must be asked before the conversion, since the target format has an alpha mask whatever
    // the file had. A palette or a colour key can also carry transparency.
    isOpaque = surface->format->Amask == 0 && surface->format->palette == nullptr &&
               SDL_HasColorKey(surface.get()) == SDL_FALSE;
    if (surface->format->format != format) {
        surface.reset(sdl::require(SDL_ConvertSurfaceFormat(surface.get(), format, 0), failure));
    }

    visible = visibleBounds(*this);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    // A visible area of {5, 5, 10, 10} grows to {4, 4, 12, 12}; the intersection cuts off what
    // falls outside the picture.
    const SDL_Rect grown{visible.x - 1, visible.y - 1, visible.w + 2, visible.h + 2};
    SDL_IntersectRect(&whole, &grown, &drawn);
    if (!isOpaque) {
        bleedEdges(*this);
    }
}

SDL_Color* Bitmap::row(int y) const {
    // The pitch counts bytes and may include padding, so it is divided by the four bytes of a
    // pixel rather than replaced by the width.
    return static_cast<SDL_Color*>(surface->pixels) + std::ptrdiff_t{y} * (surface->pitch / 4);
}

} // namespace kelvo
