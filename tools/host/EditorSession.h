// EditorSession: an effect's view, open in a window of its own for as long as the session lives. What the editor
// reports to the host is noted by the instance's handler.
#pragma once

#include "tools/host/HostWindow.h"
#include "tools/host/Instance.h"
#include "tools/host/OfferedRunLoop.h"

#include <functional>

namespace sonadrift::host {

// [user-interface thread] Nothing happens in the editor unless the loop is run.
class EditorSession final : private vst3::Extended<OfferedRunLoop, vst3::IPlugFrame> {
public:
    // How the host answers a view that asks for another size. Hosts differ in this, and an editor has to suit them all.
    enum class Resizing {
        grants,              // Resizes the window and calls onSize.
        comparesWithView,    // Only a size that getSize does not answer resizes the window; onSize follows only if
                             // getSize still answers another size then.
        grantsWithoutOnSize, // Resizes the window and answers ok, but never calls onSize.
        answersAnotherSize,  // Resizes the window to a height of its own, 600, and calls onSize with that.
        refuses,             // Answers false and leaves the window as it is.
    };

    // The window is made at the size that the view answers before it is attached. A host may do more in between, such
    // as loading a state, which beforeAttaching stands for.
    EditorSession(const Instance& instance, EventLoop& loop, Resizing resizing = Resizing::grants,
                  const std::string& title = "Sonadrift", const std::function<void()>& beforeAttaching = {});
    ~EditorSession() override;

    vst3::ViewRect size() const; // As the view gives it now.

    const vst3::Ref<vst3::IPlugView> view;
    HostWindow window;
    std::vector<vst3::ViewRect> requestedSizes; // Every one, whatever the answer.

private:
    vst3::Result resizeView(vst3::IPlugView* resized, vst3::ViewRect* newSize) override;

    const Resizing resizing;
};

} // namespace sonadrift::host
