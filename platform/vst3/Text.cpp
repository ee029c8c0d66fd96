#include "platform/vst3/Text.h"

#include <bit>

namespace sonadrift::vst3 {

namespace {

constexpr char32_t firstSupplementary = 0x10000;

char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);

    const int trailLength = std::countl_one(lead) - 1;
    if (trailLength < 1 || trailLength > 3 || std::ssize(utf8) < trailLength)
        return lead;

    char32_t character = lead & (0x3F >> trailLength);
    for (const char trail : utf8.substr(0, trailLength)) {
        if ((trail & 0xC0) != 0x80)
            return lead;
        character = character << 6 | (trail & 0x3F);
    }
    if (character < 0x80 || character > 0x10FFFF)
        return lead;
    utf8.remove_prefix(trailLength);
    return character;
}

} // namespace

void copyText(std::string_view text, std::span<char> target) noexcept {
    target[text.copy(target.data(), target.size() - 1)] = 0;
}

void copyText(std::string_view utf8, std::span<char16_t> target) noexcept {
    std::size_t length = 0;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        const bool needsPair = character >= firstSupplementary;
        if (length + (needsPair ? 2 : 1) >= target.size())
            break;
        if (needsPair)
            target[length++] = static_cast<char16_t>(0xD800 | (character - firstSupplementary) >> 10);
        target[length++] = static_cast<char16_t>(needsPair ? 0xDC00 | (character & 0x3FF) : character);
    }
    target[length] = 0;
}

std::string asciiFromText(const char16_t* text) {
    std::string ascii;
    for (; *text != 0 && ascii.size() < textUnits - 1; ++text)
        ascii += *text < 0x80 ? static_cast<char>(*text) : '?';
    return ascii;
}

} // namespace sonadrift::vst3
