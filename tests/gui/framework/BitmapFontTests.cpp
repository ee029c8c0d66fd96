/*
 * Checks how BitmapFont measures glyphs from the ink in a strip and how it colours, blends and
 * clips them when drawing. Widths of the module's own strips are pinned as numbers; the finer
 * rules are tested on tinyStrip, whose few pixels let a test list every pixel it expects to
 * change.
 */
#include "gui/framework/BitmapCache.h"
#include "gui/framework/BitmapFont.h"
#include "tests/gui/framework/Pictures.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;

// Three small cells and a piece of a fourth: "0" is two pixels far apart, "1" has no blue, "2" is empty.
std::shared_ptr<CDIB> tinyStrip() {
    auto strip = std::make_shared<CDIB>(25, 9);
    strip->pixelAt(0, 0) = white;
    strip->pixelAt(2, 8) = white;
    strip->pixelAt(7, 0) = 0x33FF00;
    strip->pixelAt(12, 0) = 0xFFFF00;
    strip->pixelAt(22, 0) = white;
    return strip;
}

TEST(BitmapFont, MeasuresTheModulesTwoStrips) {
    const BitmapFont smallFont(getCachedBitmap(smallFontBitmap));
    const BitmapFont largeFont(getCachedBitmap(largeFontBitmap));
    // Widths simply add up: "0" takes 6 in the small font, which leaves 3 for the "1" in "10".
    // Bytes outside ASCII take no room, and neither does "(".
    const struct {
        std::string_view text;
        int smallWidth, largeWidth;
    } cases[] = {{"", 0, 0}, {" ", 4, 5}, {"0", 6, 8}, {"10", 9, 12}, {"M", 8, 11}, {"\xC3\xA9(\xFF", 0, 0}};
    for (const auto& [text, smallWidth, largeWidth] : cases) {
        EXPECT_EQ(smallFont.getStringWidth(text), smallWidth) << text;
        EXPECT_EQ(largeFont.getStringWidth(text), largeWidth) << text;
    }
    EXPECT_EQ(smallFont.getStringWidth("I."), 4);
    EXPECT_GT(smallFont.getStringWidth("/"), 1);
}

TEST(BitmapFont, AGlyphIsAsWideAsItsBlueInk) {
    BitmapFont font(tinyStrip());
    // The width is the last column with blue ink plus 2: "0" has ink in column 2 and takes 4. A
    // glyph without blue still takes 2, and the cut-off fourth cell takes nothing.
    const std::pair<std::string_view, int> cases[] = {{"0", 4}, {"1", 2}, {"2", 2}, {"3", 0}, {"0 0", 12}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(font.getStringWidth(text), width) << text;
    font.setSpaceWidth(0);
    // The two glyphs take 4 each, so a space set to 0 still takes 1.
    EXPECT_EQ(font.getStringWidth("0 0"), 9);
}

TEST(BitmapFont, StringsAndCharactersTakeTheirColoursInOppositeOrder) {
    const BitmapFont font(tinyStrip());
    CDIB line(16, 10);
    font.drawString(line, 1, 1, "0 ?0", 0xFF030201);
    // The second "0" starts at 1 + 4 + 4 = 9, because "?" lies beyond the strip and does not
    // advance.
    EXPECT_EQ(inkOf(line), (Ink{{{1, 1}, 0x010203}, {{3, 9}, 0x010203}, {{9, 1}, 0x010203}, {{11, 9}, 0x010203}}));

    CDIB cell(7, 1);
    EXPECT_EQ(font.drawChar(cell, 0, 0, '0', 0x030201), 4);
    EXPECT_EQ(inkOf(cell), (Ink{{{0, 0}, 0x030201}}));
}

TEST(BitmapFont, EachChannelOfTheStripIsItsOwnCoverage) {
    const auto target = filledDIB(7, 9, 0x42646464);
    BitmapFont(tinyStrip()).drawChar(*target, 0, 0, '1', 0xFF00FF, 0.5F);
    // Red coverage 0x33 at half opacity is 0.1, so 100 rises to 115; green goes halfway to 0,
    // giving 50; blue has no coverage and stays. The target's top byte is kept.
    EXPECT_EQ(inkOf(*target, 0x42646464), (Ink{{{0, 0}, 0x42733264}}));
}

TEST(BitmapFont, TextIsClippedAtEveryEdge) {
    const BitmapFont font(tinyStrip());
    const std::pair<CPoint, Ink> cases[] = {
        {{0, -8}, {{{2, 0}, white}}},
        {{-2, 0}, {{{0, 8}, white}}},
        {{7, 0}, {{{7, 0}, white}}},
        {{0, 1}, {{{0, 1}, white}}},
        {{-50, 50}, {}},
    };
    // The glyph's pixels are at 0,0 and 2,8, so each of the first four corners pushes exactly one
    // of them off the target.
    for (const auto& [corner, expected] : cases) {
        CDIB target(8, 9);
        font.drawString(target, corner.x, corner.y, "0", white);
        EXPECT_EQ(inkOf(target), expected) << corner.x << ", " << corner.y;
    }
}

TEST(BitmapFont, WithoutAStripEvenASpaceTakesNoRoom) {
    for (const auto& strip : {std::shared_ptr<CDIB>(), std::make_shared<CDIB>(490, 0)}) {
        const BitmapFont font(strip);
        CDIB target(8, 9);
        font.drawString(target, 0, 0, "0 M", white);
        EXPECT_EQ(font.getStringWidth("0 M"), 0);
        EXPECT_EQ(inkOf(target), Ink{});
    }
}

} // namespace
} // namespace sonadrift::test
