/*
 * Copies texts into fixed arrays, cutting them to leave room for the final zero, and turns UTF-16
 * back into ASCII.
 */
#include "platform/vst3/Text.h"

#include "platform/os/Utf8.h"

namespace sonadrift::vst3 {

void copyText(std::string_view text, std::span<char> target) noexcept {
    // The target must hold at least one unit; one of 64 takes 63 characters.
    target[text.copy(target.data(), target.size() - 1)] = 0;
}

void copyText(std::string_view utf8, std::span<char16_t> target) noexcept {
    std::size_t length = 0;
    while (!utf8.empty()) {
        const auto firstByte = static_cast<unsigned char>(utf8.front());
        const char32_t character = os::takeCharacter(utf8).value_or(firstByte);
        const bool needsPair = character >= os::firstSupplementary;
        // Stops before a pair that would not fit whole.
        if (length + (needsPair ? 2 : 1) >= target.size())
            break;
        // U+1F600 becomes 0xD83D, then 0xDE00.
        if (needsPair)
            target[length++] = static_cast<char16_t>(0xD800 | (character - os::firstSupplementary) >> 10);
        target[length++] = static_cast<char16_t>(needsPair ? 0xDC00 | (character & 0x3FF) : character);
    }
    target[length] = 0;
}

std::string asciiFromText(const char16_t* text) {
    std::string ascii;
    // A surrogate pair gives two question marks.
    for (; *text != 0 && ascii.size() < textUnits - 1; ++text)
        ascii += *text < 0x80 ? static_cast<char>(*text) : '?';
    return ascii;
}

} // namespace sonadrift::vst3
