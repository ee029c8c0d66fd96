#include "engine/dsp/Resampler.h"

#include <utility>

namespace sonadrift {
namespace {

constexpr int tableSize = Convolution::taps * sincPhases;

const std::array<double, tableSize>& resampleTable() {
    static const auto table = [] {
        std::array<double, tableSize> entries{};
        for (int entry = 0; entry < tableSize; ++entry)
            entries[entry] = windowedSinc(entry, Convolution::taps);
        return entries;
    }();
    return table;
}

} // namespace

Resampler::Resampler(const Kernels& kernelsToUse) : kernels(&kernelsToUse), rows(rowCount) {
    resampleTable(); // Built now, so that the audio thread never has to.

    // A run is rounded up to whole groups, so even the requests beyond its end must point at something.
    requests.fill({rows.front().weights.data(), outRing.data()});
}

void Resampler::reset() noexcept {
    outRing.fill(Frame{});
}

std::span<const Frame> Resampler::finishRun() noexcept {
    convolveRequests();
    for (int i = 0; i < requested; ++i)
        results[i] = ((requests[i].frames[centre] - results[i]) * aliasing + results[i]) * scales[i];

    if (outIndex < maxRunSamples * maxFramesPerSample) {
        std::copy_n(&outRing[outIndex], taps, &outRing[roomFrames]);
        outIndex = roomFrames;
    }
    convolved = 0;
    return std::span(results).first(std::exchange(requested, 0));
}

void Resampler::fill(Row& row, int firstEntry, int stride) noexcept {
    const auto& table = resampleTable();
    for (int tap = 0; tap < taps; ++tap)
        row.weights[tap] = table[(firstEntry + tap * stride) & (tableSize - 1)];
    row.firstEntry = firstEntry;
    row.stride = stride;
}

void Resampler::convolveRequests() noexcept {
    for (int first = convolved; first < requested; first += Convolution::groupSize)
        kernels->convolveGroup(&requests[first], &results[first]);
    convolved = requested;
}

} // namespace sonadrift
