// The input comes from xdotool, and has reached the X server when that ends.
#include "tests/support/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace sonadrift::test {

namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

// Each caller gets a connection of its own, which closes at the end of the caller's scope.
Connection connect() {
    Connection display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("cannot connect to the X server");
    return display;
}

// The command goes through the shell, so the arguments are built only from numbers and fixed
// names.
void xdotool(const std::string& arguments) {
    if (std::system(("xdotool " + arguments).c_str()) != 0)
        throw std::runtime_error("failed: xdotool " + arguments);
}

// Left to itself, xdotool lends a key to a foreign character and takes it back before the window has looked it up.
void putOnKeyboard(KeySym symbol) {
    // Closing this connection on return also syncs with the server, so the new mapping is in place
    // before xdotool starts.
    const Connection display = connect();
    int firstCode = 0;
    int code = 0;
    XDisplayKeycodes(display.get(), &firstCode, &code);
    // Searches from the highest key code down for one whose first symbol is empty. The loop also
    // stops when the symbol already has a key, so nothing is remapped twice. If no code is spare,
    // the keyboard stays as it is.
    for (; code >= firstCode && XKeysymToKeycode(display.get(), symbol) == 0; --code) {
        int perKey = 0;
        KeySym* present = XGetKeyboardMapping(display.get(), static_cast<KeyCode>(code), 1, &perKey);
        const bool spare = present[0] == NoSymbol;
        XFree(present);
        if (spare) {
            // The same symbol with and without shift, so a held shift key does not change the
            // character.
            KeySym plainAndShifted[] = {symbol, symbol};
            XChangeKeyboardMapping(display.get(), code, 2, plainAndShifted, 1);
            return;
        }
    }
}

} // namespace

void Desktop::movePointer(os::ScreenPoint position) {
    xdotool("mousemove " + std::to_string(position.x) + " " + std::to_string(position.y));
}

void Desktop::setHeld(os::InputFlag flag, bool down) {
    static const std::map<os::InputFlag, std::string> names = {{os::leftButton, "1"},         {os::middleButton, "2"},
                                                               {os::rightButton, "3"},        {os::shiftKey, "Shift_L"},
                                                               {os::controlKey, "Control_L"}, {os::altKey, "Alt_L"}};
    // Relies on the button flags being smaller than the key flags. The left button going down
    // gives "mousedown 1", and shift coming up gives "keyup Shift_L".
    xdotool(std::string(flag < os::shiftKey ? "mouse" : "key") + (down ? "down " : "up ") + names.at(flag));
}

void Desktop::doubleClick() {
    xdotool("click --repeat 2 --delay 0 1");
}

void Desktop::turnWheel(int notches) {
    // X reports the wheel as buttons 4 and 5, so -3 notches become three clicks of button 5.
    xdotool("click --delay 0 --repeat " + std::to_string(std::abs(notches)) + (notches > 0 ? " 4" : " 5"));
}

void Desktop::type(std::u16string_view text) {
    constexpr KeySym beyondLatin1 = 0x1000000;
    std::string names;
    for (const KeySym character : text) {
        // A Latin-1 character is its own key symbol, so 0xE9 stays as it is. Others are offset, so
        // 0x20AC becomes 0x10020AC.
        const KeySym symbol = character > 0xFF ? beyondLatin1 + character : character;
        putOnKeyboard(symbol);
        std::array<char, 16> digits{};
        // to_chars() writes no closing zero, so the end it returns marks how many digits to
        // append.
        names.append(" 0x").append(digits.data(), std::to_chars(digits.begin(), digits.end(), symbol, 16).ptr);
    }
    // Sent as one command, once each symbol has been looked for on the keyboard.
    xdotool("key --delay 0" + names);
}

void Desktop::type(os::Key key) {
    using enum os::Key;
    static const std::map<os::Key, std::string> names = {{backspace, "BackSpace"}, {tab, "Tab"},     {enter, "Return"},
                                                         {escape, "Escape"},       {space, "space"}, {end, "End"},
                                                         {home, "Home"},           {left, "Left"},   {up, "Up"},
                                                         {right, "Right"},         {down, "Down"},   {del, "Delete"}};
    xdotool("key --delay 0 " + names.at(key));
}

std::uint32_t Desktop::screenPixel(os::ScreenPoint position) {
    const Connection display = connect();
    XImage* image =
        XGetImage(display.get(), DefaultRootWindow(display.get()), position.x, position.y, 1, 1, AllPlanes, ZPixmap);
    // The mask drops what lies above 24 bits, so 0xFF336699 becomes 0x336699.
    const auto colour = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return colour;
}

} // namespace sonadrift::test
