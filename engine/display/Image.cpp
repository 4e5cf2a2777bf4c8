/*
 * Paints the whole texture over the object's local bounds and maps the texture's visible rectangle
 * by that same stretch, so a texture shown at half size gives half-size visible bounds.
 */
#include "engine/display/Image.h"

namespace kelvo {

Image::Image(std::shared_ptr<const Texture> picture, Size size) : texture(std::move(picture)), extent(size) {}

Rect Image::wholeTexture() const {
    return {0, 0, texture->size().width, texture->size().height};
}

Rect Image::visibleBounds() const {
    return Transform::mapping(wholeTexture(), localBounds())(texture->visibleBounds());
}

void Image::paint(Graphics& graphics, const Placement& placement) const {
    graphics.drawTexture(*texture, wholeTexture(), localBounds(), placement);
}

} // namespace kelvo
