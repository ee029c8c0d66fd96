/*
 * Implements the lists through which the host and the plug-in exchange parameter changes and
 * events around a block. ParameterChanges keeps one queue of points for each parameter, found by a
 * search over the queues in use, and EventList keeps notes in the order they were added. Clearing
 * only sets a count to 0, so the items stay in place and are written over later.
 */
#include "tools/host/BlockLists.h"

#include <stdexcept>
#include <tuple>

namespace sonadrift::host {

using namespace vst3;

// A queue taken up again after a clear still holds its old points, so both fields are set anew.
void ParameterQueue::reuseFor(ParamID newId) {
    id = newId;
    points.count = 0;
}

Result ParameterQueue::getPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) {
    const auto* point = points.at(index);
    if (point)
        std::tie(*sampleOffset, *value) = *point;
    return okIf(point != nullptr);
}

Result ParameterQueue::addPoint(std::int32_t sampleOffset, double value, std::int32_t* index) {
    auto* point = points.at(points.count - 1);
    // Only the last point is compared: offsets 0, 0 and 5 leave two points, the first with the
    // second value. In an empty queue the index is -1, which finds nothing, so a point is
    // appended.
    if (!point || point->first != sampleOffset)
        point = points.append();
    if (point)
        *point = {sampleOffset, value};
    *index = points.count - 1;
    return okIf(point != nullptr);
}

void ParameterChanges::add(ParamID id, double value, std::int32_t sampleOffset) {
    std::int32_t index = 0;
    IParamValueQueue* queue = addParameterData(&id, &index);
    if (!queue || queue->addPoint(sampleOffset, value, &index) != Result::ok)
        throw std::runtime_error("too many changes for one block");
}

std::optional<double> ParameterChanges::lastValue(ParamID id) {
    ParameterQueue* queue = queues.at(indexOf(id));
    std::int32_t sampleOffset = 0;
    double value = 0;
    if (!queue || queue->getPoint(queue->getPointCount() - 1, &sampleOffset, &value) != Result::ok)
        return std::nullopt;
    return value;
}

IParamValueQueue* ParameterChanges::addParameterData(const ParamID* id, std::int32_t* index) {
    *index = indexOf(*id);
    // An unknown id gets the count as its index, which is just where append puts the new queue.
    // With all 256 taken, append adds nothing and the lookup below answers null.
    if (ParameterQueue* added = *index == queues.count ? queues.append() : nullptr)
        added->reuseFor(*id);
    return queues.at(*index);
}

std::int32_t ParameterChanges::indexOf(ParamID id) {
    std::int32_t index = 0;
    while (index < queues.count && queues.at(index)->getParameterId() != id)
        ++index;
    return index;
}

void EventList::addNoteOn(std::int16_t pitch, float velocity) {
    Event event{};
    event.type = EventType::noteOn;
    event.noteOn = {.channel = 0, .pitch = pitch, .tuningCents = 0, .velocity = velocity, .length = 0, .noteId = -1};
    addEvent(&event);
}

void EventList::addNoteOff(std::int16_t pitch) {
    Event event{};
    event.type = EventType::noteOff;
    event.noteOff = {.channel = 0, .pitch = pitch, .velocity = 0.5, .noteId = -1, .tuningCents = 0};
    addEvent(&event);
}

Result EventList::getEvent(std::int32_t index, Event* event) {
    const Event* found = events.at(index);
    if (found)
        *event = *found;
    return okIf(found != nullptr);
}

Result EventList::addEvent(const Event* event) {
    Event* added = events.append();
    if (added)
        *added = *event;
    return okIf(added != nullptr);
}

} // namespace sonadrift::host
