/*
 * Builds the effects that the benchmark compares. Three factories differ only in the settings they
 * hand to makeModule, which runs the built plug-in through the host code. The fourth wraps Rubber
 * Band for the same fifth up. Each returned closure keeps its processor alive and carries its
 * state from one block to the next. The constants at the end tie the factories to their names and
 * required ratios.
 */
#include "bench/Cases.h"

#include "engine/Menus.h"
#include "tools/host/Instance.h"
#include "tools/host/Module.h"

#include <rubberband/RubberBandStretcher.h>

#include <cmath>
#include <memory>

namespace sonadrift::bench {
namespace {

constexpr double fifthSemitones = 7;

using Settings = std::vector<std::pair<std::string, double>>; // Plain values, by the parameters' names in a host.

// Shift counts in percent of an octave, so a fifth is 7 / 12 * 100, about 58.3.
constexpr double fifthPercent = fifthSemitones / 12 * 100;

// The built module, driven as a host drives it. What the settings do not name is at its default.
Effect makeModule(const Settings& settings) {
    // Static, so the first call loads the bundle and every instance comes from that one module.
    static const host::Module module(SONADRIFT_BUNDLE);
    // std::function needs a target that can be copied, so the copies share one instance.
    const auto instance = std::make_shared<host::Instance>(module.createComponent());
    instance->start({.rateHz = sampleRateHz, .blockFrames = blockFrames});
    for (const auto& [title, plain] : settings)
        instance->setPlain(instance->parameterTitled(title).id, plain);

    return [instance](Block& block) {
        std::array channels{block[0].data(), block[1].data()};
        // One bus serves as input and output, so the result replaces the block's samples.
        vst3::BusBuffers bus{channels.size(), 0, channels.data()};
        vst3::ProcessData data{};
        data.numSamples = blockFrames;
        data.numInputs = data.numOutputs = 1;
        data.inputs = data.outputs = &bus;
        instance->process(data);
    };
}

Effect makeSynchronous() {
    return makeModule({{"Shift", fifthPercent}});
}

Effect makeAsynchronous() {
    return makeModule({{"Shift", fifthPercent}, {"Mode", entryLabelled(pitchModes, "Async Fwd")}});
}

// Both sets at work, an octave apart, with LFO 1 on their pitch and their filter's frequency.
Effect makeMidSide() {
    // Shift 2 comes to 58.3 - 100, about -41.7 percent.
    Settings settings{
        {"Stereo Mode", entryLabelled(stereoModes, "M+S")}, {"Shift", fifthPercent}, {"Shift 2", fifthPercent - 100}};
    for (const auto& [title, plain] : Settings{{"FiltType", entryLabelled(filterResponses, "48dB LPF")},
                                               {"Freq", 3000},
                                               {"DelayMode", entryLabelled(delayReaders, "Modern")},
                                               {"Feedback", 60},
                                               {"Mod 1->2", 10},
                                               {"Mod 1->5", 10}}) {
        // The bare title reaches one set and the title with " 2" the other: "Freq" and "Freq 2"
        // both get 3000.
        settings.emplace_back(title, plain);
        settings.emplace_back(title + " 2", plain);
    }
    return makeModule(settings);
}

Effect makeYardstick() {
    using Stretcher = RubberBand::RubberBandStretcher;
    // The time ratio of 1 keeps the length, and the pitch scale is 2^(7/12), about 1.498.
    const auto stretcher =
        std::make_shared<Stretcher>(sampleRateHz, 2, Stretcher::OptionProcessRealTime | Stretcher::OptionEngineFaster,
                                    1, std::exp2(fifthSemitones / 12));
    stretcher->setMaxProcessSize(blockFrames);
    return [stretcher](Block& block) {
        const std::array channels{block[0].data(), block[1].data()};
        stretcher->process(channels.data(), blockFrames, false);
        // Output short of a whole block waits for a later call, and the block then keeps its
        // input. If several blocks are ready, the last one stays.
        while (stretcher->available() >= blockFrames)
            stretcher->retrieve(channels.data(), blockFrames);
    };
}

} // namespace

const Case yardstick{"Rubber Band R2, a fifth up", makeYardstick, 1};

// With the yardstick at 60 ns per frame, these cases may take up to 10, 5 and 24 ns.
const std::vector<Case> cases{
    {"Sync Fwd New, a fifth up", makeSynchronous, 6},
    {"Async Fwd, a fifth up", makeAsynchronous, 12},
    {"M+S, 48dB LPF, feedback, LFO", makeMidSide, 2.5},
};

} // namespace sonadrift::bench
