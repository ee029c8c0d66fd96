// The module's open windows, and the hook that hands a wheel turn to the one under the pointer. [window's thread]
#pragma once

#include <windows.h>

namespace sonadrift::os {

// The hook never outlives the last window, as its code may be unloaded right afterwards.
void addFrameWindow(HWND window);
void removeFrameWindow(HWND window);

// Both do nothing while gMouseWheelHookEnabled is off.
void installMouseWheelHook();
void removeMouseWheelHook();

} // namespace sonadrift::os
