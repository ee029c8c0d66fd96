// The view's protocol, between the small host and an editor that only notes what is done to it.
#include "host/VST3Wrap.h"
#include "platform/effect/AEffEditor.h"
#include "tools/host/EditorSession.h"

#include <gmock/gmock.h>

namespace sonadrift::test {
namespace {

using namespace vst3;
using host::EditorSession;
using host::Report;
using testing::ElementsAre;

// An editor with no window of its own: it notes the parent and counts the idles, while tests steer
// it through height and fails. It is both an AEffEditor and a PlugEditor, so the wrapper can hold
// it and a test can reach the effect through getEffect().
struct StandInEditor final : AEffEditor, PlugEditor {
    using AEffEditor::AEffEditor;

    // Handed to the wrapper as its factory. Ownership goes to the caller, and latest keeps a plain
    // pointer to the newest editor, which holds good only while that owner lives.
    static std::unique_ptr<PlugEditor> create(Plug& effect) {
        auto editor = std::make_unique<StandInEditor>(effect);
        latest = editor.get();
        return editor;
    }

    // Reads height afresh at each call, so a test changes the editor's size by assigning to it.
    // The width stays 776.
    ERect getRect() const override { return {.bottom = static_cast<std::int16_t>(height), .right = 776}; }
    bool open(void* parentWindow) override {
        // Noted before the throw, so a failed open leaves isOpen() true until close() is called.
        parent = parentWindow;
        if (fails)
            throw std::bad_alloc();
        return true;
    }
    void close() override { parent = nullptr; }
    bool isOpen() const override { return parent != nullptr; }
    void idle() override { ++idles; }
    // Takes 1 and refuses -1 or 0, so that a test can see both answers pass through the view.
    bool onWheel(float distance) override { return distance > 0; }
    // Takes x itself as the tag along the line y == 0, and finds nothing elsewhere. It does not
    // check the range, which leaves the refusing of foreign tags to the view.
    std::optional<int> findParameter(int x, int y) const override { return y == 0 ? std::optional(x) : std::nullopt; }

    bool onKeyDown(const VstKeyCode& /*key*/) override { return true; }
    bool onKeyUp(const VstKeyCode& /*key*/) override { return true; }
    void setParameter(int /*index*/, float /*value*/) override {}
    void writeSettings(JSONNode& /*root*/, bool /*isPreset*/) override {}
    void readSettings(const JSONNode* /*root*/, bool /*isPreset*/) override {}
    void applySetupOptions() override {}
    void refreshProgram(int /*program*/) override {}

    static inline StandInEditor* latest = nullptr;
    int height = 675;
    void* parent = nullptr;
    int idles = 0;
    bool fails = false;
};

class EditorViewTest : public testing::Test {
protected:
    Ref<IPlugView> createView() const { return Ref<IPlugView>::adopt(instance.controller->createView("editor")); }

    // Waits by idles and not by time: with 7 counted so far it runs the loop until there are 10.
    // The target is captured once, so it does not move along with the count.
    bool idleAFewTimes() {
        return loop.runUntil([this, enough = editor.idles + 3] { return editor.idles >= enough; });
    }

    host::EventLoop loop;
    // Must stand before editor, as building the instance is what runs create() and sets latest.
    // The loop comes first, and so outlives both.
    host::Instance instance{Ref<IComponent>::adopt(new VST3Wrap(StandInEditor::create))};
    StandInEditor& editor = *StandInEditor::latest;
};

TEST_F(EditorViewTest, OpensAndIdlesTheEditorOnlyWhileAttached) {
    // The second round shows that a closed editor opens again.
    for (int round = 0; round < 2; ++round) {
        {
            const EditorSession session(instance, loop);
            EXPECT_EQ(editor.parent, session.window.nativeHandle());
            EXPECT_TRUE(idleAFewTimes());
        }
        EXPECT_FALSE(editor.isOpen());
        EXPECT_EQ(loop.handlerCount(), 0U);
        // Counts from zero after the session has gone, so an idle timer left running would show
        // within the 30 ms.
        editor.idles = 0;
        loop.runFor(std::chrono::milliseconds(30));
        EXPECT_EQ(editor.idles, 0);
    }
}

TEST_F(EditorViewTest, AnswersBeforeItIsAttachedTheSizeThatItWillOpenAt) {
    const auto view = createView();
    // Begins away from the initial 675 and comes back to 575, so an answer kept from an earlier
    // call would fail.
    for (const int height : {575, 675, 575}) {
        editor.height = height;
        ViewRect size{};
        EXPECT_EQ(view->getSize(&size), Result::ok);
        EXPECT_EQ(size.height(), height);
        EXPECT_EQ(size.width(), 776);
    }
}

// The view asks at attaching and at each change while getSize still answers the size before, and answers afterwards
// whatever the host has agreed to, so that the window and getSize agree with each other however the host answers.
TEST_F(EditorViewTest, AsksForEachNewSizeOnceAndTakesWhatTheHostAgreesTo) {
    using enum EditorSession::Resizing;
    struct Case {
        const char* host;
        EditorSession::Resizing resizing;
        // Begins with the question at attaching, so three changes can give four entries.
        std::vector<int> askedHeights;
        std::vector<int> answeredHeights; // After each change of the editor's height.
    };
    // When refused, the view stays at 675: it asks for 575 in vain, has nothing to ask when the
    // editor returns to 675, and asks again at the next 575. When answered with 600, it does not
    // repeat its question, though the editor's height still differs.
    const Case cases[] = {
        {"grants", grants, {675, 575, 675, 575}, {575, 675, 575}},
        {"compares with the view", comparesWithView, {675, 575, 675, 575}, {575, 675, 575}},
        {"grants without onSize", grantsWithoutOnSize, {675, 575, 675, 575}, {575, 675, 575}},
        {"answers another size", answersAnotherSize, {675, 575, 675, 575}, {600, 600, 600}},
        {"refuses", refuses, {675, 575, 575}, {675, 675, 675}}, // Again only once the editor has changed again.
    };
    for (const auto& [host, resizing, askedHeights, answeredHeights] : cases) {
        SCOPED_TRACE(host);
        // The case before left the height at 575, while each list of asked heights starts from
        // 675.
        editor.height = 675;
        EditorSession session(instance, loop, resizing);
        std::vector<int> answered;
        for (const int height : {575, 675, 575}) {
            editor.height = height;
            // The view notices a new height while it idles, so the loop has to run before the
            // sizes are compared.
            idleAFewTimes();
            answered.push_back(session.size().height());
            EXPECT_EQ(session.window.size().height, answered.back()) << "the window after the editor became " << height;
        }
        std::vector<int> asked;
        for (const ViewRect& size : session.requestedSizes) {
            EXPECT_EQ(size.width(), 776);
            asked.push_back(size.height());
        }
        EXPECT_EQ(asked, askedHeights);
        EXPECT_EQ(answered, answeredHeights);
        EXPECT_EQ(session.view->canResize(), Result::no);
    }
}

// The host's window has the size that getSize answered when the host made it, whatever changed before attaching.
TEST_F(EditorViewTest, AsksForTheSizeThatChangedBetweenTheHostsWindowAndTheAttaching) {
    for (const int height : {575, 675}) {
        // The other of the two heights: 1250 - 575 = 675, and the reverse. The window is made at
        // this one, and changeSize then sets the one expected.
        editor.height = 1250 - height;
        const auto changeSize = [&] { editor.height = height; };
        const EditorSession session(instance, loop, EditorSession::Resizing::comparesWithView, "Sonadrift", changeSize);
        EXPECT_EQ(session.window.size().height, height);
        EXPECT_EQ(session.size().height(), height);
    }
}

// A host may attach the view to the same window again without asking for the size, which is then the window's.
TEST_F(EditorViewTest, AsksForANewSizeWhenAttachedAgainToTheSameWindow) {
    editor.height = 575;
    const EditorSession session(instance, loop, EditorSession::Resizing::comparesWithView);
    editor.height = 675;
    idleAFewTimes();
    ASSERT_EQ(session.window.size().height, 675);

    // Detached by hand, with the session and its window kept, so that the new height comes while
    // no view is attached.
    session.view->removed();
    editor.height = 575;
    EXPECT_EQ(session.view->attached(session.window.nativeHandle(), kPlatformType), Result::ok);
    // Checked without running the loop, so the question has to be asked within attached() and not
    // at a later idle.
    EXPECT_EQ(session.window.size().height, 575);
    EXPECT_EQ(session.size().height(), 575);
}

TEST_F(EditorViewTest, LendsTheFramesLoopToTheLatencysTimer) {
    const EditorSession session(instance, loop);
    std::vector<Report> reports;
    // Each turn replaces reports with what has come since the last, and the wait ends at the first
    // turn that brings something.
    loop.runUntil([&] { return !(reports = instance.handler.takeReports()).empty(); });
    EXPECT_THAT(reports, ElementsAre(Report{Report::restart, kLatencyChanged}));
}

TEST_F(EditorViewTest, RefusesWhatItCannotAttachAndClosesWhatTheHostForgets) {
    void* const window = &loop;
    auto view = createView();
    EXPECT_EQ(view->attached(window, "NSView"), Result::no);
    // Makes open() throw. The view has to turn the exception into a refusal and remain fit for the
    // attaching that succeeds below.
    editor.fails = true;
    EXPECT_EQ(view->attached(window, kPlatformType), Result::no);
    editor.fails = false;
    EXPECT_EQ(view->attached(window, kPlatformType), Result::ok);

    // A second view is refused while the first has the editor. It is released at the end of this
    // statement, which must not close the editor under the first, hence the check of the parent.
    EXPECT_EQ(createView()->attached(&instance, kPlatformType), Result::no);
    EXPECT_EQ(editor.parent, window);
    // Drops the view without calling removed() first, and the editor must be closed all the same.
    view = {};
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(EditorViewTest, PassesTheWheelOnAndFindsOnlyParameters) {
    const auto view = createView();
    EXPECT_EQ(view->onWheel(1), Result::ok);
    EXPECT_EQ(view->onWheel(-1), Result::no);

    // The lambda holds its own reference to the finder, and turns a refusal into nullopt, so that
    // an id left at 0 is not mistaken for a find.
    const auto found = [finder = query<IParameterFinder>(view.get())](int x, int y) {
        ParamID id = 0;
        return finder->findParameter(x, y, &id) == Result::ok ? std::optional<int>(id) : std::nullopt;
    };
    EXPECT_EQ(found(kBypass, 0), kBypass);
    EXPECT_EQ(found(kSequenceRandom, 0), kSequenceRandom);
    EXPECT_EQ(found(kGain, 1), std::nullopt);
    for (const int tag : {-1, int{kNumParams}, int{kGUIUndo}, int{kGUILFOShape1}})
        EXPECT_EQ(found(tag, 0), std::nullopt) << tag;
}

TEST_F(EditorViewTest, TellsTheHostOfEditsToParametersButNotOfTheEditorsOwn) {
    // The parameter stands between two of the editor's tags, so a report of either would show
    // before or after its three.
    for (const int tag : {kGUIUndo, kGain, kGUILFOShape1}) {
        editor.getEffect().beginEdit(tag);
        editor.getEffect().setParameterAutomated(tag, 0.25);
        editor.getEffect().endEdit(tag);
    }
    // Nine calls leave three reports, in the order of the calls. The value compares exactly
    // because 0.25 is the same as a float and as a double.
    EXPECT_THAT(instance.handler.takeReports(),
                ElementsAre(Report{Report::beginEdit, kGain}, Report{Report::performEdit, kGain, 0.25},
                            Report{Report::endEdit, kGain}));
}

} // namespace
} // namespace sonadrift::test
