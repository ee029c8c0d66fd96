// What plays the effect besides its knobs: the preset sequencer and the host's program changes, MIDI notes and the
// pitch wheel.
#include "engine/Plug.h"

#include "engine/dsp/Random.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

void Plug::runSequencer(const VstTimeInfo& time, int frames) {
    const auto tempo = sequencerTempoBpm(time);
    if (!isOn(kPresetSequence) || !tempo || !time.has(kVstPpqPosValid)) {
        stepClock = {};
        stepDue = false;
        return;
    }

    constexpr double beatsPerBar = 4; // Whatever the time signature.
    const double stepBeats = entryOf(sequenceRates, getChoice(kSequenceRate)).bars * beatsPerBar *
                             noteLengthFactor(getChoice(kSequenceRateDot));
    const double endBeats = time.ppqPos + frames / samplesPerBeat(getSampleRate(), *tempo);
    if (stepClock.crossesBoundary(time.ppqPos, endBeats, stepBeats))
        stepDue = true;

    // While another thread loads or changes the programs, the step waits for a later block.
    if (!stepDue || isLoading())
        return;
    if (std::unique_lock lock(programGuard, std::try_to_lock); lock) {
        stepDue = false;
        if (const auto next = nextInSequence())
            changeProgram(*next, std::move(lock));
    }
}

// The audio thread may not wait for the programs, so this does what the sequencer's step does.
bool Plug::trySetProgram(int program) {
    if (!isProgram(program))
        return true;
    if (isLoading())
        return false;
    std::unique_lock lock(programGuard, std::try_to_lock);
    if (!lock)
        return false;
    changeProgram(program, std::move(lock));
    return true;
}

// The sequence ends before the first empty program.
std::optional<int> Plug::nextInSequence() const noexcept {
    const auto firstEmpty = std::ranges::find(programs, emptyProgramName, &ProgramRecord::name);
    const auto length = static_cast<int>(firstEmpty - programs.begin());
    if (length == 0)
        return std::nullopt;
    return isOn(kSequenceRandom) ? static_cast<int>(uniformRandom() * length) : (getProgram() + 1) % length;
}

int Plug::processEvents(VstEvents events) {
    constexpr int middleC = 60;

    for (const VstEvent& event : events) {
        if (event.type != kVstMidiType)
            continue;
        const auto [statusAndChannel, data1, data2] = event.midiData;
        const int status = statusAndChannel & 0xF0;

        if (status == kMidiNoteOn && data2 != 0) {
            midiNoteOffset = data1 - middleC;
        } else if (status == kMidiNoteOn || status == kMidiNoteOff) {
            if (midiNoteOffset == data1 - middleC)
                midiNoteOffset = 0;
        } else if (status == kMidiPitchBend) {
            // Unlike on a MIDI cable, the high bits come first.
            pitchBend = (data1 & 0x7F) << 7 | (data2 & 0x7F);
        }
    }
    return 1;
}

} // namespace sonadrift
