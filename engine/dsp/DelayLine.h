// DelayLine: one channel's echo history, read at a fractional distance behind the write position. It offers three
// readers because each colours the repeats, and follows a change of delay, in its own way.
#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/WindowedSinc.h"

#include <array>
#include <vector>

namespace sonadrift {

// Delays are in samples. Each sample is read first and written afterwards, so a delay of 1 is the previous sample.
class DelayLine {
public:
    DelayLine();

    void reset(int sizeSamples); // Silences the line and keeps its delays. Allocates only in order to grow.
    void setStep(double perSample) noexcept { step = confine(perSample, 0, 1); } // The pace of glides and crossfades.

    // Once per sample, before the read.
    void approach(double delay) noexcept {
        targetDelay = delay;
        smoothedDelay += (delay - smoothedDelay) * step;
    }

    // "Bit" glides to a new delay, which bends the pitch.
    double readAllpass() noexcept;

    // "Crunchy" and "Modern" crossfade to it; without the crossfade they read at the delay given.
    double readLinear(bool crossfade, double delay = 0) noexcept {
        return read<&DelayLine::linearAt>(crossfade, delay);
    }
    double readSinc(bool crossfade, double delay = 0) noexcept { return read<&DelayLine::sincAt>(crossfade, delay); }

    void write(double sample) noexcept;

private:
    static constexpr int sincTaps = 8;
    static constexpr double minSincDelay = 5;
    static constexpr double maxDelay = 1 << 30;

    using SincTable = std::array<std::array<double, sincTaps>, sincPhases>;
    static SincTable buildDelaySincTable();

    template <auto plainRead>
    double read(bool crossfade, double delay) noexcept;
    double linearAt(double delay) const noexcept;
    double sincAt(double delay) const noexcept;
    const double* samplesFrom(int delay) const noexcept;

    const SincTable* sincTable;
    std::vector<double> buffer; // Its first sincTaps samples are repeated at its end, so no read has to wrap midway.
    double lastOut = 0;
    double smoothedDelay = 0;
    double targetDelay = 0;
    double step = 0.001;
    double fadeFrom = 0;
    double fadeTo = 0;
    double fadePos = 0;
    int size = 0;
    int writeIndex = 0;
};

inline void DelayLine::write(double sample) noexcept {
    buffer[writeIndex] = sample;
    if (writeIndex < sincTaps)
        buffer[size + writeIndex] = sample;
    if (++writeIndex == size)
        writeIndex = 0;
}

inline double DelayLine::readAllpass() noexcept {
    // The glide to a delay of 1 stalls just short of it, and a delay of 0 would be the oldest sample of the line.
    const double delay = confine(smoothedDelay, 1, maxDelay);
    const int whole = static_cast<int>(delay);

    // (1 - f) / (1 + f) for the fraction f, expanded around one half.
    const double u = delay - whole - 0.5;
    const double coefficient = (((u * (64.0 / 243) - 0.395062) * u + 0.592593) * u - 0.888889) * u + 0.333333;

    const double* samples = samplesFrom(whole + 1);
    lastOut = (samples[1] - flushTiny(lastOut)) * coefficient + samples[0];
    return lastOut;
}

template <auto plainRead>
double DelayLine::read(bool crossfade, double delay) noexcept {
    if (!crossfade)
        return (this->*plainRead)(delay);
    if (targetDelay != fadeTo && fadePos == 1) {
        fadeTo = targetDelay;
        fadePos = 0;
    }
    const double from = (this->*plainRead)(fadeFrom);
    const double to = fadeTo == fadeFrom ? from : (this->*plainRead)(fadeTo);
    if (fadePos < 1) {
        fadePos += step;
    } else {
        fadeFrom = fadeTo;
        fadePos = 1;
    }
    return from + (to - from) * fadePos;
}

inline double DelayLine::linearAt(double delay) const noexcept {
    delay = confine(delay, 1, maxDelay);
    const int whole = static_cast<int>(delay);
    const double* samples = samplesFrom(whole + 1);
    return samples[1] + (samples[0] - samples[1]) * (delay - whole);
}

inline double DelayLine::sincAt(double delay) const noexcept {
    delay = confine(delay, minSincDelay, maxDelay);
    const int whole = static_cast<int>(delay);
    const auto& weights = (*sincTable)[static_cast<int>((delay - whole) * sincPhases)];
    const double* samples = samplesFrom(whole + sincTaps / 2);
    double sum = 0;
    for (int tap = 0; tap < sincTaps; ++tap)
        sum += samples[tap] * weights[tap];
    return sum;
}

// The sample at this delay, followed by newer ones. Only a delay left from a higher sample rate exceeds the size.
inline const double* DelayLine::samplesFrom(int delay) const noexcept {
    const int position = writeIndex - (delay < size ? delay : delay % size);
    return &buffer[position < 0 ? position + size : position];
}

} // namespace sonadrift
