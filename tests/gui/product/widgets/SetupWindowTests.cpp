// The preferences dialog: its options, its tabs, and saving the default bank.
#include "framework/SetupOptions.h"
#include "gui/product/widgets/SetupWindow.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/gui/product/widgets/WidgetFixture.h"
#include "tests/support/FreshUser.h"
#include "tests/support/ScratchFolder.h"

namespace sonadrift::test {
namespace {

constexpr CRect place = CRect::at({70, 111}, 475, 268);
// The face of a button that is not selected; a selected one is white.
constexpr CColor unselectedFace{128, 128, 128};

CPoint at(int x, int y) {
    return place.topLeft() + CPoint{x, y};
}

// A base class, because the effect learns where its default bank belongs when it is built.
struct MissingInstallFolder {
    // Runs after the members below are ready, so the new user is in place before the setting is
    // written. Only the path is stored: the folder itself doesn't exist yet.
    MissingInstallFolder() { os::writeSetting("Path", os::utf8FromPath(installFolder)); }

    FreshUser newUser;
    ScratchFolder scratch;
    // Needs scratch to be initialised first, so the order of these members matters.
    std::filesystem::path installFolder = scratch.path() / "Vendor" / "Product";
};

// Bases are built in the order listed, so the path is written before WidgetFixture brings the
// effect into being. Swapping them would let the effect start without it.
class Preferences : protected MissingInstallFolder, public WidgetFixture {
protected:
    Preferences() { user.idle(); }

    // Added to the page directly, since add() passes the editor as the second argument and this
    // constructor expects a number there.
    SetupWindow& dialog = page.addView(std::make_unique<SetupWindow>(place, 0, &editor, smallFont, &plug));
    // The button is on the last page only. On the first page the same point is plain background.
    const CPoint saveButton = at(182, 229);
};

TEST_F(Preferences, ClickOnAButtonSetsItsOptionAndShowsIt) {
    struct Case {
        const char* option;
        CPoint on;
        int value;
        CPoint off;
    };
    // Each case has a button that sets the value and one that returns the option to 0. For the
    // pitch values they are 7 pixels apart, on either side of a border.
    const Case cases[] = {{"Hide Mouse", at(222, 71), 1, at(152, 71)},
                          {"MouseWheel Sensitivity", at(292, 47), 2, at(100, 40)},
                          {"Pitch values in", at(222, 143), 1, at(215, 143)}};
    for (const Case& click : cases) {
        user.click(click.on);
        EXPECT_EQ(setupOptions().getValue(click.option), click.value) << click.option;
        EXPECT_EQ(user.pixel(click.on), kWhiteCColor) << click.option;
        user.click(click.off);
        EXPECT_EQ(setupOptions().getValue(click.option), 0) << click.option;
        // Looks at the first button again: choosing its neighbour must also repaint the one that
        // lost the selection.
        EXPECT_EQ(user.pixel(click.on), unselectedFace) << click.option;
        // One bare change for each of the two clicks, with no begin or end.
        EXPECT_EQ(takeLog(), (Log{"change", "change"}));
    }
    EXPECT_EQ(editor.lastTag, kGUIPrefsChange);
}

TEST_F(Preferences, ClicksBesideTheButtonsChangeNothing) {
    // Includes the place of the save button while the first page is showing, where it must not
    // react.
    for (const CPoint where : {at(300, 75), at(60, 75), at(160, 170), saveButton})
        user.click(where);
    user.click(at(222, 71), kRButton);
    EXPECT_EQ(takeLog(), Log{});
    // The folder is missing at the start, so its absence proves that nothing was saved.
    EXPECT_FALSE(std::filesystem::exists(installFolder));
}

TEST_F(Preferences, SelectedTabIsOpenTowardsItsPage) {
    // The dialog opens on the first page, so starting with the right tab makes both rounds a real
    // switch.
    for (const int tabX : {300, 100}) {
        user.click(at(tabX, 10));
        EXPECT_EQ(user.pixel(at(tabX, 33)), backdrop);
        // Mirroring the position, 475 - 300 = 175, lands on the other tab, which is closed off by
        // a white line.
        EXPECT_EQ(user.pixel(at(475 - tabX, 33)), kWhiteCColor);
        EXPECT_EQ(user.pixel(saveButton), tabX == 300 ? unselectedFace : backdrop);
    }
}

TEST_F(Preferences, SaveMakesTheFolderAndABankThatTheNextInstanceLoads) {
    plug.setParameter(kFeedback, 0.125F);
    dialog.selectPage(SetupWindow::lastPage);
    // Has to make two levels of folders, because neither exists.
    user.click(saveButton);
    EXPECT_EQ(user.pixel(saveButton), kWhiteCColor);
    // A new instance looks for the default bank at the stored path, so it finds the value only if
    // the bank was written there. 0.125 is exact in binary and allows a plain comparison.
    EXPECT_EQ(std::make_unique<Plug>(RecordingHost::callback)->getParameter(kFeedback), 0.125F);
}

TEST_F(Preferences, SaveThatFailsDoesNotShowAsDone) {
    // A file with the name of the upper folder makes it impossible to create the folder.
    scratch.write("Vendor", "A file stands where the folder should be.");
    dialog.selectPage(SetupWindow::lastPage);
    user.click(saveButton);
    EXPECT_EQ(user.pixel(saveButton), unselectedFace);
}

} // namespace
} // namespace sonadrift::test
