#pragma once

#include "engine/display/Image.h"

namespace kelvo {

class TouchRouter;

/// Makes an object act when a touch that began on it is released on it, provided that the object has
/// stayed visible and uncovered in between.
void actOnRelease(DisplayObject& object, TouchRouter& touches, std::function<void()> action);

/// An image that acts on release. It answers where it is seen: on the bounds of its visible pixels,
/// grown to a size that a finger can hit.
class Button final : public Image {
public:
    Button(std::shared_ptr<const Texture> picture, Size size, TouchRouter& touches,
           std::function<void()> onRelease);

    bool contains(Point point) const override;
};

} // namespace kelvo
