// The texts of the binary interface: arrays of a fixed size, of bytes or of UTF-16, that always end in a zero.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sonadrift::vst3 {

constexpr std::size_t textUnits = 128;
using Text = char16_t[textUnits];

// Each cuts what does not fit. A byte that is not UTF-8 stands for itself, as it does in names stored in Latin-1.
void copyText(std::string_view text, std::span<char> target) noexcept;
void copyText(std::string_view utf8, std::span<char16_t> target) noexcept;

// An argument of type Text is only a pointer, so this gives it its size back.
inline std::span<char16_t> wholeText(Text text) noexcept {
    return {text, textUnits};
}

// As much as a Text can hold, with a question mark for each unit beyond ASCII.
std::string asciiFromText(const char16_t* text);

} // namespace sonadrift::vst3
