// The frame and its containers: what is drawn, who gets the mouse, and what happens when a gesture is cut short.
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/CKnob.h"
#include "platform/toolkit/COptionMenu.h"
#include "platform/toolkit/CTextEdit.h"
#include "tests/platform/toolkit/Stage.h"

namespace sonadrift::test {
namespace {

using Frame = OnStage;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives a frame with pointer, wheel and keys and checks who is asked, what is redrawn and how an
// edit ends. A Probe logs the mouse events it gets and gives one fixed answer, so the log shows in
// which order the frame tried its views and who kept the gesture. The edit test further down
// crosses a table of gestures with a table of interruptions, and strikes both from outside and
// from within the listener. The last tests cover closing: the frame's lifetime, the pointer and
// the file selector.
class Probe : public CView {
public:
    Probe(const CRect& size, Log& log, std::string name, CMouseEventResult answer = kMouseEventHandled)
        : CView(size, solidBitmap(size.width(), size.height(), red)), log(log), name(std::move(name)), answer(answer) {}

    void draw(CDrawContext& context) override {
        ++drawCount;
        CView::draw(context);
    }

    CMouseEventResult onMouseDown(CPoint where, CButtons /*buttons*/) override { return note("down", where); }
    CMouseEventResult onMouseMoved(CPoint where, CButtons /*buttons*/) override { return note("moved", where); }
    CMouseEventResult onMouseUp(CPoint where, CButtons /*buttons*/) override { return note("up", where); }
    CMouseEventResult onMouseEntered(CPoint where, CButtons /*buttons*/) override { return note("entered", where); }
    CMouseEventResult onMouseExited(CPoint where, CButtons /*buttons*/) override { return note("exited", where); }

    int drawCount = 0;

private:
    CMouseEventResult note(const std::string& event, CPoint where) {
        // The position is counted from the container, not the frame: a pointer at 110 over a page
        // that starts at 100 gives 10.
        log.push_back(name + " " + event + " " + std::to_string(where.x));
        return answer;
    }

    Log& log;
    std::string name;
    CMouseEventResult answer;
};

TEST_F(Frame, DrawsOnlyWhatHasChangedAndLeavesNoTrail) {
    auto& page = add<CViewContainer>({100, 100, 200, 200}, solidBitmap(100, 100, blue));
    auto& moving = addTo<Probe>(page, {0, 0, 10, 10}, log, "moving");
    // Reaches 20 points beyond the page, which has to cut it off at 200.
    auto& resting = addTo<Probe>(page, {90, 90, 120, 120}, log, "resting");
    EXPECT_EQ(user.pixel({199, 199}), red);
    EXPECT_EQ(user.pixel({200, 199}), kBlackCColor);
    EXPECT_EQ(moving.drawCount, 1);

    // Marking alone draws nothing. The redraw comes with the next idle.
    moving.setDirty();
    user.idle();
    EXPECT_EQ(moving.drawCount, 2);

    moving.setViewSize({20, 0, 30, 10});
    // The place the view has left must be drawn again from the page's background, without drawing
    // the resting view a second time.
    EXPECT_EQ(user.pixel({105, 105}), blue);
    EXPECT_EQ(user.pixel({125, 105}), red);
    EXPECT_EQ(resting.drawCount, 1);

    page.setVisible(false);
    EXPECT_EQ(user.pixel({125, 105}), kBlackCColor);
}

TEST_F(Frame, DrawsAllOfItsNewSize) {
    add<CView>({0, 0, 776, 675}, solidBitmap(776, 675, green));
    // After this the view is no longer marked for drawing, so the change of size itself has to
    // bring about the redraw.
    user.idle();
    frame->setSize(776, 675);
    EXPECT_EQ(user.pixel({775, 674}), green);
}

TEST_F(Frame, GivesADragToTheViewThatTookThePressAndHoversOnlyAfterwards) {
    auto& page = add<CViewContainer>({100, 0, 300, 100});
    addTo<Probe>(page, {0, 0, 50, 50}, log, "a");
    addTo<Probe>(page, {0, 0, 50, 50}, log, "shy", kMouseEventNotHandled);
    addTo<Probe>(page, {0, 0, 50, 50}, log, "hidden").setVisible(false);
    addTo<Probe>(page, {50, 0, 100, 50}, log, "b");
    // Lies on top of the others, but has no background and so lets the pointer through.
    addTo<CViewContainer>(page, {0, 0, 200, 100});

    user.press({110, 10});
    // A second button in the middle of a drag must neither start a gesture nor end the first one.
    frame->mouseDown({160, 10, kRButton});
    frame->mouseUp({160, 10, kRButton});
    // The pointer is now over b, but a keeps the drag, and the change of hover has to wait for the
    // release.
    user.moveTo({160, 10});
    user.release();
    user.leaveWindow();
    // The last view added is asked first, so shy declines before a gets the press. Leaving the
    // window counts as the point -1, which is -101 from the page.
    EXPECT_THAT(log, ElementsAre("shy entered 10", "shy down 10", "a down 10", "a moved 60", "a up 60", "shy exited 60",
                                 "b entered 60", "b exited -101"));
}

TEST_F(Frame, KeepsTheWheelFromViewsBehindASolidPageOrAModalView) {
    auto& knob = add<CKnob>({0, 0, 50, 50}, this, 1);
    add<CViewContainer>({0, 0, 20, 50}, solidBitmap(20, 50, blue));
    // The page lies over the knob and is solid, so the turn ends there although the page has no
    // use for it.
    EXPECT_FALSE(user.wheel({10, 10}, 1));
    EXPECT_EQ(frame->getControlAt({10, 10}), nullptr);
    EXPECT_EQ(frame->getControlAt({30, 10}), &knob);
    // The right edge still belongs to the knob, and the next point does not.
    EXPECT_TRUE(user.wheel({50, 10}, 1));
    EXPECT_FALSE(user.wheel({51, 10}, 1));
    EXPECT_THAT(takeLog(), ElementsAre("begin 1", "1: 10", "end 1"));

    frame->setModalView(&add<CKnob>({100, 0, 150, 50}, this, 2));
    user.drag({30, 10}, {90, 10});
    // The pointer is at 90, outside the modal knob that starts at 100, yet the turn goes to it.
    EXPECT_TRUE(frame->turnWheel(1));
    EXPECT_THAT(log, ElementsAre("begin 2", "2: 10", "end 2"));
}

TEST_F(Frame, ReportsOnlyTheOutermostOfNestedEdits) {
    auto& knob = add<CKnob>({0, 0, 50, 50}, this, 1);
    // An end without a begin has to go unreported, and must not upset the count for the edit that
    // follows.
    knob.endEdit();
    user.press({10, 10});
    user.wheel({10, 10}, 1);
    // The edit was begun under the tag 1, and its end has to carry the same one.
    knob.setTag(2);
    user.release();
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 10", "end 1"));
}

struct Interruption {
    const char* name;
    void (*strike)(CFrame& frame, CViewContainer& page);
};

// Each entry ends a gesture in a way that the control did not ask for. The page holds just the one
// control, which is therefore its view 0.
constexpr Interruption interruptions[] = {
    {"page hidden", [](CFrame&, CViewContainer& page) { page.setVisible(false); }},
    {"page removed", [](CFrame& frame, CViewContainer& page) { frame.removeView(page); }},
    {"control removed", [](CFrame&, CViewContainer& page) { page.removeView(*page.getView(0)); }},
    {"frame closed", [](CFrame& frame, CViewContainer&) { frame.close(); }},
    {"window left behind",
     [](CFrame& frame, CViewContainer&) {
         frame.mouseCaptureLost();
         frame.keyboardFocusLost();
     }},
};

// A recipe for one control: make builds it with the tag 1, and the press comes from the test
// itself, so finish holds only the rest.
struct Gesture {
    const char* name;
    std::unique_ptr<CControl> (*make)(CControlListener* listener);
    void (*finish)(FrameDriver& user); // Whatever follows the press and changes the value.
};

template <class Control>
std::unique_ptr<CControl> makeControl(CControlListener* listener) {
    auto control = std::make_unique<Control>(CRect{0, 0, 50, 20}, listener, 1, SharedBitmap());
    // Decided while compiling, since addEntry belongs to the menu. The entry is the one that the
    // gesture chooses later.
    if constexpr (std::is_same_v<Control, COptionMenu>)
        control->addEntry("Only");
    return control;
}

constexpr Gesture gestures[] = {
    {"drag", makeControl<CKnob>,
     [](FrameDriver& user) {
         user.moveTo({90, 10});
     }},
    {"kick", makeControl<CKickButton>, [](FrameDriver&) {}},
    {"menu", makeControl<COptionMenu>, [](FrameDriver& user) { user.choose("Only"); }},
    {"typing",
     [](CControlListener* listener) -> std::unique_ptr<CControl> {
         return std::make_unique<CTextEdit>(CRect{0, 0, 50, 20}, listener, 1);
     },
     [](FrameDriver& user) { user.enter("5"); }},
};

// Whether a value is still reported depends on the gesture and the moment of the interruption, so
// only the begin and end lines are compared.
Log bracketsIn(Log log) {
    std::erase_if(log, [](const std::string& line) { return line.starts_with("1:"); });
    return log;
}

TEST(Edit, EndsExactlyOnceHoweverItIsInterrupted) {
    for (const Gesture& gesture : gestures) {
        for (const Interruption& interruption : interruptions) {
            for (const bool fromListener : {false, true}) {
                SCOPED_TRACE(std::string(gesture.name) + ", " + interruption.name + (fromListener ? ", inside" : ""));
                Stage stage;
                auto& page = stage.add<CViewContainer>({0, 0, 200, 200});
                page.addView(gesture.make(&stage));
                stage.onChange = [&, armed = fromListener](CControl&) mutable {
                    // Strikes at the first change only. The interruption may itself cause another
                    // change, which would otherwise strike again at a page that may be gone.
                    if (std::exchange(armed, false))
                        interruption.strike(*stage.frame, page);
                };

                stage.user.press({10, 10});
                // From inside the listener, the gesture has to go on until a value changes. From
                // outside, the strike comes right after the press.
                if (fromListener) {
                    gesture.finish(stage.user);
                    stage.user.release();
                } else {
                    interruption.strike(*stage.frame, page);
                }
                EXPECT_THAT(bracketsIn(stage.takeLog()), ElementsAre("begin 1", "end 1"));
                // An open menu or text field must not outlast the edit it belongs to.
                EXPECT_EQ(stage.frame->getOverlay(), nullptr);

                // Input that arrives late must not revive the gesture, and idle gives anything put
                // off a chance to show. The log was emptied by takeLog above.
                stage.user.moveTo({120, 10});
                stage.user.release();
                stage.user.idle();
                EXPECT_THAT(stage.log, IsEmpty());
            }
        }
    }
}

TEST_F(Frame, OutlivesAListenerThatLetsGoOfIt) {
    add<CKickButton>({0, 0, 50, 50}, this, 1, SharedBitmap());
    const std::weak_ptr<CFrame> watched = frame;
    onChange = [&](CControl&) {
        // Drops the fixture's hold on the frame while the frame is still handling the press, so
        // something else has to keep it alive until that returns.
        std::exchange(frame, nullptr)->close();
        EXPECT_FALSE(watched.expired());
    };
    user.press({10, 10});
    // The hold must be a passing one: once the press is over, nobody may own the frame.
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 100", "end 1"));
}

TEST_F(Frame, BringsAHiddenPointerBackWhenItCloses) {
    // A show with no hide before it must not be saved up, or it would cancel the hide that
    // follows.
    frame->showCursor(true);
    frame->showCursor(false);
    EXPECT_TRUE(frame->isCursorHidden());
    frame->close();
    EXPECT_FALSE(frame->isCursorHidden());
}

TEST_F(Frame, AsksForOneFileAtATimeAndNotBeyondItsLife) {
    const auto ask = [&](const std::string& title) {
        frame->getFileSelector().run({os::FileRequest::Purpose::load, title, "sdb", {}},
                                     [this, title](const auto& file) { log.push_back(title + " " + file.string()); });
    };
    ask("first");
    // Asked while the first is still open, so it is dropped rather than queued: its title appears
    // nowhere in the log.
    ask("second");
    EXPECT_EQ(user.fileRequest().title, "first");
    user.chooseFile("a.sdb");

    ask("cancelled");
    user.cancelFileSelector();

    ask("too late");
    frame->close();
    // The answer comes after the frame was closed, and the callback must not run any more.
    frame->getFileSelector().answer("b.sdb");
    EXPECT_THAT(log, ElementsAre("first a.sdb"));
}

} // namespace
} // namespace sonadrift::test
