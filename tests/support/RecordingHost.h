// A host callback and an editor that do nothing but remember what an effect told them.
#pragma once

#include "platform/effect/AEffEditor.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

namespace sonadrift::test {

// Two calls are equal only if all three fields are, and the value is compared exactly, without a
// tolerance.
struct HostCall {
    AudioMasterOpcode opcode;
    int index = 0;
    float value = 0;

    bool operator==(const HostCall&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const HostCall& call) {
        return out << "opcode " << call.opcode << " (" << call.index << ", " << call.value << ")";
    }
};

// An effect calls its host before anyone can hand it a context, so the newest host that lives is the one that hears.
class RecordingHost {
public:
    // The hosts form a stack through previous. They must be destroyed in the reverse order of
    // their making, or newest would be left pointing at a dead one.
    RecordingHost() : previous(std::exchange(newest, this)) {}
    ~RecordingHost() { newest = previous; }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // Needs a living host, as newest is used without a check. Questions about the time and the
    // vendor are answered but not recorded.
    static std::intptr_t callback(AEffect&, AudioMasterOpcode opcode, int index, std::intptr_t, void* pointer,
                                  float opt) {
        // The address of the host's own time goes back as an integer, or 0 if none is set. It
        // holds only while that host lives and its time stays set.
        if (opcode == audioMasterGetTime)
            return newest->time ? std::bit_cast<std::intptr_t>(&*newest->time) : 0;
        // The closing zero is copied too, so the buffer needs room for one byte more than the
        // name.
        if (opcode == audioMasterGetVendorString)
            std::memcpy(pointer, newest->vendor.c_str(), newest->vendor.size() + 1);
        else
            newest->calls.push_back({opcode, index, opt});
        return 1;
    }

    std::vector<HostCall> takeCalls() { return std::exchange(calls, {}); }
    // Empties the whole list, calls with other opcodes included. To count two opcodes, use
    // takeCalls() once and count in its result.
    std::ptrdiff_t takeCount(AudioMasterOpcode opcode) {
        return std::ranges::count(takeCalls(), opcode, &HostCall::opcode);
    }

    std::string vendor;
    std::optional<VstTimeInfo> time;

private:
    static inline RecordingHost* newest = nullptr;
    RecordingHost* previous;
    std::vector<HostCall> calls;
};

// Never opens and takes no keys; only parameter changes and wheel turns leave a trace.
class RecordingEditor : public AEffEditor {
public:
    using AEffEditor::AEffEditor;

    ERect getRect() const override { return {}; }
    bool open(void*) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    void idle() override {}
    bool onKeyDown(const VstKeyCode&) override { return false; }
    bool onKeyUp(const VstKeyCode&) override { return false; }
    void setParameter(int index, float value) override { shown.emplace_back(index, value); }

    bool onWheel(float distance) override {
        // Distances add up with their signs, so a turn of 1 and one of -1 leave 0.
        wheelTravel += distance;
        return true;
    }

    std::vector<std::pair<int, float>> shown;
    float wheelTravel = 0;
};

} // namespace sonadrift::test
