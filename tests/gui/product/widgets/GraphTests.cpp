// The curve editor and the envelope plot, on the effect's own curve and history.
#include "framework/ClipboardText.h"
#include "gui/product/widgets/BezierGraph.h"
#include "gui/product/widgets/EnvPlot.h"
#include "tests/gui/product/widgets/WidgetFixture.h"

#include <cmath>

namespace sonadrift::test {
namespace {

// The view has the curve's own size, so one pixel is one curve unit and a point given to at() can
// be compared directly with the points of a segment.
constexpr CRect place = CRect::at({20, 30}, BezierCurve::width, BezierCurve::height);
constexpr CColor fillColour{12, 40, 61};
// Eight numbers make a segment: start, end, first and second control point, as fractions of the
// width and height. Heights count from the top, so this one is a straight line from the top left
// corner to the bottom right.
constexpr std::string_view sawText = "0,0,1,1,0.3,0.3,0.7,0.7";

// Two segments that meet at 218, 138.5, with their control points well away from the joint.
constexpr std::string_view waveText = "0,0.5,0.5,0.5,0.2,0,0.3,0,0.5,0.5,1,0.5,0.7,1,0.8,1";

CPoint at(int x, int y) {
    return place.topLeft() + CPoint{x, y};
}

// Works on the effect's first LFO curve, which the constructor sets to the wave before each test.
// A test acts through the mouse or the menu, then reads the curve back from the effect and the
// reports from the log.
class CurveEditor : public WidgetFixture {
protected:
    CurveEditor() { graph.setCurveText(waveText); }

    // Returns a copy, so a result kept from before an edit doesn't follow it. Call again to see
    // the present state.
    BezierCurve curve() { return *plug.getLFOCurve(0).lock(); }
    BezierSegment segment(int index) { return curve().segments()[index]; }

    // The default place lies over the second segment, 90 pixels from the joint and so well out of
    // grabbing reach.
    void chooseFromMenu(std::string_view title, CPoint where = at(300, 100)) {
        user.click(where, kRButton);
        user.choose(title);
    }

    BezierGraph& graph = add<BezierGraph>(place, kGUILFOGraph1, plug.getLFOCurve(0));
};

TEST_F(CurveEditor, GrabsAPointOnlyWithinTenPixels) {
    const std::string before = curve().toString();
    // Eleven pixels to the right of the joint at 218, just too far.
    user.drag(at(229, 138), at(260, 100));
    EXPECT_EQ(curve().toString(), before);

    // Nine pixels away is near enough, and the press alone already pulls the joint to the pointer.
    user.press(at(227, 138));
    EXPECT_EQ(segment(0).end, (BezierPoint{227, 138}));
    user.moveTo(at(260, 100));
    // The joint is stored twice, as the end of one segment and the start of the next, and both
    // must move or the curve would break apart.
    EXPECT_EQ(segment(1).start, (BezierPoint{260, 100}));
    // Each() also holds for an empty log, hence the separate check that something was reported.
    EXPECT_THAT(takeLog(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("change")));
}

TEST_F(CurveEditor, SnapsOnlyAlongAnAxisThatHasGridLines) {
    graph.setSnap(true);
    // A count of n lines divides the axis into n + 1 parts: three columns put a line at 436 * 3 /
    // 4 = 327, the nearest to 300, and one row puts it at 138.5. Zero or fewer lines leave the
    // axis free. A count of 1000 is limited, since 1001 parts would give about 300.10 and not
    // 299.75, which is 11/16 of the width.
    const std::tuple<int, int, BezierPoint> cases[] = {
        {3, 0, {327, 100}}, {0, 1, {300, 138.5F}}, {-4, 0, {300, 100}}, {1000, 0, {299.75F, 100}}};
    for (const auto& [columns, rows, expected] : cases) {
        // The previous case moved the joint, and the drag below must find it at 218, 138 again.
        graph.setCurveText(waveText);
        graph.setSubdivisionsX(columns);
        graph.setSubdivisionsY(rows);
        user.drag(at(218, 138), at(300, 100));
        EXPECT_EQ(segment(0).end, expected) << columns << " by " << rows;
    }
}

TEST_F(CurveEditor, DoubleClickInsertsAndShiftClickDeletes) {
    user.doubleClick(at(50, 70));
    ASSERT_EQ(curve().segments().size(), 3U);
    EXPECT_NEAR(segment(0).end.x, 50, 15);
    // This is 22 pixels from the joint at 218, beyond the reach of a grab, yet it deletes that
    // joint: the one left over is the new one near 50.
    user.click(at(240, 138), kLButton | kShift);
    ASSERT_EQ(curve().segments().size(), 2U);
    EXPECT_NEAR(segment(0).end.x, 50, 15);
    EXPECT_EQ(takeLog(), (Log{"change", "change"}));
}

TEST_F(CurveEditor, DragSurvivesACurveThatIsReplacedUnderIt) {
    for (const std::string_view replacement : {sawText, std::string_view()}) {
        graph.setCurveText(waveText);
        // Takes hold of the second control point of the second segment, at 0.8 * 436 = 348.8 and
        // the bottom edge. The saw has a single segment, so after the exchange the dragged point
        // no longer exists.
        user.press(at(349, 276));
        // Goes straight to the curve and past the graph, which isn't told that its drag has lost
        // its object.
        plug.getLFOCurve(0).lock()->fromString(replacement);
        const std::string replaced = curve().toString();
        user.moveTo(at(300, 100));
        user.release();
        user.idle();
        EXPECT_EQ(curve().toString(), replaced);
    }
}

TEST_F(CurveEditor, CopiesAndPastesButKeepsTheCurveWhenTheTextIsNone) {
    const std::string wave = curve().toString();
    chooseFromMenu("Copy", at(222, 140)); // Near enough to the joint to grab it.
    EXPECT_EQ(getClipboardText(), wave);
    EXPECT_EQ(takeLog(), Log{}) << "the host must hear of no edit, and the shape must not become Custom";

    // Setting the text from code isn't reported, so the one change logged below is that of the
    // paste. The saw has one segment, so two segments afterwards prove that the wave came back.
    graph.setCurveText(sawText);
    chooseFromMenu("Paste");
    EXPECT_EQ(curve().segments().size(), 2U);
    EXPECT_EQ(takeLog(), Log{"change"});

    const std::string pasted = curve().toString();
    ASSERT_TRUE(setClipboardText("Dear Sam, 1, 2, 3"));
    chooseFromMenu("Paste");
    EXPECT_EQ(curve().toString(), pasted);
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(CurveEditor, LinearizesTheSegmentWhereTheMenuWasOpenedOrAll) {
    // A straight segment is recognised by its first control point lying on its start.
    const auto isStraight = [this](int index) { return segment(index).control1 == segment(index).start; };
    // At 400 the pointer is over the second segment, which runs from 218 to 436.
    chooseFromMenu("Linearize Segment", at(400, 100));
    EXPECT_FALSE(isStraight(0));
    EXPECT_TRUE(isStraight(1));
    chooseFromMenu("Linearize All");
    EXPECT_TRUE(isStraight(0));
    EXPECT_EQ(takeLog(), (Log{"change", "change"}));
}

TEST_F(CurveEditor, PreviewIsShiftedByThePhaseWhileTheCurveStays) {
    graph.setCurveText(sawText);
    // A full turn is 436 entries, so 90 degrees add 109 and column 30 shows entry 139. Half a turn
    // either way gives 248, because 30 - 218 = -188 wraps round to it. A phase that is not a
    // number counts as none.
    const std::pair<float, int> cases[] = {{0, 30}, {90, 139}, {-180, 248}, {180, 248}, {NAN, 30}};
    for (const auto& [degrees, entry] : cases) {
        graph.setPhase(degrees);
        const CRect fill = extentOf(CRect::at(at(30, 0), 1, 277), [](CColor colour) { return colour == fillColour; });
        // On the saw, the height at an entry is entry * 277 / 436 from the top, and the fill
        // reaches from there to the bottom.
        EXPECT_NEAR(fill.top - place.top, entry * 277.0 / 436, 3) << degrees;
        EXPECT_EQ(fill.bottom, place.bottom);
        // The line of the curve itself still passes through the middle, whatever the phase.
        EXPECT_EQ(user.pixel(at(218, 138)), (CColor{235, 227, 212}));
    }
}

TEST_F(CurveEditor, DrawsGridAndCursorAndNoticesACurveThatTheEffectReplaced) {
    graph.setSubdivisionsY(1);
    // The whole part of the position is dropped: 0.25 * 436 = 109, and the half entry aims at the
    // middle of that column.
    graph.setPlayPosition(1.25F + 0.5F / 436);
    EXPECT_EQ(user.pixel(at(100, 138)), (CColor{40, 40, 40}));
    EXPECT_NEAR(user.pixel(at(109, 200)).red, 60, 1);
    EXPECT_EQ(user.pixel(at(300, 100)), backdrop);

    // A flat curve along the top edge, which puts both points looked at below it, inside the fill.
    // A position that is not a number takes the cursor away.
    plug.getLFOCurve(0).lock()->fromString("0,0,1,0,0.3,0,0.7,0");
    graph.setPlayPosition(NAN);
    EXPECT_EQ(user.pixel(at(109, 200)), fillColour);
    EXPECT_EQ(user.pixel(at(300, 100)), fillColour);
}

TEST_F(CurveEditor, CopyOutlivesTheOriginalWithAMenuOfItsOwn) {
    page.addView(graph.newCopy());
    // From here on the test no longer uses graph. The menu helper clicks a point of the frame, so
    // it reaches the copy, which lies in the same place.
    page.removeView(graph);
    chooseFromMenu("Linearize All");
    EXPECT_EQ(takeLog(), Log{"change"});
    EXPECT_EQ(inkIn(frameRect), place);
}

using EnvelopePlot = WidgetFixture;

TEST_F(EnvelopePlot, EachColumnRisesToThePeakOfItsShareWithTheNewestOnTheRight) {
    auto& plot = add<EnvPlot>(place, kGUIEnvFollowerGraph, &plug);
    // Without any history the plot leaves the page as it is.
    EXPECT_TRUE(inkIn(frameRect).isEmpty());

    plug.setParameter(kEnvAttack, 0);
    // Fills a quarter of the history, so the plot begins three quarters across, at 436 * 3 / 4 =
    // 327.
    processLevel(Plug::displayHistorySize * Plug::samplesPerDisplayValue / 4, 0.3);
    std::array<float, Plug::displayHistorySize> history{};
    plug.getDisplayHistory(history);
    const float peak = *std::max_element(history.end() - 19, history.end());
    // A peak near either limit would let a plot that is always empty or always full pass the
    // height check.
    ASSERT_TRUE(peak > 0.05F && peak < 0.95F) << peak;

    // Nothing else in this test tells the plot that the history has grown.
    plot.setDirty(true);
    EXPECT_NEAR(inkIn(frameRect).left, place.left + 327, 1);
    // One pixel wide but as high as the frame, so that ink above or below the plot would spoil the
    // height.
    const CRect lastColumn = inkIn({place.right - 1, 0, place.right, frameRect.bottom});
    EXPECT_NEAR(lastColumn.height(), peak * 277, 1);
    EXPECT_EQ(user.pixel(at(435, 276)), fillColour);
}

} // namespace
} // namespace sonadrift::test
