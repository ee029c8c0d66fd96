/*
 * Checks that the options persist through the user's stored settings and fall back to defaults
 * where the stored text is of no use. A restart is played by building the options object anew, so
 * whatever a test finds afterwards must have come from the store. The last test covers which
 * default bank is loaded.
 */
#include "framework/SetupOptions.h"

#include "platform/os/Files.h"
#include "platform/os/Resources.h"
#include "platform/os/Settings.h"
#include "tests/framework/SilentEffect.h"
#include "tests/support/FreshUser.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

constexpr std::string_view firstStartGlobals =
    R"({"MouseWheel Sensitivity":0,"Hide Mouse":0,"Sticky Hover":0,"Sync New Extra Range":0,"Pitch values in":0})";

class SetupOptionsTest : public testing::Test {
protected:
    // As when a host has just loaded the module.
    SetupOptions& restart() {
        // Emplacing destroys the previous object first, so no value can survive in memory.
        options.emplace().setDefaults(os::findResource("json", "defaults"));
        return *options;
    }

    FreshUser user;
    std::optional<SetupOptions> options;
};

TEST_F(SetupOptionsTest, SaveTheirDefaultsAtFirstAndEveryChangeAtOnce) {
    restart();
    EXPECT_EQ(os::readSetting("globals"), firstStartGlobals);

    options->setValue("mousewheel sensitivity", 2);
    // Nothing asks for a save between the change and the restart, so setValue itself must have
    // written. Names are found in any case.
    EXPECT_EQ(restart().getValue("MouseWheel Sensitivity"), 2);
    EXPECT_EQ(options->getValue("Unheard Of"), SetupOptions::unknownOption);
}

TEST_F(SetupOptionsTest, ReadAsTheirDefaultsWhereTheStoredTextFails) {
    // Each option is judged alone. The 1 is kept, while 2 is past the two values of its option, -1
    // is below the range and "Sticky Hover" is missing; these three read as 0.
    os::writeSetting("globals", R"({"Hide Mouse":1,"Pitch values in":2,"MouseWheel Sensitivity":-1})");
    EXPECT_EQ(restart().getValue("Hide Mouse"), 1);
    for (const auto* name : {"Pitch values in", "MouseWheel Sensitivity", "Sticky Hover"})
        EXPECT_EQ(options->getValue(name), 0) << name;

    // The first two are valid JSON but not objects. In each case the stored text is replaced by
    // the defaults.
    for (const auto* text : {"[1,2]", "7", "{broken"}) {
        os::writeSetting("globals", text);
        restart();
        EXPECT_EQ(os::readSetting("globals"), firstStartGlobals) << text;
    }
}

TEST_F(SetupOptionsTest, ListThemselvesForThePreferences) {
    EXPECT_EQ(restart().getCount(), 5);
    EXPECT_EQ(options->getName(3), "Sync New Extra Range");
    EXPECT_EQ(options->getName(5), std::nullopt);
    EXPECT_EQ(options->getPage(4), 0);
    EXPECT_EQ(options->getValueCount(0), 3);
    EXPECT_EQ(options->getValueName(4, 1), "%");
    EXPECT_EQ(options->getValueName(4, 2), std::nullopt);
}

TEST_F(SetupOptionsTest, PreferTheUsersBankToTheFactorys) {
    const ScratchFolder scratch;
    // Characters from outside ASCII, so the folder must survive the way into the settings as UTF-8
    // and back.
    const std::filesystem::path folder = scratch.path() / u8"Kl\u00E4nge \u97F3";
    os::writeSetting("Path", os::utf8FromPath(folder));
    const auto firstProgramName = [&folder] {
        SilentEffect effect;
        // The returned path is the user's bank in each case, even when the factory's was loaded or
        // neither exists. A new effect each time keeps an earlier bank's name from showing.
        EXPECT_EQ(SetupOptions::loadDefaultBank("Mine.sdb", "Factory.sdb", effect), folder / "Mine.sdb");
        return effect.getProgramName();
    };

    EXPECT_EQ(firstProgramName(), "-");
    scratch.write(folder / "Factory.sdb", R"({"presets":[{"name":"Factory"}]})");
    EXPECT_EQ(firstProgramName(), "Factory");
    scratch.write(folder / "Mine.sdb", R"({"presets":[{"name":"Mine"}]})");
    EXPECT_EQ(firstProgramName(), "Mine");
}

} // namespace
} // namespace sonadrift::test
