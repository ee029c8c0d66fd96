// What each system's side supplies to the code that both share. Nothing outside this folder includes it.
#pragma once

#include <filesystem>
#include <string_view>

namespace sonadrift::os {

std::filesystem::path usualInstallFolder();

// Fails when the file exists. The bytes have reached the disk when it succeeds.
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes);

// Puts the source in the target's place in one step.
bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace sonadrift::os
