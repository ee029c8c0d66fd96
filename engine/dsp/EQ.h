// EQ: one channel's multimode filter, a cascade of up to four second-order sections. Setters only store; a forced
// update designs, and the coefficients then glide to the new design so that it never clicks.
#pragma once

#include "engine/dsp/FilterDesign.h"
#include "engine/dsp/Frame.h"

#include <array>
#include <optional>
#include <span>

namespace sonadrift {

// Above half the sample rate a filter is unstable. This is as close as the highest setting comes at 44.1 kHz.
constexpr float highestFreqHz(double sampleRateHz) {
    return static_cast<float>(sampleRateHz * 22000 / 44100);
}

// [audio thread] Nothing here allocates.
class EQ {
public:
    using Type = FilterResponse;
    static constexpr int maxSections = 4;
    static constexpr int glideSamples = 1000;
    using DigitalCascade = std::array<DigitalSection, maxSections>;
    using AnalogCascade = std::array<AnalogSection, maxSections>;

    void setSampleRate(float rateHz) noexcept; // Also silences the filter.
    void setBypass(bool on) noexcept { settings.bypass = on; }
    void setType(Type type) noexcept { settings.type = type; }
    void setOrder(int order) noexcept;
    void setFreq(float hz) noexcept { settings.freqHz = hz; }
    void setGain(float decibels) noexcept { settings.gainDb = decibels; }
    void setQ(float q) noexcept { settings.q = q; }
    void setQShaping(float percent) noexcept { settings.qShapingPercent = percent; }
    void setAux1(float value) noexcept { settings.aux1 = value; }
    void setAux2(float value) noexcept { aux2 = value; }
    void setFlat(bool on) noexcept { flat = on; }

    bool getBypass() const noexcept { return settings.bypass; }
    Type getType() const noexcept { return settings.type; }
    int getOrder() const noexcept { return settings.order; }
    float getFreq() const noexcept { return settings.freqHz; }
    float getGain() const noexcept { return settings.gainDb; }
    float getQ() const noexcept { return settings.q; }
    float getQShaping() const noexcept { return settings.qShapingPercent; }
    float getAux1() const noexcept { return settings.aux1; }
    float getAux2() const noexcept { return aux2; }
    bool getFlat() const noexcept { return flat; } // The last design found its gain too small to matter.

    void update(bool force) noexcept; // Designs only when forced, and only if a setting or the rate has changed.
    void setCoefficientTargets(const DigitalCascade& targets) noexcept;
    double process(double sample) noexcept;

    // The response that the settings ask for. Sections beyond the order pass the signal unchanged.
    AnalogCascade getAnalogPrototype(bool ignoreBypass = false) const noexcept;
    double getAnalogMagnitude(float freqHz, bool ignoreBypass) const noexcept;
    double getAnalogPhase(float freqHz) const noexcept; // Radians.

    double getMagnitude(float freqHz) const noexcept; // The response of the coefficients as they are now.

private:
    // Far above any resonance of the loudest signal that the chain lets in, and well within a float.
    static constexpr double runawayLevel = 1e15;

    struct Settings {
        Type type = Type::none;
        int order = 2;
        bool bypass = true;
        float freqHz = 1000;
        float gainDb = 0;
        float q = 0.707F;
        float qShapingPercent = 0.5F;
        float aux1 = 0;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    struct Section {
        DigitalSection current;
        DigitalSection target;
        DigitalSection increment{.b0 = 0};
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        double process(double x) noexcept;
    };

    std::span<Section> activeSections() noexcept { return std::span(cascade).first(sections); }
    DigitalCascade design() const noexcept;
    DigitalSection designByPrototype(float freqHz) const noexcept;
    std::complex<double> analogResponse(float freqHz, bool ignoreBypass) const noexcept;
    void clearStates() noexcept;

    Settings settings;
    std::optional<Settings> designed = Settings{};
    float aux2 = 1;
    float sampleRateHz = 44100;
    bool flat = false;
    std::array<Section, maxSections> cascade;
    int sections = 1;
    int rampCounter = 0;
};

inline double EQ::Section::process(double x) noexcept {
    const double y = current.b0 * x + current.b1 * x1 + current.b2 * x2 - current.a1 * y1 - current.a2 * y2;
    x2 = x1;
    x1 = flushTiny(x);
    y2 = y1;
    y1 = flushTiny(y);
    return y;
}

inline double EQ::process(double sample) noexcept {
    if ((settings.bypass || flat) && rampCounter <= 0)
        return sample;
    if (rampCounter >= 0) {
        for (Section& section : activeSections())
            section.current = section.target - section.increment * rampCounter;
        --rampCounter;
    }
    for (Section& section : activeSections())
        sample = section.process(sample);
    if (std::abs(sample) < runawayLevel) [[likely]]
        return sample;
    clearStates();
    return 0;
}

} // namespace sonadrift
