#pragma once

#include "engine/display/DisplayObject.h"

namespace kelvo {

/// A picture, stretched to a size in content units.
class Image : public DisplayObject {
public:
    Image(std::shared_ptr<const Texture> picture, Size size);

protected:
    Size size() const override { return extent; }
    /// The part that is not transparent, in the image's own coordinates.
    Rect visibleBounds() const;

private:
    Rect wholeTexture() const;
    void paint(Graphics& graphics, const Placement& placement) const override;

    std::shared_ptr<const Texture> texture;
    Size extent;
};

} // namespace kelvo
