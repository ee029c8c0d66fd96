// What every view does: keeping its place below a frame, and telling the frame when that place changes.
#include "platform/toolkit/CView.h"

#include "platform/toolkit/CFrame.h"

namespace sonadrift {

// Holds a view's rectangle and its link to parent and frame, and passes redraws, focus and hiding
// on to the frame. Whether a view is on show and where it lies in the frame are not stored but
// worked out by walking up the parents, so a change to an ancestor counts at once for all below
// it.
CView::CView(const CRect& size, SharedBitmap background)
    : viewSize(size), mouseableArea(size), background(std::move(background)) {}

// The derived parts are already gone here, so an override can no longer be reached through the
// view.
CView::~CView() {
    if (isAttached())
        place.frame->forget(*this);
}

void CView::draw(CDrawContext& context) {
    drawBackground(context);
}

void CView::drawBackground(CDrawContext& context, CPoint source) const {
    if (background)
        background->draw(context, viewSize, source);
}

void CView::invalid() {
    if (isShowing())
        place.frame->invalidRect(getRectInFrame());
}

CMouseEventResult CView::onMouseEntered(CPoint /*where*/, CButtons /*buttons*/) {
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseExited(CPoint /*where*/, CButtons /*buttons*/) {
    return kMouseEventNotImplemented;
}

bool CView::onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) {
    return axis == kMouseWheelAxisY && onWheel(where, notches, buttons);
}

void CView::takeFocus() {
    if (isShowing())
        place.frame->setFocusView(this);
}

bool CView::hasFocus() const {
    return isAttached() && place.frame->getFocusView() == this;
}

// The test keeps the cancelling of one view from taking the focus away from another.
void CView::onInteractionCancelled() {
    if (hasFocus())
        place.frame->setFocusView(nullptr);
}

bool CView::attached(CViewContainer& parent) {
    place.parent = &parent;
    place.frame = parent.getFrame();
    return true;
}

bool CView::isWithin(const CView& ancestor) const {
    return this == &ancestor || (place.parent != nullptr && place.parent->isWithin(ancestor));
}

bool CView::isShowing() const {
    if (!isAttached() || !visible)
        return false;
    // The frame ends the walk up the parents: for it, being open is what counts.
    return this == place.frame ? !place.frame->isClosed() : place.parent != nullptr && place.parent->isShowing();
}

CRect CView::getRectInFrame() const {
    // A view at (5, 5) in a container whose corner is at (10, 20) in the frame lies at (15, 25).
    return place.parent != nullptr ? viewSize.movedBy(place.parent->getRectInFrame().topLeft()) : viewSize;
}

void CView::setViewSize(const CRect& size, bool redraw) {
    if (size == viewSize)
        return;

    // The old place is invalidated before the change and the new one after it, so that what the
    // view uncovers is drawn again too.
    if (redraw)
        invalid();
    viewSize = size;
    if (redraw)
        invalid();
}

void CView::setVisible(bool isNowVisible) {
    if (isNowVisible == visible)
        return;

    // Only one of the two calls finds the view on show.
    invalid();
    visible = isNowVisible;
    invalid();
    // Told last, so the frame already finds the view not showing.
    if (!visible && isAttached())
        place.frame->withdraw(*this);
}

void CView::setBackground(SharedBitmap bitmap) {
    background = std::move(bitmap);
    dirty = true;
}

void CView::setTransparency(bool isNowTransparent) {
    transparent = isNowTransparent;
    dirty = true;
}

} // namespace sonadrift
