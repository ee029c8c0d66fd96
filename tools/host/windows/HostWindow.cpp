/*
 * Wraps a fixed-size top-level window whose callers deal in the client area alone. Sizes and
 * positions pass through withBorder on their way to SetWindowPos, which wants the outer frame. A
 * close request only sets a flag for closed() to read; the window itself lives until the
 * destructor.
 */
#include "tools/host/HostWindow.h"

#include <windows.h>

#include <stdexcept>

namespace sonadrift::host {

namespace {

constexpr const char* className = "SonadriftHost";
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The window's one word of user data is the closed flag.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefWindowProcA would answer WM_CLOSE by destroying the window, leaving state->window stale
    // while the object still uses it.
    if (message != WM_CLOSE)
        return DefWindowProcA(window, message, wParam, lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, TRUE);
    return 0;
}

RECT withBorder(RECT inside) {
    AdjustWindowRect(&inside, style, FALSE);
    return inside;
}

} // namespace

struct HostWindow::State {
    HWND window = nullptr;
};

HostWindow::HostWindow(const std::string& title, int width, int height) : state(std::make_unique<State>()) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = className;
    // For a second window this fails because the class exists, and CreateWindowA uses the earlier
    // registration.
    RegisterClassA(&windowClass);

    state->window =
        CreateWindowA(className, title.c_str(), style, 40, 60, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!state->window)
        throw std::runtime_error("cannot create a window");
    // The window was created with no size, so it gets its real one before it is shown.
    resize(width, height);
    ShowWindow(state->window, SW_SHOW);
    UpdateWindow(state->window);
}

HostWindow::~HostWindow() {
    DestroyWindow(state->window);
}

void* HostWindow::nativeHandle() const {
    return state->window;
}

void HostWindow::resize(int width, int height) {
    const RECT outside = withBorder({0, 0, width, height});
    SetWindowPos(state->window, nullptr, 0, 0, outside.right - outside.left, outside.bottom - outside.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HostWindow::Size HostWindow::size() const {
    RECT inside{};
    GetClientRect(state->window, &inside);
    return {inside.right - inside.left, inside.bottom - inside.top};
}

void HostWindow::moveTo(os::ScreenPoint position) {
    // An empty rectangle at the wanted client corner grows into the frame around it. With an 8
    // pixel border and 31 pixels above the client area, (100, 100) puts the frame at (92, 69).
    const RECT outside = withBorder({position.x, position.y, position.x, position.y});
    SetWindowPos(state->window, nullptr, outside.left, outside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

os::ScreenPoint HostWindow::screenPosition() const {
    POINT corner{};
    ClientToScreen(state->window, &corner);
    return {corner.x, corner.y};
}

void HostWindow::takeKeyboard() {
    SetForegroundWindow(state->window);
    SetFocus(state->window);
}

bool HostWindow::hasKeyboard() const {
    // GetFocus sees only the calling thread's focus, and a focused child window does not count as
    // this one.
    return GetFocus() == state->window;
}

bool HostWindow::closed() {
    return GetWindowLongPtrA(state->window, GWLP_USERDATA) != 0;
}

} // namespace sonadrift::host
