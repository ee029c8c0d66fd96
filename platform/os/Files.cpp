#include "platform/os/Files.h"

#include "platform/os/Seam.h"

#include <chrono>
#include <fstream>

namespace sonadrift::os {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > maxFileBytes)
        return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    // Renaming onto a link would cut it, so the file that it leads to is replaced instead.
    std::error_code error;
    const fs::path target = fs::is_symlink(file, error) ? fs::canonical(file, error) : file;
    if (!target.has_filename())
        return false;

    const auto moment = std::chrono::system_clock::now().time_since_epoch().count();
    const fs::path draft = target.parent_path() / (".sonadrift-" + std::to_string(moment) + ".tmp");
    if (writeNewFile(draft, bytes) && replaceFile(draft, target))
        return true;
    fs::remove(draft, error);
    return false;
}

} // namespace sonadrift::os
