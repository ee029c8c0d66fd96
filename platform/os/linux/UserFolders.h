// The user's folders, by the desktop's conventions.
#pragma once

#include <filesystem>

namespace sonadrift::os {

std::filesystem::path settingsFolder();

} // namespace sonadrift::os
