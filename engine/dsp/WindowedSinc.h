// The Kaiser-windowed sinc that both the resampler and the "Modern" delay reader interpolate with.
#pragma once

namespace sonadrift {

constexpr int sincPhases = 256; // Table entries from one zero crossing to the next.

double besselI0(double x) noexcept;
double kaiserWindow(double beta, int point, int points) noexcept;

// One entry of a table of taps x sincPhases entries whose peak, exactly 1, is in the middle.
double windowedSinc(int entry, int taps) noexcept;

} // namespace sonadrift
