// Desktop: a user at the real screen, whose pointer and keys reach a window by the system's own road.
// An action has been queued when it returns; run the event loop until its effect shows.
#pragma once

#include "platform/os/Window.h"
#include "tools/host/EventLoop.h"
#include "tools/host/HostWindow.h"

#include <string_view>

namespace sonadrift::test {

// Points are relative to the inside of the host's window. Flags are os::InputFlag values.
class Desktop {
public:
    explicit Desktop(const host::HostWindow& window) : window(window) {}
    ~Desktop() { release(held); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void moveTo(int x, int y) const { movePointer(onScreen(x, y)); }

    // Buttons and modifier keys alike. The keys go down first and come up last.
    void press(std::uint32_t flags = os::leftButton);
    void release(std::uint32_t flags = os::leftButton);

    void click(int x, int y, std::uint32_t flags = os::leftButton);
    void drag(int fromX, int fromY, int toX, int toY, std::uint32_t flags = os::leftButton);

    // A busy machine may part the two clicks, so they are repeated, as a user would, until they have had their effect.
    static bool doubleClickUntil(host::EventLoop& loop, const std::function<bool()>& effect);
    static void turnWheel(int notches); // Positive is away from the user.

    static void type(std::u16string_view text);
    static void type(os::Key key);

    std::uint32_t pixel(int x, int y) const { return screenPixel(onScreen(x, y)); } // 0xRRGGBB

private:
    os::ScreenPoint onScreen(int x, int y) const;

    static void doubleClick();
    static void movePointer(os::ScreenPoint position);
    static void setHeld(os::InputFlag flag, bool down);
    static std::uint32_t screenPixel(os::ScreenPoint position);

    const host::HostWindow& window;
    std::uint32_t held = 0;
};

} // namespace sonadrift::test
