/*
 * Sizes and silences the echo buffer and builds, on first construction, the one table of sinc
 * weights that the lines share.
 */
#include "engine/dsp/DelayLine.h"

namespace sonadrift {

DelayLine::DelayLine() {
    constexpr int initialSizeSamples = 48000;
    static const SincTable sharedTable = buildDelaySincTable();
    sincTable = &sharedTable;
    reset(initialSizeSamples);
}

void DelayLine::reset(int sizeSamples) {
    sizeSamples = std::max(sizeSamples, sincTaps);
    // The extra entries hold write's copy of the first samples: 48000 samples take 48008 entries.
    buffer.assign(sizeSamples + sincTaps, 0);
    size = sizeSamples;
    writeIndex = 0;
    lastOut = 0;
}

DelayLine::SincTable DelayLine::buildDelaySincTable() {
    SincTable table;
    for (int phase = 0; phase < sincPhases; ++phase)
        for (int tap = 0; tap < sincTaps; ++tap)
            table[phase][tap] = windowedSinc(phase + tap * sincPhases, sincTaps);
    return table;
}

} // namespace sonadrift
