// The user's stored settings: named UTF-8 texts. On Windows they are values of the registry key
// HKEY_CURRENT_USER\SOFTWARE\Quorvane\Sonadrift, on Linux files in $XDG_CONFIG_HOME/Quorvane/Sonadrift/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonadrift::os {

// Nothing when the setting is missing, unreadable or empty.
std::optional<std::string> readSetting(std::string_view name);

// Answers whether the text was stored.
bool writeSetting(std::string_view name, std::string_view text);

} // namespace sonadrift::os
