// The envelope follower, and the control curves: each knob's value with the four sources added at their depths.
#include "engine/Plug.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sonadrift {

namespace {

// Builds the curves that steer the chains, one value per sample for each target. buildCurves
// starts from the knobs, with MIDI and tempo sync worked in by baseValues, and adds every source
// at its depth. The source buffers must therefore be filled first, the envelope's by runEnvelope.
// The same code also leaves values for display: the last modulated value of each target and a ring
// of envelope levels.
constexpr double semitonesPerPitchUnit = 24; // A pitch of 1 is two octaves up.

void addScaled(std::span<const double> source, double depth, std::span<double> curve) {
    for (std::size_t i = 0; i < curve.size(); ++i)
        curve[i] += depth * source[i];
}

// Rounds to the nearest semitone, halves upwards: 0.1 is 2.4 semitones, which becomes 2, or about
// 0.083.
void snapToSemitones(std::span<double> pitches) {
    for (double& pitch : pitches)
        pitch = std::floor(pitch * semitonesPerPitchUnit + 0.5) / semitonesPerPitchUnit;
}

} // namespace

// The cube roots undo the value curves of the two knobs.
float modulationDisplayValue(float value, int target) noexcept {
    switch (target) {
    // Pitch runs from -1 to 1 and is shown around the middle: 0.125 has a cube root of 0.5 and so
    // shows as 0.75.
    case kTargetPitch: return 0.5F + 0.5F * std::cbrt((std::clamp(value * 0.5F + 0.5F, 0.0F, 1.0F) - 0.5F) * 2);
    case kTargetDelay: return std::cbrt(std::clamp(value, 0.0F, 1.0F));
    default: return std::clamp(value, 0.0F, 1.0F);
    }
}

Plug::TargetValues Plug::knobValues(ParameterSet set) const noexcept {
    const int offset = set * setBOffset;
    TargetValues values{};
    for (int target = 0; target < kNumModTargets; ++target)
        values[target] = getParameter(modTargetParameters[target] + offset);

    // These three replace the normalized values set by the loop. A pitch shift of 100 % gives 0.5,
    // which is 12 semitones.
    values[kTargetWetDry] = getPlainValue(kWetDry + offset) * 0.01;
    values[kTargetPitch] = getPlainValue(kPitchShift + offset) * 0.005;
    values[kTargetDelay] = getPlainValue(kDelay + offset) * 0.001;
    return values;
}

Plug::TargetValues Plug::baseValues(ParameterSet set, double tempo) const noexcept {
    TargetValues values = knobValues(set);

    // The centred wheel gives 0 and its lowest position -1, two octaves down. A note 12 above
    // middle C adds 0.5.
    const double bend = static_cast<double>(pitchBend) / pitchBendCentre - 1;
    values[kTargetPitch] = midiNoteOffset / semitonesPerPitchUnit + values[kTargetPitch] + bend;

    // A synced delay replaces the knob's value, but modulation is still added to it later.
    if (isOn(set == kSetA ? kDelaySynch : kDelaySynch_b)) {
        const int noteValue = getChoice(set == kSetA ? kDelaySynchTime : kDelaySynchTime_b);
        values[kTargetDelay] = syncedDelayTime(noteValue, static_cast<float>(tempo), getSampleRate());
    }
    return values;
}

ControlCurves Plug::buildCurves(ParameterSet set, int frames, double tempo) noexcept {
    const int offset = set * setBOffset;
    const TargetValues bases = baseValues(set, tempo);
    TargetValues lastValues{};
    ControlCurves curves{};

    for (int target = 0; target < kNumModTargets; ++target) {
        const Samples curve = buffer(firstCurveBuffer + target, frames);
        std::ranges::fill(curve, bases[target]);
        for (int source = 0; source < kNumModSources; ++source) {
            // The depths lie in rows, one row of targets for each source. A depth of -50 %
            // subtracts half the source.
            const double depth = getPlainValue(kMod11 + offset + source * kNumModTargets + target) * 0.01;
            if (depth != 0)
                addScaled(buffer(firstSourceBuffer + source, frames), depth, curve);
        }
        // Taken before the pitch lock, so the display shows the pitch unsnapped. There must be at
        // least one frame.
        lastValues[target] = curve.back();
        curves[target] = curve.data();
    }

    showModulatedValues(set, lastValues);
    // Snapping comes after the modulation, so that a modulated pitch also moves in semitones. It
    // works in place, and the pointer already in curves sees the result.
    if (isOn(kPitchLock + offset))
        snapToSemitones(buffer(firstCurveBuffer + static_cast<int>(kTargetPitch), frames));
    return curves;
}

void Plug::showModulatedValues(ParameterSet set, const TargetValues& values) noexcept {
    const int first = set == kSetA ? 0 : kNumModTargets;
    for (int target = 0; target < kNumModTargets; ++target)
        modulatedValues[first + target] = modulationDisplayValue(static_cast<float>(values[target]), target);
}

void Plug::runEnvelope(Samples samples) noexcept {
    // Four channels that are 120 dB over full scale. After a wilder sample the release would take minutes.
    constexpr double highestLevel = 4e6;

    const auto [b0, b1, b2, a1, a2] = envCoeffs;
    auto [x1, x2, y1, y2, envelope] = envState;
    for (double& sample : samples) {
        // Rectifies the signal, so that the low-pass below yields a level.
        const double x = std::min(std::abs(sample), highestLevel);
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        // Rises at the attack's rate and falls at the release's.
        envelope += (y - envelope) * (y > envelope ? envAttack : envRelease);
        // The input is overwritten by the modulation value. With a threshold of 0.25 and a scale
        // of 2, an envelope of 0.75 gives 1, and one below the threshold gives 0.
        sample = std::max(envelope - envThreshold, 0.0) * envScale;
    }
    envState = {x1, x2, y1, y2, envelope};
}

void Plug::writeDisplayHistory(std::span<const double> envelope) noexcept {
    int index = historyIndex;
    // The first sample of each full run stands for the whole run.
    for (; envelope.size() >= samplesPerDisplayValue; envelope = envelope.subspan(samplesPerDisplayValue)) {
        displayHistory[index] = static_cast<float>(envelope.front());
        index = (index + 1) % displayHistorySize;
    }
    historyIndex = index;
}

void Plug::getDisplayHistory(std::span<float, displayHistorySize> oldestFirst) const noexcept {
    // The index is the next place to be written, which holds the oldest value.
    std::ranges::rotate_copy(displayHistory, displayHistory.begin() + historyIndex.get(), oldestFirst.begin());
}

} // namespace sonadrift
