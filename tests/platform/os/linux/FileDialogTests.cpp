// The desktop's file dialog, played by small scripts on an otherwise empty search path.
#include "platform/os/FileDialog.h"
#include "platform/os/Files.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/linux/ScopedVariable.h"
#include "tools/host/EventLoop.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace sonadrift::test {
namespace {

namespace fs = std::filesystem;
using Purpose = os::FileRequest::Purpose;
using testing::HasSubstr;

class FileDialogTest : public testing::Test {
protected:
    void TearDown() override {
        // With no child at all waitpid gives -1. It would give 0 for one still running and its
        // process number for one that has ended but was not collected. TearDown runs after the
        // test's own variables are gone, so a dialog's destructor must have dealt with its process
        // by then.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
        EXPECT_EQ(loop.handlerCount(), 0U);
    }

    // The script adds its arguments to a file, a line each, before it does its part.
    void install(const std::string& program, const std::string& part) const {
        // The search path is just the scratch folder, so "$PATH" leads there, and parts may use
        // only what the shell has built in or name a program by its full path. One argument per
        // line shows where each began and ended.
        const std::string script = "#!/bin/sh\ncd \"$PATH\"\nprintf '%s\\n' \"$@\" >>arguments\n" + part + "\n";
        fs::permissions(folder.write(program, script), fs::perms::owner_all);
    }

    std::string arguments() const { return os::readFile(folder.path() / "arguments").value_or(""); }

    std::optional<fs::path> ask(Purpose purpose, const fs::path& initialPath) {
        std::optional<fs::path> chosen;
        std::optional<os::FileDialog> dialog;
        dialog.emplace(os::FileRequest{purpose, "Choose", "sdb", initialPath}, nullptr, [&](auto answer) {
            // Destroys the dialog from within its own answer, which also ends the wait below. The
            // answer is taken by value and so is still there for the next line.
            dialog.reset();
            chosen = std::move(answer);
        });
        EXPECT_TRUE(loop.runUntil([&] { return !dialog; }));
        return chosen;
    }

    ScratchFolder folder;
    ScopedVariable searchPath{"PATH", folder.path()};
    host::EventLoop loop;
    os::RunLoopLoan loan{loop};
};

TEST_F(FileDialogTest, AnswersWithWhatTheUserChose) {
    struct Case {
        Purpose purpose;
        std::string part;
        std::optional<fs::path> expected;
    };
    // The extension is added only when saving and only to a name without one: "a bank" becomes "a
    // bank.sdb", while "bank.old" stays. A failing script gives no answer, nor does output that is
    // not an absolute path.
    const Case cases[] = {
        {Purpose::load, "echo '/Klänge/a bank'", "/Klänge/a bank"},
        {Purpose::save, "echo '/Klänge/a bank'", "/Klänge/a bank.sdb"},
        {Purpose::save, "echo /bank.old", "/bank.old"},
        {Purpose::save, "exit 1", std::nullopt},
        {Purpose::load, "echo cannot open display", std::nullopt},
    };
    for (const auto& [purpose, part, expected] : cases) {
        install("zenity", part);
        EXPECT_EQ(ask(purpose, "/"), expected) << part;
    }
}

TEST_F(FileDialogTest, UsesWhicheverDialogThereIsAndLetsNoShellReadTheName) {
    const fs::path proposal = "/a b/$(exit); 'bank'.sdb";
    // With no dialog program installed yet, the request must still be answered, with nothing.
    EXPECT_EQ(ask(Purpose::save, proposal), std::nullopt);

    install("kdialog", "echo /second.sdb");
    EXPECT_EQ(ask(Purpose::save, proposal), "/second.sdb");
    // Spaces, quotes and $( ) must arrive unchanged within a single argument, which they would not
    // if a shell read the command line.
    EXPECT_THAT(arguments(), HasSubstr("--getsavefilename\n" + proposal.native() + "\n*.sdb\n"));

    // Both programs are there now, and zenity is preferred. The arguments file keeps the lines of
    // the earlier run, but only this one writes the --filename= form.
    install("zenity", "echo /first.sdb");
    EXPECT_EQ(ask(Purpose::save, proposal), "/first.sdb");
    EXPECT_THAT(arguments(), HasSubstr("--filename=" + proposal.native() + "\n"));
    EXPECT_THAT(arguments(), HasSubstr("--save\n"));
}

TEST_F(FileDialogTest, AsksAgainWhenTheAddedExtensionNamesAnExistingFile) {
    const fs::path existing = folder.write("bank.sdb", "precious");
    // The first run creates "asked" and answers "bank", which becomes the existing bank.sdb. The
    // dialog must then open again with that file proposed. The second run finds "asked" and exits
    // with 1, so the outcome is no choice.
    install("zenity", "[ -e asked ] && exit 1\n: >asked\necho \"$PATH/bank\"");

    EXPECT_EQ(ask(Purpose::save, "/"), std::nullopt);
    EXPECT_THAT(arguments(), HasSubstr("--filename=" + existing.native() + "\n"));
}

TEST_F(FileDialogTest, ClosesWithoutAnAnswerWhenItIsDestroyed) {
    // With exec the sleeping program takes the place of the shell, so ending the one process
    // leaves nothing behind.
    install("zenity", "exec /bin/sleep 1000");
    const os::FileDialog dialog({Purpose::load, "Choose", "sdb", "/"}, nullptr, [](auto) { ADD_FAILURE(); });
    // Waits until the script has run, so that there is a live process to end when the dialog is
    // destroyed right after. An answer at that point would fail the test.
    EXPECT_TRUE(loop.runUntil([&] { return !arguments().empty(); }));
}

} // namespace
} // namespace sonadrift::test
