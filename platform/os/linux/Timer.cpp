#include "platform/os/Timer.h"

#include "platform/os/linux/Subscription.h"

namespace sonadrift::os {

struct Timer::State : Subscription {
    using Subscription::Subscription;
};

Timer::Timer(std::chrono::milliseconds period, std::function<void()> onTick)
    : state(std::make_shared<State>(period, std::move(onTick))) {}

Timer::~Timer() = default;

bool Timer::staysWithItsMaker() {
    return false;
}

std::chrono::milliseconds tickCount() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace sonadrift::os
