// The built module in the small host, with one instance started in stereo at 48 kHz.
#pragma once

#include "framework/ParamId.h"
#include "tests/engine/dsp/Signals.h"
#include "tools/host/Instance.h"
#include "tools/host/Module.h"

#include <gmock/gmock.h>

namespace sonadrift::test {

using host::Report;
using host::Sound;
using vst3::ParamID;
using vst3::Result;

// Hosts keep these numbers in their projects, so the tests spell them out.
constexpr ParamID programId = 1886547815;
constexpr ParamID pitchBendId = 1885959267;
constexpr int latency = 288;

inline Sound stereo(const Signal& signal) {
    return {signal, signal};
}

// The second half, by which time the effect has settled.
inline std::span<const double> settled(const Signal& signal) {
    return std::span(signal).subspan(signal.size() / 2);
}

inline double largestDifference(std::span<const double> first, std::span<const double> second) {
    double largest = 0;
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        const double difference = std::abs(first[i] - second[i]);
        largest = std::max(largest, std::isnan(difference) ? INFINITY : difference);
    }
    return largest;
}

// A bank of the given programs, each an object without its braces.
inline std::string bankOf(std::initializer_list<std::string_view> programs) {
    std::string list;
    for (const std::string_view program : programs)
        list += (list.empty() ? "{" : ", {") + std::string(program) + "}";
    return "{\"presets\": [" + list + "]}";
}

class ModuleFixture : public testing::Test {
protected:
    ModuleFixture() { instance.start(); }

    Sound play(Sound sound, const Sound& sidechain = {}) {
        instance.play(sound, sidechain);
        return sound;
    }

    void sendChanges() { instance.process({}); }
    double valueOf(ParamID id) const { return controller.getParamNormalized(id); }

    host::Module module{SONADRIFT_BUNDLE};
    host::EventLoop loop;
    host::Instance instance{module.createComponent(), &loop};
    vst3::IEditController& controller = *instance.controller.get();
    vst3::IAudioProcessor& processor = *instance.processor.get();
};

} // namespace sonadrift::test
