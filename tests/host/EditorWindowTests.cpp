// The built module's editor in a real window, worked with the real pointer and keys.
#include "tests/host/ModuleFixture.h"
#include "tests/support/Desktop.h"
#include "tools/host/EditorSession.h"

namespace sonadrift::test {
namespace {

using namespace vst3;
using host::EditorSession;
using testing::_;
using testing::Each;
using testing::FieldsAre;
using testing::IsEmpty;

// Someone at one editor, who finds the wet/dry controls by asking the view what lies where.
class Musician {
public:
    Musician(host::Instance& instance, host::EventLoop& loop, os::ScreenPoint corner = {20, 40})
        : instance(instance), loop(loop), session(instance, loop) {
        session.window.moveTo(corner);
        findControls();
        EXPECT_TRUE(loop.runUntil([this] { return user.pixel(knob.x, knob.y) != 0; })) << "nothing is drawn";
    }

    // Leaves the button held.
    void turnKnobDown() {
        user.moveTo(knob.x, knob.y);
        user.press();
        EXPECT_TRUE(awaitReport(Report::beginEdit));
        user.moveTo(knob.x, knob.y + 20);
        EXPECT_TRUE(awaitReport(Report::performEdit));
    }

    void letGo() {
        user.release();
        EXPECT_TRUE(awaitReport(Report::endEdit));
    }

    void typeValue(std::u16string_view text) {
        session.window.takeKeyboard();
        user.moveTo(valueBox.x, valueBox.y);
        EXPECT_TRUE(Desktop::doubleClickUntil(loop, [this] { return !session.window.hasKeyboard(); }));
        takeEdits(); // The first click was a drag that went nowhere.

        Desktop::type(text);
        Desktop::type(os::Key::enter);
        EXPECT_TRUE(awaitReport(Report::endEdit));
        EXPECT_TRUE(loop.runUntil([this] { return session.window.hasKeyboard(); }));
    }

    std::vector<Report> takeEdits() {
        collectEdits();
        return std::exchange(edits, {});
    }

    void closeEditor() const { session.view->removed(); }

private:
    // The knob is above its value box, so the first row that shows the parameter crosses one and the last the other.
    void findControls() {
        constexpr int stepPx = 4;
        const auto finder = query<IParameterFinder>(session.view.get());
        const ViewRect size = session.size();
        std::vector<os::ScreenPoint> found;
        for (int y = 0; y < size.height(); y += stepPx) {
            for (int x = 0; x < size.width(); x += stepPx) {
                if (ParamID id = 0; finder->findParameter(x, y, &id) == Result::ok && id == kWetDry)
                    found.push_back({x, y});
            }
        }
        ASSERT_FALSE(found.empty());
        knob = {found.front().x + 4 * stepPx, found.front().y + 4 * stepPx};
        valueBox = {found.back().x - 4 * stepPx, found.back().y - stepPx};
    }

    void collectEdits() {
        std::ranges::copy_if(instance.handler.takeReports(), std::back_inserter(edits),
                             [](const Report& report) { return report.kind != Report::restart; });
    }

    bool awaitReport(Report::Kind kind) {
        return loop.runUntil([&] {
            collectEdits();
            return std::ranges::count(edits, kind, &Report::kind) > 0;
        });
    }

    host::Instance& instance;
    host::EventLoop& loop;
    EditorSession session;
    Desktop user{session.window};
    os::ScreenPoint knob;
    os::ScreenPoint valueBox;
    std::vector<Report> edits;
};

void expectOneEditTo(double value, const std::vector<Report>& edits) {
    ASSERT_GE(edits.size(), 3U);
    EXPECT_EQ(edits.front(), (Report{Report::beginEdit, kWetDry}));
    EXPECT_THAT(std::span(edits).subspan(1, edits.size() - 2), Each(FieldsAre(Report::performEdit, kWetDry, _)));
    EXPECT_EQ(edits[edits.size() - 2].value, value);
    EXPECT_EQ(edits.back(), (Report{Report::endEdit, kWetDry}));
}

// A bank of one program, whose editor settings show the top panel open or closed.
std::string stateWithPanel(bool open) {
    return std::string(R"({"presets": [{}], "settings": {"currentPage": )") + (open ? "1" : "0") + "}}";
}

// The window and the view agree with the editor, and the editor covers the window down to its last row, where the
// window's own black would show through.
void expectToFillTheWindow(EditorSession& session, host::EventLoop& loop, bool panelOpen) {
    const int height = panelOpen ? 675 : 575;
    loop.runUntil([&] {
        return session.window.size() == host::HostWindow::Size{776, height} &&
               session.size() == ViewRect{0, 0, 776, height};
    });
    EXPECT_EQ(session.window.size().height, height) << "the window";
    EXPECT_EQ(session.size().height(), height) << "what the view answers";
    EXPECT_EQ(session.window.size().width, 776);

    const Desktop user(session.window);
    const int lastRow = session.window.size().height - 1;
    EXPECT_TRUE(loop.runUntil([&] {
        return std::ranges::none_of(std::array{0, 388, 775}, [&](int x) { return user.pixel(x, lastRow) == 0; });
    })) << "a band of the window shows under the editor";
}

using EditorWindowTest = ModuleFixture;

TEST_F(EditorWindowTest, TellsTheHostOfADragAndOfATypedValue) {
    const double before = valueOf(kWetDry);
    Musician musician(instance, loop);
    musician.turnKnobDown();
    musician.letGo();
    EXPECT_LT(valueOf(kWetDry), before);
    expectOneEditTo(valueOf(kWetDry), musician.takeEdits());

    musician.typeValue(u"25");
    EXPECT_NEAR(controller.normalizedParamToPlain(kWetDry, valueOf(kWetDry)), 25, 0.001);
    const std::vector<Report> edits = musician.takeEdits();
    const auto lastBegin = std::find(edits.rbegin(), edits.rend(), Report{Report::beginEdit, kWetDry});
    ASSERT_NE(lastBegin, edits.rend());
    expectOneEditTo(valueOf(kWetDry), {std::prev(lastBegin.base()), edits.end()});
}

TEST_F(EditorWindowTest, KeepsTwoInstancesApartAndOutlivesTheOneThatCameFirst) {
    std::optional<host::Instance> other(std::in_place, module.createComponent());
    std::optional<Musician> neighbour(std::in_place, *other, loop, os::ScreenPoint{810, 40});
    Musician musician(instance, loop);

    neighbour->turnKnobDown();
    neighbour->letGo();
    EXPECT_LT(other->controller->getParamNormalized(kWetDry), valueOf(kWetDry));
    EXPECT_THAT(musician.takeEdits(), IsEmpty());

    neighbour.reset();
    other.reset();
    musician.turnKnobDown();
    musician.letGo();
    expectOneEditTo(valueOf(kWetDry), musician.takeEdits());
}

TEST_F(EditorWindowTest, AdmitsThatItHasNoWindowAndOpensTheNextTime) {
    void* const gone = host::HostWindow("Gone", 10, 10).nativeHandle();
    const auto view = Ref<IPlugView>::adopt(controller.createView("editor"));
    EXPECT_EQ(view->attached(gone, kPlatformType), Result::no);
    EXPECT_NO_THROW(EditorSession(instance, loop));
}

// A host that makes its window from getSize before attaching, resizes it only to a size that getSize does not
// answer, and calls onSize only when getSize still differs afterwards.
TEST_F(EditorWindowTest, OpensAtItsSizeAndFollowsThePanelInAHostThatComparesWithTheView) {
    for (const bool openedWithPanel : {false, true}) {
        if (openedWithPanel) {
            ASSERT_TRUE(instance.loadState(stateWithPanel(true)));
        }
        EditorSession session(instance, loop, EditorSession::Resizing::comparesWithView);
        EXPECT_EQ(session.window.size().height, openedWithPanel ? 675 : 575);
        expectToFillTheWindow(session, loop, openedWithPanel);

        for (const bool panelOpen : {!openedWithPanel, openedWithPanel}) {
            ASSERT_TRUE(instance.loadState(stateWithPanel(panelOpen)));
            expectToFillTheWindow(session, loop, panelOpen);
        }
    }
}

TEST(EditorWindow, EndsTheDragThatClosingInterruptsAndLeavesNothingBehind) {
    host::EventLoop loop;
    {
        const host::Module module(SONADRIFT_BUNDLE);
        host::Instance instance(module.createComponent());
        for (int round = 0; round < 3; ++round) {
            Musician musician(instance, loop);
            musician.turnKnobDown();
            musician.closeEditor();
            expectOneEditTo(instance.controller->getParamNormalized(kWetDry), musician.takeEdits());
            EXPECT_EQ(loop.handlerCount(), 0U);
        }
    }
    EXPECT_FALSE(host::Module::isInMemory(SONADRIFT_BUNDLE));
    loop.runFor(std::chrono::milliseconds(30)); // A window or a timer that was left would now call into nothing.
}

} // namespace
} // namespace sonadrift::test
