// The mouse pointer, for controls that hide it during a drag and put it back afterwards. [window's thread]
#pragma once

namespace sonadrift::os {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

ScreenPoint cursorPosition();
void setCursorPosition(ScreenPoint position);

// Calls nest: the pointer shows again once every hide has been matched by a show.
void showCursor(bool show);

} // namespace sonadrift::os
