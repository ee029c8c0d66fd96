// Resampler: turns the frames that the read heads play, more or fewer than one per sample, back into one per sample.
// Its windowed sinc is stretched with the pitch ratio, so that shifting up does not alias.
#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/WindowedSinc.h"

#include <array>

namespace sonadrift {

class Resampler {
public:
    static constexpr int taps = 64;

    Resampler();

    void reset() noexcept { outRing.fill(Frame{}); }

    void push(Frame frame) noexcept {
        outIndex = (outIndex - 1) & (taps - 1);
        outRing[outIndex] = outRing[outIndex + taps] = frame;
    }

    // The signal half the taps behind the newest frame, less the phase (0..1). Aliasing (0..1) blends towards the
    // nearest frame as it is.
    Frame read(double phase, double ratio, double aliasing) const noexcept;

private:
    // Rounding can carry the last tap one entry past the end, which stands for the first.
    using Table = std::array<double, taps * sincPhases + 1>;
    static Table buildTable();

    const Table* resampleTable;
    std::array<Frame, 2 * taps> outRing{}; // Newest first and stored twice, so the last `taps` frames lie in a row.
    int outIndex = 0;
};

inline Frame Resampler::read(double phase, double ratio, double aliasing) const noexcept {
    constexpr int centre = taps / 2;
    const double scale = ratio > 1 ? 1 / ratio : ratio;
    const int firstEntry = static_cast<int>(((phase - centre) * scale + centre) * sincPhases);
    const int stride = static_cast<int>(scale * sincPhases);

    const Frame* frames = &outRing[outIndex];
    Frame sum{};
    for (int tap = 0; tap < taps; ++tap)
        sum += (*resampleTable)[firstEntry + tap * stride] * frames[tap];
    return ((frames[centre] - sum) * aliasing + sum) * scale;
}

} // namespace sonadrift
