// Copying and pasting within one process, as between two instances.
#include "platform/os/Clipboard.h"
#include "tests/platform/os/WindowFixture.h"

namespace sonadrift::test {
namespace {

using ClipboardTest = WindowTest;

TEST_F(ClipboardTest, GivesBackWhatWasCopiedLast) {
    // The empty text comes last, so the clipboard must give back an empty string rather than no
    // value or the text before it.
    for (const std::string& text : {std::string(5000, '7'), std::string("Größe 🎵"), std::string()}) {
        ASSERT_TRUE(os::writeClipboard(text));
        EXPECT_EQ(os::readClipboard(), text);
    }
}

TEST_F(ClipboardTest, KeepsItsTextFromOneEditorToTheNextAndNothingInTheHostsLoop) {
    ASSERT_TRUE(os::writeClipboard("0,277"));
    window.reset();
    // The text has to outlast the window without a handler staying in the loop.
    EXPECT_EQ(loop.handlerCount(), 0U);

    openWindow();
    EXPECT_EQ(os::readClipboard(), "0,277");
}

} // namespace
} // namespace sonadrift::test
