// SingleComponentEffect: the bookkeeping of an effect that is component, processor and controller in one object: the
// host's context, its component handler and the buses. What the effect sounds like is left to a derived class.
#pragma once

#include "platform/vst3/Controller.h"
#include "platform/vst3/HostRunLoop.h"
#include "platform/vst3/Object.h"

#include <vector>

namespace sonadrift::vst3 {

// Every bus is active by default.
struct Bus {
    MediaType media;
    BusDirection direction;
    BusType type;
    std::string_view name;
    SpeakerArrangement arrangement; // Of an event bus, only the number of channels counts.
};

using BusList = std::vector<Bus>;

class SingleComponentEffect : public Object<IComponent, IAudioProcessor, IEditController> {
public:
    ~SingleComponentEffect() override;

    // [user-interface thread] Hosts call these through two interfaces: a second initialize is refused and changes
    // nothing, and terminate may be repeated.
    Result initialize(FUnknown* context) override;
    Result terminate() override;
    Result setComponentHandler(IComponentHandler* newHandler) override;

    // [any thread]
    std::int32_t getBusCount(MediaType media, BusDirection direction) override;
    Result getBusInfo(MediaType media, BusDirection direction, std::int32_t index, BusInfo* info) override;
    Result getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement* arrangement) override;
    Result activateBus(MediaType media, BusDirection direction, std::int32_t index, Bool8 active) override;
    Result setActive(Bool8 /*active*/) override { return Result::ok; }

    // These concern only effects that are made of two objects, or that route their buses.
    Result getControllerClassId(FUID* /*classId*/) override { return Result::notImplemented; }
    Result setComponentState(IBStream* /*stream*/) override { return Result::notImplemented; }
    Result setIoMode(std::int32_t /*mode*/) override { return Result::notImplemented; }
    Result getRoutingInfo(RoutingInfo* /*input*/, RoutingInfo* /*output*/) override { return Result::notImplemented; }

    // [any thread] Each answers what the host's handler does, and false without one.
    Result beginEdit(ParamID id);
    Result performEdit(ParamID id, double value);
    Result endEdit(ParamID id);

protected:
    // [any thread] Neither waits nor allocates, as some hosts choose the buses on the audio thread. The list is lent.
    void setBuses(const BusList& list) noexcept { buses = &list; }
    Ref<IComponentHandler> componentHandler();

private:
    const Bus* findBus(MediaType media, BusDirection direction, std::int32_t index) const noexcept;

    bool initialized = false;
    Ref<FUnknown> hostContext;
    std::unique_ptr<HostRunLoop> runLoop;

    const BusList noBuses{};
    std::atomic<const BusList*> buses{&noBuses};

    std::atomic<IComponentHandler*> handler{nullptr}; // Holds a reference.
    std::atomic<int> handlerBorrowers{0};             // Threads between reading it and adding their own reference.
};

} // namespace sonadrift::vst3
