// What a host hears of the current program, when it changes other than at the host's request.
#include "host/VST3Wrap.h"
#include "platform/os/Settings.h"
#include "tests/gui/product/EditorFixture.h"
#include "tests/host/ModuleFixture.h"

#include <functional>

namespace sonadrift::test {
namespace {

using namespace vst3;
using testing::IsEmpty;

std::vector<Report> reportsOfProgram(const std::vector<Report>& reports) {
    std::vector<Report> found;
    std::ranges::copy_if(reports, std::back_inserter(found), [](const Report& each) { return each.id == programId; });
    return found;
}

std::vector<Report> toldAsAnEdit(int program) {
    return {
        {Report::beginEdit, programId}, {Report::performEdit, programId, program / 63.0}, {Report::endEdit, programId}};
}

// The real editor without a window, on an instance made in this process.
class EditorProgramTest : protected EmptyInstallation, public testing::Test {
protected:
    EditorProgramTest() {
        instance.start();
        EXPECT_TRUE(instance.loadState(bankOf({R"("name": "Soft")", R"("name": "Even")", R"("name": "Loud")"})));
        editor.open(nullptr);
        user.click(at(kGUIPresetPage));
        for (int tick = 0; tick < 3; ++tick) { // The box slides into view.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            user.idle();
        }
        instance.handler.takeReports();
    }

    ~EditorProgramTest() override { os::writeSetting("Path", ""); }

    static std::unique_ptr<PlugEditor> createEditor(Plug& effect) {
        auto made = PlugEd::create(effect);
        latest = dynamic_cast<PlugEd*>(made.get());
        return made;
    }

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

    static inline PlugEd* latest = nullptr;
    host::EventLoop loop;
    host::Instance instance{Ref<IComponent>::adopt(new VST3Wrap(createEditor)), &loop};
    PlugEd& editor = *latest;
    FrameDriver user{editor};
};

TEST_F(EditorProgramTest, TellsTheHostOfAProgramPickedInTheEditorAsAnEditAndTakesItsEchoForNothing) {
    struct Case {
        const char* name;
        std::function<void()> choose;
        int program;
    };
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
        EXPECT_EQ(std::ranges::count(reports, Report::performEdit, &Report::kind), 131 + 1)
            << "the values, the program";
        EXPECT_EQ(valueOf(programId), program / 63.0);

        instance.outputChanges.clear();
        instance.set(programId, program / 63.0);
        instance.process({});
        instance.controller->setParamNormalized(programId, program / 63.0);
        EXPECT_EQ(instance.outputChanges.getParameterCount(), 0);
        EXPECT_THAT(instance.handler.takeReports(), IsEmpty());
        EXPECT_EQ(valueOf(programId), program / 63.0);
    }
}

} // namespace
} // namespace sonadrift::test
