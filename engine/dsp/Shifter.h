// Shifter: the whole signal chain of one parameter set. A pitch shifter sits in the feedback loop of a delay, a filter
// sits where the topology puts it, and the result is mixed with the dry signal.
#pragma once

#include "engine/dsp/DelayLine.h"
#include "engine/dsp/EQ.h"
#include "engine/dsp/PitchCore.h"

#include <array>

namespace sonadrift {

constexpr int latencySamples = 288;

enum ModTarget {
    kTargetWetDry,
    kTargetPitch,
    kTargetDelay,
    kTargetFeedback,
    kTargetFreq,
    kTargetQ,
    kTargetGain,
    kTargetFadeTime,
    kTargetOutMix,
    kNumModTargets
};

// One value per frame each: the pitch in units of two octaves, the delay in seconds and all others 0..1. Values out
// of range are clamped.
using ControlCurves = std::array<const double*, kNumModTargets>;

class Shifter {
public:
    // In the order of their menus.
    enum DelayMode { kBit, kCrunchy, kModern, kNumDelayModes };
    enum Topology {
        kFilterAfterLoop,   // Filters the echoes once, on their way out.
        kFilterAfterDelay,  // Filters them on their way back as well.
        kFilterBeforeDelay, // Filters all that enters the delay.
        kFilterBesideLoop,  // Filters the shifter's output, which the delay gets unfiltered.
        kNumTopologies
    };
    enum GainPoint { kGainAtInput, kGainAtShifter, kGainAtDelay, kGainAtFilter, kGainAtMix };

    explicit Shifter(const Kernels& kernels = fastestKernels());

    // [not while processing] Silences the chain and keeps its settings. Allocates only for a higher rate than before.
    void setSampleRate(int rateHz);

    // [audio thread, between blocks] None of these allocates.
    void setGlobalParams(double aliasing, double distortionAmount, double delaySmoothPerSample) noexcept;
    void setFilterType(EQ::Type type, int order) noexcept;
    void setPitchMode(PitchMode mode) noexcept { pitchMode = mode; }
    void setExtraSyncRange(bool on) noexcept { extraSyncRange = on; }
    void setDelayMode(int mode) noexcept { delayMode = mode; } // An unknown mode leaves the delay silent.

    // An unknown topology keeps the present one; at an unknown gain point no gain applies.
    void setRouting(int newTopology, int mixesToFilter, int newGainPoint) noexcept;

    // [audio thread] In place, and mono when right is null. Whatever goes in, the output is finite as a float.
    void process(double* left, double* right, int frames, const ControlCurves& curves) noexcept;

private:
    // What reaches the output latencySamples late, to line up with the shifted signal. After a reset that is all wet.
    struct Aligned {
        Frame dry{};
        double gain = 1;
        double wet = 1;
        double outMix = 1;
    };

    struct Controls {
        double delaySamples;
        double feedback; // -1..1
        double gain;
        double wet;
        double outMix;
    };

    Controls readControls(const ControlCurves& curves, int index) noexcept;
    void tuneFilters(double freq, double q) noexcept;
    Frame processFrame(Frame input, const Controls& controls) noexcept;
    Frame readDelay(double delaySamples) noexcept;
    Frame addFeedback(Frame input, Frame returned, double feedback) const noexcept;
    Frame shiftPitch(Frame input) noexcept;
    Frame filter(Frame input) noexcept;
    void writeDelay(Frame input) noexcept;
    Aligned align(const Aligned& now) noexcept;
    Frame amplifyAt(GainPoint point, Frame signal, double gain) const noexcept;

    PitchMode pitchMode;
    bool extraSyncRange = false;
    int delayMode = kNumDelayModes;
    Topology topology = kFilterAfterDelay;
    bool fxMixFilter = false;
    int gainPoint = kGainAtMix;
    double distortion = 0;
    double sampleRateHz = 0;

    bool stereo = true;
    double smoothedGain = 0;
    int alignIndex = 0;
    std::array<Aligned, latencySamples> alignRing;
    std::array<EQ, 2> eq;
    std::array<DelayLine, 2> delayLines;
    PitchCore core;
};

} // namespace sonadrift
