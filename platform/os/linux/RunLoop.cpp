#include "platform/os/RunLoop.h"

#include "platform/os/BusyScope.h"
#include "platform/os/ModuleWide.h"
#include "platform/os/linux/Subscription.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace sonadrift::os {

namespace {

// Some hosts make and destroy instances away from the user-interface thread, hence the lock.
struct Lending {
    RunLoop* servingLoop() const { return loans.empty() ? nullptr : loans.front(); }

    std::recursive_mutex mutex;
    std::vector<RunLoop*> loans; // Oldest first. A loop that is lent twice is here twice.
    std::vector<Subscription*> subscriptions;
};

// Made first, and so destroyed last when the module is unloaded, after every static object that holds a subscription.
// When the process merely exits it stays, for the views that a host lets go of from its exit handlers.
[[gnu::init_priority(101)]] ModuleWide<Lending> lending;

} // namespace

RunLoopLoan::RunLoopLoan(RunLoop& loop) : loop(loop) {
    const std::scoped_lock lock(lending->mutex);
    lending->loans.push_back(&loop);
    for (Subscription* subscription : lending->subscriptions)
        subscription->moveTo(lending->servingLoop());
}

RunLoopLoan::~RunLoopLoan() {
    const std::scoped_lock lock(lending->mutex);
    lending->loans.erase(std::ranges::find(lending->loans, &loop));
    for (Subscription* subscription : lending->subscriptions)
        subscription->moveTo(lending->servingLoop());
}

Subscription::Subscription(Trigger trigger, std::function<void()> onEvent)
    : trigger(trigger), callback(std::make_shared<Callback>(Callback{std::move(onEvent)})) {
    const std::scoped_lock lock(lending->mutex);
    lending->subscriptions.push_back(this);
    moveTo(lending->servingLoop());
}

Subscription::~Subscription() {
    const std::scoped_lock lock(lending->mutex);
    std::erase(lending->subscriptions, this);
    moveTo(nullptr);
}

void Subscription::moveTo(RunLoop* newLoop) {
    if (newLoop == loop)
        return;
    if (RunLoop* oldLoop = std::exchange(loop, newLoop))
        oldLoop->remove(*this);
    if (!loop)
        return;

    if (const int* fileDescriptor = std::get_if<int>(&trigger))
        loop->addReader(*this, *fileDescriptor);
    else if (const auto* period = std::get_if<std::chrono::milliseconds>(&trigger))
        loop->addTimer(*this, *period);
}

void Subscription::onRunLoopEvent() {
    const std::shared_ptr<Callback> keptAlive = callback;
    if (keptAlive->running)
        return;
    const BusyScope scope(keptAlive->running);
    keptAlive->function();
}

} // namespace sonadrift::os
