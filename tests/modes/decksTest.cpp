/*
 * Measures the light part of the dialog picture and then holds every line of every deck against
 * it, in both languages. The width comes from the pixels themselves, so a new picture, font or
 * card text is checked without changing a number here. Decks are also checked for their size,
 * their draw ranges and characters the font lacks.
 */
#include "modes/modes.h"
#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "scenes/common/gameFont.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

/// How wide a centred line may be where the dialog is light enough for black text (7:1) in every row
/// that a card can reach.
int lightPanelWidth() {
    const Bitmap dialog(KELVO_ASSETS "/images/dialogBack.png");
    const auto isLight = [](const SDL_Color& pixel) {
        const auto linear = [](double level) { return std::pow((level / 255 + 0.055) / 1.055, 2.4); };
        // Contrast with black is (L + 0.05) / 0.05, which reaches 7 at a luminance L of 0.3.
        // Transparent pixels fail outright, since what lies behind them is unknown.
        return pixel.a == 255 &&
               0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b) >= 0.3;
    };
    const int middle = dialog.surface->w / 2;
    int reach = middle;
    for (int y = 284; y <= 495; ++y) {
        for (int x = 0; x < reach; ++x) {
            // Looks at the pixels x steps to either side of the middle. A dark one on either side
            // cuts the reach for all rows, because a centred line needs the same room both ways;
            // setting it to x also ends this row.
            if (!isLight(dialog.row(y)[middle + x]) || !isLight(dialog.row(y)[middle - 1 - x])) {
                reach = x;
            }
        }
    }
    return 2 * reach;
}

/// Throws on invalid UTF-8.
std::u32string charactersOf(const std::string& line) {
    // The path serves only to convert UTF-8 to UTF-32.
    return std::filesystem::path(std::u8string(line.begin(), line.end())).u32string();
}

TEST(Decks, EveryCardCanBeDrawnAndReadOnTheDialog) {
    Fonts fonts(KELVO_ASSETS "/fonts", gameFont);
    const sdl::Owner<TTF_Font, TTF_CloseFont> face(TTF_OpenFont(KELVO_ASSETS "/fonts/Benguiat.ttf", 42));
    const auto hasGlyph = [&](char32_t character) { return TTF_GlyphIsProvided32(face.get(), character) != 0; };
    const int panelWidth = lightPanelWidth();

    for (const auto& [configOf, cards, mostLines] :
         {std::tuple{&drinking::config, 60, 5U}, {&kiss::config, 60, 4U}, {&crazy::config, 50, 4U}}) {
        for (const auto language : {Language::English, Language::Russian}) {
            const ModeConfig config = configOf(language);
            EXPECT_EQ(std::ssize(config.taskDeck), cards);
            // The last range in use must end at the last card. A deck that grew without its range
            // would hold cards that are never drawn.
            EXPECT_EQ(config.drawRanges.set2.value_or(config.drawRanges.set1).last, cards);
            for (const auto& card : config.taskDeck) {
                EXPECT_THAT(card.lines, SizeIs(AllOf(Ge(1U), Le(mostLines))));
                for (const auto& line : card.lines) {
                    SCOPED_TRACE(line);
                    EXPECT_THAT(line, AllOf(Not(IsEmpty()), Not(StartsWith(" "))));
                    // Nothing below a space is allowed, which rules out tabs and line breaks
                    // inside a line.
                    EXPECT_THAT(charactersOf(line), Each(AllOf(Ge(U' '), Truly(hasGlyph))));
                    // The bound is the Cyrillic А, U+0410. Every Russian line needs a character
                    // from there upwards and an English line may have none, not even a curly
                    // apostrophe, which is U+2019.
                    EXPECT_EQ(std::ranges::any_of(charactersOf(line), [](char32_t c) { return c >= U'А'; }),
                              language == Language::Russian);
                    EXPECT_LE(fonts.width(line, {gameFont, 42}), panelWidth);
                }
            }
        }
    }
}

} // namespace
} // namespace kelvo::test
