// The preset sequencer: a step through the programs at every boundary of its rate in the host's song.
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

// The sequence ends before the first empty program.
std::optional<int> Plug::nextInSequence() const noexcept {
    const auto firstEmpty = std::ranges::find(programs, emptyProgramName, &ProgramRecord::name);
    const auto length = static_cast<int>(firstEmpty - programs.begin());
    if (length == 0)
        return std::nullopt;
    return isOn(kSequenceRandom) ? static_cast<int>(uniformRandom() * length) : (getProgram() + 1) % length;
}

} // namespace sonadrift
