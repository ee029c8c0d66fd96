/*
 * Checks how containers hide, hit-test and pass on input, how nCGViewContainer shows what lies
 * behind it, and how CHighlightControl draws its outlines. StackedPages lays two pages over the
 * same rectangle, each with a Probe inside; a FrameDriver sends input to the frame, the probes'
 * logs tell who received it, and a pixel read back tells who was drawn.
 */
#include "gui/framework/CGFrame.h"
#include "gui/framework/CHighlightControl.h"
#include "tests/gui/framework/Pictures.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

// Takes every event and notes it, with the point in its parent's coordinates.
class Probe : public CView {
public:
    using CView::CView;
    using CView::onWheel;

    CMouseEventResult onMouseDown(CPoint where, CButtons) override { return note("down", where); }
    CMouseEventResult onMouseUp(CPoint where, CButtons) override { return note("up", where); }
    // An override hides the base class's other overloads of the same name, hence the
    // using-declaration for onWheel above.
    bool onWheel(CPoint where, float, CButtons) override { return note("wheel", where) == kMouseEventHandled; }

    // Taking the log also empties it, so each check sees only the events since the last one.
    std::string takeEvents() { return std::exchange(events, {}); }

private:
    CMouseEventResult note(const std::string& event, CPoint where) {
        events += event + " " + std::to_string(where.x) + "," + std::to_string(where.y) + ";";
        return kMouseEventHandled;
    }

    std::string events;
};

class StackedPages : public testing::Test {
protected:
    static constexpr CRect pageRect{10, 20, 60, 70};
    // In the lower page this is 17 - 10, 28 - 20 = 7,8. The upper probe sits in one more
    // container, offset by 1,1, and so sees 6,7.
    static constexpr CPoint onProbes{17, 28};
    static constexpr CColor lowerColour{1, 2, 3};
    static constexpr CColor upperColour{4, 5, 6};

    static Probe& addProbe(CViewContainer& parent, CColor colour) {
        return parent.addView(std::make_unique<Probe>(CRect{5, 5, 15, 15}, solidBitmap(10, 10, colour)));
    }

    // Members are initialised in this order: the pages need the frame, the probes need the pages,
    // and the driver refers to the frame.
    CGFrame frame{{0, 0, 100, 100}, nullptr, nullptr, nullptr};
    CGViewContainer& lowerPage = frame.addView(std::make_unique<CGViewContainer>(pageRect));
    CGViewContainer& upperPage = frame.addView(std::make_unique<CGViewContainer>(pageRect, nullptr, true));
    Probe& lower = addProbe(lowerPage, lowerColour);
    Probe& upper = addProbe(upperPage.addView(std::make_unique<CGViewContainer>(CRect{1, 1, 40, 40})), upperColour);
    FrameDriver user{frame};
};

TEST_F(StackedPages, OnlyTheShownOneIsDrawnClickedAndTurned) {
    // Hidden comes first and again last, so that both showing and hiding are seen to take effect.
    for (const bool hidden : {true, false, true}) {
        upperPage.setHidden(hidden);
        user.click(onProbes);
        user.wheel(onProbes, 1);
        EXPECT_EQ(user.pixel(onProbes), hidden ? lowerColour : upperColour);
        EXPECT_EQ(lower.takeEvents(), hidden ? "down 7,8;up 7,8;wheel 7,8;" : "");
        EXPECT_EQ(upper.takeEvents(), hidden ? "" : "down 6,7;up 6,7;wheel 6,7;");
    }
}

TEST_F(StackedPages, APageHiddenDuringADragPassesOnNoRelease) {
    user.press(onProbes);
    lowerPage.setHidden(true);
    // The page is asked directly first, then the driver releases the button through the frame;
    // neither may reach the probe.
    EXPECT_EQ(lowerPage.onMouseUp(onProbes, kLButton), kMouseEventNotHandled);
    user.release();
    EXPECT_EQ(lower.takeEvents(), "down 7,8;");
}

TEST_F(StackedPages, AShownPageIsHitOnAllFourEdges) {
    EXPECT_TRUE(lowerPage.hitTest({10, 20}));
    // The right and bottom edges belong to the page, unlike in a half-open rectangle: x = 60 hits
    // and 61 misses.
    EXPECT_TRUE(lowerPage.hitTest({60, 70}));
    EXPECT_FALSE(lowerPage.hitTest({61, 70}));
    EXPECT_FALSE(upperPage.hitTest(onProbes));
}

TEST_F(StackedPages, AModalViewGetsTheWheelWhereverThePointerIs) {
    EXPECT_FALSE(user.wheel({90, 90}, 1));

    // The dialog covers 5,5 to 15,15 of the frame, so the wheel at 17,28 turns outside it and over
    // the lower page's probe.
    Probe& dialog = addProbe(frame, {});
    frame.setModalView(&dialog);
    EXPECT_TRUE(user.wheel(onProbes, 1));
    EXPECT_EQ(dialog.takeEvents(), "wheel 17,28;");
    EXPECT_EQ(lower.takeEvents(), "");
}

TEST(nCGViewContainer, ShowsWhatLayBehindItAlsoWhenItIsAttachedWithItsChildren) {
    auto outer = std::make_unique<nCGViewContainer>(CRect{10, 20, 40, 50});
    outer->addView(std::make_unique<nCGViewContainer>(CRect{3, 4, 13, 14}));

    CGFrame frame({0, 0, 100, 100}, nullptr, nullptr, nullptr);
    frame.setBackground(numberedDIB(100, 100));
    frame.addView(std::move(outer));
    // The numbered picture was behind the views when they were attached. Replacing it with white
    // shows that they kept their own copy: 39,49 still has its number, while 9,20, just outside,
    // is white.
    frame.setBackground(solidBitmap(100, 100, kWhiteCColor));

    FrameDriver user(frame);
    EXPECT_EQ(user.pixel({9, 20}), kWhiteCColor);
    EXPECT_EQ(user.pixel({39, 49}), (CColor{0, 39, 49}));
    EXPECT_EQ(user.pixel({15, 25}), (CColor{0, 15, 25}));
}

TEST(CHighlightControl, AMarkerIsADoubleOutlineOverTheHighlight) {
    const auto diagonal = [](const CHighlightControl& control) {
        CDIB screen(12, 12);
        CDrawContext context(screen);
        context.addOffset({1, 1});
        // Shifted by 1, the rectangle's outline crosses the diagonal at pixels 1 and 9; the
        // marker's second line adds 2 and 8. The highlight is still on then, but the marker covers
        // it.
        control.drawHighlight(context, {0, 0, 10, 10});
        std::string blues;
        for (int i = 0; i < screen.getWidth(); ++i)
            blues += std::to_string(channelOf(screen.pixelAt(i, i), blueChannel));
        return blues;
    };
    CHighlightControl control;
    control.setHighlight(true, {0, 0, 1});
    EXPECT_EQ(diagonal(control), "010000000100");
    control.setMarker(true, {0, 0, 2});
    EXPECT_EQ(diagonal(control), "022000002200");
    control.setHighlight(false, {0, 0, 1});
    control.setMarker(false, {0, 0, 2});
    EXPECT_EQ(diagonal(control), "000000000000");
}

} // namespace
} // namespace sonadrift::test
