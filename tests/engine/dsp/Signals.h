// Test signals at 48 kHz, and the measurements that the signal chain's tests take of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace sonadrift::test {

using Signal = std::vector<double>;

constexpr int rateHz = 48000;

inline double radiansPerSample(double hz) {
    return 2 * std::numbers::pi * hz / rateHz;
}

inline Signal sine(double hz, int samples, double amplitude = 0.5) {
    Signal signal(samples);
    for (int i = 0; i < samples; ++i)
        signal[i] = amplitude * std::sin(radiansPerSample(hz) * i);
    return signal;
}

inline Signal impulse(int samples) {
    Signal signal(samples);
    signal[0] = 1;
    return signal;
}

// The same on every system, which the standard's distributions are not.
inline Signal noise(int samples, unsigned seed = 1) {
    std::minstd_rand random(seed);
    Signal signal(samples);
    std::ranges::generate(signal, [&] { return static_cast<double>(random()) / std::minstd_rand::max() - 0.5; });
    return signal;
}

// One of the numbers between the smallest normal one and 0, over which many processors take a hundred times longer.
inline bool isSubnormal(double x) {
    return std::fpclassify(x) == FP_SUBNORMAL;
}

// How long a tail goes on: up to and with its last sample that is not exactly 0.
inline int lengthUntilSilent(std::span<const double> signal) {
    const auto last = std::find_if(signal.rbegin(), signal.rend(), [](double x) { return x != 0; });
    return static_cast<int>(signal.rend() - last);
}

inline double decibels(double gain) {
    return 20 * std::log10(gain);
}

inline double rms(std::span<const double> signal) {
    double energy = 0;
    for (const double sample : signal)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

inline int peakIndex(std::span<const double> signal) {
    return static_cast<int>(std::ranges::max_element(signal, {}, [](double x) { return std::abs(x); }) -
                            signal.begin());
}

inline std::complex<double> spectrumAt(std::span<const double> signal, double radians) {
    std::complex<double> sum;
    const std::complex<double> turn = std::polar(1.0, -radians);
    std::complex<double> phasor = 1;
    for (const double sample : signal) {
        sum += sample * phasor;
        phasor *= turn;
    }
    return sum;
}

// From the first and the last rising zero crossing.
inline double measureHz(std::span<const double> signal) {
    std::vector<double> crossings;
    for (std::size_t i = 1; i < signal.size(); ++i)
        if (signal[i - 1] < 0 && signal[i] >= 0)
            crossings.push_back(static_cast<double>(i) - signal[i] / (signal[i] - signal[i - 1]));
    if (crossings.size() < 2)
        return 0;
    return rateHz * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

} // namespace sonadrift::test
