// The reader is lenient in small ways (leading zeros, an unclosed last string, anything after the first value), and
// has to stay so: what loaded once must load again.
#include "framework/JSON.h"

#include "platform/os/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace sonadrift {

namespace {

constexpr bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// Reads by recursive descent: each method takes what it understands off the front of the text. A
// null from any level is passed up to the top, and the containers built so far are freed on the
// way.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text.substr(0, text.find('\0'))) {}

    // Null on any fault. The depth is the number of arrays and objects around the value.
    JSONTree readValue(int depth) {
        // Counts over the whole text, containers included, not for each container.
        if (++valueCount > maxJSONValues)
            return nullptr;

        skipWhitespace();
        if (take("null"))
            return literal(kJSONNull);
        if (take("false"))
            return literal(kJSONFalse);
        if (take("true"))
            return literal(kJSONTrue);
        if (take("\""))
            return createJSONString(readString());
        if (peek() == '-' || isDigit(peek()))
            return createJSONNumber(readNumber());
        // The outermost container has depth 1, so 256 nested ones are read and the 257th makes the
        // whole text fail.
        if (take("["))
            return readChildren(createJSONArray(), "]", depth + 1);
        if (take("{"))
            return readChildren(createJSONObject(), "}", depth + 1);
        return nullptr;
    }

private:
    char peek(std::size_t ahead = 0) const { return ahead < rest.size() ? rest[ahead] : '\0'; }

    // The text must not be empty here; the callers test that first.
    char next() {
        const char byte = rest.front();
        rest.remove_prefix(1);
        return byte;
    }

    bool take(std::string_view token) {
        const bool found = rest.starts_with(token);
        if (found)
            rest.remove_prefix(token.size());
        return found;
    }

    bool takeAfterWhitespace(std::string_view token) {
        skipWhitespace();
        return take(token);
    }

    void skipWhitespace() {
        // The test for empty is needed because peek answers NUL at the end, which would pass for a
        // blank. The cast keeps bytes from 128 up from counting as blanks where char is signed.
        while (!rest.empty() && static_cast<unsigned char>(peek()) <= ' ')
            next();
    }

    static JSONTree literal(JSONType type) {
        auto node = std::make_unique<JSONNode>();
        node->type = type;
        node->intValue = type == kJSONTrue ? 1 : 0;
        return node;
    }

    JSONTree readChildren(JSONTree container, std::string_view closer, int depth) {
        if (depth > maxJSONDepth)
            return nullptr;
        // An empty container is settled before the loop, which then demands a value after each
        // comma: "[1,]" fails because "]" starts no value.
        if (takeAfterWhitespace(closer))
            return container;

        do {
            // An array element gets an empty key that is present, so it takes the same path as a
            // member. Only a malformed member name leaves the optional without a value.
            const auto key = container->type == kJSONObject ? readKey() : std::string();
            if (!key || !addJSONObjectItem(*container, *key, readValue(depth)))
                return nullptr;
        } while (takeAfterWhitespace(","));
        // The search for a comma has already skipped the blanks.
        return take(closer) ? std::move(container) : nullptr;
    }

    std::optional<std::string> readKey() {
        if (!takeAfterWhitespace("\""))
            return std::nullopt;
        std::string key = readString();
        if (!takeAfterWhitespace(":"))
            return std::nullopt;
        return key;
    }

    // Appends a run of digits to a whole number, and answers how many there were.
    int readDigits(double& number) {
        int count = 0;
        for (; isDigit(peek()); ++count)
            number = number * 10 + (next() - '0');
        return count;
    }

    // Collects all digits as one whole number and scales it once at the end. "-12.5e2" gives 125
    // with one decimal and exponent 2, so -1 * 125 * 10^1 = -1250.
    double readNumber() {
        const double sign = take("-") ? -1 : 1;
        double digits = 0;
        // Passes over one leading zero, so "07" reads as 7.
        take("0");
        if (peek() != '0')
            readDigits(digits);

        int decimals = 0;
        // The point is taken only with a digit behind it; in "1." it stays unread.
        if (isDigit(peek(1)) && take("."))
            decimals = readDigits(digits);

        double exponent = 0;
        if (take("e") || take("E")) {
            const bool negative = !take("+") && take("-");
            readDigits(exponent);
            exponent = negative ? -exponent : exponent;
        }
        return sign * digits * std::pow(10.0, exponent - decimals);
    }

    // After the opening quote.
    std::string readString() {
        std::string text;
        while (!rest.empty() && !take("\"")) {
            if (take("\\u"))
                readCodePoint(text);
            else if (!take("\\"))
                text += next();
            else if (!rest.empty())
                text += unescaped(next());
        }
        return text;
    }

    static char unescaped(char letter) {
        switch (letter) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return letter;
        }
    }

    // Passes over four bytes whatever they hold, or fewer at the end of the text. The hex digits
    // at their start make the unit; with none it stays 0, which readCodePoint drops.
    char32_t readCodeUnit() {
        const std::string_view digits = rest.substr(0, 4);
        rest.remove_prefix(digits.size());
        unsigned unit = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        return unit;
    }

    // NUL and half a surrogate pair stand for nothing.
    void readCodePoint(std::string& text) {
        const char32_t unit = readCodeUnit();
        if (os::isHighSurrogate(unit)) {
            const char32_t low = take("\\u") ? readCodeUnit() : 0;
            if (os::isLowSurrogate(low))
                os::appendUtf8(text, os::joinSurrogates(unit, low));
        } else if (unit != 0 && !os::isLowSurrogate(unit)) {
            os::appendUtf8(text, unit);
        }
    }

    std::string_view rest;
    int valueCount = 0;
};

} // namespace

JSONTree parseJSON(std::string_view text) {
    return Reader(text).readValue(0);
}

} // namespace sonadrift
