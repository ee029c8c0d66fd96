// What a listener hears of modulation, the stereo modes, the tempo, MIDI and the sequencer, through the built module.
#include "tests/host/ModuleFixture.h"

namespace sonadrift::test {
namespace {

// At 120 beats a minute a beat lasts half a second, so the sequencer tests below cross one beat
// with each block of this length.
constexpr int beatFrames = rateHz / 2;

class SoundTest : public ModuleFixture {
protected:
    // Measures the left channel only once it has settled. An octave up reads as 880 and an octave
    // down as 220.
    double heardHz() { return measureHz(settled(play(stereo(sine(440, rateHz / 2)))[0])); }
    // With a constant input the last frame shows the gain that the block has settled to: 0.25
    // stays 0.25 at 100 % and becomes 0.125 at 50 %.
    double heardLevel(int frames) { return play(stereo(Signal(frames, 0.25)))[0].back(); }

    // The gains of the three programs are 50 %, 100 % and 150 %, and the sequencer steps on every beat.
    void startSequence() {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(instance.loadState(bankOf({R"("name": "Soft", "parameters": {"kGain": 0.25})",
                                               R"("name": "Even", "parameters": {"kGain": 0.5})",
                                               R"("name": "Loud", "parameters": {"kGain": 0.75})"})));
        instance.set(kPresetSequence, 1);
        instance.setPlain(kSequenceRate, 6);
        sendChanges();
        // Setting up has made reports of its own. Taking them away here lets a test count only
        // those that the steps cause.
        instance.handler.takeReports();
    }

    // Plays with every knob where it matters, and with one source standing at its top and the others at rest. After a
    // moment the given parameter is turned fully up.
    Signal playTurningUp(std::optional<ParamID> parameter, int source, int set) const {
        // A new instance for each run starts from the same state, so two runs can be compared
        // sample by sample.
        host::Instance fresh(module.createComponent());
        fresh.start();
        fresh.transport->state &= ~vst3::kPlaying;
        // In mode 1 set A works on the left channel and set B on the right, which is why the
        // channel returned at the end has the number of the set.
        fresh.setPlain(kStereoMode, 1);
        fresh.setPlain(kFXMixPoint, 1);
        fresh.setPlain(kEnvSource, 1);
        for (const ParamID id : {kWetDry, kFreq, kFadeTime, kOutMix})
            fresh.set(id + set * setBOffset, 0.5);
        fresh.setPlain(kPitchShift + set * setBOffset, 100);
        fresh.setPlain(kDelay + set * setBOffset, 20);

        // Sources 0 to 2 are the LFOs, which take their shape from the keys "LFO0" to "LFO2" in
        // the state. Source 3 is the follower, which needs a sidechain at full level to stand at
        // its top.
        const bool isLFO = source < 3;
        if (isLFO) {
            EXPECT_TRUE(fresh.loadState(bankOf({"\"LFO" + std::to_string(source) + R"(": "0,0,1,0,0.3,0,0.7,0")"})));
        }
        const Sound sidechain(isLFO ? 0 : 2, Signal(4096, 1));

        // play() writes its output over its input, so the second pass needs fresh noise. Only that
        // pass is returned; the first one gives delays and glides time to settle before the
        // parameter moves.
        Sound sound = stereo(noise(4096));
        fresh.play(sound, sidechain);
        if (parameter)
            fresh.set(*parameter + set * setBOffset, 1);
        sound = stereo(noise(4096, 2));
        fresh.play(sound, sidechain);
        return sound[set];
    }
};

TEST_F(SoundTest, EachSourceAtFullDepthSoundsLikeTurningEachTargetsKnobUp) {
    // The order must be that of the targets in the modulation matrix, as the index is added to
    // kMod11 below. kGain has index 6, hence kMod17 for the first LFO and kMod47 for the follower
    // in the tests further down.
    constexpr ParamID knobs[] = {kWetDry, kPitchShift, kDelay, kFeedback, kFreq, kQ, kGain, kFadeTime, kOutMix};
    for (const int set : {0, 1}) {
        const Signal untouched = playTurningUp(std::nullopt, 0, set);
        for (int target = 0; target < std::ssize(knobs); ++target) {
            SCOPED_TRACE(testing::Message() << "set " << set << ", target " << target);
            const Signal byHand = playTurningUp(knobs[target], 0, set);
            // A knob that changed nothing would let the comparisons below pass without proving
            // anything.
            EXPECT_GT(largestDifference(byHand, untouched), 0.01);
            for (int source = 0; source < 4; ++source) {
                // The id steps by one row of the matrix for each source and by one for each
                // target; playTurningUp() adds the offset of set B itself.
                const Signal modulated = playTurningUp(kMod11 + source * (kMod21 - kMod11) + target, source, set);
                EXPECT_LT(largestDifference(modulated, byHand), 1e-5) << "source " << source;
            }
        }
    }
}

TEST_F(SoundTest, TheFollowerHearsEachChannelOfTheSidechain) {
    struct Case {
        int channels;
        std::vector<double> sidechain;
    };
    // The level may come in on either channel, from a mono sidechain beside a stereo sound, or
    // with both in mono. The follower has to read 0.25 each time; an average over two channels
    // would read 0.125.
    const Case cases[] = {{2, {0.25, 0}}, {2, {0, 0.25}}, {2, {0.25}}, {1, {0.25}}};

    instance.setPlain(kEnvSource, 1);
    instance.setPlain(kEnvThresh, -72);
    instance.setPlain(kMod47, -100);
    for (const auto& [channels, levels] : cases) {
        Sound sidechain;
        for (const double level : levels)
            sidechain.emplace_back(4800, level);
        instance.start({.channels = channels});
        // At -100 % the follower takes its 0.25 off the normalized gain of 0.5. The remaining 0.25
        // means 50 %, so the input of 0.5 comes out as 0.25.
        EXPECT_NEAR(play(Sound(channels, Signal(4800, 0.5)), sidechain)[0].back(), 0.25, 2e-3) << channels;
    }
}

TEST_F(SoundTest, TheStereoModeDecidesWhichSetShiftsWhat) {
    struct Case {
        const char* name;
        int mode;
        double rightSign, leftHz, rightHz;
    };
    // Set A shifts up an octave and set B down. In mode 2 equal channels are all mid and go
    // through set A, while opposite ones are all side and go through set B.
    const Case cases[] = {
        {"stereo", 0, 1, 880, 880},
        {"left and right", 1, 1, 880, 220},
        {"mid alone", 2, 1, 880, 880},
        {"side alone", 2, -1, 220, 220},
    };

    instance.setPlain(kPitchShift, 100);
    instance.setPlain(kPitchShift_b, -100);
    for (const auto& [name, mode, rightSign, leftHz, rightHz] : cases) {
        instance.setPlain(kStereoMode, mode);
        const Sound output = play({sine(440, rateHz / 2), sine(440, rateHz / 2, 0.5 * rightSign)});
        EXPECT_NEAR(measureHz(settled(output[0])), leftHz, 2) << name;
        EXPECT_NEAR(measureHz(settled(output[1])), rightHz, 2) << name;
    }
}

TEST_F(SoundTest, SyncedEchoesRepeatAtTheNoteValueOfTheHostsTempo) {
    struct Case {
        double tempo;
        int noteValue;
        double beats;
    };
    const Case cases[] = {{120, 6, 0.5}, {90, 6, 0.5}, {150, 2, 1.5}};

    instance.set(kDelaySynch, 1);
    // Feedback brings a second echo, quieter than the first, so the highest peak is still the
    // first echo.
    instance.setPlain(kFeedback, 50);
    for (const auto& [tempo, noteValue, beats] : cases) {
        instance.start();
        instance.transport->tempo = tempo;
        instance.setPlain(kDelaySynchTime, noteValue);
        play(stereo(Signal(rateHz / 4))); // The delay glides to its time.

        // Half a beat at 120 is 0.25 s, and a beat and a half at 150 is 0.6 s.
        const auto period = static_cast<int>(beats * 60 / tempo * rateHz);
        // Two and a half periods have room for the echoes at one and two periods, but not for a
        // third.
        const Signal echoes = play(stereo(impulse(period * 5 / 2)))[0];
        const int first = peakIndex(echoes);
        // The search starts half a period after the first echo to leave that one out, and the
        // offset is added back to get a position in the whole signal.
        const int second = first + period / 2 + peakIndex(std::span(echoes).subspan(first + period / 2));
        EXPECT_NEAR(first, period, 4) << tempo;
        EXPECT_NEAR(second - first, period, 4) << tempo;
    }
}

TEST_F(SoundTest, AnLFOFollowsTheHostsTempoAndMetre) {
    instance.setPlain(kSync1, 8); // Sixteen cycles in a bar.
    instance.setPlain(kMod17, 25);
    for (const auto& [tempo, beatsInBar] : {std::pair{120, 4}, {150, 3}}) {
        instance.transport->tempo = tempo;
        instance.transport->timeSigNumerator = beatsInBar;
        Signal tremolo = play(stereo(Signal(rateHz, 0.25)))[0];
        for (double& sample : tremolo)
            sample -= 0.25;
        // A bar of four beats at 120 lasts 2 s, which makes 8 Hz; three beats at 150 last 1.2 s,
        // which makes 13.33 Hz.
        EXPECT_NEAR(measureHz(settled(tremolo)), 16 * tempo / 60.0 / beatsInBar, 0.02);
    }
}

TEST_F(SoundTest, NotesAndTheWheelTranspose) {
    instance.inputEvents.addNoteOn(48);
    instance.inputEvents.addNoteOn(72, 0.5);
    // With 48 and 72 both held, 72 sets the pitch. An octave up for 72 puts the untransposed note
    // at 60.
    EXPECT_NEAR(heardHz(), 880, 2);

    instance.inputEvents.addNoteOff(72);
    instance.set(pitchBendId, 0.25);
    EXPECT_NEAR(heardHz(), 220, 2);
    EXPECT_EQ(valueOf(pitchBendId), 0.25);

    // Such a velocity must keep the note from sounding: 84 would lift the tone by two octaves, to
    // 1760 Hz.
    instance.inputEvents.addNoteOn(84, NAN);
    controller.setParamNormalized(pitchBendId, 0.5);
    EXPECT_NEAR(heardHz(), 440, 2);
}

// With the values of a program comes the program itself, so that the host's "Program" follows, and each stepped
// value goes at the host's own step, k / s.
TEST_F(SoundTest, TheSequencerStepsOnTheBeatAndTellsTheHostWithTheBlock) {
    startSequence();
    const auto stepped = steppedParameters();
    // This block stops a tenth short of the first beat, so the first program still sounds. Each
    // later block is a whole beat long and crosses exactly one beat.
    EXPECT_NEAR(heardLevel(beatFrames * 9 / 10), 0.125, 1e-3);
    for (const auto& [program, gain] : {std::pair{1, 0.5}, {2, 0.75}, {0, 0.25}}) {
        instance.outputChanges.clear();
        EXPECT_NEAR(heardLevel(beatFrames), gain / 2, 1e-3);
        EXPECT_EQ(instance.outputChanges.getParameterCount(), 132);
        EXPECT_EQ(instance.outputChanges.lastValue(kGain), gain);
        EXPECT_EQ(instance.outputChanges.lastValue(kGainPoint), 1) << "the last of five entries";
        int told = 0;
        for (const auto& [id, stepCount] : stepped) {
            if (const auto value = instance.outputChanges.lastValue(id)) {
                EXPECT_TRUE(isHostStep(*value, stepCount)) << id;
                ++told;
            }
        }
        EXPECT_EQ(told, 25 - 4) << "the sequencer's own four stay as they are";
        // The 64 programs lie at k / 63. The third step wraps from program 2 to 0, as the bank
        // holds three.
        EXPECT_EQ(instance.outputChanges.lastValue(programId), program / 63.0);
    }
    EXPECT_THAT(instance.handler.takeReports(), testing::IsEmpty());

    // A host that takes no output changes gets the same step through its handler instead, here
    // from program 0 to 1.
    instance.offersOutputChanges = false;
    heardLevel(beatFrames);
    const auto reports = instance.handler.takeReports();
    EXPECT_THAT(reports, testing::Contains(Report{Report::performEdit, kGain, 0.5}));
    EXPECT_THAT(reports, testing::Contains(Report{Report::performEdit, programId, 1 / 63.0}));
    EXPECT_THAT(reports, testing::Each(testing::Field(&Report::kind, Report::performEdit)));
}

// At 120 beats a minute, one block of 512 frames from a hundredth of a beat before the beat crosses it.
TEST_F(SoundTest, TheSequencerStepsAtTheDefaultTempoWhenTheHostsIsNoughtButNotWhenItMeansNothing) {
    startSequence();
    for (const auto& [tempo, steps] :
         {std::pair{-120.0, false}, {double{NAN}, false}, {double{INFINITY}, false}, {0.0, true}}) {
        // Going back to program 0 makes each case independent: a value above nought can then only
        // come from a step in this block.
        instance.selectProgram(0);
        instance.transport->tempo = tempo;
        instance.transport->position = 0.99;
        play(stereo(Signal(512)));
        EXPECT_EQ(valueOf(programId) > 0, steps) << tempo;
    }
}

TEST_F(SoundTest, AChangeInTheBlockOfAStepStaysWithTheProgramThatItWasMeantFor) {
    startSequence();
    instance.transport->position = 0.999;
    instance.set(kGain, 0);
    // The step to "Even" comes early in the block, so its end is heard at 100 %. Had the nought
    // gone to "Even", there would be silence.
    EXPECT_NEAR(heardLevel(2048), 0.25, 1e-3);
    instance.selectProgram(0);
    EXPECT_EQ(valueOf(kGain), 0);
}

} // namespace
} // namespace sonadrift::test
