// Where Windows keeps the user's things, checked with the system's own calls.
#include "platform/os/Folders.h"
#include "platform/os/Settings.h"
#include "tests/support/FreshUser.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <array>

namespace sonadrift::test {
namespace {

using namespace std::literals;

// Checks settings and folders against the Windows calls themselves: one registry test writes with
// os::writeSetting and reads with the system, the other writes raw values and reads with
// os::readSetting. Both hold a FreshUser while they touch the key below.
constexpr const wchar_t* productKey = LR"(SOFTWARE\Quorvane\Sonadrift)";

TEST(Registry, HoldsASettingAsATextWithItsTerminator) {
    const FreshUser user;
    ASSERT_TRUE(os::writeSetting("globals", "{ü}"));

    std::array<wchar_t, 16> text{};
    DWORD bytes = sizeof text;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, productKey, L"globals", RRF_RT_REG_SZ, nullptr, text.data(), &bytes),
              ERROR_SUCCESS);
    // The suffix sv counts the written zero as well, so four units, or 8 bytes, have to be stored:
    // three characters and the terminator.
    EXPECT_EQ(std::wstring_view(text.data(), bytes / sizeof(wchar_t)), L"{ü}\0"sv);
}

TEST(Registry, MayHoldAnythingThatAnInstallerLeft) {
    struct Case {
        DWORD type;
        std::wstring data;
        std::optional<std::string> expected;
    };
    // Text ends at its first zero or, lacking one, at the end of the data. The 40000 bytes of x
    // are refused, and so is the number, though its 4 bytes would also read as two characters.
    const Case cases[] = {
        {REG_SZ, L"D:\\Unterminated", "D:\\Unterminated"},
        {REG_SZ, L"D:\\\0rest\0"s, "D:\\"},
        {REG_SZ, L"", std::nullopt},
        {REG_SZ, std::wstring(20000, L'x'), std::nullopt},
        {REG_DWORD, L"ab", std::nullopt},
    };
    const FreshUser user;
    for (const auto& [type, data, expected] : cases) {
        // size() leaves out the string's own terminator, so the first case is stored as 30 bytes
        // without one.
        const auto bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        // Written with the system's call, because it takes any type and length.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, productKey, L"Path", type, data.data(), bytes), ERROR_SUCCESS);
        EXPECT_EQ(os::readSetting("Path"), expected) << bytes << " bytes";
    }
}

TEST(Folders, AreTheSystemsUsualOnes) {
    EXPECT_EQ(os::installFolder(), LR"(C:\Program Files\Quorvane\Sonadrift)");

    std::array<wchar_t, MAX_PATH> desktop{};
    // This call expects room for MAX_PATH characters.
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop.data()), S_OK);
    EXPECT_EQ(os::desktopFolder(), desktop.data());
}

} // namespace
} // namespace sonadrift::test
