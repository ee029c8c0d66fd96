// Where things are on this machine.
#pragma once

#include <filesystem>

namespace sonadrift::os {

// Holds the banks and the presets folder: the setting "Path", or the system's usual place. It need not exist.
std::filesystem::path installFolder();

// The user's desktop, or the home folder where there is none.
std::filesystem::path desktopFolder();

} // namespace sonadrift::os
