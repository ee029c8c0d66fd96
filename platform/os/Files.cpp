#include "platform/os/Files.h"

#include "platform/os/Seam.h"
#include "platform/os/Thread.h"

#include <chrono>
#include <fstream>

namespace sonadrift::os {

namespace fs = std::filesystem;

namespace {

// The clock alone is too coarse to keep apart two instances that save at once.
std::string draftName() {
    const auto moment = std::chrono::system_clock::now().time_since_epoch().count();
    const auto thread = static_cast<std::uintptr_t>(currentThreadId());
    return ".sonadrift-" + std::to_string(thread) + "-" + std::to_string(moment) + ".tmp";
}

// A rename asks only the folder for permission, so it would also do away with a protected file or a device.
bool mayBeReplaced(fs::file_status file) {
    return fs::is_regular_file(file) && (file.permissions() & fs::perms::owner_write) != fs::perms::none;
}

} // namespace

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
    const fs::file_status old = fs::status(target, error);
    if (!target.has_filename() || (fs::exists(old) && !mayBeReplaced(old)))
        return false;

    const fs::path draft = target.parent_path() / draftName();
    if (writeNewFile(draft, bytes)) {
        if (fs::exists(old))
            fs::permissions(draft, old.permissions(), error);
        if (replaceFile(draft, target))
            return true;
    }
    fs::remove(draft, error);
    return false;
}

} // namespace sonadrift::os
