// EditorSession: an effect's view, open in a window of its own for as long as the session lives. What the editor
// reports to the host is noted by the instance's handler.
#pragma once

#include "tools/host/HostWindow.h"
#include "tools/host/Instance.h"
#include "tools/host/OfferedRunLoop.h"

namespace sonadrift::host {

// [user-interface thread] Nothing happens in the editor unless the loop is run.
class EditorSession final : private vst3::Extended<OfferedRunLoop, vst3::IPlugFrame> {
public:
    EditorSession(const Instance& instance, EventLoop& loop, const std::string& title = "Sonadrift");
    ~EditorSession() override;

    vst3::ViewRect size() const; // As the view gives it now.

    const vst3::Ref<vst3::IPlugView> view;
    HostWindow window;
    std::vector<vst3::ViewRect> requestedSizes; // Every one is granted.

private:
    vst3::Result resizeView(vst3::IPlugView* resized, vst3::ViewRect* newSize) override;
};

} // namespace sonadrift::host
