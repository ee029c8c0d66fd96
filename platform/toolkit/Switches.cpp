// How the stock switches turn the pointer's place into a position.
#include "platform/toolkit/Switches.h"

namespace sonadrift {
namespace {

// The middle of the range, a value that neither held half gives: those give 0 and 1.
constexpr float rockerAtRest = 0.5F;

} // namespace

// The shorter constructors pass 0 positions to get the strip's image count. That count can itself
// be below two, so onMouseMoved tests the result again.
PositionSwitch::PositionSwitch(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                               const FilmStrip& strip, int positions, bool horizontal)
    : FilmStripControl(size, listener, tag, std::move(background), strip),
      positions(positions >= 2 ? positions : strip.imageCount), horizontal(horizontal) {}

CMouseEventResult PositionSwitch::onMouseDown(CPoint where, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    // This comes before beginEdit, so a press that is dealt with here opens no edit and needs no
    // endEdit from a release.
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    // The edit opens before the first change. The press then counts as a move, so a click without
    // a drag picks a position too.
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult PositionSwitch::onMouseMoved(CPoint where, CButtons /*buttons*/) {
    const CPoint local = where - getViewSize().topLeft();
    const int lengthPx = horizontal ? getWidth() : getHeight();
    // An empty view would divide by zero, and so would a single position, through positions - 1.
    // In both cases the value stays as it is.
    if (lengthPx > 0 && positions >= 2) {
        // With a height of 90 and 3 positions, y = 59 gives 177 / 90 = 1 and so the value 1 / 2 =
        // 0.5. The product is taken in 64 bits so that it cannot overflow.
        const std::int64_t position = std::int64_t{horizontal ? local.x : local.y} * positions / lengthPx;
        changeValue(static_cast<float>(position) / static_cast<float>(positions - 1));
    }
    return kMouseEventHandled;
}

CMouseEventResult PositionSwitch::onMouseUp(CPoint /*where*/, CButtons /*buttons*/) {
    endEdit();
    return kMouseEventHandled;
}

CVerticalSwitch::CVerticalSwitch(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                                 CPoint offset)
    : PositionSwitch(size, listener, tag, background, FilmStrip::fitting(size, background, offset), 0, false) {}

CVerticalSwitch::CVerticalSwitch(const CRect& size, CControlListener* listener, int tag, int imageCount,
                                 int heightOfOneImage, int positions, SharedBitmap background, CPoint offset)
    : PositionSwitch(size, listener, tag, std::move(background), {imageCount, heightOfOneImage, offset}, positions,
                     false) {}

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, CControlListener* listener, int tag,
                                     const SharedBitmap& background, CPoint offset)
    : PositionSwitch(size, listener, tag, background, FilmStrip::fitting(size, background, offset, true), 0, true) {}

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, CControlListener* listener, int tag, int imageCount,
                                     int widthOfOneImage, int positions, SharedBitmap background, CPoint offset)
    : PositionSwitch(size, listener, tag, std::move(background), {imageCount, widthOfOneImage, offset, true}, positions,
                     true) {}

CRockerSwitch::CRockerSwitch(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                             CPoint offset, int style)
    : CRockerSwitch(size, listener, tag, size.height(), std::move(background), offset, style) {}

// There are three images but two positions, so the halves give 0 / 1 = 0 and 1 / 1 = 1, and 0.5 is
// left for the state of rest. A style without kVertical makes the switch horizontal.
CRockerSwitch::CRockerSwitch(const CRect& size, CControlListener* listener, int tag, int heightOfOneImage,
                             SharedBitmap background, CPoint offset, int style)
    : PositionSwitch(size, listener, tag, std::move(background), {3, heightOfOneImage, offset}, 2,
                     (style & kVertical) == 0) {
    CControl::setValue(rockerAtRest);
}

CMouseEventResult CRockerSwitch::onMouseUp(CPoint where, CButtons buttons) {
    // This comes before the base class ends the edit, so that the return to rest is still part of
    // it.
    changeValue(rockerAtRest);
    return PositionSwitch::onMouseUp(where, buttons);
}

// Springs back as a release does, or a cancelled hold would leave the value at 0 or 1.
void CRockerSwitch::onInteractionCancelled() {
    changeValue(rockerAtRest);
    PositionSwitch::onInteractionCancelled();
}

} // namespace sonadrift
