// The two ways to drag a knob, and the two ways to draw one.
#include "platform/toolkit/CKnob.h"

#include "platform/toolkit/CFrame.h"

#include <cmath>
#include <numbers>

namespace sonadrift {
namespace {

// The length of a linear drag that takes the value from 0 to 1.
constexpr double fullRangePx = 200;
constexpr double sweepRadians = 1.5 * std::numbers::pi; // The middle of the range points straight up.
constexpr int rimPx = 3;

} // namespace

CKnob::CKnob(const CRect& size, CControlListener* listener, int tag, SharedBitmap background, SharedBitmap handle,
             CPoint offset)
    : CControl(size, listener, tag, std::move(background)), handle(std::move(handle)), offset(offset) {}

// The knob turns clockwise from 135 degrees left of the top at value 0 to 135 degrees right of it
// at value 1.
void CKnob::draw(CDrawContext& context) {
    drawBackground(context, offset);

    const CRect handleRect = handle ? handle->getBounds() : CRect{};
    // Keeps the whole handle inside the view: in a 60 by 60 view a handle 10 wide gives (60 - 10)
    // / 2 - 3 = 22. Without a handle its width counts as 0.
    const int radiusPx = (std::min(getWidth(), getHeight()) - handleRect.width()) / 2 - rimPx;
    const double angle = (getBoundedValue() - 0.5) * sweepRadians;
    const CPoint centre = getViewSize().centre();
    // The angle runs clockwise from the top and y grows downwards, hence sine for x and minus
    // cosine for y.
    const CPoint tip = centre + CPoint{static_cast<int>(std::lround(radiusPx * std::sin(angle))),
                                       static_cast<int>(std::lround(-radiusPx * std::cos(angle)))};
    if (handle) {
        handle->draw(context, handleRect.movedBy(tip - handleRect.centre()));
    } else {
        context.setFrameColor(kWhiteCColor);
        context.strokeSmoothLine(centre, tip, 2);
    }
}

// The inverse of the angle in draw. A pointer level with the centre on its right gives 0.5 + 90 /
// 270 = 0.83, and one on the centre itself gives 0.5. In the gap at the bottom the result leaves 0
// to 1: straight down gives 1.17, and just left of that about -0.17.
float CKnob::valueAtAngleOf(CPoint where) const {
    const CPoint way = where - getViewSize().centre();
    return static_cast<float>(0.5 + std::atan2(way.x, -way.y) / sweepRadians);
}

CMouseEventResult CKnob::onMouseDown(CPoint where, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    // Comes before beginEdit, so a press that is used up here starts no drag.
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    const VSTGUIEditorInterface* editor = isAttached() ? getFrame()->getEditor() : nullptr;
    const bool circularMode = editor != nullptr && editor->getKnobMode() != kLinearMode;
    // Alt flips the mode: the two sides differ either when the editor is circular and alt is up,
    // or when it is linear and alt is down.
    circularDrag = circularMode != ((buttons & kAlt) != 0);
    lastPoint = where;
    draggedValue = getValue();
    beginEdit();
    // In the circular mode the value jumps to the pointer at once. In the linear mode the point
    // equals lastPoint, so nothing moves yet. Naming the class keeps an override in a subclass
    // from being called.
    return CKnob::onMouseMoved(where, buttons);
}

CMouseEventResult CKnob::onMouseMoved(CPoint where, CButtons buttons) {
    // A move without the left button, or with no edit open, is taken but changes nothing.
    if ((buttons & kLButton) == 0 || !isEditOpen())
        return kMouseEventHandled;

    if (circularDrag) {
        changeValue(valueAtAngleOf(where));
    } else if (where != lastPoint) {
        const CPoint way = where - lastPoint;
        lastPoint = where;
        // Right and up add together: 10 pixels of each give 20 / 200 = 0.1, or 20 / 300 = 0.067
        // with shift at the default zoom factor. As lastPoint moves along each time, pressing
        // shift in mid-drag slows only what follows and causes no jump.
        draggedValue += (way.x - way.y) / (fullRangePx * ((buttons & kShift) != 0 ? zoomFactor : 1));
        changeValue(static_cast<float>(draggedValue));
    }
    return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseUp(CPoint /*where*/, CButtons /*buttons*/) {
    endEdit();
    return kMouseEventHandled;
}

bool CKnob::onWheel(CPoint /*where*/, float notches, CButtons buttons) {
    return stepByWheel(notches, buttons);
}

bool CKnob::isTypeOf(std::string_view className) const {
    return className == "CKnob" || CControl::isTypeOf(className);
}

// The offset goes into the strip and not to CKnob, because only CKnob's own draw, overridden here,
// reads the one kept there.
CAnimKnob::CAnimKnob(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                     CPoint offset)
    : CKnob(size, listener, tag, background), strip(FilmStrip::fitting(size, background, offset)) {}

CAnimKnob::CAnimKnob(const CRect& size, CControlListener* listener, int tag, int imageCount, int heightOfOneImage,
                     SharedBitmap background, CPoint offset)
    : CKnob(size, listener, tag, std::move(background)), strip{imageCount, heightOfOneImage, offset} {}

// One image of the strip shows the whole knob at its value, so no handle or line is drawn.
// Dragging is CKnob's.
void CAnimKnob::draw(CDrawContext& context) {
    drawBackground(context, strip.sourceOf(strip.imageFor(getBoundedValue())));
}

} // namespace sonadrift
