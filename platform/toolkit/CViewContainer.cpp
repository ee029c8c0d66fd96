// Hands drawing and the mouse down to the children. Any call into a child may change the list of children, so the
// loops here run over indexes or over a copy.
#include "platform/toolkit/CViewContainer.h"

#include "platform/toolkit/CControl.h"
#include "platform/toolkit/CFrame.h"

#include <utility>

namespace sonadrift {

// Keeps an owning list of children whose order is the drawing order, and searches it backwards for
// the mouse, so the topmost child comes first. Points are turned into the children's coordinates
// on the way down, level by level. The child that handles a press is remembered and gets the
// moves, until a release, a cancellation, its removal or a move that it does not handle ends the
// drag.
CViewContainer::CViewContainer(const CRect& size, SharedBitmap background) : CView(size, std::move(background)) {}

CViewContainer::~CViewContainer() = default;

void CViewContainer::adopt(std::unique_ptr<CView> view) {
    CView& child = *children.emplace_back(std::move(view));
    // Set even without a frame, because removeView() recognises its own children by it; attached()
    // supplies the frame later.
    child.place.parent = this;
    if (isAttached()) {
        child.attached(*this);
        child.invalid();
    }
}

void CViewContainer::removeView(CView& view) {
    if (view.getParentView() != this)
        return;

    // Hidden while it still has its parent and frame, so that its place is redrawn and the frame
    // withdraws it. That may call back into other code, so the list is searched only afterwards,
    // and a view already gone from it is left alone.
    view.setVisible(false);
    const auto found = std::ranges::find(children, &view, &std::unique_ptr<CView>::get);
    if (found == children.end())
        return;

    // Moved out first, so that erasing destroys only an empty pointer. Without a frame to retire
    // it to, the view is destroyed on return.
    std::unique_ptr<CView> removed = std::move(*found);
    children.erase(found);
    removed->place.parent = nullptr;
    if (mouseDownView == &view)
        mouseDownView = nullptr;
    if (isAttached())
        getFrame()->retire(std::move(removed));
}

bool CViewContainer::attached(CViewContainer& parent) {
    CView::attached(parent);
    for (int position = 0; CView* child = getView(position); ++position) {
        // A child added while this loop runs is attached by adopt() already, since the container
        // has its frame by then.
        if (!child->isAttached())
            child->attached(*this);
    }
    return true;
}

bool CViewContainer::isTypeOf(std::string_view className) const {
    return className == "CViewContainer" || CView::isTypeOf(className);
}

CView* CViewContainer::getView(int position) const {
    return position >= 0 && position < std::ssize(children) ? children[position].get() : nullptr;
}

// The children that may take the mouse at or right next to a point, the topmost first.
std::vector<CView*> CViewContainer::viewsNear(CPoint local) const {
    // While a modal view is open, the frame offers that one alone, whatever the point.
    if (getFrame() == this && getFrame()->getModalView() != nullptr)
        return {getFrame()->getModalView()};

    std::vector<CView*> found;
    for (const auto& child : children) {
        if (child->isVisible() && child->getMouseEnabled() && child->getMouseableArea().touches(local))
            found.push_back(child.get());
    }
    std::ranges::reverse(found);
    return found;
}

// Whether the background hides what lies behind it, which the pointer then cannot be said to be over.
bool CViewContainer::covers(CPoint where) const {
    const CPoint local = toLocal(where);
    const SharedBitmap& bitmap = getBackground();
    // The bounds are tested first to keep the index inside the bitmap. In one 100 pixels wide, the
    // point (3, 2) is pixel 203; it covers only if its top eight bits are all set.
    return bitmap && bitmap->getBounds().contains(local) &&
           bitmap->shownPixels()[local.y * bitmap->getWidth() + local.x] >> 24 == 0xFF;
}

CView* CViewContainer::getViewAt(CPoint where) const {
    const CPoint local = toLocal(where);
    for (CView* child : viewsNear(local)) {
        if (child->hitTest(local))
            return child;
    }
    return nullptr;
}

CView* CViewContainer::getDeepestViewAt(CPoint where) const {
    const CPoint local = toLocal(where);
    for (CView* child : viewsNear(local)) {
        if (!child->hitTest(local))
            continue;

        const auto* container = dynamic_cast<const CViewContainer*>(child);
        // A view that is no container is its own answer, so past this line the child is a
        // container with nothing found inside it. It is the answer only where its background
        // covers; elsewhere the search goes on behind it.
        if (CView* deeper = container != nullptr ? container->getDeepestViewAt(local) : child)
            return deeper;
        if (container->covers(local))
            return child;
    }
    return nullptr;
}

CControl* CViewContainer::getControlAt(CPoint where) const {
    return dynamic_cast<CControl*>(getDeepestViewAt(where));
}

void CViewContainer::draw(CDrawContext& context) {
    CViewContainer::drawRect(context, getViewSize());
}

void CViewContainer::drawRect(CDrawContext& context, const CRect& changed) {
    const CDrawContext::Scope scope(context);
    // The clip is set before the offset because both rectangles are in the parent's coordinates;
    // the area read afterwards is in the children's. For a container at (10, 20), a change that
    // starts at (15, 25) becomes an area that starts at (5, 5).
    context.clipTo(changed.intersection(getViewSize()));
    context.addOffset(getViewSize().topLeft());
    const CRect area = context.getClipRect();
    drawBackgroundRect(context, area);

    for (int position = 0; CView* child = getView(position); ++position) {
        if (!child->isVisible() || !child->getViewSize().overlaps(area))
            continue;

        const CDrawContext::Scope childScope(context);
        context.clipTo(child->getViewSize());
        child->drawRect(context, area);
    }
}

void CViewContainer::drawBackgroundRect(CDrawContext& context, const CRect& changed) {
    if (getBackground()) {
        // The source point moves with the changed area, so a partial redraw shows the matching
        // part of the picture.
        getBackground()->draw(context, changed, changed.topLeft());
    } else if (!getTransparency()) {
        context.setFillColor(kBlackCColor);
        context.fillRect(changed);
    }
}

CMouseEventResult CViewContainer::onMouseDown(CPoint where, CButtons buttons) {
    const CPoint local = toLocal(where);
    for (CView* child : viewsNear(local)) {
        // Visibility is asked again because the press offered to an earlier child may have hidden
        // or removed this one; removal hides a view too.
        if (!child->isVisible() || !child->hitTest(local, buttons))
            continue;
        if (const CMouseEventResult result = offerPress(*child, local, buttons); result != kMouseEventNotHandled)
            return result;
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::offerPress(CView& child, CPoint where, CButtons buttons) {
    auto* control = dynamic_cast<CControl*>(&child);
    // With a modifier key down, the control's listener is asked first, and any answer but 0 uses
    // up the press without a drag.
    if (control != nullptr && control->getListener() != nullptr && (buttons & kModifierKeys) != 0 &&
        control->getListener()->controlModifierClicked(*control, buttons) != 0)
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    const CMouseEventResult result = child.onMouseDown(where, buttons);
    if (result != kMouseEventHandled)
        return result;

    // The press itself may have taken the child off the screen, and then no drag follows.
    if (isAttached() && !child.isShowing()) {
        child.onInteractionCancelled();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    mouseDownView = &child;
    return result;
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint where, CButtons buttons) {
    if (mouseDownView != nullptr && mouseDownView->onMouseMoved(toLocal(where), buttons) == kMouseEventHandled)
        return kMouseEventHandled;

    // If the child was removed during its own move, nothing is remembered any more and this does
    // nothing.
    cancelDrag();
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint where, CButtons buttons) {
    // Forgotten before the call, so that whatever the release sets off cannot cancel a drag that
    // is already over.
    CView* child = std::exchange(mouseDownView, nullptr);
    if (child == nullptr)
        return kMouseEventNotHandled;

    child->onMouseUp(toLocal(where), buttons);
    return kMouseEventHandled;
}

bool CViewContainer::onWheel(CPoint where, float notches, CButtons buttons) {
    // Both forms are overridden here: the base's axis form would call this one again without end.
    return onWheel(where, kMouseWheelAxisY, notches, buttons);
}

bool CViewContainer::onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) {
    const CPoint local = toLocal(where);
    for (CView* child : viewsNear(local)) {
        if (child->onWheel(local, axis, notches, buttons))
            return true;

        const auto* container = dynamic_cast<const CViewContainer*>(child);
        // A container that leaves the wheel unused still shields the views behind it where its
        // background covers.
        if (container != nullptr && container->covers(local))
            break;
    }
    return false;
}

void CViewContainer::cancelDrag() {
    // Cleared first, so a handler that leads back here does not cancel the same drag twice.
    if (CView* child = std::exchange(mouseDownView, nullptr))
        child->onInteractionCancelled();
}

void CViewContainer::onInteractionCancelled() {
    cancelDrag();
    CView::onInteractionCancelled();
}

} // namespace sonadrift
