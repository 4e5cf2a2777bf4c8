#pragma once

#include "engine/display/DisplayObject.h"

namespace kelvo {

/// One line of text, centred on its position, and never wrapped, trimmed or shrunk.
class Text final : public DisplayObject {
public:
    Text(std::string text, Font textFont, bool embossed = false);

    Color color = white;

private:
    void paint(Graphics& graphics, const Placement& placement) const override;

    std::string line;
    Font font;
    bool isEmbossed;
};

} // namespace kelvo
