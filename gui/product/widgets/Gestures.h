// What a click or a turn of the wheel means, wherever several controls agree on it.
#pragma once

#include "platform/toolkit/CControl.h"

namespace sonadrift {

// The click with which a control returns to its default.
constexpr CButtons resetClick = kLButton | kControl;

constexpr bool holdsAll(CButtons buttons, CButtons wanted) {
    return (buttons & wanted) == wanted;
}

// On a menu whose entry can also be typed, the press that asks for the text field in place of the pop-up.
constexpr bool asksToType(CButtons buttons) {
    return (buttons & kRButton) != 0 || holdsAll(buttons, kLButton | kApple);
}

// [window's thread] The host sees one whole edit.
void reportAsEdit(CControl& control);

// [window's thread] False when the turn is not for this control.
bool turnByWheel(CControl& control, CPoint where, float notches, CButtons buttons);

} // namespace sonadrift
