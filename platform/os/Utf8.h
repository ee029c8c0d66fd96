// The little that readers, names and text fields need to know of UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace sonadrift::os {

void appendUtf8(std::string& text, char32_t codePoint);

// The longest start of the text that fits and does not end in the middle of a character.
std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes);

} // namespace sonadrift::os
