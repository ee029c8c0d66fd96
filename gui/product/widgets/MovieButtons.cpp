// The two-state buttons.
#include "gui/product/widgets/MovieButtons.h"

#include "gui/product/widgets/Gestures.h"

namespace sonadrift {

// Buttons that differ in how they take a press and what they draw. A press with kApple is declined
// as not implemented; otherwise the toggle is left to CMovieButton or, in CMovieButton4, done and
// reported within the press.
CMovieButton3::CMovieButton3(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background)
    : CMovieButton(size, listener, tag, size.height(), background) {}

CMouseEventResult CMovieButton3::onMouseDown(CPoint where, CButtons buttons) {
    return (buttons & kApple) != 0 ? kMouseEventNotImplemented : CMovieButton::onMouseDown(where, buttons);
}

CMouseEventResult CMovieButton4::onMouseDown(CPoint, CButtons buttons) {
    if ((buttons & kApple) != 0)
        return kMouseEventNotImplemented;
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    setValue(getValue() == 0 ? 1 : 0);
    // The value has to be flipped before this call, because the listener is told inside it.
    reportAsEdit(*this);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void nHoverButton::draw(CDrawContext& context) {
    bounceValue();
    // The value picks the row, and one control's width further right lies the picture for the
    // hovered state.
    drawBackground(context, getStrip().sourceOf(currentImage()) + CPoint{isHovered() ? getWidth() : 0, 0});
    setDirty(false);
}

} // namespace sonadrift
