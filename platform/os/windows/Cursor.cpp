#include "platform/os/Cursor.h"

#include <windows.h>

namespace sonadrift::os {

ScreenPoint cursorPosition() {
    POINT position{};
    GetCursorPos(&position);
    return {position.x, position.y};
}

void setCursorPosition(ScreenPoint position) {
    SetCursorPos(position.x, position.y);
}

void showCursor(bool show) {
    ShowCursor(show);
}

} // namespace sonadrift::os
