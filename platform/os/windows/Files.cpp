/*
 * Creates new files, moves one file over another and converts paths to and from UTF-8. Failure
 * comes back as false, without the system's reason.
 */
#include "platform/os/Files.h"

#include "platform/os/Seam.h"
#include "platform/os/windows/Native.h"

namespace sonadrift::os {

bool writeNewFile(const std::filesystem::path& file, std::string_view bytes) {
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;

    DWORD written = 0;
    // A size too large for a DWORD is cut by the cast, so the comparison with the full size then
    // fails.
    const bool complete = WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                          written == bytes.size() && FlushFileBuffers(handle);
    // The close comes first in the expression, so the handle is released even when the write has
    // failed.
    return CloseHandle(handle) && complete;
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::filesystem::path pathFromUtf8(std::string_view text) {
    return wideFromUtf8(text);
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return utf8FromWide(path.native());
}

} // namespace sonadrift::os
