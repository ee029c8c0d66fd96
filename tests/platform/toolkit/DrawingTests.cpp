// Bitmaps and the draw context.
#include "tests/platform/toolkit/Stage.h"

#include <array>

namespace sonadrift::test {
namespace {

using testing::ElementsAre;

// Makes small bitmaps from known colours, loads or draws them, and compares the resulting pixels
// as raw premultiplied numbers. decoded goes through the PNG reader and so yields a loaded bitmap,
// which is treated differently from a blank one when drawn. For shapes and text inkedPartOf
// reduces the target to the rectangle that encloses its marks, which relies on the target starting
// out as all zeros.
SharedBitmap decoded(std::initializer_list<CColor> pixels, int width) {
    auto bitmap = std::make_shared<CBitmap>();
    EXPECT_TRUE(bitmap->loadFromPng(encodePng(pixels, width)));
    return bitmap;
}

std::vector<std::uint32_t> pixelsOf(const CBitmap& bitmap) {
    return {bitmap.shownPixels().begin(), bitmap.shownPixels().end()};
}

// Grows a rectangle by one point for each pixel that is not zero, and returns it empty if there is
// none. Pixels are stored row by row, so in a width of 10 the index 34 is the point 4, 3.
CRect inkedPartOf(const CBitmap& bitmap) {
    CRect inked;
    for (int index = 0; const std::uint32_t pixel : bitmap.shownPixels()) {
        if (pixel != 0)
            inked = inked.united(CRect::at({index % bitmap.getWidth(), index / bitmap.getWidth()}, 1, 1));
        ++index;
    }
    return inked;
}

TEST(Bitmap, PremultipliesByAlphaOver256) {
    const auto bitmap = decoded({{255, 1, 128, 255}, {200, 100, 50, 128}, {255, 255, 255, 0}}, 3);
    // Dividing by 256 makes even full alpha lose a little: 255 * 255 / 256 gives 254, or FE, and 1
    // gives 0. At alpha 128 the colours are halved, so 200 becomes 64 in hexadecimal.
    EXPECT_THAT(pixelsOf(*bitmap), ElementsAre(0xFFFE007F, 0x80643219, 0));
}

TEST(Bitmap, LoadsAResourceAndIsEmptyAfterAFailure) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.loadFromResource(700));
    EXPECT_EQ(bitmap.getBounds(), (CRect{0, 0, 45, 16200}));

    const std::string whole = encodePng(std::array{red, green, blue, red}, 2);
    // A PNG ends with a chunk of 12 bytes, so cutting 24 also damages the chunk before it.
    for (const std::string& bytes : {std::string(), std::string("no picture"), whole.substr(0, whole.size() - 24)}) {
        EXPECT_FALSE(bitmap.loadFromPng(bytes));
        EXPECT_EQ(bitmap.getWidth(), 0);
        EXPECT_FALSE(bitmap.hasPixels());
    }
    EXPECT_FALSE(bitmap.loadFromResource(12345));
    EXPECT_FALSE(CBitmap(-3, 4).hasPixels());
    // This would be 2 to the power of 40 pixels, a product that does not fit 32 bits.
    EXPECT_FALSE(CBitmap(1 << 20, 1 << 20).hasPixels());
}

TEST(Bitmap, IsBlendedWhenLoadedAndCopiedWhenBlank) {
    const auto target = solidBitmap(3, 1, {0, 0, 200});
    CDrawContext context(*target);
    decoded({{200, 0, 0, 128}, {200, 0, 0, 0}}, 2)->draw(context, {0, 0, 2, 1});

    CBitmap blank(1, 1);
    blank.shownPixels()[0] = 0x00123456;
    blank.draw(context, {2, 0, 3, 1});
    // The loaded red adds 100 to half of the blue 200, which gives 64 for both in hexadecimal, and
    // its clear pixel changes nothing. The blank bitmap's pixel replaces the target's, zero alpha
    // included.
    EXPECT_THAT(pixelsOf(*target), ElementsAre(0xFF640064, 0xFF0000C8, 0x00123456));
}

TEST(DrawContext, ClipsABitmapToItsSourceTheClipAndTheTarget) {
    struct Case {
        CRect rect;
        CPoint source;
        CRect clip;
        CRect inked;
    };
    constexpr CRect all{-99, -99, 99, 99};
    for (const Case& c : std::to_array<Case>({
             {{2, 2, 20, 20}, {1, 3}, all, {3, 3, 6, 4}},
             {{2, 2, 20, 20}, {-2, 0}, all, {5, 3, 9, 7}},
             {{-3, -3, 20, 20}, {}, all, {0, 0, 2, 2}},
             {{7, 7, 20, 20}, {}, all, {8, 8, 10, 10}},
             {{0, 0, 4, 4}, {}, {1, 2, 3, 9}, {2, 3, 4, 5}},
             {{0, 0, 4, 4}, {4, 0}, all, {}},
         })) {
        CBitmap target(10, 10);
        CDrawContext context(target);
        context.addOffset({1, 1});
        // The clip is given in shifted coordinates too: 1, 2, 3, 9 becomes 2, 3, 4, 10, and the
        // bitmap's end at 5 cuts it further. A negative source moves the image to the right by as
        // much.
        context.clipTo(c.clip);
        solidBitmap(4, 4, red)->draw(context, c.rect, c.source);
        EXPECT_EQ(inkedPartOf(target), c.inked) << c.rect << " from " << c.source;
    }
}

TEST(DrawContext, LeavesOutTheEndPointOfALine) {
    CBitmap target(10, 10);
    CDrawContext context(target);
    context.moveTo({-5, 4});
    context.lineTo({8, 4});
    EXPECT_EQ(inkedPartOf(target), (CRect{0, 4, 8, 5}));
    context.lineTo({8, 1});
    // The second line starts where the first one ended, so the point left out at 8, 4 is drawn
    // now, and the one at 8, 1 is left out in turn.
    EXPECT_EQ(inkedPartOf(target), (CRect{0, 2, 9, 5}));
}

TEST(DrawContext, CentresTextHalfItsSizeAboveThePoint) {
    CBitmap target(100, 60);
    CDrawContext context(target);
    context.drawString("HEH", {20, 40});

    const CRect inked = inkedPartOf(target);
    // Capitals without descenders fill the height evenly, so their middle can be measured. The
    // margins allow for differences between fonts.
    EXPECT_NEAR((inked.top + inked.bottom) / 2.0, 34.5, 1.5);
    EXPECT_NEAR(inked.left, 20, 1);
    EXPECT_NEAR(inked.right, 20 + context.getStringWidth("HEH"), 2);
}

TEST(DrawContext, MeasuresCharactersRatherThanBytes) {
    CBitmap target(40, 40);
    CDrawContext context(target);
    EXPECT_GT(context.getStringWidth("U"), 0);
    // These two bytes are one character in UTF-8, a U with dots, which is as wide as the plain
    // letter.
    EXPECT_EQ(context.getStringWidth("\xC3\x9C"), context.getStringWidth("U"));
    EXPECT_EQ(context.getStringWidth(""), 0);
    EXPECT_EQ(context.getStringWidth({}), -1);

    // Without a font the width is -1 and drawing has to leave the target untouched.
    context.setFont(std::nullopt);
    context.drawString("U", {10, 20});
    EXPECT_EQ(context.getStringWidth("U"), -1);
    EXPECT_TRUE(inkedPartOf(target).isEmpty());
}

} // namespace
} // namespace sonadrift::test
