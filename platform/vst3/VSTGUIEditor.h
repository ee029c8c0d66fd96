// VSTGUIEditor: the plug view's protocol for an editor of a size of its own choosing: attaching and removing, the
// host's frame and run loop, and a timer that runs while the view is attached.
#pragma once

#include "platform/os/Timer.h"
#include "platform/vst3/Controller.h"
#include "platform/vst3/HostRunLoop.h"
#include "platform/vst3/Object.h"

#include <optional>

namespace sonadrift::vst3 {

// [user-interface thread] A derived class calls removed() in its destructor, for the host that forgets to.
class VSTGUIEditor : public Object<IPlugView> {
public:
    static constexpr std::string_view timerFired = "timer fired";

    explicit VSTGUIEditor(IEditController& controller) : controller(&controller) {}

    Result isPlatformTypeSupported(const char* type) override;
    Result attached(void* parent, const char* type) override;
    Result removed() override;
    Result getSize(ViewRect* size) override;
    Result onSize(ViewRect* size) override;
    Result setFrame(IPlugFrame* frame) override;

    // Keys and focus arrive through the editor's own window.
    Result onKeyDown(char16_t /*character*/, std::int16_t /*key*/, std::int16_t /*modifiers*/) override {
        return Result::no;
    }
    Result onKeyUp(char16_t /*character*/, std::int16_t /*key*/, std::int16_t /*modifiers*/) override {
        return Result::no;
    }
    Result onFocus(Bool8 /*focused*/) override { return Result::no; }
    Result canResize() override { return Result::no; }
    Result checkSizeConstraint(ViewRect* /*size*/) override { return Result::no; }

    virtual int notify(std::string_view message) = 0; // Answers 1 for a message that it knows, else 0.

protected:
    virtual bool open(void* parent) = 0;
    virtual void close() = 0;
    // The size that the editor has now, or will open at while it is closed, with its corner at 0, 0.
    virtual ViewRect frameRect() const = 0;

    // [timer] Asks the host for the editor's size when it differs from the agreed one. A size that the host did not
    // agree to is asked for again only once the editor has changed in between, and none until the host gives a frame.
    void followEditorSize();

    std::chrono::milliseconds timerPeriod{100};

private:
    void tick();
    void requestSize(ViewRect size);

    Ref<IEditController> controller;
    IPlugFrame* plugFrame = nullptr; // Not counted: the frame owns the view, and some hosts free it without notice.
    std::unique_ptr<HostRunLoop> runLoop;
    std::optional<os::Timer> timer;
    bool editorOpen = false;

    ViewRect rect{};                         // While attached, the size that the host has agreed to.
    std::optional<ViewRect> toldWhileClosed; // What getSize answered last while closed: the host's window, if any.
    std::optional<ViewRect> askedFor;        // The last size asked for, while the editor's differs from the agreed one.
    bool hostSized = false;                  // The host has called onSize since the last request.
};

} // namespace sonadrift::vst3
