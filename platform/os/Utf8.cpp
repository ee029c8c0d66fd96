#include "platform/os/Utf8.h"

#include <bit>
#include <cstdint>

namespace sonadrift::os {

void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }

    // Each further byte carries six bits and costs the first byte one.
    const int furtherBytes = (static_cast<int>(std::bit_width(std::uint32_t{codePoint})) - 2) / 5;
    text += static_cast<char>(0xFFU << (7 - furtherBytes) | std::uint64_t{codePoint} >> 6 * furtherBytes);
    for (int remaining = furtherBytes - 1; remaining >= 0; --remaining)
        text += static_cast<char>(0x80 | (codePoint >> 6 * remaining & 0x3F));
}

std::optional<char32_t> takeCharacter(std::string_view& text) {
    constexpr char32_t lastCharacter = 0x10FFFF;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const int furtherBytes = std::countl_one(lead) - 1;
    if (furtherBytes < 1 || furtherBytes > 3 || std::ssize(text) < furtherBytes)
        return std::nullopt;

    char32_t character = lead & (0x3F >> furtherBytes);
    for (const char byte : text.substr(0, furtherBytes)) {
        if (!continuesCharacter(byte))
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < 0x80 || character > lastCharacter)
        return std::nullopt;
    text.remove_prefix(furtherBytes);
    return character;
}

std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;

    constexpr std::size_t longestCharacter = 4;
    for (std::size_t back = 0; back < longestCharacter && back <= maxBytes; ++back) {
        if (!continuesCharacter(text[maxBytes - back]))
            return text.substr(0, maxBytes - back);
    }
    return text.substr(0, maxBytes);
}

} // namespace sonadrift::os
