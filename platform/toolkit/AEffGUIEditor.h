// AEffGUIEditor: the base of an editor that is made of views. It holds the frame and joins it to the effect.
#pragma once

#include "platform/effect/AEffEditor.h"
#include "platform/os/Window.h"
#include "platform/toolkit/CFrame.h"

#include <memory>

namespace sonadrift {

// [window's thread]
class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
public:
    explicit AEffGUIEditor(AudioEffectX& effect) : AEffEditor(effect) {}

    // Closing may call back into the editor, so a subclass that can be destroyed while open closes itself first.
    ~AEffGUIEditor() override;

    ERect getRect() const override { return rect; }
    void close() override; // Safe from inside a listener.
    bool isOpen() const override { return frame != nullptr; }
    bool hasWindow() const override { return frame && frame->hasWindow(); }
    void idle() override;

    bool onKeyDown(const VstKeyCode& key) override;
    bool onKeyUp(const VstKeyCode& key) override;
    bool onWheel(float distance) override;

    CFrame* getFrame() const { return frame.get(); }

    // One mode for all editors of the process.
    static void setKnobMode(int mode);
    int getKnobMode() const override;

    void beginEdit(int tag) override { getEffect().beginEdit(tag); }
    void endEdit(int tag) override { getEffect().endEdit(tag); }

protected:
    void setRect(const ERect& newRect) { rect = newRect; }
    void setFrame(std::shared_ptr<CFrame> newFrame); // How a subclass opens. Closes the one before it.
    std::shared_ptr<CFrame> shareFrame() const { return frame; }

private:
    os::OleScope ole;
    ERect rect;
    std::shared_ptr<CFrame> frame;
    bool inIdle = false;
};

} // namespace sonadrift
