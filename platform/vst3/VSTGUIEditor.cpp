#include "platform/vst3/VSTGUIEditor.h"

namespace sonadrift::vst3 {

Result VSTGUIEditor::isPlatformTypeSupported(const char* type) {
    return okIf(type && std::string_view(type) == kPlatformType);
}

Result VSTGUIEditor::attached(void* parent, const char* type) {
    if (editorOpen || isPlatformTypeSupported(type) != Result::ok)
        return Result::no;

    const Result result = guarded([&] {
        runLoop = HostRunLoop::borrowFrom(plugFrame);
        timer.emplace(timerPeriod, [this] { tick(); });
        editorOpen = open(parent);
        return okIf(editorOpen);
    });

    if (result == Result::ok)
        requestSize(frameRect());
    else
        removed();
    return result;
}

Result VSTGUIEditor::removed() {
    return guarded([&] {
        timer.reset();
        const auto servesTheWindowToTheEnd = std::move(runLoop);
        if (std::exchange(editorOpen, false))
            close();
    });
}

void VSTGUIEditor::tick() {
    const Ref<IPlugView> keptAlive(this); // The host may let go of the view while it resizes it.
    guarded([this] { notify(timerFired); });
}

Result VSTGUIEditor::getSize(ViewRect* size) {
    if (!size)
        return Result::invalidArgument;
    *size = rect;
    return Result::ok;
}

Result VSTGUIEditor::onSize(ViewRect* size) {
    if (!size)
        return Result::invalidArgument;
    rect = *size;
    return Result::ok;
}

Result VSTGUIEditor::setFrame(IPlugFrame* frame) {
    plugFrame = frame;
    return guarded([&] {
        if (editorOpen && !runLoop)
            runLoop = HostRunLoop::borrowFrom(frame);
    });
}

void VSTGUIEditor::requestSize(ViewRect size) {
    if (!plugFrame)
        return;
    rect = size;
    plugFrame->resizeView(this, &size);
}

} // namespace sonadrift::vst3
