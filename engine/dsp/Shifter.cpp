/*
 * Takes each frame once round a loop: the echo is read from the delay, joins the input as
 * feedback, passes the pitch shifter and is written back. Reading comes before writing, so a frame
 * cannot hear itself. The topology decides where the filter joins in. Since the shifted signal
 * comes out late, the dry signal and the settings that belong to it wait in alignRing and meet it
 * again in the final blend.
 */
#include "engine/dsp/Shifter.h"

#include <utility>

namespace sonadrift {
namespace {

constexpr int defaultRateHz = 44100;
constexpr int delayMarginSamples = 1024;
constexpr int filterUpdateSamples = 128;
constexpr double gainSmoothing = 0.1;

// Runaway feedback stops here. A signal of a million passes untouched, even summed to mid and at twice the gain.
constexpr double signalLimit = 4e6;

// A sample beyond the limit is a fault of whatever sent it. Were it clamped, its echoes would take long to die away.
double dropIfWild(double sample) {
    // Written so that NaN, which fails every comparison, becomes 0 as well.
    return std::abs(sample) <= signalLimit ? sample : 0;
}

double unit(double value) {
    return confine(value, 0, 1);
}

Frame blend(Frame from, Frame to, double amount) {
    return from + (to - from) * amount;
}

} // namespace

Shifter::Shifter(const Kernels& kernels) : core(kernels) {
    setSampleRate(defaultRateHz);
}

void Shifter::setSampleRate(int rateHz) {
    rateHz = std::max(rateHz, 1);
    // The longest delay that readControls lets through is one second, or rateHz samples; the
    // margin comes on top.
    for (DelayLine& line : delayLines)
        line.reset(rateHz + delayMarginSamples);
    for (EQ& each : eq)
        each.setSampleRate(static_cast<float>(rateHz));
    core.reset();
    alignRing.fill({});
    smoothedGain = 0;
    sampleRateHz = rateHz;
}

void Shifter::setGlobalParams(double aliasing, double distortionAmount, double delaySmoothPerSample) noexcept {
    core.setAliasing(aliasing);
    distortion = unit(distortionAmount);
    // Turns a rate into the share of the way to go per sample: 0 gives 0, 1 gives about 0.63, and
    // large rates come close to 1.
    for (DelayLine& line : delayLines)
        line.setStep(1 - std::exp(-delaySmoothPerSample));
}

void Shifter::setFilterType(EQ::Type type, int order) noexcept {
    for (EQ& each : eq) {
        each.setType(type);
        each.setOrder(order);
        each.setBypass(false);
    }
}

void Shifter::setRouting(int newTopology, int mixesToFilter, int newGainPoint) noexcept {
    if (newTopology >= 0 && newTopology < kNumTopologies)
        topology = static_cast<Topology>(newTopology);
    fxMixFilter = mixesToFilter != 0;
    gainPoint = newGainPoint;
}

// Flattened, because a call per stage and sample would cost as much as the stages do.
[[gnu::flatten]] void Shifter::process(double* left, double* right, int frames, const ControlCurves& curves) noexcept {
    stereo = right != nullptr;
    core.setMode(pitchMode, extraSyncRange);
    core.beginBlock(std::span(curves[kTargetPitch], frames), std::span(curves[kTargetFadeTime], frames));
    for (int i = 0; i < frames; ++i) {
        // Goes by the core's position rather than by i, so the spacing of the updates does not
        // depend on the host's block size.
        if (core.position() % filterUpdateSamples == 0)
            tuneFilters(curves[kTargetFreq][i], curves[kTargetQ][i]);
        const Frame input{dropIfWild(left[i]), right ? dropIfWild(right[i]) : 0};
        const Frame output = processFrame(input, readControls(curves, i));
        left[i] = output[kLeftChannel];
        if (right)
            right[i] = output[kRightChannel];
    }
}

// Before the pitch shifter the gain is the present one; after it, the one that went in with the signal.
Frame Shifter::processFrame(Frame input, const Controls& controls) noexcept {
    const Aligned late = align({input, controls.gain, controls.wet, controls.outMix});
    const Frame echo = amplifyAt(kGainAtDelay, readDelay(controls.delaySamples), controls.gain);

    Frame filtered{};
    if (topology == kFilterAfterDelay)
        filtered = amplifyAt(kGainAtFilter, filter(echo), controls.gain);

    const Frame looped = addFeedback(amplifyAt(kGainAtInput, input, controls.gain),
                                     topology == kFilterAfterDelay ? filtered : echo, controls.feedback);
    const Frame shifted = amplifyAt(kGainAtShifter, shiftPitch(looped), late.gain);

    // The filter keeps state, so it runs exactly once per frame: above for kFilterAfterDelay, here
    // for the others. Its gain comes after the write, so with kFilterBeforeDelay the delay stores
    // the filtered signal without that gain.
    if (topology != kFilterAfterDelay)
        filtered = filter(topology == kFilterAfterLoop ? echo : shifted);
    writeDelay(topology == kFilterBeforeDelay ? filtered : shifted);
    if (topology != kFilterAfterDelay)
        filtered = amplifyAt(kGainAtFilter, filtered, late.gain);

    // An outMix of 0 gives the shifted signal alone, and 1 the echo or the filtered signal alone.
    const Frame effect = blend(shifted, fxMixFilter ? filtered : echo, late.outMix);
    return blend(late.dry, amplifyAt(kGainAtMix, effect, late.gain), late.wet);
}

Shifter::Controls Shifter::readControls(const ControlCurves& curves, int index) noexcept {
    const auto curve = [&](ModTarget target) { return curves[target][index]; };
    // The curve's 0.5 means unity gain and 1 means double. Each frame goes a tenth of the
    // remaining way, so a jump is about 90 percent done after 22 frames.
    smoothedGain += (2 * unit(curve(kTargetGain)) - smoothedGain) * gainSmoothing;
    // At least one sample, because the delay is read before this frame is written. At 48000 Hz,
    // 0.25 s becomes 12000 samples.
    return {.delaySamples = confine(curve(kTargetDelay) * sampleRateHz, 1, sampleRateHz),
            .feedback = 2 * unit(curve(kTargetFeedback)) - 1,
            .gain = smoothedGain,
            .wet = unit(curve(kTargetWetDry)),
            .outMix = unit(curve(kTargetOutMix))};
}

void Shifter::tuneFilters(double freq, double q) noexcept {
    // Exponential, so equal steps of the curve are equal ratios: 0.5 gives about 663 Hz, and for
    // the quality 1.
    const auto freqHz = static_cast<float>(20 * std::pow(1100.0, unit(freq))); // 20 Hz to 22 kHz
    const auto quality = static_cast<float>(0.1 * std::pow(100.0, unit(q)));   // 0.1 to 10
    for (EQ& each : eq) {
        each.setQ(quality);
        each.setFreq(freqHz);
        each.update(true);
    }
}

Frame Shifter::readDelay(double delaySamples) noexcept {
    // Both lines follow the delay time even in mono, so the right one is in step when stereo
    // returns.
    for (DelayLine& line : delayLines)
        line.approach(delaySamples);
    const auto read = [this](DelayLine& line) {
        switch (delayMode) {
        case kBit: return line.readAllpass();
        case kCrunchy: return line.readLinear(true);
        case kModern: return line.readSinc(true);
        default: return 0.0;
        }
    };
    return Frame{read(delayLines[kLeftChannel]), stereo ? read(delayLines[kRightChannel]) : 0};
}

// What returns goes through a soft clipper, which is linear without distortion.
Frame Shifter::addFeedback(Frame input, Frame returned, double feedback) const noexcept {
    const Frame level{std::abs(returned[kLeftChannel]), std::abs(returned[kRightChannel])};
    // With distortion 0.5, a returned 2 becomes 2 / (2 * 0.5 + 1) = 1, and no level gets past 2.
    // Without distortion nothing bends the signal, and the clamp below has to stop a growing loop.
    const Frame sum = input + returned / (level * distortion + 1) * feedback;
    return Frame{confine(sum[kLeftChannel], -signalLimit, signalLimit),
                 confine(sum[kRightChannel], -signalLimit, signalLimit)};
}

Frame Shifter::shiftPitch(Frame input) noexcept {
    const Frame shifted = core.pitchStep(input);
    return stereo ? shifted : Frame{shifted[kLeftChannel], 0};
}

Frame Shifter::filter(Frame input) noexcept {
    return Frame{eq[kLeftChannel].process(input[kLeftChannel]),
                 stereo ? eq[kRightChannel].process(input[kRightChannel]) : 0};
}

void Shifter::writeDelay(Frame input) noexcept {
    delayLines[kLeftChannel].write(input[kLeftChannel]);
    // In mono this writes zeros, which gradually replace old echoes that would otherwise sound
    // once stereo returns.
    delayLines[kRightChannel].write(input[kRightChannel]);
}

Shifter::Aligned Shifter::align(const Aligned& now) noexcept {
    // The ring has exactly latencySamples places, so the slot reached now was last filled 288
    // calls ago. It gives up that entry as it takes the new one.
    if (++alignIndex == latencySamples)
        alignIndex = 0;
    return std::exchange(alignRing[alignIndex], now);
}

Frame Shifter::amplifyAt(GainPoint point, Frame signal, double gain) const noexcept {
    return point == gainPoint ? signal * gain : signal;
}

} // namespace sonadrift
