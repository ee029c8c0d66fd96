// The inner loops that most of the chain's time goes into, compiled once for every x86-64 processor and once for
// those with AVX2. Both round identically, so a project sounds the same to the last bit whichever is chosen.
//
// No sum is reordered or fused: the lanes of a vector hold different sums. The splice search picks the greatest of
// its sums and hears the resampler through the feedback loop, so a last bit can move a splice and all that follows.
#pragma once

#include "engine/dsp/Frame.h"

#include <array>

namespace sonadrift {

// A stretch of signal whose latest samples have yet to enter the splice search's running sums.
struct SearchBatch {
    static constexpr int maxLags = 512;
    static constexpr int maxFreshSamples = 256;
    static constexpr int capacity = 4 * maxLags + maxFreshSamples;

    int lags = 0; // Sum i belongs to the lag (lags + i).
    int freshSamples = 0;

    // Indexed by age, so that consecutive lags are neighbours; the same again by even and odd age for doubled lags.
    std::array<double, capacity> byAge{};
    std::array<std::array<double, capacity / 2>, 2> byHalfAge{};
};

// One output sample of the resampler.
struct Convolution {
    static constexpr int taps = 64;
    static constexpr int groupSize = 4;

    const double* weights;
    const Frame* newest; // Takes the first weight; the frames before it take the others.
};

struct Kernels {
    // Sums the weighted frames of groupSize convolutions side by side.
    void (*convolveGroup)(const Convolution* group, Frame* sums) noexcept;

    // Slides each lag's correlation over the last `lags` samples along.
    void (*trackCorrelation)(const SearchBatch& batch, double* correlations) noexcept;

    // Slides each lag's energy over two lags' length along, and its correlation over one.
    void (*trackMatch)(const SearchBatch& batch, double* energies, double* correlations) noexcept;
};

const Kernels& baselineKernels() noexcept;
const Kernels& fastestKernels() noexcept; // The best that this processor can run.

} // namespace sonadrift
