// What a window does on both systems, seen on the screen and driven by the real pointer and keys.
#include "platform/os/Cursor.h"
#include "tests/platform/os/WindowFixture.h"

namespace sonadrift::test {
namespace {

using testing::Contains;
using testing::Not;

TEST_F(WindowTest, ShowsAChangedPieceTheRightWayUpWhateverItsAlpha) {
    // Pixels are stored row by row, so x 30, y 20 is element 20 * 200 + 30 = 4030.
    listener.pixels[20 * width + 30] = 0x00FF0000;
    listener.pixels[22 * width + 33] = 0x800000FF;
    // The area spans x 30 to 33 and y 20 to 22, with the changed pixels in opposite corners.
    // Upside down, red would appear at 30,22 and blue at 33,20. The top byte, 0x00 in one and 0x80
    // in the other, must make no difference.
    window->show({30, 20, 4, 3});

    EXPECT_TRUE(shows(30, 20, 0xFF0000));
    EXPECT_TRUE(shows(33, 22, 0x0000FF));
    EXPECT_TRUE(shows(31, 21, paper));
}

TEST_F(WindowTest, ShowsOnlyWhatThePictureHasOfAnArea) {
    // The picture is now smaller than the window. The first area lies wholly outside it, the next
    // two have no extent, and the last must be cut down to x 0 to 49 and y 0 to 39.
    listener.fill(50, 40, 0x00FF00);
    for (const os::Area area : {os::Area{60, 50, 10, 10}, {10, 10, -5, -5}, {0, 0, 0, 0}, {-20, -20, 5000, 5000}})
        window->show(area);

    EXPECT_TRUE(shows(0, 0, 0x00FF00));
    EXPECT_TRUE(shows(49, 39, 0x00FF00));
}

TEST_F(WindowTest, PaintsWhatItGainsByGrowing) {
    // The larger picture must be ready before the window grows, because the window paints the
    // gained rows from it without a call to show().
    listener.fill(width, height + 80, 0x808000);
    window->resize(width, height + 80);
    EXPECT_TRUE(shows(width - 1, height + 79, 0x808000));
}

TEST_F(WindowTest, ReportsEachButtonWithTheKeysHeld) {
    const std::uint32_t cases[] = {os::leftButton, os::middleButton, os::rightButton | os::shiftKey,
                                   os::leftButton | os::controlKey | os::altKey};
    int x = 0;
    for (const std::uint32_t flags : cases) {
        // The clicks land at x 30, 60, 90 and 120, too far apart for two of them to count as a
        // double click.
        user.click(x += 30, 40, flags);
        EXPECT_TRUE(hears(describe("down", {x, 40, flags})));
        EXPECT_TRUE(hears(describe("up", {x, 40, flags})));
    }
}

TEST_F(WindowTest, MarksTheSecondOfTwoQuickClicks) {
    user.moveTo(10, 10);
    const std::string second = describe("down", {10, 10, os::leftButton | os::doubleClick});
    // Whether two clicks are quick enough depends on timing, so this goes on until a marked one
    // has arrived. The list is only counted here, which leaves the plain first click in it for the
    // check below.
    Desktop::doubleClickUntil(loop, [&] { return std::ranges::count(listener.events, second) > 0; });
    EXPECT_TRUE(hears(describe("down", {10, 10, os::leftButton})));
    EXPECT_TRUE(hears(second));
}

TEST_F(WindowTest, FollowsADragBeyondItsEdgeAndThenSeesThePointerLeave) {
    user.moveTo(50, 50);
    EXPECT_TRUE(hears(describe("move", {50, 50, 0})));
    user.press();
    ASSERT_TRUE(hears(describe("down", {50, 50, os::leftButton})));

    user.moveTo(-15, -25);
    // The pointer's move takes effect with a delay, so its position is polled before the whole
    // state is compared.
    EXPECT_TRUE(loop.runUntil([&] { return window->mouseState().y == -25; }));
    EXPECT_EQ(describe("now", window->mouseState()), describe("now", {-15, -25, os::leftButton}));
    user.moveTo(-16, -26);
    // Counts instead of calling hears(), which would erase the events before the match and with
    // them a "left" that came too early.
    EXPECT_TRUE(loop.runUntil([&] {
        return std::ranges::count(listener.events, describe("move", {-16, -26, os::leftButton})) > 0;
    }));
    EXPECT_THAT(listener.events, Not(Contains("left")));

    user.release();
    EXPECT_TRUE(hears(describe("up", {-16, -26, os::leftButton})));
    // Letting go of the button is a normal end of the drag, not a lost capture. As the "up" and
    // everything before it has been erased, "left" must have come after the release.
    EXPECT_THAT(listener.events, Not(Contains("capture lost")));
    EXPECT_TRUE(hears("left"));
}

TEST_F(WindowTest, CountsWheelNotchesAwayFromTheUserAsPositive) {
    // On Windows the wheel's messages go to the window that has the keyboard focus.
    window->takeKeyboard();
    user.moveTo(70, 30);
    Desktop::turnWheel(1);
    EXPECT_TRUE(hears(describe("wheel 1", {70, 30, 0})));

    user.press(os::shiftKey);
    Desktop::turnWheel(-1);
    EXPECT_TRUE(hears(describe("wheel -1", {70, 30, os::shiftKey})));
}

TEST_F(WindowTest, TakesTypingInAnyScript) {
    window->takeKeyboard();
    // Each of these characters is a single UTF-16 unit, so it can be typed and awaited on its own.
    for (const char16_t character : std::u16string_view(u"a7.éж€")) {
        Desktop::type({&character, 1});
        EXPECT_TRUE(hears(describe({os::Key::none, character, 0})));
    }

    // With Control held, systems tend to deliver a control character, 22 for V. The listener must
    // get the letter itself.
    user.press(os::controlKey);
    Desktop::type(u"v");
    EXPECT_TRUE(hears(describe({os::Key::none, U'v', os::controlKey})));
}

TEST_F(WindowTest, ReportsEachEditingKeyOnce) {
    using enum os::Key;
    window->takeKeyboard();
    std::vector<std::string> expected;
    for (const os::Key key : {backspace, tab, enter, escape, space, end, home, left, up, right, down, del}) {
        Desktop::type(key);
        // Of these keys, space alone also types a character. Tab, enter, escape and backspace have
        // control characters too, which must appear neither in the event nor as a second one.
        expected.push_back(describe({key, key == space ? U' ' : U'\0', 0}));
    }
    // The result is not checked because the comparison below says more: it also shows which event
    // is missing, doubled or out of order.
    loop.runUntil([&] { return listener.events.size() >= expected.size(); });
    EXPECT_EQ(listener.events, expected);
}

TEST_F(WindowTest, OnlyBorrowsTheKeyboard) {
    const auto hostHasKeyboard = [&] { return parent->hasKeyboard(); };
    // A click by itself must leave the keyboard with the host.
    user.click(5, 5);
    ASSERT_TRUE(hears(describe("up", {5, 5, os::leftButton})));
    EXPECT_TRUE(hostHasKeyboard());

    window->takeKeyboard();
    // Taking it twice must not make the window remember itself as the previous holder, since a
    // single return has to give the keyboard back to the host.
    window->takeKeyboard();
    EXPECT_TRUE(loop.runUntil(std::not_fn(hostHasKeyboard)));
    window->returnKeyboard();
    EXPECT_TRUE(loop.runUntil(hostHasKeyboard));

    window->takeKeyboard();
    // Destroying the window while it has the keyboard must hand it back as well.
    window.reset();
    EXPECT_TRUE(loop.runUntil(hostHasKeyboard));
}

TEST_F(WindowTest, KeepsTheKeyboardThatItTakesAgainAtOnce) {
    window->takeKeyboard();
    window->returnKeyboard();
    // What the return reported is forgotten here. A loss reported later would belong to a keyboard
    // that the window has taken again, and would fail the exact comparison below.
    listener.events.clear();
    window->takeKeyboard();

    Desktop::type(u"x");
    loop.runUntil([&] { return !listener.events.empty(); });
    EXPECT_THAT(listener.events, testing::ElementsAre(describe({os::Key::none, U'x', 0})));
}

TEST_F(WindowTest, NoticesWhenTheHostTakesTheKeyboardBack) {
    window->takeKeyboard();
    // Waits until the host has really lost the keyboard. Otherwise its own request below might
    // change nothing, and no loss would be reported.
    ASSERT_TRUE(loop.runUntil([&] { return !parent->hasKeyboard(); }));
    parent->takeKeyboard();
    EXPECT_TRUE(hears("focus lost"));
}

// Otherwise a menu would close under the very click that chooses from it.
TEST_F(WindowTest, KeepsTheKeyboardThroughAClickAtWhichTheHostIsFocused) {
    int losses = 0;
    // Losses are counted as they happen, because hears() erases the events it passes over.
    listener.onEvent = [&losses](const std::string& event) { losses += event == "focus lost" ? 1 : 0; };
    user.moveTo(50, 50);
    ASSERT_TRUE(hears(describe("move", {50, 50, 0})));
    window->takeKeyboard();

    // The click follows at once, with no run of the loop in between. By the time its release is
    // heard no loss may have been reported, and typing must still reach the window.
    parent->takeKeyboard();
    user.click(50, 50);
    ASSERT_TRUE(hears(describe("up", {50, 50, os::leftButton})));
    ASSERT_EQ(losses, 0);
    Desktop::type(u"x");
    EXPECT_TRUE(hears(describe({os::Key::none, U'x', 0})));
}

TEST_F(WindowTest, MayBeDestroyedByItsListener) {
    int x = 0;
    for (const std::string fatal : {"move", "down", "up", "wheel", "key"}) {
        SCOPED_TRACE(fatal);
        // The callback of the previous round would destroy the new window on the first matching
        // event while it opens.
        listener.onEvent = nullptr;
        openWindow();
        window->takeKeyboard();
        listener.onEvent = [&](const std::string& event) {
            // An event that arrives after the window has gone fails here, as the pointer is
            // already null.
            EXPECT_TRUE(window) << event;
            if (event.starts_with(fatal))
                window.reset();
        };

        // Each round sends the whole series, whichever event is fatal, so input keeps coming for a
        // window that may be gone. The changing x makes the pointer move in each round.
        user.click(x += 30, 20);
        Desktop::turnWheel(1);
        Desktop::type(u"q");
        ASSERT_TRUE(loop.runUntil([&] { return !window; }));
        // Gives events still under way a chance to arrive before the next round.
        loop.runFor(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(loop.handlerCount(), 0U);
}

TEST_F(WindowTest, OutlivesAHostThatDestroysItsOwnWindowFirst) {
    // The handle is kept so that opening a window in a host that no longer exists can be tried at
    // the end.
    void* const gone = parent->nativeHandle();
    window->takeKeyboard();
    parent.reset();

    // The first round calls the window before the loop has run since the host's window went, the
    // second after it has had time to deliver the news. Neither may fail, and repeating the calls
    // must not matter.
    for (int round = 0; round < 2; ++round) {
        window->show({0, 0, width, height});
        window->resize(width, height + 10);
        window->mouseState();
        window->returnKeyboard();
        window->takeKeyboard();
        loop.runFor(std::chrono::milliseconds(20));
    }
    window.reset();
    EXPECT_FALSE(os::Window::open(gone, width, height, listener));
}

TEST_F(WindowTest, IsNotDisturbedByAnotherThatComesAndGoes) {
    {
        host::HostWindow otherParent("Another", width, height);
        // Moves the second host aside so that it does not cover the first, whose pixels and clicks
        // are tested.
        otherParent.moveTo({600, 400});
        RecordingListener otherListener;
        otherListener.fill(width, height, 0xFFFFFF);
        const auto other = os::Window::open(otherParent.nativeHandle(), width, height, otherListener);
        // Waits until the other window has really been painted, so that it comes fully into being
        // before it is destroyed.
        EXPECT_TRUE(loop.runUntil([&] { return Desktop(otherParent).pixel(9, 9) == 0xFFFFFF; }));
    }
    user.click(9, 9);
    EXPECT_TRUE(hears(describe("down", {9, 9, os::leftButton})));
}

TEST_F(WindowTest, ThePointerCanBePutBackWhereItWas) {
    user.moveTo(12, 34);
    ASSERT_TRUE(hears(describe("move", {12, 34, 0})));
    const os::ScreenPoint saved = os::cursorPosition();
    // The cursor's position is in screen coordinates. The window sits in the corner of its host,
    // so x is the host's position plus 12.
    EXPECT_EQ(saved.x, parent->screenPosition().x + 12);

    user.moveTo(90, 90);
    ASSERT_TRUE(hears(describe("move", {90, 90, 0})));
    // Putting the pointer back must reach the window as an ordinary move, in the window's own
    // coordinates.
    os::setCursorPosition(saved);
    EXPECT_TRUE(hears(describe("move", {12, 34, 0})));
}

} // namespace
} // namespace sonadrift::test
