/*
 * Runs timers and system events on the calling thread until a condition holds or time runs out.
 * Each round waits in serveSystem, at most until the next tick, and then serves the timers that
 * are due.
 */
#include "tools/host/EventLoop.h"

#include <algorithm>

namespace sonadrift::host {

using std::chrono::milliseconds;

void EventLoop::runFor(milliseconds duration) {
    runUntil([] { return false; }, duration);
}

bool EventLoop::runUntil(const std::function<bool()>& condition, milliseconds patience) {
    // A condition may come true without any event, as the pixels on the screen do.
    constexpr milliseconds checkPeriod{5};

    const Clock::time_point deadline = Clock::now() + patience;
    // The condition is checked before the deadline, so it counts even with no patience at all.
    while (!condition()) {
        if (Clock::now() >= deadline)
            return false;
        serveSystem(std::min(checkPeriod, timeToNextTick()));
        serveTimers();
    }
    return true;
}

void EventLoop::addTimer(Handler& handler, milliseconds period) {
    timers.push_back({&handler, period, Clock::now() + period});
}

void EventLoop::addReader(Handler& handler, int fileDescriptor) {
    readers.push_back({&handler, fileDescriptor});
}

void EventLoop::remove(Handler& handler) {
    std::erase_if(timers, [&](const Timer& timer) { return timer.handler == &handler; });
    std::erase_if(readers, [&](const Reader& reader) { return reader.handler == &handler; });
}

milliseconds EventLoop::timeToNextTick() const {
    if (timers.empty())
        return milliseconds::max();
    const Clock::time_point due = std::ranges::min(timers, {}, &Timer::due).due;
    // Rounded up, since a remainder of 0.4 ms would otherwise become a wait of 0 and keep the loop
    // spinning.
    return std::max(milliseconds::zero(), std::chrono::ceil<milliseconds>(due - Clock::now()));
}

// A handler may change the list, so it is searched afresh after each.
void EventLoop::serveTimers() {
    const Clock::time_point now = Clock::now();
    for (;;) {
        const auto timer = std::ranges::find_if(timers, [now](const Timer& each) { return each.due < now; });
        if (timer == timers.end())
            return;
        // Missed ticks are dropped: with a period of 10, a timer due at 100 and served at 135 is
        // next due at 135, not 110. This is set before the call, because the handler may remove
        // the timer or run the loop again.
        timer->due = std::max(timer->due + timer->period, now);
        timer->handler->onRunLoopEvent();
    }
}

} // namespace sonadrift::host
