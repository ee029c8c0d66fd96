#include "engine/dsp/Random.h"

#include <algorithm>
#include <atomic>

namespace sonadrift {

namespace {

constinit RandomSource sharedSource;

std::int64_t load(std::int64_t& word) noexcept {
    return std::atomic_ref(word).load(std::memory_order_relaxed);
}

std::int64_t store(std::int64_t& word, std::int64_t value) noexcept {
    std::atomic_ref(word).store(value, std::memory_order_relaxed);
    return value;
}

} // namespace

// Each word is valid on its own, so no interleaving of two draws can lead outside the table.
double RandomSource::uniform() noexcept {
    constexpr std::int64_t outputsPerEntry = 67'108'862;
    constexpr double largest = 1 - 1.2e-7;

    std::int64_t& entry = shuffle[load(last) / outputsPerEntry];
    const std::int64_t difference = load(entry) - store(second, stepSecond(load(second)));
    store(entry, store(first, stepFirst(load(first))));

    const std::int64_t output = store(last, difference < 1 ? difference + firstModulus - 1 : difference);
    return std::min(static_cast<double>(output) * (1.0 / firstModulus), largest);
}

double uniformRandom() noexcept {
    return sharedSource.uniform();
}

} // namespace sonadrift
