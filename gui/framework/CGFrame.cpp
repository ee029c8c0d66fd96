/*
 * Offers a press on a control to the callback together with the control's tag, and falls back to
 * CFrame when there is no control, no callback or an answer of 0.
 */
#include "gui/framework/CGFrame.h"

#include "platform/toolkit/CControl.h"

namespace sonadrift {

CMouseEventResult CGFrame::onMouseDown(CPoint where, CButtons buttons) {
    const CControl* control = getControlAt(where);
    if (control && callback && callback->onControlMouseDown(0, control->getTag()) != 0)
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    return CFrame::onMouseDown(where, buttons);
}

bool CGFrame::onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) {
    CView* target = getModalView() ? getModalView() : getViewAt(where);
    return target && target->onWheel(where, axis, notches, buttons);
}

} // namespace sonadrift
