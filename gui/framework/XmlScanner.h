// XmlScanner: a reading position in a text. It cannot be moved past the end, so the parser needs no bounds checks.
#pragma once

#include <optional>
#include <string_view>

namespace sonadrift {

// Only the blanks end a name; where spacing is merely skipped, two more characters pass for it.
constexpr std::string_view xmlBlanks = "\t\r\n ";
constexpr std::string_view xmlSpacing = "\t\r\n \v\f";

class XmlScanner {
public:
    explicit XmlScanner(std::string_view text) : text(text) {}

    std::string_view rest() const { return text; }
    bool atEnd() const { return text.empty(); }
    char peek() const { return atEnd() ? '\0' : text.front(); }
    bool atQuote() const { return peek() == '"' || peek() == '\''; }

    std::string_view take(std::size_t count) {
        const std::string_view taken = text.substr(0, count);
        text.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view expected) {
        const bool found = text.starts_with(expected);
        take(found ? expected.size() : 0);
        return found;
    }

    void skipAny(std::string_view characters) { take(text.find_first_not_of(characters)); }
    std::string_view takeUntilAny(std::string_view characters) { return take(text.find_first_of(characters)); }

    // Answers what precedes the terminator and moves past both. Without one, it answers nothing and ends the text.
    std::optional<std::string_view> takeThrough(std::string_view terminator) {
        const std::string_view taken = take(text.find(terminator));
        return accept(terminator) ? std::optional(taken) : std::nullopt;
    }

    std::optional<std::string_view> takeQuoted() { return takeThrough(take(1)); }

private:
    std::string_view text;
};

} // namespace sonadrift
