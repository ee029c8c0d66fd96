// How the parameters that hold still during a block become settings of the chains and of the modulation sources, and
// how parameters read as text.
#include "engine/Plug.h"

#include "framework/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sonadrift {

namespace {

// In the order of the menu of kMode.
constexpr auto pitchModes = std::to_array<PitchMode>({
    {.sync = true},
    {.reverse = true, .sync = true},
    {.old = true, .sync = true},
    {.old = true, .reverse = true, .sync = true},
    {},
    {.reverse = true},
    {.geo = true},
    {.reverse = true, .geo = true},
    {.sync = true, .semi = true},
    {.reverse = true, .sync = true, .semi = true},
});

struct FilterType {
    EQ::Type response;
    int order;
};

// In the order of the menu of kFiltType.
constexpr auto filterTypes = std::to_array<FilterType>({
    {EQ::Type::lowPass, 2},
    {EQ::Type::lowPass, 4},
    {EQ::Type::lowPass, 8},
    {EQ::Type::highPass, 2},
    {EQ::Type::highPass, 4},
    {EQ::Type::highPass, 8},
    {EQ::Type::bandPass, 2},
    {EQ::Type::bandPass, 4},
    {EQ::Type::notch, 2},
});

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
    stereoMode = static_cast<StereoMode>(getChoice(kStereoMode));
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
    const auto [response, order] = filterTypes[getChoice(kFiltType + offset)];

    Shifter& chain = shifter(set);
    chain.setGlobalParams(getParameter(kAliasing), getParameter(kDistortion),
                          getPlainValue(kDelaySmooth) / getSampleRate());
    chain.setFilterType(response, order);
    chain.setDelayMode(getChoice(kDelayMode + offset));
    chain.setPitchMode(pitchModes[getChoice(kMode + offset)]);
    chain.setRouting(getChoice(kTopology), getChoice(kFXMixPoint), getChoice(kGainPoint));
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
