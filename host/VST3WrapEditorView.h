// VST3WrapEditorView: shows the effect's editor in a host's window. The editor belongs to the effect and outlives the
// view, which only opens it, idles it, tells the host of its size and closes it again.
#pragma once

#include "platform/effect/AEffEditor.h"
#include "platform/vst3/VSTGUIEditor.h"

namespace sonadrift {

// [user-interface thread]
class VST3WrapEditorView final : public vst3::Extended<vst3::VSTGUIEditor, vst3::IParameterFinder> {
public:
    // The view holds a reference to the controller, and that keeps the editor alive.
    VST3WrapEditorView(vst3::IEditController& controller, AEffEditor& editor);
    ~VST3WrapEditorView() override { removed(); }

    vst3::Result onWheel(float distance) override;
    vst3::Result findParameter(std::int32_t x, std::int32_t y, vst3::ParamID* id) override;
    int notify(std::string_view message) override;

private:
    bool open(void* parent) override;
    void close() override { editor.close(); }
    vst3::ViewRect frameRect() const override;

    AEffEditor& editor;
};

} // namespace sonadrift
