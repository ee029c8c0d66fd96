/*
 * Lists the module's windows and runs a mouse hook that sends wheel turns to the listed window
 * under the pointer. One mutex guards both the list and the hook's handle, since windows may live
 * on different threads.
 */
#include "platform/os/windows/WheelRouting.h"

#include "platform/os/ModuleWide.h"
#include "platform/os/MouseWheelHook.h"
#include "platform/os/windows/Native.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <utility>
#include <vector>

namespace sonadrift::os {

namespace {

// A window that a host closes from its exit handler still leaves the list.
ModuleWide<std::mutex> frameWindowsMutex; // A host may give each editor a thread of its own.
constinit ModuleWide<std::vector<HWND>> frameWindows;
std::mutex& mutex = *frameWindowsMutex;
constinit std::vector<HWND>& gFrameWindows = *frameWindows;
HHOOK hook = nullptr;

// The lock is gone before the hook sends its message. The receiver may close its window and take
// the same mutex in removeFrameWindow.
bool isFrameWindow(HWND window) {
    const std::scoped_lock lock(mutex);
    return std::ranges::find(gFrameWindows, window) != gFrameWindows.end();
}

// The caller holds the mutex.
void unhook() {
    if (hook)
        UnhookWindowsHookEx(std::exchange(hook, nullptr));
}

LRESULT CALLBACK mouseWheelHookProc(int code, WPARAM message, LPARAM record) {
    constexpr LRESULT swallowed = -1;
    if (code >= 0 && message == WM_MOUSEWHEEL) {
        const auto& turn = *std::bit_cast<const MOUSEHOOKSTRUCTEX*>(record);
        if (const HWND window = WindowFromPoint(turn.pt); isFrameWindow(window)) {
            // Only the distance is passed on. The low word, for held keys, stays zero, as the
            // receiving window asks for the keys itself.
            SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, HIWORD(turn.mouseData)),
                         MAKELPARAM(turn.pt.x, turn.pt.y));
            return swallowed;
        }
    }
    return CallNextHookEx(nullptr, code, message, record);
}

} // namespace

void addFrameWindow(HWND window) {
    const std::scoped_lock lock(mutex);
    gFrameWindows.push_back(window);
}

void removeFrameWindow(HWND window) {
    const std::scoped_lock lock(mutex);
    std::erase(gFrameWindows, window);
    if (gFrameWindows.empty())
        unhook();
}

void installMouseWheelHook() {
    const std::scoped_lock lock(mutex);
    // The hook covers the calling thread only, and a further call changes nothing while one is
    // set.
    if (gMouseWheelHookEnabled && !hook)
        hook = SetWindowsHookExW(WH_MOUSE, mouseWheelHookProc, thisModule(), GetCurrentThreadId());
}

void removeMouseWheelHook() {
    const std::scoped_lock lock(mutex);
    if (gMouseWheelHookEnabled)
        unhook();
}

} // namespace sonadrift::os
