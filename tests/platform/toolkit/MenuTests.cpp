// Option menus and their pop-ups.
#include "platform/toolkit/PopupMenu.h"
#include "tests/platform/toolkit/Stage.h"

#include <thread>

namespace sonadrift::test {
namespace {

using enum os::Key;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests choose entries by title or key, or find them by panel row. Choices are reported through
// Stage, where entry 3 reads as "1: 300".
class Menu : public OnStage {
protected:
    Menu() {
        // The two separators in a row share one row of the panel, so rows and entry indices part
        // after them: Saw is entry 3 but row 2, and More is entry 4 but row 3.
        for (const char* title : {"Square", "-", "-", "Saw"})
            menu.addEntry(title);
        menu.addEntry(makeSubmenu(2), "More");
    }

    std::shared_ptr<COptionMenu> makeSubmenu(int entryCount) {
        // The submenu reports to the same listener under tag 2, while the edit around its choice
        // still begins and ends under tag 1.
        auto submenu = std::make_shared<COptionMenu>(CRect{}, this, 2, nullptr, nullptr, kCheckStyle);
        fill(*submenu, entryCount);
        return submenu;
    }

    static void fill(COptionMenu& target, int entryCount) {
        for (int index = 0; index < entryCount; ++index)
            target.addEntry("A fairly long name " + std::to_string(index));
    }

    // Needs an open menu. Once a submenu opens, this answers the submenu's panel, so take any rect
    // of the outer panel beforehand.
    const MenuPanel& panel() const { return dynamic_cast<PopupMenu&>(*frame->getOverlay()).getInnermostPanel(); }

    void pressKeys(std::initializer_list<os::Key> keys) {
        for (const os::Key key : keys)
            user.key(key);
    }

    COptionMenu& menu = add<COptionMenu>({260, 30, 460, 48}, this, 1, nullptr, nullptr, kCheckStyle);
};

TEST_F(Menu, DeliversAChoiceAfterClosingAndInsideTheEdit) {
    onChange = [&](CControl&) { EXPECT_FALSE(user.isMenuOpen()); };
    user.choose(centreOf(menu), {"Saw"});
    EXPECT_THAT(takeLog(), ElementsAre("begin 1", "1: 300", "end 1"));

    // The right button opens the menu too, and choosing the entry that is already ticked is
    // reported like any other choice.
    user.click(centreOf(menu), kRButton);
    EXPECT_THAT(user.tickedTitles(), ElementsAre("Saw"));
    user.choose("Saw");
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 300", "end 1"));
}

TEST_F(Menu, LetsTheListenerOfASubmenuRebuildEverything) {
    // The entry that holds the submenu goes while the submenu is still reporting, so the control
    // has to outlive its place in the menu.
    onChange = [&](CControl& control) {
        menu.removeAllEntry();
        EXPECT_EQ(dynamic_cast<COptionMenu&>(control).getCurrentIndex(), 1);
    };
    user.choose(centreOf(menu), {"More", "A fairly long name 1"});
    EXPECT_THAT(takeLog(), ElementsAre("begin 1", "2: 100", "end 1"));

    // The menu is empty by now: nothing opens, yet the click still begins and ends an edit.
    user.click(centreOf(menu));
    EXPECT_FALSE(user.isMenuOpen());
    EXPECT_THAT(log, ElementsAre("begin 1", "end 1"));
}

TEST_F(Menu, ClosesWithoutAChoiceOrATrace) {
    // Each way starts with the submenu open, which is why escape is needed twice, once per panel.
    // Emptying the menu has to stay last, because the others need the entry More.
    const std::function<void()> dismissals[] = {
        [&] {
            pressKeys({escape, escape});
        },
        [&] { user.click(centreOf(menu)); },
        [&] {
            user.click({700, 500});
        },
        [&] { menu.removeAllEntry(); },
    };
    const auto before = user.pixels(frame->getViewSize());
    for (const auto& dismiss : dismissals) {
        user.choose(centreOf(menu), {"More"});
        EXPECT_TRUE(user.pixels(frame->getViewSize()) != before);
        dismiss();
        EXPECT_TRUE(user.pixels(frame->getViewSize()) == before);
        EXPECT_THAT(takeLog(), ElementsAre("begin 1", "end 1"));
    }
}

TEST_F(Menu, TakesAPressThatIsDraggedToAnEntryButNotToASeparator) {
    user.press(centreOf(menu));
    // Row 1 is the separator, and releasing there leaves the menu open.
    user.moveTo(panel().rectOfRow(1).centre());
    user.release();
    ASSERT_TRUE(user.isMenuOpen());
    user.key(escape);

    user.press(centreOf(menu));
    const CRect row = panel().rectOfRow(2);
    const CPoint blank = row.topLeft() + CPoint{100, 5};
    // Read before the pointer arrives, so that the highlight shows as a change of colour at this
    // spot.
    const CColor unlit = user.pixel(blank);
    user.moveTo(row.centre());
    EXPECT_NE(user.pixel(blank), unlit);
    user.release();
    EXPECT_EQ(menu.getCurrentIndex(), 3);
}

TEST_F(Menu, IsWalkedWithTheKeys) {
    // Separators are skipped and both ends wrap: three times down from Square passes Saw and More
    // and is back at Square, hence "1: 0". Left and escape close only the submenu, so the walk
    // goes on in the outer panel from More.
    const std::pair<std::vector<os::Key>, const char*> walks[] = {
        {{down, enter}, "1: 300"},
        {{down, down, down, space}, "1: 0"},
        {{up, right, down, enter}, "2: 100"},
        {{end, enter, left, up, enter}, "1: 300"},
        {{end, right, escape, home, enter}, "1: 0"},
    };
    for (const auto& [keys, choice] : walks) {
        // Without this a walk would start from the choice of the one before.
        menu.setValue(0);
        user.click(centreOf(menu));
        for (const os::Key key : keys)
            EXPECT_TRUE(user.key(key));
        EXPECT_THAT(takeLog(), ElementsAre("begin 1", choice, "end 1"));
    }
}

TEST_F(Menu, OpensASubmenuUnderARestingPointerAndKeepsItWhileOtherRowsAreCrossed) {
    const auto rest = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        user.idle();
    };
    user.click(centreOf(menu));
    // Kept now, since panel() means the submenu once that is open. The number of titles tells the
    // two apart: 2 in the submenu, 3 in the outer menu.
    const CPoint saw = panel().rectOfRow(2).centre();
    user.moveTo(panel().rectOfRow(3).centre());
    rest();
    ASSERT_EQ(user.menuTitles().size(), 2U);

    user.moveTo(saw);
    // This is row 0 of the submenu. Saw was crossed on the way without a rest, so the submenu
    // stays.
    user.moveTo(panel().rectOfRow(0).centre());
    rest();
    EXPECT_EQ(user.menuTitles().size(), 2U);

    user.moveTo(saw);
    rest();
    EXPECT_THAT(user.menuTitles(), ElementsAre("Square", "Saw", "More"));
}

TEST_F(Menu, ShowsAWholeBankAndItsFoldersAtOnceFromAnywhereInTheFrame) {
    menu.removeAllEntry();
    fill(menu, 64);
    menu.addSeparator();
    menu.addEntry(makeSubmenu(64), "Bank");
    for (const CPoint corner : {CPoint{260, 30}, {0, 555}, {570, 180}}) {
        menu.setViewSize(menu.getViewSize().movedTo(corner));
        // Focus opens the menu without a mouse press, so the report below has no begin and end
        // around it.
        menu.takeFocus();
        EXPECT_TRUE(frame->getViewSize().encloses(panel().getRect()));
        for (int row = 0; row < 66; ++row)
            EXPECT_FALSE(panel().rectOfRow(row).isEmpty()) << row;

        // Rows 0 to 63 are names, 64 is the separator and 65 is Bank. The submenu must not cover
        // the row that opened it.
        const CRect bankRow = panel().rectOfRow(65);
        user.choose("Bank");
        EXPECT_TRUE(frame->getViewSize().encloses(panel().getRect()));
        EXPECT_FALSE(panel().getRect().overlaps(bankRow));
        user.choose("A fairly long name 63");
        EXPECT_THAT(takeLog(), ElementsAre("2: 6300"));
    }
}

TEST_F(Menu, ScrollsWhenEvenColumnsDoNotFit) {
    menu.removeAllEntry();
    fill(menu, 400);
    menu.setValue(200);
    user.click(centreOf(menu));
    EXPECT_TRUE(frame->getViewSize().encloses(panel().getRect()));
    EXPECT_FALSE(panel().rectOfRow(200).isEmpty());

    const CPoint middle = panel().getRect().centre();
    const int rowBefore = panel().rowAt(middle);
    // A wheel step moves three rows, so two steps bring the row six further down under the resting
    // pointer.
    user.wheel(middle, -2);
    EXPECT_EQ(panel().getHighlight(), rowBefore + 6);

    // Close to the upper edge, one idle() scrolls back by a row, which leaves rowBefore + 5 in the
    // middle.
    user.moveTo({middle.x, panel().getRect().top + 2});
    user.idle();
    user.click(middle);
    EXPECT_EQ(menu.getCurrentIndex(), rowBefore + 5);
}

TEST_F(Menu, KeepsItsTickWhenTheValueNamesNoEntry) {
    menu.setValue(3);
    menu.setValue(-1);
    EXPECT_EQ(menu.getCurrent(), nullptr);
    user.click(centreOf(menu));
    EXPECT_THAT(user.tickedTitles(), ElementsAre("Saw"));

    // Unlike a value without an entry, this does remove the tick. The menu is reopened to show it.
    menu.checkEntryAlone(-1);
    user.key(escape);
    user.click(centreOf(menu));
    EXPECT_THAT(user.tickedTitles(), IsEmpty());
}

} // namespace
} // namespace sonadrift::test
