// The lists that travel with a block: parameter changes and events. Their room is fixed, so they never allocate.
#pragma once

#include "platform/vst3/Object.h"
#include "platform/vst3/Processor.h"

#include <optional>

namespace sonadrift::host {

// The first so many items of an array.
template <class Item, int Room>
struct FixedList {
    Item* at(std::int32_t index) { return index >= 0 && index < count ? &items[index] : nullptr; }
    Item* append() { return count < Room ? &items[count++] : nullptr; }

    std::array<Item, Room> items{};
    std::int32_t count = 0;
};

class ParameterQueue final : public vst3::Object<vst3::IParamValueQueue> {
public:
    void reuseFor(vst3::ParamID newId);

    vst3::ParamID getParameterId() override { return id; }
    std::int32_t getPointCount() override { return points.count; }
    vst3::Result getPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) override;
    vst3::Result addPoint(std::int32_t sampleOffset, double value, std::int32_t* index) override;

private:
    vst3::ParamID id = 0;
    FixedList<std::pair<std::int32_t, double>, 8> points;
};

class ParameterChanges final : public vst3::Object<vst3::IParameterChanges> {
public:
    // A point at the offset of the one before it replaces that one.
    void add(vst3::ParamID id, double value, std::int32_t sampleOffset = 0);
    std::optional<double> lastValue(vst3::ParamID id);
    void clear() { queues.count = 0; }

    std::int32_t getParameterCount() override { return queues.count; }
    vst3::IParamValueQueue* getParameterData(std::int32_t index) override { return queues.at(index); }
    vst3::IParamValueQueue* addParameterData(const vst3::ParamID* id, std::int32_t* index) override;

private:
    std::int32_t indexOf(vst3::ParamID id); // The count, when it has no queue.

    FixedList<ParameterQueue, 256> queues;
};

class EventList final : public vst3::Object<vst3::IEventList> {
public:
    void addNoteOn(std::int16_t pitch, float velocity = 1);
    void addNoteOff(std::int16_t pitch);
    void clear() { events.count = 0; }

    std::int32_t getEventCount() override { return events.count; }
    vst3::Result getEvent(std::int32_t index, vst3::Event* event) override;
    vst3::Result addEvent(const vst3::Event* event) override;

private:
    FixedList<vst3::Event, 64> events;
};

} // namespace sonadrift::host
