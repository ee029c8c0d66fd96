// VGEditor's life cycle, and the way of values between the effect and the controls.
#include "gui/framework/VGEditor.h"

#include "framework/NumberText.h"
#include "platform/os/Resources.h"

namespace sonadrift {

namespace {

std::atomic<int> gEditorInstanceCount{0};

} // namespace

VGEditor::VGEditor(AudioEffectX& effect) : AEffGUIEditor(effect) {
    setRect({.bottom = 675, .right = 776});
    ++gEditorInstanceCount;
}

VGEditor::~VGEditor() {
    VGEditor::close();
    if (--gEditorInstanceCount == 0)
        releaseBitmapCache();
}

bool VGEditor::openFromXml(void* parentWindow, std::string_view resourceName) {
    createFrame(parentWindow, this);
    loadXmlResource(resourceName);
    return true;
}

void VGEditor::createFrame(void* parentWindow, iVSTFrameCallbackInterface* callback) {
    VGEditor::close();
    setKnobMode(kLinearMode);

    // Whoever opens the editor shows the current values next, so older ones must not follow them.
    for (DeferredValue& deferred : deferredValues)
        deferred.marked = false;
    windowThread = os::currentThreadId();
    setFrame(std::make_shared<CGFrame>(CRect{0, 0, getRect().right, getRect().bottom}, parentWindow, this, callback));
}

void VGEditor::loadXmlResource(std::string_view name) {
    buildFromXml(os::findResource("xml", name));
}

void VGEditor::buildFromXml(std::string_view text) {
    if (text.empty())
        return;
    createViews(parseXml(text)->firstChild, getFrame(), this);
    viewsCreated();
    collectControls();
}

// Closing ends any gesture, which may still send values here, so the lists are emptied before the views go.
void VGEditor::close() {
    clearControls();
    AEffGUIEditor::close();
    windowThread = os::ThreadId::none;
}

void VGEditor::idle() {
    applyDeferredValues();
    AEffGUIEditor::idle();
}

bool VGEditor::onKeyDown(const VstKeyCode& key) {
    return key.virt != VKEY_TAB && AEffGUIEditor::onKeyDown(key);
}

bool VGEditor::onKeyUp(const VstKeyCode& key) {
    return key.virt != VKEY_TAB && AEffGUIEditor::onKeyUp(key);
}

void VGEditor::setParameter(int index, float value) {
    if (deferValue(index, value))
        return;

    // A page that hides ends the edit on it, and a host may answer that by closing the editor. So the views are kept
    // alive, and the value comes last: a page's wrapper goes with the list.
    const std::shared_ptr<CFrame> keptAlive = shareFrame();
    forEachControl(index, [value](CControl& control) {
        control.setDirty(true);
        control.setValue(value);
    });
}

bool VGEditor::deferValue(int index, float value) noexcept {
    const bool defers = !isWindowThread();
    if (index < 0 || index >= std::ssize(deferredValues))
        return defers;

    // A value on the window's thread replaces one that waits. But the one being applied has come out of this very
    // store, and putting it back could overwrite a newer one.
    DeferredValue& deferred = deferredValues[index];
    if (defers || index != tagBeingApplied)
        deferred.value = value;
    if (defers) {
        deferred.marked.store(true, std::memory_order_release);
        anyValueDeferred.store(true, std::memory_order_release);
    }
    return defers;
}

void VGEditor::applyDeferredValues() {
    if (!isOpen() || !anyValueDeferred.exchange(false, std::memory_order_acquire))
        return;
    for (int index = 0; index < std::ssize(deferredValues); ++index) {
        if (!deferredValues[index].marked.exchange(false, std::memory_order_acquire))
            continue;
        tagBeingApplied = index;
        // Two threads may have told of a parameter in another order than they set it, so the effect is asked.
        setParameter(index, isEffectParameter(index) ? getParameter(index) : deferredValues[index].value.get());
    }
    tagBeingApplied = -1;
}

void VGEditor::valueChanged(CControl& control) {
    getEffect().setParameterAutomated(control.getTag(), control.getValue());
}

std::string VGEditor::getParameterDisplay(int index, int /*flags*/) const {
    return getEffect().getParameterDisplay(index);
}

void VGEditor::setParameterFromText(int index, std::string_view text, int /*flags*/) {
    getEffect().setParameterAutomated(index, static_cast<float>(parseNumber(text)));
}

int VGEditor::onControlMouseDown(int kind, int tag) {
    return frameCallback ? frameCallback->onControlMouseDown(kind, tag) : 0;
}

} // namespace sonadrift
