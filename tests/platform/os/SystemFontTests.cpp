// Text in the system's font. Which font that is varies, so only what holds for any Arial look-alike is checked.
#include "platform/os/SystemFont.h"

#include <gtest/gtest.h>

#include <numeric>

namespace sonadrift::test {
namespace {

// The ink in a range of rows.
int ink(const os::TextMask& mask, int firstRow, int endRow) {
    // Rows lie one after another, width values each, and endRow is not included. With a width of
    // 10, rows 2 to 5 add up the values 20 to 49.
    return std::accumulate(mask.coverage.begin() + firstRow * mask.width, mask.coverage.begin() + endRow * mask.width,
                           0);
}

class SystemFontTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use font without
    // checking it.
    void SetUp() override { ASSERT_TRUE(font); }

    std::unique_ptr<os::SystemFont> font = os::SystemFont::open(11);
};

TEST_F(SystemFontTest, RendersAsLargeAsItMeasures) {
    // Besides ordinary words this covers no text, a blank without ink, bytes that are not UTF-8,
    // and characters that the font may lack. Size and measure must agree for each.
    for (const std::string_view text : {"", " ", "Hide Mouse", "jÜ&f", "\xFF\xC3", "音🎵"}) {
        const os::TextMask mask = font->render(text);
        EXPECT_EQ(mask.width, font->measure(text)) << text;
        EXPECT_EQ(mask.height, font->lineHeight()) << text;
        EXPECT_EQ(std::ssize(mask.coverage), mask.width * mask.height) << text;
    }
}

TEST_F(SystemFontTest, TakesItsSizeAsTheEmSquare) {
    const auto large = os::SystemFont::open(100);
    // An Arial digit is 0.556 em wide, so four of them take about 222 at an em of 100. If 100 were
    // taken as the line height instead, the line would miss 114 by more than the tolerance.
    EXPECT_NEAR(large->measure("0000"), 222, 4);
    EXPECT_NEAR(large->lineHeight(), 114, 4);
}

TEST_F(SystemFontTest, PutsInkOnPaperTheRightWayUp) {
    const os::TextMask blank = font->render("  ");
    EXPECT_EQ(ink(blank, 0, blank.height), 0);

    const os::TextMask high = font->render("\"");
    const os::TextMask low = font->render(",");
    const int middle = font->lineHeight() / 2;
    // A quotation mark hangs at the top of the line and a comma sits at the bottom. Row 0 is the
    // top row, so a mask stored upside down would fail both checks.
    EXPECT_GT(ink(high, 0, middle), 4 * ink(high, middle, high.height));
    EXPECT_GT(ink(low, middle, low.height), 4 * ink(low, 0, middle));
}

TEST_F(SystemFontTest, ReadsItsTextAsUtf8) {
    // Ü is two bytes in UTF-8. Read one byte at a time it would become two characters and measure
    // wider than U.
    EXPECT_EQ(font->measure("Ü"), font->measure("U"));
    EXPECT_NE(font->render("Ü").coverage, font->render("U").coverage);
    // A stray byte is drawn as the replacement character, and the text after it still appears.
    EXPECT_EQ(font->render("a\xFFz").coverage, font->render("a\uFFFDz").coverage);
}

} // namespace
} // namespace sonadrift::test
