/*
 * Exercises the plug-in base class against a host that records the calls it receives and an editor
 * that records what it is shown. The tests change parameters, programs, names, undo steps and A/B
 * slots, then compare the recorded calls in order. Taking the calls also empties the record, so a
 * test does this before the step it wants to look at.
 */
#include "platform/effect/FourCharCode.h"
#include "platform/os/MouseWheelHook.h"
#include "tests/framework/SilentEffect.h"
#include "tests/support/RecordingHost.h"

#include <gmock/gmock.h>

#include <cmath>

namespace sonadrift::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PlugBaseTest : public testing::Test {
protected:
    // One complete gesture, the unit in which undo and redo work.
    void edit(int index, float value) {
        effect.beginEdit(index);
        effect.setParameterAutomated(index, value);
        effect.endEdit(index);
    }

    RecordingHost host;
    SilentEffect effect{RecordingHost::callback};
    // Host, effect and editor are declared in the order in which they need each other, so the
    // editor goes before the effect it refers to.
    RecordingEditor editor{effect};
};

TEST_F(PlugBaseTest, HoldsValuesBetweenZeroAndOne) {
    // NaN changes nothing, so the 0.25 set before it stays; the others stop at the ends of the
    // range.
    const std::pair<float, float> givenAndHeld[] = {{0.25F, 0.25F}, {NAN, 0.25F}, {7, 1}, {-INFINITY, 0}};
    for (const auto& [given, held] : givenAndHeld) {
        effect.setParameterAutomated(kGain, given);
        EXPECT_EQ(effect.getParameter(kGain), held);
        EXPECT_EQ(effect.getPlainValue(kGain), held * 200);
    }
    // Four values were set but only three calls arrive: the ignored NaN is not reported to the
    // host.
    EXPECT_THAT(host.takeCalls(),
                ElementsAre(HostCall{audioMasterAutomate, kGain, 0.25F}, HostCall{audioMasterAutomate, kGain, 1},
                            HostCall{audioMasterAutomate, kGain, 0}));
}

TEST_F(PlugBaseTest, PassesOtherTagsToTheEditorAsTheyCame) {
    // 600 lies beyond the parameters, so the 7 reaches the editor without being limited to 1, and
    // nothing is stored for it.
    effect.setParameter(600, 7);
    EXPECT_THAT(editor.shown, ElementsAre(Pair(600, 7)));
    EXPECT_EQ(effect.getParameter(600), 0);
}

TEST_F(PlugBaseTest, KeepsChangesInTheCurrentProgram) {
    effect.setParameter(kGain, 0.25F);
    effect.setProgram(3);
    EXPECT_EQ(effect.getParameter(kGain), 0.5F);
    // Switching programs reports each parameter once. The 0.25 set above with setParameter adds no
    // call of its own.
    EXPECT_EQ(host.takeCount(audioMasterAutomate), kNumParams);

    // Program numbers outside the range are ignored without a call to the host.
    effect.setProgram(kNumPrograms);
    effect.setProgram(-1);
    EXPECT_EQ(effect.getProgram(), 3);
    EXPECT_THAT(host.takeCalls(), IsEmpty());

    editor.shown.clear();
    effect.setProgram(0);
    EXPECT_EQ(effect.getPlainValue(kGain), 50);
    EXPECT_THAT(editor.shown, testing::Contains(Pair(kGain, 0.25F)));
}

TEST_F(PlugBaseTest, CutsLongNamesBetweenCharacters) {
    effect.setProgramName(std::string(30, 'x'));
    EXPECT_EQ(effect.getProgramName(), std::string(23, 'x'));
    // 22 letters and a two-byte character make 24 bytes, one over the limit of 23. Cutting at 23
    // would split the character, so all of it goes.
    effect.setProgramNameIndexed(std::string(22, 'x') + "\xC3\xA9", 5);
    EXPECT_EQ(effect.getProgramNameIndexed(0, 5), std::string(22, 'x'));
    EXPECT_EQ(effect.getProgramNameIndexed(0, 6), "-");
    EXPECT_EQ(effect.getProgramNameIndexed(0, kNumPrograms), std::nullopt);
}

TEST_F(PlugBaseTest, UndoesAndRedoesEditsAsTheHostsOwn) {
    edit(kGain, 0.25F);
    edit(kFreq, 0.75F);
    // An edit that leaves the value as it was makes no undo step, so the first undo below concerns
    // kFreq.
    edit(kQ, effect.getParameter(kQ));
    host.takeCalls();

    effect.undo();
    EXPECT_THAT(host.takeCalls(),
                ElementsAre(HostCall{audioMasterBeginEdit, kFreq}, HostCall{audioMasterAutomate, kFreq, 1},
                            HostCall{audioMasterEndEdit, kFreq}));
    effect.undo();
    EXPECT_EQ(effect.getParameter(kGain), 0.5F);
    host.takeCalls();
    effect.undo();
    EXPECT_THAT(host.takeCalls(), IsEmpty());

    // A new edit does not discard what was undone: redo still brings back the 0.25 of the first
    // edit. Only clearing the history does, after which kFreq keeps its 1.
    edit(kGain, 1);
    effect.redo();
    EXPECT_EQ(effect.getParameter(kGain), 0.25F);
    effect.clearUndoHistory();
    effect.redo();
    EXPECT_EQ(effect.getParameter(kFreq), 1);
}

TEST_F(PlugBaseTest, SwitchesBetweenABSlots) {
    effect.setParameter(kGain, 0.25F);
    effect.storeABSlot(2);
    effect.recallABSlot(1);
    EXPECT_EQ(effect.getParameter(kGain), 0.5F);

    // From here on a parameter selects the slot: plain value 2 recalls slot 2, with the 0.25
    // stored above.
    effect.setABSelectParameter(kMode);
    effect.setParameter(kMode, effect.plainToNormalized(kMode, 2));
    EXPECT_EQ(effect.getABSlot(), 2);
    EXPECT_EQ(effect.getParameter(kGain), 0.25F);

    effect.recallABSlot(PlugBase::numABSlots);
    EXPECT_EQ(effect.getABSlot(), 2);
}

TEST_F(PlugBaseTest, DescribesItsPins) {
    // The pin count is read when asked, so raising it here is enough. Labels count from 1, indices
    // from 0.
    effect.getAeffect().numInputs = 4;
    const auto input = effect.getInputProperties(3).value();
    EXPECT_EQ(input.label, "Input 4");
    EXPECT_EQ(input.flags, 7U);
    EXPECT_EQ(input.arrangementType, kSpeakerArrFourChannels);
    EXPECT_EQ(effect.getOutputProperties(0).value().arrangementType, kSpeakerArrStereo);
    EXPECT_FALSE(effect.getOutputProperties(2));

    host.vendor = "Ableton";
    // For this vendor the flag of value 4 is left out: 7 becomes 3.
    EXPECT_EQ(effect.getInputProperties(0).value().flags, 3U);
}

TEST_F(PlugBaseTest, LeavesTheWheelToHostsThatPassItOn) {
    EXPECT_EQ(effect.vendorSpecific(fourCharCode("stCA"), fourCharCode("Whee"), nullptr, 2), 1);
    // Without the second code the call is refused, and the editor's travel stays at 2 instead of
    // growing to 7.
    EXPECT_EQ(effect.vendorSpecific(fourCharCode("stCA"), 0, nullptr, 5), 0);
    EXPECT_EQ(editor.wheelTravel, 2);

    ASSERT_TRUE(os::gMouseWheelHookEnabled);
    host.vendor = "Steinberg";
    const SilentEffect another(RecordingHost::callback);
    // The flag is global and outlives the test, so the exchange both reads that the new effect
    // cleared it and sets it again for the tests that follow.
    EXPECT_FALSE(os::gMouseWheelHookEnabled.exchange(true));
}

} // namespace
} // namespace sonadrift::test
