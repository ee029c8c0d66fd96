// The view's part of the binary interface: an editor inside a host's window and, on Linux, the loop that serves it.
#pragma once

#include "platform/vst3/Processor.h"

namespace sonadrift::vst3 {

// The kind of parent window that a view is attached to.
#ifdef _WIN32
constexpr const char* kPlatformType = "HWND";
#else
constexpr const char* kPlatformType = "X11EmbedWindowID";
#endif

struct ViewRect {
    int width() const noexcept { return right - left; }
    int height() const noexcept { return bottom - top; }
    bool operator==(const ViewRect&) const = default;

    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct IPlugView;

struct IPlugFrame : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("367FAF01AFA946938D4DA2A0ED0882A3");

    virtual Result resizeView(IPlugView* view, ViewRect* size) = 0;
};

struct IPlugView : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("5BC32507D06049EAA6151B522B755B29");

    virtual Result isPlatformTypeSupported(const char* type) = 0;
    virtual Result attached(void* parent, const char* type) = 0;
    virtual Result removed() = 0;
    virtual Result onWheel(float distance) = 0;
    virtual Result onKeyDown(char16_t character, std::int16_t virtualKey, std::int16_t modifiers) = 0;
    virtual Result onKeyUp(char16_t character, std::int16_t virtualKey, std::int16_t modifiers) = 0;
    virtual Result getSize(ViewRect* size) = 0;
    virtual Result onSize(ViewRect* size) = 0;
    virtual Result onFocus(Bool8 focused) = 0;
    virtual Result setFrame(IPlugFrame* frame) = 0;
    virtual Result canResize() = 0; // Whether the user may drag the size.
    virtual Result checkSizeConstraint(ViewRect* size) = 0;
};

struct IParameterFinder : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("0F618302215D4587A512073C77B9D383");

    virtual Result findParameter(std::int32_t x, std::int32_t y, ParamID* id) = 0;
};

struct IEventHandler : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("561E65C913A0496F813A2C35654D7983");

    virtual void onFDIsSet(std::int32_t fileDescriptor) = 0;
};

struct ITimerHandler : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("10BDD94F41424774821FAD8FECA72CA9");

    virtual void onTimer() = 0;
};

struct IRunLoop : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("18C3536697764F1A9C5B83857A871389");

    virtual Result registerEventHandler(IEventHandler* handler, std::int32_t fileDescriptor) = 0;
    virtual Result unregisterEventHandler(IEventHandler* handler) = 0;
    virtual Result registerTimer(ITimerHandler* handler, std::uint64_t periodMs) = 0;
    virtual Result unregisterTimer(ITimerHandler* handler) = 0;
};

} // namespace sonadrift::vst3
