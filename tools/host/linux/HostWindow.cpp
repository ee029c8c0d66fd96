/*
 * Gives an editor a top-level X11 window of fixed size, over a display connection of its own. The
 * constructor returns only once the window is mapped, so the other methods can rely on it. Methods
 * that change the window end with XSync, so the server has dealt with the request when they
 * return. After construction, events are taken only in closed, which must therefore be called
 * regularly.
 */
#include "tools/host/HostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>

namespace sonadrift::host {

struct HostWindow::State {
    // An editor has a size of its own, so the window manager is told not to offer another.
    void fixSize(int width, int height) const {
        XSizeHints hints{};
        // Equal smallest and largest sizes leave the user nothing to drag, so resize has to set
        // them anew.
        hints.flags = PMinSize | PMaxSize;
        hints.min_width = hints.max_width = width;
        hints.min_height = hints.max_height = height;
        XSetWMNormalHints(display, window, &hints);
    }

    Display* display = XOpenDisplay(nullptr);
    Window window = None;
    Atom closeRequest = None;
    bool closed = false;
};

HostWindow::HostWindow(const std::string& title, int width, int height) : state(std::make_unique<State>()) {
    Display* display = state->display;
    if (!display)
        throw std::runtime_error("cannot connect to the X server");

    state->window = XCreateSimpleWindow(display, DefaultRootWindow(display), 40, 60, width, height, 0, 0, 0);
    state->closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
    state->fixSize(width, height);
    // With this, the window manager's close button sends a message. Without it, the window manager
    // may simply cut the connection.
    XSetWMProtocols(display, state->window, &state->closeRequest, 1);
    XStoreName(display, state->window, title.c_str());

    // Must come before mapping, or the MapNotify that the loop below waits for would never be
    // delivered.
    XSelectInput(display, state->window, StructureNotifyMask);
    XMapWindow(display, state->window);
    for (XEvent event{}; event.type != MapNotify;)
        XNextEvent(display, &event);
}

HostWindow::~HostWindow() {
    // The window belongs to the connection, so it goes first.
    XDestroyWindow(state->display, state->window);
    XCloseDisplay(state->display);
}

void* HostWindow::nativeHandle() const {
    // An X window is a number, not an address: the pointer only carries it and must not be
    // followed.
    return std::bit_cast<void*>(state->window);
}

void HostWindow::resize(int width, int height) {
    state->fixSize(width, height);
    XResizeWindow(state->display, state->window, width, height);
    XSync(state->display, False);
}

HostWindow::Size HostWindow::size() const {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // Asks the server for the present size. The call insists on all the other outputs, which go
    // unused.
    XGetGeometry(state->display, state->window, &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

void HostWindow::moveTo(os::ScreenPoint position) {
    XMoveWindow(state->display, state->window, position.x, position.y);
    XSync(state->display, False);
}

os::ScreenPoint HostWindow::screenPosition() const {
    os::ScreenPoint position;
    Window child = None;
    // Translates the window's own corner to the root window. The position from XGetGeometry would
    // not do, being relative to the parent, which may be a frame of the window manager's.
    XTranslateCoordinates(state->display, state->window, DefaultRootWindow(state->display), 0, 0, &position.x,
                          &position.y, &child);
    return position;
}

void HostWindow::takeKeyboard() {
    XSetInputFocus(state->display, state->window, RevertToPointerRoot, CurrentTime);
    XSync(state->display, False);
}

bool HostWindow::hasKeyboard() const {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(state->display, &focus, &revertTo);
    // True only for this very window: if a child inside it has the focus, the answer is false.
    return focus == state->window;
}

bool HostWindow::closed() {
    // XPending does not block, so this empties the queue and returns at once. A close request only
    // sets the flag, which then stays set; the window itself lasts until the destructor.
    while (XPending(state->display) > 0) {
        XEvent event{};
        XNextEvent(state->display, &event);
        if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == state->closeRequest)
            state->closed = true;
    }
    return state->closed;
}

} // namespace sonadrift::host
