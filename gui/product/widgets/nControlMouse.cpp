// Hiding the pointer for the length of a drag.
#include "gui/product/widgets/nControlMouse.h"

#include "platform/toolkit/CFrame.h"

namespace sonadrift {

// Pairs each hide of the pointer with a show, and can keep its place in between: the hide saves
// the position, moveSavedPosition may shift it, and the show returns the pointer there. Without a
// frame, the steps that need one do nothing.
void nControlMouse::showCursor(bool show, bool keepPosition) {
    if (show != cursorHidden || (!show && !enabled))
        return;
    if (keepPosition && show)
        restoreCursorPosition();
    else if (keepPosition)
        saveCursorPosition();
    // On a show the pointer has been moved by now, while still hidden, so it is not seen to jump.
    setCursorVisible(show);
    cursorHidden = !show;
}

void nControlMouse::saveCursorPosition() {
    if (const CFrame* frame = control.getFrame())
        savedPosition = frame->getCursorPosition();
}

void nControlMouse::restoreCursorPosition() {
    if (CFrame* frame = control.getFrame())
        frame->setCursorPosition(savedPosition);
}

void nControlMouse::setCursorVisible(bool visible) {
    if (CFrame* frame = control.getFrame())
        frame->showCursor(visible);
}

void nControlMouse::moveSavedPosition(float dx, float dy) {
    savedPosition.x += static_cast<int>(dx);
    savedPosition.y += static_cast<int>(dy);
}

} // namespace sonadrift
