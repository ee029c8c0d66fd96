/*
 * Designs a cascade of filter sections from the stored settings and reports its response. A forced
 * update compares the settings with those last designed, computes target coefficients and starts a
 * glide, which process then advances sample by sample. The analog methods work from the settings
 * alone, while getMagnitude reads the coefficients in use. setOrder decides how many sections take
 * part in all of this.
 */
#include "engine/dsp/EQ.h"

#include <numbers>

namespace sonadrift {
namespace {

using enum FilterResponse;

constexpr double twoPi = 2 * std::numbers::pi;
constexpr float minAudibleGainDb = 0.01F;

// A high-pass loses its resonance over the top of the audible range.
double highPassQ(double q, float freqHz) {
    constexpr float fadeStartHz = 17000;
    constexpr float fadeEndHz = 22050;
    constexpr double flatQ = 0.707;
    if (freqHz <= fadeStartHz)
        return q;
    // The cube makes the fade steep at first: at 19525 Hz half the range remains, so an eighth of
    // the excess is kept and a Q of 4.707 becomes 1.207.
    const float remaining = std::max(0.0F, (fadeEndHz - freqHz) / (fadeEndHz - fadeStartHz));
    return (q - flatQ) * (remaining * remaining * remaining) + flatQ;
}

bool isFinite(const DigitalSection& s) {
    // An infinity or NaN in one coefficient carries into the sum, so one test covers all five.
    return std::isfinite(s.b0 + s.b1 + s.b2 + s.a1 + s.a2);
}

} // namespace

void EQ::setSampleRate(float rateHz) noexcept {
    sampleRateHz = rateHz;
    // Coefficients depend on the rate, so the next forced update must design again even if no
    // setting has changed.
    designed.reset();
    clearStates();
}

void EQ::setOrder(int order) noexcept {
    settings.order = order;
    // Rounds up: order 3 takes two sections, and order 0 takes none.
    sections = (std::clamp(order, 0, 2 * maxSections) + 1) / 2;
}

void EQ::update(bool force) noexcept {
    if (!force || designed == settings)
        return;
    // Noted before the design is checked, so settings without a solution are not tried again until
    // something changes.
    designed = settings;
    if (settings.type == none || settings.bypass)
        return setCoefficientTargets({});

    const bool onlyChangesGain = settings.type == lowShelf || settings.type == peaking || settings.type == highShelf;
    flat = onlyChangesGain && std::abs(settings.gainDb) < minAudibleGainDb;
    const DigitalCascade targets = flat ? DigitalCascade{} : design();

    // Each glide starts from the last one, so a single design without a solution would spoil all that follow.
    if (std::ranges::all_of(targets, isFinite))
        setCoefficientTargets(targets);
}

void EQ::setCoefficientTargets(const DigitalCascade& targets) noexcept {
    for (int i = 0; i < sections; ++i) {
        cascade[i].target = targets[i];
        // process subtracts the increment times rampCounter from the target. From 0.2 to 0.6 the
        // increment is 0.0004, so a counter of 500 gives 0.4 and a counter of 0 exactly the
        // target.
        cascade[i].increment = (targets[i] - cascade[i].current) * (1.0 / glideSamples);
    }
    rampCounter = glideSamples;
}

EQ::DigitalCascade EQ::design() const noexcept {
    DigitalCascade targets;
    if (sections == 0)
        return targets;
    const float freqHz = std::min(settings.freqHz, highestFreqHz(sampleRateHz));
    // Equal shares in decibels multiply back to the whole: 12 dB over three sections is 4 dB each.
    // The return above keeps this from dividing by zero.
    const double sectionGain = decibelsToGain(static_cast<double>(settings.gainDb) / sections);

    if (settings.type == lowPass)
        targets.fill(designLowpassSection(freqHz, settings.q, sampleRateHz).amplified(sectionGain));
    else if (settings.type == peaking)
        targets.fill(designPeakingSection(settings.gainDb, freqHz, settings.q, sampleRateHz));
    else
        targets.fill(designByPrototype(freqHz));

    // An odd order makes the last section first-order: order 3 is one second-order section and one
    // first-order.
    if (settings.order % 2 != 0 && (settings.type == lowPass || settings.type == highPass)) {
        const auto designLast = settings.type == lowPass ? designFirstOrderSection : designFirstOrderHighpassSection;
        targets[sections - 1] = designLast(freqHz, sampleRateHz).amplified(sectionGain);
    }
    return targets;
}

DigitalSection EQ::designByPrototype(float freqHz) const noexcept {
    const double q = settings.type == highPass ? highPassQ(settings.q, freqHz) : settings.q;
    AnalogCascade prototype;
    buildAnalogPrototype(std::span(prototype).first(sections), settings.type, static_cast<float>(twoPi * freqHz),
                         settings.gainDb, q, settings.qShapingPercent);
    // design repeats this result across the cascade, so only the first section is converted.
    return analogToDigital(prototype.front(), sampleRateHz, freqHz);
}

void EQ::clearStates() noexcept {
    for (Section& section : cascade)
        section.x1 = section.x2 = section.y1 = section.y2 = 0;
}

EQ::AnalogCascade EQ::getAnalogPrototype(bool ignoreBypass) const noexcept {
    AnalogCascade prototype;
    // Takes the set frequency and Q as they are, without the frequency limit of design or the fade
    // of highPassQ.
    if (ignoreBypass || !settings.bypass)
        buildAnalogPrototype(std::span(prototype).first(sections), settings.type,
                             static_cast<float>(twoPi * settings.freqHz), settings.gainDb, settings.q,
                             settings.qShapingPercent);
    return prototype;
}

std::complex<double> EQ::analogResponse(float freqHz, bool ignoreBypass) const noexcept {
    std::complex<double> response = 1;
    for (const AnalogSection& section : getAnalogPrototype(ignoreBypass))
        response *= section.responseAt(twoPi * freqHz);
    return response;
}

double EQ::getAnalogMagnitude(float freqHz, bool ignoreBypass) const noexcept {
    return freqHz == 0 ? 0 : std::abs(analogResponse(freqHz, ignoreBypass));
}

double EQ::getAnalogPhase(float freqHz) const noexcept {
    return std::arg(analogResponse(freqHz, false));
}

double EQ::getMagnitude(float freqHz) const noexcept {
    double magnitude = 1;
    // The angle is in radians per sample, so a quarter of the sample rate gives pi / 2.
    for (const Section& section : std::span(cascade).first(sections))
        magnitude *= std::abs(section.current.responseAt(twoPi * freqHz / sampleRateHz));
    return magnitude;
}

} // namespace sonadrift
