#include "platform/os/Timer.h"

#include "platform/os/BusyScope.h"
#include "platform/os/ModuleWide.h"
#include "platform/os/windows/Native.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace sonadrift::os {

// A thread timer carries no context of its own, so its procedure looks the timer up in a list.
struct Timer::State {
    static void CALLBACK tick(HWND window, UINT message, UINT_PTR id, DWORD time);
    static std::shared_ptr<State> find(UINT_PTR id);

    // A timer that a host destroys from its exit handler still leaves the list.
    static inline ModuleWide<std::mutex> listMutex;
    static constinit inline ModuleWide<std::vector<std::shared_ptr<State>>> list;

    std::function<void()> onTick;
    DWORD thread = GetCurrentThreadId();
    UINT_PTR id = 0;
    bool running = false;
};

std::shared_ptr<Timer::State> Timer::State::find(UINT_PTR id) {
    const std::scoped_lock lock(*listMutex);
    const auto found = std::ranges::find_if(
        *list, [id](const auto& state) { return state->id == id && state->thread == GetCurrentThreadId(); });
    return found != list->end() ? *found : nullptr;
}

void CALLBACK Timer::State::tick(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    const std::shared_ptr<State> state = find(id);
    if (!state) {
        KillTimer(nullptr, id); // Only its own thread can end a timer, and another thread has destroyed this one.
    } else if (!state->running) {
        const BusyScope scope(state->running);
        calledByWindows(state->onTick);
    }
}

Timer::Timer(std::chrono::milliseconds period, std::function<void()> onTick) : state(std::make_shared<State>()) {
    state->onTick = std::move(onTick);
    state->id = SetTimer(nullptr, 0, static_cast<UINT>(period.count()), State::tick);
    const std::scoped_lock lock(*State::listMutex);
    State::list->push_back(state);
}

Timer::~Timer() {
    if (state->thread == GetCurrentThreadId())
        KillTimer(nullptr, state->id);
    else
        pinThisModule(); // One more tick is still to come, and it must find its procedure.
    const std::scoped_lock lock(*State::listMutex);
    std::erase(*State::list, state);
}

bool Timer::staysWithItsMaker() {
    return true;
}

std::chrono::milliseconds tickCount() {
    return std::chrono::milliseconds(GetTickCount64());
}

} // namespace sonadrift::os
