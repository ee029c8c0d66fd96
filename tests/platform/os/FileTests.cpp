// Whole files in and out: a save either happens completely or leaves everything as it was.
#include "platform/os/Files.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace sonadrift::test {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::ElementsAre;

class FileTest : public testing::Test {
protected:
    // Names come in whatever order directory_iterator yields, so the tests here compare the result
    // with a single name.
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(os::utf8FromPath(entry.path().filename()));
        return names;
    }

    ScratchFolder folder;
};

TEST_F(FileTest, KeepsEveryByteUnderANameInAnyScript) {
    const std::string name = "Größe 音 🎵.sdb";
    const fs::path file = folder.path() / os::pathFromUtf8(name);
    EXPECT_EQ(file.filename(), fs::path(u8"Größe 音 🎵.sdb"));

    // The texts shrink from ten bytes to four to none, so a write that left the tail of the
    // previous content in place would show. The sv suffix keeps the zero byte, at which a plain
    // literal would end.
    for (const std::string_view bytes : {"ZIP \0\r\n\x1A\xFF\n"sv, "less"sv, ""sv}) {
        ASSERT_TRUE(os::writeFile(file, bytes));
        EXPECT_EQ(os::readFile(file), bytes);
        // A temporary file left over from the save would show up as a second name.
        EXPECT_THAT(namesInFolder(), ElementsAre(name));
    }
}

TEST_F(FileTest, ReadsOnlyRegularFilesOfSensibleSize) {
    const fs::path huge = folder.write("huge", "");
    // Extends the file to one byte past the limit without writing any content.
    fs::resize_file(huge, os::maxFileBytes + 1);

    for (const fs::path& file :
         {huge, folder.path(), folder.path() / "missing", fs::path(), os::pathFromUtf8("\xFF\xC3")})
        EXPECT_FALSE(os::readFile(file)) << os::utf8FromPath(file);
}

TEST_F(FileTest, AFailedSaveSaysSoAndLeavesNothingBehind) {
    const fs::path inside = folder.write("taken/inside", "kept");

    // One target is a folder, one lies in a folder that does not exist, and one ends in a
    // separator and so has no file name.
    for (const fs::path& file : {folder.path() / "taken", folder.path() / "missing/bank.sdb", folder.path() / ""})
        EXPECT_FALSE(os::writeFile(file, "bank")) << file;
    EXPECT_THAT(namesInFolder(), ElementsAre("taken"));
    EXPECT_EQ(os::readFile(inside), "kept");
}

TEST_F(FileTest, AWriteProtectedFileIsNotReplaced) {
    const fs::path file = folder.write("bank.sdb", "precious");
    // On POSIX, renaming over a file needs write permission for the folder but not for the file,
    // so a save that ends in a rename has to look at the old file's permissions itself.
    fs::permissions(file, fs::perms::owner_read);

    EXPECT_FALSE(os::writeFile(file, "bank"));
    EXPECT_EQ(os::readFile(file), "precious");
    // Windows refuses to delete a read-only file, so the permission is given back before the
    // folder is cleared away.
    fs::permissions(file, fs::perms::owner_all);
}

TEST_F(FileTest, SavesAtTheSameMomentDoNotSpoilEachOther) {
    // Each thread writes its own file's name as the content, so a temporary file shared by both
    // saves would show up as the wrong text. A failed round clears the flag for good, but the
    // remaining rounds still run.
    const auto saveOften = [this](const std::string& name) {
        bool intact = true;
        for (int round = 0; round < 20; ++round)
            intact &= os::writeFile(folder.path() / name, name) && os::readFile(folder.path() / name) == name;
        return intact;
    };
    // Without the async policy the task might wait until get() and run after the other saves
    // instead of beside them.
    auto other = std::async(std::launch::async, saveOften, "one");
    EXPECT_TRUE(saveOften("another"));
    EXPECT_TRUE(other.get());
}

} // namespace
} // namespace sonadrift::test
