// Stored settings, and the install folder that one of them names.
#include "platform/os/Files.h"
#include "platform/os/Folders.h"
#include "platform/os/Settings.h"
#include "tests/support/FreshUser.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

TEST(Settings, KeepTheirTextsApartAndCountAnEmptyOneAsMissing) {
    const FreshUser user;
    EXPECT_FALSE(os::readSetting("globals"));

    ASSERT_TRUE(os::writeSetting("globals", R"({"Hide Mouse":1})"));
    ASSERT_TRUE(os::writeSetting("Path", "Müller 音"));
    EXPECT_EQ(os::readSetting("globals"), R"({"Hide Mouse":1})");
    EXPECT_EQ(os::readSetting("Path"), "Müller 音");

    // Storing an empty text succeeds, yet reading then gives no value, just as for a setting that
    // was never written.
    ASSERT_TRUE(os::writeSetting("globals", ""));
    EXPECT_FALSE(os::readSetting("globals"));
}

TEST(Settings, PathMovesTheInstallFolder) {
    const FreshUser user;
    // Taken before Path is written, so this is the folder that applies without the setting.
    // Emptying Path below must lead back to it.
    const std::filesystem::path usual = os::installFolder();

    // The folder is asked for again after each write, so a result remembered from the first call
    // would fail here.
    os::writeSetting("Path", "/Klänge/Sonadrift");
    EXPECT_EQ(os::installFolder(), std::filesystem::path(u8"/Klänge/Sonadrift"));
    os::writeSetting("Path", "");
    EXPECT_EQ(os::installFolder(), usual);
}

} // namespace
} // namespace sonadrift::test
