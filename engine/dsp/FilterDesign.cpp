#include "engine/dsp/FilterDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sonadrift {
namespace {

using std::numbers::pi;

double square(double x) {
    return x * x;
}

double fourthRoot(double x) {
    return std::pow(x, 0.25);
}

// The prototypes are written for a frequency of 1 radian per second.

AnalogSection shelfPrototype(bool low, double gainDb, double q, double qShapingPercent) {
    constexpr double flatQ = 0.707106781;
    const double shaping = q < flatQ ? 0 : (q - flatQ) * (qShapingPercent / 100);
    const auto slope = [&](double shapedQ) { return std::pow(shapedQ * 1.41421356, std::abs(gainDb) / 16) * flatQ; };
    const double gain = decibelsToGain(std::abs(gainDb));
    const double n2 = low ? 1 : gain;
    const double n1 = std::sqrt(gain) / slope(q - shaping);
    const double n0 = low ? gain : 1;
    const double d1 = 1 / slope(q + shaping);
    return gainDb < 0 ? AnalogSection{1, d1, 1, n2, n1, n0} : AnalogSection{n2, n1, n0, 1, d1, 1};
}

AnalogSection normalisedPrototype(FilterResponse type, double gainDb, double q, double qShapingPercent) {
    using enum FilterResponse;
    const auto halfGain = [gainDb] { return decibelsToGain(gainDb / 2); };
    switch (type) {
    case highPass: return {decibelsToGain(gainDb), 0, 0, 1, 1 / q, 1};
    case lowShelf:
    case highShelf: return shelfPrototype(type == lowShelf, gainDb, q, qShapingPercent);
    case peaking: return {1, halfGain() / q, 1, 1, 1 / (q * halfGain()), 1};
    case notch: return {1, 0, 1, 1, 1 / q, 1};
    case lowPass: return {0, 0, decibelsToGain(gainDb), 1, 1 / q, 1};
    case bandPass: return {0, square(halfGain()) / q, 0, 1, 1 / q, 1};
    case allPass: return {1, -1 / q, 1, 1, 1 / q, 1};
    default: return {};
    }
}

// Substitutes s = warp (1 - 1/z) / (1 + 1/z).
DigitalSection bilinear(const AnalogSection& h, double warp) {
    const double n2 = h.n2 * square(warp);
    const double d2 = h.d2 * square(warp);
    const double a0 = d2 + h.d1 * warp + h.d0;
    return {(n2 + h.n1 * warp + h.n0) / a0, 2 * (h.n0 - n2) / a0, (n2 - h.n1 * warp + h.n0) / a0, 2 * (h.d0 - d2) / a0,
            (d2 - h.d1 * warp + h.d0) / a0};
}

struct MonicQuadratic {
    double linear, constant;
};

// Carries the roots of an analog polynomial over to z = exp(s / sample rate).
MonicQuadratic matchRoots(MonicQuadratic analog, double sampleRateHz, bool keepStable) {
    constexpr double maxPoleRadius = 0.99999;
    const auto radiusOf = [&](double realPart) {
        const double radius = std::exp(realPart / sampleRateHz);
        return keepStable && radius >= 1 ? maxPoleRadius : radius;
    };
    const double centre = -analog.linear / 2;
    const double discriminant = square(centre) - analog.constant;
    const double spread = std::sqrt(std::abs(discriminant));
    if (discriminant < 0) {
        const double radius = radiusOf(centre);
        return {-2 * radius * std::cos(spread / sampleRateHz), square(radius)};
    }
    const double first = radiusOf(centre - spread);
    const double second = radiusOf(centre + spread);
    return {-(first + second), first * second};
}

// The section with the prototype's own poles and zeros, and its gain at 0 Hz. A high-pass, which has none, is silent.
DigitalSection matched(const AnalogSection& h, double sampleRateHz) {
    const auto [b1, b2] = matchRoots({h.n1 / h.n2, h.n0 / h.n2}, sampleRateHz, false);
    const auto [a1, a2] = matchRoots({h.d1 / h.d2, h.d0 / h.d2}, sampleRateHz, true);
    const auto gainAt0Hz = [](const DigitalSection& s) { return (s.b0 + s.b1 + s.b2) / (1 + s.a1 + s.a2); };

    DigitalSection section{1, b1, b2, a1, a2};
    if (h.n0 == 0)
        return section.amplified(0);
    // The second pass settles the sign, and the rounding that is considerable at low frequencies.
    section = section.amplified(h.n0 / h.d0 / std::abs(gainAt0Hz(section)));
    return section.amplified(h.n0 / h.d0 / gainAt0Hz(section));
}

double nyquistMagnitude(const DigitalSection& s) {
    return std::abs((s.b0 - s.b1 + s.b2) / (1 - s.a1 + s.a2));
}

double magnitude(const AnalogSection& h, double radiansPerSecond) {
    const double w = radiansPerSecond;
    return std::sqrt((square(h.n0 - h.n2 * w * w) + square(h.n1 * w)) /
                     (square(h.d0 - h.d2 * w * w) + square(h.d1 * w)));
}

// Where the low-pass's poles go on the bilinear frequency axis, for a cutoff of w radians per sample.
double warpedCutoff(double w, double q, double nyquistGain) {
    const double qq = square(q);
    if (q > std::sqrt(0.5)) {
        const double peakGain = 2 * qq / std::sqrt(4 * qq - 1);
        const double peak = std::clamp(std::abs(std::tan(std::sqrt(1 - 1 / (2 * qq)) * w / 2)), 1e-6, 1e6);
        return peak * fourthRoot((square(peakGain) - square(nyquistGain)) / (square(peakGain) - 1));
    }
    const double root = std::sqrt((1 - 4 * qq) / square(qq) + 4 / nyquistGain);
    return std::min(std::tan(std::sqrt((root + 2 - 1 / qq) / 2) * w / 2), fourthRoot(1 - square(nyquistGain)) * w / 2);
}

// The smoothing coefficient of the one-pole filter that is 3 dB down at this frequency.
double onePoleCoefficient(double freqHz, double sampleRateHz) {
    const double c = std::cos(2 * pi * freqHz / sampleRateHz);
    return std::sqrt(square(c) - 4 * c + 3) + c - 1;
}

} // namespace

std::complex<double> DigitalSection::responseAt(double radiansPerSample) const noexcept {
    const std::complex<double> delay = std::polar(1.0, -radiansPerSample);
    return ((b2 * delay + b1) * delay + b0) / ((a2 * delay + a1) * delay + 1.0);
}

std::complex<double> AnalogSection::responseAt(double radiansPerSecond) const noexcept {
    const std::complex<double> s(0, radiansPerSecond);
    return ((n2 * s + n1) * s + n0) / ((d2 * s + d1) * s + d0);
}

double decibelsToGain(double decibels) noexcept {
    return decibels == 0 ? 1 : std::pow(10.0, decibels / 20);
}

void buildAnalogPrototype(std::span<AnalogSection> cascade, FilterResponse type, float radiansPerSecond, double gainDb,
                          double q, double qShapingPercent) noexcept {
    if (type == FilterResponse::lowPass || type == FilterResponse::highPass)
        gainDb /= static_cast<double>(cascade.size());
    const AnalogSection h = normalisedPrototype(type, gainDb, q, qShapingPercent);
    const double w = radiansPerSecond;
    std::ranges::fill(cascade, AnalogSection{h.n2, h.n1 * w, h.n0 * square(w), h.d2, h.d1 * w, h.d0 * square(w)});
}

// Blends the bilinear and the matched section so as to meet the analog magnitude at half the sample rate.
DigitalSection analogToDigital(const AnalogSection& prototype, double sampleRateHz, double freqHz) noexcept {
    const DigitalSection warped = bilinear(prototype, 2 * pi * freqHz / std::tan(pi * freqHz / sampleRateHz));
    if (prototype.n2 == 0)
        return warped;
    const DigitalSection unwarped = matched(prototype, sampleRateHz);
    const double wanted = magnitude(prototype, pi * sampleRateHz) - nyquistMagnitude(unwarped);
    const double available = nyquistMagnitude(warped) - nyquistMagnitude(unwarped);
    const double blend = wanted == available ? 1 : std::clamp(wanted / available, 0.0, 1.0);
    return unwarped + (warped - unwarped) * blend;
}

// A high shelf in disguise: it falls to the analog magnitude at half the sample rate, and the qualities of its poles
// and zeros are chosen to meet the analog magnitude at their own two frequencies.
DigitalSection designLowpassSection(double freqHz, double q, double sampleRateHz) noexcept {
    const double w = 2 * pi * freqHz / sampleRateHz;
    const auto analogGainAt = [&](double radiansPerSample) {
        const double squared = square(radiansPerSample);
        return 1 / std::sqrt(square(1 - squared / square(w)) + squared / (square(q) * square(w)));
    };
    double g = 2 / std::sqrt(4 * pi * pi / (square(q) * square(w)) + square(2 - 2 * pi * pi / square(w)));
    if (std::abs(1 - g) < 1e-6)
        g -= 1e-6;

    const double o = warpedCutoff(w, q, g);
    const double powerAtPoles = square(analogGainAt(2 * std::atan(o)));
    const double powerAtZeros = square(analogGainAt(2 * std::atan(o / std::sqrt(g))));
    const double drop = powerAtPoles - powerAtZeros;
    const double poleQ = std::sqrt(drop * g / ((powerAtZeros + g) * square(g - 1)));
    const double zeroQ = std::sqrt(drop * square(g) / ((powerAtPoles + g) * powerAtZeros * square(g - 1)));

    const double oo = square(o);
    const double k = std::sqrt(g) * o / zeroQ;
    const double a0 = oo + o / poleQ + 1;
    return {(oo + k + g) / a0, 2 * (oo - g) / a0, (oo - k + g) / a0, 2 * (oo - 1) / a0, (oo - o / poleQ + 1) / a0};
}

// The prototype with its far end lifted to the gain it has at half the sample rate. That alone would raise the centre
// too, so the poles are damped by just enough to make up for it.
DigitalSection designPeakingSection(double gainDb, double freqHz, double q, double sampleRateHz) noexcept {
    AnalogSection h = normalisedPrototype(FilterResponse::peaking, gainDb, q, 0);
    h.n2 = magnitude(h, sampleRateHz / 2 / freqHz);
    h.d1 = std::hypot(h.d1, (1 - h.n2) / decibelsToGain(gainDb));
    return bilinear(h, 1 / std::tan(pi * freqHz / sampleRateHz));
}

DigitalSection designFirstOrderSection(double freqHz, double sampleRateHz) noexcept {
    const double r = onePoleCoefficient(freqHz, sampleRateHz);
    return {.b0 = r, .a1 = r - 1};
}

DigitalSection designFirstOrderHighpassSection(double freqHz, double sampleRateHz) noexcept {
    const double r = onePoleCoefficient(freqHz, sampleRateHz);
    return {.b0 = 1 - r, .b1 = r - 1, .a1 = r - 1};
}

} // namespace sonadrift
