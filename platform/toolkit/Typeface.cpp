// Measures and sets each line of text once.
#include "platform/toolkit/Typeface.h"

namespace sonadrift {

// The mask is set on first use, so text that is only measured is never rendered.
const os::TextMask& Typeface::render(std::string_view text) {
    Line& line = lineFor(text);
    if (line.mask.coverage.empty())
        line.mask = font->render(text);
    return line.mask;
}

Typeface::Line& Typeface::lineFor(std::string_view text) {
    if (const auto known = lines.find(text); known != lines.end())
        return known->second;

    constexpr std::size_t maxLines = 1024;
    // Clearing everything bounds the memory, and ends the references that were handed out before.
    if (lines.size() >= maxLines)
        lines.clear();
    return lines.emplace(text, Line{font->measure(text), {}}).first->second;
}

} // namespace sonadrift
