// Whole files in and out, and file names as text. Nothing here throws, whatever a name or a file holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sonadrift::os {

// The bytes of a regular file; nothing for anything else, for a file that cannot be read or one beyond maxFileBytes.
constexpr std::size_t maxFileBytes = std::size_t{64} << 20;
std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes beside the file and renames, so that it holds either its old bytes or all the new ones.
// A write-protected file is refused.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace sonadrift::os
