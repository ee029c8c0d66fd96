// Choosing and drawing a tab.
#include "gui/product/widgets/nHover.h"

#include "gui/product/widgets/Gestures.h"

namespace sonadrift {

// Draws a tab's picture under the pointer and reports the tab's fixed value when it is chosen, by
// a left press or, with selectOnHover, by the pointer's arrival. Both ways lead through select,
// which sets the value before it reports the edit.
nHover::nHover(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background, int val)
    : Hoverable(size, listener, tag, background), val(static_cast<float>(val)) {}

void nHover::draw(CDrawContext& context) {
    if (isHovered())
        drawBackground(context);
    setDirty(false);
}

CMouseEventResult nHover::onMouseDown(CPoint, CButtons buttons) {
    if ((buttons & kLButton) != 0)
        select();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult nHover::onMouseEntered(CPoint where, CButtons buttons) {
    if (selectOnHover)
        select();
    return Hoverable::onMouseEntered(where, buttons);
}

void nHover::select() {
    setValue(val);
    reportAsEdit(*this);
}

} // namespace sonadrift
