// CColor: a colour and its opacity, not premultiplied.
#pragma once

#include <cstdint>

namespace sonadrift {

struct CColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const CColor&) const = default;
};

constexpr CColor kBlackCColor{0, 0, 0};
constexpr CColor kWhiteCColor{255, 255, 255};

} // namespace sonadrift
