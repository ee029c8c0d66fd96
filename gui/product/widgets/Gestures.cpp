// How the controls report a gesture.
#include "gui/product/widgets/Gestures.h"

namespace sonadrift {

void reportAsEdit(CControl& control) {
    control.beginEdit();
    if (CControlListener* listener = control.getListener())
        listener->valueChanged(control);
    control.endEdit();
}

bool turnByWheel(CControl& control, CPoint where, float notches, CButtons buttons) {
    if (!control.getMouseEnabled() || !control.getViewSize().touches(where))
        return false;
    const double step = notches * control.getWheelInc() * 0.01 * ((buttons & kShift) != 0 ? 0.1 : 1);

    // Only the number: a text follows when the editor hands the new value back.
    control.CControl::setValue(static_cast<float>(control.getValue() + step));
    control.bounceValue();
    if (control.isDirty() && control.getListener())
        reportAsEdit(control);
    return true;
}

} // namespace sonadrift
