// BitmapFont: the small proportional type that widgets write into their own bitmaps. Its glyphs are cells of a strip,
// white on black, and each is as wide as its ink.
#pragma once

#include "gui/framework/CDIB.h"

#include <array>
#include <memory>
#include <string_view>

namespace sonadrift {

// [window's thread] Text is clipped to its target. A character without a glyph takes no room.
class BitmapFont {
public:
    static constexpr std::string_view characterSet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.%-,+#:/";

    // The large strip is known by its height and brings its own measures. Without a strip nothing is drawn.
    explicit BitmapFont(std::shared_ptr<const CDIB> glyphStrip, int cellWidth = 7, int lineHeight = 9, int spacing = 1);

    // x and y are the top left corner. drawChar answers the advance and takes 0xRRGGBB, drawString takes 0xBBGGRR.
    int drawChar(CDIB& target, int x, int y, char character, std::uint32_t colour, float alpha = 1) const;
    void drawString(CDIB& target, int x, int y, std::string_view text, std::uint32_t colour, float alpha = 1) const;
    int getStringWidth(std::string_view text) const; // With the spacing after the last character.

    void setSpaceWidth(int width) { spaceWidth = width; }

private:
    void measureGlyphs();
    int advanceOf(char character) const;

    std::shared_ptr<const CDIB> strip;
    int cellWidth;
    int lineHeight;
    int spacing;
    int spaceWidth = 3;
    std::size_t glyphCount = 0;
    std::array<int, characterSet.size()> glyphWidths{};
};

} // namespace sonadrift
