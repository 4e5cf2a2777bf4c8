#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelvo {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

constexpr Color black{0, 0, 0};
constexpr Color white{255, 255, 255};

struct Font {
    std::string name;
    double size = 0; ///< In content units.
};

/// How a rectangle is painted: a gradient from top to bottom.
struct Fill {
    Color top;
    Color bottom;
    double cornerRadius = 0;
};

/// Where and how strongly something is drawn. The transform leads to content coordinates.
struct Placement {
    Transform transform;
    double alpha = 1;
};

/// A loaded picture. Its lengths are pixels of the plain file, also when the "@2x" one was loaded.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Size size() const = 0;
    /// The smallest rectangle around the pixels that are not fully transparent.
    virtual Rect visibleBounds() const = 0;
};

/// The host's pictures, fonts and drawing. A missing or unreadable file throws an exception that names it.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// With `doubleResolution`, loads the file's "@2x" variant where there is one.
    virtual std::unique_ptr<Texture> loadTexture(const std::string& file, bool doubleResolution) = 0;
    virtual double textWidth(const std::string& text, const Font& font) = 0;

    /// Stretches the part `source` of a texture that this object loaded over `target`.
    virtual void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                             const Placement& placement) = 0;
    /// Draws one line, centred on the placement's origin.
    virtual void drawText(const std::string& text, const Font& font, Color color,
                          const Placement& placement) = 0;
    virtual void drawRectangle(const Rect& rect, const Fill& fill, const Placement& placement) = 0;
};

} // namespace kelvo
