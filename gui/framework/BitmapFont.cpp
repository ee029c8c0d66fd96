/*
 * Draws text by blending glyph cells from a strip into a target bitmap. The constructor settles
 * the cell measures, counts the glyphs that the strip holds and measures their ink once; drawing
 * and width measuring then share advanceOf, so they agree on every position. A glyph's index in
 * characterSet is also the number of its cell.
 */
#include "gui/framework/BitmapFont.h"

#include <algorithm>

namespace sonadrift {

BitmapFont::BitmapFont(std::shared_ptr<const CDIB> glyphStrip, int cellWidth, int lineHeight, int spacing)
    : strip(std::move(glyphStrip)), cellWidth(cellWidth), lineHeight(lineHeight), spacing(spacing) {
    if (!strip || !strip->hasPixels() || cellWidth <= 0)
        return;

    constexpr int largeLineHeight = 11;
    // The strip's height overrides the caller's measures. The parameters hide the members of the
    // same name, hence this->.
    if (strip->getHeight() == largeLineHeight) {
        this->cellWidth = 9;
        this->lineHeight = largeLineHeight;
        this->spacing = 2;
    }
    // Only whole cells count: a strip 100 wide with cells of 7 holds 14 glyphs, so 'D' is the last
    // character with one.
    glyphCount = std::min<std::size_t>(strip->getWidth() / this->cellWidth, characterSet.size());
    measureGlyphs();
}

void BitmapFont::measureGlyphs() {
    const auto isEmptyColumn = [this](int x) {
        for (int y = 0; y < std::min(lineHeight, strip->getHeight()); ++y) {
            if (channelOf(strip->pixelAt(x, y), blueChannel) != 0)
                return false;
        }
        return true;
    };

    for (int glyph = 0; glyph < static_cast<int>(glyphCount); ++glyph) {
        int width = cellWidth;
        // Trims blank columns from the right only: ink in columns 0 to 3 of a cell of 7 gives 4. A
        // blank cell keeps a width of 1.
        while (width > 1 && isEmptyColumn(glyph * cellWidth + width - 1))
            --width;
        glyphWidths[glyph] = width;
    }
}

int BitmapFont::advanceOf(char character) const {
    if (character == ' ')
        return glyphCount > 0 ? spaceWidth + spacing : 0;
    const std::size_t glyph = characterSet.find(character);
    return glyph < glyphCount ? glyphWidths[glyph] + spacing : 0;
}

int BitmapFont::drawChar(CDIB& target, int x, int y, char character, std::uint32_t colour, float alpha) const {
    const std::size_t glyph = characterSet.find(character);
    // For an unknown character find answers npos, which is also beyond glyphCount, so one test
    // covers both cases.
    if (glyph >= glyphCount)
        return advanceOf(character);

    // An alpha that is NaN fails the comparison and becomes 0.
    const float strength = alpha > 0 ? std::min(alpha, 1.0F) : 0;
    for (int row = 0; row < std::min(lineHeight, strip->getHeight()); ++row) {
        for (int column = 0; column < glyphWidths[glyph]; ++column) {
            if (!target.contains(x + column, y + row))
                continue;
            const std::uint32_t ink = strip->pixelAt(static_cast<int>(glyph) * cellWidth + column, row);
            blendChannels(target.pixelAt(x + column, y + row), [&](PixelChannel channel, int byte) {
                const float coverage = static_cast<float>(channelOf(ink, channel)) * strength / 255;
                // The ink byte acts as coverage: a byte of 100 under colour 200, with ink 255 and
                // strength 0.5, becomes 150.
                return static_cast<float>(channelOf(colour, channel) - byte) * coverage + static_cast<float>(byte);
            });
        }
    }
    return advanceOf(character);
}

void BitmapFont::drawString(CDIB& target, int x, int y, std::string_view text, std::uint32_t colour,
                            float alpha) const {
    for (const char character : text)
        x += drawChar(target, x, y, character, swapRedAndBlue(colour), alpha);
}

int BitmapFont::getStringWidth(std::string_view text) const {
    int width = 0;
    for (const char character : text)
        width += advanceOf(character);
    return width;
}

} // namespace sonadrift
