// Where Linux keeps the user's things, and the kinds of file that only it has.
#include "platform/os/Files.h"
#include "platform/os/Folders.h"
#include "platform/os/Settings.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/linux/ScopedVariable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sonadrift::test {
namespace {

namespace fs = std::filesystem;

// Each fixture test runs in a scratch home folder, with HOME and the XDG variables pointed at
// values of its own, and checks which paths the os functions read, write or name there. The order
// of the members matters: homeVariable takes the path of home while it is being constructed. The
// two tests after the fixture leave the environment alone and save through a symbolic link and
// onto a named pipe.
class HomeFolder : public testing::Test {
protected:
    ScratchFolder home;
    ScopedVariable homeVariable{"HOME", home.path()};
    ScopedVariable configVariable{"XDG_CONFIG_HOME", ""};
    // XDG paths have to be absolute, so this one must count for nothing and leave .local/share
    // below the home folder.
    ScopedVariable dataVariable{"XDG_DATA_HOME", "relative/and/so/ignored"};
};

TEST_F(HomeFolder, HoldsSettingsAndBanksUnlessTheUserMovedThem) {
    os::writeSetting("globals", "at home");
    EXPECT_EQ(os::readFile(home.path() / ".config/Quorvane/Sonadrift/globals"), "at home");
    EXPECT_EQ(os::installFolder(), home.path() / ".local/share/Quorvane/Sonadrift");

    const ScopedVariable config("XDG_CONFIG_HOME", home.path() / "config");
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    os::writeSetting("globals", "moved");
    EXPECT_EQ(os::readFile(home.path() / "config/Quorvane/Sonadrift/globals"), "moved");
    EXPECT_EQ(os::installFolder(), "/data/Quorvane/Sonadrift");
}

TEST_F(HomeFolder, MayHoldASettingWrittenByHand) {
    // Text editors end a file with a line break, which must not become part of the path.
    home.write(".config/Quorvane/Sonadrift/Path", "/opt/banks\n");
    EXPECT_EQ(os::installFolder(), "/opt/banks");
}

TEST_F(HomeFolder, ASettingThatCannotBeStoredIsReported) {
    // No folder can be made below a regular file, not even by root, whom permission bits would not
    // stop.
    home.write(".config", "a file in the folder's place");
    EXPECT_FALSE(os::writeSetting("globals", "{}"));
}

TEST_F(HomeFolder, StandsInForAMissingDesktop) {
    EXPECT_EQ(os::desktopFolder(), home.path());

    struct Case {
        std::string userDirs;
        fs::path expected;
    };
    // $HOME is expanded and a commented line does not count. A folder that is named but does not
    // exist gives the home folder itself, not Desktop.
    const Case cases[] = {
        {"", home.path() / "Desktop"},
        {"# XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", home.path() / "Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_MUSIC_DIR=\"$HOME/Musique\"\n", home.path() / "Bureau"},
        {"XDG_DESKTOP_DIR=\"/usr\"\n", "/usr"},
        {"XDG_DESKTOP_DIR=\"$HOME/Gone\"\n", home.path()},
    };
    // Made only now, because the check above needs a home without them. Gone is never made.
    fs::create_directory(home.path() / "Desktop");
    fs::create_directory(home.path() / "Bureau");
    for (const auto& [userDirs, expected] : cases) {
        home.write(".config/user-dirs.dirs", userDirs);
        EXPECT_EQ(os::desktopFolder(), expected) << userDirs;
    }
}

TEST(SavedFile, KeepsItsLinkAndItsPrivacy) {
    constexpr fs::perms onlyMine = fs::perms::owner_read | fs::perms::owner_write;
    const ScratchFolder folder;
    const fs::path file = folder.write("shared/bank.sdb", "old");
    const fs::path link = folder.path() / "link.sdb";
    // The relative target is resolved from the link's own folder, not from the working folder of
    // the process.
    fs::create_symlink("shared/bank.sdb", link);
    fs::permissions(file, onlyMine);

    ASSERT_TRUE(os::writeFile(link, "new"));
    // Renaming a fresh file over the link would leave a plain file here and the old text in the
    // target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(os::readFile(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), onlyMine);
}

TEST(NamedPipe, IsNeitherWaitedForNorReplaced) {
    const ScratchFolder folder;
    const fs::path pipe = folder.path() / "pipe.sdi";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // A plain open of a pipe blocks until its other end is opened, which nobody does here, so the
    // run would hang instead of failing.
    EXPECT_FALSE(os::readFile(pipe));
    EXPECT_FALSE(os::writeFile(pipe, "preset"));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

} // namespace
} // namespace sonadrift::test
