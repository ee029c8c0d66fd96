/*
 * Keeps settings as strings under one registry key of the current user.
 */
#include "platform/os/Settings.h"

#include "platform/os/windows/Native.h"

namespace sonadrift::os {

namespace {

constexpr const wchar_t* productKey = LR"(SOFTWARE\Quorvane\Sonadrift)";

} // namespace

std::optional<std::string> readSetting(std::string_view name) {
    constexpr std::size_t mostCharacters = 8192;
    std::wstring text(mostCharacters, L'\0');
    // Counted in bytes, not characters. A value that does not fit makes the call fail and reads as
    // missing.
    DWORD bytes = mostCharacters * sizeof(wchar_t);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, productKey, wideFromUtf8(name).c_str(), RRF_RT_REG_SZ,
                                        nullptr, text.data(), &bytes);
    // An empty value counts as not set.
    if (status != ERROR_SUCCESS || text.front() == L'\0')
        return std::nullopt;
    return utf8FromWide(text.substr(0, text.find(L'\0')));
}

bool writeSetting(std::string_view name, std::string_view text) {
    const std::wstring wide = wideFromUtf8(text);
    // The size includes the closing zero, so a text of 3 characters is stored as 8 bytes.
    const auto bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, productKey, wideFromUtf8(name).c_str(), REG_SZ, wide.c_str(), bytes) ==
           ERROR_SUCCESS;
}

} // namespace sonadrift::os
