// The system converts between the clipboard's wide and narrow text formats, so the wide one reaches every program.
#include "platform/os/Clipboard.h"

#include "platform/os/windows/Native.h"

#include <algorithm>

namespace sonadrift::os {

namespace {

class OpenedClipboard {
public:
    // Other programs open it for a moment after each change.
    OpenedClipboard() {
        constexpr int retries = 5;
        constexpr DWORD pauseMs = 5;
        for (int retry = 0; !opened && retry < retries; ++retry) {
            Sleep(pauseMs);
            opened = OpenClipboard(nullptr);
        }
    }

    ~OpenedClipboard() {
        if (opened)
            CloseClipboard();
    }

    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    explicit operator bool() const { return opened; }

private:
    bool opened = OpenClipboard(nullptr);
};

} // namespace

std::optional<std::string> readClipboard() {
    const OpenedClipboard clipboard;
    const HGLOBAL memory = clipboard ? GetClipboardData(CF_UNICODETEXT) : nullptr;
    const auto* characters = memory ? static_cast<const wchar_t*>(GlobalLock(memory)) : nullptr;
    if (!characters)
        return std::nullopt;

    const std::wstring_view block(characters, GlobalSize(memory) / sizeof(wchar_t));
    std::string text = utf8FromWide(block.substr(0, block.find(L'\0')));
    GlobalUnlock(memory);
    return text;
}

bool writeClipboard(std::string_view text) {
    const std::wstring wide = wideFromUtf8(text) + L'\0';
    const OpenedClipboard clipboard;
    if (!clipboard || !EmptyClipboard())
        return false;

    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, wide.size() * sizeof(wchar_t));
    if (!memory)
        return false;
    std::ranges::copy(wide, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);

    if (SetClipboardData(CF_UNICODETEXT, memory))
        return true; // The memory now belongs to the clipboard.
    GlobalFree(memory);
    return false;
}

} // namespace sonadrift::os
