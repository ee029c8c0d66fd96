// The system's own file dialog, answered by pressing its buttons.
#include "platform/os/FileDialog.h"
#include "tests/support/ScratchFolder.h"
#include "tools/host/EventLoop.h"
#include "tools/host/HostWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

namespace sonadrift::test {
namespace {

namespace fs = std::filesystem;

// Opens a save dialog over a host window, finds it by its title and presses its buttons with
// posted messages while the loop runs. The callback clears dialog, keeps the path and counts the
// answer, so the tests can wait for an empty dialog, and can tell from answers that letting go of
// it from outside calls nobody back.
class FileDialogTest : public testing::Test {
protected:
    static HWND dialogWindow() { return FindWindowW(nullptr, L"Wähle"); }
    HWND ownerWindow() const { return static_cast<HWND>(owner.nativeHandle()); }

    void proposeSaving(const fs::path& name) {
        const os::FileRequest request{os::FileRequest::Purpose::save, "Wähle", "sdb", folder.path() / name};
        dialog.emplace(request, ownerWindow(), [this](std::optional<fs::path> answer) {
            dialog.reset();
            chosen = std::move(answer);
            ++answers;
        });
        ASSERT_TRUE(loop.runUntil([] { return IsWindowVisible(dialogWindow()); }));
    }

    std::optional<fs::path> answerAfterPressing(int button) {
        // Posting returns at once, so the loop below is already running while the dialog deals
        // with the button.
        PostMessageW(dialogWindow(), WM_COMMAND, button, 0);
        EXPECT_TRUE(loop.runUntil([&] { return !dialog; }));
        return chosen;
    }

    ScratchFolder folder;
    host::EventLoop loop;
    host::HostWindow owner{"Dialog test", 200, 100};
    // Declared after owner and loop, and so destroyed before them if a test ends early.
    std::optional<os::FileDialog> dialog;
    std::optional<fs::path> chosen;
    int answers = 0;
};

TEST_F(FileDialogTest, AddsTheExtensionAndLeavesTheHostInItsWorkingFolder) {
    // A system file dialog can change the working folder of the whole process, which belongs to
    // the host.
    const fs::path workingFolder = fs::current_path();
    proposeSaving(L"Größe 音");
    EXPECT_EQ(answerAfterPressing(IDOK), folder.path() / L"Größe 音.sdb");
    EXPECT_EQ(fs::current_path(), workingFolder);
}

TEST_F(FileDialogTest, AnswersWithNothingWhenCancelled) {
    proposeSaving("bank.sdb");
    EXPECT_EQ(answerAfterPressing(IDCANCEL), std::nullopt);
}

TEST_F(FileDialogTest, ClosesWithoutAnAnswerEvenWhileItAsksAboutReplacingAFile) {
    folder.write("bank.sdb", "precious");
    proposeSaving("bank.sdb");
    const HWND shown = dialogWindow();
    PostMessageW(shown, WM_COMMAND, IDOK, 0);
    // The file exists, so the dialog asks before replacing it, and is disabled while that question
    // is open.
    ASSERT_TRUE(loop.runUntil([&] { return !IsWindowEnabled(shown); }));

    dialog.reset();
    // A modal dialog disables its owner, so the host would stay unusable if only the dialog went
    // away.
    EXPECT_TRUE(loop.runUntil([&] { return !IsWindow(shown) && IsWindowEnabled(ownerWindow()); }));
    // Leaves time for a late answer, which would otherwise slip past the count.
    loop.runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(answers, 0);
}

TEST_F(FileDialogTest, DoesNotHangTheHostWhenItIsStuck) {
    proposeSaving("bank.sdb");
    const HWND shown = dialogWindow();

    // The procedure of a timer runs on the thread of its window, and holds that up until it is let go.
    static std::atomic<bool> stuck;
    const TIMERPROC getStuck = [](HWND window, UINT, UINT_PTR id, DWORD) {
        // The timer would fire again and again, but one call is enough to hold up the thread.
        KillTimer(window, id);
        for (stuck = true; stuck;)
            Sleep(10);
    };
    SetTimer(shown, 0x7000, 1, getStuck);
    // Until the flag is set the dialog's thread is still free, and the test would prove nothing.
    ASSERT_TRUE(loop.runUntil([] { return stuck.load(); }));

    // This has to return while the other thread is still held up. If it waited for that thread,
    // the next line would never let it go.
    dialog.reset();
    stuck = false;
    EXPECT_TRUE(loop.runUntil([&] { return !IsWindow(shown); }));
    EXPECT_EQ(answers, 0);
}

} // namespace
} // namespace sonadrift::test
