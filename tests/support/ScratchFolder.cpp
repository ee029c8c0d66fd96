/*
 * Makes a randomly named folder among the system's temporary files, and removes it with its
 * contents.
 */
#include "tests/support/ScratchFolder.h"

#include <fstream>
#include <random>
#include <string>

namespace sonadrift::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::random_device random;
    // create_directory() returns false if the folder already exists, so a taken name leads to
    // another try.
    do {
        folder = fs::temp_directory_path() / ("sonadrift-" + std::to_string(random()));
    } while (!fs::create_directory(folder));
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

fs::path ScratchFolder::write(const fs::path& relativePath, std::string_view bytes) const {
    fs::path file = folder / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace sonadrift::test
