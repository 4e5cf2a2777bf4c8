/*
 * Draws a line of text, with two faint copies beneath it when it is embossed.
 */
#include "engine/display/Text.h"

namespace kelvo {

Text::Text(std::string text, Font textFont, bool embossed)
    : line(std::move(text)), font(std::move(textFont)), isEmbossed(embossed) {}

void Text::paint(Graphics& graphics, const Placement& placement) const {
    if (isEmbossed) {
        // The offset is applied before the placement's transform, so the edges turn and scale with
        // the text. They are drawn first so that the text covers their middle.
        const auto drawEdge = [&](double offset, Color edge) {
            graphics.drawText(line, font, edge,
                              {placement.transform * Transform::placing({0, offset}), placement.alpha / 2});
        };
        drawEdge(-1, black);
        drawEdge(1, white);
    }
    graphics.drawText(line, font, color, placement);
}

} // namespace kelvo
