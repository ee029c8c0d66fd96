/*
 * Holds the module lookups, bitmap header and text conversions that the other Windows files use.
 */
#include "platform/os/windows/Native.h"

namespace sonadrift::os {

namespace {

HMODULE findThisModule(DWORD counting) {
    // Its address lies inside this module, which is how the system tells which module is meant.
    static constexpr wchar_t anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | counting, &anchor, &module);
    return module;
}

} // namespace

HMODULE thisModule() {
    return findThisModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
}

void pinThisModule() {
    findThisModule(GET_MODULE_HANDLE_EX_FLAG_PIN);
}

BITMAPINFO topDownFormat(int width, int height) {
    // The negative height puts the top row first in memory.
    return {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
}

std::wstring wideFromUtf8(std::string_view text) {
    const auto size = static_cast<int>(text.size());
    // No UTF-8 text has more UTF-16 units than bytes, so one unit a byte is enough.
    std::wstring wide(size, L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string utf8FromWide(std::wstring_view text) {
    // A surrogate pair takes four bytes, but that is for two units.
    constexpr int mostBytesPerUnit = 3;
    const auto size = static_cast<int>(text.size());
    std::string utf8(text.size() * mostBytesPerUnit, '\0');
    utf8.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), size * mostBytesPerUnit, nullptr, nullptr));
    return utf8;
}

} // namespace sonadrift::os
