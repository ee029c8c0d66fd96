/*
 * Registers each timer or file descriptor with the host's loop through a relay of its own, and
 * holds that relay until its handler is removed. A call from the host reaches the relay, which
 * passes it on as onRunLoopEvent while its handler pointer is set. Removal clears the pointer and
 * then unregisters in the way that the relay's purpose calls for.
 */
#include "platform/vst3/HostRunLoop.h"

#include "platform/vst3/Object.h"

namespace sonadrift::vst3 {

// Stands in for a handler, because the host may keep what it was given, and even call it, after it is unregistered.
class HostRunLoop::Relay final : public Object<ITimerHandler, IEventHandler> {
public:
    enum class Purpose { timer, reader };

    Relay(Handler& handler, Purpose purpose) : handler(&handler), purpose(purpose) {}

    void onTimer() override { relay(); }
    void onFDIsSet(std::int32_t /*fileDescriptor*/) override { relay(); }

    std::atomic<Handler*> handler;
    const Purpose purpose;

private:
    // The handler may destroy this object, so nothing follows the call.
    void relay() const {
        // Reads the pointer once, so the test and the call use the same value.
        if (Handler* target = handler)
            guarded([target] { target->onRunLoopEvent(); });
    }
};

std::unique_ptr<HostRunLoop> HostRunLoop::borrowFrom(FUnknown* hostObject) {
    Ref<IRunLoop> offered = query<IRunLoop>(hostObject);
    return offered ? std::make_unique<HostRunLoop>(std::move(offered)) : nullptr;
}

HostRunLoop::HostRunLoop(Ref<IRunLoop> loop) : loop(std::move(loop)) {}

HostRunLoop::~HostRunLoop() = default;

void HostRunLoop::addTimer(Handler& handler, std::chrono::milliseconds period) {
    relays.push_back(makeRef<Relay>(handler, Relay::Purpose::timer));
    // A period of 0 ms or less is registered as 1.
    loop->registerTimer(relays.back().get(), std::max<std::int64_t>(period.count(), 1));
}

void HostRunLoop::addReader(Handler& handler, int fileDescriptor) {
    relays.push_back(makeRef<Relay>(handler, Relay::Purpose::reader));
    loop->registerEventHandler(relays.back().get(), fileDescriptor);
}

void HostRunLoop::remove(Handler& handler) {
    const auto found = std::ranges::find(relays, &handler, [](const Ref<Relay>& each) { return each->handler.load(); });
    if (found == relays.end())
        return;

    // This reference keeps the relay alive once the list has dropped its own, until the host has
    // been told.
    const Ref<Relay> relay = *found;
    relays.erase(found);
    // Comes before unregistering, so a call that arrives during or after it finds null and does
    // nothing.
    relay->handler = nullptr;
    if (relay->purpose == Relay::Purpose::timer)
        loop->unregisterTimer(relay.get());
    else
        loop->unregisterEventHandler(relay.get());
}

} // namespace sonadrift::vst3
