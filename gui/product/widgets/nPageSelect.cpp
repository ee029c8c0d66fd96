// The hot area's press, drag and release.
#include "gui/product/widgets/nPageSelect.h"

namespace sonadrift {

nPageSelect::nPageSelect(const CRect& size, CControlListener* listener, int tag, int val)
    : CControl(size, listener, tag), val(static_cast<float>(val)) {}

CMouseEventResult nPageSelect::onMouseDown(CPoint where, CButtons buttons) {
    previousValue = getValue();
    return onMouseMoved(where, buttons);
}

CMouseEventResult nPageSelect::onMouseMoved(CPoint where, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    setValue(getViewSize().contains(where) ? val : previousValue);
    return kMouseEventHandled;
}

CMouseEventResult nPageSelect::onMouseUp(CPoint, CButtons) {
    notifyListener();
    return kMouseEventHandled;
}

} // namespace sonadrift
