#include "platform/os/linux/XConnection.h"

#include <X11/Xlibint.h>

namespace sonadrift::os {

// The library's error handler belongs to the host and usually ends the process. A hook on this connection alone drops
// errors before they get there: they are to be expected whenever the host destroys the parent window first.
XConnection::XConnection() : connection(XOpenDisplay(nullptr)) {
    for (int code = BadRequest; connection && code <= BadImplementation; ++code)
        XESetWireToError(display(), code, [](Display*, XErrorEvent*, xError*) -> Bool { return False; });
}

XConnection::Pointer XConnection::queryPointer(XWindowId relativeTo) const {
    Pointer pointer;
    XWindowId unusedWindow = None;
    int unusedCoordinate = 0;
    XQueryPointer(display(), relativeTo, &unusedWindow, &unusedWindow, &unusedCoordinate, &unusedCoordinate,
                  &pointer.position.x, &pointer.position.y, &pointer.state);
    return pointer;
}

XWindowId XConnection::topLevelOf(XWindowId window) const {
    XWindowId screenRoot = None;
    XWindowId parent = None;
    XWindowId* children = nullptr;
    unsigned childCount = 0;
    while (XQueryTree(display(), window, &screenRoot, &parent, &children, &childCount)) {
        XFree(children);
        if (parent == screenRoot)
            return window;
        window = parent;
    }
    return None;
}

// Any request may read events off the socket, and those no longer wake the reader; the sweeper finds them.
void XConnection::listen(EventHandler onEvent) {
    constexpr std::chrono::milliseconds sweepPeriod{10};
    handler = std::make_shared<EventHandler>(std::move(onEvent));
    reader.emplace(XConnectionNumber(display()), [this] { dispatchEvents(); });
    sweeper.emplace(sweepPeriod, [this] { dispatchEvents(); });
}

void XConnection::dispatchEvents() {
    const std::weak_ptr<EventHandler> whileAlive = handler;
    while (!whileAlive.expired() && XPending(display()) > 0) {
        XEvent event;
        XNextEvent(display(), &event);
        const EventHandler onEvent = *handler;
        onEvent(event);
    }
}

} // namespace sonadrift::os
