// The filled area under a signal, which the LFO's preview and the envelope plot share.
#pragma once

#include "gui/framework/CDIB.h"

#include <algorithm>

namespace sonadrift {

// Fills one column of pixels from the bottom edge up to the level, where 1 is the top edge.
inline void fillPlotColumn(CDIB& picture, int column, float level) {
    constexpr CColor fillColour{12, 40, 61};
    const float x = static_cast<float>(column) + 0.5F;
    const auto bottom = static_cast<float>(picture.getHeight());
    if (level > 0)
        picture.drawLineAA(x, (1 - std::min(level, 1.0F)) * bottom, x, bottom, 1, fillColour, 1);
}

} // namespace sonadrift
