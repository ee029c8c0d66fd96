/*
 * Opens a plug-in's view in a host window and plays the host's part when the view asks for another
 * size. The view is created first, because the window takes its size from it. During the session,
 * resizeView notes each request and then answers in the manner that the chosen Resizing
 * prescribes.
 */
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

EditorSession::EditorSession(const Instance& instance, EventLoop& loop, Resizing resizing, const std::string& title,
                             const std::function<void()>& beforeAttaching)
    : Extended(loop), view(createView(instance)), window(title, size().width(), size().height()), resizing(resizing) {
    // The frame is set before attaching, so that a view can already ask for a size while it
    // attaches.
    view->setFrame(this);
    if (beforeAttaching)
        beforeAttaching();
    if (view->attached(window.nativeHandle(), kPlatformType) != Result::ok)
        throw std::runtime_error("the editor does not open");
}

EditorSession::~EditorSession() {
    // The view leaves the window here, while both still exist; the members are destroyed only
    // after this body.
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
    // Asks the view afresh at each call, so the answers before and after the window's resizing can
    // differ.
    const auto answered = [resized] {
        ViewRect current{};
        resized->getSize(&current);
        return HostWindow::Size{current.width(), current.height()};
    };
    const HostWindow::Size asked{newSize->width(), newSize->height()};

    switch (resizing) {
    case Resizing::grants: window.resize(asked.width, asked.height); return resized->onSize(newSize);
    case Resizing::comparesWithView:
        if (answered() == asked)
            return Result::ok;
        window.resize(asked.width, asked.height);
        // A view that has already followed its window needs no onSize.
        return answered() == asked ? Result::ok : resized->onSize(newSize);
    case Resizing::grantsWithoutOnSize: window.resize(asked.width, asked.height); return Result::ok;
    case Resizing::answersAnotherSize: {
        constexpr int ownHeight = 600;
        window.resize(asked.width, ownHeight);
        ViewRect given{0, 0, asked.width, ownHeight};
        return resized->onSize(&given);
    }
    case Resizing::refuses: return Result::no;
    }
    return Result::no;
}

} // namespace sonadrift::host
