// Exchanging the clipboard's text with other programs.
#include "platform/os/Clipboard.h"
#include "tests/platform/os/WindowFixture.h"
#include "tests/platform/os/linux/OtherProgram.h"

#include <thread>

namespace sonadrift::test {
namespace {

using namespace std::chrono_literals;

class SelectionTest : public WindowTest {
protected:
    // Under X, copying merely claims ownership; the text travels when someone asks the owner for
    // it. Called alone, this makes an owner that never answers. XSync waits until the server has
    // handled the claim, so a read over another connection already meets the new owner.
    void otherCopies() const {
        XSetSelectionOwner(other.display, clipboard, other.window, CurrentTime);
        XSync(other.display, False);
    }

    // Pasting blocks, so the other program answers from a thread, for as long as that is kept.
    std::jthread otherOffers(const char* format, const std::string& bytes) const {
        otherCopies();
        // The atom is looked up before the thread starts, and the tests leave this connection
        // alone while the thread uses it. Destroying the returned jthread asks it to stop and
        // waits for it.
        return std::jthread([this, offered = other.atom(format), bytes](const std::stop_token& stop) {
            for (XEvent event; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) {
                // This check does not block, so a request to stop is noticed within about a
                // millisecond.
                if (XCheckTypedEvent(other.display, SelectionRequest, &event))
                    answer(event.xselectionrequest, offered, bytes);
            }
        });
    }

    void answer(const XSelectionRequestEvent& request, Atom offered, const std::string& bytes) const {
        // A request for another format is refused by answering with None as the property. The
        // asker gets a reply either way and need not wait in vain.
        const Atom property = request.target == offered ? request.property : None;
        if (property != None)
            XChangeProperty(other.display, request.requestor, property, offered, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        XEvent reply{.xselection = {SelectionNotify, 0, True, other.display, request.requestor, request.selection,
                                    request.target, property, request.time}};
        // Sent after the property has been written, because the asker reads the property as soon
        // as this event arrives.
        XSendEvent(other.display, request.requestor, False, NoEventMask, &reply);
        XFlush(other.display);
    }

    template <class Item>
    std::vector<Item> otherPastes(const char* format) {
        XConvertSelection(other.display, clipboard, other.atom(format), clipboard, other.window, CurrentTime);
        XEvent reply{};
        // The loop has to run during the wait, as the module answers the request from within it.
        // The data then lies in a property of the asking window, here named after the selection.
        EXPECT_TRUE(loop.runUntil([&] { return XCheckTypedEvent(other.display, SelectionNotify, &reply); }));
        return reply.xselection.property != None ? other.property<Item>(other.window, clipboard) : std::vector<Item>();
    }

    OtherProgram other;
    Atom clipboard = other.atom("CLIPBOARD");
};

TEST_F(SelectionTest, IsHandedToOtherProgramsInTheFormatsThatFitIt) {
    using testing::Contains;
    using testing::ElementsAreArray;
    using testing::IsEmpty;

    ASSERT_TRUE(os::writeClipboard("0,277"));
    EXPECT_THAT(otherPastes<Atom>("TARGETS"), Contains(other.atom("UTF8_STRING")));
    // STRING means Latin-1. Digits and a comma fit into it, while the character copied below does
    // not and must be refused in that format rather than garbled.
    EXPECT_THAT(otherPastes<char>("STRING"), ElementsAreArray(std::string("0,277")));
    EXPECT_THAT(otherPastes<char>("image/png"), IsEmpty());

    ASSERT_TRUE(os::writeClipboard("音"));
    EXPECT_THAT(otherPastes<char>("UTF8_STRING"), ElementsAreArray(std::string("音")));
    EXPECT_THAT(otherPastes<char>("STRING"), IsEmpty());
}

TEST_F(SelectionTest, OfAnotherProgramArrivesAsUtf8) {
    // The second pair holds the same word in Latin-1, where ü is the single byte FC. Both must
    // arrive as the same UTF-8 text.
    for (const auto& [format, bytes] : {std::pair{"UTF8_STRING", "Tür"}, {"STRING", "T\xFCr"}}) {
        // Makes the module the owner first. If it missed losing the selection to the other
        // program, it would paste its own "older".
        os::writeClipboard("older");
        const std::jthread owner = otherOffers(format, bytes);
        std::optional<std::string> pasted;
        loop.runUntil([&] { return (pasted = os::readClipboard()).has_value(); });
        EXPECT_EQ(pasted, "Tür") << format;
    }
}

TEST_F(SelectionTest, YieldsNothingWhenItsOwnerHasAPictureOrHangs) {
    os::writeClipboard("older");
    {
        const std::jthread owner = otherOffers("image/png", "pixels");
        EXPECT_FALSE(os::readClipboard());
    }
    // Claims the selection with no thread to answer, so the read has to give up by itself.
    otherCopies();
    EXPECT_FALSE(os::readClipboard());
}

} // namespace
} // namespace sonadrift::test
