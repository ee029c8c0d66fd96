/*
 * Runs a plug-in editor against a simulated user and effect, and checks what reaches the controls,
 * the effect and the host. Most tests open a description with openWith, act through the user or
 * the effect, then read values, pixels or takeEdits. That text gains "[" when an edit begins, "v"
 * when a value is sent and "]" when the edit ends, and each call takes away what it returns. The
 * later tests set parameters from a second thread, whose values reach the controls only when idle
 * is called.
 */
#include "tests/gui/framework/EditorFixture.h"

#include <thread>

namespace sonadrift::test {
namespace {

using Editor = EditorFixture;

// The dial lies around (130, 130) and the text around (130, 175), on a page that kGUIControls shows.
const std::string pagedControls = R"(
    <CKnob x=10 y=10 width=40 height=40 tag=kWetDry />
    <page x=100 y=100 width=100 height=100 tag=kGUIControls>
        <dial x=10 y=10 width=40 height=40 tag=kWetDry />
        <text x=10 y=70 width=40 height=10 tag=kWetDry />
    </page>
    <CKnob x=60 y=10 width=40 height=40 tag=kGUISnap />)";
// The page starts at 100, the dial 10 further in, and half its 40 pixels make 130. For the text,
// 100 + 70 + 5 gives 175.
constexpr CPoint onDial{130, 130};
constexpr CPoint onText{130, 175};

// Joining at once makes the order certain and keeps what the work captured by reference alive.
// What matters is only that the call comes from a different thread.
void onAnotherThread(const std::function<void()>& work) {
    std::thread(work).join();
}

TEST_F(Editor, OpensFromAResourceAndIsHarmlessWhileClosed) {
    EXPECT_FALSE(editor.open(nullptr));
    EXPECT_FALSE(editor.isOpen());

    EXPECT_TRUE(editor.openFromXml(nullptr, "knob"));
    EXPECT_EQ(editor.getFrame()->getViewSize(), (CRect{0, 0, 776, 675}));
    EXPECT_EQ(editor.getTagOfIndex(0), kWetDry);

    // A description that is not found still opens the editor, but empty: the knob from the opening
    // before must be gone.
    EXPECT_TRUE(editor.openFromXml(nullptr, "absent"));
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(editor.getControlCount(), 0);

    editor.openFromXml(nullptr, "knob");
    editor.close();
    // From here on the editor is closed, and each call must either do nothing or give its answer
    // for "nothing there": false, null, -1 or no value.
    editor.setParameter(kWetDry, 1);
    editor.idle();
    EXPECT_FALSE(editor.onKeyDown({.character = 'a'}));
    EXPECT_EQ(editor.getControl(0), nullptr);
    EXPECT_EQ(editor.getValueOfTag(kWetDry), -1);
    EXPECT_EQ(editor.findParameter(20, 20), std::nullopt);
}

// The page itself takes position 1, before its dial at 2 and text at 3. Positions -1 and 5 lie
// just outside the list. The search starts after the index it is given, so -1 searches from the
// very first control.
TEST_F(Editor, ListsControlsAndPagesInTheOrderOfTheDescription) {
    editor.openWith(pagedControls);
    std::vector<int> tags;
    for (int position = -1; position <= editor.getControlCount(); ++position)
        tags.push_back(editor.getTagOfIndex(position));
    EXPECT_EQ(tags, (std::vector<int>{-1, kWetDry, kGUIControls, kWetDry, kWetDry, kGUISnap, -1}));
    EXPECT_EQ(editor.findNextIndex(kWetDry, 0), 2);
    EXPECT_EQ(editor.findNextIndex(kWetDry, 3), -1);
    EXPECT_EQ(editor.findNextIndex(kWetDry, 99), -1);

    // The editor searches its own record of tags, so a tag changed on a control is not found until
    // refreshTags.
    editor.getControl(4)->setTag(kPitchShift);
    EXPECT_EQ(editor.findNextIndex(kPitchShift, -1), -1);
    editor.refreshTags();
    EXPECT_EQ(editor.findNextIndex(kPitchShift, -1), 4);
}

// Positions 0, 2 and 3 share the tag: the knob outside the page, the dragged dial and the text.
// Each must end on the value that the effect holds, and the control of another tag must not move.
TEST_F(Editor, ADraggedControlSetsTheEffectAndTheOthersOfItsTagFollow) {
    editor.openWith(pagedControls);
    effect.setParameter(kWetDry, 0.25F);
    user.drag(onDial, onDial - CPoint{0, 40});

    EXPECT_EQ(takeEdits(kWetDry), "[v]");
    EXPECT_GT(effect.getParameter(kWetDry), 0.3F);
    for (const int position : {0, 2, 3})
        EXPECT_EQ(editor.getControl(position)->getValue(), effect.getParameter(kWetDry)) << position;
    EXPECT_EQ(editor.getValueOfTag(kGUISnap), 0);
}

// The point (190, 110) is on the page but on none of its controls. The value 2 is kept as it is,
// not limited to 1.
TEST_F(Editor, APageFollowsItsTagAndHidesItsControlsFromTheHost) {
    editor.openWith(pagedControls);
    EXPECT_EQ(editor.findParameter(onDial.x, onDial.y), kWetDry);
    EXPECT_EQ(editor.findParameter(190, 110), std::nullopt);

    effect.setParameter(kGUIControls, 2);
    EXPECT_EQ(editor.getValueOfTag(kGUIControls), 2);
    EXPECT_EQ(editor.findParameter(onDial.x, onDial.y), std::nullopt);
}

// Every pair of gesture and interruption runs on a newly opened editor. The lone "]" also shows
// that the typed "0.9" is not sent when the text field is cut off.
TEST_F(Editor, AnInterruptedGestureEndsItsEditExactlyOnce) {
    const std::function<void()> gestures[] = {
        [&] { user.press(onDial); },
        [&] {
            user.click(onText);
            user.type("0.9");
        },
    };
    const std::function<void()> interruptions[] = {
        [&] { editor.close(); },
        [&] { editor.openWith(pagedControls); },
        [&] { effect.setParameter(kGUIControls, 0); },
    };
    for (const auto& begin : gestures) {
        for (const auto& interrupt : interruptions) {
            editor.openWith(pagedControls);
            begin();
            EXPECT_EQ(takeEdits(kWetDry), "[");
            interrupt();
            EXPECT_EQ(takeEdits(kWetDry), "]");
            // The user's hand is still moving after the interruption; neither this nor a further
            // close may end the edit a second time.
            user.moveTo({130, 20});
            user.release();
            editor.close();
            EXPECT_EQ(takeEdits(kWetDry), "");
        }
    }
}

TEST_F(Editor, MayBeClosedByTheHostThatHearsOfTheEditThatAHidingPageEnds) {
    editor.openWith(pagedControls);
    // A shared pointer would itself keep the frame alive and spoil both checks below.
    const std::weak_ptr<CFrame> frame = editor.getFrame()->weak_from_this();
    user.press(onDial);
    // Set after the press, so that it first runs when the edit ends. At that moment the page is
    // still in the middle of hiding, and freeing the frame there would pull it away from under
    // running code. It has to go once the outer call returns.
    editor.afterEdit = [&] {
        editor.close();
        EXPECT_FALSE(frame.expired()) << "the page is still at work";
    };

    effect.setParameter(kGUIControls, 0);
    EXPECT_EQ(takeEdits(kWetDry), "[]");
    EXPECT_TRUE(frame.expired());
}

// KeyTaker claims every key, so a Tab that comes back as not handled must have been held back
// before it got to the view.
TEST_F(Editor, LeavesTheTabKeyToTheHost) {
    struct KeyTaker : CView {
        using CView::CView;
        int onKeyDown(const VstKeyCode&) override { return kKeyHandled; }
        int onKeyUp(const VstKeyCode&) override { return kKeyHandled; }
    };
    editor.openWith("");
    EXPECT_FALSE(editor.onKeyDown({.virt = VKEY_LEFT}));

    editor.getFrame()->addView(std::make_unique<KeyTaker>(CRect{0, 0, 9, 9})).takeFocus();
    EXPECT_TRUE(editor.onKeyDown({.virt = VKEY_LEFT}));
    EXPECT_TRUE(editor.onKeyUp({.virt = VKEY_LEFT}));
    EXPECT_FALSE(editor.onKeyDown({.virt = VKEY_TAB}));
    EXPECT_FALSE(editor.onKeyUp({.virt = VKEY_TAB}));
}

// A swallowed click must not even begin an edit. When the callback picks another tag, the same
// click gives "[]", without a "v" because nothing moved.
TEST_F(Editor, AFrameCallbackMaySwallowAClickOnAControl) {
    struct Swallower : iVSTFrameCallbackInterface {
        int onControlMouseDown(int /*kind*/, int tag) override { return tag == swallowedTag ? 1 : 0; }
        int swallowedTag = kWetDry;
    } swallower;
    editor.setFrameCallback(&swallower);
    editor.openWith(pagedControls);
    user.click(onDial);
    EXPECT_EQ(takeEdits(kWetDry), "");

    swallower.swallowedTag = kGUISnap;
    user.click(onDial);
    EXPECT_EQ(takeEdits(kWetDry), "[]");
}

// The corner is the top left pixel of the dial, where its outline runs. Every highlight goes to
// the same tag, so each call also has to replace the colour of the one before. The markers then
// follow while the highlight of index 6 is still on.
TEST_F(Editor, OutlinesTakeTheColourOfTheirIndexAndOnlyHighlightsOutlastClosing) {
    constexpr CPoint corner{110, 110};
    editor.openWith(pagedControls);
    const std::pair<int, CColor> highlights[] = {
        {0, {255, 0, 0}}, {1, {0, 0, 255}}, {2, {0, 255, 0}}, {-1, {}}, {3, {255, 255, 0}}, {4, {}}, {6, {0, 0, 255}},
    };
    for (const auto& [index, colour] : highlights) {
        editor.setTagHighlight(kWetDry, true, index);
        EXPECT_EQ(user.pixel(corner), colour) << index;
    }
    for (const auto& [index, colour] : {std::pair{2, CColor{0, 255, 255}}, {-1, {255, 0, 255}}}) {
        editor.setTagMarker(kWetDry, true, index);
        EXPECT_EQ(user.pixel(corner), colour) << index;
    }

    // After reopening, the blue of the last highlight is back and the marker is gone. A highlight
    // switched off while the editor is closed must stay off at the next opening.
    editor.openWith(pagedControls);
    EXPECT_EQ(user.pixel(corner), (CColor{0, 0, 255}));
    editor.close();
    editor.setTagHighlight(kWetDry, false, 0);
    editor.openWith(pagedControls);
    EXPECT_EQ(user.pixel(corner), kBlackCColor);
}

// Without the fixture, whose own editor would be one more that is alive. The first editor is never
// opened, yet its existence alone keeps the font in the cache.
TEST(Editors, TheLastOneToGoReleasesTheBitmaps) {
    SilentEffect firstEffect;
    SilentEffect secondEffect;
    auto first = std::make_unique<VGEditor>(firstEffect);
    auto second = std::make_unique<VGEditor>(secondEffect);
    second->openGeneric(nullptr, smallFontBitmap);
    const std::weak_ptr<CDIB> font = getCachedBitmap(smallFontBitmap);

    second.reset();
    EXPECT_FALSE(font.expired());
    first.reset();
    EXPECT_TRUE(font.expired());
}

TEST_F(Editor, AValueFromAnotherThreadWaitsForIdleAndTheNewestWins) {
    editor.openWith(pagedControls);
    for (const int tag : {kWetDry, kGUISnap}) {
        onAnotherThread([&] { effect.setParameter(tag, 0.25F); });
        EXPECT_EQ(editor.getValueOfTag(tag), 0);
        editor.idle();
        EXPECT_EQ(editor.getValueOfTag(tag), 0.25F);

        // The waiting 0.5 is older than the 0.75 set directly, so idle must not put it back.
        onAnotherThread([&] { effect.setParameter(tag, 0.5F); });
        effect.setParameter(tag, 0.75F);
        editor.idle();
        EXPECT_EQ(editor.getValueOfTag(tag), 0.75F);
    }
}

TEST_F(Editor, AValueThatArrivesWhileAnOlderOneIsAppliedIsNotLost) {
    editor.openWith(pagedControls);
    for (const int tag : {kWetDry, kGUISnap}) {
        onAnotherThread([&] { effect.setParameter(tag, 0.25F); });
        // The hook sends 0.5 just as the first idle is about to show 0.25. If the mark of a
        // waiting value were cleared after showing, 0.5 would be lost; the second idle must find
        // it.
        editor.beforeShowing = [&] { onAnotherThread([&] { effect.setParameter(tag, 0.5F); }); };
        editor.idle();
        editor.idle();
        EXPECT_EQ(editor.getValueOfTag(tag), 0.5F) << tag;
    }
}

// A value sent before the opening must not be left waiting for the first idle.
TEST_F(Editor, AValueFromBeforeTheOpeningIsNotShown) {
    effect.setParameter(kGUISnap, 1);
    editor.openWith(pagedControls);
    editor.idle();
    EXPECT_EQ(editor.getValueOfTag(kGUISnap), 0);
}

TEST_F(Editor, OpensAndClosesWhileAnotherThreadSendsValues) {
    std::atomic<bool> done = false;
    std::thread audio([&] {
        // The steps stay below 1, so the 1 sent after the loop cannot be mistaken for an earlier
        // value. Joining before the last idle makes sure that it has arrived.
        for (int step = 0; !done; step = (step + 1) % 100) {
            effect.setParameter(kWetDry, static_cast<float>(step) / 100);
            effect.setParameter(kGUIControls, static_cast<float>(step % 2));
        }
        effect.setParameter(kWetDry, 1);
    });
    for (int round = 0; round < 30; ++round) {
        editor.close();
        editor.openWith(pagedControls);
        editor.idle();
    }
    done = true;
    audio.join();
    editor.idle();
    EXPECT_EQ(editor.getValueOfTag(kWetDry), 1);
}

} // namespace
} // namespace sonadrift::test
