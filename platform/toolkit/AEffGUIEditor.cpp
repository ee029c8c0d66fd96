// Passes the host's calls on to the frame, for as long as there is one.
#include "platform/toolkit/AEffGUIEditor.h"

#include "platform/effect/Relaxed.h"
#include "platform/os/BusyScope.h"

#include <utility>

namespace sonadrift {
namespace {

Relaxed<int> knobMode{kCircularMode};

} // namespace

AEffGUIEditor::~AEffGUIEditor() {
    setFrame(nullptr);
}

void AEffGUIEditor::close() {
    setFrame(nullptr);
}

void AEffGUIEditor::setFrame(std::shared_ptr<CFrame> newFrame) {
    // The editor still counts as open while the controls report their cancelled gestures.
    if (const std::shared_ptr<CFrame> former = frame)
        former->close();
    frame = std::move(newFrame);
}

void AEffGUIEditor::idle() {
    if (!frame || inIdle)
        return;

    const os::BusyScope scope(inIdle);
    frame->idle();
}

bool AEffGUIEditor::onKeyDown(const VstKeyCode& key) {
    return frame && frame->onKeyDown(key) > 0;
}

bool AEffGUIEditor::onKeyUp(const VstKeyCode& key) {
    return frame && frame->onKeyUp(key) > 0;
}

bool AEffGUIEditor::onWheel(float distance) {
    return frame && frame->turnWheel(distance);
}

void AEffGUIEditor::setKnobMode(int mode) {
    knobMode = mode;
}

int AEffGUIEditor::getKnobMode() const {
    return knobMode;
}

} // namespace sonadrift
