/*
 * Turns raw document text into the characters it stands for. Decoding first unifies the line ends,
 * then resolves references one character at a time, with entity replacements put back in front of
 * the unread text. The search for circular entities follows the same references through a list of
 * its own. Both use lists or buffers instead of recursion and draw on the budget shared by one
 * parse. UTF-16 input is converted to UTF-8 before any of this.
 */
#include "gui/framework/XmlText.h"

#include "gui/framework/XmlScanner.h"
#include "platform/os/Utf8.h"

#include <charconv>
#include <cstdint>

namespace sonadrift {
namespace {

std::string withLineFeeds(std::string_view text) {
    std::string result;
    for (XmlScanner scanner(text); !scanner.atEnd();) {
        result += scanner.takeUntilAny("\r");
        // The pair is tried first; otherwise "\r\n" would become two line feeds.
        if (scanner.accept("\r\n") || scanner.accept("\r"))
            result += '\n';
    }
    return result;
}

// Looks for the space alone, because decodeXmlText has already made spaces of other literal
// spacing. "  a   b " becomes "a b".
std::string withSingleSpaces(std::string_view text) {
    std::string result;
    XmlScanner scanner(text);
    for (scanner.skipAny(" "); !scanner.atEnd(); scanner.skipAny(" ")) {
        if (!result.empty())
            result += ' ';
        result += scanner.takeUntilAny(" ");
    }
    return result;
}

// The name of the reference whose '&' or '%' has just been read. Giving up at the next of those keeps a text full of
// them from being searched once for each.
std::optional<std::string_view> referenceName(std::string_view text) {
    XmlScanner scanner(text);
    const std::string_view name = scanner.takeUntilAny(";&%");
    return scanner.accept(";") ? std::optional(name) : std::nullopt;
}

std::optional<std::uint32_t> characterNumber(std::string_view name) {
    XmlScanner scanner(name);
    if (!scanner.accept("#"))
        return std::nullopt;
    const int base = scanner.accept("x") ? 16 : 10;
    const std::string_view digits = scanner.rest();
    std::int32_t number = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr;
    // A number too large leaves the initial 0 in place, and a minus sign gives a negative one, so
    // both are refused here. The end test refuses trailing characters: "#60" and "#x3C" give 60,
    // "#6z" nothing.
    if (number <= 0 || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// The text still to be decoded. A replacement is put back in front of it, to be decoded in its turn.
class PendingText {
public:
    explicit PendingText(std::string text) : buffer(std::move(text)) {}

    // The part of the buffer before the position has been read and is free for putBack to write
    // over.
    std::string_view rest() const { return std::string_view(buffer).substr(position); }
    char take() { return buffer[position++]; }
    void skip(std::size_t count) { position += count; }

    // The text must not lie in this buffer, which may be reallocated. If the free front is too
    // short, the buffer at least doubles, so repeated calls stay cheap: with 3 characters read and
    // 5 to put back, 8 are inserted, and the position goes from 3 to 11 and back to 6.
    void putBack(std::string_view text) {
        if (text.size() > position) {
            const std::size_t room = text.size() + buffer.size();
            buffer.insert(0, room, ' ');
            position += room;
        }
        position -= text.size();
        text.copy(buffer.data() + position, text.size());
    }

private:
    std::string buffer;
    std::size_t position = 0;
};

} // namespace

std::string decodeXmlText(std::string_view text, const XmlEntities& entities, XmlTextMode mode,
                          XmlExpansionBudget& budget) {
    // A CDATA section holds no references, so only its line ends change.
    if (mode == XmlTextMode::verbatim)
        return withLineFeeds(text);

    const char entityMark = mode == XmlTextMode::entityValue ? '%' : '&';
    const bool isAttribute = mode == XmlTextMode::attribute || mode == XmlTextMode::tokenAttribute;
    std::string decoded;
    for (PendingText pending(withLineFeeds(text)); !pending.rest().empty();) {
        const char character = pending.take();
        // '&' is examined even in entity values, where character references are replaced but
        // general entities are not.
        const auto name = character == '&' || character == entityMark ? referenceName(pending.rest()) : std::nullopt;
        const auto number = name && character == '&' ? characterNumber(*name) : std::nullopt;
        const auto entity = name && character == entityMark ? entities.find(*name) : entities.end();
        // Appended straight to the result, so the character is neither decoded again nor turned
        // into a space: "&#10;" keeps a line feed in an attribute.
        if (number) {
            pending.skip(name->size() + 1);
            os::appendUtf8(decoded, *number);
        } else if (entity != entities.end() && budget.payFor(entity->second)) {
            // The extra one is the semicolon. Skipping first frees the room of the reference for
            // the replacement.
            pending.skip(name->size() + 1);
            pending.putBack(entity->second);
        } else {
            // A reference that is unknown or cannot be paid for stays as written, its mark copied
            // here and its name by the passes that follow.
            decoded += isAttribute && xmlSpacing.find(character) != std::string_view::npos ? ' ' : character;
        }
    }
    return mode == XmlTextMode::tokenAttribute ? withSingleSpaces(decoded) : decoded;
}

bool isXmlEntityCircular(std::string_view name, std::string_view value, const XmlEntities& entities,
                         XmlExpansionBudget& budget) {
    std::vector<std::string_view> unsearched{value};
    while (!unsearched.empty()) {
        XmlScanner scanner(unsearched.back());
        unsearched.pop_back();
        while (scanner.takeThrough("&")) {
            const auto referred = referenceName(scanner.rest());
            if (referred == name)
                return true;
            const auto entity = referred ? entities.find(*referred) : entities.end();
            // Entities already searched are not remembered, so one reached by many paths is
            // searched each time; paying for it bounds that work.
            if (entity != entities.end() && budget.payFor(entity->second))
                unsearched.emplace_back(entity->second);
        }
    }
    return false;
}

// One byte is enough, since neither 0xFE nor 0xFF can occur in UTF-8.
bool startsWithUtf16Mark(std::string_view text) {
    return text.starts_with('\xFE') || text.starts_with('\xFF');
}

std::string convertUtf16ToUtf8(std::string_view markedText) {
    // The mark FE FF puts the high byte first, FF FE second. In FF FE 41 00, unit 1 is 0x00 << 8 |
    // 0x41, the letter A.
    const std::size_t highByte = markedText.starts_with('\xFE') ? 0 : 1;
    // An odd byte at the end is left out.
    const std::size_t unitCount = markedText.size() / 2;
    const auto unit = [&](std::size_t index) -> std::uint32_t {
        return static_cast<std::uint8_t>(markedText[2 * index + highByte]) << 8 |
               static_cast<std::uint8_t>(markedText[2 * index + 1 - highByte]);
    };

    std::string converted;
    // Starts at 1 to pass over the mark.
    for (std::size_t index = 1; index < unitCount; ++index) {
        std::uint32_t code = unit(index);
        const bool isSurrogate = os::isHighSurrogate(code) || os::isLowSurrogate(code);
        // A pair uses up two units, hence the increment. A surrogate in the last unit has no
        // partner to read and goes on alone.
        if (isSurrogate && index + 1 < unitCount)
            code = os::joinSurrogates(code, unit(++index));
        os::appendUtf8(converted, code);
    }
    return converted;
}

} // namespace sonadrift
