/*
 * Samples gather in waiting until the batch is full or somebody needs the sums, and catchUp then
 * works them into the sums and the history. Both findSplice and configure catch up first, since
 * the search needs the newest samples and the waiting ones belong to the old settings.
 */
#include "engine/dsp/SpliceSearch.h"

#include <algorithm>

namespace sonadrift {

void SpliceSearch::reset() noexcept {
    historyIndex += waitingCount;
    waitingCount = 0;
    samplesUntilRestart = 0;
    corrHistory.fill(0);
    corrSums.fill(0);
    crossSums.fill(0);
}

void SpliceSearch::configure(bool oldMeasure, bool extraRange, int position) noexcept {
    catchUp();
    old = oldMeasure;
    window = extraRange && !old ? maxWindow : maxWindow / 2;
    historyIndex = position;
}

int SpliceSearch::findSplice() noexcept {
    catchUp();
    const int quarterWindow = window / 4;
    double best = -1;
    int bestIndex = 0;
    for (int i = 0; i < quarterWindow; ++i) {
        // Without energy the quotient would be 0 / 0. If silence rules out all lags, the answer is
        // the shortest, window / 4.
        if (!old && corrSums[i] == 0)
            continue;
        const double match = old ? corrSums[i] : 2 * crossSums[i] / corrSums[i];
        if (match > best) {
            best = match;
            bestIndex = i;
        }
    }
    return quarterWindow + bestIndex;
}

void SpliceSearch::catchUp() noexcept {
    if (waitingCount == 0)
        return;
    batch.lags = window / 4;
    batch.freshSamples = waitingCount;

    const auto history = corrHistory.begin();
    // The oldest sample lies where the next one goes. With a window of 8 and oldest at 3, the ages
    // run through slots 2, 1, 0, 7, 6, 5, 4, 3.
    const int oldest = historyIndex & (window - 1);
    auto older = std::reverse_copy(waiting.begin(), waiting.begin() + waitingCount, batch.byAge.begin());
    older = std::reverse_copy(history, history + oldest, older);
    std::reverse_copy(history + oldest, history + window, older);

    if (old) {
        kernels->trackCorrelation(batch, corrSums.data());
    } else {
        for (int half = batch.lags; 2 * half < window + waitingCount; ++half) {
            batch.byHalfAge[0][half] = batch.byAge[2 * half];
            batch.byHalfAge[1][half] = batch.byAge[2 * half + 1];
        }
        kernels->trackMatch(batch, corrSums.data(), crossSums.data());
    }

    // Overwrites the oldest samples, so it has to wait until byAge holds them.
    for (int i = 0; i < waitingCount; ++i)
        corrHistory[(oldest + i) & (window - 1)] = waiting[i];
    historyIndex = oldest + waitingCount;
    waitingCount = 0;
}

// A running sum keeps the rounding errors of the loudest signal it ever held, and after an overload they would drown
// all that follows. So the sums start afresh once the level has been ordinary for a while.
void SpliceSearch::followOverload(double level) noexcept {
    if (level > ordinaryLevel)
        samplesUntilRestart = maxWindow;
    else if (--samplesUntilRestart == 0)
        reset();
}

} // namespace sonadrift
