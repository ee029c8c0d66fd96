// Frame: a left and a right sample side by side, so that one instruction serves both channels. Also the few guards
// that keep wild numbers out of the signal chain.
#pragma once

#include <algorithm>
#include <cmath>

namespace sonadrift {

using Frame [[gnu::vector_size(2 * sizeof(double))]] = double;

enum Channel { kLeftChannel, kRightChannel };

// Like std::clamp, but not-a-number gives the lower bound, so the result is always safe to make an index of.
inline double confine(double value, double lowest, double highest) noexcept {
    return std::min(std::max(lowest, value), highest);
}

// For recursive states, which would otherwise decay into the slow subnormal numbers and stay there.
inline double flushTiny(double value) noexcept {
    return std::abs(value) < 0x1p-1021 ? 0 : value;
}

} // namespace sonadrift
