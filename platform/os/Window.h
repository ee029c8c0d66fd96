// Window: a child of the host's window that shows pixels drawn elsewhere and reports what the user does in it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace sonadrift::os {

// The buttons and modifier keys of an event, or-ed together.
enum InputFlag : std::uint32_t {
    leftButton = 2,
    middleButton = 4,
    rightButton = 8,
    shiftKey = 16,
    controlKey = 32,
    altKey = 64,
    doubleClick = 1024,
};

// In window pixels; during a drag the point may lie outside. A press or release names the button that changed,
// a move all that are held.
struct MouseEvent {
    int x = 0;
    int y = 0;
    std::uint32_t flags = 0;
};

enum class Key { none, backspace, tab, enter, escape, space, end, home, left, up, right, down, del };

struct KeyEvent {
    Key key = Key::none;
    char32_t character = 0; // What the key types, or 0. With the control key held: the plain lower-case letter.
    std::uint32_t flags = 0;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels as 0xAARRGGBB, rows top-down without gaps. The window ignores the alpha.
struct Picture {
    std::span<const std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

// Any of the events may destroy the window.
class WindowListener {
public:
    virtual Picture picture() = 0; // What the window shows; asked whenever a piece of it must be painted.
    virtual void mouseDown(const MouseEvent& event) = 0;
    virtual void mouseUp(const MouseEvent& event) = 0;
    virtual void mouseMoved(const MouseEvent& event) = 0;
    virtual void mouseLeft() = 0;
    virtual void mouseCaptureLost() = 0;                               // A drag ended without its release.
    virtual bool mouseWheel(const MouseEvent& event, int notches) = 0; // Positive is away from the user.
    virtual bool keyDown(const KeyEvent& event) = 0;
    virtual void keyboardFocusLost() = 0;

protected:
    ~WindowListener() = default;
};

// [window's thread]
class Window {
public:
    // The parent is the host's HWND or X window number. Null when no window can be made.
    static std::unique_ptr<Window> open(void* parent, int width, int height, WindowListener& listener);
    virtual ~Window() = default;

    virtual void* nativeHandle() const = 0;
    virtual void resize(int width, int height) = 0;
    virtual void show(const Area& changed) = 0; // Puts that piece of the listener's picture on the screen.
    virtual MouseEvent mouseState() const = 0;  // Where the pointer is now, and what is held.

    // Hosts keep the keyboard for their shortcuts, so it is borrowed only while the user types or walks a menu.
    virtual void takeKeyboard() = 0;
    virtual void returnKeyboard() = 0;
};

// Keeps the system's object services ready on the calling thread, which its dialogs rely on. Idle on Linux.
class OleScope {
public:
    OleScope();
    ~OleScope();
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace sonadrift::os
