#include "platform/os/Cursor.h"

#include "platform/os/ModuleWide.h"
#include "platform/os/linux/XDesktop.h"

#include <vector>

namespace sonadrift::os {

namespace {

// A window that the host closes late still leaves the list.
constinit ModuleWide<std::vector<const CursorArea*>> openAreas;
constinit std::vector<const CursorArea*>& areas = *openAreas;
int unmatchedHides = 0;

} // namespace

CursorArea::CursorArea(const XConnection& connection, XWindowId window)
    : display(connection.display()), window(window) {
    areas.push_back(this);
}

CursorArea::~CursorArea() {
    std::erase(areas, this);
}

void CursorArea::showCursor(bool show) const {
    if (show) {
        XUndefineCursor(display, window);
    } else {
        constexpr char noInk = 0;
        XColor black{};
        const Pixmap empty = XCreateBitmapFromData(display, window, &noInk, 1, 1);
        const Cursor invisible = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
        XDefineCursor(display, window, invisible);
        XFreeCursor(display, invisible);
        XFreePixmap(display, empty);
    }
    XFlush(display);
}

void showCursor(bool show) {
    unmatchedHides += show ? -1 : 1;
    for (const CursorArea* area : areas)
        area->showCursor(unmatchedHides <= 0);
}

ScreenPoint cursorPosition() {
    const XConnection connection;
    return connection.display() ? connection.queryPointer(connection.root()).position : ScreenPoint{};
}

void setCursorPosition(ScreenPoint position) {
    const XConnection connection;
    if (connection.display())
        XWarpPointer(connection.display(), None, connection.root(), 0, 0, 0, 0, position.x, position.y);
}

} // namespace sonadrift::os
