// Four characters as one number, the first in the most significant byte.
#pragma once

#include <cstdint>

namespace sonadrift {

consteval std::int32_t fourCharCode(const char (&text)[5]) {
    return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}

} // namespace sonadrift
