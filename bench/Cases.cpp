#include "bench/Cases.h"

#include "engine/dsp/ScopedFlushToZero.h"
#include "engine/dsp/Shifter.h"

#include <rubberband/RubberBandStretcher.h>

#include <memory>

namespace sonadrift::bench {
namespace {

constexpr double fifthSemitones = 7;

using Samples = std::array<double, blockFrames>;

// One parameter set at its defaults.
struct Chain {
    Chain(PitchFlags mode, double semitones) {
        shifter.setSampleRate(sampleRateHz);
        shifter.setGlobalParams(0, 1, 100.0 / sampleRateHz);
        shifter.setFilterType(EQ::Type::lowPass, 2);
        shifter.setDelayMode(Shifter::kBit);
        shifter.setPitchMode(mode);
        controls[kTargetPitch] = semitones / 24;
    }

    // The LFO moves the pitch and the filter's frequency.
    void process(double* left, double* right, const Samples& lfo) {
        ControlCurves pointers{};
        for (int target = 0; target < kNumModTargets; ++target) {
            const double depth = target == kTargetPitch || target == kTargetFreq ? 0.1 : 0;
            std::ranges::transform(lfo, curves[target].begin(), [&](double x) { return controls[target] + depth * x; });
            pointers[target] = curves[target].data();
        }
        const ScopedFlushToZero flushToZero;
        shifter.process(left, right, blockFrames, pointers);
    }

    Shifter shifter;
    std::array<double, kNumModTargets> controls{1, 0, 0, 0.5, 1, 0.5, 0.5, 1, 1};
    std::array<Samples, kNumModTargets> curves{};
};

Effect makeFifthUp(PitchFlags mode) {
    return [chain = std::make_shared<Chain>(mode, fifthSemitones)](Block& block) {
        Samples left, right;
        std::ranges::copy(block[kLeftChannel], left.begin());
        std::ranges::copy(block[kRightChannel], right.begin());
        chain->process(left.data(), right.data(), {});
        std::ranges::copy(left, block[kLeftChannel].begin());
        std::ranges::copy(right, block[kRightChannel].begin());
    };
}

Effect makeMidSide() {
    const auto makeChain = [](double semitones) {
        auto chain = std::make_shared<Chain>(PitchFlags{.sync = true}, semitones);
        chain->shifter.setFilterType(EQ::Type::lowPass, 8);
        chain->shifter.setDelayMode(Shifter::kModern);
        chain->controls[kTargetFreq] = std::log(3000.0 / 20) / std::log(1100.0);
        chain->controls[kTargetFeedback] = 0.8;
        return chain;
    };
    return [a = makeChain(fifthSemitones), b = makeChain(fifthSemitones - 12), cycles = 0.0](Block& block) mutable {
        Samples mid, side, lfo;
        for (int i = 0; i < blockFrames; ++i) {
            mid[i] = block[kLeftChannel][i] + block[kRightChannel][i];
            side[i] = block[kLeftChannel][i] - block[kRightChannel][i];
            cycles += 0.5 / sampleRateHz;
            lfo[i] = 4 * std::abs(cycles - std::floor(cycles) - 0.5) - 1;
        }
        a->process(mid.data(), nullptr, lfo);
        b->process(side.data(), nullptr, lfo);
        for (int i = 0; i < blockFrames; ++i) {
            block[kLeftChannel][i] = static_cast<float>(0.5 * (mid[i] + side[i]));
            block[kRightChannel][i] = static_cast<float>(0.5 * (mid[i] - side[i]));
        }
    };
}

Effect makeYardstick() {
    using Stretcher = RubberBand::RubberBandStretcher;
    const auto stretcher =
        std::make_shared<Stretcher>(sampleRateHz, 2, Stretcher::OptionProcessRealTime | Stretcher::OptionEngineFaster,
                                    1, std::exp2(fifthSemitones / 12));
    stretcher->setMaxProcessSize(blockFrames);
    return [stretcher](Block& block) {
        const std::array channels{block[kLeftChannel].data(), block[kRightChannel].data()};
        stretcher->process(channels.data(), blockFrames, false);
        while (stretcher->available() >= blockFrames)
            stretcher->retrieve(channels.data(), blockFrames);
    };
}

} // namespace

const Case yardstick{"Rubber Band R2, a fifth up", makeYardstick, 1};

const std::vector<Case> cases{
    {"Sync Fwd New, a fifth up", [] { return makeFifthUp({.sync = true}); }, 6},
    {"Async Fwd, a fifth up", [] { return makeFifthUp({}); }, 12},
    {"M+S, 48dB LPF, feedback, LFO", makeMidSide, 2.5},
};

} // namespace sonadrift::bench
