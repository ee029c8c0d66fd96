#include "platform/os/Folders.h"

#include "platform/os/Files.h"
#include "platform/os/Seam.h"
#include "platform/os/linux/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace sonadrift::os {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view productFolder = "Quorvane/Sonadrift";

// A relative path would depend on the host's working folder, so it counts as unset.
std::optional<fs::path> folderFromVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path homeFolder() {
    if (const auto home = folderFromVariable("HOME"))
        return *home;

    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> room{};
    getpwuid_r(getuid(), &entry, room.data(), room.size(), &found);
    return found ? found->pw_dir : "/";
}

fs::path configFolder() {
    return folderFromVariable("XDG_CONFIG_HOME").value_or(homeFolder() / ".config");
}

// The desktop has a name in the user's language, noted in a line such as XDG_DESKTOP_DIR="$HOME/Bureau".
fs::path namedDesktopFolder() {
    constexpr std::string_view key = "\nXDG_DESKTOP_DIR=\"";
    constexpr std::string_view home = "$HOME/";

    const std::string lines = "\n" + readFile(configFolder() / "user-dirs.dirs").value_or("");
    const std::size_t line = lines.rfind(key);
    if (line == std::string::npos)
        return homeFolder() / "Desktop";

    std::string_view name = std::string_view(lines).substr(line + key.size());
    name = name.substr(0, name.find('"'));
    return homeFolder() / (name.starts_with(home) ? name.substr(home.size()) : name);
}

} // namespace

fs::path settingsFolder() {
    return configFolder() / productFolder;
}

fs::path usualInstallFolder() {
    return folderFromVariable("XDG_DATA_HOME").value_or(homeFolder() / ".local/share") / productFolder;
}

fs::path desktopFolder() {
    std::error_code error;
    const fs::path desktop = namedDesktopFolder();
    return fs::is_directory(desktop, error) ? desktop : homeFolder();
}

} // namespace sonadrift::os
