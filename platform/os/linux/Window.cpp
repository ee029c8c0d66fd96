#include "platform/os/Window.h"

#include "platform/os/Utf8.h"
#include "platform/os/linux/XDesktop.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cuchar>
#include <utility>

namespace sonadrift::os {

namespace {

constexpr int depthBits = 24;
constexpr std::uint32_t anyButton = leftButton | middleButton | rightButton;

// Keys are asked for only while the keyboard is borrowed, or the pointer's window would swallow the host's shortcuts.
constexpr long usualEvents =
    ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask | FocusChangeMask;

int openWindowCount = 0;

std::uint32_t flagsOfState(unsigned state) {
    constexpr std::pair<unsigned, InputFlag> flagsByMask[] = {
        {Button1Mask, leftButton}, {Button2Mask, middleButton}, {Button3Mask, rightButton},
        {ShiftMask, shiftKey},     {ControlMask, controlKey},   {Mod1Mask, altKey},
    };
    std::uint32_t flags = 0;
    for (const auto& [mask, flag] : flagsByMask)
        flags |= (state & mask) != 0 ? flag : InputFlag{};
    return flags;
}

MouseEvent mouseEventOf(const XButtonEvent& event) {
    const bool isButton = event.button >= Button1 && event.button <= Button3;
    const std::uint32_t button = isButton ? flagsOfState(Button1Mask << (event.button - Button1)) : 0;
    return {event.x, event.y, (flagsOfState(event.state) & ~anyButton) | button};
}

// Xlib spells what a key types in the encoding of the host's locale. Answers 0 for a control character or none.
char32_t printableCharacter(std::string_view typed) {
    char32_t character = 0;
    std::mbstate_t state{};
    std::mbrtoc32(&character, typed.data(), typed.size(), &state);
    return isPrintable(character) ? character : 0;
}

KeyEvent keyEventOf(XKeyEvent& event) {
    constexpr std::pair<KeySym, Key> keysBySymbol[] = {
        {XK_BackSpace, Key::backspace},
        {XK_Tab, Key::tab},
        {XK_Return, Key::enter},
        {XK_KP_Enter, Key::enter},
        {XK_Escape, Key::escape},
        {XK_space, Key::space},
        {XK_End, Key::end},
        {XK_KP_End, Key::end},
        {XK_Home, Key::home},
        {XK_KP_Home, Key::home},
        {XK_Left, Key::left},
        {XK_KP_Left, Key::left},
        {XK_Up, Key::up},
        {XK_KP_Up, Key::up},
        {XK_Right, Key::right},
        {XK_KP_Right, Key::right},
        {XK_Down, Key::down},
        {XK_KP_Down, Key::down},
        {XK_Delete, Key::del},
        {XK_KP_Delete, Key::del},
    };
    constexpr KeySym unicodeMark = 0x01000000;

    KeySym symbol = NoSymbol;
    std::array<char, 8> typed{};
    XLookupString(&event, typed.data(), typed.size(), &symbol, nullptr);

    KeyEvent key{.flags = flagsOfState(event.state) & ~anyButton};
    if (const auto* found = std::ranges::find(keysBySymbol, symbol, &std::pair<KeySym, Key>::first);
        found != std::end(keysBySymbol))
        key.key = found->second;

    if ((key.flags & controlKey) != 0 && symbol >= XK_A && symbol <= XK_Z)
        symbol += XK_a - XK_A;
    if ((symbol >= XK_space && symbol <= XK_ydiaeresis) || (symbol & ~0xFFFFFFUL) == unicodeMark)
        key.character = static_cast<char32_t>(symbol & ~unicodeMark);
    else
        key.character = printableCharacter({typed.data(), typed.size()});
    return key;
}

class XChildWindow final : public Window {
public:
    explicit XChildWindow(WindowListener& listener) : listener(listener) { ++openWindowCount; }
    ~XChildWindow() override;

    bool create(XWindowId parent, int width, int height);

    void* nativeHandle() const override { return std::bit_cast<void*>(window); }
    void resize(int width, int height) override;
    void show(const Area& changed) override;
    MouseEvent mouseState() const override;
    void takeKeyboard() override;
    void returnKeyboard() override;

private:
    struct Focus {
        XWindowId window = None;
        int revertTo = RevertToParent;
    };

    Focus currentFocus() const;
    bool isUnderPointer() const;
    void handle(XEvent& event);
    void buttonPressed(const XButtonEvent& event);
    void pointerMoved(XEvent& event);
    void focusLeft(const XFocusChangeEvent& event);

    WindowListener& listener;
    XConnection connection; // Closing it frees all that was made through it.
    Display* display = connection.display();
    XWindowId window = None;
    GC graphics = nullptr;
    std::optional<CursorArea> cursorArea;
    std::optional<Focus> lender; // Who had the keyboard, while it is borrowed.
    std::uint32_t heldButtons = 0;
    XButtonEvent firstClick{};
};

bool XChildWindow::create(XWindowId parent, int width, int height) {
    XWindowAttributes parentAttributes{};
    XVisualInfo visual{};
    if (!display || !XGetWindowAttributes(display, parent, &parentAttributes) ||
        !XMatchVisualInfo(display, XScreenNumberOfScreen(parentAttributes.screen), depthBits, TrueColor, &visual))
        return false;

    // The parent may have another depth, so nothing is inherited from it.
    XSetWindowAttributes attributes{};
    attributes.event_mask = usualEvents;
    attributes.bit_gravity = NorthWestGravity;
    attributes.colormap = XCreateColormap(display, parentAttributes.root, visual.visual, AllocNone);
    window = XCreateWindow(display, parent, 0, 0, std::max(width, 1), std::max(height, 1), 0, depthBits, InputOutput,
                           visual.visual, CWEventMask | CWBitGravity | CWColormap | CWBorderPixel, &attributes);
    graphics = XCreateGC(display, window, 0, nullptr);

    constexpr std::array<long, 2> versionAndMapped{0, 1};
    const Atom embedInfo = connection.atom("_XEMBED_INFO");
    XChangeProperty(display, window, embedInfo, embedInfo, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(versionAndMapped.data()), versionAndMapped.size());
    XMapWindow(display, window);
    XSync(display, False);

    cursorArea.emplace(connection, window);
    connection.listen([this](XEvent& event) { handle(event); });
    return true;
}

XChildWindow::~XChildWindow() {
    returnKeyboard();
    if (graphics) {
        XFreeGC(display, graphics);
        XDestroyWindow(display, window);
    }
    if (--openWindowCount == 0)
        giveUpClipboard();
}

void XChildWindow::resize(int width, int height) {
    XResizeWindow(display, window, std::max(width, 1), std::max(height, 1));
    XFlush(display);
}

void XChildWindow::show(const Area& changed) {
    const Picture picture = listener.picture();
    const int left = std::max(changed.x, 0);
    const int top = std::max(changed.y, 0);
    const int right = std::min(changed.x + changed.width, picture.width);
    const int bottom = std::min(changed.y + changed.height, picture.height);
    if (right <= left || bottom <= top)
        return;

    XImage image{};
    image.width = picture.width;
    image.height = picture.height;
    image.format = ZPixmap;
    image.data = const_cast<char*>(reinterpret_cast<const char*>(picture.pixels.data())); // Only ever read.
    image.byte_order = image.bitmap_bit_order = LSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = depthBits;
    XInitImage(&image);
    XPutImage(display, window, graphics, &image, left, top, left, top, right - left, bottom - top);
    XFlush(display);
}

MouseEvent XChildWindow::mouseState() const {
    const auto [position, state] = connection.queryPointer(window);
    return {position.x, position.y, flagsOfState(state)};
}

XChildWindow::Focus XChildWindow::currentFocus() const {
    Focus focus;
    XGetInputFocus(display, &focus.window, &focus.revertTo);
    return focus;
}

void XChildWindow::takeKeyboard() {
    if (!lender)
        lender = currentFocus();
    XSelectInput(display, window, usualEvents | KeyPressMask);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

void XChildWindow::returnKeyboard() {
    if (!lender)
        return;
    XSelectInput(display, window, usualEvents);
    if (currentFocus().window == window)
        XSetInputFocus(display, lender->window, lender->revertTo, CurrentTime);
    XSync(display, False);
    lender.reset();
}

// The listener may destroy the window, so telling it is the last thing that each case does.
void XChildWindow::handle(XEvent& event) {
    switch (event.type) {
    case Expose: return show({event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
    case ButtonPress: return buttonPressed(event.xbutton);
    case MotionNotify: return pointerMoved(event);
    case FocusOut: return focusLeft(event.xfocus);
    case KeyPress: listener.keyDown(keyEventOf(event.xkey)); return;
    case ButtonRelease:
        if (const MouseEvent release = mouseEventOf(event.xbutton); (release.flags & heldButtons) != 0) {
            heldButtons &= ~release.flags;
            listener.mouseUp(release);
        }
        return;
    case LeaveNotify:
        // Window managers grab the pointer for a moment at each click, which is no leaving.
        if (heldButtons == 0 && event.xcrossing.mode != NotifyGrab)
            listener.mouseLeft();
        return;
    default: return;
    }
}

void XChildWindow::buttonPressed(const XButtonEvent& event) {
    constexpr Time doubleClickMs = 400;
    constexpr int doubleClickPx = 4;

    MouseEvent press = mouseEventOf(event);
    if (event.button == Button4 || event.button == Button5) {
        listener.mouseWheel(press, event.button == Button4 ? 1 : -1);
        return;
    }
    if ((press.flags & anyButton) == 0)
        return;

    const bool isSecondClick =
        event.button == firstClick.button && event.time - firstClick.time <= doubleClickMs &&
        std::max(std::abs(event.x - firstClick.x), std::abs(event.y - firstClick.y)) <= doubleClickPx;
    firstClick = isSecondClick ? XButtonEvent{} : event;
    heldButtons |= press.flags & anyButton;
    if (isSecondClick)
        press.flags |= doubleClick;
    listener.mouseDown(press);
}

void XChildWindow::pointerMoved(XEvent& event) {
    // Of several moves in a row only the last matters.
    for (XEvent next; XEventsQueued(display, QueuedAlready) > 0; XNextEvent(display, &event)) {
        XPeekEvent(display, &next);
        if (next.type != MotionNotify)
            break;
    }

    const MouseEvent move{event.xmotion.x, event.xmotion.y, flagsOfState(event.xmotion.state)};
    if (heldButtons != 0 && (move.flags & heldButtons) == 0) {
        heldButtons = 0;
        return listener.mouseCaptureLost();
    }
    listener.mouseMoved(move);
}

bool XChildWindow::isUnderPointer() const {
    const MouseEvent pointer = mouseState();
    const Picture picture = listener.picture();
    return pointer.x >= 0 && pointer.y >= 0 && pointer.x < picture.width && pointer.y < picture.height;
}

void XChildWindow::focusLeft(const XFocusChangeEvent& event) {
    // The event may be an old one, from returning the keyboard just before borrowing it anew.
    const Focus focus = currentFocus();
    if (!lender || event.mode == NotifyGrab || focus.window == window)
        return;

    // A window manager focuses the host's window at every click, also at one that is meant for a menu in here.
    if (isUnderPointer() && connection.topLevelOf(focus.window) == connection.topLevelOf(window)) {
        lender = focus;
        return takeKeyboard();
    }
    returnKeyboard();
    listener.keyboardFocusLost();
}

} // namespace

std::unique_ptr<Window> Window::open(void* parent, int width, int height, WindowListener& listener) {
    auto window = std::make_unique<XChildWindow>(listener);
    return window->create(std::bit_cast<XWindowId>(parent), width, height) ? std::move(window) : nullptr;
}

struct OleScope::State {};

OleScope::OleScope() = default;

OleScope::~OleScope() = default;

} // namespace sonadrift::os
