// What the Windows side's files have in common.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace sonadrift::os {

HMODULE thisModule(); // The DLL that holds this code, not the host's program.

BITMAPINFO topDownFormat(int width, int height); // Of 32 bits a pixel.

// An invalid sequence becomes a replacement character.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

} // namespace sonadrift::os
