// The controls of the effect's parameters, in the real interface and worked as a user would work them.
#include "framework/ParamNameTable.h"
#include "gui/product/MenuParameters.h"
#include "gui/product/TypedNoteValues.h"
#include "gui/product/widgets/CEQText.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/COptionMenu.h"
#include "platform/toolkit/CSlider.h"
#include "tests/gui/product/EditorFixture.h"

namespace sonadrift::test {

namespace {

using testing::ElementsAre;

class ParameterControls : public EditorFixture {
protected:
    // Finds the way to a parameter's control in a freshly opened editor.
    CControl& reveal(int index) {
        // The button toggles the panel, so it is clicked only when the panel is closed. This
        // function changes parameters on its way, so callers take their reference values after it,
        // not before.
        if (!isShown(kTopology))
            click(kGUIPanel);
        // Set B's parameters lie in one run, except for its two tempo settings, which are named
        // one by one. The result is 0 for set A and 1 for set B, the same number that clickTab
        // needs.
        const int set =
            (index >= kPitchShift_b && index <= kPitchLock_b) || index == kDelaySynch_b || index == kDelaySynchTime_b;
        choose(kGUIStereoMode, "L+R");
        clickTab(kGUIControls, set);

        // Each LFO takes up the same number of indexes, so the division gives its page: 0 for the
        // first LFO's, 1 for the second's. Whatever comes after the last LFO is held to the
        // envelope's page.
        if (index >= kSync1 && index <= kEnvSource)
            clickTab(kGUIModShow, std::min<int>((index - kSync1) / lfoParamStride, kSourceEnvelope));
        const bool wantsSyncedDelay = index == kDelaySynchTime || index == kDelaySynchTime_b;
        // The synced delay time is on show only while its switch is on. The switch is clicked only
        // when that differs from what the wanted control needs, as a needless click would hide it.
        if (isShown(set == kSetA ? kDelaySynchTime : kDelaySynchTime_b) != wantsSyncedDelay)
            click(set == kSetA ? kDelaySynch : kDelaySynch_b);
        return shown(index == kStereoMode ? kGUIStereoMode : index);
    }

    void change(CControl& control) {
        // Moves away from the nearer end, so there is room to change. A value of 0.7 goes down by
        // 40 pixels and one of 0.5 goes up.
        const int way = control.getValue() > 0.5F ? -40 : 40;
        if (const auto* menu = dynamic_cast<COptionMenu*>(&control)) {
            user.choose(centreOf(control), {menu->getEntry(menu->getCurrentIndex() == 0 ? 1 : 0)->title});
        } else if (const auto* slider = dynamic_cast<CSlider*>(&control)) {
            // The handle's rectangle is in the slider's own coordinates. Adding the difference
            // between the control's two centres moves the point into the frame's.
            const CPoint handle = slider->getHandleRect().centre() + centreOf(control) - control.getViewSize().centre();
            user.drag(handle, handle + CPoint{way, 0});
        } else if (dynamic_cast<CMovieButton*>(&control)) {
            user.click(centreOf(control));
        } else {
            // Upwards raises a knob, and y grows downwards, so the distance is subtracted.
            user.drag(centreOf(control), centreOf(control) - CPoint{0, way});
        }
        // Without this the hover look would stay, and pictures taken before and after could not be
        // compared.
        user.leaveWindow();
    }

    CEQText& box(int index) { return shown<CEQText>(index); }

    void typeValue(int index, std::string_view text) {
        user.doubleClick(centreOf(box(index)));
        user.enter(text);
    }

    std::vector<float> values(int first = 0, int last = kNumParams - 1) const {
        std::vector<float> found;
        for (int index = first; index <= last; ++index)
            found.push_back(plug.getParameter(index));
        return found;
    }

    // Expects a value for each parameter, as values() gives without arguments. The result is in
    // rising order, and callers compare it with lists in that order.
    std::vector<int> changedSince(const std::vector<float>& before) const {
        std::vector<int> changed;
        for (int index = 0; index < kNumParams; ++index) {
            if (plug.getParameter(index) != before[index])
                changed.push_back(index);
        }
        return changed;
    }
};

TEST_F(ParameterControls, EveryParameterHasAControlThatSetsItAndFollowsIt) {
    for (int index = 0; index < kNumParams; ++index) {
        SCOPED_TRACE(paramName(index));
        CControl& control = reveal(index);
        user.leaveWindow();
        const auto before = values();
        const auto lookBefore = lookOf(control);
        // Throws away the calls that finding the control caused, so that only those of the change
        // are checked.
        host.takeCalls();

        change(control);
        EXPECT_THAT(changedSince(before), ElementsAre(index));
        EXPECT_THAT(host.takeCalls(),
                    testing::Contains(HostCall{audioMasterAutomate, index, plug.getParameter(index)}));
        EXPECT_FALSE(lookOf(control) == lookBefore);

        // The value is set from outside this time, so the picture can match the first one only if
        // the control follows the effect and not just its own mouse.
        plug.setParameter(index, before[index]);
        EXPECT_TRUE(lookOf(control) == lookBefore);
    }
}

TEST_F(ParameterControls, EveryMenuEntryReachesTheEffectAndComesBackFromASavedPreset) {
    int menus = 0;
    for (int index = 0; index < kNumParams; ++index) {
        auto* menu = dynamic_cast<COptionMenu*>(&reveal(index));
        menus += menu != nullptr;
        for (int entry = 0; menu && entry < menu->getNbEntries(); ++entry) {
            SCOPED_TRACE(std::string(paramName(index)) + ": " + menu->getEntry(entry)->title);
            user.choose(centreOf(*menu), {menu->getEntry(entry)->title});
            EXPECT_NEAR(plain(index), entry, 1e-5);

            // The sequencer's settings are stored with a bank only, and that takes much longer to write.
            const bool isPreset = index < kPresetSequence;
            const StateChunk saved = plug.getChunk(isPreset);
            // Moves the parameter off the saved entry first: to 1 for entry 0, and to 0 for the
            // others. Otherwise a load that did nothing would pass.
            plug.setParameter(index, entry == 0 ? 1 : 0);
            ASSERT_TRUE(plug.loadChunk(saved, isPreset));
            EXPECT_EQ(menu->getCurrentIndex(), entry);
        }
    }
    // Guards the loop above, which skips a control that is not a menu without any complaint.
    EXPECT_EQ(menus, 23);
}

template <class Menu>
std::vector<std::string> labelsOf(const Menu& menu) {
    // std::size and the ranges call work on plain arrays as well as on containers, and any row
    // with a label will do.
    std::vector<std::string> labels(std::size(menu));
    std::ranges::transform(menu, labels.begin(), [](const auto& row) { return std::string(row.label); });
    return labels;
}

std::vector<std::string> titlesOf(const COptionMenu& menu) {
    std::vector<std::string> titles;
    titles.reserve(menu.getNbEntries());
    for (int entry = 0; entry < menu.getNbEntries(); ++entry)
        titles.push_back(menu.getEntry(entry)->title);
    return titles;
}

// The engine, the factory programs and the art take each menu from its one list. The interface description must
// show that list, and the parameter, whose range saved projects rely on, must reach every entry and no further.
TEST_F(ParameterControls, EveryMenuShowsItsListAndItsParameterSpansIt) {
    struct Case {
        std::vector<std::string> labels;
        std::vector<int> parameters;
        // How many more steps the parameter's range has than the menu has entries. It is 1 for the
        // synced delay times, whose maximum lies one past the last entry.
        int entriesPastTheMenu = 0;
    };
    const Case cases[] = {
        {labelsOf(pitchModes), {kMode, kMode_b}},
        {labelsOf(delayReaders), {kDelayMode, kDelayMode_b}},
        {labelsOf(filterResponses), {kFiltType, kFiltType_b}},
        {labelsOf(topologies), {kTopology}},
        {labelsOf(fxMixPoints), {kFXMixPoint}},
        {labelsOf(gainPoints), {kGainPoint}},
        {labelsOf(stereoModes), {kStereoMode}},
        {labelsOf(noteModifiers), {kTrip1, kTrip2, kTrip3, kSequenceRateDot}},
        {labelsOf(noteLengths), {kSync1, kSync2, kSync3}},
        {labelsOf(sequenceRates), {kSequenceRate}},
        {labelsOf(delayNoteValues), {kDelaySynchTime, kDelaySynchTime_b}, 1},
        {labelsOf(envelopeSources), {kEnvSource}},
    };
    for (const auto& [labels, parameters, entriesPastTheMenu] : cases) {
        const int lastEntry = static_cast<int>(labels.size()) - 1;
        for (const int index : parameters) {
            SCOPED_TRACE(paramName(index));
            const int tag = index == kStereoMode ? kGUIStereoMode : index;
            int menus = 0;
            // Walks through all controls with the tag, hidden ones included, so that no menu has
            // to be revealed first.
            for (int at = editor.findNextIndex(tag, -1); at >= 0; at = editor.findNextIndex(tag, at)) {
                if (const auto* menu = dynamic_cast<const COptionMenu*>(editor.getControl(at))) {
                    ++menus;
                    EXPECT_THAT(titlesOf(*menu), testing::ElementsAreArray(labels));
                }
            }
            // Without this a tag that has no menu at all would pass, since the loop would have
            // compared nothing.
            EXPECT_GT(menus, 0);

            const ParamInfo& info = defaultParameters()[index];
            EXPECT_EQ(info.min, 0);
            EXPECT_EQ(info.max, lastEntry + entriesPastTheMenu);
            const MenuParameter& menu = *findMenuParameter(index);
            EXPECT_EQ(menu.lastEntry, lastEntry);
            // Goes from the entry to the parameter's value and back through its range, which must
            // end at the same entry.
            for (int entry = 0; entry <= lastEntry; ++entry)
                EXPECT_NEAR(info.toPlain(menu.valueOf(static_cast<float>(entry))), entry, 1e-5) << labels[entry];
        }
    }
}

TEST_F(ParameterControls, ShowWhatTheEffectMakesOfAValueBetweenTwoSteps) {
    struct Case {
        int index;
        float value;
        float shown;
    };
    // The values lie on or between steps on purpose. The filter type runs from 0 to 8, so 0.5 is
    // entry 4. A switch at exactly 0.5 still counts as off.
    for (const auto& [index, value, expected] : {Case{kFiltType, 0.5F, 4},
                                                 {kSync1, 0.6999F, 7},
                                                 {kDelaySynchTime, 1, 13},
                                                 {kFXMixPoint, 0.5F, 1},
                                                 {kPitchLock, 0.5F, 0}}) {
        const CControl& control = reveal(index);
        plug.setParameter(index, value);
        EXPECT_EQ(control.getValue(), expected) << paramName(index);
    }
    EXPECT_THAT(allShown<CEQText>(kPitchShift), testing::SizeIs(1));
}

TEST_F(ParameterControls, AKnobIsOneEditThatItsValueBoxFollowsAndThatCanBeUndone) {
    // The whole drag has to be one edit for the host, with the begin as its first call and the end
    // as its last. That is also why one undo takes the entire drag back.
    user.drag(at(kGain), at(kGain) - CPoint{0, 50});
    const auto calls = host.takeCalls();
    EXPECT_EQ(calls.front(), (HostCall{audioMasterBeginEdit, kGain}));
    EXPECT_EQ(calls.back(), (HostCall{audioMasterEndEdit, kGain}));
    EXPECT_EQ(box(kGain).getText(), "150 %");

    choose(kFiltType, "24dB HPF");
    // The filter was changed last, so the first undo returns only that and leaves the gain at 150
    // %. The second returns the gain, and one redo brings back the gain but not the filter.
    click(kGUIUndo);
    EXPECT_EQ(plain(kFiltType), 0);
    EXPECT_EQ(box(kGain).getText(), "150 %");
    click(kGUIUndo);
    EXPECT_EQ(box(kGain).getText(), "100 %");
    click(kGUIRedo);
    EXPECT_EQ(box(kGain).getText(), "150 %");
    EXPECT_EQ(plain(kFiltType), 0);
}

TEST_F(ParameterControls, ADoubleClickReturnsAKnobToItsParametersOwnDefault) {
    for (const auto& [index, defaultPlain] : {std::pair{kFreq, 22000.0F}, {kDelay, 0}, {kGain, 100}}) {
        // Moves the knob off its default first, so that a double click without effect cannot pass.
        plug.setParameter(index, 0.3F);
        user.idle();
        user.doubleClick(at(index));
        EXPECT_NEAR(plain(index), defaultPlain, 0.01) << paramName(index);
    }
}

TEST_F(ParameterControls, TypedValuesAreReadInTheUnitOnShow) {
    struct Case {
        int index;
        const char* text;
        float plain;
    };
    // The pitch is typed in cents but kept as a percentage of an octave, so -1200 is -100 and 700
    // is 700 / 12, about 58.3. In 2k2 the k stands where the point would, and 1e99 is held to the
    // highest frequency.
    const Case cases[] = {
        {kPitchShift, "-1200", -100}, {kPitchShift, " +700 cents", 700 / 12.0F},
        {kFreq, "2k2", 2200},         {kFreq, "1.5 kHz", 1500},
        {kFreq, "1e99", 22000},       {kDelay, "250.5 ms", 250.5F},
        {kFeedback, "-30", -30},      {kGain, "loud", 100},
    };
    for (const auto& [index, text, expected] : cases) {
        typeValue(index, text);
        EXPECT_NEAR(plain(index), expected, 0.01) << text;
    }

    // With the lock on the box reads semitones, so -12 now means the same octave down that -1200
    // did.
    click(kPitchLock);
    typeValue(kPitchShift, "-12");
    EXPECT_NEAR(plain(kPitchShift), -100, 0.01);
}

// A text that holds no value leaves the parameter alone and the box as it was. One too large for any range still
// means that range's end.
TEST_F(ParameterControls, ATypedValueTakesACommaForItsPointAndATextWithoutOneChangesNothing) {
    struct Case {
        int index;
        const char* text;
        std::optional<float> plain; // None: as it was.
        const char* shown;
    };
    const Case cases[] = {
        {kGain, "x", {}, "60 %"},
        {kGain, "", {}, "60 %"},
        {kGain, "-", {}, "60 %"},
        {kGain, "1e400", 200, "200 %"},
        {kGain, "-1e400", 0, "0 %"},
        {kGain, "nan", {}, "60 %"},
        {kGain, "1,5e2", 150, "150 %"},
        {kFreq, "2,5k", 2500, "2.5 kHz"},
        {kFreq, "1,5 kHz", 1500, "1.5 kHz"},
        {kFreq, "kHz", {}, "163 Hz"},
        {kQ, "0,7", 0.7F, "0.70 "},
        {kPhase1, "-45,5 deg", -45.5F, "-45.50 deg"},
        {kPhase1, "nan", {}, "-72.00 deg"},
        {kPitchShift, "x", {}, "-153"},
    };
    for (const auto& [index, text, expected, shown] : cases) {
        SCOPED_TRACE(text);
        reveal(index);
        // Each row starts from 0.3, which explains the texts that stay: a gain from 0 to 200 % is
        // at 60 %, and a phase from -180 to 180 degrees is at -180 + 108 = -72.
        plug.setParameterAutomated(index, 0.3F);
        const float before = plug.getParameter(index);
        user.doubleClick(centreOf(box(index)));
        // Edits the text even in the row that types nothing, so that row is more than a box opened
        // and closed.
        user.key(os::Key::backspace);
        host.takeCalls();

        user.enter(text);
        if (expected) {
            EXPECT_NEAR(plain(index), *expected, 0.01);
        } else {
            EXPECT_EQ(plug.getParameter(index), before);
            // A text without a value must not reach the host either, where it would be recorded as
            // a change to the same value.
            EXPECT_EQ(host.takeCount(audioMasterAutomate), 0);
        }
        EXPECT_EQ(box(index).getText(), shown);
    }

    // The lock changes the unit that the box reads, so texts without a value are tried in that
    // state too.
    click(kPitchLock);
    plug.setParameterAutomated(kPitchShift, 0.75F);
    for (const char* text : {"x", "", "nan", "+"}) {
        typeValue(kPitchShift, text);
        EXPECT_EQ(plug.getParameter(kPitchShift), 0.75F) << text;
    }
}

TEST_F(ParameterControls, ATypedDelayTimeChoosesItsNoteValue) {
    // The menu can only take what it lists. It has no dotted half, so 1/2. becomes 1/2, and the
    // very short lengths end at 1/32t.
    const std::pair<const char*, const char*> cases[] = {
        {"1/4", "1/4"}, {"1/8t", "1/8t"},  {"1/16.", "1/16."}, {"3/8", "1/16."},           {"1/2.", "1/2"},
        {"1/5", "1/4"}, {"1/64", "1/32t"}, {"1/t", "1/2"},     {"1/99999999999", "1/32t"},
    };
    for (const int index : {kDelaySynchTime, kDelaySynchTime_b}) {
        const auto& menu = dynamic_cast<COptionMenu&>(reveal(index));
        for (const auto& [text, title] : cases) {
            typeInto(index, text);
            EXPECT_EQ(menu.getEntry(static_cast<int>(plain(index)))->title, title) << text;
        }
    }
}

TEST_F(ParameterControls, ATypedRateChoosesItsNoteValueAndModifier) {
    struct Case {
        const char* text;
        float entry;
        float modifier;
    };
    // The length and the modifier are held separately: 1/64. is too short and ends at entry 10,
    // yet keeps its dot. Long ones such as 16 bars end at entry 0. A zero above or below the line
    // must do no harm.
    const Case cases[] = {
        {"1/4", 6, 0}, {"2t", 3, 2}, {"0/0", 3, 2},  {"/", 3, 2},   {"16 bars", 0, 0}, {"1/64.", 10, 1},
        {"3/8", 6, 0}, {"0", 10, 0}, {"1/0t", 0, 2}, {"999", 0, 0}, {"1/4096", 10, 0},
    };
    for (const int index : {kSync1, kSync3}) {
        reveal(index);
        for (const auto& [text, entry, modifier] : cases) {
            typeInto(index, text);
            EXPECT_NEAR(plain(index), entry, 1e-5) << text;
            // The modifiers are spaced like the note lengths, so one offset leads from any LFO's
            // length to its own modifier, here from kSync3 to kTrip3.
            EXPECT_EQ(plain(index + (kTrip1 - kSync1)), modifier) << text;
        }
    }
}

// A comma after the note value means what the point means, since many keyboards type a comma for the point.
TEST_F(ParameterControls, ATypedNoteValueWithoutANumberChangesNothingAndACommaMakesItDotted) {
    struct Case {
        const char* text;
        const char* delayTime; // Null: as it was.
        std::optional<LFORate> rate;
    };
    // A rate may be a whole number, but a delay time needs a fraction, so several rows change only
    // the rate. In 2,5k the 2 gives entry 3, the comma makes it dotted and the rest is ignored. In
    // 1e400 reading stops after the 1, which is entry 4.
    const Case cases[] = {
        {"x", nullptr, {}},
        {"", nullptr, {}},
        {"-", nullptr, {}},
        {"nan", nullptr, {}},
        {"/4", nullptr, {}},
        {"2,5k", nullptr, LFORate{3, kNoteDotted}},
        {"0,7", nullptr, LFORate{10, kNoteDotted}},
        {"1,5 kHz", nullptr, LFORate{4, kNoteDotted}},
        {"1e400", nullptr, LFORate{4, kNoteStraight}},
        {"1/4,", "1/4.", LFORate{6, kNoteDotted}},
        {"1/16,", "1/16.", LFORate{8, kNoteDotted}},
    };
    // The same note as the 1/8t that each row types first, so a row without a rate must end where
    // it began.
    const LFORate startingRate{7, kNoteTriplet};
    for (const int index : {kDelaySynchTime, kSync2}) {
        const auto& menu = dynamic_cast<COptionMenu&>(reveal(index));
        for (const auto& [text, delayTime, rate] : cases) {
            SCOPED_TRACE(text);
            typeInto(index, "1/8t");
            user.leaveWindow();
            const auto lookBefore = lookOf(menu);

            user.click(at(index), kRButton);
            user.key(os::Key::backspace);
            user.enter(text);
            user.leaveWindow();
            if (index == kDelaySynchTime) {
                EXPECT_EQ(menu.getEntry(static_cast<int>(plain(index)))->title, delayTime ? delayTime : "1/8t");
            } else {
                const LFORate expected = rate.value_or(startingRate);
                EXPECT_NEAR(plain(index), expected.entry, 1e-5);
                EXPECT_EQ(plain(kTrip2), expected.modifier);
            }
            // The picture is checked both ways: it has to stay the same when the text changes
            // nothing, and to differ when the note value does change.
            const bool changes = index == kDelaySynchTime ? delayTime != nullptr : rate.has_value();
            EXPECT_EQ(lookOf(menu) == lookBefore, !changes);
        }
    }
}

TEST_F(ParameterControls, ACopyTakesAWholeSetWithItsTempoSettings) {
    const auto setValues = [this](ParameterSet set) {
        // A set's main run of parameters is followed by its two tempo settings, which lie outside
        // it. Both sets are read in the same order, so the lists can be compared directly.
        auto found = values(kPitchShift + set * setBOffset, kPitchLock + set * setBOffset);
        for (const float value :
             set == kSetA ? values(kDelaySynch, kDelaySynchTime) : values(kDelaySynch_b, kDelaySynchTime_b))
            found.push_back(value);
        return found;
    };

    for (const auto& [source, button] : {std::pair{kSetA, kGUICopyToSecond}, {kSetB, kGUICopyToFirst}}) {
        // Gives each parameter a value of its own, so that one that is left out or copied to the
        // wrong place shows. It also writes the stereo mode, which must come out as L+R or the set
        // tabs would be missing.
        for (int index = 0; index < kNumParams; ++index)
            plug.setParameter(index, static_cast<float>(index) / 135);
        clickTab(kGUIControls, source);
        const auto original = setValues(source);
        host.takeCalls();

        click(button);
        EXPECT_EQ(setValues(kSetA), original);
        EXPECT_EQ(setValues(kSetB), original);
        // The host has to hear of each copied parameter once, and of no others.
        EXPECT_EQ(host.takeCount(audioMasterAutomate), std::ssize(original));
    }
}

TEST_F(ParameterControls, AResetReturnsOnlyTheShownSetToItsDefaults) {
    for (const ParameterSet set : {kSetA, kSetB}) {
        for (int index = 0; index < kNumParams; ++index)
            plug.setParameter(index, 0.9F);
        clickTab(kGUIControls, set);
        const auto before = values();
        click(kGUIFlat);

        std::vector<int> expected;
        for (int index = kPitchShift; index <= kPitchLock; ++index)
            expected.push_back(index + set * setBOffset);
        // Only the switch for the synced delay is reset with the set, while its time keeps its
        // value. It is added last because the list of changes is in rising order.
        expected.push_back(set == kSetA ? kDelaySynch : kDelaySynch_b);
        EXPECT_EQ(changedSince(before), expected);
        for (const int index : expected)
            EXPECT_NEAR(plug.getParameter(index), plug.getParameterValue(index), 1e-6) << paramName(index);
    }
}

} // namespace

} // namespace sonadrift::test
