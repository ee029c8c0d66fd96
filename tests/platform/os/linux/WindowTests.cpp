// What X asks of a window that lives in another program's process.
#include "platform/os/Cursor.h"
#include "tests/platform/os/WindowFixture.h"
#include "tests/platform/os/linux/OtherProgram.h"
#include "tests/support/linux/ScopedVariable.h"

#include <X11/extensions/Xfixes.h>

#include <bit>
#include <clocale>
#include <filesystem>

namespace sonadrift::test {
namespace {

// Plays the host and other X clients around the editor's window, mostly through other.display, and
// checks what the window then shows, hears or leaves behind. Xlib only queues requests, so the
// tests call XSync to have the server carry them out before they look at the outcome. Where the
// window itself has to react, they wait with hears, shows or the loop.
class XWindowTest : public WindowTest {
protected:
    bool pointerIsVisible() const {
        const std::unique_ptr<XFixesCursorImage, decltype(&XFree)> image(XFixesGetCursorImage(other.display), XFree);
        // A hidden pointer is an image whose pixels are all zero, so a single other pixel makes it
        // visible.
        return std::any_of(image->pixels, image->pixels + image->width * image->height, std::identity());
    }

    OtherProgram other;
};

TEST_F(XWindowTest, AsksToBeEmbeddedAndMapped) {
    // The XEMBED protocol puts two numbers here: its version, 0, and the flags, of which bit 0
    // asks the embedder to map the window.
    EXPECT_THAT(other.property<long>(std::bit_cast<Window>(window->nativeHandle()), other.atom("_XEMBED_INFO")),
                testing::ElementsAre(0, 1));
}

TEST_F(XWindowTest, RepaintsWhatAnotherWindowCovered) {
    const os::ScreenPoint corner = parent->screenPosition();
    XMoveWindow(other.display, other.window, corner.x, corner.y);
    XMapRaised(other.display, other.window);
    XSync(other.display, False);
    // Proves that the cover is really there. Without it the last check would pass with nothing
    // repainted.
    ASSERT_TRUE(shows(50, 50, 0));

    XUnmapWindow(other.display, other.window);
    XSync(other.display, False);
    EXPECT_TRUE(shows(50, 50, paper));
}

TEST_F(XWindowTest, GivesTheKeyboardUpToAnotherProgramEvenUnderThePointer) {
    user.moveTo(50, 50);
    window->takeKeyboard();
    // X refuses the focus to a window that is not viewable, so it is mapped first.
    XMapWindow(other.display, other.window);
    XSetInputFocus(other.display, other.window, RevertToParent, CurrentTime);
    XSync(other.display, False);
    EXPECT_TRUE(hears("focus lost"));
}

TEST_F(XWindowTest, LeavesTheHostItsErrorHandlerAndItsErrors) {
    static int errors = 0;
    const XErrorHandler count = [](Display*, XErrorEvent*) { return ++errors; };
    // A static counter outlives the test, so it is reset for a repeated run.
    errors = 0;
    const XErrorHandler usual = XSetErrorHandler(count);

    openWindow();
    // The server destroys a child along with its parent, so the next two calls address a window
    // that is gone. Their errors must not reach the host's handler.
    parent.reset();
    window->show({0, 0, width, height});
    window->mouseState();
    // This error arises on the host's own connection, and it is the one that has to be counted.
    XMapWindow(other.display, std::bit_cast<Window>(window->nativeHandle()));
    XSync(other.display, False);

    EXPECT_EQ(errors, 1);
    // XSetErrorHandler returns the handler it replaces, so this restores the usual one and shows
    // that the host's was still in place.
    EXPECT_EQ(XSetErrorHandler(usual), count);
}

TEST_F(XWindowTest, TakesItsConnectionWithIt) {
    // The iterator's own descriptor is in both counts and cancels out.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openFiles();
    // The new window takes the place of the fixture's, whose connection has to be closed for the
    // count to stay the same.
    openWindow();
    EXPECT_EQ(openFiles(), before);
}

TEST_F(XWindowTest, DoesNotOpenWithoutAServer) {
    const ScopedVariable display("DISPLAY", "");
    EXPECT_FALSE(os::Window::open(parent->nativeHandle(), width, height, listener));
}

TEST_F(XWindowTest, HidesThePointerUntilEveryHideIsMatched) {
    const auto visible = [&] { return pointerIsVisible(); };
    user.moveTo(20, 20);
    os::showCursor(false);
    os::showCursor(false);
    // Two hides and one show leave one hide open.
    os::showCursor(true);
    window->mouseState(); // The server has now seen all three.
    EXPECT_FALSE(visible());

    os::showCursor(true);
    EXPECT_TRUE(loop.runUntil(visible));
}

// The keys of most national layouts have older symbols than those made from a character's number.
TEST_F(XWindowTest, UnderstandsTheKeysOfNationalLayouts) {
    // Copied, because a later setlocale may overwrite the text that the pointer refers to.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    openWindow();
    window->takeKeyboard();

    // The symbol lstroke, for one, is 0x1B3 while its character is U+0142, so the number cannot
    // simply be read off the symbol.
    for (const auto& [name, character] : {std::pair{"Cyrillic_sha", U'ш'}, {"lstroke", U'ł'}, {"KP_Add", U'+'}}) {
        XEvent press{};
        press.xkey.type = KeyPress;
        press.xkey.window = std::bit_cast<Window>(window->nativeHandle());
        press.xkey.keycode = 8;
        KeySym symbol = XStringToKeysym(name);
        // The server handles requests in order, so word of the new mapping goes out ahead of the
        // key press that relies on it.
        XChangeKeyboardMapping(other.display, 8, 1, &symbol, 1);
        XSendEvent(other.display, press.xkey.window, False, KeyPressMask, &press);
        XSync(other.display, False);
        EXPECT_TRUE(hears(describe({os::Key::none, character, 0}))) << name;
    }
    std::setlocale(LC_CTYPE, before.c_str());
}

} // namespace
} // namespace sonadrift::test
