// SystemFont: the system's Arial, or its stand-in, turned into coverage that the toolkit blends itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace sonadrift::os {

// One line of text: 0 is paper and 255 ink, in rows top-down. Its height is the font's line height.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// [window's thread] Texts are UTF-8; an invalid sequence shows as a replacement character.
class SystemFont {
public:
    // The size is the height of the em square. Null when the system has no usable font.
    static std::unique_ptr<SystemFont> open(int sizePx);
    virtual ~SystemFont() = default;

    virtual int lineHeight() const = 0;
    virtual int measure(std::string_view text) = 0;
    virtual TextMask render(std::string_view text) = 0;
};

} // namespace sonadrift::os
