#pragma once

#include "engine/Engine.h"
#include "platform/Fonts.h"

#include <span>

namespace kelvo {

/// Draws the engine's display tree into a window.
class SdlGraphics final : public Graphics {
public:
    SdlGraphics(SDL_Window& window, const std::filesystem::path& assets, const std::string& font);

    void drawFrame(const Engine& engine);

    std::unique_ptr<Texture> loadTexture(const std::string& file, bool doubleResolution) override;
    double textWidth(const std::string& text, const Font& font) override { return fonts.width(text, font); }
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                     const Placement& placement) override;
    void drawText(const std::string& text, const Font& font, Color color, const Placement& placement) override;
    void drawRectangle(const Rect& rect, const Fill& fill, const Placement& placement) override;

private:
    /// A line of text, set at the window's resolution and kept for as long as it is drawn in every frame.
    struct Line {
        sdl::Texture texture;
        Size size; ///< In content units.
        bool wasDrawn = true;
    };
    using LineKey = std::tuple<std::string, std::string, double, double>; ///< Text, font, size and resolution.

    /// Stretches a share of the texture, given from 0 to 1 each way, over `target`.
    void drawQuad(SDL_Texture* texture, const Rect& share, const Rect& target, const Placement& placement,
                  Color tint);
    void setScaleMode(SDL_Texture* texture, SDL_ScaleMode wanted);
    void drawMesh(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> triangles);

    sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::filesystem::path images;
    Fonts fonts;
    std::map<LineKey, Line> lines;
    Transform toWindow;
    double pixelsPerUnit = 1;
};

} // namespace kelvo
