#include "platform/vst3/VSTGUIEditor.h"

namespace sonadrift::vst3 {

Result VSTGUIEditor::isPlatformTypeSupported(const char* type) {
    return okIf(type && std::string_view(type) == kPlatformType);
}

Result VSTGUIEditor::attached(void* parent, const char* type) {
    if (editorOpen || isPlatformTypeSupported(type) != Result::ok)
        return Result::no;

    const Result result = guarded([&] {
        rect = toldWhileClosed.value_or(frameRect()); // The size of the host's window, if it made one from getSize.
        askedFor.reset();
        runLoop = HostRunLoop::borrowFrom(plugFrame);
        timer.emplace(timerPeriod, [this] { tick(); });
        editorOpen = open(parent);
        return okIf(editorOpen);
    });

    // A host that made its window from getSize finds the size unchanged, but others wait for this request.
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
        if (std::exchange(editorOpen, false)) {
            close();
            toldWhileClosed = rect; // A host may attach the view to the same window again without asking.
        }
    });
}

void VSTGUIEditor::tick() {
    const Ref<IPlugView> keptAlive(this); // The host may let go of the view while it resizes it.
    guarded([this] { notify(timerFired); });
}

Result VSTGUIEditor::getSize(ViewRect* size) {
    if (!size)
        return Result::invalidArgument;
    // Hosts make their window from this before they attach the view.
    if (!editorOpen)
        toldWhileClosed = frameRect();
    *size = editorOpen ? rect : *toldWhileClosed;
    return Result::ok;
}

Result VSTGUIEditor::onSize(ViewRect* size) {
    if (!size)
        return Result::invalidArgument;
    rect = *size;
    hostSized = true;
    return Result::ok;
}

Result VSTGUIEditor::setFrame(IPlugFrame* frame) {
    plugFrame = frame;
    return guarded([&] {
        if (editorOpen && !runLoop)
            runLoop = HostRunLoop::borrowFrom(frame);
    });
}

namespace {

bool sameSize(const ViewRect& first, const ViewRect& second) {
    return first.width() == second.width() && first.height() == second.height();
}

} // namespace

void VSTGUIEditor::followEditorSize() {
    if (!editorOpen)
        return;
    const ViewRect size = frameRect();
    if (sameSize(size, rect))
        askedFor.reset();
    else if (!askedFor || !sameSize(size, *askedFor))
        requestSize(size);
}

// A host may compare the size asked for with what getSize answers, and resize its window only when they differ. So
// getSize answers the old size until the host agrees, by calling onSize or by answering ok.
void VSTGUIEditor::requestSize(ViewRect size) {
    if (!plugFrame)
        return;
    const Ref<IPlugView> keptAlive(this); // The host may let go of the view while it resizes it.
    askedFor = size;
    hostSized = false;
    ViewRect asked = size;
    if (plugFrame->resizeView(this, &asked) == Result::ok && !hostSized)
        rect = size;
}

} // namespace sonadrift::vst3
