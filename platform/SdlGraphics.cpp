/*
 * Turns the engine's drawing calls into triangles for SDL's renderer. Each frame first fixes how
 * content maps to the window's pixels, and the drawing methods read that mapping, so it has to be
 * set before the engine draws. Pictures and lines of text become textured quads, rectangles build
 * a mesh of their own, and both are handed to SDL in the same last step. Set text is cached
 * between frames, and a line that a frame did not draw is dropped at the end of it.
 */
#include "platform/SdlGraphics.h"

#include "platform/Bitmap.h"
#include "platform/Viewport.h"

#include <cmath>
#include <numbers>

namespace kelvo {
namespace {

// Position and size are rounded separately, halves away from zero: a bar 53.5 wide becomes 54.
SDL_Rect nearestPixels(const Rect& rect) {
    const auto round = [](double length) { return static_cast<int>(std::lround(length)); };
    return {round(rect.x), round(rect.y), round(rect.width), round(rect.height)};
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Alpha is capped before it becomes a byte: 1.2 would give 306, which wraps round to 50.
SDL_Color toSdl(Color color, double alpha) {
    return {color.red, color.green, color.blue, static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * 255))};
}

// A share of 0 gives `from` and 1 gives `to`. Halfway between 0 and 255 is 127.5, which rounds to
// 128.
Color mix(Color from, Color to, double share) {
    const auto channel = [share](double a, double b) {
        return static_cast<Uint8>(std::lround(std::lerp(a, b, share)));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

// The tolerance absorbs floating-point error. The callers compare window pixels, so a thousandth
// is far below anything visible.
bool isNear(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y) < 0.001;
}

Size pixelsOf(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return sdl::sizeOf(width, height);
}

/// Holds only the visible part of its picture: transparent margins cost neither memory nor drawing.
struct SdlTexture final : Texture {
    // Density is the file's pixels per content unit: at 2, a picture 200 pixels wide has a size of
    // 100. Sizes and bounds are kept in content units, so callers need not know which file was
    // loaded.
    SdlTexture(SDL_Renderer* renderer, const Bitmap& bitmap, double density)
        : whole{bitmap.surface->w / density, bitmap.surface->h / density},
          visible(sdl::rectOf(bitmap.visible, density)), held(sdl::rectOf(bitmap.drawn, density)),
          isOpaque(bitmap.isOpaque) {
        const SDL_Rect& part = bitmap.drawn;
        handle.reset(
            sdl::require(SDL_CreateTexture(renderer, Bitmap::format, SDL_TEXTUREACCESS_STATIC, part.w, part.h),
                         "cannot make a texture"));
        // The pointer starts at the first pixel of the drawn part, but the pitch is that of the
        // whole surface, so SDL steps over the margins from one row to the next.
        SDL_UpdateTexture(handle.get(), nullptr, bitmap.row(part.y) + part.x, bitmap.surface->pitch);
    }

    Size size() const override { return whole; }
    Rect visibleBounds() const override { return visible; }

    Size whole;
    Rect visible;
    // The part that the texture contains, measured in the whole picture's coordinates.
    // `drawTexture` needs it to turn a source rectangle into a share of the texture.
    Rect held;
    bool isOpaque;
    sdl::Texture handle;
};

} // namespace

SdlGraphics::SdlGraphics(SDL_Window& window, const std::filesystem::path& assets, const std::string& font)
    : images(assets / "images"), fonts(assets / "fonts", font) {
    renderer.reset(
        sdl::require(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window"));
    // Meshes without a texture take the renderer's blend mode, so the smooth edges of
    // `drawRectangle` depend on this.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // Meshes carry their colours in their vertices, so this one serves the clearing of the window
    // and gives the bars their black.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
}

void SdlGraphics::drawFrame(const Engine& engine) {
    int width = 0;
    int height = 0;
    // This size is in pixels, unlike the window size that goes with pointer events, so text is set
    // at the display's real resolution.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Viewport viewport{engine.screen.bounds(), sdl::sizeOf(width, height)};
    // With a screen of 320 by 480 in an output of 1280 by 960 the scale is 2 and the area starts
    // at x 320, so content x 10 lands on pixel 340.
    toWindow = viewport.toWindow();
    pixelsPerUnit = viewport.scale();

    const SDL_Rect screenArea = nearestPixels(viewport.area());
    SDL_RenderSetClipRect(renderer.get(), &screenArea);
    // Clearing ignores the clip rectangle, so the bars are blackened as well, while the engine's
    // drawing stays inside the screen.
    SDL_RenderClear(renderer.get());
    engine.draw();
    SDL_RenderPresent(renderer.get());

    // The marks are read after drawing and then reset for the next frame. A caption that changes
    // leaves its old text unmarked, so that texture is freed in the same frame.
    std::erase_if(lines, [](const auto& entry) { return !entry.second.wasDrawn; });
    for (auto& [key, line] : lines) {
        line.wasDrawn = false;
    }
}

// The doubled file is used if it is asked for and exists; otherwise the plain one is loaded. A
// plain picture 100 pixels wide and its doubled one of 200 both report a width of 100.
std::unique_ptr<Texture> SdlGraphics::loadTexture(const std::string& file, bool doubleResolution) {
    const auto plain = images / file;
    const auto doubled = images / (plain.stem().string() + "@2x" + plain.extension().string());
    if (doubleResolution && std::filesystem::exists(doubled)) {
        return std::make_unique<SdlTexture>(renderer.get(), Bitmap(doubled), 2);
    }
    return std::make_unique<SdlTexture>(renderer.get(), Bitmap(plain), 1);
}

void SdlGraphics::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                              const Placement& placement) {
    // The cast holds because `loadTexture` makes every texture as an `SdlTexture`; one from
    // another `Graphics` must not be passed in.
    const auto& picture = static_cast<const SdlTexture&>(texture);
    // The source may reach into margins that the texture lacks, so the target shrinks in
    // proportion. With a source from 0 to 100, a held part from 20 to 80 and a target from 0 to
    // 200, the whole texture is drawn from 40 to 160.
    const Rect part = source.intersection(picture.held);
    if (part.isEmpty()) {
        return;
    }
    const bool coversAll = picture.isOpaque && placement.alpha >= 1;
    // The mode is stored in the texture, so it is set on each draw: the same picture may be solid
    // in one place and faded in another. Without blending SDL need not read what lies beneath.
    SDL_SetTextureBlendMode(picture.handle.get(), coversAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    drawQuad(picture.handle.get(), Transform::mapping(picture.held, {0, 0, 1, 1})(part),
             Transform::mapping(source, target)(part), placement, white);
}

void SdlGraphics::drawText(const std::string& text, const Font& font, Color color, const Placement& placement) {
    // The scale is part of the key, so a resized window sets its text afresh. The colour is not,
    // because it is applied as a tint and one texture serves for all colours.
    const auto [entry, isNew] = lines.try_emplace({text, font.name, font.size, pixelsPerUnit});
    Line& line = entry->second;
    line.wasDrawn = true;
    // Rendering happens for a new key alone. If it yields nothing, the entry stays without a
    // texture and is not tried again for as long as it is drawn.
    if (const auto surface = isNew ? fonts.render(text, font, pixelsPerUnit) : nullptr) {
        line.texture.reset(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
        line.size = {surface->w / pixelsPerUnit, surface->h / pixelsPerUnit};
    }
    if (line.texture) {
        // Text is centred on the origin of its placement.
        drawQuad(line.texture.get(), {0, 0, 1, 1}, Rect::centredOn({}, line.size), placement, color);
    }
}

void SdlGraphics::drawRectangle(const Rect& rect, const Fill& fill, const Placement& placement) {
    constexpr int segmentsPerCorner = 10;
    const Transform transform = toWindow * placement.transform;
    const double radius = fill.cornerRadius;
    // The corners of the core are the centres of the rounded corners. With a radius of 0 it equals
    // the rectangle, and the steps of a corner fall on one point.
    const Rect core{rect.x + radius, rect.y + radius, rect.width - 2 * radius, rect.height - 2 * radius};
    const auto vertex = [&](Point point, double alpha) {
        // The gradient runs from top to bottom. The transparent twins lie just outside the
        // rectangle, hence the clamp.
        const double share = std::clamp((point.y - rect.y) / rect.height, 0.0, 1.0);
        return SDL_Vertex{.position = toSdl(transform(point)),
                          .color = toSdl(mix(fill.top, fill.bottom, share), alpha)};
    };

    // Each point of the outline has a transparent twin one pixel further out, which smooths the edge.
    std::vector<SDL_Vertex> vertices;
    // The corners run clockwise from the top left. With y pointing down, quarter 2 sweeps from
    // left to up, which rounds the top left; each later corner continues a quarter turn on.
    for (double quarter = 2; const Point corner : core.corners()) {
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            const double angle =
                (quarter + static_cast<double>(step) / segmentsPerCorner) * std::numbers::pi / 2;
            const auto outwards = [&](double reach) {
                return Point{corner.x + reach * std::cos(angle), corner.y + reach * std::sin(angle)};
            };
            vertices.push_back(vertex(outwards(radius), placement.alpha));
            vertices.push_back(vertex(outwards(radius + 1 / pixelsPerUnit), 0));
        }
        ++quarter;
    }
    std::vector<int> triangles;
    const auto count = static_cast<int>(vertices.size());
    // Even indices are the outline and odd ones their twins: 4 corners of 11 steps make 88
    // vertices. Each of the 44 outline points adds one triangle of a fan from vertex 0, which
    // works because the shape is convex, and two for the soft edge. The remainder joins the last
    // point, 86, to 0.
    for (int point = 0; point < count; point += 2) {
        const int next = (point + 2) % count;
        triangles.insert(triangles.end(), {0, point, next, point, point + 1, next, next, point + 1, next + 1});
    }
    drawMesh(nullptr, vertices, triangles);
}

void SdlGraphics::drawQuad(SDL_Texture* texture, const Rect& share, const Rect& target,
                           const Placement& placement, Color tint) {
    const Size whole = pixelsOf(texture);
    const Size texels{share.width * whole.width, share.height * whole.height};
    Transform transform = toWindow * placement.transform;

    // A picture that has the window's resolution is nudged so that at scale 1 it lies on whole pixels.
    // There it needs no resampling, which is both sharper and cheaper.
    const Rect unscaled = Transform::placing(transform(Point{}), pixelsPerUnit)(target);
    const Rect onPixels{std::round(unscaled.x), std::round(unscaled.y), texels.width, texels.height};
    // Equal sizes mean one texel for each pixel. A share 200 texels wide on a target of 100 units
    // at 2 pixels per unit qualifies; if it starts at x 30.4, it is moved by -0.4. The shift is
    // multiplied on the left, so it acts last, in window pixels.
    if (isNear({unscaled.width, unscaled.height}, {texels.width, texels.height})) {
        transform = Transform::placing({onPixels.x - unscaled.x, onPixels.y - unscaled.y}) * transform;
    }
    auto corners = target.corners();
    std::ranges::transform(corners, corners.begin(), transform);
    // The test above leaves out the placement's own rotation and scale. Comparing the final
    // corners catches both, and such a quad is smoothed.
    setScaleMode(texture, std::ranges::equal(corners, onPixels.corners(), isNear) ? SDL_ScaleModeNearest
                                                                                  : SDL_ScaleModeLinear);

    const auto textureCorners = share.corners();
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // SDL refuses the whole quad if rounding has left a corner just outside the texture.
        const Point inTexture{std::clamp(textureCorners[i].x, 0.0, 1.0),
                              std::clamp(textureCorners[i].y, 0.0, 1.0)};
        vertices[i] = {toSdl(corners[i]), toSdl(tint, placement.alpha), toSdl(inTexture)};
    }
    drawMesh(texture, vertices, std::array{0, 1, 2, 0, 2, 3});
}

void SdlGraphics::setScaleMode(SDL_Texture* texture, SDL_ScaleMode wanted) {
    // Starting from the wanted mode means that a failed query changes nothing. The flush is kept
    // for real changes, since it breaks up SDL's batches.
    SDL_ScaleMode present = wanted;
    SDL_GetTextureScaleMode(texture, &present);
    if (present != wanted) {
        // SDL changes the mode at once, underneath the drawing that it still has queued.
        SDL_RenderFlush(renderer.get());
        SDL_SetTextureScaleMode(texture, wanted);
    }
}

void SdlGraphics::drawMesh(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                           std::span<const int> triangles) {
    // With a null texture the vertex colours are drawn as they are.
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       triangles.data(), static_cast<int>(triangles.size()));
}

} // namespace kelvo
