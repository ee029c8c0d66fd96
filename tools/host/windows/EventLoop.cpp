#include "tools/host/EventLoop.h"

#include <windows.h>

namespace sonadrift::host {

void EventLoop::serveSystem(std::chrono::milliseconds longestWait) {
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(longestWait.count()), QS_ALLINPUT, MWMO_INPUTAVAILABLE);

    // One at a time: on a busy machine a timer is always due, and the queue never runs dry.
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace sonadrift::host
