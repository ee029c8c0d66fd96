// Keeps a request for a file until the system's dialog, or whoever stands in for it, answers.
#include "platform/toolkit/CFileSelector.h"

#include "platform/toolkit/CFrame.h"

#include <utility>

namespace sonadrift {

void CFileSelector::run(const os::FileRequest& request, OnChosen onChosen) {
    if (pendingRequest || frame.isClosed())
        return;

    pendingRequest = request;
    pendingAction = std::move(onChosen);
    if (frame.hasWindow())
        dialog = std::make_unique<os::FileDialog>(request, frame.getSystemWindow(),
                                                  [this](const auto& file) { answer(file); });
}

void CFileSelector::answer(const std::optional<std::filesystem::path>& file) {
    const CFrame::Dispatch dispatch(frame);
    const OnChosen action = std::exchange(pendingAction, nullptr);
    pendingRequest.reset();
    const auto finishedDialog = std::move(dialog);
    if (file && action)
        action(*file);
}

} // namespace sonadrift
