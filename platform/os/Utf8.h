// The little that readers, names and text fields need to know of UTF-8, and of the UTF-16 that they meet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonadrift::os {

constexpr bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr bool isPrintable(char32_t character) {
    return character >= U' ' && character != U'\x7F';
}

// Numbers beyond the last character get the longer sequences that their bits need.
void appendUtf8(std::string& text, char32_t codePoint);

// Removes the first character of a text that is not empty. Where none begins, it removes one byte and answers nothing.
std::optional<char32_t> takeCharacter(std::string_view& text);

// The longest start of the text that fits and does not end in the middle of a character.
std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes);

constexpr char32_t firstSupplementary = 0x10000; // From here on, UTF-16 needs a pair of surrogates.

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
    return firstSupplementary + ((high & 0x3FF) << 10 | (low & 0x3FF));
}

} // namespace sonadrift::os
