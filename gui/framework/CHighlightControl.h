// CHighlightControl: a mix-in for controls that can be pointed out with a coloured outline.
#pragma once

#include "platform/toolkit/CDrawContext.h"

#include <optional>

namespace sonadrift {

class CHighlightControl {
public:
    virtual ~CHighlightControl() = default;

    // The owner has to be drawn again for either to show.
    void setHighlight(bool on, CColor colour) { highlight = on ? std::optional(colour) : std::nullopt; }
    void setMarker(bool on, CColor colour) { marker = on ? std::optional(colour) : std::nullopt; }

    // A highlight is one outline and a marker two, on top of it. Owners call this last, with their own rectangle.
    void drawHighlight(CDrawContext& context, const CRect& rect) const {
        const CRect outline{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
        if (highlight) {
            context.setFrameColor(*highlight);
            context.frameRect(outline);
        }
        if (marker) {
            context.setFrameColor(*marker);
            context.frameRect(outline);
            context.frameRect(outline.inset(1, 1));
        }
    }

private:
    std::optional<CColor> highlight;
    std::optional<CColor> marker;
};

} // namespace sonadrift
