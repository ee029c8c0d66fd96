// What the open windows have to do with the pointer and the clipboard. [window's thread]
#pragma once

#include "platform/os/linux/XConnection.h"

namespace sonadrift::os {

// X hides the pointer window by window, so each of the module's windows holds one of these.
class CursorArea {
public:
    CursorArea(const XConnection& connection, XWindowId window);
    ~CursorArea();
    CursorArea(const CursorArea&) = delete;
    CursorArea& operator=(const CursorArea&) = delete;

    void showCursor(bool show) const;

private:
    Display* display;
    XWindowId window;
};

// Whoever owns the clipboard must answer for it, and with the last window the module may lose its run loop. The text
// can then still be pasted within the process, until something else is copied.
void giveUpClipboard();

} // namespace sonadrift::os
