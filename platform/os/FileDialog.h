// FileDialog: asks the user for a file with the system's own dialog.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sonadrift::os {

struct FileRequest {
    enum class Purpose { load, save };

    Purpose purpose = Purpose::load;
    std::string title;
    std::string extension;             // Without the dot. A name to save under gets it when it has none.
    std::filesystem::path initialPath; // A folder to load from, or a proposed file to save to.
};

// [window's thread] The answer comes later, from the host's event loop, so the host stays alive meanwhile and may
// even close the editor: destroying the object closes the dialog, and then no answer comes.
class FileDialog {
public:
    // Called once, with nothing when the user cancels or no dialog can be shown. It may destroy the object.
    using Answer = std::function<void(std::optional<std::filesystem::path>)>;

    FileDialog(const FileRequest& request, void* ownerWindow, Answer answer);
    ~FileDialog();

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace sonadrift::os
