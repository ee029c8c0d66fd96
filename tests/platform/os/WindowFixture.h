// A real window inside a host's window, with a listener that writes down what it is told.
#pragma once

#include "platform/os/Window.h"
#include "tests/support/Desktop.h"
#include "tools/host/EventLoop.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sonadrift::test {

// Events become text so that different kinds fit in one list and compare as a whole. A move to
// 50,50 with no button or key held reads "move at 50,50 with 0".
inline std::string describe(const std::string& what, const os::MouseEvent& event) {
    return what + " at " + std::to_string(event.x) + "," + std::to_string(event.y) + " with " +
           std::to_string(event.flags);
}

// The character is written as its number, so typing x reads "typing 120".
inline std::string describe(const os::KeyEvent& event) {
    return "key " + std::to_string(static_cast<int>(event.key)) + " typing " + std::to_string(event.character) +
           " with " + std::to_string(event.flags);
}

struct RecordingListener final : os::WindowListener {
    void fill(int newWidth, int newHeight, std::uint32_t colour) {
        width = newWidth;
        height = newHeight;
        // Changes only the listener's own picture. The screen follows when the window next paints
        // from it, for example after show().
        pixels.assign(width * height, colour);
    }

    os::Picture picture() override { return {pixels, width, height}; }
    void mouseDown(const os::MouseEvent& event) override { note(describe("down", event)); }
    void mouseUp(const os::MouseEvent& event) override { note(describe("up", event)); }
    void mouseMoved(const os::MouseEvent& event) override { note(describe("move", event)); }
    void mouseLeft() override { note("left"); }
    void mouseCaptureLost() override { note("capture lost"); }
    void keyboardFocusLost() override { note("focus lost"); }

    bool mouseWheel(const os::MouseEvent& event, int notches) override {
        note(describe("wheel " + std::to_string(notches), event));
        return true;
    }

    bool keyDown(const os::KeyEvent& event) override {
        note(describe(event));
        return true;
    }

    // The event is stored before onEvent runs, so the callback finds it in the list. The callback
    // may destroy the window, which is why nothing here touches the window afterwards.
    void note(const std::string& event) {
        events.push_back(event);
        if (onEvent)
            onEvent(event);
    }

    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
};

// The order of the members matters, as they are destroyed in reverse: the window goes before the
// listener it reports to, the host's window that contains it, and the loop.
class WindowTest : public testing::Test {
protected:
    static constexpr int width = 200;
    static constexpr int height = 100;
    static constexpr std::uint32_t paper = 0x204060;

    void SetUp() override {
        // The pointer waits at 250,150, inside the host's window of 400 by 300 but outside the
        // tested one of 200 by 100. A test's first move into the window is then a real entry.
        user.moveTo(width + 50, height + 50);
        parent->takeKeyboard();
        listener.fill(width, height, paper);
        openWindow();
    }

    void openWindow() {
        window = os::Window::open(parent->nativeHandle(), width, height, listener);
        ASSERT_TRUE(window);
        // Seeing the bottom right pixel means that the window is on the screen and painted to its
        // far corner. Whatever opening it reported is then dropped, so tests start with an empty
        // list.
        ASSERT_TRUE(shows(width - 1, height - 1, paper));
        listener.events.clear();
    }

    // Waits for an event, and forgets it and all before it.
    testing::AssertionResult hears(const std::string& event) {
        auto& events = listener.events;
        if (!loop.runUntil([&] { return std::ranges::count(events, event) > 0; }))
            return testing::AssertionFailure() << "no " << event << " among " << testing::PrintToString(events);
        // With "a", "b", "c" in the list, hearing "b" leaves just "c". Expectations must therefore
        // follow the order of the events, since asking for "a" afterwards would fail. A failed
        // wait leaves the list as it was.
        events.erase(events.begin(), std::ranges::find(events, event) + 1);
        return testing::AssertionSuccess();
    }

    // Reads the screen repeatedly while the loop runs, as painting takes time. A pixel that
    // already has the colour passes at once, so a test should wait for a colour that was not there
    // before.
    testing::AssertionResult shows(int x, int y, std::uint32_t colour) {
        if (loop.runUntil([&] { return user.pixel(x, y) == colour; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the pixel is " << user.pixel(x, y) << ", not " << colour;
    }

    host::EventLoop loop;
    os::RunLoopLoan loan{loop};
    // Optional so that a test can destroy the host's window while the tested one still exists.
    std::optional<host::HostWindow> parent{std::in_place, "Window test", 400, 300};
    Desktop user{*parent};
    RecordingListener listener;
    std::unique_ptr<os::Window> window;
};

} // namespace sonadrift::test
