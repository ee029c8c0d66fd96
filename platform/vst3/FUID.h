// FUID: the 16 bytes that name an interface or a class. Hosts keep its text of 32 digits in their projects. The
// text is the same everywhere, but Windows stores its first three groups of digits as little-endian numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace sonadrift::vst3 {

struct FUID {
    static constexpr std::string_view hexDigits = "0123456789ABCDEF";

    // All zero for anything but 32 upper-case hexadecimal digits.
    static constexpr FUID fromString(std::string_view text) noexcept {
        FUID id;
        if (text.size() != 2 * id.bytes.size() || text.find_first_not_of(hexDigits) != std::string_view::npos)
            return id;
        for (std::size_t i = 0; i < id.bytes.size(); ++i)
            id.bytes[i] = static_cast<std::uint8_t>(hexDigits.find(text[2 * i]) << 4 | hexDigits.find(text[2 * i + 1]));
#ifdef _WIN32
        std::reverse(id.bytes.begin(), id.bytes.begin() + 4);
        std::reverse(id.bytes.begin() + 4, id.bytes.begin() + 6);
        std::reverse(id.bytes.begin() + 6, id.bytes.begin() + 8);
#endif
        return id;
    }

    bool operator==(const FUID&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

} // namespace sonadrift::vst3
