// ScratchFolder: an empty temporary folder that goes away with its contents.
#pragma once

#include <filesystem>
#include <string_view>

namespace sonadrift::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

    // Writes a file below the folder, with the folders that lead to it, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& relativePath, std::string_view bytes) const;

private:
    std::filesystem::path folder;
};

} // namespace sonadrift::test
