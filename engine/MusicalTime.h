// The host's tempo and position, as the LFOs, the synchronised delay and the sequencer use them.
#pragma once

#include "engine/Menus.h"
#include "platform/effect/VstTimeInfo.h"

#include <limits>
#include <optional>

namespace sonadrift {

// How much longer than the straight note the modified one lasts, by the menu of noteModifiers.
constexpr double noteLengthFactor(int modifier) {
    return modifier >= 0 && modifier < std::ssize(noteModifiers) ? noteModifiers[modifier].lengthFactor : 1;
}

// Whether each entry of noteLengths lasts half as long as the one before, and oneBarEntry one bar. The LFOs' clock and
// the typed rates count the entries as powers of two from there rather than looking them up.
consteval bool noteLengthsHalveFromOneBar() {
    double bars = 1;
    for (int entry = oneBarEntry; entry > 0; --entry)
        bars *= 2;
    for (const NoteLengthChoice& length : noteLengths) {
        if (length.bars != bars)
            return false;
        bars /= 2;
    }
    return true;
}

constexpr double defaultTempoBpm = 120;

// Nothing when the host gives no tempo, or one that is not a positive number.
std::optional<double> tempoBpm(const VstTimeInfo& time) noexcept;

// The same, but for a tempo of exactly 0, which the sequencer takes for the default.
std::optional<double> sequencerTempoBpm(const VstTimeInfo& time) noexcept;

constexpr double samplesPerBeat(float rateHz, double tempo) {
    return rateHz * 60 / tempo;
}

// A bar's length in whole notes; 1 when the host gives no usable time signature.
double barLength(const VstTimeInfo& time) noexcept;

// The seconds of delay that put an echo one note value behind the dry sound, by the menu of kDelaySynchTime.
float syncedDelayTime(int index, float tempo, float sampleRate) noexcept;

// Finds the blocks in which the sequencer steps. Hosts round their positions and repeat them while stopped, so
// neighbouring blocks may both hold a boundary, or leave it in a crack between them. Either way it counts once.
class StepClock {
public:
    // Whether a multiple of stepBeats lies in the block that runs from startBeats to endBeats.
    bool crossesBoundary(double startBeats, double endBeats, double stepBeats) noexcept;

private:
    static constexpr double nowhere = std::numeric_limits<double>::quiet_NaN();

    double lastEndBeats = nowhere;
    double countedBoundaryBeats = nowhere;
    double countedFromBeats = nowhere; // The start of the block that counted it.
};

} // namespace sonadrift
