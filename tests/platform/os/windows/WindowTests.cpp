// What Windows asks of a window that lives in another program's process, and the hook that routes the wheel.
#include "platform/os/MouseWheelHook.h"
#include "platform/os/Timer.h"
#include "tests/platform/os/WindowFixture.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <array>
#include <bit>
#include <thread>

namespace sonadrift::test {
namespace {

// Sends the editor's window the messages that Windows or a host would, and checks what the
// listener hears and what is left behind. SendMessageW runs the window procedure before it
// returns, so its outcome can be checked at once, while posted input and timers need the loop. The
// wheel tests build on the same fixture and compare the turns that reach the host with those that
// reach the editor. The last test needs no window, only a thread of its own.
class ChildWindowTest : public WindowTest {
protected:
    HWND handle() const { return static_cast<HWND>(window->nativeHandle()); }
    HWND parentHandle() const { return static_cast<HWND>(parent->nativeHandle()); }
};

TEST_F(ChildWindowTest, LeavesNoClassBehindWhoseCodeCouldBeUnloaded) {
    std::array<wchar_t, 256> name{};
    // The name has to be fetched while the window exists, since it is the key for looking up the
    // class afterwards.
    GetClassNameW(handle(), name.data(), name.size());
    const auto isRegistered = [&] {
        WNDCLASSW windowClass{};
        return GetClassInfoW(GetModuleHandleW(nullptr), name.data(), &windowClass) != 0;
    };

    // Shows that the lookup can succeed, without which the second check would mean little.
    EXPECT_TRUE(isRegistered());
    window.reset();
    EXPECT_FALSE(isRegistered());
}

TEST_F(ChildWindowTest, EndsADragWhenTheHostTakesThePointer) {
    user.moveTo(20, 20);
    user.press();
    ASSERT_TRUE(hears(describe("down", {20, 20, os::leftButton})));
    // Windows tells the window that loses the capture, and the drag has to end there, as the
    // release of the button will go elsewhere.
    SetCapture(parentHandle());
    EXPECT_TRUE(hears("capture lost"));
    ReleaseCapture();
}

TEST_F(ChildWindowTest, LetsNoExceptionOutIntoTheHostsLoop) {
    int throws = 0;
    const auto fail = [&] {
        ++throws;
        throw std::bad_alloc();
    };
    listener.onEvent = [&](const std::string& /*event*/) { fail(); };
    SendMessageW(handle(), WM_CHAR, L'x', 0);
    // Cleared so that later events do not throw as well.
    listener.onEvent = nullptr;

    const os::Timer timer(std::chrono::milliseconds(10), fail);
    // The character accounts for one throw, so two more must come from the timer, which therefore
    // has to go on after its first.
    EXPECT_TRUE(loop.runUntil([&] { return throws >= 3; }));
}

TEST_F(ChildWindowTest, JoinsTheTwoHalvesOfACharacter) {
    // The first unit is a second half without a first and has to be dropped. The others join as
    // 0x10000 + 0x3C * 0x400 + 0x3B5 = 0x1F3B5.
    for (const wchar_t unit : std::wstring_view(L"\xDFB5\xD83C\xDFB5"))
        SendMessageW(handle(), WM_CHAR, unit, 0);
    EXPECT_THAT(listener.events, testing::ElementsAre(describe({os::Key::none, U'🎵', 0})));
}

TEST_F(ChildWindowTest, KeepsTabAndReturnFromAHostsDialogOnlyWhileTyping) {
    // A dialog asks this before it uses a key for itself, and 0 leaves Tab and Return to it.
    EXPECT_EQ(SendMessageW(handle(), WM_GETDLGCODE, 0, 0), 0);
    window->takeKeyboard();
    EXPECT_NE(SendMessageW(handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);
}

// The pointer is over the editor while one of the host's windows gets the wheel, here by holding the capture.
class WheelHookTest : public ChildWindowTest {
protected:
    void SetUp() override {
        ChildWindowTest::SetUp();
        // countTurns is a static function, so it gets the address of the counter as its reference
        // data.
        SetWindowSubclass(parentHandle(), countTurns, 0, reinterpret_cast<DWORD_PTR>(&hostTurns));
    }

    // The switch is global and would stay off for the tests that follow.
    void TearDown() override { os::gMouseWheelHookEnabled = true; }

    static LRESULT CALLBACK countTurns(HWND window, UINT message, WPARAM word, LPARAM number, UINT_PTR /*id*/,
                                       DWORD_PTR count) {
        if (message != WM_MOUSEWHEEL)
            return DefSubclassProc(window, message, word, number);
        // The turn ends here. Passed on, it could travel up to further windows.
        return ++*std::bit_cast<int*>(count);
    }

    // Windows sends this message to top-level windows, so a child has to be given it by hand.
    void activate(WORD state) const { SendMessageW(handle(), WM_ACTIVATE, state, 0); }

    // Names whoever got the turn: host, editor, both run together, or nobody. The editor's turn
    // counts only if it arrives with the coordinates x and y.
    std::string receiverOfATurnAt(int x, int y) {
        const std::string turn = describe("wheel 1", {x, y, 0});
        const auto editorTurns = [&] { return std::ranges::count(listener.events, turn); };
        listener.events.clear();
        hostTurns = 0;

        SetCapture(parentHandle());
        user.moveTo(x, y);
        Desktop::turnWheel(1);
        loop.runUntil([&] { return hostTurns + editorTurns() > 0; });
        // A turn that went to both may reach the second a little later, and this wait brings it to
        // light.
        loop.runFor(std::chrono::milliseconds(20));
        ReleaseCapture();
        return std::string(editorTurns() > 0 ? "editor" : "") + (hostTurns > 0 ? "host" : "");
    }

    int hostTurns = 0;
};

TEST_F(WheelHookTest, HandsATurnToTheEditorUnderThePointerWhileThatIsActive) {
    EXPECT_EQ(receiverOfATurnAt(30, 40), "host");
    activate(WA_ACTIVE);
    // Activation may be announced twice in a row, yet a single WA_INACTIVE below has to end it.
    activate(WA_CLICKACTIVE);
    EXPECT_EQ(receiverOfATurnAt(30, 40), "editor");
    EXPECT_EQ(receiverOfATurnAt(width + 30, 40), "host");
    activate(WA_INACTIVE);
    EXPECT_EQ(receiverOfATurnAt(30, 40), "host");
}

TEST_F(WheelHookTest, IsNotInstalledWhileItsSwitchIsOff) {
    // Set before the activation, which is when the hook would be installed.
    os::gMouseWheelHookEnabled = false;
    activate(WA_ACTIVE);
    EXPECT_EQ(receiverOfATurnAt(30, 40), "host");
}

TEST_F(WheelHookTest, GoesWithTheLastWindow) {
    activate(WA_ACTIVE);
    window.reset();
    // The new window has not been activated, so a turn that reaches it would come from a hook that
    // outlived the old one.
    openWindow();
    EXPECT_EQ(receiverOfATurnAt(30, 40), "host");
}

TEST(OleScope, LeavesTheThreadAsTheHostHadIt) {
    // A new thread has no COM state of its own, whatever the test program did on the main one.
    std::thread([] {
        const auto isReady = [] {
            ULONG_PTR context = 0;
            // The call fails on a thread where COM is not initialised.
            return SUCCEEDED(CoGetContextToken(&context));
        };
        {
            const os::OleScope scope;
            EXPECT_TRUE(isReady());
        }
        EXPECT_FALSE(isReady());

        // S_OK rather than S_FALSE also shows that the scope above left nothing open.
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        { const os::OleScope refused; }
        // OLE needs a single-threaded apartment and is refused here. A scope that closed what it
        // had not opened would have ended the host's COM.
        EXPECT_TRUE(isReady());
        CoUninitialize();
    }).join();
}

} // namespace
} // namespace sonadrift::test
