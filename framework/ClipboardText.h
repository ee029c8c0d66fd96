// Text on the clipboard, which is how an LFO curve travels between graphs, instances and forum posts.
#pragma once

#include "platform/os/Clipboard.h"

namespace sonadrift {

constexpr std::size_t maxClipboardTextBytes = 4095;

// [window's thread] The start of the clipboard's text, or nothing when it holds none.
inline std::optional<std::string> getClipboardText() {
    const auto text = os::readClipboard();
    return text ? std::optional(text->substr(0, maxClipboardTextBytes)) : std::nullopt;
}

// [window's thread] Answers whether the clipboard now holds the text.
inline bool setClipboardText(std::string_view text) {
    return os::writeClipboard(text);
}

} // namespace sonadrift
