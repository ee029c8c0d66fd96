/*
 * Places a child window in the host's window and translates its messages into calls on a listener.
 * The window's user data leads from the static procedure to the object, whose handler either
 * answers a message or leaves it to the system's default. Pixels travel the other way, from the
 * listener's picture to the screen. Mouse capture lasts while buttons are held, and the keyboard
 * is borrowed from whoever had it and given back. OleScope at the end pairs the start and end of
 * OLE on one thread.
 */
#include "platform/os/Window.h"

#include "platform/os/Utf8.h"
#include "platform/os/windows/Native.h"
#include "platform/os/windows/WheelRouting.h"

#include <ole2.h>
#include <windowsx.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace sonadrift::os {

namespace {

std::uint32_t flagIfDown(int virtualKey, InputFlag flag) {
    // A negative state means that the key is down, as of the message being handled.
    return GetKeyState(virtualKey) < 0 ? flag : InputFlag{};
}

std::uint32_t heldKeys() {
    return flagIfDown(VK_SHIFT, shiftKey) | flagIfDown(VK_CONTROL, controlKey) | flagIfDown(VK_MENU, altKey);
}

// The coordinates are signed, as a drag can go beyond the left or top edge.
MouseEvent mouseEventAt(LPARAM point, std::uint32_t buttons) {
    return {GET_X_LPARAM(point), GET_Y_LPARAM(point), buttons | heldKeys()};
}

// The keys that type something are left to the character message that follows them.
std::optional<KeyEvent> commandKey(WPARAM virtualKey) {
    constexpr std::pair<WPARAM, Key> keysByCode[] = {
        {VK_BACK, Key::backspace}, {VK_TAB, Key::tab},   {VK_RETURN, Key::enter}, {VK_ESCAPE, Key::escape},
        {VK_END, Key::end},        {VK_HOME, Key::home}, {VK_LEFT, Key::left},    {VK_UP, Key::up},
        {VK_RIGHT, Key::right},    {VK_DOWN, Key::down}, {VK_DELETE, Key::del},
    };
    // One reading serves both the table and the letters typed with control, where virtual key 'C'
    // (67) becomes 'c' (99).
    const std::uint32_t flags = heldKeys();
    for (const auto& [code, key] : keysByCode) {
        if (code == virtualKey)
            return KeyEvent{key, 0, flags};
    }

    // Control with alt is how some keyboards type their third character.
    if ((flags & (controlKey | altKey)) == controlKey && virtualKey >= 'A' && virtualKey <= 'Z')
        return KeyEvent{Key::none, static_cast<char32_t>(virtualKey - 'A' + 'a'), flags};
    return std::nullopt;
}

// The object can outlast its window. Resizing, showing and taking the keyboard then do nothing.
class ChildWindow final : public Window {
public:
    explicit ChildWindow(WindowListener& listener) : listener(listener) {}
    ~ChildWindow() override;

    bool create(HWND parent, int width, int height);

    void* nativeHandle() const override { return window; }
    void resize(int width, int height) override;
    void show(const Area& changed) override;
    MouseEvent mouseState() const override;
    void takeKeyboard() override;
    void returnKeyboard() override;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM word, LPARAM number);

    // Each copy of the module in a process has a class of its own, as each has its own procedure.
    static std::wstring className() {
        return L"Sonadrift" + std::to_wstring(std::bit_cast<std::uintptr_t>(thisModule()));
    }

    std::optional<LRESULT> handle(UINT message, WPARAM word, LPARAM number);
    std::optional<LRESULT> handleButton(UINT message, LPARAM point);
    void paint();
    void copyPicture(HDC context, const RECT& area);
    void endDrag(LPARAM point);
    void pointerMoved(LPARAM point);
    bool wheelTurned(WPARAM turn, LPARAM screenPoint);
    void characterTyped(wchar_t unit);
    void focusLeftFor(HWND receiver);
    void detach();

    WindowListener& listener;
    HWND window = nullptr;      // Null again once the host has destroyed the parent.
    std::optional<HWND> lender; // Who had the keyboard, while it is borrowed.
    // Buttons that went down in here and have not come up yet. Zero means that no drag is on.
    std::uint32_t heldButtons = 0;
    // The first half of a surrogate pair, until the second arrives. Zero if none is waiting.
    wchar_t highSurrogate = 0;
};

bool ChildWindow::create(HWND parent, int width, int height) {
    const std::wstring name = className();
    WNDCLASSW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = thisModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    RegisterClassW(&windowClass); // Fails harmlessly for every window but the first.

    window = CreateWindowExW(0, name.c_str(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, width, height, parent,
                             nullptr, thisModule(), nullptr);
    if (!window)
        return false;
    // Messages sent during the creation find no object yet and get the default treatment, so the
    // listener hears nothing before the window is set up.
    SetWindowLongPtrW(window, GWLP_USERDATA, std::bit_cast<LONG_PTR>(this));
    addFrameWindow(window);
    return true;
}

// The keyboard goes back while the window still exists. Detaching before the destruction keeps the
// messages that this sends away from an object that is half gone.
ChildWindow::~ChildWindow() {
    returnKeyboard();
    if (const HWND doomed = window) {
        detach();
        DestroyWindow(doomed);
    }
    UnregisterClassW(className().c_str(), thisModule()); // Fails harmlessly for every window but the last.
}

// Runs from the destructor or from WM_NCDESTROY, whichever comes first. The null that it leaves
// keeps the destructor from destroying the window twice.
void ChildWindow::detach() {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    removeFrameWindow(std::exchange(window, nullptr));
}

void ChildWindow::resize(int width, int height) {
    if (window)
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Draws at once, without waiting for a paint message.
void ChildWindow::show(const Area& changed) {
    if (const HDC context = window ? GetDC(window) : nullptr) {
        copyPicture(context, {changed.x, changed.y, changed.x + changed.width, changed.y + changed.height});
        ReleaseDC(window, context);
    }
}

void ChildWindow::paint() {
    PAINTSTRUCT request{};
    // The area goes by reference, so it is read only after BeginPaint has filled it in, whatever
    // the order of the arguments.
    copyPicture(BeginPaint(window, &request), request.rcPaint);
    EndPaint(window, &request);
}

// Hands over only the rows that are wanted, as a picture of their own.
void ChildWindow::copyPicture(HDC context, const RECT& area) {
    const Picture picture = listener.picture();
    // Clipping to the picture keeps the pixel index below within its bounds. An empty picture ends
    // here too.
    const RECT whole{0, 0, picture.width, picture.height};
    RECT part{};
    if (!IntersectRect(&part, &area, &whole))
        return;

    const int rows = part.bottom - part.top;
    // The strip counts as a picture that starts at its own row 0. For rows 100 to 149 of a picture
    // 400 wide, it has 50 rows and starts at pixel 40000.
    const BITMAPINFO format = topDownFormat(picture.width, rows);
    SetDIBitsToDevice(context, part.left, part.top, part.right - part.left, rows, part.left, 0, 0, rows,
                      &picture.pixels[part.top * picture.width], &format, DIB_RGB_COLORS);
}

// Asks for the present state, without needing a mouse message.
MouseEvent ChildWindow::mouseState() const {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    return {point.x, point.y,
            heldKeys() | flagIfDown(VK_LBUTTON, leftButton) | flagIfDown(VK_MBUTTON, middleButton) |
                flagIfDown(VK_RBUTTON, rightButton)};
}

void ChildWindow::takeKeyboard() {
    if (!window)
        return;
    // A second call while the keyboard is borrowed keeps the first lender, or the window would
    // note itself. A lender of null still means borrowed, from nobody on this thread.
    const HWND previous = SetFocus(window);
    if (!lender)
        lender = previous;
}

void ChildWindow::returnKeyboard() {
    // The loan ends before the focus moves, so the WM_KILLFOCUS that SetFocus sends finds no
    // lender and reports no loss. If the focus is already elsewhere, it stays there. If the lender
    // no longer exists, the parent gets it.
    const auto previous = std::exchange(lender, std::nullopt);
    if (previous && window && GetFocus() == window)
        SetFocus(*previous != window && IsWindow(*previous) ? *previous : GetParent(window));
}

LRESULT CALLBACK ChildWindow::procedure(HWND window, UINT message, WPARAM word, LPARAM number) {
    auto* self = std::bit_cast<ChildWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Stays empty if the handler throws, and the default procedure then takes the message. Being
    // local, it also survives the destruction of the object by the listener.
    std::optional<LRESULT> result;
    if (self)
        calledByWindows([&] { result = self->handle(message, word, number); });
    return result ? *result : DefWindowProcW(window, message, word, number);
}

// The listener may destroy the window, so telling it is the last thing that each case does.
std::optional<LRESULT> ChildWindow::handle(UINT message, WPARAM word, LPARAM number) {
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // Claims the erasing as done, since painting covers the area and a cleared background would
    // flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_MOUSEMOVE: pointerMoved(number); return 0;
    // A turn that the listener has no use for goes to the default procedure, which passes it to
    // the parent.
    case WM_MOUSEWHEEL: return wheelTurned(word, number) ? std::optional<LRESULT>(0) : std::nullopt;
    // Only while the keyboard is borrowed does the window claim the keys that a dialog would use
    // for itself.
    case WM_GETDLGCODE: return lender ? DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS : 0;
    case WM_CHAR: characterTyped(static_cast<wchar_t>(word)); return 0;
    case WM_NCDESTROY: detach(); return std::nullopt;
    case WM_KEYDOWN:
        if (const auto key = commandKey(word))
            listener.keyDown(*key);
        return 0;
    case WM_KILLFOCUS: focusLeftFor(std::bit_cast<HWND>(word)); return 0;
    case WM_MOUSELEAVE:
        if (heldButtons == 0)
            listener.mouseLeft();
        return 0;
    // The release at the end of a drag also leads here, but no button is held by then, so only a
    // capture taken away in mid-drag is reported.
    case WM_CAPTURECHANGED:
        if (std::bit_cast<HWND>(number) != window && std::exchange(heldButtons, 0) != 0)
            listener.mouseCaptureLost();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(word) != WA_INACTIVE)
            installMouseWheelHook();
        else
            removeMouseWheelHook();
        return 0;
    default: return handleButton(message, number);
    }
}

std::optional<LRESULT> ChildWindow::handleButton(UINT message, LPARAM point) {
    struct Button {
        InputFlag flag;
        UINT down, secondDown, up;
    };
    constexpr Button buttons[] = {
        {leftButton, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
        {middleButton, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
        {rightButton, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
    };

    for (const auto& [flag, down, secondDown, up] : buttons) {
        // With CS_DBLCLKS, the second press of a double click arrives as its own message in place
        // of the usual one.
        if (message == down || message == secondDown) {
            heldButtons |= flag;
            SetCapture(window);
            if (lender)
                takeKeyboard();
            listener.mouseDown(mouseEventAt(point, message == down ? flag : InputFlag{flag | doubleClick}));
            return 0;
        }
        // A release whose press happened elsewhere is not reported.
        if (message == up && (heldButtons & flag) != 0) {
            heldButtons &= ~flag;
            // The capture lasts until the last button is up. It ends before the listener is told,
            // as the window may be gone after that.
            if (heldButtons == 0)
                endDrag(point);
            listener.mouseUp(mouseEventAt(point, flag));
            return 0;
        }
    }
    return std::nullopt;
}

// A leaving during the drag was passed over, and the system does not report it again.
void ChildWindow::endDrag(LPARAM point) {
    ReleaseCapture();
    RECT inside{};
    GetClientRect(window, &inside);
    // Posted rather than sent, so that the listener hears of the release first and of the leaving
    // afterwards.
    if (!PtInRect(&inside, {GET_X_LPARAM(point), GET_Y_LPARAM(point)}))
        PostMessageW(window, WM_MOUSELEAVE, 0, 0);
}

void ChildWindow::pointerMoved(LPARAM point) {
    // The system reports a leaving once for each request, so every move asks again.
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window, 0};
    TrackMouseEvent(&tracking);
    listener.mouseMoved(mouseEventAt(point, heldButtons));
}

bool ChildWindow::wheelTurned(WPARAM turn, LPARAM screenPoint) {
    // Wheel messages carry screen coordinates, unlike the other mouse messages handled here.
    POINT point{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    ScreenToClient(window, &point);
    // Counts in notches: a distance of -240 becomes -2.
    return listener.mouseWheel({point.x, point.y, heldKeys()}, GET_WHEEL_DELTA_WPARAM(turn) / WHEEL_DELTA);
}

// A host may focus its own window at every click, also at one that is meant for a menu in here. The press that follows
// then fetches the keyboard back.
void ChildWindow::focusLeftFor(HWND receiver) {
    // With the pointer over this window and the receiver under the same top-level window, the loss
    // is taken for the host's reaction to a click, and the loan goes on. A null receiver has no
    // such root, so it counts as a real loss.
    POINT pointer{};
    GetCursorPos(&pointer);
    const bool isForAClickHere =
        WindowFromPoint(pointer) == window && GetAncestor(receiver, GA_ROOT) == GetAncestor(window, GA_ROOT);
    if (!isForAClickHere && std::exchange(lender, std::nullopt))
        listener.keyboardFocusLost();
}

void ChildWindow::characterTyped(wchar_t unit) {
    // A first half is stored and the call ends. For U+1F600, D83D waits here until DE00 completes
    // it. Any other unit clears the store, and a second half without a first is dropped.
    const wchar_t high = std::exchange(highSurrogate, isHighSurrogate(unit) ? unit : L'\0');
    if (!isPrintable(unit) || highSurrogate != 0 || (isLowSurrogate(unit) && high == 0))
        return;

    const char32_t character = isLowSurrogate(unit) ? joinSurrogates(high, unit) : unit;
    // Control and alt are left out, so a character that takes both to type still arrives as plain
    // text.
    listener.keyDown({character == U' ' ? Key::space : Key::none, character, heldKeys() & shiftKey});
}

} // namespace

// Gives null if the system refuses the window.
std::unique_ptr<Window> Window::open(void* parent, int width, int height, WindowListener& listener) {
    auto window = std::make_unique<ChildWindow>(listener);
    return window->create(static_cast<HWND>(parent), width, height) ? std::move(window) : nullptr;
}

struct OleScope::State {
    // OLE that was already running on this thread also counts as success, and it needs its own
    // matching OleUninitialize.
    bool initialised = SUCCEEDED(OleInitialize(nullptr));
    DWORD thread = GetCurrentThreadId();
};

OleScope::OleScope() : state(std::make_unique<State>()) {}

// On any other thread this would take away what the host set up there.
OleScope::~OleScope() {
    if (state->initialised && state->thread == GetCurrentThreadId())
        OleUninitialize();
}

} // namespace sonadrift::os
