// CurveText: the text of an LFO curve in fixed room, so that the audio thread can write one.
#pragma once

#include <array>
#include <charconv>
#include <string_view>

namespace sonadrift {

class CurveText {
public:
    // Adds a number with six decimals, after a comma unless it is the first. One that does not fit is left out.
    void append(float fraction) noexcept {
        constexpr int decimals = 6;
        const std::size_t start = length == 0 ? 0 : length + 1;
        if (start >= room.size())
            return;
        const auto [end, error] =
            std::to_chars(&room[start], room.data() + room.size(), fraction, std::chars_format::fixed, decimals);
        if (error != std::errc())
            return;
        if (length > 0)
            room[length] = ',';
        length = end - room.data();
    }

    std::string_view view() const noexcept { return {room.data(), length}; }

private:
    std::array<char, 4096> room{}; // Ample for the longest curve.
    std::size_t length = 0;
};

} // namespace sonadrift
