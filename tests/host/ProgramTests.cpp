// What a host hears of the current program and of the programs' names, when they change other than at its request.
#include "host/VST3Wrap.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/gui/product/EditorFixture.h"
#include "tests/host/ModuleFixture.h"

#include <functional>

namespace sonadrift::test {
namespace {

using namespace vst3;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

// The exact report expected of a change of names, whereas anyNamesChanged looks at the kind alone,
// so that its negation rules out such a report for any list or program.
const Report namesChanged{Report::programListChange, 0, kAllPrograms};
const auto anyNamesChanged = Contains(Field(&Report::kind, Report::programListChange));

std::vector<Report> reportsOfProgram(const std::vector<Report>& reports) {
    std::vector<Report> found;
    std::ranges::copy_if(reports, std::back_inserter(found), [](const Report& each) { return each.id == programId; });
    return found;
}

// Programs lie on the host's scale from 0 to 1 in 63 steps, so program 2 is 2 / 63, about 0.032.
std::vector<Report> toldAsAnEdit(int program) {
    return {
        {Report::beginEdit, programId}, {Report::performEdit, programId, program / 63.0}, {Report::endEdit, programId}};
}

// Waits for the effect's timer, which calls the host outside the host's own calls, and which a change of latency shows.
class TimerWatch {
public:
    TimerWatch(host::Instance& instance, host::EventLoop& loop) : instance(instance), loop(loop) {}

    // What the handler heard until the timer had run once more, but for the latency that showed it. The first tick
    // shows itself, as it tells the latency that a new instance has.
    std::vector<Report> reportsUntilFirstTick(host::ComponentHandler& handler) { return awaitLatencyReport(handler); }

    // Turning the bypass over changes the latency, which the next tick has to report. The watch
    // keeps its own note of the bypass, starting from off. A test that changes kBypass by other
    // means would put it out of step, and a turn that changes nothing would bring no report to
    // wait for.
    std::vector<Report> reportsUntilATick(host::ComponentHandler& handler) {
        bypassed = !bypassed;
        instance.set(kBypass, bypassed ? 1 : 0);
        instance.process({});
        return awaitLatencyReport(handler);
    }

private:
    // Gathers the reports over as many turns of the loop as it takes, since taking them empties
    // the handler. The latency report is removed, so that a test can compare what is left with
    // exactly what it expects.
    std::vector<Report> awaitLatencyReport(host::ComponentHandler& handler) {
        std::vector<Report> reports;
        EXPECT_TRUE(loop.runUntil([&] {
            std::ranges::copy(handler.takeReports(), std::back_inserter(reports));
            return std::erase(reports, Report{Report::restart, kLatencyChanged}) > 0;
        })) << "the timer never ran";
        return reports;
    }

    host::Instance& instance;
    host::EventLoop& loop;
    bool bypassed = false;
};

class ProgramTest : public ModuleFixture {
protected:
    // The fixture has started the instance, so a first latency report is due. It is used up here;
    // otherwise the first reportsUntilATick could end on it.
    ProgramTest() { timer.reportsUntilFirstTick(instance.handler); }

    std::vector<Report> reportsUntilATick(host::ComponentHandler& handler) { return timer.reportsUntilATick(handler); }
    std::vector<Report> reportsUntilATick() { return reportsUntilATick(instance.handler); }

    TimerWatch timer{instance, loop};
};

// Hosts read the names again only when told, and may not be told while they load.
TEST_F(ProgramTest, TellsTheHostFromItsTimerOnceAfterAStateWithOtherNames) {
    struct Case {
        const char* name;
        std::string state;
        bool renames;
    };
    // The cases run on one instance, and each is measured against the names that the one before
    // left. A program without a name leaves the old one in place. Names hold 23 characters, so
    // "Twenty-three characters long" is cut to the name already there and is no change.
    const Case cases[] = {
        {"other names", bankOf({R"("name": "Soft")", R"("name": "Twenty-three characters")"}), true},
        {"the same names", bankOf({R"("name": "Soft", "parameters": {"kGain": 0.3})"}), false},
        {"no names", bankOf({R"("parameters": {"kGain": 0.25})"}), false},
        {"a name cut to the same", bankOf({R"("name": "Soft")", R"("name": "Twenty-three characters long")"}), false},
        {"one name more", bankOf({R"("name": "Soft")", R"("name": "Twenty-three characters")", R"("name": "C")"}),
         true},
    };
    for (const auto& [name, state, renames] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(instance.loadState(state));
        // Taking the reports here also clears away whatever the load itself told, so the next line
        // sees the timer's alone.
        EXPECT_THAT(instance.handler.takeReports(), Not(anyNamesChanged)) << "during the load";
        EXPECT_EQ(reportsUntilATick(), renames ? std::vector{namesChanged} : std::vector<Report>{});
        EXPECT_THAT(reportsUntilATick(), IsEmpty()) << "once is enough";
    }
}

TEST_F(ProgramTest, ANewInstanceSaysNothingOfTheNamesOfItsDefaultBank) {
    const ScratchFolder installation;
    installation.write("Factory Bank.sdb", bankOf({R"("name": "Factory")"}));
    ASSERT_TRUE(os::writeSetting("Path", os::utf8FromPath(installation.path())));
    host::Instance fresh(module.createComponent(), &loop);
    os::writeSetting("Path", "");
    // Makes sure that the bank was really read, as the silence expected below would prove nothing
    // of a bank without names.
    EXPECT_EQ(fresh.programNames().front(), u"Factory");

    fresh.start();
    TimerWatch freshTimer(fresh, loop);
    // Only the latency is told at the first tick. The host has not yet read any names that could
    // be out of date, so a bank found at creation is no change.
    EXPECT_THAT(freshTimer.reportsUntilFirstTick(fresh.handler), IsEmpty());
}

// The news of the names must wait while the handler cannot take it, and must not be dropped as
// told. Two ticks pass with such a handler, and the next tick after the switch delivers it without
// another load.
TEST_F(ProgramTest, AsksNoHandlerThatKnowsNothingOfUnitsAndTellsTheNextThatDoes) {
    const auto withoutUnits = makeRef<host::ComponentHandler>(false);
    EXPECT_FALSE(query<IUnitHandler>(static_cast<IComponentHandler*>(withoutUnits.get())));
    controller.setComponentHandler(withoutUnits.get());
    ASSERT_TRUE(instance.loadState(bankOf({R"("name": "Renamed")"})));
    EXPECT_THAT(reportsUntilATick(*withoutUnits.get()), Not(anyNamesChanged));
    EXPECT_THAT(reportsUntilATick(*withoutUnits.get()), Not(anyNamesChanged));

    controller.setComponentHandler(&instance.handler);
    EXPECT_THAT(reportsUntilATick(), ElementsAre(namesChanged));
}

// The real editor without a window, on an instance made in this process, whose timer runs in the host's loop.
class EditorProgramTest : protected EmptyInstallation, public testing::Test {
protected:
    // The folder is written and the state loaded before the editor opens, so that its menu can
    // show both. The first tick also carries the change of names from that load, and is used up
    // with it. The last line drops what opening the editor told, so that each test starts with an
    // empty handler.
    EditorProgramTest() {
        installFolder.write("Presets/Bank.sdb", R"({"presets": [{"name": "X"}, {"name": "Y"}]})");
        instance.start();
        EXPECT_TRUE(instance.loadState(bankOf({R"("name": "Soft")", R"("name": "Even")", R"("name": "Loud")"})));
        timer.reportsUntilFirstTick(instance.handler);
        editor.open(nullptr);
        user.click(at(kGUIPresetPage));
        for (int tick = 0; tick < 3; ++tick) { // The box slides into view.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            user.idle();
        }
        instance.handler.takeReports();
    }

    ~EditorProgramTest() override { os::writeSetting("Path", ""); }

    // Handed to VST3Wrap as a plain function, it knows no fixture, so it leaves the editor it made
    // in a static for the fixture to pick up. The wrap takes the ownership; latest only points.
    static std::unique_ptr<PlugEditor> createEditor(Plug& effect) {
        auto made = PlugEd::create(effect);
        latest = dynamic_cast<PlugEd*>(made.get());
        return made;
    }

    // More than one control may carry a tag, so the search goes on until it meets one that is
    // showing. If there is none, the test fails but runs on with the point at the origin.
    CPoint at(int tag) {
        for (int position = editor.findNextIndex(tag, -1); position >= 0;
             position = editor.findNextIndex(tag, position)) {
            if (const CControl* control = editor.getControl(position); control && control->isShowing())
                return centreOf(*control);
        }
        ADD_FAILURE() << "nothing shows tag " << tag;
        return {};
    }

    void pick(std::initializer_list<std::string_view> path) { user.choose(at(kGUIPresetMenu), path); }
    double valueOf(ParamID id) const { return instance.controller->getParamNormalized(id); }
    std::vector<Report> reportsUntilATick() { return timer.reportsUntilATick(instance.handler); }

    static inline PlugEd* latest = nullptr;
    host::EventLoop loop;
    // The order of these members matters: making the instance calls createEditor, which sets
    // latest, and only then can editor be bound to it. The driver and the watch refer to what
    // stands above them.
    host::Instance instance{Ref<IComponent>::adopt(new VST3Wrap(createEditor)), &loop};
    PlugEd& editor = *latest;
    FrameDriver user{editor};
    TimerWatch timer{instance, loop};
};

TEST_F(EditorProgramTest, TellsTheHostOfAProgramPickedInTheEditorAsAnEditAndTakesItsEchoForNothing) {
    struct Case {
        const char* name;
        std::function<void()> choose;
        int program;
    };
    // The cases follow on from each other: the menu goes to program 2, the arrow back to 1, and
    // the arrow on to 2 again.
    const Case cases[] = {
        {"an entry of the menu", [this] { pick({"Loud"}); }, 2},
        {"the arrow back", [this] { user.click(at(kGUIPresetPrev)); }, 1},
        {"the arrow on", [this] { user.click(at(kGUIPresetNext)); }, 2},
    };
    for (const auto& [name, choose, program] : cases) {
        SCOPED_TRACE(name);
        choose();
        const auto reports = instance.handler.takeReports();
        EXPECT_EQ(reportsOfProgram(reports), toldAsAnEdit(program));
        // The host is told 131 values besides the program itself, even though the programs loaded
        // here differ in nothing but their names.
        EXPECT_EQ(std::ranges::count(reports, Report::performEdit, &Report::kind), 131 + 1)
            << "the values, the program";
        EXPECT_EQ(valueOf(programId), program / 63.0);

        // A host answers an edit by sending the same value back, both in the next block and to the
        // controller. Either must be taken as old news: if the effect answered in turn, or took
        // the program for a new choice, the two could go on telling each other.
        instance.outputChanges.clear();
        instance.set(programId, program / 63.0);
        instance.process({});
        instance.controller->setParamNormalized(programId, program / 63.0);
        EXPECT_EQ(instance.outputChanges.getParameterCount(), 0);
        EXPECT_THAT(instance.handler.takeReports(), IsEmpty());
        EXPECT_EQ(valueOf(programId), program / 63.0);
    }
}

TEST_F(EditorProgramTest, TellsTheHostFromItsTimerOfTheNamesOfABankPickedOrOfARename) {
    // The entry Y lies in the submenu of the bank file written by the fixture, and is its second
    // program, hence the index 1 below.
    pick({"Bank", "Y"});
    EXPECT_EQ(instance.programNames()[1], u"Y");
    const auto reports = instance.handler.takeReports();
    // The names are already new at this point, but the host hears only of the program; the names
    // wait for the timer, as they do after a load.
    EXPECT_THAT(reports, Not(anyNamesChanged));
    EXPECT_EQ(reportsOfProgram(reports), toldAsAnEdit(1));
    EXPECT_THAT(reportsUntilATick(), ElementsAre(namesChanged));

    // A right click on the menu opens a field for the name of the current program, which enter
    // fills in.
    user.click(at(kGUIPresetMenu), kRButton);
    user.enter("Mine");
    EXPECT_EQ(instance.programNames()[1], u"Mine");
    // A rename changes no parameter, so there is no edit to tell, and the host learns of it from
    // the next tick, once.
    EXPECT_THAT(instance.handler.takeReports(), IsEmpty());
    EXPECT_THAT(reportsUntilATick(), ElementsAre(namesChanged));
    EXPECT_THAT(reportsUntilATick(), IsEmpty());
}

} // namespace
} // namespace sonadrift::test
