// VstTimeInfo: where the host's transport stands at the first sample of a block.
#pragma once

#include <cstdint>

namespace sonadrift {

enum VstTimeInfoFlags : std::uint32_t {
    kVstTransportPlaying = 1U << 1,
    kVstTransportCycleActive = 1U << 2,
    kVstTransportRecording = 1U << 3,
    kVstNanosValid = 1U << 8,
    kVstPpqPosValid = 1U << 9,
    kVstTempoValid = 1U << 10,
    kVstBarsValid = 1U << 11,
    kVstCyclePosValid = 1U << 12,
    kVstTimeSigValid = 1U << 13,
    kVstClockValid = 1U << 15,
};

// Musical positions count quarter notes. A field whose flag is clear holds whatever it held before.
struct VstTimeInfo {
    double samplePos = 0;
    double sampleRate = 0;
    double nanoSeconds = 0;
    double ppqPos = 0;
    double tempo = 0;
    double barStartPos = 0;
    double cycleStartPos = 0;
    double cycleEndPos = 0;
    std::int32_t timeSigNumerator = 0;
    std::int32_t timeSigDenominator = 0;
    std::int32_t samplesToNextClock = 0;
    std::uint32_t flags = 0;

    bool has(VstTimeInfoFlags flag) const noexcept { return (flags & flag) != 0; }
};

} // namespace sonadrift
