// The editor's layouts, its pages, the values that it keeps with each program, and what moves by itself.
#include "gui/product/widgets/SetupWindow.h"
#include "platform/toolkit/COptionMenu.h"
#include "tests/gui/product/EditorFixture.h"

#include <atomic>

namespace sonadrift::test {

namespace {

class EditorPages : public EditorFixture {
protected:
    int height() { return editor.getFrame()->getPicture().getHeight(); }
    std::vector<CColor> wholePicture() { return lookOf(*editor.getFrame()); }
    int presetMenuTop() { return shown(kGUIPresetMenu).getRectInFrame().top; }

    // Turns a point measured from the graph's top left corner into one in the frame. The graph
    // must be on show, or shown throws, so tests open its tab first.
    CPoint onGraph(int lfo, CPoint point) { return shown(kGUILFOGraph1 + lfo).getRectInFrame().topLeft() + point; }

    void chooseOnGraph(int lfo, std::string_view title) {
        user.click(at(kGUILFOGraph1 + lfo), kRButton);
        user.choose(title);
    }
};

TEST_F(EditorPages, ThePanelButtonResizesTheEditorAndMovesTheSections) {
    EXPECT_EQ(editor.getRect().bottom, 575);
    EXPECT_FALSE(isShown(kTopology));
    // Takes the pointer off the controls, so that no hover effect gets into the picture that the
    // end of the test compares with.
    user.leaveWindow();
    const auto closedLook = wholePicture();
    const CPoint knob = at(kGain);
    const CPoint graph = at(kGUILFOGraph1);

    click(kGUIPanel);
    EXPECT_EQ(editor.getRect().bottom, 675);
    EXPECT_EQ(height(), 675);
    EXPECT_TRUE(isShown(kTopology));
    // The panel adds 675 - 575 = 100 pixels of height, and the sections move down by just that
    // much without moving sideways.
    EXPECT_EQ(at(kGain) - knob, (CPoint{0, 100}));
    EXPECT_EQ(at(kGUILFOGraph1) - graph, (CPoint{0, 100}));

    reopen();
    EXPECT_EQ(height(), 675);
    click(kGUIPanel);
    EXPECT_EQ(height(), 575);
    animate();
    EXPECT_TRUE(wholePicture() == closedLook);
}

// A host makes its window before the editor opens, from the size that the editor answers then.
TEST_F(EditorPages, WhileClosedTheEditorHasTheSizeThatItWillOpenAt) {
    click(kGUIPanel);
    editor.close();
    EXPECT_EQ(editor.getRect().bottom, 675);
    // The editor is closed at 675 here, so the first state has to shrink it, the second to grow it
    // and the third to shrink it again. That last state is the one the reopened editor must show.
    for (const int panel : {0, 1, 0}) {
        const std::string state = R"({"presets": [{}], "settings": {"currentPage": )" + std::to_string(panel) + "}}";
        ASSERT_TRUE(plug.loadChunk(state, false));
        EXPECT_EQ(editor.getRect().bottom, panel == 0 ? 575 : 675) << panel;
        EXPECT_EQ(editor.getRect().right, 776);
    }
    reopen();
    EXPECT_EQ(height(), 575);
    EXPECT_FALSE(isShown(kTopology));
}

TEST_F(EditorPages, ThePreferencesStayWithinTheEditorWhenDraggedAndWhenThePanelCloses) {
    click(kGUIPanel);
    click(kGUISetup);
    auto& setup = shown<SetupWindow>(kGUIPrefsChange);
    const CView& dialog = *setup.getParentView();
    // The grip is worked out anew for each drag, since the dialog has moved since the last one.
    const auto dragDialogBy = [&](CPoint distance) {
        const CPoint grip = dialog.getRectInFrame().topLeft() + CPoint{5, 10}; // Beside the setup window.
        user.drag(grip, grip + distance);
    };

    dragDialogBy({0, 1000});
    EXPECT_EQ(dialog.getRectInFrame().bottom, 675);
    click(kGUIPanel);
    ASSERT_EQ(height(), 575);
    // With its bottom at 675 the dialog's top was 675 - 321 = 354. Closing the panel takes away
    // 100 pixels, so the dialog has to move up to 575 - 321 = 254 to stay whole.
    EXPECT_EQ(dialog.getRectInFrame(), CRect::at({59, 575 - 321}, 497, 321));
    setup.selectPage(SetupWindow::lastPage);
    user.click(setup.getRectInFrame().topLeft() + CPoint{210, 33 + 203}); // The face of "Save".
    EXPECT_TRUE(std::filesystem::exists(plug.getDefaultBankPath()));

    const CRect visible{0, 0, 776, 575};
    // Each drag goes much further than there is room. From the lower right corner the dialog goes
    // to the left edge, then to the top and then to the right, which leaves its corner at 776 -
    // 497 = 279 across and 0 down.
    for (const CPoint distance : {CPoint{2000, 2000}, {-2000, 0}, {0, -2000}, {2000, 0}}) {
        dragDialogBy(distance);
        EXPECT_TRUE(visible.encloses(dialog.getRectInFrame())) << dialog.getRectInFrame();
    }
    EXPECT_EQ(dialog.getRectInFrame().topLeft(), (CPoint{776 - 497, 0}));
}

TEST_F(EditorPages, ThePresetBoxSlidesOutAndBackInThreeSteps) {
    const int hiddenTop = presetMenuTop();
    for (const int target : {30, 0}) {
        user.click(at(kGUIPresetPage));
        // The way of 30 pixels is covered at 10 a tick, so 20, 10 and then 0 remain. The second 0
        // checks that the box stops there and does not run on.
        for (const int remaining : {20, 10, 0, 0}) {
            animate();
            EXPECT_EQ(std::abs(presetMenuTop() - hiddenTop - target), remaining);
        }
    }
}

TEST_F(EditorPages, TheFirstPressOfEitherButtonWorksAfterReopening) {
    const int hiddenTop = presetMenuTop();
    // The second pass is the one that matters. A button that still counted as pressed after
    // reopening would be switched off by its first click, and the box would stay hidden.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_FALSE(isShown(kGUIPrefsChange));
        click(kGUIPresetPage);
        animate(3);
        EXPECT_EQ(presetMenuTop(), hiddenTop + 30);
        click(kGUISetup);
        EXPECT_TRUE(isShown(kGUIPrefsChange));
        reopen();
    }
}

TEST_F(EditorPages, EachProgramRemembersItsPageAndSet) {
    showSetB();
    clickTab(kGUIModShow, kSourceEnvelope);

    plug.setProgram(1);
    EXPECT_TRUE(isShown(kGain) && isShown(kGUILFOGraph1));
    // Neither may be on show: the second program was never touched, so it must not take over the
    // set or page of the first.
    EXPECT_FALSE(isShown(kGain_b) || isShown(kGUIEnvFollowerGraph));

    plug.setProgram(0);
    EXPECT_TRUE(isShown(kGain_b) && isShown(kGUIEnvFollowerGraph));
    EXPECT_FALSE(isShown(kGain) || isShown(kGUILFOGraph1));
}

TEST_F(EditorPages, StereoShowsSetAWithoutForgettingTheChosenSet) {
    showSetB();
    plug.setParameter(kStereoMode, 0);
    EXPECT_TRUE(isShown(kGain));
    // Choosing the program again makes the editor read its stored values again. The stored set is
    // still B, which must not bring B's controls back while the mode is stereo.
    plug.setProgram(0);
    EXPECT_TRUE(isShown(kGain));
    EXPECT_THAT(allShown<nHover>(kGUIControls), testing::IsEmpty());
    EXPECT_EQ(plug.getParameter(kGUIControls), 1);
}

TEST_F(EditorPages, StoredEditorValuesAreHeldToTheirRanges) {
    ASSERT_TRUE(plug.loadChunk(R"({"presets": [{"parameters": {"kStereoMode": 1}, "gui_parameters": {
        "kGUISavedParams": 1.5, "kGUISubdivideX": 3e38, "kGUISubdivideY": -4, "kGUISnap": 9,
        "kGUILFOShape2": 99, "kGUIControls": 7}}], "settings": {"currentPage": 5, "currentPreset": 64}})",
                               false));
    user.idle();

    // Each stored value ends at the nearest end of its range: the set 7 becomes B, and 3e38
    // becomes entry 15 below. The page 1.5 counts as 1, the second LFO. The preset number 64 must
    // leave the first program current, or none of its values would show.
    EXPECT_TRUE(isShown(kGUILFOGraph2) && isShown(kGain_b) && isShown(kTopology));
    for (const auto& [tag, entry] :
         {std::pair{kGUISubdivideX, 15}, {kGUISubdivideY, 0}, {kGUISnap, 1}, {kGUILFOShape2, 8}})
        EXPECT_EQ(shown<COptionMenu>(tag).getCurrentIndex(), entry) << tag;
}

TEST_F(EditorPages, AShapeBecomesTheCurveOfItsLFOAndStaysWithTheProgram) {
    clickTab(kGUIModShow, kSourceLFO2);
    const std::string sine = curveText(0);

    // Each shape's level at an eighth and at three quarters of its cycle.
    struct Case {
        const char* title;
        float early;
        float late;
    };
    // The values follow from the shapes. The saw falls from 1 to -1, so at an eighth it is at 1 -
    // 2/8 = 0.75 and at three quarters at 1 - 6/4 = -0.5. The triangle climbs from -1 to 1 in half
    // a cycle and falls back, which gives -0.5 and 0.
    for (const auto& [title, early, late] :
         {Case{"Square", 1, -1}, {"Triangle", -0.5F, 0}, {"Saw", 0.75F, -0.5F}, {"RevSaw", -0.75F, 0.5F}}) {
        choose(kGUILFOShape2, title);
        std::array<float, 256> table{};
        plug.getLFOCurve(1).lock()->render(table);
        // The table holds one cycle in 256 steps, so step 32 is an eighth of it and step 192 three
        // quarters.
        EXPECT_NEAR(table[32], early, 0.03) << title;
        EXPECT_NEAR(table[192], late, 0.03) << title;
    }

    choose(kGUILFOShape2, "Sine");
    EXPECT_EQ(curveText(1), sine);
    choose(kGUILFOShape2, "Random");
    const std::string random = curveText(1);
    EXPECT_NE(random, sine);
    // Custom only changes the name of the shape. The curve already there has to stay, since it is
    // what the user goes on to edit.
    choose(kGUILFOShape2, "Custom");
    EXPECT_EQ(curveText(1), random);
    EXPECT_EQ(curveText(0), sine);

    // The second program still has its sine. On the way back the very same random curve must
    // return, not a newly drawn one.
    plug.setProgram(1);
    EXPECT_EQ(curveText(1), sine);
    plug.setProgram(0);
    EXPECT_EQ(curveText(1), random);
    EXPECT_EQ(shown<COptionMenu>(kGUILFOShape2).getCurrent()->title, "Custom");
}

TEST_F(EditorPages, ADraggedPointSnapsToTheGridAndMakesTheShapeCustom) {
    choose(kGUISubdivideX, "3");
    choose(kGUISubdivideY, "3");
    choose(kGUISnap, "On");
    // The drag starts at the middle of a graph of 436 by 277. A setting of 3 divides it into
    // quarters, so 320 goes to the line at 327 and 75 to the one at 69.25.
    user.drag(onGraph(0, {218, 138}), onGraph(0, {320, 75}));
    EXPECT_EQ(shown<COptionMenu>(kGUILFOShape1).getCurrent()->title, "Custom");

    // Leaving the program and returning makes the check below read the curve that was stored with
    // it, not just the one being edited.
    plug.setProgram(1);
    plug.setProgram(0);
    const BezierPoint joint = plug.getLFOCurve(0).lock()->segments().front().end;
    EXPECT_NEAR(joint.x, 436 * 0.75, 0.01);
    EXPECT_NEAR(joint.y, 277 * 0.25, 0.01);
}

TEST_F(EditorPages, ADragOnTheCurveEndsWithItsProgram) {
    const std::string sine = curveText(0);
    user.press(onGraph(0, {218, 138}));
    user.moveTo(onGraph(0, {250, 100}));
    const std::string drawn = curveText(0);

    // The program changes while the button is still down. The later move and release belong to no
    // drag any more, so the second program's curve must stay a sine and its shape must not turn to
    // Custom.
    plug.setProgram(1);
    user.moveTo(onGraph(0, {300, 50}));
    user.release();
    EXPECT_EQ(curveText(0), sine);
    EXPECT_EQ(plug.getParameter(kGUILFOShape1), float{kShapeSine});

    plug.setProgram(0);
    EXPECT_EQ(curveText(0), drawn);
}

TEST_F(EditorPages, ACurveTravelsFromOneLFOToAnotherByCopyAndPaste) {
    choose(kGUILFOShape1, "Square");
    chooseOnGraph(0, "Copy");
    clickTab(kGUIModShow, kSourceLFO3);
    // The third graph is on show only after its tab has been clicked. A pasted curve counts as
    // Custom, even when it was copied from a square.
    chooseOnGraph(2, "Paste");

    EXPECT_EQ(curveText(2), curveText(0));
    EXPECT_EQ(plug.getParameter(kGUILFOShape1), float{kShapeSquare});
    EXPECT_EQ(plug.getParameter(kGUILFOShape3), float{kShapeCustom});
}

TEST_F(EditorPages, AGraphShowsThePhaseOfItsOwnLFO) {
    clickTab(kGUIModShow, kSourceLFO2);
    const auto unshifted = lookOf(shown(kGUILFOGraph2));
    setPlain(kPhase1, 90);
    // The other LFO's phase must leave the picture alone. The second half of the test shows that
    // the picture does react to its own phase, so this equality means something.
    EXPECT_TRUE(lookOf(shown(kGUILFOGraph2)) == unshifted);
    setPlain(kPhase2, 90);
    EXPECT_FALSE(lookOf(shown(kGUILFOGraph2)) == unshifted);
}

TEST_F(EditorPages, RingsCursorAndPlotFollowTheSound) {
    showSetB();
    setPlain(kMod17_b, 100); // From the first LFO to the gain.
    struct Case {
        int page;
        int tag;
        bool moves;
    };
    // The feedback knob is the counter-check: nothing modulates it, so its picture has to stay the
    // same while the sound plays.
    for (const auto& [page, tag, moves] : {Case{kSourceLFO1, kGain_b, true},
                                           {kSourceLFO1, kFeedback_b, false},
                                           {kSourceLFO1, kGUILFOGraph1, true},
                                           {kSourceEnvelope, kGUIEnvFollowerGraph, true}}) {
        clickTab(kGUIModShow, page);
        processAt(0, 16);
        animate();
        // Taken anew for each row and only after the tab is open, because the page decides which
        // graph can be seen.
        const auto before = lookOf(shown(tag));
        processLevel(beatFrames, 0.5);
        animate();
        EXPECT_EQ(lookOf(shown(tag)) != before, moves) << tag;
    }
}

TEST_F(EditorPages, AnotherThreadTouchesNoViewAndTheNextIdleCatchesUp) {
    const StateChunk state = R"({"presets": [{}, {"parameters": {"kGain": 0.25}, "gui_parameters":
        {"kGUISavedParams": 3}}], "settings": {"currentPreset": 1, "currentPage": 1}})";
    // The thread is joined at once, so nothing runs at the same time as the checks. What they show
    // is that its changes wait for the editor's next idle, even though the effect already has
    // them.
    std::thread([&] {
        plug.setChunk(state, false);
        plug.setParameter(kFiltType, 1);
    }).join();
    EXPECT_EQ(shown(kGain).getValue(), 0.5F);
    EXPECT_FALSE(isShown(kGUIEnvFollowerGraph));

    editor.idle();
    EXPECT_EQ(shown(kGain).getValue(), 0.25F);
    // The parameter's value of 1 is the end of its range, and the menu shows that as entry 8.
    EXPECT_EQ(shown(kFiltType).getValue(), 8);
    EXPECT_TRUE(isShown(kGUIEnvFollowerGraph) && isShown(kTopology));
}

// Most of what this can find, it finds under ThreadSanitizer. The effect has no host, for the recording one is not
// made for several threads.
TEST_F(EditorPages, OpensDrawsAndClosesWhileBlocksRunAndStatesLoad) {
    const auto busy = std::make_unique<Plug>(nullptr, PlugEd::create);
    auto& busyEditor = dynamic_cast<PlugEd&>(*busy->getEditor());
    busy->setProgramNameIndexed("Second", 1);
    const StateChunk state = busy->getChunk(false);

    std::atomic<bool> done{false};
    std::thread audio([&] {
        // One buffer serves as the first input and the first output, and the other channels are
        // null, so blocks are processed in place.
        std::array<float, 64> samples{};
        float* const channels[] = {samples.data(), nullptr, nullptr, nullptr};
        for (int block = 0; !done; ++block) {
            busy->setParameter(block % kNumParams, static_cast<float>(block % 7) / 6);
            busy->processReplacing(channels, channels, samples.size());
            // These two editor calls are made from the audio thread on purpose, while the main
            // thread opens, idles and closes the editor.
            busyEditor.refreshProgram(busy->getProgram());
            busyEditor.applySetupOptions();
        }
    });
    std::thread loader([&] {
        while (!done) {
            busy->setChunk(state, false);
            busy->getChunk(true);
        }
    });

    FrameDriver busyUser(busyEditor);
    for (int opening = 0; opening < 5; ++opening) {
        busyEditor.open(nullptr);
        for (int idle = 0; idle < 10; ++idle)
            busyUser.idle();
        busyEditor.close();
    }
    // The editor is open again before the threads stop, so changes can still reach it from them.
    // The idle after the joins must bring it up to date, and the values then have to match
    // exactly.
    busyEditor.open(nullptr);
    done = true;
    audio.join();
    loader.join();

    busyEditor.idle();
    for (const int index : {kGain, kFreq_b, kEnvScale})
        EXPECT_EQ(busyEditor.getValueOfTag(index), busy->getParameter(index));
}

} // namespace

} // namespace sonadrift::test
