/*
 * Builds clicks and drags from pointer moves and from single presses and releases, which each
 * system carries out in its own way. Points are first shifted by the window's place on the screen.
 * What has been pressed stays in held until it is released, so the destructor can let go of
 * whatever is left.
 */
#include "tests/support/Desktop.h"

namespace sonadrift::test {

void Desktop::press(std::uint32_t flags) {
    for (const auto flag :
         {os::shiftKey, os::controlKey, os::altKey, os::leftButton, os::middleButton, os::rightButton}) {
        if (flags & flag)
            setHeld(flag, true);
    }
    held |= flags;
}

void Desktop::release(std::uint32_t flags) {
    for (const auto flag :
         {os::rightButton, os::middleButton, os::leftButton, os::altKey, os::controlKey, os::shiftKey}) {
        if (flags & flag)
            setHeld(flag, false);
    }
    held &= ~flags;
}

void Desktop::click(int x, int y, std::uint32_t flags) {
    moveTo(x, y);
    press(flags);
    release(flags);
}

void Desktop::drag(int fromX, int fromY, int toX, int toY, std::uint32_t flags) {
    moveTo(fromX, fromY);
    press(flags);
    moveTo(toX, toY);
    release(flags);
}

bool Desktop::doubleClickUntil(host::EventLoop& loop, const std::function<bool()>& effect) {
    constexpr int attempts = 6;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        doubleClick();
        // Each attempt waits a sixth of the usual patience, so the six together share one ordinary
        // wait.
        if (loop.runUntil(effect, host::EventLoop::usualPatience / attempts))
            return true;
    }
    return false;
}

os::ScreenPoint Desktop::onScreen(int x, int y) const {
    const os::ScreenPoint corner = window.screenPosition();
    return {corner.x + x, corner.y + y};
}

} // namespace sonadrift::test
