// What a view is told about the mouse, and what it answers.
#pragma once

#include "platform/os/Window.h"

#include <cstdint>

namespace sonadrift {

using CButtons = std::uint32_t;

constexpr CButtons kLButton = os::leftButton;
constexpr CButtons kMButton = os::middleButton;
constexpr CButtons kRButton = os::rightButton;
constexpr CButtons kShift = os::shiftKey;
constexpr CButtons kControl = os::controlKey;
constexpr CButtons kAlt = os::altKey;
constexpr CButtons kApple = 128;
constexpr CButtons kDoubleClick = os::doubleClick;

constexpr CButtons kMouseButtons = kLButton | kMButton | kRButton;
constexpr CButtons kModifierKeys = kShift | kControl | kAlt | kApple;

enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled = 1,    // After a press: the view gets the moves and the release, wherever they happen.
    kMouseEventNotHandled = 2, // After a press: it is offered to the views below.
    kMouseDownEventHandledButDontNeedMovedOrUpEvents = 3,
};

enum CMouseWheelAxis { kMouseWheelAxisX, kMouseWheelAxisY };

} // namespace sonadrift
