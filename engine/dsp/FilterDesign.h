// The designs behind EQ: each turns a frequency and a quality into one second-order section. They follow the analog
// response right up to half the sample rate, where a plain bilinear design would cramp it.
#pragma once

#include <complex>
#include <span>

namespace sonadrift {

enum class FilterResponse { none, highPass, lowShelf, peaking, notch, highShelf, lowPass, bandPass, allPass };

// y = b0 x + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]. The default passes the signal unchanged.
struct DigitalSection {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    std::complex<double> responseAt(double radiansPerSample) const noexcept;
    DigitalSection amplified(double gain) const noexcept { return {b0 * gain, b1 * gain, b2 * gain, a1, a2}; }

    friend DigitalSection operator+(const DigitalSection& x, const DigitalSection& y) noexcept {
        return {x.b0 + y.b0, x.b1 + y.b1, x.b2 + y.b2, x.a1 + y.a1, x.a2 + y.a2};
    }
    friend DigitalSection operator-(const DigitalSection& x, const DigitalSection& y) noexcept {
        return {x.b0 - y.b0, x.b1 - y.b1, x.b2 - y.b2, x.a1 - y.a1, x.a2 - y.a2};
    }
    friend DigitalSection operator*(const DigitalSection& x, double factor) noexcept {
        return {x.b0 * factor, x.b1 * factor, x.b2 * factor, x.a1 * factor, x.a2 * factor};
    }
};

// H(s) = (n2 s^2 + n1 s + n0) / (d2 s^2 + d1 s + d0). The default passes the signal unchanged.
struct AnalogSection {
    double n2 = 0, n1 = 0, n0 = 1, d2 = 0, d1 = 0, d0 = 1;

    std::complex<double> responseAt(double radiansPerSecond) const noexcept;
};

double decibelsToGain(double decibels) noexcept;

// Fills the cascade with equal sections. A low-pass or high-pass shares its gain out among them.
void buildAnalogPrototype(std::span<AnalogSection> cascade, FilterResponse type, float radiansPerSecond, double gainDb,
                          double q, double qShapingPercent) noexcept;
DigitalSection analogToDigital(const AnalogSection& prototype, double sampleRateHz, double freqHz) noexcept;

DigitalSection designLowpassSection(double freqHz, double q, double sampleRateHz) noexcept;
DigitalSection designPeakingSection(double gainDb, double freqHz, double q, double sampleRateHz) noexcept;

// These close a low-pass and a high-pass of odd order.
DigitalSection designFirstOrderSection(double freqHz, double sampleRateHz) noexcept;
DigitalSection designFirstOrderHighpassSection(double freqHz, double sampleRateHz) noexcept;

} // namespace sonadrift
