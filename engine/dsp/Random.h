// The random numbers behind the random LFO shapes and the sequencer's random step: two multiplicative generators,
// combined through a shuffle table. The seed is fixed, so every run of a process draws the same sequence.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace sonadrift {

// [any thread] Threads that draw at once may disturb each other's step, which only changes which numbers they get.
class RandomSource {
public:
    constexpr RandomSource() {
        for (int round = 0; round < warmUpRounds; ++round)
            first = stepFirst(first);
        std::generate(shuffle.rbegin(), shuffle.rend(), [this] { return first = stepFirst(first); });
        last = shuffle.front();
    }

    double uniform() noexcept; // Above 0 and below 1, as a 32-bit float too.

private:
    static constexpr std::int64_t firstModulus = 2'147'483'563;
    static constexpr int warmUpRounds = 8;

    static constexpr std::int64_t stepFirst(std::int64_t value) { return value * 40'014 % firstModulus; }
    static constexpr std::int64_t stepSecond(std::int64_t value) { return value * 40'692 % 2'147'483'399; }

    std::int64_t first = 1;
    std::int64_t second = 1;
    std::int64_t last = 0;
    std::array<std::int64_t, 32> shuffle{};
};

// [any thread] The next number of the source that all instances share.
double uniformRandom() noexcept;

} // namespace sonadrift
