// The editor's member of a saved state, and the options of the preferences overlay.
#include "gui/product/widgets/CEQText.h"
#include "tests/gui/product/EditorFixture.h"

#include <cmath>

namespace sonadrift::test {

namespace {

// Options are set by clicking at fixed places in the overlay, so the positions in these helpers
// must follow its layout.
class EditorSettings : public EditorFixture {
protected:
    // The order is that of the rows on screen, as setOption() works out the height of its click
    // from these numbers.
    enum OptionRow : int { kWheel, kHideMouse, kStickyHover, kExtraRange, kPitchUnit };

    std::string savedSettings(bool isPreset) {
        const JSONTree root = parseJSON(unzipChunk(plug.getChunk(isPreset)).text);
        // The settings must be the last member of the state, and the line below prints that last
        // member.
        EXPECT_EQ(root->children.back()->key, "settings");
        return printJSON(*root->children.back(), JSONLayout::compact);
    }

    void clickInOverlay(CPoint point) {
        // The point counts from the overlay's top left corner, not the frame's.
        user.click(shown(kGUIPrefsChange).getRectInFrame().topLeft() + point);
        user.idle();
    }

    void setOption(OptionRow row, int value) {
        click(kGUISetup);
        // Choices are 70 apart and rows 24 apart, so value 1 of kPitchUnit, row 4, is clicked at
        // (250, 151).
        clickInOverlay({180 + 70 * value, 55 + 24 * row});
        user.click(centreOf(*allShown(kGUISetup).back())); // The close box.
        // In a helper this assertion only returns from the helper; the test itself goes on.
        ASSERT_FALSE(isShown(kGUIPrefsChange));
    }
};

TEST_F(EditorSettings, ABankKeepsTheProgramAndThePanelAndAPresetKeepsNeither) {
    plug.setProgram(5);
    click(kGUIPanel);
    EXPECT_EQ(savedSettings(false), R"({"currentPreset":5,"currentPage":1})");
    EXPECT_EQ(savedSettings(true), "{}");
    const StateChunk bank = plug.getChunk(false);

    plug.setProgram(9);
    // The second click turns the panel off again, so program 9 and page 0 both differ from what
    // the preset below carries and would show if it were obeyed.
    click(kGUIPanel);
    editor.close();
    plug.setChunk(R"({"name": "P", "settings": {"currentPreset": 5, "currentPage": 1}})", true);
    EXPECT_EQ(savedSettings(false), R"({"currentPreset":9,"currentPage":0})");

    // The bank arrives while the editor is closed, so its page has to be remembered until
    // reopen().
    plug.setChunk(bank, false);
    reopen();
    EXPECT_EQ(plug.getProgram(), 5);
    EXPECT_TRUE(isShown(kTopology));
}

TEST_F(EditorSettings, TheWheelSensitivityHoldsForKnobsBoxesAndSliders) {
    click(kGUIPanel);
    for (const auto& [value, step] : {std::pair{1, 0.01}, {2, 0.001}, {0, 0.04}}) {
        setOption(kWheel, value);
        for (const int index : {kGain, kMod11, kAliasing}) {
            const float before = plug.getParameter(index);
            user.wheel(at(index), 1);
            // The difference is checked because the value keeps climbing from round to round. One
            // notch adds 0.01, 0.001 or 0.04 of the full range.
            EXPECT_NEAR(plug.getParameter(index) - before, step, 1e-6) << index;
        }
    }
}

TEST_F(EditorSettings, ThePointerHidesDuringADragOnlyWhenAskedTo) {
    for (const bool on : {false, true}) {
        setOption(kHideMouse, on);
        for (const int index : {kGain, kMod11}) {
            user.press(at(index));
            EXPECT_EQ(editor.getFrame()->isCursorHidden(), on);
            user.release();
            EXPECT_FALSE(editor.getFrame()->isCursorHidden());
        }
    }
}

TEST_F(EditorSettings, StickyTabsSelectUnderThePointerAndStaySoAfterReopening) {
    for (const bool on : {false, true}) {
        setOption(kStickyHover, on);
        // The tab is tried in a new editor, which must have picked up the stored option.
        reopen();
        user.moveTo(centreOf(*allShown<nHover>(kGUIModShow).at(kSourceEnvelope)));
        EXPECT_EQ(isShown(kGUIEnvFollowerGraph), on);
    }
}

TEST_F(EditorSettings, ThePitchIsShownAndTypedInTheChosenUnit) {
    showSetB();
    setPlain(kPitchShift_b, 50);
    auto& box = shown<CEQText>(kPitchShift_b);
    EXPECT_EQ(box.getText(), "+600");

    setOption(kPitchUnit, 1);
    // The same 50 that read "+600" must now be shown as a percentage; any decimals between the
    // number and the sign are left open.
    EXPECT_THAT(box.getText(), testing::AllOf(testing::StartsWith("50"), testing::EndsWith("%")));
    user.doubleClick(centreOf(box));
    user.enter("-25");
    EXPECT_NEAR(plain(kPitchShift_b), -25, 0.01);
}

TEST_F(EditorSettings, TheExtraSyncRangeIsHeardAtOnce) {
    const auto soundOf = [](Plug& effect) {
        std::vector<double> samples(rateHz / 2);
        for (std::size_t frame = 0; frame < samples.size(); ++frame)
            samples[frame] = std::sin(static_cast<double>(frame) * 0.005);
        // Input and output share one buffer, so the samples are replaced by the sound.
        double* const channels[] = {samples.data(), nullptr, nullptr, nullptr};
        effect.setParameter(kPitchShift, 0.85F);
        effect.processDoubleReplacing(channels, channels, static_cast<int>(samples.size()));
        return samples;
    };
    const auto freshSound = [&] {
        const auto fresh = std::make_unique<Plug>(RecordingHost::callback);
        fresh->setSampleRate(rateHz);
        fresh->resume();
        return soundOf(*fresh);
    };

    // This has to be rendered before the option is set, since an instance made afterwards starts
    // with the extra range.
    const auto without = freshSound();
    setOption(kExtraRange, 1);
    const auto heard = soundOf(plug);
    EXPECT_FALSE(heard == without);
    // The running plug must sound just like an instance that was created with the option already
    // on.
    EXPECT_TRUE(heard == freshSound());
}

TEST_F(EditorSettings, TheLogoLeadsToTheButtonThatSavesTheNextInstancesBank) {
    plug.setProgram(3);
    setPlain(kGain, 50);
    click(kGUIAbout);
    clickInOverlay({210, 236});
    click(kGUISetup);
    EXPECT_FALSE(isShown(kGUIPrefsChange));

    // The new instance is handed no state, so program 3 and the gain of 50 can only come from the
    // bank saved by the button.
    const auto next = std::make_unique<Plug>(RecordingHost::callback, PlugEd::create);
    EXPECT_EQ(next->getProgram(), 3);
    EXPECT_EQ(next->getPlainValue(kGain), 50);
}

} // namespace

} // namespace sonadrift::test
