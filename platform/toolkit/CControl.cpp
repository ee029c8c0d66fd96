// A control's value, and the brackets that it puts around the user's gestures.
#include "platform/toolkit/CControl.h"

#include "platform/toolkit/CFrame.h"

#include <cmath>
#include <utility>

namespace sonadrift {
namespace {

// std::clamp would let NaN through, and as NaN differs even from itself, the control would count
// as changed and dirty for ever.
float bounded(float value, float min, float max) {
    return std::isnan(value) ? min : std::clamp(value, min, max);
}

} // namespace

CControl::CControl(const CRect& size, CControlListener* listener, int tag, SharedBitmap background)
    : CView(size, std::move(background)), listener(listener), tag(tag) {}

CControl::~CControl() {
    listener = nullptr; // It may be this control's owner, and half destroyed.
    finishEdit();
}

float CControl::getBoundedValue() const {
    return bounded(value, getMin(), getMax());
}

void CControl::bounceValue() {
    value = getBoundedValue();
}

bool CControl::isFrameClosed() const {
    return isAttached() && getFrame()->isClosed();
}

// In a closed frame the depth is not raised, so the matching endEdit finds nothing open and stays
// silent too.
void CControl::beginEdit() {
    if (isFrameClosed() || edit.depth++ > 0)
        return;

    edit.tag = getTag();
    if (listener != nullptr)
        listener->controlBeginEdit(*this);
    // The listener may have closed the frame, removed the control or ended the edit. A begin
    // reported now might get no end.
    if (isAttached() && !isFrameClosed() && isEditOpen())
        getFrame()->reportBeginEdit(*this, edit.tag);
}

void CControl::endEdit() {
    if (edit.depth > 1)
        --edit.depth;
    else
        finishEdit();
}

// Ends all nested levels at once with one report. The depth is zeroed first, so a listener that
// ends the edit again from inside finds nothing open.
void CControl::finishEdit() {
    if (std::exchange(edit.depth, 0) == 0)
        return;

    if (isAttached())
        getFrame()->reportEndEdit(*this, edit.tag);
    if (listener != nullptr)
        listener->controlEndEdit(*this);
}

void CControl::notifyListener() {
    if (listener != nullptr && !isFrameClosed())
        listener->valueChanged(*this);
}

void CControl::changeValue(float newValue) {
    const float before = value;
    // setValue is virtual and may store something else than it is given, so the stored value
    // decides whether there was a change.
    setValue(bounded(newValue, getMin(), getMax()));
    if (value != before)
        notifyListener();
}

void CControl::changeValueAsEdit(float newValue) {
    // Without this test, a wheel turned further at the limit would send the host an empty edit:
    // from 1, a step to 1.1 is bounded to 1 and stops here.
    if (bounded(newValue, getMin(), getMax()) == value)
        return;

    beginEdit();
    changeValue(newValue);
    endEdit();
}

bool CControl::stepByWheel(float notches, CButtons buttons) {
    if (!getMouseEnabled())
        return false;

    constexpr float fineShare = 0.1F;
    // With the initial increment of 0.1, two notches lead from 0.5 to 0.7, or to 0.52 with shift.
    changeValueAsEdit(value + notches * wheelInc * ((buttons & kShift) != 0 ? fineShare : 1));
    return true;
}

bool CControl::checkDefaultValue(CButtons buttons) {
    if (buttons != (kLButton | kControl))
        return false;

    beginEdit();
    // Read after beginEdit, whose listener may already have changed the value.
    const float before = value;
    setValue(defaultValue);
    if (value != before || isDirty())
        notifyListener();
    endEdit();
    return true;
}

bool CControl::isDirty() const {
    return value != drawnValue || CView::isDirty();
}

void CControl::setDirty(bool isNowDirty) {
    CView::setDirty(isNowDirty);
    // CFrame clears the flag before it draws, so a value changed during the drawing makes the
    // control dirty again for the next repaint.
    if (!isNowDirty)
        drawnValue = value;
}

void CControl::onInteractionCancelled() {
    CView::onInteractionCancelled();
    // The release that would have called endEdit may not come any more, so the edit ends here at
    // whatever depth.
    finishEdit();
}

bool CControl::isTypeOf(std::string_view className) const {
    return className == "CControl" || CView::isTypeOf(className);
}

} // namespace sonadrift
