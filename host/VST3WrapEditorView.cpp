#include "host/VST3WrapEditorView.h"

#include "framework/ParamId.h"

namespace sonadrift {

using namespace vst3;

VST3WrapEditorView::VST3WrapEditorView(IEditController& controller, AEffEditor& editor)
    : Extended(controller), editor(editor) {
    timerPeriod = std::chrono::milliseconds(10);
}

// A host may hold several views, but there is one editor, and it stays with the view that has it open.
bool VST3WrapEditorView::open(void* parent) {
    if (editor.isOpen())
        return false;

    // Left half open, the editor would refuse every later view.
    const bool shown = guarded([&] { return okIf(editor.open(parent) && editor.hasWindow()); }) == Result::ok;
    if (!shown)
        editor.close();
    return shown;
}

ViewRect VST3WrapEditorView::frameRect() const {
    const ERect bounds = editor.getRect();
    return {0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

int VST3WrapEditorView::notify(std::string_view message) {
    if (message != timerFired)
        return 0;

    editor.idle();
    followEditorSize();
    return 1;
}

Result VST3WrapEditorView::onWheel(float distance) {
    return guarded([&] { return okIf(editor.onWheel(distance)); });
}

Result VST3WrapEditorView::findParameter(std::int32_t x, std::int32_t y, ParamID* id) {
    return guarded([&] {
        const std::optional<int> tag = editor.findParameter(x, y);
        if (!id || !tag || !isEffectParameter(*tag))
            return Result::no;
        *id = *tag;
        return Result::ok;
    });
}

} // namespace sonadrift
