// CFileSelector: asks the user for a file on behalf of a frame, which owns it. [window's thread]
#pragma once

#include "platform/os/FileDialog.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace sonadrift {

class CFrame;

class CFileSelector {
public:
    using OnChosen = std::function<void(const std::filesystem::path&)>;

    explicit CFileSelector(CFrame& frame) : frame(frame) {}

    // Returns at once. The function is called later, and never if the user cancels or the frame closes first.
    // While one request waits, further ones are ignored.
    void run(const os::FileRequest& request, OnChosen onChosen);

    // A frame without a window shows no dialog: its request waits until someone answers in the user's place.
    const std::optional<os::FileRequest>& getPendingRequest() const { return pendingRequest; }
    void answer(const std::optional<std::filesystem::path>& file);

private:
    CFrame& frame;
    std::optional<os::FileRequest> pendingRequest;
    OnChosen pendingAction;
    std::unique_ptr<os::FileDialog> dialog;
};

} // namespace sonadrift
