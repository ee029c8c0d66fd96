/*
 * Weighs the latest frames with a sinc table that all resamplers share. The caller first writes a
 * run's frames into the space that runFrames lends, then calls render with at least one request.
 * That convolves the run, blends in the uninterpolated frames and moves outIndex past the frames
 * used.
 */
#include "engine/dsp/Resampler.h"

#include "engine/dsp/WindowedSinc.h"

namespace sonadrift {
namespace {

constexpr int tableSize = Convolution::taps * sincPhases;

// An array, which the exit of the process leaves alone: an effect that a host makes or plays late still finds it whole.
using ResampleTable = std::array<double, tableSize>;

ResampleTable buildResampleTable() {
    ResampleTable table;
    for (int entry = 0; entry < tableSize; ++entry)
        table[entry] = windowedSinc(entry, Convolution::taps);
    return table;
}

// Truncates, so near scales share a stride: 0.5 and 0.503 both step 128 entries per tap.
int strideOf(const Resampler::Request& request) {
    return static_cast<int>(request.scale * sincPhases);
}

} // namespace

Resampler::Resampler(const Kernels& kernelsToUse) : kernels(&kernelsToUse), rows(rowCount) {
    static const ResampleTable sharedTable = buildResampleTable();
    resampleTable = sharedTable.data();
}

std::span<const Frame> Resampler::render(std::span<const Request> run) noexcept {
    convolve(run);
    for (std::size_t i = 0; i < run.size(); ++i)
        results[i] = ((newestFrame(run[i])[-centre] - results[i]) * aliasing + results[i]) * run[i].scale;

    outIndex += run.back().framesPlayed;
    // The ring holds taps + 512 frames, so a run that starts at taps + 256 still has room for its
    // 256. Beyond that, the last taps frames move to the front as history.
    if (outIndex > taps + maxRunFrames) {
        std::copy_n(&outRing[outIndex - taps], taps, outRing.begin());
        outIndex = taps;
    }
    return std::span(results).first(run.size());
}

// Takes the run in stretches of one stride, which cannot take each other's rows away.
void Resampler::convolve(std::span<const Request> run) noexcept {
    std::array<Convolution, maxRunSamples + Convolution::groupSize> convolutions;
    for (std::size_t first = 0, end = 0; first < run.size(); first = end) {
        const int stride = strideOf(run[first]);
        for (; end < run.size() && strideOf(run[end]) == stride; ++end) {
            // Puts the tap at centre on the table's peak when the phase is 0: at scale 0.5 the
            // first entry is centre * 128, and centre strides of 128 lead on to centre * 256.
            const double firstPosition = (run[end].phase - centre) * run[end].scale + centre;
            convolutions[end] = {weightsFor(static_cast<int>(firstPosition * sincPhases), stride),
                                 newestFrame(run[end])};
        }
        std::fill_n(&convolutions[end], Convolution::groupSize - 1, convolutions[first]); // Makes up the last group.
        for (std::size_t group = first; group < end; group += Convolution::groupSize)
            kernels->convolveGroup(&convolutions[group], &results[group]);
    }
}

const double* Resampler::weightsFor(int firstEntry, int stride) noexcept {
    Row& row = rows[firstEntry % rowCount];
    // An unused row has stride 0, which no scale from 0.25 up can ask for, so its first use fills
    // it.
    if (row.firstEntry != firstEntry || row.stride != stride) {
        for (int tap = 0; tap < taps; ++tap)
            row.weights[tap] = resampleTable[(firstEntry + tap * stride) & (tableSize - 1)];
        row.firstEntry = firstEntry;
        row.stride = stride;
    }
    return row.weights.data();
}

const Frame* Resampler::newestFrame(const Request& request) const noexcept {
    return &outRing[outIndex + request.framesPlayed - 1];
}

} // namespace sonadrift
