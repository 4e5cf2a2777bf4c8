#pragma once

#include "engine/display/DisplayObject.h"

namespace kelvo {

class Rectangle final : public DisplayObject {
public:
    explicit Rectangle(const Rect& rect, const Fill& rectFill = {});

private:
    Size size() const override { return extent; }
    void paint(Graphics& graphics, const Placement& placement) const override;

    Size extent;
    Fill fill;
};

/// A rectangle that keeps every touch and tap from what lies beneath it.
/// It is invisible unless it is given a shade, from 0 to 1, by which it darkens what it covers.
std::shared_ptr<Rectangle> newTouchShield(const Rect& rect, double shade = 0);

} // namespace kelvo
