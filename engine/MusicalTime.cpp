#include "engine/MusicalTime.h"

#include "engine/dsp/Shifter.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

std::optional<double> tempoBpm(const VstTimeInfo& time) noexcept {
    if (!time.has(kVstTempoValid) || !std::isfinite(time.tempo) || time.tempo <= 0)
        return std::nullopt;

    // Far outside any music, and far inside what the arithmetic that follows can take.
    constexpr double slowestBpm = 1e-3;
    constexpr double fastestBpm = 1e9;
    return std::clamp(time.tempo, slowestBpm, fastestBpm);
}

// A valid tempo of 0 is a host that has none to give. The sequencer then steps at the default, where the LFOs stand.
std::optional<double> sequencerTempoBpm(const VstTimeInfo& time) noexcept {
    if (time.has(kVstTempoValid) && time.tempo == 0)
        return defaultTempoBpm;
    return tempoBpm(time);
}

double barLength(const VstTimeInfo& time) noexcept {
    const bool usable = time.has(kVstTimeSigValid) && time.timeSigNumerator > 0 && time.timeSigDenominator > 0;
    return usable ? static_cast<double>(time.timeSigNumerator) / time.timeSigDenominator : 1;
}

float syncedDelayTime(int index, float tempo, float sampleRate) noexcept {
    // The parameter's range is one longer than its menu.
    const DelayNoteChoice& note = entryOf(delayNoteValues, index);
    const float noteSeconds = 240 / (tempo * note.divisor) * static_cast<float>(noteLengthFactor(note.modifier));

    // The pitch shifter sits inside the feedback loop, so each repeat is late by its latency already.
    return std::max(noteSeconds - latencySamples / sampleRate, 0.0F);
}

bool StepClock::crossesBoundary(double startBeats, double endBeats, double stepBeats) noexcept {
    constexpr double widestCrackBeats = 1.0 / 256; // A few ticks of a host that counts in ticks.
    const bool followsACrack = startBeats > lastEndBeats && startBeats - lastEndBeats < widestCrackBeats;
    const double fromBeats = followsACrack ? lastEndBeats : startBeats;
    lastEndBeats = endBeats;

    const double fromPhase = std::fmod(fromBeats, stepBeats);
    const double endPhase = std::fmod(endBeats, stepBeats);
    if (fromPhase > endPhase) {
        const double boundaryBeats = fromBeats < 0 ? fromBeats - fromPhase : endBeats - endPhase;
        if (boundaryBeats == countedBoundaryBeats)
            return false;
        countedBoundaryBeats = boundaryBeats;
        countedFromBeats = fromBeats;
        return true;
    }

    // Once the transport has gone elsewhere, a loop may come round to the same boundary again.
    if (startBeats < countedFromBeats || startBeats >= countedBoundaryBeats)
        countedBoundaryBeats = nowhere;
    return false;
}

} // namespace sonadrift
