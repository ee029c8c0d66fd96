// Pages, and the buttons and tabs that turn them.
#include "gui/product/widgets/MovieButtons.h"
#include "gui/product/widgets/nHover.h"
#include "gui/product/widgets/nPageSelect.h"
#include "gui/product/widgets/nTiled.h"
#include "tests/gui/product/widgets/WidgetFixture.h"

namespace sonadrift::test {
namespace {

// The area spans 100 to 140 across and 300 to 320 down, and its centre is (120, 310). The point
// named away lies outside it, for leaving or dragging off.
constexpr CRect place = CRect::at({100, 300}, 40, 20);
constexpr CPoint middle = place.centre();
constexpr CPoint away{5, 5};

using Page = WidgetFixture;
using Button = WidgetFixture;

TEST_F(Page, ShowsOnlyAtExactlyItsNumber) {
    iControl& second = page.addView(std::make_unique<nPage>(place, editorTag, 2, paintedBitmap(40, 20, markAt)));
    EXPECT_TRUE(inkIn(frameRect).isEmpty());
    second.setValue(2);
    EXPECT_EQ(inkIn(frameRect), place);
    // The match is exact: 2.5 is not rounded or cut to 2.
    second.setValue(2.5F);
    EXPECT_TRUE(inkIn(frameRect).isEmpty());
}

TEST_F(Page, GroupDrawsNoBackground) {
    page.addView(std::make_unique<nGroup>(place, editorTag, 0, paintedBitmap(40, 20, markAt)));
    EXPECT_TRUE(inkIn(frameRect).isEmpty());
}

TEST_F(Page, DialogFollowsADragWithinTheFrameAndLeavesItsControlsTheirs) {
    auto& dialog = page.addView(std::make_unique<nDraggablePage>(place, editorTag, 0, paintedBitmap(40, 20, markAt)));
    dialog.addView(std::make_unique<nPageSelect>(CRect{0, 0, 5, 5}, &editor, kGUISetup, 0));

    const std::pair<CPoint, CPoint> cases[] = {
        {{220, 110}, {200, 100}}, {{-500, -500}, {0, 0}}, {{900, 900}, {736, 655}}};
    for (const auto& [pointer, corner] : cases) {
        user.drag(centreOf(dialog), pointer);
        EXPECT_EQ(inkIn(frameRect), place.movedTo(corner));
    }

    const CRect before = dialog.getViewSize();
    // The press lands on the small control in the corner, which takes the drag, so the dialog
    // stays put.
    user.drag(before.topLeft(), middle);
    EXPECT_EQ(dialog.getViewSize(), before);
    EXPECT_EQ(takeLog(), Log{"change"});
}

TEST_F(Button, HotAreaReportsItsValueOnlyWhenReleasedInside) {
    // Dragging off reports the old 3, a click inside reports the area's own 1, and the right click
    // reports nothing. That makes two changes in the log.
    add<nPageSelect>(place, editorTag, 1).setValue(3);
    user.drag(middle, away);
    EXPECT_EQ(editor.lastValue, 3);
    user.click(middle);
    EXPECT_EQ(editor.lastValue, 1);
    user.click(middle, kRButton);
    EXPECT_EQ(takeLog(), (Log{"change", "change"}));
}

TEST_F(Button, TabLightsUpUnderThePointerAndSelectsOnALeftClickOrAStickyHover) {
    auto& tab = add<nHover>(place, editorTag, paintedBitmap(40, 20, markAt), 3);
    user.click(middle, kRButton);
    EXPECT_EQ(inkIn(frameRect), place);
    EXPECT_EQ(takeLog(), Log{});
    user.click(middle);
    EXPECT_EQ(takeLog(), wholeEdit);
    EXPECT_EQ(editor.lastValue, 3);

    // The pointer has to leave first, as selecting on hover happens when it enters the tab.
    user.moveTo(away);
    EXPECT_TRUE(inkIn(frameRect).isEmpty());
    tab.setSelectOnHover(true);
    user.moveTo(middle);
    EXPECT_EQ(takeLog(), wholeEdit);
}

TEST_F(Button, ToggleCanBeTakenBackByDraggingOff) {
    // The bitmap holds four pictures of 40 by 20. The one at (0, 0) is off without the pointer,
    // the one at (40, 20) is on with the pointer over it.
    const auto& button = add<nHoverButton>(place, editorTag, paintedBitmap(80, 40, markAt));
    user.drag(middle, away);
    // The press switches on and leaving switches back, both within a single edit.
    EXPECT_EQ(takeLog(), (Log{"begin", "change", "change", "end"}));
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({0, 0}));

    user.click(middle);
    EXPECT_EQ(takeLog(), wholeEdit);
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({40, 20}));

    user.click(middle, kRButton);
    user.click(middle, kLButton | kApple);
    EXPECT_EQ(button.getValue(), 1);
}

TEST_F(Button, InstantToggleIsDoneAtThePress) {
    add<CMovieButton4>(place, editorTag, paintedBitmap(40, 40, markAt));
    user.press(middle);
    EXPECT_EQ(takeLog(), wholeEdit);
    // The edit was complete at the press, so letting go elsewhere neither undoes it nor adds to
    // the log.
    user.moveTo(away);
    user.release();
    EXPECT_EQ(takeLog(), Log{});
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({0, 20}));
}

TEST_F(Button, TilesRepeatAndKeepPressesFromWhatLiesBelow) {
    add<CMovieButton4>(place, editorTag, nullptr);
    add<nTiled>(place, -1, paintedBitmap(16, 20, markAt));
    // Stepping along by a width of 0 would never get to the right edge, so such a bitmap needs
    // care of its own.
    add<nTiled>(place, -1, std::make_shared<CBitmap>()); // Of width 0.
    // The last column is 39 from the left edge, and 39 % 16 is 7: the third tile is cut off after
    // its eighth column.
    EXPECT_EQ(user.pixel({place.right - 1, place.top + 2}), markAt({39 % 16, 2}));
    user.click(middle);
    EXPECT_EQ(takeLog(), Log{});
}

} // namespace
} // namespace sonadrift::test
