/*
 * Draws with CDIB into small bitmaps and compares the resulting pixels with values worked out in
 * another way. Simple shapes are checked against an Ink map, which also shows up stray pixels,
 * since inkOf lists whatever differs from the paper. Slanted lines and polygons are checked
 * against sampledCoverage, a slow point count that shares no code with the drawing. Later tests
 * cover points, hard lines, coordinates that are not finite, bitmaps without pixels, and the
 * blending of one bitmap onto another.
 */
#include "tests/gui/framework/Pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace sonadrift::test {
namespace {

// Blue fills the lowest byte, so on a bitmap that starts at zero the whole pixel value is 255
// times the covered share, rounded down. Tests can therefore compare pixels with plain numbers
// such as 127.
constexpr CColor blue{0, 0, 255};

struct Drawing {
    const char* name;
    std::function<void(CDIB&)> draw;
    Ink expected;
};

void expectDrawings(std::initializer_list<Drawing> drawings) {
    for (const auto& [name, draw, expected] : drawings) {
        // A fresh bitmap for each drawing keeps the ink of one case out of the next.
        CDIB bitmap(8, 8);
        draw(bitmap);
        EXPECT_EQ(inkOf(bitmap), expected) << name;
    }
}

// The share of a pixel that an outline covers, found by asking a fine grid of points whether they lie inside.
double sampledCoverage(const std::vector<PointF>& outline, int column, int row) {
    constexpr int grid = 100;
    int hits = 0;
    for (int down = 0; down < grid; ++down) {
        for (int across = 0; across < grid; ++across) {
            // The half step puts each point in the middle of its grid cell: column 2 is sampled
            // from 2.005 to 2.995, never on a pixel border.
            const double x = column + (across + 0.5) / grid;
            const double y = row + (down + 0.5) / grid;
            int crossings = 0;
            // Starting from the last point includes the edge that closes the outline.
            PointF from = outline.back();
            for (const PointF to : outline) {
                // An edge counts when its ends lie on different sides of the row, with an end
                // exactly on the row taken as not below it. A corner shared by two edges is thus
                // not counted twice, and level edges drop out before the division by their zero
                // height.
                if ((from.y > y) != (to.y > y) && x < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y))
                    ++crossings;
                from = to;
            }
            // An odd number of edges to the right means that the point lies inside.
            hits += crossings % 2;
        }
    }
    return static_cast<double>(hits) / (grid * grid);
}

// The tolerance of 3 in 255 leaves room for the sampling grid and for rounding down.
void expectCoverage(const CDIB& bitmap, const std::vector<PointF>& outline) {
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        for (int x = 0; x < bitmap.getWidth(); ++x)
            EXPECT_NEAR(bitmap.pixelAt(x, y), 255 * sampledCoverage(outline, x, y), 3) << x << ", " << y;
    }
}

TEST(Raster, BlendsEachChannelRoundingDownAndKeepsAlpha) {
    const auto bitmap = filledDIB(2, 1, 0x42FF0064);
    bitmap->drawVerticalSpanAA(0.5F, 0, 1, 1, {1, 2, 3}, 1);
    bitmap->drawVerticalSpanAA(1.5F, 0, 1, 1, {0, 255, 99}, 0.5F);
    EXPECT_EQ(bitmap->pixelAt(0, 0), 0x42010203U);
    EXPECT_EQ(bitmap->pixelAt(1, 0), 0x427F7F63U);
}

// A line of width 1 along y = 5 covers 4.5 to 5.5, half of rows 4 and 5, hence 127. Inside one
// pixel, 0.5 by 0.5 is a quarter, and 63.75 becomes 63.
TEST(Raster, LevelAndUprightLinesCoverTheirRectangles) {
    expectDrawings({
        {"between two rows", [](CDIB& b) { b.drawLineAA(2, 5, 6, 5, 1, blue, 1); }, block({2, 4, 6, 6}, 127)},
        {"leftwards", [](CDIB& b) { b.drawLineAA(6, 5, 2, 5, 1, blue, 1); }, block({2, 4, 6, 6}, 127)},
        {"upwards", [](CDIB& b) { b.drawLineAA(3.5F, 4, 3.5F, 1, 1, blue, 1); }, block({3, 1, 4, 4}, 255)},
        {"no length", [](CDIB& b) { b.drawLineAA(3, 3, 3, 3, 2, blue, 1); }, {}},
        {"inside a pixel", [](CDIB& b) { b.drawLineAA(1.5F, 1.25F, 1.5F, 1.75F, 0.5F, blue, 1); }, {{{1, 1}, 63}}},
        {"over the edges", [](CDIB& b) { b.drawVerticalSpanAA(8, -1e9F, 1e9F, 4, blue, 1); }, block({6, 0, 8, 8}, 255)},
    });
}

TEST(Raster, SlopingLinesCoverTheirExactArea) {
    // Each runs along a 3-4-5 triangle, so half its width of 2.5 is one step of (0.75, 1) or (1, 0.75).
    const struct {
        PointF from, to, side;
    } cases[] = {
        {{2, 2}, {10, 8}, {0.75F, -1}},
        {{3.3F, 10.6F}, {9.3F, 2.6F}, {1, 0.75F}},
        {{14, -3}, {-2, 9}, {0.75F, 1}},
    };
    for (const auto& [from, to, side] : cases) {
        CDIB bitmap(12, 12);
        bitmap.drawLineAA(from.x, from.y, to.x, to.y, 2.5F, blue, 1);
        // The corners go round the line's rectangle in order; swapping two of them would make an
        // outline that crosses itself.
        expectCoverage(bitmap, {{from.x + side.x, from.y + side.y},
                                {to.x + side.x, to.y + side.y},
                                {to.x - side.x, to.y - side.y},
                                {from.x - side.x, from.y - side.y}});
    }
}

TEST(Raster, PolygonsCoverTheirExactAreaInEitherDirection) {
    const std::vector<PointF> outlines[] = {
        {{1, 1}, {2, 1}, {2, 2}, {1, 2}},
        {{1.2F, 0.4F}, {3, 6.5F}, {5.5F, 1.1F}, {7.7F, 7.2F}, {0.3F, 7.6F}}, // Two peaks share their rows.
        {{-4, 3}, {5, -2.5F}, {11, 12}},
        {{1, 1}, {6, 6}},
    };
    // Taken by value because the second pass reverses it. The last outline has only two points and
    // encloses no area, so nothing may be drawn for it.
    for (std::vector<PointF> outline : outlines) {
        for (int direction = 0; direction < 2; ++direction) {
            CDIB bitmap(8, 8);
            bitmap.fillPolygonAA(outline, blue, 1);
            expectCoverage(bitmap, outline);
            std::ranges::reverse(outline);
        }
    }
}

TEST(Raster, CircleHasItsColourInsideAWhiteRim) {
    CDIB bitmap(11, 11);
    bitmap.fillCircleAA(5.5, 5.5, 3, blue, 1, 16);
    EXPECT_EQ(bitmap.pixelAt(5, 5), 0xFFU);
    EXPECT_EQ(bitmap.pixelAt(6, 4), 0xFFU);
    for (const CPoint way : {CPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // The fill has no red, so red here can come only from the white rim.
        EXPECT_NEAR(channelOf(bitmap.pixelAt(5 + 3 * way.x, 5 + 3 * way.y), redChannel), 102, 10);
        EXPECT_EQ(bitmap.pixelAt(5 + 4 * way.x, 5 + 4 * way.y), 0U);
    }

    // A row that was filled twice would come out stronger than its neighbours.
    CDIB faint(11, 11);
    faint.fillCircleAA(5.5, 5.5, 3, blue, 0.5F, 16);
    // Half opacity gives 127 once; a second pass over the same row would raise it to about 191.
    for (const int y : {4, 5, 6})
        EXPECT_EQ(faint.pixelAt(5, y), 127U);
}

TEST(Raster, SquareHasASolidOutlineWhateverItsOpacity) {
    CDIB bitmap(9, 9);
    bitmap.drawSquareAA(4.5, 4.5, 3, blue, 0.5F);
    // Half the side is 3, so the edges lie at 1.5 and 7.5 and the outline fills pixels 1 and 7 at
    // full strength. Pixels 2 to 6 get the half opacity, and 0 and 8 stay empty.
    const std::uint32_t across[] = {0, 255, 127, 127, 127, 127, 127, 255, 0};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(bitmap.pixelAt(i, 4), across[i]) << i;
        EXPECT_EQ(bitmap.pixelAt(4, i), across[i]) << i;
    }
}

// The colour is given with red in the lowest byte but stored with blue there, so 0x030201 becomes
// 0x010203. A set top byte in the argument does not reach the bitmap, as the last case shows.
TEST(Raster, HardLinesPlotBothEndsWithRedInTheLowestByte) {
    constexpr std::uint32_t given = 0x030201;
    constexpr std::uint32_t p = 0x010203;
    const Ink shallow{{{0, 0}, p}, {{1, 0}, p}, {{2, 1}, p}, {{3, 1}, p}};
    expectDrawings({
        {"shallow", [](CDIB& b) { b.drawLine(0, 0, 3, 1, given); }, shallow},
        {"backwards", [](CDIB& b) { b.drawLine(3, 1, 0, 0, given); }, shallow},
        {"steep", [](CDIB& b) { b.drawLine(0, 0, 1, 3, given); }, {{{0, 0}, p}, {{0, 1}, p}, {{1, 2}, p}, {{1, 3}, p}}},
        {"rising", [](CDIB& b) { b.drawLine(-1, 2, 2, -1, given); }, {{{0, 1}, p}, {{1, 0}, p}}},
        {"over the edges", [](CDIB& b) { b.drawLine(-5, 2, 20, 2, given | 0xFF000000); }, block({0, 2, 8, 3}, p)},
    });
}

// At (2.25, 3.5) column 2 gets three quarters and column 3 one quarter, each halved between two
// rows: 160 * 0.75 * 0.5 = 60 and 160 * 0.25 * 0.5 = 20. The edges are not treated alike: y = 18
// is expected in row 6, the last but one, while x = 7 draws nothing.
TEST(Raster, PointsSpreadOverFourPixels) {
    const auto point = [](float x, float y) {
        return [=](CDIB& b) { b.blendPixelAA(x, y, 0, 0, 160, 255, 255, 255); };
    };
    expectDrawings({
        {"weights", point(2.25F, 3.5F), {{{2, 3}, 60}, {{3, 3}, 20}, {{2, 4}, 60}, {{3, 4}, 20}}},
        {"last columns", point(6.5F, 0), block({6, 0, 8, 1}, 80)},
        {"below", point(1, 18), {{{1, 6}, 160}}},
        {"right", point(7, 0), {}},
        {"left", point(-0.5F, 0), {}},
        {"above", point(0, -0.5F), {}},
    });
}

// Red adds up to 200 + 128 and stops at 255, and green becomes 16 + 64 = 0x50. Blue is replaced by
// 32, so the first of the three alphas belongs to blue, although the colours are passed red first.
TEST(Raster, APointAddsToTheChannelsWhoseAlphaIsZero) {
    const auto bitmap = filledDIB(3, 3, 0x42C81010);
    bitmap->blendPixelAA(1, 1, 128, 64, 32, 255, 0, 0);
    EXPECT_EQ(inkOf(*bitmap, 0x42C81010), (Ink{{{1, 1}, 0x42FF5020}}));
}

// Each call has one bad argument, so no other bad value can hide a missing check.
TEST(Raster, CoordinatesThatAreNotFiniteDrawNothing) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity}) {
        CDIB bitmap(8, 8);
        bitmap.drawLineAA(bad, 1, 5, 5, 2, blue, 1);
        bitmap.drawLineAA(1, 1, bad, 1, 2, blue, 1);
        bitmap.drawLineAA(1, 1, 1, bad, 2, blue, 1);
        bitmap.drawLineAA(1, 1, 5, 5, bad, blue, 1);
        bitmap.fillPolygonAA(std::vector<PointF>{{0, 0}, {7, 0}, {7, 7}, {bad, 7}}, blue, 1);
        bitmap.fillCircleAA(4, bad, 3, blue, 1, 16);
        bitmap.fillCircleAA(4, 4, bad, blue, 1, 16);
        bitmap.drawSquareAA(bad, 4, 2, blue, 1);
        bitmap.drawSquareAA(4, 4, bad, blue, 1);
        bitmap.blendPixelAA(bad, 1, 255, 255, 255, 0, 0, 0);
        bitmap.blendPixelAA(1, bad, 255, 255, 255, 0, 0, 0);
        EXPECT_EQ(inkOf(bitmap), Ink{}) << bad;
    }
}

TEST(Raster, ABitmapWithoutPixelsIsLeftAlone) {
    // The side fits an int, but the area of 2 to the 60th pixels does not and cannot be allocated;
    // the constructor has to come through that without throwing.
    constexpr int absurdSize = 1 << 30;
    const auto other = filledDIB(4, 4, 0xFF123456);
    for (const CPoint size : {CPoint{0, 5}, {-3, -3}, {absurdSize, absurdSize}}) {
        CDIB bitmap(size.x, size.y);
        bitmap.drawLineAA(0, 0, 3, 2, 2, blue, 1);
        bitmap.drawSquareAA(2, 2, 1, blue, 1);
        bitmap.drawLine(0, 0, 3, 3, 0xFF);
        bitmap.blendPixelAA(1, 1, 255, 255, 255, 0, 0, 0);
        // Copying must not give the bitmap the size or pixels of its source.
        bitmap.copyFrom(*other);
        other->blendOnto(bitmap, {0, 0, 4, 4}, {});
        bitmap.blendOnto(*other, {0, 0, 4, 4}, {});
        EXPECT_FALSE(bitmap.hasPixels());
        EXPECT_EQ(inkOf(*other, 0xFF123456), Ink{});
    }
}

// An alpha of 255 counts as 255/256, so red rises from 0 only to 254, 0xFE. Alpha 0x80 is exactly
// half, and alpha 0 leaves the target as it was.
TEST(Raster, BlendsAFrameByItsAlphaIn256ths) {
    const struct {
        std::uint32_t source, target, blended;
    } cases[] = {
        {0xFFFF0080, 0x4200FF80, 0x42FE0080},
        {0x80FF000A, 0x4200FF0B, 0x427F7F0A},
        {0x00FFFFFF, 0x42010203, 0x42010203},
    };
    for (const auto& [source, target, blended] : cases) {
        const auto bitmap = filledDIB(1, 1, target);
        filledDIB(1, 1, source)->blendOnto(*bitmap, {0, 0, 1, 1}, {});
        EXPECT_EQ(bitmap->pixelAt(0, 0), blended) << std::hex << source;
    }
}

// The offset is the source point that lands on the top left corner of the rectangle. In the first
// case target (1, 2) shows source (0, 4) and (2, 2) shows (1, 4), and then the strip, two pixels
// wide, ends. A negative offset leaves the first target pixels untouched.
TEST(Raster, ABlendedFrameIsClippedToSourceAndTarget) {
    const auto strip = numberedDIB(2, 6, 0xFF000000);
    const struct {
        CRect rect;
        CPoint offset;
        Ink expected;
    } cases[] = {
        {{1, 2, 9, 3}, {0, 4}, {{{1, 2}, 0x004}, {{2, 2}, 0x104}}},
        {{-1, -1, 1, 1}, {0, 2}, {{{0, 0}, 0x103}}},
        {{3, 3, 5, 5}, {0, 2}, {{{3, 3}, 0x002}}},
        {{0, 0, 2, 2}, {1, 5}, {{{0, 0}, 0x105}}},
        {{0, 0, 2, 2}, {-1, -1}, {{{1, 1}, 0x000}}},
        {{0, 0, 2, 2}, {0, 6}, {}},
    };
    for (const auto& [rect, offset, expected] : cases) {
        // Going down from a lighter paper, an alpha of 255 lands on the source's value exactly.
        const auto target = filledDIB(4, 4, 0x4040);
        strip->blendOnto(*target, rect, offset);
        EXPECT_EQ(inkOf(*target, 0x4040), expected) << offset.x << ", " << offset.y;
    }
}

} // namespace
} // namespace sonadrift::test
