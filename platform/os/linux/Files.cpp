#include "platform/os/Files.h"

#include "platform/os/Seam.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace sonadrift::os {

bool writeNewFile(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;

    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            break;
    }
    const bool complete = bytes.empty() && fsync(descriptor) == 0;
    return close(descriptor) == 0 && complete;
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

std::filesystem::path pathFromUtf8(std::string_view text) {
    return text;
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return path.native();
}

} // namespace sonadrift::os
