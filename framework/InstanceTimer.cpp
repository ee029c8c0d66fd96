// Both the instances and the timer call into the host, which may come back here, so neither is touched under the lock.
#include "framework/InstanceTimer.h"

#include "framework/PlugBase.h"
#include "platform/os/ModuleWide.h"
#include "platform/os/Thread.h"
#include "platform/os/Timer.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace sonadrift {

namespace {

constexpr std::chrono::milliseconds timerPeriod{10};

struct Registry {
    std::mutex mutex;
    std::condition_variable callEnded;
    std::vector<PlugBase*> plugInstances;
    const PlugBase* beingCalled = nullptr;
    os::ThreadId callingThread = os::ThreadId::none;
    std::unique_ptr<os::Timer> timer;
};

// An effect that a host releases from its exit handler still unregisters.
Registry& registry() {
    static os::ModuleWide<Registry> shared;
    return *shared;
}

void instanceTimerProc() {
    Registry& shared = registry();
    std::unique_lock lock(shared.mutex);
    if (shared.beingCalled)
        return;

    shared.callingThread = os::currentThreadId();
    // NOLINTNEXTLINE(modernize-loop-convert): the list may change during a call.
    for (std::size_t position = 0; position < shared.plugInstances.size(); ++position) {
        PlugBase* instance = shared.plugInstances[position];
        shared.beingCalled = instance;
        lock.unlock();
        instance->onTimer();
        lock.lock();
        shared.beingCalled = nullptr;
        shared.callEnded.notify_all();
    }
}

// Stopping only serves to move the timer to this thread. Where it would not move, it is left alone while instances
// need it: a host's run loop must not be called from a thread that merely makes or destroys one.
void stopInstanceTimer() {
    Registry& shared = registry();
    std::unique_lock lock(shared.mutex);
    if (!os::Timer::staysWithItsMaker() && !shared.plugInstances.empty())
        return;
    const auto stopped = std::move(shared.timer);
    lock.unlock();
}

void startInstanceTimer() {
    Registry& shared = registry();
    const auto isWanted = [&] { return !shared.timer && !shared.plugInstances.empty(); };
    if (const std::scoped_lock lock(shared.mutex); !isWanted())
        return;

    auto started = std::make_unique<os::Timer>(timerPeriod, instanceTimerProc);
    const std::scoped_lock lock(shared.mutex);
    if (isWanted())
        shared.timer = std::move(started);
}

} // namespace

void registerPlug(PlugBase& instance) {
    Registry& shared = registry();
    {
        const std::scoped_lock lock(shared.mutex);
        shared.plugInstances.push_back(&instance);
    }
    stopInstanceTimer();
    startInstanceTimer();
}

void unregisterPlug(PlugBase& instance) {
    Registry& shared = registry();
    std::unique_lock lock(shared.mutex);
    std::erase(shared.plugInstances, &instance);
    shared.callEnded.wait(
        lock, [&] { return shared.beingCalled != &instance || shared.callingThread == os::currentThreadId(); });
    lock.unlock();

    stopInstanceTimer();
    startInstanceTimer();
}

} // namespace sonadrift
