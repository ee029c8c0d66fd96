// Typeface: the system's font at one size, with a memory of the lines it has set. Text that lies over an animated
// view is drawn thirty times a second, and setting it anew would cost more than all the rest.
#pragma once

#include "platform/os/SystemFont.h"

#include <map>
#include <memory>
#include <string>

namespace sonadrift {

class Typeface {
public:
    explicit Typeface(std::unique_ptr<os::SystemFont> font) : font(std::move(font)) {}

    int measure(std::string_view text) { return lineFor(text).widthPx; }
    const os::TextMask& render(std::string_view text); // Valid until the next call.

private:
    struct Line {
        int widthPx = 0;
        os::TextMask mask;
    };

    Line& lineFor(std::string_view text);

    std::unique_ptr<os::SystemFont> font;
    std::map<std::string, Line, std::less<>> lines;
};

} // namespace sonadrift
