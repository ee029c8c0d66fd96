// Filling the area under a signal, cheaply enough to do it thirty times a second.
#include "gui/product/widgets/Plot.h"

#include <cmath>

namespace sonadrift {
namespace {

constexpr CColor fillColour{12, 40, 61};
constexpr std::uint32_t fillPixel = fillColour.red << 16 | fillColour.green << 8 | fillColour.blue;
constexpr std::uint32_t alphaBits = 0xFF000000;

} // namespace

// Only a column's top pixel needs blending. The rest is filled row by row, in the order of memory.
void fillPlot(CDIB& picture, std::span<const float> levels) {
    const CRect bounds = picture.getBounds();
    std::vector<int> firstFullRows(bounds.width());
    for (int column = 0; column < bounds.width(); ++column) {
        const float level = levels[column] > 0 ? std::min(levels[column], 1.0F) : 0;
        const float top = (1 - level) * static_cast<float>(bounds.height());
        picture.drawVerticalSpanAA(static_cast<float>(column) + 0.5F, top, std::ceil(top), 1, fillColour, 1);
        firstFullRows[column] = static_cast<int>(std::ceil(top));
    }
    for (int row = 0; row < bounds.height(); ++row) {
        std::uint32_t* pixels = &picture.pixelAt(0, row);
        for (int column = 0; column < bounds.width(); ++column)
            pixels[column] = row >= firstFullRows[column] ? (pixels[column] & alphaBits) | fillPixel : pixels[column];
    }
}

} // namespace sonadrift
