// XConnection: a connection of the module's own to the X server, whose events the host's run loop fetches.
#pragma once

#include "platform/os/Cursor.h"
#include "platform/os/linux/Subscription.h"

#include <X11/Xlib.h>

#include <optional>

namespace sonadrift::os {

using XWindowId = ::Window;

// [window's thread] A request that fails is simply without effect.
class XConnection {
public:
    using EventHandler = std::function<void(XEvent&)>;

    struct Pointer {
        ScreenPoint position;
        unsigned state = 0; // The buttons and modifier keys that are held.
    };

    XConnection();

    Display* display() const { return connection.get(); } // Null when there is no server.
    XWindowId root() const { return DefaultRootWindow(display()); }
    Atom atom(const char* name) const { return XInternAtom(display(), name, False); }
    Pointer queryPointer(XWindowId relativeTo) const;
    XWindowId topLevelOf(XWindowId window) const; // None for what is no window, or the root.

    void listen(EventHandler onEvent); // The handler may destroy the connection.

private:
    struct Closer {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };

    void dispatchEvents();

    std::unique_ptr<Display, Closer> connection;
    std::shared_ptr<EventHandler> handler;
    std::optional<Subscription> reader;
    std::optional<Subscription> sweeper;
};

} // namespace sonadrift::os
