#pragma once

#include "engine/host/Graphics.h"
#include "platform/sdl.h"

#include <SDL_ttf.h>

#include <map>

namespace kelvo {

/// Sets lines of text in the fonts of a directory, where the font NAME is the file NAME.ttf.
/// It needs no window.
class Fonts {
public:
    /// Opens `firstFont` at once, so that a missing file is found out before the game begins.
    Fonts(std::filesystem::path fontDirectory, const std::string& firstFont);

    double width(const std::string& text, const Font& font);
    /// In white, with `scale` pixels to a unit of the font's size. Null for a line of no width.
    sdl::Surface render(const std::string& text, const Font& font, double scale);

private:
    TTF_Font* face(const std::string& name, double pixelSize);

    sdl::Shutdown<TTF_Quit> library;
    std::filesystem::path directory;
    std::map<std::string, sdl::Owner<TTF_Font, TTF_CloseFont>> faces;
};

} // namespace kelvo
