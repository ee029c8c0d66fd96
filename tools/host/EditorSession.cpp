#include "tools/host/EditorSession.h"

#include <stdexcept>

namespace sonadrift::host {

using namespace vst3;

namespace {

Ref<IPlugView> createView(const Instance& instance) {
    auto view = Ref<IPlugView>::adopt(instance.controller->createView("editor"));
    if (!view || view->isPlatformTypeSupported(kPlatformType) != Result::ok)
        throw std::runtime_error("the plug-in has no editor for this system");
    return view;
}

} // namespace

EditorSession::EditorSession(const Instance& instance, EventLoop& loop, const std::string& title)
    : Extended(loop), view(createView(instance)), window(title, size().width(), size().height()) {
    view->setFrame(this);
    if (view->attached(window.nativeHandle(), kPlatformType) != Result::ok)
        throw std::runtime_error("the editor does not open");
}

EditorSession::~EditorSession() {
    view->removed();
    view->setFrame(nullptr);
}

ViewRect EditorSession::size() const {
    ViewRect current{};
    view->getSize(&current);
    return current;
}

Result EditorSession::resizeView(IPlugView* resized, ViewRect* newSize) {
    requestedSizes.push_back(*newSize);
    window.resize(newSize->width(), newSize->height());
    return resized->onSize(newSize);
}

} // namespace sonadrift::host
