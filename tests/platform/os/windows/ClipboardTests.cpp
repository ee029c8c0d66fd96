// Exchanging the clipboard's text with programs that know only its narrow formats.
#include "platform/os/Clipboard.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace sonadrift::test {
namespace {

// Plays the other program with the system's own calls: otherCopies puts terminated bytes on the
// clipboard for os::readClipboard, and the last test reads back what os::writeClipboard left. Only
// one window at a time can have the clipboard open, so opening is retried until it succeeds, and
// each use closes it again.
void otherCopies(UINT format, std::string bytes) {
    bytes += '\0';
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::ranges::copy(bytes, static_cast<char*>(GlobalLock(memory)));
    GlobalUnlock(memory);

    while (!OpenClipboard(nullptr))
        Sleep(1);
    // Once SetClipboardData succeeds the system owns the memory, which is why it is not freed
    // here.
    EXPECT_TRUE(EmptyClipboard() && SetClipboardData(format, memory));
    CloseClipboard();
}

TEST(Clipboard, YieldsEveryKindOfTextAndNothingElse) {
    for (const UINT format : {CF_TEXT, CF_OEMTEXT}) {
        otherCopies(format, "0,277");
        EXPECT_EQ(os::readClipboard(), "0,277");
    }
    otherCopies(CF_WAVE, "RIFF");
    EXPECT_FALSE(os::readClipboard());
}

TEST(Clipboard, OffersItsTextInTheNarrowFormatToo) {
    ASSERT_TRUE(os::writeClipboard("0,277"));
    while (!OpenClipboard(nullptr))
        Sleep(1);
    // Windows converts between its text formats on request. The handle stays the clipboard's, so
    // it is read before closing and not freed.
    const HGLOBAL memory = GetClipboardData(CF_TEXT);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(memory)), "0,277");
    GlobalUnlock(memory);
    CloseClipboard();
}

} // namespace
} // namespace sonadrift::test
