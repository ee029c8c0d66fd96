// The input goes into the system's queue, where that of a real mouse and keyboard goes.
#include "tests/support/Desktop.h"

#include <windows.h>

#include <cstdlib>
#include <map>

namespace sonadrift::test {

namespace {

void sendMouse(DWORD action, int data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = action;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof input);
}

void sendKey(WORD virtualKey, DWORD flags, WORD character = 0) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

void tapKey(WORD virtualKey, DWORD flags = 0, WORD character = 0) {
    sendKey(virtualKey, flags, character);
    sendKey(virtualKey, flags | KEYEVENTF_KEYUP, character);
}

} // namespace

void Desktop::movePointer(os::ScreenPoint position) {
    SetCursorPos(position.x, position.y);

    // Wine's X server follows a move with the state of its own keyboard, on which nothing is held. A round trip and a
    // look at the queue get that over with before a modifier key is pressed.
    screenPixel(position);
    GetQueueStatus(QS_ALLINPUT);
}

void Desktop::setHeld(os::InputFlag flag, bool down) {
    static const std::map<os::InputFlag, WORD> codes = {{os::leftButton, MOUSEEVENTF_LEFTDOWN},
                                                        {os::middleButton, MOUSEEVENTF_MIDDLEDOWN},
                                                        {os::rightButton, MOUSEEVENTF_RIGHTDOWN},
                                                        {os::shiftKey, VK_SHIFT},
                                                        {os::controlKey, VK_CONTROL},
                                                        {os::altKey, VK_MENU}};
    const WORD code = codes.at(flag);
    if (flag < os::shiftKey)
        sendMouse(down ? code : code << 1); // Each button's release is the bit above its press.
    else
        sendKey(code, down ? 0 : KEYEVENTF_KEYUP);
}

void Desktop::doubleClick() {
    for (const bool down : {true, false, true, false})
        setHeld(os::leftButton, down);
}

void Desktop::turnWheel(int notches) {
    for (int turned = 0; turned < std::abs(notches); ++turned)
        sendMouse(MOUSEEVENTF_WHEEL, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
}

void Desktop::type(std::u16string_view text) {
    for (const char16_t character : text) {
        // A character with a key of its own is typed on it, so that it combines with the keys that are held.
        const SHORT key = VkKeyScanW(character);
        if (HIBYTE(key) == 0)
            tapKey(key);
        else
            tapKey(0, KEYEVENTF_UNICODE, character);
    }
}

void Desktop::type(os::Key key) {
    using enum os::Key;
    static const std::map<os::Key, WORD> codes = {{backspace, VK_BACK}, {tab, VK_TAB},     {enter, VK_RETURN},
                                                  {escape, VK_ESCAPE},  {space, VK_SPACE}, {end, VK_END},
                                                  {home, VK_HOME},      {left, VK_LEFT},   {up, VK_UP},
                                                  {right, VK_RIGHT},    {down, VK_DOWN},   {del, VK_DELETE}};
    tapKey(codes.at(key));
}

std::uint32_t Desktop::screenPixel(os::ScreenPoint position) {
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, position.x, position.y);
    ReleaseDC(nullptr, screen);
    return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

} // namespace sonadrift::test
