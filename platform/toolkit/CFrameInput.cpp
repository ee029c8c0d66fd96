// Takes the mouse and the keys to the overlay, to the view being dragged, or to the view under the pointer.
#include "platform/toolkit/CFrame.h"

#include <array>
#include <utility>

namespace sonadrift {
namespace {

// Stands for a pointer outside the window: mouseLeft feeds it to mouseMoved, and hover uses it for
// a view that no longer shows.
constexpr os::MouseEvent nowhere{-1, -1, 0};

CPoint pointOf(const os::MouseEvent& event) {
    return {event.x, event.y};
}

// Views take mouse points in the coordinates of their own view size. For a view at (10, 20) in its
// parent and at (110, 70) in the frame, the frame's point (115, 75) becomes (15, 25).
CPoint inParentOf(const CView& view, CPoint inFrame) {
    return inFrame - view.getRectInFrame().topLeft() + view.getViewSize().topLeft();
}

// A key that is not in the table leaves virt at its default, so it is known by its character
// alone. Modifiers add up: shift with alt sets both flags.
VstKeyCode keyCodeOf(const os::KeyEvent& event) {
    using enum os::Key;
    constexpr auto virtualKeys = std::to_array<std::pair<os::Key, VstVirtualKey>>({
        {backspace, VKEY_BACK},
        {tab, VKEY_TAB},
        {enter, VKEY_RETURN},
        {escape, VKEY_ESCAPE},
        {space, VKEY_SPACE},
        {end, VKEY_END},
        {home, VKEY_HOME},
        {left, VKEY_LEFT},
        {up, VKEY_UP},
        {right, VKEY_RIGHT},
        {down, VKEY_DOWN},
        {del, VKEY_DELETE},
    });
    constexpr auto modifiers = std::to_array<std::pair<CButtons, VstModifierKey>>(
        {{kShift, MODIFIER_SHIFT}, {kAlt, MODIFIER_ALTERNATE}, {kControl, MODIFIER_CONTROL}});

    VstKeyCode code{.character = event.character};
    for (const auto& [key, virtualKey] : virtualKeys) {
        if (key == event.key)
            code.virt = virtualKey;
    }
    for (const auto& [flag, modifier] : modifiers) {
        if ((event.flags & flag) != 0)
            code.modifier |= modifier;
    }
    return code;
}

} // namespace

// Returns the overlay, or null, and records that input has reached one. The record is sticky: a
// call without an overlay leaves an earlier true standing.
CView* CFrame::touchOverlay() {
    overlayTouched = overlayTouched || overlay != nullptr;
    return overlay.get();
}

// The overlay gets the press first, in the frame's coordinates. If it declines, the overlay goes
// and the same press carries on to the view beneath, so one click both dismisses a menu and
// presses a knob.
void CFrame::mouseDown(const os::MouseEvent& event) {
    const Dispatch dispatch(*this);
    const CButtons button = event.flags & kMouseButtons;
    // While a drag is on, a press of another button is ignored, so the drag keeps its view and its
    // button.
    if (closed || (mouseDownView != nullptr && button != dragButton))
        return;

    cancelDrag(); // A second press of the same button: its release has gone astray.
    pointer = event;
    const CPoint where = pointOf(event);
    if (CView* view = touchOverlay(); view != nullptr && view->onMouseDown(where, event.flags) != kMouseEventNotHandled)
        return;
    // Dropping the focus is also what removes an overlay. A focus view without an overlay keeps
    // the focus only if the press lies inside it.
    if (overlay || (focusView != nullptr && !focusView->getRectInFrame().contains(where)))
        setFocusView(nullptr);

    // The view under the pointer is told of the entry before it gets the press. Those callbacks
    // may close the frame, hence the second look at closed.
    followPointer();
    if (closed)
        return;

    // Set before the press is passed on, as mouseUp compares against it to tell which release ends
    // the drag.
    dragButton = button;
    onMouseDown(where, event.flags);
    if (overlay)
        cancelDrag(); // The press has opened a menu, which takes the mouse from here on.
}

// Only one receiver gets a move: the overlay, else the dragged view, else whichever view the
// pointer now hovers over.
void CFrame::mouseMoved(const os::MouseEvent& event) {
    const Dispatch dispatch(*this);
    pointer = event;
    if (CView* view = touchOverlay())
        view->onMouseMoved(pointOf(event), event.flags);
    else if (mouseDownView != nullptr)
        onMouseMoved(pointOf(event), event.flags);
    else
        followPointer();
}

// Unlike in mouseMoved, a drag comes before the overlay here, so that the view that got the press
// also gets its release.
void CFrame::mouseUp(const os::MouseEvent& event) {
    const Dispatch dispatch(*this);
    // The flags of a release name the button that went up. With a left drag on, letting go of the
    // right button changes nothing.
    if (mouseDownView != nullptr && (event.flags & dragButton) == 0)
        return;

    // The buttons are dropped from the record, so the enter and exit calls that follow the release
    // do not report one as held.
    pointer = {event.x, event.y, event.flags & kModifierKeys};
    if (mouseDownView != nullptr)
        onMouseUp(pointOf(event), event.flags);
    else if (CView* view = touchOverlay())
        view->onMouseUp(pointOf(event), event.flags);
    // Hovering stood still during the drag, so the view now under the pointer has to be found
    // afresh.
    followPointer();
}

// A drag goes on outside the window, so leaving it then counts for nothing and the last position
// stays on record.
void CFrame::mouseLeft() {
    if (mouseDownView == nullptr)
        mouseMoved(nowhere);
}

void CFrame::mouseCaptureLost() {
    const Dispatch dispatch(*this);
    cancelDrag();
}

// Hovering is frozen while an overlay or a drag has the mouse. Callers must set pointer first,
// since the view is looked up from it.
void CFrame::followPointer() {
    if (closed || overlay || mouseDownView != nullptr)
        return;

    const CPoint where = pointOf(pointer);
    hover(getViewSize().contains(where) ? getDeepestViewAt(where) : nullptr);
}

void CFrame::hover(CView* view) {
    if (view == hoveredView)
        return;

    // Copied first, because the exit callback may lead to a change of pointer.
    const CButtons buttons = pointer.flags;
    // hoveredView is replaced before the former view is called, so a nested call already finds the
    // new state. A view that no longer shows gets a point that is nowhere, not one that might lie
    // inside it.
    if (CView* former = std::exchange(hoveredView, view))
        former->onMouseExited(inParentOf(*former, pointOf(former->isShowing() ? pointer : nowhere)), buttons);
    // The exit callback may have moved the hover on or removed the view. Only a view that is still
    // the hovered one is entered.
    if (view != nullptr && view == hoveredView)
        view->onMouseEntered(inParentOf(*view, pointOf(pointer)), buttons);
}

bool CFrame::mouseWheel(const os::MouseEvent& event, int notches) {
    return routeWheel(event, static_cast<float>(notches));
}

// The host gives no position, so the window is asked for the present one; a headless frame uses
// the last recorded.
bool CFrame::turnWheel(float notches) {
    return routeWheel(window ? window->mouseState() : pointer, notches);
}

bool CFrame::routeWheel(const os::MouseEvent& event, float notches) {
    const Dispatch dispatch(*this);
    // An overlay swallows the wheel whatever it makes of it, so nothing beneath an open menu
    // turns.
    if (CView* view = touchOverlay()) {
        view->onWheel(pointOf(event), notches, event.flags);
        return true;
    }
    return !closed && onWheel(pointOf(event), notches, event.flags);
}

// Keys go to the overlay, then the focus view, then the modal view. With none of them, the key is
// reported as not handled.
CView* CFrame::keyTarget() {
    if (CView* view = touchOverlay())
        return view;
    return closed ? nullptr : focusView != nullptr ? focusView : modalView;
}

int CFrame::onKeyDown(const VstKeyCode& key) {
    const Dispatch dispatch(*this);
    CView* target = keyTarget();
    return target != nullptr ? target->onKeyDown(key) : kKeyNotHandled;
}

int CFrame::onKeyUp(const VstKeyCode& key) {
    const Dispatch dispatch(*this);
    CView* target = keyTarget();
    return target != nullptr ? target->onKeyUp(key) : kKeyNotHandled;
}

// Tab is reported as unhandled without any view seeing it. For other keys only a positive result
// counts as handled.
bool CFrame::keyDown(const os::KeyEvent& event) {
    return event.key != os::Key::tab && onKeyDown(keyCodeOf(event)) > 0;
}

// Only an open overlay is given up; a focus view without one keeps the focus.
void CFrame::keyboardFocusLost() {
    const Dispatch dispatch(*this);
    if (overlay)
        setFocusView(nullptr);
}

void CFrame::showCursor(bool show) {
    // A show without a hide to match is ignored, so the count cannot fall below zero: two hides
    // need two shows. A closed frame takes no new hide, but still lets shows undo old ones.
    if (show ? !isCursorHidden() : closed)
        return;

    cursorHides += show ? -1 : 1;
    if (window)
        os::showCursor(show);
}

os::ScreenPoint CFrame::getCursorPosition() const {
    return window ? os::cursorPosition() : os::ScreenPoint{pointer.x, pointer.y};
}

void CFrame::setCursorPosition(os::ScreenPoint position) {
    // Without this, whatever lies where a hidden pointer ended its drag would count as hovered.
    const os::ScreenPoint before = getCursorPosition();
    // The position is on the screen but pointer is relative to the window, so only the difference
    // carries over: a jump from x 500 to x 480 takes 20 off pointer.x.
    pointer.x += position.x - before.x;
    pointer.y += position.y - before.y;
    if (window)
        os::setCursorPosition(position);
}

CPoint CFrame::getCurrentMouseLocation() const {
    return pointOf(window ? window->mouseState() : pointer);
}

} // namespace sonadrift
