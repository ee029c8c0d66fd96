// Resampler: turns the frames that the read heads play, more or fewer than one per sample, back into one per sample.
// Its windowed sinc is stretched with the pitch ratio, so that shifting up does not alias. It computes a run of samples
// at a time, because a single sum would leave the processor waiting on each addition.
#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Kernels.h"

#include <array>
#include <span>
#include <vector>

namespace sonadrift {

class Resampler {
public:
    static constexpr int maxRunSamples = 64;
    static constexpr int maxRunFrames = 4 * maxRunSamples;

    // A sample is the signal half the taps behind the newest frame that had been played by then, less the phase.
    struct Request {
        int framesPlayed; // Since the start of the run.
        double phase;     // 0..1
        double scale;     // 0.25..1, the share of the band that passes.
    };

    explicit Resampler(const Kernels& kernelsToUse);

    void reset() noexcept { outRing.fill(Frame{}); }
    void setAliasing(double amount) noexcept { aliasing = confine(amount, 0, 1); } // 1 does not interpolate at all.

    std::span<Frame> runFrames(int count) noexcept { return std::span(outRing).subspan(outIndex, count); } // To fill.
    std::span<const Frame> render(std::span<const Request> run) noexcept; // The samples last until the next run.

private:
    static constexpr int taps = Convolution::taps;
    static constexpr int centre = taps / 2;

    // The weights for one scale and phase, picked out of the table and kept, since they lie far apart in it.
    struct Row {
        alignas(32) std::array<double, taps> weights{};
        int firstEntry = 0;
        int stride = 0;
    };

    // More than the first entries that one stride can have, so no row is replaced while the stride stays the same.
    static constexpr unsigned rowCount = 320;

    void convolve(std::span<const Request> run) noexcept;
    const double* weightsFor(int firstEntry, int stride) noexcept;
    const Frame* newestFrame(const Request& request) const noexcept;

    const Kernels* kernels;
    const double* resampleTable;
    double aliasing = 0;
    std::vector<Row> rows;
    std::array<Frame, taps + 2 * maxRunFrames> outRing{};
    int outIndex = taps; // Where the next run's frames go.
    std::array<Frame, maxRunSamples + Convolution::groupSize> results{};
};

} // namespace sonadrift
