// Two instances, each with an audio thread, under everything that a user and a host can do to them meanwhile.
// On its own it shows that nothing crashes or hangs; "make sanitize" runs it under ThreadSanitizer.
#include "gui/product/PlugEd.h"
#include "host/VST3Wrap.h"
#include "platform/os/Files.h"
#include "tests/stress/Dice.h"
#include "tests/support/FrameDriver.h"
#include "tools/host/EditorSession.h"

#include <gtest/gtest.h>

#include <thread>

namespace sonadrift::test {
namespace {

// A host has no way to the editor itself, and the test's user needs one.
PlugEd* newestEditor = nullptr;

std::unique_ptr<PlugEditor> createAndRememberEditor(Plug& effect) {
    auto editor = std::make_unique<PlugEd>(effect);
    newestEditor = editor.get();
    return editor;
}

// Three threads share one instance: the window's thread calls doSomething(), one thread plays
// audio, and one saves and loads. The two counters are atomic because the test reads them while
// those threads run.
class Track {
public:
    Track(host::EventLoop& loop, unsigned seed)
        : loop(loop), dice(seed),
          instance(vst3::Ref<vst3::IComponent>::adopt(new VST3Wrap(createAndRememberEditor)), &loop) {
        EXPECT_TRUE(instance.loadState(os::readFile(SONADRIFT_FACTORY_BANK).value_or("")));
        // Every program gets these settings, because the threads switch between programs at will.
        for (int program = 0; program < kNumPrograms; ++program) {
            instance.selectProgram(program);
            editor.getEffect().setParameter(kGUIModShow, kSourceLFO1);
            editor.getEffect().setParameter(kGUILFOShape1, kShapeCycleRandom);
            editor.getEffect().setParameter(kGUILFOShape2, kShapeCycleLevel);
        }
        // The two seeds, 1 and 2, cover a host without output changes and one with them.
        instance.offersOutputChanges = seed % 2 == 0;
        instance.transport->tempo = 2000; // A step of the sequencer in every few blocks.
        instance.start();
        // The threads start last, as they use the instance at once. The audio thread gets dice of
        // its own, because the member belongs to the window's thread.
        audioThread = std::jthread([this, seed](const std::stop_token& stop) { playUntil(stop, Dice(seed + 100)); });
        stateThread = std::jthread([this](const std::stop_token& stop) { saveAndLoadUntil(stop); });
    }

    // [window's thread]
    void doSomething() {
        // A call without a session only opens one. Case 0 closes it again, so the window comes and
        // goes throughout the run.
        if (!session) {
            session.emplace(instance, loop);
            return;
        }

        // Nine of the twelve numbers have a case of their own. The other three, 9 to 11, fall to
        // the default, so a quarter of the steps draw in the graph.
        switch (dice.below(12)) {
        case 0: session.reset(); break;
        case 1: instance.selectProgram(dice.below(kNumPrograms)); break;
        case 2: EXPECT_TRUE(instance.loadState(instance.saveState())); break;
        case 3: user.click(placeIn(kGUIUndo)); break;
        case 4: user.click(placeIn(kGUIPanel)); break;
        case 5: user.wheel(placeIn(kFeedback), 1); break;
        case 6: user.drag(placeIn(kPitchShift), placeIn(kGUILFOGraph1)); break;
        case 7: user.doubleClick(placeIn(kGUILFOGraph1)); break;
        case 8: user.choose(placeIn(kGUILFOShape1), {"C Random"}); break;
        default: user.drag(placeIn(kGUILFOGraph1), placeIn(kGUILFOGraph1)); break;
        }
        instance.handler.takeReports();
    }

    std::atomic<int> steps{0};
    std::atomic<int> reloads{0};

private:
    // A random point at least 2 pixels inside the control. The control must exist and be wider and
    // higher than 4 pixels, since below() cannot divide by zero.
    CPoint placeIn(int tag) {
        const CRect rect = editor.getFirstControl(tag)->getRectInFrame().inset(2, 2);
        return rect.topLeft() + CPoint{dice.below(rect.width()), dice.below(rect.height())};
    }

    void playUntil(const std::stop_token& stop, Dice chance) {
        host::Sound block(2, std::vector<double>(256));
        while (!stop.stop_requested()) {
            // Set again for every block, since loads, program changes and the user's clicks can
            // switch the sequencer off at any time.
            for (int id : {kPresetSequence, kSequenceRate, kSync1, kSync2})
                instance.set(id, 1);
            instance.set(kBypass + 1 + chance.below(kPresetSequence - 1), chance.parameterValue());
            instance.set(kPitchBendParamId, chance.fraction());
            instance.inputEvents.addNoteOn(static_cast<std::int16_t>(48 + chance.below(24)));
            for (auto& channel : block)
                std::ranges::generate(channel, [&] { return chance.fraction() - 0.5; });

            // A step of the sequencer shows as a program parameter that differs after the block.
            const double programBefore = instance.controller->getParamNormalized(kProgramParamId);
            instance.play(block);
            steps += instance.controller->getParamNormalized(kProgramParamId) != programBefore ? 1 : 0;
            instance.outputChanges.clear();
            if (chance.oneIn(500))
                instance.processor->setProcessing(1); // Some hosts restart on this thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Some hosts save and load away from the window's thread.
    void saveAndLoadUntil(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            EXPECT_TRUE(instance.loadState(instance.saveState()));
            ++reloads;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    host::EventLoop& loop;
    Dice dice;
    host::Instance instance;
    // Has to follow instance, whose construction creates the editor that newestEditor points to.
    // The user below needs this reference in turn.
    PlugEd& editor = *newestEditor;
    FrameDriver user{editor};
    std::optional<host::EditorSession> session;
    // The threads are declared last and so destroyed first: each is told to stop and joined while
    // the instance it uses still exists.
    std::jthread audioThread;
    std::jthread stateThread;
};

TEST(Threads, PlayingEditingAndLoadingAtOnceHarmNothing) {
    host::EventLoop loop;
    // The tracks are built in place and never moved, because their threads hold on to this. The
    // loop is declared before them and outlives them.
    Track tracks[] = {{loop, 1}, {loop, 2}};
    const auto hasSeenEnough = [](const Track& track) { return track.steps >= 100 && track.reloads >= 5; };

    // At least 150 rounds of 12 ms, about 1.8 seconds, and then on until both tracks have stepped
    // and reloaded often enough. The limit of 5000 rounds comes after a minute at the earliest.
    for (int round = 0; round < 150 || !std::ranges::all_of(tracks, hasSeenEnough); ++round) {
        ASSERT_LT(round, 5000) << "the sequencer has stopped stepping, or a load hangs";
        for (Track& track : tracks)
            track.doSomething();
        loop.runFor(std::chrono::milliseconds(12));
    }
}

} // namespace
} // namespace sonadrift::test
