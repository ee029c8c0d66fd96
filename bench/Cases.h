// What the benchmark times: each case is an effect that processes stereo blocks in place.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace sonadrift::bench {

constexpr int sampleRateHz = 48000;
constexpr int blockFrames = 256;

using Block = std::array<std::array<float, blockFrames>, 2>;
using Effect = std::function<void(Block&)>;

struct Case {
    const char* name;
    Effect (*make)();
    double requiredRatio; // How many times cheaper than the yardstick it has to be.
};

// An unrelated kind of pitch shifter, which makes the figures comparable from one machine to the next.
extern const Case yardstick;
extern const std::vector<Case> cases;

} // namespace sonadrift::bench
