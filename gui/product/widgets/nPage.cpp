// Showing, hiding and dragging pages.
#include "gui/product/widgets/nPage.h"

#include "platform/toolkit/CFrame.h"

#include <algorithm>
#include <utility>

namespace sonadrift {
namespace {

// Where the page is too large for the room, its far edge is the one that stays inside.
int heldInside(int start, int length, int room) {
    return std::min(std::max(start, 0), room - length);
}

} // namespace

nPage::nPage(const CRect& size, int tag, int pageNumber, const SharedBitmap& background)
    : CGViewContainer(size, background, pageNumber != 0), iControl(tag, size), pageNumber(pageNumber) {}

void nPage::setValue(float newValue) {
    iControl::setValue(newValue);
    setHidden(newValue != static_cast<float>(pageNumber));
}

void nPage::setBackground(SharedBitmap bitmap) {
    CGViewContainer::setBackground(std::move(bitmap));
    setDirty(true);
}

CMouseEventResult nDraggablePage::onMouseDown(CPoint where, CButtons buttons) {
    if (isHidden())
        return kMouseEventNotHandled;
    const CMouseEventResult childResult = nPage::onMouseDown(where, buttons);
    dragging = childResult == kMouseEventNotHandled || childResult == kMouseEventNotImplemented;
    lastPoint = where;
    return dragging ? kMouseEventHandled : childResult;
}

CMouseEventResult nDraggablePage::onMouseMoved(CPoint where, CButtons buttons) {
    if (isHidden() || !dragging)
        return nPage::onMouseMoved(where, buttons);
    moveWithinFrame(where - std::exchange(lastPoint, where));
    return kMouseEventHandled;
}

void nDraggablePage::keepInsideFrame() {
    if (getFrame())
        moveWithinFrame({0, 0});
}

void nDraggablePage::moveWithinFrame(CPoint distance) {
    const CRect from = getViewSize();
    const CRect room = getFrame()->getViewSize();
    const int left = heldInside(from.left + distance.x, from.width(), room.width());
    const int top = heldInside(from.top + distance.y, from.height(), room.height());

    const CRect to = from.movedTo({left, top});
    setViewSize(to, true);
    setMouseableArea(to);
    getFrame()->invalid();
}

CMouseEventResult nDraggablePage::onMouseUp(CPoint where, CButtons buttons) {
    return std::exchange(dragging, false) && !isHidden() ? kMouseEventHandled : nPage::onMouseUp(where, buttons);
}

void nDraggablePage::onInteractionCancelled() {
    dragging = false;
    nPage::onInteractionCancelled();
}

} // namespace sonadrift
