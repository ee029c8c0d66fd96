// Chain: a Shifter at the effect's default settings, with its control curves, playing whole signals block by block.
#pragma once

#include "engine/dsp/Shifter.h"
#include "tests/engine/dsp/Signals.h"

#include <array>
#include <memory>

namespace sonadrift::test {

// The nine controls by name, in the units of their curves (ControlCurves), for helpers that set them all at once.
struct ControlValues {
    double wetDry = 0, pitch = 0, delay = 0, feedback = 0, freq = 0, q = 0, gain = 0, fadeTime = 0, outMix = 0;
};

using ControlArray = std::array<double, kNumModTargets>;

inline ControlArray byTarget(const ControlValues& values) {
    ControlArray array{};
    array[kTargetWetDry] = values.wetDry;
    array[kTargetPitch] = values.pitch;
    array[kTargetDelay] = values.delay;
    array[kTargetFeedback] = values.feedback;
    array[kTargetFreq] = values.freq;
    array[kTargetQ] = values.q;
    array[kTargetGain] = values.gain;
    array[kTargetFadeTime] = values.fadeTime;
    array[kTargetOutMix] = values.outMix;
    return array;
}

struct Chain {
    explicit Chain(const Kernels& kernels = fastestKernels()) : shifter(std::make_unique<Shifter>(kernels)) {
        shifter->setSampleRate(rateHz);
        shifter->setGlobalParams(0, 1, 100.0 / rateHz);
        shifter->setFilterType(EQ::Type::lowPass, 2);
        shifter->setDelayMode(Shifter::kBit);
        shifter->setPitchMode({.sync = true});
    }

    void setSemitones(double semitones) { controls[kTargetPitch] = semitones / 24; }
    void setDelaySamples(double samples) { controls[kTargetDelay] = samples / rateHz; }
    void settle() { play(Signal(rateHz / 2)); } // Lets every glide and fade come to its end.

    Signal play(Signal left, Signal* right = nullptr) {
        std::array<Signal, kNumModTargets> curves;
        for (std::size_t start = 0; start < left.size(); start += blockFrames) {
            const int frames = std::min(blockFrames, static_cast<int>(left.size() - start));
            ControlCurves pointers{};
            for (int target = 0; target < kNumModTargets; ++target) {
                curves[target].assign(frames, controls[target]);
                for (int i = 0; i < frames && wobble[target] != 0; ++i)
                    curves[target][i] += wobble[target] * std::sin(radiansPerSample(3) * (framesPlayed + i));
                pointers[target] = curves[target].data();
            }
            shifter->process(&left[start], right ? &(*right)[start] : nullptr, frames, pointers);
            framesPlayed += frames;
        }
        return left;
    }

    std::unique_ptr<Shifter> shifter;
    // All wet, no shift, the shortest delay, no feedback (0.5), the filter wide open, unity gain (0.5), the longest
    // fade, and the echoes alone in the wet signal.
    ControlArray controls = byTarget({.wetDry = 1,
                                      .pitch = 0,
                                      .delay = 0,
                                      .feedback = 0.5,
                                      .freq = 1,
                                      .q = 0.5,
                                      .gain = 0.5,
                                      .fadeTime = 1,
                                      .outMix = 1});
    ControlArray wobble{}; // The depth of a 3 Hz sine on each control.
    int blockFrames = 256;
    int framesPlayed = 0;
};

} // namespace sonadrift::test
