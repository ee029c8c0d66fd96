/*
 * Checks a curve of Bezier segments that is read from text, edited through numbered handles and
 * rendered into a table of samples. The tests build their curves with makeCurve, which clears both
 * dirty flags so that a later edit can be seen to set them, and judge the result through
 * expectSegments or render. Text holds eight fractions of a box for each segment, while segments,
 * edits and hits use the box's coordinates: x from 1 to 435, and y from 1 at the top to 276 at the
 * bottom.
 */
#include "engine/dsp/BezierCurve.h"
#include "tests/support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sonadrift::test {
namespace {

// Both controls lie on the line between the ends, so this is a straight fall from the top left to
// the bottom right.
constexpr std::string_view diagonalText = "0,0,1,1,0.3,0.3,0.7,0.7";

BezierCurve makeCurve(std::string_view text) {
    BezierCurve curve;
    curve.fromString(text);
    curve.tableDirty = curve.viewDirty = false;
    return curve;
}

// The 9 lies outside the range of -1 to 1 that a curve renders to, so an entry that was left alone
// can be told from a written one.
std::vector<float> render(const BezierCurve& curve) {
    std::vector<float> table(2048, 9);
    curve.render(table);
    return table;
}

// Each segment as start, end, control 1 and control 2.
void expectSegments(const BezierCurve& curve, const std::vector<BezierSegment>& expected) {
    // A failed ASSERT leaves only this helper, not the test that called it, but that is enough to
    // keep the loop below within both lists.
    ASSERT_EQ(curve.segments().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (const auto point :
             {&BezierSegment::start, &BezierSegment::end, &BezierSegment::control1, &BezierSegment::control2}) {
            EXPECT_NEAR((curve.segments()[i].*point).x, (expected[i].*point).x, 0.06) << "segment " << i;
            EXPECT_NEAR((curve.segments()[i].*point).y, (expected[i].*point).y, 0.06) << "segment " << i;
        }
    }
}

// The two halves of sineCurveText.
constexpr BezierSegment crest{{1, 138.5F}, {218, 138.5F}, {88.2F, 1}, {131.8F, 1}};
constexpr BezierSegment trough{{218, 138.5F}, {435, 138.5F}, {304.2F, 276}, {347.8F, 276}};

TEST(BezierCurve, TextComesBackPulledIntoTheBoxInAnyLocale) {
    // The comma also separates the numbers, so a decimal comma taken from the locale would split
    // them. The object must exist before the text is written and read.
    const DecimalCommaLocale locale;
    const std::string text = BezierCurve().toString();
    EXPECT_EQ(text, "0.000000,0.498195,1.000000,0.498195,0.250000,0.000000,0.750000,1.000000");
    // Fractions are scaled by 436 and 277 and then held inside the box: 0.25 gives an x of 109 and
    // 0.498195 a y of 138, while a y of 1 would be 277 and stops at 276.
    expectSegments(makeCurve(text), {{{1, 138}, {435, 138}, {109, 1}, {327, 276}}});
    expectSegments(makeCurve(sineCurveText), {crest, trough});
}

TEST(BezierCurve, ReadsOddNumbersAsCWouldAndWildOnesAsZero) {
    // The expected value is the y of the segment's start. A half in any spelling gives 0.5 * 277 =
    // 138.5, and 7 and -0.5 stop at the edges of the box. The last text is 64 characters long and
    // is read as 0, although its value of 1 would give 276.
    const std::pair<std::string, float> cases[] = {
        {" \t+.5x", 138.5F},
        {"5e-1", 138.5F},
        {"0x.8", 138.5F},
        {"7", 276},
        {"-0.5", 1},
        {"", 1},
        {"half", 1},
        {"nan", 1},
        {"inf", 1},
        {"1e99", 1},
        {std::string(63, '0') + "1", 1},
    };
    for (const auto& [number, y] : cases)
        EXPECT_EQ(makeCurve("0," + number + ",1,1,0,0,1,1").segments().front().start.y, y) << number;
}

TEST(BezierCurve, TakesWholeSegmentsAsFarAsThereIsRoom) {
    // Twelve numbers make one segment of eight, and the four left over are dropped.
    EXPECT_EQ(makeCurve("0,0,1,1,0,0,1,1,0,0,1,1").segments().size(), 1U);

    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "0,0,-1e30,1,0,0,1,1,"; // The longest text that a segment can give back.
    const BezierCurve full = makeCurve(text);
    EXPECT_EQ(full.segments().size(), 34U);
    EXPECT_EQ(std::ranges::count(full.toString(), ','), 34 * 8 - 1);
}

TEST(BezierCurve, AnEmptyCurveHasNothingToHitEditOrRender) {
    BezierCurve curve = makeCurve("");
    EXPECT_EQ(curve.hitTest({10, 10}), -1);
    curve.movePoint(-1, {5, 5});
    curve.insertPoint({5, 5});
    curve.deletePoint(1);
    curve.linearize(false, 5, 5);
    EXPECT_EQ(curve.toString(), "");
    EXPECT_EQ(render(curve), std::vector<float>(2048, 9));
}

TEST(BezierCurve, RendersTheTopOfTheBoxAsOneAndTheBottomAsMinusOne) {
    const std::vector<float> saw = render(makeCurve(diagonalText));
    // Steps of 89 end exactly on the last entry, as 23 * 89 = 2047.
    for (int i = 0; i < 2048; i += 89)
        EXPECT_NEAR(saw[i], 1 - i / 1024.0, 0.005) << i;

    // The first segment runs along the top up to the middle and the second along the bottom from
    // there, so each value fills half of the 2048 entries.
    const std::vector<float> square = render(makeCurve("0,0,0.5,0,0,0,0.5,0,0.5,1,1,1,0.5,1,1,1"));
    EXPECT_NEAR(static_cast<double>(std::ranges::count(square, 1.0F)), 1024, 1);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(square, -1.0F)), 1024, 1);
    EXPECT_NEAR(render(BezierCurve()).front(), 1 - 2 * 137.0 / 275, 0.1);
}

TEST(BezierCurve, ASteepPieceDoesNotOvershoot) {
    std::array<float, 434> table{};
    // The line crosses the whole height within 0.02 of x, a slope of 13750. Carried on to the next
    // whole x, it would leave the range far behind, so neighbouring entries must hold exactly 1
    // and -1.
    renderLine(table, {10.99F, 1}, {11.01F, 276});
    EXPECT_EQ(table[9], 1);
    EXPECT_EQ(table[10], -1);
}

TEST(BezierCurve, HitsTheNearestPointAndTheEarlierOfTwo) {
    const BezierCurve curve = makeCurve(sineCurveText);
    float squaredDistance = 0;
    // The joint at (218, 138.5) is both handle 2 and handle 5, and the lower number wins. It is 3
    // away in x and 4 in y, which makes 25 squared.
    EXPECT_EQ(curve.hitTest({221, 142.5F}, &squaredDistance), 2);
    EXPECT_EQ(squaredDistance, 25);
    EXPECT_EQ(curve.hitTest({350, 270}), 8);
}

TEST(BezierCurve, EditsKeepItJoinedAndInTheBox) {
    // Each segment has four handles, counted from 1: start, end, control 1, control 2. Deleting a
    // point leaves one segment over the full width, and a control whose end of the segment moves
    // goes along by 217. So deleting the joint as handle 2 moves the trough's control 2 from 347.8
    // to 130.8, and as handle 5 the crest's control 1 from 88.2 to 305.2.
    const struct {
        const char* name;
        void (*edit)(BezierCurve&);
        std::vector<BezierSegment> expected;
    } cases[] = {
        {"the ends move only vertically",
         [](BezierCurve& curve) {
             curve.movePoint(1, {50, -20});
             curve.movePoint(6, {300, 900});
         },
         {{{1, 1}, crest.end, crest.control1, crest.control2},
          {trough.start, {435, 276}, trough.control1, trough.control2}}},
        {"a joint takes its neighbour and the controls along",
         [](BezierCurve& curve) {
             // The joint goes 100 to the left and all four controls follow in x only: 131.8
             // becomes 31.8, and 88.2 is held at 1. Their y stays, though the joint rises by 88.5.
             curve.movePoint(2, {118, 50});
         },
         {{crest.start, {118, 50}, {1, 1}, {31.8F, 1}}, {{118, 50}, trough.end, {204.2F, 276}, {247.8F, 276}}}},
        {"a joint stops at the next point",
         [](BezierCurve& curve) {
             // The controls follow the way the joint really went, 217 up to the limit at 435, not
             // the way to 999.
             curve.movePoint(5, {999, 50});
         },
         {{crest.start, {435, 50}, {305.2F, 1}, {348.8F, 1}}, {{435, 50}, trough.end, {435, 276}, {435, 276}}}},
        {"a control stays within its segment",
         [](BezierCurve& curve) {
             curve.movePoint(3, {400, 70});
         },
         {{crest.start, crest.end, {218, 70}, crest.control2}, trough}},
        {"deleting the first point",
         [](BezierCurve& curve) { curve.deletePoint(1); },
         {{crest.start, trough.end, {87.2F, 276}, {130.8F, 276}}}},
        {"deleting the last point",
         [](BezierCurve& curve) { curve.deletePoint(6); },
         {{crest.start, trough.end, {305.2F, 1}, {348.8F, 1}}}},
        {"deleting a joint from the left",
         [](BezierCurve& curve) { curve.deletePoint(2); },
         {{crest.start, trough.end, crest.control1, {130.8F, 276}}}},
        {"deleting a joint from the right",
         [](BezierCurve& curve) { curve.deletePoint(5); },
         {{crest.start, trough.end, {305.2F, 1}, trough.control2}}},
        {"straightening one segment",
         [](BezierCurve& curve) { curve.linearize(false, 400, 200); },
         {crest, {trough.start, trough.end, trough.start, trough.end}}},
        {"straightening all",
         [](BezierCurve& curve) { curve.linearize(true, 0, 0); },
         {{crest.start, crest.end, crest.start, crest.end}, {trough.start, trough.end, trough.start, trough.end}}},
    };
    for (const auto& [name, edit, expected] : cases) {
        SCOPED_TRACE(name);
        BezierCurve curve = makeCurve(sineCurveText);
        edit(curve);
        expectSegments(curve, expected);
        EXPECT_TRUE(curve.tableDirty && curve.viewDirty);
    }
}

TEST(BezierCurve, InsertingAPointKeepsTheShape) {
    BezierCurve curve = makeCurve(sineCurveText);
    const std::vector<float> before = render(curve);
    // Only the x is taken from the request. The curve passes x = 110 at a y of about 35, and a
    // point at 20 would bend it.
    curve.insertPoint({110, 20});
    ASSERT_EQ(curve.segments().size(), 3U);
    EXPECT_NEAR(curve.segments()[1].start.x, 110, 0.5);
    EXPECT_EQ(curve.segments()[0].end, curve.segments()[1].start);

    const std::vector<float> after = render(curve);
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_NEAR(after[i], before[i], 0.005) << i;

    // Inserting ends at 31 segments, although text may bring 34.
    for (int x = 5; x < BezierCurve::width; x += 10)
        curve.insertPoint({static_cast<float>(x), 138});
    EXPECT_EQ(curve.segments().size(), 31U);
}

TEST(BezierCurve, EditsThatMakeNoSenseChangeNothing) {
    BezierCurve curve = makeCurve(sineCurveText);
    curve.insertPoint({436, 100});
    // 0 and 9 belong to no point, and 3 and 8 are controls, which can't be deleted.
    for (const int handle : {0, 3, 8, 9})
        curve.deletePoint(handle);
    curve.movePoint(0, {5, 5});
    curve.movePoint(9, {5, 5});
    expectSegments(curve, {crest, trough});
    EXPECT_FALSE(curve.tableDirty || curve.viewDirty);

    curve = makeCurve(diagonalText);
    // The only segment has to stay, so neither of its ends can go.
    curve.deletePoint(1);
    EXPECT_EQ(curve.segments().size(), 1U);
}

} // namespace
} // namespace sonadrift::test
