// SpliceSearch: finds the lag at which the recent signal best matches itself, so that a read head which jumps that
// far lands in phase. It keeps running sums per lag, and brings them up to date in batches, which is much cheaper
// than sample by sample and gives the same sums.
#pragma once

#include "engine/dsp/Kernels.h"

#include <array>
#include <cmath>

namespace sonadrift {

class SpliceSearch {
public:
    explicit SpliceSearch(const Kernels& kernelsToUse) noexcept : kernels(&kernelsToUse) {}

    void reset() noexcept;

    // The old measure is the raw correlation; the new one is normalised by the energy. The sums carry on from what
    // they hold. The position says where in the history the next sample goes.
    void configure(bool oldMeasure, bool extraRange, int position) noexcept;

    void track(double sample) noexcept;
    int findSplice() noexcept; // In frames, from a quarter to just under half of the window.

private:
    static constexpr int maxWindow = 4 * SearchBatch::maxLags;
    static constexpr double overloadLevel = 2e6; // A million in each channel.
    static constexpr double ordinaryLevel = 16;

    void catchUp() noexcept;
    void followOverload(double level) noexcept;

    const Kernels* kernels;
    bool old = false;
    int window = maxWindow;
    int historyIndex = 0;
    int waitingCount = 0;
    int samplesUntilRestart = 0;
    std::array<double, SearchBatch::maxFreshSamples> waiting{};
    std::array<double, maxWindow> corrHistory{};
    std::array<double, SearchBatch::maxLags> corrSums{}; // Correlations in the old measure, energies in the new.
    std::array<double, SearchBatch::maxLags> crossSums{};
    SearchBatch batch;
};

inline void SpliceSearch::track(double sample) noexcept {
    waiting[waitingCount++] = sample;
    if (waitingCount == SearchBatch::maxFreshSamples)
        catchUp();
    if (samplesUntilRestart > 0 || std::abs(sample) > overloadLevel) [[unlikely]]
        followOverload(std::abs(sample));
}

} // namespace sonadrift
