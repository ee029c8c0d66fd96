// Drawing the envelope follower's history.
#include "gui/product/widgets/EnvPlot.h"

#include "engine/Plug.h"
#include "gui/product/widgets/Plot.h"

namespace sonadrift {

// Plots the follower's history afresh at each drawing: it copies the history out of the plug,
// reduces it to one peak for each pixel column and fills the picture in the back buffer.
EnvPlot::EnvPlot(const CRect& size, CControlListener* listener, int tag, const Plug* effect)
    : nControl(size, listener, tag), effect(effect) {}

bool EnvPlot::attached(CViewContainer& parent) {
    nControl::attached(parent);
    buffers.captureBackground(*this);
    return true;
}

void EnvPlot::draw(CDrawContext& context) {
    std::array<float, Plug::displayHistorySize> history{};
    effect->getDisplayHistory(history);

    CDIB& picture = buffers.beginDrawing();
    const int columns = picture.getWidth();
    std::vector<float> peaks(columns);
    for (int column = 0; column < columns; ++column) {
        const int first = column * Plug::displayHistorySize / columns;
        // With 100 values on 40 columns, column 1 takes values 2 to 4. With 200 columns, column 0
        // would get the empty range 0 to 0; first + 1 gives it one value, since the result of
        // max_element on an empty range must not be read.
        const int end = std::max((column + 1) * Plug::displayHistorySize / columns, first + 1);
        peaks[column] = *std::max_element(history.begin() + first, history.begin() + end);
    }
    fillPlot(picture, peaks);
    buffers.show(context, *this);
    setDirty(false);
}

} // namespace sonadrift
