// What the Windows side's files have in common.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace sonadrift::os {

HMODULE thisModule(); // The DLL that holds this code, not the host's program.

// Keeps the module loaded until the process ends, for code that will still run after the host has let go of it.
void pinThisModule();

// Runs the body of a function that Windows calls. An exception that got out would end the host, so it ends here, and
// with it only the one event.
template <class Body>
void calledByWindows(Body&& body) noexcept {
    try {
        body();
    } catch (...) { // NOLINT(bugprone-empty-catch): there is nobody to tell.
    }
}

BITMAPINFO topDownFormat(int width, int height); // Of 32 bits a pixel.

// An invalid sequence becomes a replacement character.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

} // namespace sonadrift::os
