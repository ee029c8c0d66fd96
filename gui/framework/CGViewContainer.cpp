/*
 * Puts a check of isHidden in front of the toolkit container's drawing, mouse events, hit test and
 * wheel, so the visible flag alone decides whether a page takes part. The derived container adds a
 * bitmap of its own size, which it fills from its parent when it is attached.
 */
#include "gui/framework/CGViewContainer.h"

namespace sonadrift {

CGViewContainer::CGViewContainer(const CRect& size, SharedBitmap background, bool hidden)
    : CViewContainer(size, std::move(background)) {
    setVisible(!hidden);
}

void CGViewContainer::setHidden(bool hidden) {
    setVisible(!hidden);
    setDirty(true);
}

void CGViewContainer::draw(CDrawContext& context) {
    // Passes the whole view as the changed area, so that drawRect alone has to check for hiding.
    drawRect(context, getViewSize());
}

void CGViewContainer::drawRect(CDrawContext& context, const CRect& changed) {
    if (!isHidden())
        CViewContainer::drawRect(context, changed);
}

CMouseEventResult CGViewContainer::onMouseDown(CPoint where, CButtons buttons) {
    return isHidden() ? kMouseEventNotHandled : CViewContainer::onMouseDown(where, buttons);
}

CMouseEventResult CGViewContainer::onMouseMoved(CPoint where, CButtons buttons) {
    return isHidden() ? kMouseEventNotHandled : CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CGViewContainer::onMouseUp(CPoint where, CButtons buttons) {
    return isHidden() ? kMouseEventNotHandled : CViewContainer::onMouseUp(where, buttons);
}

bool CGViewContainer::hitTest(CPoint where, CButtons /*buttons*/) const {
    return !isHidden() && getMouseableArea().touches(where);
}

bool CGViewContainer::onWheel(CPoint where, float notches, CButtons buttons) {
    return onWheel(where, kMouseWheelAxisY, notches, buttons);
}

bool CGViewContainer::onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) {
    return !isHidden() && CViewContainer::onWheel(where, axis, notches, buttons);
}

nCGViewContainer::nCGViewContainer(const CRect& size, bool hidden)
    : CGViewContainer(size, nullptr, hidden), snapshot(std::make_shared<CDIB>(size.width(), size.height())) {
    // The base class is built before the snapshot member exists, so the bitmap can only be handed
    // over here.
    CView::setBackground(snapshot);
}

// The children copy from the snapshot as they are attached, so it is taken before they are.
bool nCGViewContainer::attached(CViewContainer& parent) {
    // Called by its qualified name to do the plain view's part alone. The container's part follows
    // once the snapshot is filled.
    CView::attached(parent); // NOLINT(bugprone-parent-virtual-call)
    copyParentBackground(*this, snapshot.get());
    CGViewContainer::attached(parent);
    return true;
}

} // namespace sonadrift
