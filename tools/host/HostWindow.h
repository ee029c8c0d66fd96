// HostWindow: the top-level window that a host hands to an editor as its parent.
#pragma once

#include "platform/os/Cursor.h"

#include <memory>
#include <string>

namespace sonadrift::host {

// [user-interface thread] Sizes and positions are those of the inside, without the window's border.
class HostWindow {
public:
    struct Size {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    // The window is on the screen when this returns. Throws std::runtime_error when there is no screen.
    HostWindow(const std::string& title, int width, int height);
    ~HostWindow();

    void* nativeHandle() const;
    void resize(int width, int height);
    Size size() const; // As the system has it now.
    void moveTo(os::ScreenPoint position);
    os::ScreenPoint screenPosition() const;

    void takeKeyboard();
    bool hasKeyboard() const; // False while one of its children has it.

    bool closed(); // The user has asked to close the window, which stays until it is destroyed.

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace sonadrift::host
