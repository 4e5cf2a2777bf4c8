/*
 * Builds the picture of an alert as one column: title, rule, message, then buttons. Rows are
 * placed downwards from zero while a running height grows. Only when the total is known is the
 * column moved up by half of it and a plate of that height put beneath. Nothing is shown or made
 * to react to touches here; that is left to the caller.
 */
#include "engine/AlertLayout.h"

#include "engine/display/Rectangle.h"
#include "engine/display/Text.h"

#include <sstream>

namespace kelvo {
namespace {

constexpr double panelWidth = 572;
constexpr double padding = 34;
constexpr double textWidth = panelWidth - 2 * padding;
constexpr double rimWidth = 5;
// A factor of the font size: a title line takes 46 x 1.25 = 57.5.
constexpr double lineHeight = 1.25;
constexpr double titleSize = 46;
constexpr double messageSize = 30;
constexpr double labelSize = 34;
constexpr Size buttonSize{400, 88};
constexpr double gap = 14;

constexpr Color wine{122, 20, 48};
constexpr Color ink{36, 18, 46};
constexpr Color cream{255, 246, 224};
constexpr Fill brass{{255, 230, 163}, {168, 112, 31}, 28};
// The face lies 5 inside the rim, so its radius is 28 - 5 = 23, which keeps the two curves
// concentric.
constexpr Fill paper{cream, {241, 221, 180}, brass.cornerRadius - rimWidth};
constexpr Fill enamel{{184, 40, 74}, {92, 15, 38}, paper.cornerRadius};

// Breaks each paragraph greedily at spaces, and runs of spaces shrink to one. A word wider than
// 504 is not split but gets a line to itself.
std::vector<std::string> wrap(const std::string& text, const Font& font, Graphics& graphics) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        // The line is added even when no word follows, so a blank paragraph survives as an empty
        // line.
        words >> lines.emplace_back();
        for (std::string word; words >> word;) {
            if (const auto longer = lines.back() + ' ' + word; graphics.textWidth(longer, font) <= textWidth) {
                lines.back() = longer;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

/// Adds a plate with a brass rim, and returns the rim.
std::shared_ptr<DisplayObject> addPlate(Group& group, Point centre, Size size, const Fill& face) {
    const Size inner{size.width - 2 * rimWidth, size.height - 2 * rimWidth};
    auto rim = std::make_shared<Rectangle>(Rect::centredOn(centre, size), brass);
    group.insert({rim, std::make_shared<Rectangle>(Rect::centredOn(centre, inner), face)});
    // The rim spans the whole plate, so it can stand for the button, edge included.
    return rim;
}

void addText(Group& group, double y, const std::string& line, const Font& font, Color color) {
    auto text = std::make_shared<Text>(line, font);
    text->y = y;
    text->color = color;
    group.insert(text);
}

} // namespace

AlertLayout layOut(const Alert& alert, const std::string& fontName, Graphics& graphics) {
    AlertLayout layout{.panel = std::make_shared<Group>()};
    const auto column = std::make_shared<Group>();
    double height = padding;
    // Makes room for one more row, and gives its centre.
    const auto nextRow = [&](double rowHeight) { return (height += rowHeight) - rowHeight / 2; };
    const auto addParagraphs = [&](const std::string& text, const Font& font, Color color) {
        for (const auto& line : wrap(text, font, graphics)) {
            addText(*column, nextRow(font.size * (line.empty() ? 0.5 : lineHeight)), line, font, color);
        }
    };

    addParagraphs(alert.title, {fontName, titleSize}, wine);
    column->insert(std::make_shared<Rectangle>(Rect::centredOn({0, nextRow(gap)}, {140, 3}),
                                               Fill{brass.bottom, brass.bottom, 1.5}));
    height += gap;
    addParagraphs(alert.message, {fontName, messageSize}, ink);
    height += gap;
    for (const auto& label : alert.buttons) {
        height += gap;
        const double y = nextRow(buttonSize.height);
        layout.buttons.push_back(addPlate(*column, {0, y}, buttonSize, enamel));
        addText(*column, y, label, {fontName, labelSize}, cream);
    }
    height += padding;

    // One title line, one message line and one button come to 307, so the column starts at -153.5
    // and is centred on the panel's origin.
    column->y = -height / 2;
    addPlate(*layout.panel, {}, {panelWidth, height}, paper);
    layout.panel->insert(column);
    return layout;
}

} // namespace kelvo
