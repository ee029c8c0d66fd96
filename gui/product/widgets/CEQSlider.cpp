// The slider's value box: where it stands and when it shows.
#include "gui/product/widgets/CEQSlider.h"

#include "gui/product/widgets/Gestures.h"
#include "platform/toolkit/CViewContainer.h"

namespace sonadrift {
namespace {

// Gives a slider a small value box that follows its handle and is shown while the pointer is over
// it. The constructor makes the box and attached hands it to the slider's container; the slider
// keeps a plain pointer, so it relies on the container to keep the box alive. setValue moves the
// box along with the handle, and the mouse methods switch its visibility.
constexpr int boxWidthPx = 30;
constexpr int boxHeightPx = 11;
constexpr int boxShown = CEQText::kOnlyWhileHovered;
constexpr int boxHidden = CEQText::kOnlyWhileHovered | CEQText::kHidden;

// From the handle's left edge to that of the box.
constexpr int rightOfHandlePx = 16;
// The box is 30 px wide, so this leaves 1 px between it and the handle.
constexpr int leftOfHandlePx = -31;

CRect boxRect(const CRect& slider, int dx, int dy) {
    return CRect::at(slider.topLeft() + CPoint{dx, dy}, boxWidthPx, boxHeightPx);
}

} // namespace

// valueBox is read from unplacedBox, so unplacedBox has to stay declared first in the class.
CEQSlider::CEQSlider(const CRect& size, CControlListener* listener, int tag, CPoint handleOffset, int handleRange,
                     const SharedBitmap& handle, const SharedBitmap& background,
                     const std::shared_ptr<CDIB>& fontBitmap, VGEditor* editor, CPoint offset, int style)
    : CSlider(size, listener, tag, handleOffset, handleRange, handle, background, offset, style),
      unplacedBox(std::make_unique<CEQText>(boxRect(size, 20, 0), listener, tag, fontBitmap, editor,
                                            CEQText::kBoxedNumber, false)),
      valueBox(unplacedBox.get()) {
    setFreeClick(false);
    valueBox->setVisibility(boxHidden);
}

bool CEQSlider::attached(CViewContainer& parent) {
    CSlider::attached(parent);
    // Once moved from, the pointer is empty, so a further call does not add the box again.
    if (unplacedBox)
        parent.addView(std::move(unplacedBox));
    return true;
}

void CEQSlider::setValue(float newValue) {
    CSlider::setValue(newValue);
    const float travelled = getBoundedValue();
    const int handleLeft = static_cast<int>(static_cast<float>(getHandleTravel()) * travelled) + getHandleOffset().x;
    const int handleHeight = getHandle() ? getHandle()->getHeight() : 0;
    // The box changes sides at the middle: with a travel of 100 and no offset, 0.25 puts it at 25
    // + 16 = 41 and 0.75 at 75 - 31 = 44.
    const CRect place = boxRect(getViewSize(), handleLeft + (travelled <= 0.5F ? rightOfHandlePx : leftOfHandlePx),
                                static_cast<int>(handleHeight * 0.5 - 9));
    valueBox->setViewSize(place, true);
    valueBox->setMouseableArea(place);
}

bool CEQSlider::isDirty() const {
    return valueBox->isDirty() || CSlider::isDirty();
}

CMouseEventResult CEQSlider::onMouseDown(CPoint where, CButtons buttons) {
    // Shows the box even if no enter event came before the press.
    onMouseEntered(where, buttons);
    if ((buttons & kDoubleClick) == 0)
        return CSlider::onMouseDown(where, buttons);
    checkDefaultValue(resetClick);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CEQSlider::onMouseUp(CPoint where, CButtons buttons) {
    onMouseExited(where, buttons);
    return CSlider::onMouseUp(where, buttons);
}

CMouseEventResult CEQSlider::onMouseEntered(CPoint, CButtons) {
    valueBox->setVisibility(boxShown);
    return kMouseEventHandled;
}

CMouseEventResult CEQSlider::onMouseExited(CPoint where, CButtons) {
    // The pointer may have moved from the slider onto the box, which must not vanish under it.
    if (!getViewSize().contains(where) && !valueBox->getViewSize().contains(where))
        valueBox->setVisibility(boxHidden);
    return kMouseEventHandled;
}

} // namespace sonadrift
