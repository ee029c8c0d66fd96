// Plain text on the system's clipboard, as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonadrift::os {

// [window's thread] Nothing when the clipboard cannot be had or holds no text.
std::optional<std::string> readClipboard();

// [window's thread] Answers whether the clipboard now holds the text.
bool writeClipboard(std::string_view text);

} // namespace sonadrift::os
