// The built module in the small host, with one instance started in stereo at 48 kHz.
#pragma once

#include "framework/ParamId.h"
#include "tests/engine/dsp/Signals.h"
#include "tools/host/Instance.h"
#include "tools/host/Module.h"

#include <gmock/gmock.h>

#include <map>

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

// Whether the value is one of a host's steps: step k of s is k / s, exactly as a host works it out, for a whole k.
inline testing::AssertionResult isHostStep(double value, int stepCount) {
    const double step = std::round(value * stepCount);
    if (stepCount > 0 && step >= 0 && step <= stepCount && value == step / stepCount)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is none of the " << stepCount << " steps";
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

    // The effect's parameters that the host is told have steps, with their step counts.
    std::map<ParamID, int> steppedParameters() const {
        std::map<ParamID, int> stepCounts;
        vst3::ParameterInfo info{};
        for (int index = 0; controller.getParameterInfo(index, &info) == Result::ok; ++index) {
            if (info.id < kNumParams && info.stepCount > 0)
                stepCounts[info.id] = info.stepCount;
        }
        return stepCounts;
    }

    host::Module module{SONADRIFT_BUNDLE};
    host::EventLoop loop;
    host::Instance instance{module.createComponent(), &loop};
    vst3::IEditController& controller = *instance.controller.get();
    vst3::IAudioProcessor& processor = *instance.processor.get();
};

} // namespace sonadrift::test
