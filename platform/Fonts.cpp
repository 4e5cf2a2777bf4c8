/*
 * Opens fonts on first use, keeps them by name, and measures or renders lines with them. Both uses
 * go through face(), which sets the size anew on each call.
 */
#include "platform/Fonts.h"

#include <cmath>

namespace kelvo {
namespace {

// SDL_ttf takes whole points. At 9 dots to the inch a point is an eighth of a pixel, which is fine enough.
constexpr unsigned dotsPerInch = 9;
constexpr double pointsPerPixel = 8;

} // namespace

Fonts::Fonts(std::filesystem::path fontDirectory, const std::string& firstFont)
    : directory(std::move(fontDirectory)) {
    if (TTF_Init() != 0) {
        throw sdl::Error("cannot set up fonts");
    }
    face(firstFont, 1);
}

// One font object serves all sizes of a name, so the returned pointer has the requested size only
// until the next call for that name.
TTF_Font* Fonts::face(const std::string& name, double pixelSize) {
    auto& font = faces[name];
    if (!font) {
        const auto file = directory / (name + ".ttf");
        // The size 1 is provisional, as the real one is set below.
        font.reset(sdl::require(TTF_OpenFont(file.c_str(), 1), "cannot load the font " + file.string()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // A size of 20.3 pixels gives 162.4, rounded to 162 points, which is 20.25 pixels.
    TTF_SetFontSizeDPI(font.get(), static_cast<int>(std::lround(pixelSize * pointsPerPixel)), dotsPerInch,
                       dotsPerInch);
    return font.get();
}

double Fonts::width(const std::string& text, const Font& font) {
    int pixels = 0;
    TTF_SizeUTF8(face(font.name, font.size), text.c_str(), &pixels, nullptr);
    return pixels;
}

sdl::Surface Fonts::render(const std::string& text, const Font& font, double scale) {
    return sdl::Surface(
        TTF_RenderUTF8_Blended(face(font.name, font.size * scale), text.c_str(), {255, 255, 255, 255}));
}

} // namespace kelvo
