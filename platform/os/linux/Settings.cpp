#include "platform/os/Settings.h"

#include "platform/os/Files.h"
#include "platform/os/linux/UserFolders.h"

namespace sonadrift::os {

std::optional<std::string> readSetting(std::string_view name) {
    std::string text = readFile(settingsFolder() / name).value_or("");

    // A file written by hand ends in a line break.
    text.resize(std::string_view(text.c_str()).find_last_not_of("\r\n") + 1);
    return text.empty() ? std::nullopt : std::optional(text);
}

bool writeSetting(std::string_view name, std::string_view text) {
    std::error_code error;
    std::filesystem::create_directories(settingsFolder(), error);
    return writeFile(settingsFolder() / name, text);
}

} // namespace sonadrift::os
