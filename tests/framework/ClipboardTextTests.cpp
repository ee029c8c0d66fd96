/*
 * Copies text to the clipboard and reads it back, to show that a paste stops at 4095 characters.
 */
#include "framework/ClipboardText.h"
#include "tests/platform/os/WindowFixture.h"

namespace sonadrift::test {
namespace {

using ClipboardTextTest = WindowTest;

TEST_F(ClipboardTextTest, PastesNoMoreThanItsLimit) {
    // 2 + 4093 = 4095 characters. The second case copies 5000 and must lose the last 905.
    const std::string longest = "0," + std::string(4093, '7');
    for (const std::string& copied : {longest, longest + std::string(905, '8')}) {
        ASSERT_TRUE(setClipboardText(copied));
        EXPECT_EQ(getClipboardText(), longest);
    }
}

} // namespace
} // namespace sonadrift::test
