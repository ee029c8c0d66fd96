// The filled area under a signal, which the LFO's preview and the envelope plot share.
#pragma once

#include "gui/framework/CDIB.h"

namespace sonadrift {

// Fills each column of pixels from the bottom edge up to its level, where 1 is the top edge. There is one level for
// each column of the picture.
void fillPlot(CDIB& picture, std::span<const float> levels);

} // namespace sonadrift
