#include "tests/engine/PlugFixture.h"

#include <cmath>
#include <set>

namespace sonadrift::test {
namespace {

TEST(StepClock, CountsEachBoundaryOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> blocks;
        int steps;
    };
    const Case cases[] = {
        {"inside a block", {{3.9, 3.99}, {3.99, 4.1}, {4.1, 4.2}}, 1},
        {"between two blocks", {{3.9, 4}, {4, 4.1}}, 1},
        {"in an overlap", {{3.9, 4.0001}, {3.9999, 4.1}}, 1},
        {"in a crack", {{3.9, 3.9997}, {4, 4.1}}, 1},
        {"stopped just before it", {{3.99, 4.01}, {3.99, 3.995}, {3.99, 4.01}, {3.99, 4.01}}, 1},
        {"at the end of a loop, twice", {{3.99, 4.01}, {0.01, 0.03}, {3.99, 4.01}}, 2},
        {"in a count-in", {{-4.01, -3.99}, {-4.01, -3.99}}, 1},
        {"jumped onto", {{1, 1.1}, {4, 4.05}}, 0},
    };
    for (const auto& [name, blocks, steps] : cases) {
        StepClock clock;
        int counted = 0;
        for (const auto& [start, end] : blocks)
            counted += clock.crossesBoundary(start, end, 4) ? 1 : 0;
        EXPECT_EQ(counted, steps) << name;
    }
}

TEST(SyncedDelay, IsTheNoteValueLessTheLatency) {
    const double beats[] = {2,     4 / 3.0, 1.5,     1,      2 / 3.0, 0.75,     0.5,     1 / 3.0,
                            0.375, 0.25,    1 / 6.0, 0.1875, 0.125,   1 / 12.0, 1 / 12.0};
    for (int index = 0; index < std::ssize(beats); ++index)
        EXPECT_NEAR(syncedDelayTime(index, 120, 44'100), beats[index] / 2 - 288 / 44'100.0, 1e-7) << index;
    EXPECT_EQ(syncedDelayTime(13, 999, 44'100), 0);
}

class SequencerTest : public PlugFixture {
protected:
    SequencerTest() {
        nameFirst(5);
        setPlain(kPresetSequence, 1);
        setPlain(kSequenceRate, 6);
    }

    void nameFirst(int count) {
        for (int program = 0; program < kNumPrograms; ++program)
            plug.setProgramNameIndexed(program < count ? "Named" : emptyProgramName, program);
    }

    int programAfterBeat(int beat) {
        processAt(beat - 0.001, 64);
        return plug.getProgram();
    }
};

TEST_F(SequencerTest, CyclesThroughTheProgramsBeforeTheFirstEmptyOne) {
    plug.setProgramNameIndexed("Beyond the gap", 6);
    for (int beat = 1; beat <= 6; ++beat) {
        EXPECT_EQ(programAfterBeat(beat), beat % 5);
        EXPECT_EQ(host.takeCount(audioMasterAutomate), kPresetSequence);
    }

    nameFirst(0);
    EXPECT_EQ(programAfterBeat(7), 1);
    nameFirst(kNumPrograms);
    plug.setProgram(63);
    EXPECT_EQ(programAfterBeat(8), 0);
}

TEST_F(SequencerTest, StepsLessOftenDottedAndMoreOftenInTriplets) {
    nameFirst(kNumPrograms);
    setPlain(kSequenceRate, 5);
    for (const auto& [modifier, steps] : {std::pair{kNoteStraight, 6}, {kNoteDotted, 4}, {kNoteTriplet, 9}}) {
        plug.setProgram(0);
        setPlain(kSequenceRateDot, modifier);
        processAt(0, 12 * beatFrames + 100);
        EXPECT_EQ(plug.getProgram(), steps) << modifier;
    }
}

TEST_F(SequencerTest, ReachesEveryProgramOfTheSequenceAtRandom) {
    setPlain(kSequenceRandom, 1);
    std::set<int> programs;
    int inOrder = 0;
    for (int beat = 1; beat <= 100; ++beat) {
        const int next = (plug.getProgram() + 1) % 5;
        inOrder += programAfterBeat(beat) == next ? 1 : 0;
        programs.insert(plug.getProgram());
    }
    EXPECT_EQ(programs, (std::set{0, 1, 2, 3, 4}));
    EXPECT_LT(inOrder, 50);
}

// A tempo of 0 is taken for 120, at which a block of 64 frames from just before a beat crosses it.
TEST_F(SequencerTest, NeedsATempoAndAPositionButTakesNoughtForTheDefault) {
    for (const auto& [tempo, steps] :
         {std::pair{-120.0, false}, {double{NAN}, false}, {double{INFINITY}, false}, {0.0, true}}) {
        plug.setProgram(0);
        host.time->tempo = tempo;
        EXPECT_EQ(programAfterBeat(1), steps ? 1 : 0) << tempo;
    }
    host.time = {.tempo = 0, .flags = kVstPpqPosValid};
    EXPECT_EQ(programAfterBeat(2), 1);
    host.time = {.tempo = 120, .flags = kVstTempoValid};
    EXPECT_EQ(programAfterBeat(3), 1);
}

TEST_F(SequencerTest, MakesUpForAStepThatFoundTheProgramsBusy) {
    {
        const auto held = plug.getLFOCurve(0).lock();
        EXPECT_EQ(programAfterBeat(1), 0);
    }
    processLevel(64);
    EXPECT_EQ(plug.getProgram(), 1);
}

using MidiTest = PlugFixture;

TEST_F(MidiTest, TheLastNoteAndTheWheelTranspose) {
    struct Case {
        const char* name;
        VstEvent event;
        double semitones;
    };
    const Case cases[] = {
        {"a note", {.midiData = {0x90, 72, 100}}, 12},
        {"a later one, on another channel", {.midiData = {0x93, 67, 1}}, 7},
        {"the first let go", {.midiData = {0x80, 72, 0}}, 7},
        {"a controller", {.midiData = {0xB0, 67, 0}}, 7},
        {"not MIDI", {kVstUnknownType, {0x80, 67, 0}}, 7},
        {"the wheel half down", {.midiData = {0xE0, 0x20, 0}}, -5},
        {"a note on without velocity", {.midiData = {0x90, 67, 0}}, -12},
        {"the wheel fully up", {.midiData = {0xE0, 0x7F, 0x7F}}, 23.997},
    };
    for (const auto& [name, event, semitones] : cases) {
        plug.processEvents({&event, 1});
        processLevel(1);
        EXPECT_NEAR(24 * std::pow(plug.getModulatedValue(kTargetPitch) * 2 - 1, 3), semitones, 1e-3) << name;
    }

    plug.resume();
    EXPECT_EQ(plug.getPitchBend(), Plug::pitchBendCentre);
}

} // namespace
} // namespace sonadrift::test
