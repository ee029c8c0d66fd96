// Timer: calls a function again and again on the user-interface thread, until it is destroyed.
// On Windows it is a thread timer of the thread that made it. On Linux it ticks while a host lends a RunLoop.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace sonadrift::os {

class Timer {
public:
    // The function may destroy the timer. It is not entered again while it runs.
    Timer(std::chrono::milliseconds period, std::function<void()> onTick);
    ~Timer();

    static bool staysWithItsMaker(); // Whether the thread that makes a timer is the one that it ticks on.

private:
    struct State;
    std::shared_ptr<State> state;
};

// The time since some moment in the past; it never runs backwards.
std::chrono::milliseconds tickCount();

} // namespace sonadrift::os
