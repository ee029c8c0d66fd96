// The frame's life, its picture and the views that it singles out. CFrameInput.cpp holds the mouse and the keys.
#include "platform/toolkit/CFrame.h"

#include "platform/os/BusyScope.h"
#include "platform/toolkit/CControl.h"

#include <utility>

namespace sonadrift {

// The lifeline keeps the frame alive while listeners run, even if they let go of the last other
// reference. During the frame's own destruction the lock yields nothing, and the scope still
// works.
CFrame::Dispatch::Dispatch(CFrame& frame) : frame(frame), lifeline(frame.weak_from_this().lock()) {
    ++frame.dispatchDepth;
}

CFrame::Dispatch::~Dispatch() {
    // Only the outermost scope does the postponed work. The depth is still 1 meanwhile, so scopes
    // opened by that work do not start it again.
    if (frame.dispatchDepth == 1) {
        // Menus and typing would feel slow at the pace of the editor's idle.
        if (std::exchange(frame.overlayTouched, false))
            frame.repaint();
        // Not earlier, because a call further up the stack may still be running inside one of
        // these views.
        frame.destroyRetiredViews();
    }
    --frame.dispatchDepth;
}

CFrame::CFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor)
    : CViewContainer(size.movedTo({})), editor(editor), buffer(size.width(), size.height()) {
    place.frame = this;
    invalidRect(getViewSize());
    if (parentWindow != nullptr)
        window = os::Window::open(parentWindow, size.width(), size.height(), *this);
}

CFrame::~CFrame() {
    close();

    // A view says goodbye to its frame, which has to be whole for that.
    destroyRetiredViews();
    // The list is emptied before its views die, so whoever looks at it meanwhile meets no
    // half-destroyed child.
    std::exchange(children, {}).clear();
    place.frame = nullptr;
}

void CFrame::close() {
    if (closed)
        return;

    const Dispatch dispatch(*this);
    // Done before closed is set, because from then on controls no longer report changed values.
    withdraw(*this);
    cancelDrag();
    closed = true;
    // Ends are still reported in a closed frame, but new edits are refused, so the list can only
    // shrink. The last entry is fetched anew each time, as a listener may have ended others. The
    // explicit finishEdit removes the control even if its override of onInteractionCancelled does
    // not.
    while (!editingControls.empty()) {
        CControl* control = editingControls.back();
        control->onInteractionCancelled();
        control->finishEdit();
    }
    while (isCursorHidden())
        showCursor(true);
    // An answer without a file drops the waiting action uncalled, and the dialog goes before the
    // window that it was given.
    fileSelector.answer(std::nullopt);
    window.reset();
    // Cleared last, so that the edits ended above still reach the editor.
    editor = nullptr;
}

void* CFrame::getSystemWindow() const {
    return window ? window->nativeHandle() : nullptr;
}

void CFrame::setSize(int width, int height) {
    const CRect size{0, 0, width, height};
    if (size == getViewSize())
        return;

    if (overlay)
        cancelFocus();

    // The window may ask for the picture before the next idle, and the old one is better than black.
    const CBitmap former = std::exchange(buffer, CBitmap(width, height));
    // Copies the old picture as far as it fits. What the frame has gained stays 0 until it is
    // drawn.
    former.draw(context, size);
    setViewSize(size);
    setMouseableArea(size);
    if (window)
        window->resize(width, height);
}

void CFrame::invalidRect(const CRect& rect) {
    CRect area = rect.intersection(getViewSize());
    if (area.isEmpty())
        return;

    // What it swallows may make it reach further rectangles.
    const auto swallow = [&area](const CRect& other) {
        const bool overlaps = other.overlaps(area);
        if (overlaps)
            area = area.united(other);
        return overlaps;
    };
    // Repeated until a pass swallows nothing, so waiting rectangles do not overlap. Say x 0-10, y
    // 0-15 and x 5-30, y 20-40 wait, and x 12-20, y 10-25 arrives: it misses the first but takes
    // the second, grows to x 5-30, y 10-40 and now meets the first as well.
    while (std::erase_if(invalidRects, swallow) > 0) {
    }
    invalidRects.push_back(area);
}

void CFrame::idle() {
    if (closed)
        return;

    const Dispatch dispatch(*this);
    // The overlay is not among the children and gets its own call. Painting comes last, so what
    // these calls change shows at once.
    tick(*this);
    if (overlay)
        overlay->onIdle();
    repaint();
}

void CFrame::tick(CView& view) {
    if (!view.isVisible())
        return;

    view.onIdle();
    if (auto* container = dynamic_cast<CViewContainer*>(&view)) {
        // Fetched by position each time, because onIdle may add or remove views, which would break
        // an iterator.
        for (int position = 0; CView* child = container->getView(position); ++position)
            tick(*child);
    }
}

void CFrame::collectDirtyViews(CView& view) {
    // A hidden view keeps its dirty mark, and is painted for it once it is visible again.
    if (!view.isVisible())
        return;

    if (view.isDirty()) {
        view.invalid();
        view.setDirty(false);
    }
    if (auto* container = dynamic_cast<CViewContainer*>(&view)) {
        for (const auto& child : container->getViews())
            collectDirtyViews(*child);
    }
}

void CFrame::repaint() {
    if (closed || painting)
        return;

    const os::BusyScope busy(painting);
    collectDirtyViews(*this);
    // The list is taken away first. What is invalidated during the drawing goes into a new one and
    // waits for the next repaint.
    for (const CRect& rect : std::exchange(invalidRects, {})) {
        // A rectangle may be older than the last setSize and reach beyond the present buffer.
        const CRect area = rect.intersection(buffer.getBounds());
        if (area.isEmpty())
            continue;

        // clipTo can only narrow, so the clip has to be put back before the next rectangle.
        const CDrawContext::Scope scope(context);
        context.clipTo(area);
        drawRect(context, area);
        if (overlay)
            overlay->drawRect(context, area);
        if (window)
            window->show({area.left, area.top, area.width(), area.height()});
    }
}

os::Picture CFrame::picture() {
    return {buffer.shownPixels(), buffer.getBounds().width(), buffer.getBounds().height()};
}

void CFrame::setFocusView(CView* view) {
    if (view == focusView)
        return;

    // Switched before the former view is told, so code run by looseFocus already sees the new
    // state. The overlay belonged to the former view and goes with it.
    CView* former = std::exchange(focusView, view);
    closeOverlay();
    if (former != nullptr)
        former->looseFocus();
}

void CFrame::cancelFocus() {
    if (focusView != nullptr)
        focusView->onInteractionCancelled();
    setFocusView(nullptr);
}

void CFrame::showOverlay(std::unique_ptr<CView> view, CView& owner) {
    setFocusView(&owner);
    // The former view may have sent the focus elsewhere while losing it. The new overlay is then
    // dropped unseen.
    if (!owner.hasFocus())
        return;

    // Needed when the owner had the focus already, since setFocusView then returns early and
    // leaves its older overlay open.
    closeOverlay();
    overlay = std::move(view);
    overlay->attached(*this);
    overlay->invalid();
    overlayTouched = true;
    if (window)
        window->takeKeyboard();
}

void CFrame::closeOverlay() {
    if (!overlay)
        return;

    overlay->invalid();
    overlayTouched = true;
    // Retired rather than destroyed, because the call may come from inside the overlay itself.
    retire(std::move(overlay));
    if (window)
        window->returnKeyboard();
}

void CFrame::reportBeginEdit(CControl& control, int tag) {
    // Noted even without an editor or with a negative tag, so that close can end this edit too.
    editingControls.push_back(&control);
    if (editor != nullptr && tag >= 0)
        editor->beginEdit(tag);
}

void CFrame::reportEndEdit(CControl& control, int tag) {
    // An end whose begin was not noted here is not passed on.
    if (std::erase(editingControls, &control) > 0 && editor != nullptr && tag >= 0)
        editor->endEdit(tag);
}

// The view is leaving the screen: whatever the user is doing with it, or with a view inside it, ends here.
void CFrame::withdraw(CView& view) {
    // Asks for views inside it as well, since the focus may be on a descendant.
    if (focusView != nullptr && focusView->isWithin(view))
        cancelFocus();
    if (CViewContainer* parent = view.getParentView(); parent != nullptr && parent->mouseDownView == &view)
        parent->cancelDrag();
    if (hoveredView != nullptr && hoveredView->isWithin(view))
        hover(nullptr);
}

void CFrame::retire(std::unique_ptr<CView> view) {
    // The view lives on until the outermost Dispatch ends, and must not stay modal for that time.
    if (modalView == view.get())
        modalView = nullptr;
    retiredViews.push_back(std::move(view));
}

void CFrame::destroyRetiredViews() {
    // Destroying one may retire its overlay.
    while (!retiredViews.empty())
        std::exchange(retiredViews, {}).clear();
}

// The view is being destroyed, and can no longer be told anything.
void CFrame::forget(const CView& view) {
    if (focusView == &view)
        closeOverlay();
    // These pointers do not own their views, so one left set would dangle.
    for (CView** role : {&focusView, &modalView, &hoveredView}) {
        if (*role == &view)
            *role = nullptr;
    }
}

} // namespace sonadrift
