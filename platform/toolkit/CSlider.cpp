// Where a slider's handle lies, and how it follows the pointer.
#include "platform/toolkit/CSlider.h"

namespace sonadrift {
namespace {

// Turns the control's bounded value into a handle rectangle, and pointer travel back into a value.
// Both constructors reduce their geometry to a handle offset and a travel in pixels, and drawing
// and hit testing share the rectangle worked out from them. A press opens an edit and sets the
// point and the value that a drag builds on; moves change the value only while an edit is open,
// and the release ends it.
constexpr double fineSlowdown = 10;

} // namespace

// The positions are in the parent's coordinates, so the view's own edge is taken off: with the
// view's left at 10, positions 14 and 94 give an offset of 4 and a travel of 80.
CSlider::CSlider(const CRect& size, CControlListener* listener, int tag, int minPosition, int maxPosition,
                 SharedBitmap handle, SharedBitmap background, CPoint offset, int style)
    : CSlider(size, listener, tag, CPoint{}, 0, std::move(handle), std::move(background), offset, style) {
    (isHorizontal() ? handleOffset.x : handleOffset.y) = minPosition - along(size.topLeft());
    travelPx = std::max(maxPosition - minPosition, 0);
}

// The travel must be initialised last, since handleSize() and along() read the handle and style
// members. A range of 100 and a handle 20 long leave 80; a handle longer than the range leaves 0.
CSlider::CSlider(const CRect& size, CControlListener* listener, int tag, CPoint handleOffset, int handleRange,
                 SharedBitmap handle, SharedBitmap background, CPoint offset, int style)
    : CControl(size, listener, tag, std::move(background)), handle(std::move(handle)), offset(offset), style(style),
      handleOffset(handleOffset), travelPx(std::max(handleRange - along(handleSize()), 0)) {}

bool CSlider::isHorizontal() const {
    return (style & kHorizontal) != 0;
}

bool CSlider::runsBackwards() const {
    return isHorizontal() ? (style & kRight) != 0 : (style & kTop) == 0;
}

CPoint CSlider::handleSize() const {
    if (handle)
        return {handle->getWidth(), handle->getHeight()};
    return isHorizontal() ? CPoint{1, getHeight()} : CPoint{getWidth(), 1};
}

CRect CSlider::getHandleRect() const {
    const double share = runsBackwards() ? 1 - getBoundedValue() : getBoundedValue();
    // With a travel of 80, a share of 0.25 puts the handle 20 pixels along; running backwards, the
    // same value gives 60.
    const int wayPx = static_cast<int>(share * travelPx);
    const CPoint way = isHorizontal() ? CPoint{wayPx, 0} : CPoint{0, wayPx};
    return CRect::at(getViewSize().topLeft() + handleOffset + way, handleSize().x, handleSize().y);
}

void CSlider::draw(CDrawContext& context) {
    drawBackground(context, offset);
    if (handle) {
        handle->draw(context, getHandleRect());
    } else {
        context.setFillColor(kWhiteCColor);
        context.fillRect(getHandleRect());
    }
}

CMouseEventResult CSlider::onMouseDown(CPoint where, CButtons buttons) {
    const bool onHandle = getHandleRect().contains(where);
    if ((buttons & kLButton) == 0 || !(onHandle || freeClick))
        return kMouseEventNotHandled;
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    // Beside the handle the drag starts from its centre, so the move below brings that centre
    // towards the pointer. On the handle the distance is 0 and the value stays.
    lastPoint = onHandle ? where : getHandleRect().centre();
    draggedValue = getBoundedValue();
    beginEdit();
    // Passing the bare button leaves out Shift, so a fetched handle jumps at full speed.
    return CSlider::onMouseMoved(where, kLButton);
}

CMouseEventResult CSlider::onMouseMoved(CPoint where, CButtons buttons) {
    const int wayPx = along(where - lastPoint);
    // The test for travel also guards the division below.
    if ((buttons & kLButton) != 0 && isEditOpen() && wayPx != 0 && travelPx > 0) {
        lastPoint = where;
        // With a travel of 80, 8 pixels change the value by 0.1, or by 0.01 with Shift.
        const double fullRangePx = travelPx * ((buttons & kShift) != 0 ? fineSlowdown : 1);
        draggedValue += (runsBackwards() ? -wayPx : wayPx) / fullRangePx;
        changeValue(static_cast<float>(draggedValue));
    }
    return kMouseEventHandled;
}

CMouseEventResult CSlider::onMouseUp(CPoint /*where*/, CButtons /*buttons*/) {
    endEdit();
    return kMouseEventHandled;
}

bool CSlider::onWheel(CPoint /*where*/, float notches, CButtons buttons) {
    return stepByWheel(notches, buttons);
}

} // namespace sonadrift
