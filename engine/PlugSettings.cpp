// How the parameters that hold still during a block become settings of the chains and of the modulation sources, and
// how parameters read as text.
#include "engine/Plug.h"

#include "framework/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sonadrift {

namespace {

// The share of the remaining distance that a smoother covers with each sample.
double smoothingStep(float milliseconds, float rateHz) {
    return milliseconds == 0 ? 0 : 1 - std::exp(-2 / (milliseconds * rateHz * 0.001));
}

double amplitudeRatio(float decibels) {
    return std::pow(10.0, decibels * 0.05);
}

std::string percentText(float percent) {
    const float magnitude = std::abs(percent);
    if (magnitude < 0.005)
        return "0 %";
    return formatFixed(percent, magnitude < 1 ? 2 : magnitude < 5 ? 1 : 0) + " %";
}

// A typed or stored value often lies a hair short of its whole cent, and must not lose that cent with its fraction.
std::string centsText(float percent) {
    constexpr float centsPerPercent = 12; // 100 % is an octave.
    constexpr float slackCents = 0.01F;
    return formatSigned(static_cast<int>(percent * centsPerPercent + std::copysign(slackCents, percent)));
}

} // namespace

void Plug::onParametersChanged(bool /*all*/) {
    settingsStale.store(true, std::memory_order_release);
}

void Plug::deriveSettings() noexcept {
    if (!settingsStale.exchange(false, std::memory_order_acquire))
        return;
    stereoMode = entryOf(stereoModes, getChoice(kStereoMode)).mode;
    deriveSourceSettings();
    deriveChainSettings(kSetA);
    deriveChainSettings(kSetB);
}

void Plug::deriveSourceSettings() noexcept {
    const float rateHz = getSampleRate();
    for (int lfo = 0; lfo < numLFOs; ++lfo)
        lfoSmoothing[lfo] = smoothingStep(getPlainValue(kSmooth1 + lfo * lfoParamStride), rateHz);

    // A second-order low-pass with a quality of the square root of two.
    const double cutoffHz = std::min(getPlainValue(kEnvLPF), highestFreqHz(rateHz));
    const double w = 2 * std::numbers::pi * cutoffHz / rateHz;
    const double cosine = std::cos(w);
    const double alpha = std::sin(w) / std::sqrt(8.0);
    const double scale = 1 / (1 + alpha);
    const double b0 = (1 - cosine) * 0.5 * scale;
    envCoeffs = {b0, (1 - cosine) * scale, b0, -2 * cosine * scale, (1 - alpha) * scale};

    envAttack = smoothingStep(getPlainValue(kEnvAttack), rateHz);
    envRelease = smoothingStep(getPlainValue(kEnvRelease), rateHz);
    envThreshold = amplitudeRatio(getPlainValue(kEnvThresh));
    envScale = amplitudeRatio(getPlainValue(kEnvScale));
}

void Plug::deriveChainSettings(ParameterSet set) noexcept {
    const int offset = set * setBOffset;
    const FilterChoice& filter = entryOf(filterResponses, getChoice(kFiltType + offset));

    Shifter& chain = shifter(set);
    chain.setGlobalParams(getParameter(kAliasing), getParameter(kDistortion),
                          getPlainValue(kDelaySmooth) / getSampleRate());
    chain.setFilterType(filter.response, filter.order);
    chain.setDelayMode(entryOf(delayReaders, getChoice(kDelayMode + offset)).reader);
    chain.setPitchMode(entryOf(pitchModes, getChoice(kMode + offset)).mode);
    chain.setRouting(entryOf(topologies, getChoice(kTopology)).topology,
                     static_cast<int>(entryOf(fxMixPoints, getChoice(kFXMixPoint)).mixesToFilter),
                     entryOf(gainPoints, getChoice(kGainPoint)).point);
    chain.setExtraSyncRange(extraSyncRange);
}

std::string Plug::formatValue(int index, float normalized, bool cents) const {
    if (cents && (index == kPitchShift || index == kPitchShift_b))
        return centsText(normalizedToPlain(index, normalized));
    if (getParameterLabel(index) == "%")
        return percentText(normalizedToPlain(index, normalized));
    return PlugBaseJSON::formatValue(index, normalized, cents);
}

} // namespace sonadrift
