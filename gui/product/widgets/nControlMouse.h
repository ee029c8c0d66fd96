// nControlMouse: a mix-in for controls that hide the pointer while they are dragged and put it back afterwards, so that
// a long drag does not carry the pointer away from the control.
#pragma once

#include "platform/os/Cursor.h"

namespace sonadrift {

class CView;

// [window's thread]
class nControlMouse {
public:
    explicit nControlMouse(const CView& control) : control(control) {}
    nControlMouse(const nControlMouse&) = delete;
    nControlMouse& operator=(const nControlMouse&) = delete;
    virtual ~nControlMouse() = default;

    void setEnabled(bool hidesCursor) { enabled = hidesCursor; }

    // Hides and shows take turns, beginning with a hide, and a call out of turn does nothing. Only a hide asks
    // whether the mix-in is enabled: a hidden pointer always comes back.
    void showCursor(bool show, bool keepPosition);

    void saveCursorPosition();
    void restoreCursorPosition();
    void setCursorVisible(bool visible);
    void moveSavedPosition(float dx, float dy);

private:
    const CView& control;
    bool enabled = true;
    bool cursorHidden = false;
    os::ScreenPoint savedPosition;
};

} // namespace sonadrift
