// OtherProgram: another client of the X server, which sees only what the module really tells the server.
#pragma once

// GoogleTest goes first, as X makes macros of names that it uses.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <vector>

namespace sonadrift::test {

struct OtherProgram {
    OtherProgram() = default;
    ~OtherProgram() { XCloseDisplay(display); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    // Xlib hands out each 32-bit item as a long.
    template <class Item>
    std::vector<Item> property(Window holder, Atom name) const {
        Atom type = None;
        int bits = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, holder, name, 0, 1024, False, AnyPropertyType, &type, &bits, &count, &remaining,
                           &data);
        const auto* first = reinterpret_cast<const Item*>(data);
        std::vector<Item> items(first, first + count);
        XFree(data);
        return items;
    }

    Display* display = XOpenDisplay(nullptr);
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
};

} // namespace sonadrift::test
