// The menus: what they show, and what a right press does in place of the pop-up.
#include "gui/product/widgets/CPresetMenu.h"
#include "gui/product/widgets/SOptionMenu.h"
#include "gui/product/widgets/nMenu.h"
#include "tests/gui/product/widgets/WidgetFixture.h"

namespace sonadrift::test {
namespace {

// The picture menus below use bitmaps of whole cells of this size: one row for each entry and, at
// 180 pixels wide, a second column for the lit state.
constexpr CRect place = CRect::at({100, 300}, 90, 14);
constexpr CPoint middle = place.centre();

// Gives each menu the same three entries, so index 1 is always "1/8t" and index 2 is a title wider
// than the menu.
class Menu : public WidgetFixture {
protected:
    template <class Kind, class... Arguments>
    Kind& addMenu(Arguments&&... arguments) {
        auto& menu = add<Kind>(place, editorTag, std::forward<Arguments>(arguments)...);
        for (const char* title : {"1/4", "1/8t", "A title that is far too long"})
            menu.addEntry(title);
        return menu;
    }
};

TEST_F(Menu, PictureMenuShowsItsRowAndLightsUpUnderThePointerOrWhileOpen) {
    auto& menu = addMenu<SOptionMenuHover>(paintedBitmap(180, 42, markAt), kCheckStyle);
    menu.setValue(2);
    // Entry 2 takes the third row, which starts at 2 * 14 = 28. The lit column starts at 90.
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({0, 28}));
    user.moveTo(middle);
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({90, 28}));

    user.click(middle, kRButton);
    // The pointer is gone, so only the open menu can keep the picture lit.
    user.leaveWindow();
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({90, 28}));
    user.choose("1/8t");
    // Takes the pointer out once more, so that hovering can't be what decides the picture now that
    // the menu is closed.
    user.leaveWindow();
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({0, 14}));
    // Opening the menu adds nothing to the log. The choice alone makes the whole edit.
    EXPECT_EQ(takeLog(), wholeEdit);
}

TEST_F(Menu, PictureMenuWithOneColumnNeverLightsUp) {
    // Just as wide as the menu, so there is no lit column to switch to and reading at 90 would run
    // past the bitmap.
    addMenu<SOptionMenuHover>(paintedBitmap(90, 42, markAt), kCheckStyle);
    user.moveTo(middle);
    EXPECT_EQ(user.pixel(place.topLeft()), markAt({0, 0}));
}

TEST_F(Menu, RightPressReportsUnderTheAlternativeTag) {
    const auto& menu = addMenu<SOptionMenu>(paintedBitmap(90, 42, markAt), kCheckStyle, kGUISnap);
    user.click(middle, kRButton);
    EXPECT_FALSE(user.isMenuOpen());
    // The press is reported as a bare change, without a begin and an end around it.
    EXPECT_EQ(takeLog(), Log{"change"});
    EXPECT_EQ(editor.lastTag, kGUISnap);
    // The alternative tag applies to the report only. Afterwards the menu has its own again, so
    // later choices go where they should.
    EXPECT_EQ(menu.getTag(), editorTag);
}

TEST_F(Menu, TitleIsWrittenAtTheLeftOrCentredAndStaysInside) {
    auto& menu = addMenu<nMenu>(largeFont, nullptr);
    EXPECT_TRUE(inkIn(frameRect).isEmpty()) << "no entry is current";
    user.choose(middle, {"1/8t"});
    EXPECT_EQ(inkIn(frameRect).topLeft(), (place.topLeft() + CPoint{0, 3}));
    menu.setCentered(true);
    EXPECT_NEAR(inkIn(frameRect).centre().x, middle.x, 2);
    menu.setValue(2);
    // The long title is centred here, so it could spill over on both sides. All ink of the frame
    // must lie within the menu.
    EXPECT_EQ(inkIn(frameRect), inkIn(place));
}

TEST_F(Menu, TypedValueIsReportedUnderTheNameTag) {
    addMenu<dMenu>(largeFont, nullptr, kGUIEditDelay1).setValue(1);
    // Typing a value only reports it: no entry is chosen and the menu must look as before.
    const std::vector<CColor> picture = user.pixels(place);
    user.click(middle, kRButton);
    // The box opens with the title of the current entry as its text.
    EXPECT_EQ(user.typedText(), "1/8t");
    user.enter("1/16.");
    EXPECT_EQ(editor.lastTag, kGUIEditDelay1);
    // The editor records text only from a text box, so this also shows that the box was the
    // sender.
    EXPECT_EQ(editor.lastText, "1/16.");
    EXPECT_EQ(user.pixels(place), picture);

    takeLog();
    user.click(middle, kRButton);
    // The page goes away while the box is open. The box must close and end the edit it began,
    // without reporting a value.
    hidePage();
    EXPECT_FALSE(user.isTyping());
    EXPECT_EQ(takeLog(), (Log{"begin", "end"}));
}

TEST_F(Menu, OnlyTheMenuOfTheSelectedNodeHasATick) {
    JSONNode root;
    JSONNode bank;
    auto& menu = addMenu<CPresetMenu>(smallFont, getCachedBitmap(506));
    menu.setNode(&root);
    // The submenu stands for the node bank and the menu for root. A selection names a node and an
    // index, and only the menu holding that same node may show it.
    const auto submenu = std::make_shared<CJSONMenu>(CRect{}, &editor, kGUIPresetMenu, &bank);
    submenu->addEntry("Pad");
    submenu->addEntry("Lead");
    menu.addEntry(submenu, "Bank");

    // Opens the menu, notes its ticks, opens the submenu and adds the ticks there, so one list
    // covers both levels.
    const auto ticks = [this] {
        user.click(middle);
        Log ticked = user.tickedTitles();
        user.choose("Bank");
        std::ranges::copy(user.tickedTitles(), std::back_inserter(ticked));
        // Takes the focus from the open menu, so that the next call starts afresh.
        frame.setFocusView(nullptr);
        return ticked;
    };
    menu.selectNode(&bank, 1);
    EXPECT_EQ(ticks(), Log{"Lead"});
    // The selection lies in the submenu, so the outer menu has no current entry.
    EXPECT_EQ(menu.getCurrentIndex(), -1);
    menu.selectNode(&root, 0);
    // One title in the list also means that "Lead" has lost its tick.
    EXPECT_EQ(ticks(), Log{"1/4"});
}

TEST_F(Menu, PresetNameYieldsToTheCurrentEntry) {
    auto& menu = addMenu<CPresetMenu>(smallFont, paintedBitmap(90, 14, markAt));
    menu.setValue(CPresetMenu::noEntry);
    menu.setPresetName("None");
    // With no node to select, the name set above must survive.
    menu.selectNode(nullptr, 0);
    EXPECT_EQ(user.pixel(place.topLeft() + CPoint{5, 1}), markAt({5, 1})) << "the name box lines up with the plate";
    EXPECT_EQ(menu.getPresetName(), "None");
    menu.setValue(1);
    user.idle();
    EXPECT_EQ(menu.getPresetName(), "1/8t");
}

TEST_F(Menu, RenamingBeginsAfterThePrefixAndCountsOnlyWithReturn) {
    auto& menu = addMenu<CPresetMenu>(smallFont, getCachedBitmap(506));
    menu.setValue(CPresetMenu::noEntry);
    // The prefix reaches to the first hyphen and the blanks around it, so later hyphens stay part
    // of the name. A name without a hyphen is offered whole, and a lone hyphen leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Shimmer", "Shimmer"}, {"12 - Up - down", "Up - down"}, {"-", ""}};
    for (const auto& [name, offered] : cases) {
        menu.setPresetName(name);
        user.click(middle, kRButton);
        EXPECT_EQ(user.typedText(), offered);
        user.type("abandoned");
        // A click elsewhere closes the box without Return, so the typed text is dropped and the
        // full name, prefix included, remains.
        user.click({500, 500});
        EXPECT_EQ(menu.getPresetName(), name);
    }
    // The log covers all three rounds. Begins and ends may be in it, but no change.
    EXPECT_THAT(takeLog(), testing::Not(testing::Contains("change")));

    user.click(middle, kRButton);
    user.enter("Halo");
    EXPECT_EQ(editor.lastTag, kGUIPresetName);
    EXPECT_EQ(editor.lastText, "Halo");
}

} // namespace
} // namespace sonadrift::test
