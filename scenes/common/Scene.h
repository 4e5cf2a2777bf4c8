#pragma once

#include "engine/display/Image.h"
#include "scenes/common/Context.h"
#include "scenes/common/DeviceClass.h"

namespace kelvo {

/// The base of the game's screens: the context, and the words in which a screen describes its layout.
/// What these functions make is not on screen until the scene inserts it into its `sceneGroup`.
class Scene : public SceneModule {
protected:
    explicit Scene(Context& gameContext);

    /// The point at the content width and height divided by these.
    Point at(double xDivisor, double yDivisor) const { return {screenW / xDivisor, screenH / yDivisor}; }
    Point centre() const { return at(2, 2); }

    std::shared_ptr<Image> newImage(const std::string& file, Size size, Point position) const;
    /// A picture over the whole content area.
    std::shared_ptr<Image> newFullImage(const std::string& file) const;

    /// Makes a background reach over the margins that a long screen has above and below the content area.
    static constexpr Scale longScreenStretch{1, 1.2};

    Context& context;
    Engine& engine;
    const double screenW;
    const double screenH;
    const DeviceClass deviceClass;
};

} // namespace kelvo
