// The promises of the audio thread, while the effect is at its busiest.
#include "tests/host/HeapWatch.h"
#include "tests/host/ModuleFixture.h"
#include "tools/host/EditorSession.h"

#include <future>
#include <set>

namespace sonadrift::test {
namespace {

class AudioThreadTest : public ModuleFixture {
protected:
    // The sequencer steps at random every 100 ms, and two LFOs take a random shape in each of their cycles.
    AudioThreadTest() {
        constexpr std::string_view busy = R"("name": "Busy", "gui_parameters": {"kGUILFOShape1": 6, "kGUILFOShape2": 7},
            "parameters": {"kSync1": 0.7, "kSync2": 0.7, "kMod15": 0.8, "kMod27": 0.6, "kMod42": 0.7, "kFeedback": 0.7,
                           "kPresetSequence": 1, "kSequenceRate": 1, "kSequenceRandom": 1})";
        EXPECT_TRUE(instance.loadState(bankOf({busy, busy, busy})));
        instance.transport->tempo = 600;
    }
};

TEST_F(AudioThreadTest, NeverCallsTheHeap) {
    std::optional<host::EditorSession> editor;
    for (const auto& [size, showsEditor] :
         {std::pair{vst3::SampleSize::float32, false}, {vst3::SampleSize::float64, true}}) {
        if (showsEditor)
            editor.emplace(instance, loop);
        instance.start({.rateHz = 96'000, .blockFrames = 4096, .sampleSize = size});
        instance.outputChanges.clear();
        const Sound input = stereo(noise(9600));
        Sound sound = input;

        // On a thread that has never been in the module, where whatever is made on first use is still to be made.
        const auto playing = [&] {
            const HeapWatch watch;
            for (int round = 0; round < 10; ++round) {
                for (const ParamID id : {kMode, kMode_b, kDelayMode, kFiltType, kStereoMode, kTopology, kPitchLock})
                    instance.set(id, round / 9.0);
                instance.setPlain(kGainPoint, round % 5); // As Ardour converts, on its audio thread.
                instance.set(pitchBendId, round / 9.0);
                instance.inputEvents.addNoteOn(64);
                sound = input;
                instance.play(sound, input);
            }
            return watch.calls();
        };
        EXPECT_EQ(std::async(std::launch::async, playing).get(), 0);
        EXPECT_EQ(instance.outputChanges.getParameterCount(), 132) << "the sequencer has not stepped";
    }
}

// Hosts select programs in process too, where the change and its news to the host and the editor must not allocate.
TEST_F(AudioThreadTest, ChangesTheProgramThatTheHostSelectsInProcessWithoutCallingTheHeap) {
    const host::EditorSession editor(instance, loop);
    instance.set(kPresetSequence, 0);
    sendChanges();
    const auto selecting = [&] {
        const HeapWatch watch;
        for (const int program : {1, 2, 0, 2}) {
            instance.set(programId, program / 63.0);
            sendChanges();
        }
        return watch.calls();
    };
    EXPECT_EQ(std::async(std::launch::async, selecting).get(), 0);
    EXPECT_EQ(valueOf(programId), 2 / 63.0);
}

TEST_F(AudioThreadTest, TheShapesReallyRenewAndTheWatchReallyCounts) {
    instance.set(kPresetSequence, 0);
    instance.set(kMod15, 0.5);
    instance.set(kMod42, 0.5);
    instance.set(kFeedback, 0.5);
    std::set<long> levels;
    instance.transport->position = 0.25;
    for (int cycle = 0; cycle < 8; ++cycle)
        levels.insert(std::lround(play(stereo(Signal(2400, 0.25)))[0].back() * 1000));
    EXPECT_GT(levels.size(), 4U);

    const HeapWatch watch;
    instance.saveState();
    EXPECT_GT(watch.calls(), 1000);
}

// Mostly for ThreadSanitizer to listen to.
TEST_F(AudioThreadTest, PlaysOnWhileTheHostLoadsSavesAndChangesItsMind) {
    std::atomic<bool> wanted{true};
    instance.offersOutputChanges = false;
    auto playing = std::async(std::launch::async, [&] {
        bool finite = true;
        do {
            instance.set(kPitchShift, 0.8);
            finite = std::isfinite(rms(play(stereo(noise(4800)))[0])) && finite;
        } while (wanted);
        return finite;
    });

    for (int round = 0; round < 6; ++round) {
        const host::EditorSession editor(instance, loop);
        EXPECT_TRUE(instance.loadState(instance.saveState()));
        instance.selectProgram(round % 3);
        controller.setParamNormalized(pitchBendId, 0.1 * round);
        controller.setComponentHandler(round % 2 == 0 ? nullptr : &instance.handler);
        loop.runFor(std::chrono::milliseconds(50));
    }
    wanted = false;
    EXPECT_TRUE(playing.get());
}

} // namespace
} // namespace sonadrift::test
