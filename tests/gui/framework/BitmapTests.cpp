/*
 * Checks that the bitmap cache shares and releases its pictures, which colours a CDIB holds and
 * draws, and how a view finds and copies the background behind it. The last of these uses a
 * numbered picture whose pixels hold x in green and y in blue, so that each copied pixel tells
 * where it came from.
 */
#include "gui/framework/BitmapCache.h"
#include "platform/toolkit/CFrame.h"
#include "tests/gui/framework/Pictures.h"

#include <gtest/gtest.h>

#include <set>

namespace sonadrift::test {
namespace {

constexpr int missingBitmap = 9999;

TEST(BitmapCache, DecodesEachNumberOnceUntilItIsReleased) {
    EXPECT_EQ(getCachedBitmap(0), nullptr);

    const auto strip = getCachedBitmap(smallFontBitmap);
    const auto missing = getCachedBitmap(missingBitmap);
    EXPECT_EQ(getCachedBitmap(smallFontBitmap), strip);
    EXPECT_EQ(getCachedBitmap(missingBitmap), missing);
    EXPECT_EQ(missing->getWidth(), 0);
    EXPECT_FALSE(missing->hasPixels());

    releaseBitmapCache();
    // The cache has given up its share, but the caller's pointer keeps the picture alive. That
    // also keeps its address in use, so the comparison below cannot be fooled by a new picture in
    // the same place.
    EXPECT_EQ(strip.use_count(), 1);
    EXPECT_NE(getCachedBitmap(smallFontBitmap), strip);
}

TEST(CDIB, HoldsAnOpaquePictureWithItsColoursTimes255Over256) {
    const CDIB strip(smallFontBitmap);
    std::set<std::uint32_t> colours;
    for (const auto& [place, pixel] : inkOf(strip))
        colours.insert(pixel);
    EXPECT_EQ(strip.getWidth(), 490);
    // The set is sorted, so its two ends bound all the colours and show that each has the top byte
    // 0xFF. White becomes 255 * 255 / 256 = 254, or 0xFE.
    EXPECT_EQ(*colours.begin(), 0xFF000000);
    EXPECT_EQ(*colours.rbegin(), 0xFFFEFEFE);
}

TEST(CDIB, ABlankOneShowsItsColoursWhateverItsAlpha) {
    const auto screen = filledDIB(1, 1, 0xFFFFFF);
    CDrawContext context(*screen);
    filledDIB(1, 1, 0x00010203)->draw(context, {0, 0, 1, 1});
    EXPECT_EQ(screen->pixelAt(0, 0) & 0xFFFFFF, 0x010203U);
}

TEST(ParentBackground, ComesFromTheNearestAncestorThatHasACDIB) {
    const auto backdrop = numberedDIB(120, 80);
    CFrame frame({0, 0, 300, 300}, nullptr, nullptr);
    auto& panel = frame.addView(std::make_unique<CViewContainer>(CRect{7, 9, 207, 209}, backdrop));
    auto& group =
        panel.addView(std::make_unique<CViewContainer>(CRect{100, 50, 200, 150}, std::make_shared<CBitmap>(100, 100)));

    // The group adds 100,50 to a view's position: 10,20 reads the backdrop from 110,70. The next
    // case reaches only its last pixel, 119,79; the third starts at -2,1, so its first two columns
    // stay blank; the fourth misses it entirely.
    const std::pair<CRect, Ink> cases[] = {
        {CRect::at({10, 20}, 2, 1), {{{0, 0}, 110 << 8 | 70}, {{1, 0}, 111 << 8 | 70}}},
        {CRect::at({19, 29}, 9, 9), {{{0, 0}, 119 << 8 | 79}}},
        {CRect::at({-102, -49}, 9, 1), {{{2, 0}, 0 << 8 | 1}}},
        {CRect::at({50, 50}, 3, 3), {}},
    };
    for (const auto& [rect, expected] : cases) {
        CDIB copy(3, 3);
        EXPECT_EQ(copyParentBackground(group.addView(std::make_unique<CView>(rect)), &copy), backdrop.get());
        EXPECT_EQ(inkOf(copy), expected) << rect.left;
    }
    EXPECT_EQ(copyParentBackground(group, nullptr), backdrop.get());
    // The search starts at the parent, so the panel's own backdrop does not count.
    EXPECT_EQ(copyParentBackground(panel, nullptr), nullptr);
}

} // namespace
} // namespace sonadrift::test
