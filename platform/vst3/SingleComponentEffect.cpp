/*
 * Keeps what the host hands over between initialize and terminate, and answers questions about
 * buses from the list last lent through setBuses. Every such question goes through findBus, which
 * loads the list pointer once for each walk, so a change of list cannot mix two in one answer.
 * Edits go to the host through componentHandler, whose own reference keeps the handler alive for
 * the length of the call even if it is replaced meanwhile.
 */
#include "platform/vst3/SingleComponentEffect.h"

#include <bit>
#include <thread>

namespace sonadrift::vst3 {

SingleComponentEffect::~SingleComponentEffect() {
    // The atomic pointer does not release what it holds by itself.
    SingleComponentEffect::setComponentHandler(nullptr);
}

Result SingleComponentEffect::initialize(FUnknown* context) {
    if (initialized)
        return Result::no;
    return guarded([&] {
        runLoop = HostRunLoop::borrowFrom(context);
        hostContext = Ref(context);
        // Set last, so that an initialize that failed with an exception can be tried again.
        initialized = true;
    });
}

Result SingleComponentEffect::terminate() {
    return guarded([&] {
        // From here on the bus counts are 0, until a list is lent again.
        setBuses(noBuses);
        setComponentHandler(nullptr);
        runLoop.reset();
        hostContext = {};
        initialized = false;
    });
}

// The waiting is all on this side, so that the audio thread can reach the handler while the host replaces it.
Result SingleComponentEffect::setComponentHandler(IComponentHandler* newHandler) {
    // The new handler is in place before the wait, so later borrowers get that one. Once the count
    // has been seen at zero, whoever loaded the old one has a reference of their own, and this one
    // may go.
    const auto replaced = Ref<IComponentHandler>::adopt(handler.exchange(Ref(newHandler).detach()));
    while (handlerBorrowers > 0)
        std::this_thread::yield();
    return Result::ok;
}

Ref<IComponentHandler> SingleComponentEffect::componentHandler() {
    // Must precede the load. Otherwise the count could read zero while a thread holds a pointer it
    // has not yet referenced.
    ++handlerBorrowers;
    Ref borrowed(handler.load());
    --handlerBorrowers;
    return borrowed;
}

Result SingleComponentEffect::beginEdit(ParamID id) {
    const auto host = componentHandler();
    return host ? host->beginEdit(id) : Result::no;
}

Result SingleComponentEffect::performEdit(ParamID id, double value) {
    const auto host = componentHandler();
    return host ? host->performEdit(id, value) : Result::no;
}

Result SingleComponentEffect::endEdit(ParamID id) {
    const auto host = componentHandler();
    return host ? host->endEdit(id) : Result::no;
}

const Bus* SingleComponentEffect::findBus(MediaType media, BusDirection direction, std::int32_t index) const noexcept {
    std::int32_t position = 0;
    for (const Bus& bus : *buses.load()) {
        // The position advances only on a bus of the right kind, so the index counts within that
        // kind. In a list of audio input, event input, audio output, the audio output has index 0.
        if (bus.media == media && bus.direction == direction && position++ == index)
            return &bus;
    }
    return nullptr;
}

std::int32_t SingleComponentEffect::getBusCount(MediaType media, BusDirection direction) {
    std::int32_t count = 0;
    while (findBus(media, direction, count))
        ++count;
    return count;
}

Result SingleComponentEffect::getBusInfo(MediaType media, BusDirection direction, std::int32_t index, BusInfo* info) {
    const Bus* bus = findBus(media, direction, index);
    if (!bus || !info)
        return Result::invalidArgument;

    // One bit is one channel: stereo, 3, gives 2, and mono, 0x80000, gives 1.
    const int channelCount = std::popcount(static_cast<std::uint64_t>(bus->arrangement));
    *info = {media, direction, channelCount, {}, bus->type, kDefaultActive};
    copyText(bus->name, info->name);
    return Result::ok;
}

Result SingleComponentEffect::getBusArrangement(BusDirection direction, std::int32_t index,
                                                SpeakerArrangement* arrangement) {
    const Bus* bus = findBus(MediaType::audio, direction, index);
    if (!bus || !arrangement)
        return Result::invalidArgument;
    *arrangement = bus->arrangement;
    return Result::ok;
}

// Nothing needs remembering: each block shows which buses carry sound.
Result SingleComponentEffect::activateBus(MediaType media, BusDirection direction, std::int32_t index,
                                          Bool8 /*active*/) {
    return findBus(media, direction, index) ? Result::ok : Result::invalidArgument;
}

} // namespace sonadrift::vst3
