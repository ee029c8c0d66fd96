// Resampler: turns the frames that the read heads play, more or fewer than one per sample, back into one per sample.
// Its windowed sinc is stretched with the pitch ratio, so that shifting up does not alias. Samples are requested one
// by one and computed as a run, because a single sum would leave the processor waiting on each addition.
#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Kernels.h"
#include "engine/dsp/WindowedSinc.h"

#include <array>
#include <span>
#include <vector>

namespace sonadrift {

class Resampler {
public:
    static constexpr int maxRunSamples = 64;
    static constexpr int maxFramesPerSample = 4;

    explicit Resampler(const Kernels& kernelsToUse);
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    void reset() noexcept;
    void setAliasing(double amount) noexcept { aliasing = confine(amount, 0, 1); } // 1 does not interpolate at all.
    void setRatio(double ratio) noexcept;                                          // 0.25..4

    void push(Frame frame) noexcept { outRing[--outIndex] = frame; }
    void request(double phase) noexcept; // The signal half the taps behind the newest frame, less the phase (0..1).
    std::span<const Frame> finishRun() noexcept; // The samples requested since the last run; valid until the next.

private:
    static constexpr int taps = Convolution::taps;
    static constexpr int centre = taps / 2;
    static constexpr int roomFrames = 2 * maxRunSamples * maxFramesPerSample;

    // The weights for one stride and phase, picked out of the table and kept, since they lie far apart in it.
    struct Row {
        alignas(32) std::array<double, taps> weights{};
        int firstEntry = 0;
        int stride = 0;
    };

    // More than the first entries that one stride can have, so no row is replaced while the stride stays the same.
    static constexpr unsigned rowCount = 320;

    static void fill(Row& row, int firstEntry, int stride) noexcept;
    void convolveRequests() noexcept;

    const Kernels* kernels;
    double aliasing = 0;
    double scale = 1;
    int stride = sincPhases;
    std::vector<Row> rows;
    std::array<Frame, roomFrames + taps> outRing{}; // Filled from the back, so the newest frame comes first.
    int outIndex = roomFrames;
    int requested = 0;
    int convolved = 0;
    std::array<Convolution, maxRunSamples + Convolution::groupSize> requests;
    std::array<Frame, maxRunSamples + Convolution::groupSize> results{};
    std::array<double, maxRunSamples> scales{};
};

inline void Resampler::setRatio(double ratio) noexcept {
    scale = ratio > 1 ? 1 / ratio : ratio;
    if (const int newStride = static_cast<int>(scale * sincPhases); newStride != stride) {
        convolveRequests();
        stride = newStride;
    }
}

inline void Resampler::request(double phase) noexcept {
    const int firstEntry = static_cast<int>(((phase - centre) * scale + centre) * sincPhases);
    Row& row = rows[firstEntry % rowCount];
    if (row.firstEntry != firstEntry || row.stride != stride)
        fill(row, firstEntry, stride);
    scales[requested] = scale;
    requests[requested++] = {row.weights.data(), &outRing[outIndex]};
}

} // namespace sonadrift
