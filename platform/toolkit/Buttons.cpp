// How the stock buttons answer the mouse. Each tells its listener of changes only, because a listener may take every
// report for a further click.
#include "platform/toolkit/Buttons.h"

namespace sonadrift {
namespace {

float oppositeOf(float value) {
    return value != 0 ? 0.0F : 1.0F;
}

} // namespace

TwoStateButton::TwoStateButton(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                               CPoint offset)
    : TwoStateButton(size, listener, tag, size.height(), std::move(background), offset) {}

TwoStateButton::TwoStateButton(const CRect& size, CControlListener* listener, int tag, int heightOfOneImage,
                               SharedBitmap background, CPoint offset)
    : FilmStripControl(size, listener, tag, std::move(background), {2, heightOfOneImage, offset}) {}

void TwoStateButton::draw(CDrawContext& context) {
    bounceValue();
    FilmStripControl::draw(context);
}

COnOffButton::COnOffButton(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                           int /*style*/)
    : TwoStateButton(size, listener, tag, background ? background->getHeight() / 2 : 0, background) {}

CMouseEventResult COnOffButton::onMouseDown(CPoint /*where*/, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;

    changeValueAsEdit(oppositeOf(getValue()));
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CMovieButton::onMouseDown(CPoint where, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;

    valueAtPress = getValue();
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CMovieButton::onMouseMoved(CPoint where, CButtons buttons) {
    if ((buttons & kLButton) != 0)
        changeValue(getViewSize().touches(where) ? oppositeOf(valueAtPress) : valueAtPress);
    return kMouseEventHandled;
}

CMouseEventResult CMovieButton::onMouseUp(CPoint /*where*/, CButtons /*buttons*/) {
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseDown(CPoint /*where*/, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;

    // A button that shares its tag with the page it opens stands at 1 already, and must be heard all the same.
    beginEdit();
    setValue(1);
    notifyListener();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint /*where*/, CButtons /*buttons*/) {
    springBack();
    return kMouseEventHandled;
}

void CKickButton::onInteractionCancelled() {
    springBack();
    TwoStateButton::onInteractionCancelled();
}

void CKickButton::springBack() {
    setValue(0);
    notifyListener();
    endEdit();
}

} // namespace sonadrift
