// Windows sends wheel turns to the window with the keyboard focus. While this switch is on, a hook hands them to
// the editor under the pointer instead. X11 does that by itself, so on Linux the switch has no effect.
#pragma once

#include <atomic>

namespace sonadrift::os {

inline std::atomic<bool> gMouseWheelHookEnabled{true};

} // namespace sonadrift::os
