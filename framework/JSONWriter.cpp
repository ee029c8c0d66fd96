// The layout is part of the file format: hosts compare saved states byte for byte to learn whether a project changed.
#include "framework/JSON.h"

#include "framework/NumberText.h"

#include <cmath>
#include <limits>

namespace sonadrift {

namespace {

// The order of the tests matters: each form is used only for what the ones before it let through.
std::string numberText(const JSONNode& node) {
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    const double value = node.numberValue;

    if (!std::isfinite(value))
        return "null"; // JSON has no word for it, and "inf" would make the whole text unreadable.
    // Numbers that fit an int print without a point, 3 as "3". The node's intValue must agree with
    // its numberValue for this. Anything closer to zero than about 2.2e-16 prints as "0".
    if (std::abs(node.intValue - value) <= epsilon)
        return std::to_string(node.intValue);
    // Whole numbers beyond an int arrive here, as their intValue is INT_MIN: 3000000000 keeps all
    // its digits.
    if (std::abs(std::floor(value) - value) <= epsilon)
        return formatFixed(value, 0);
    // With six fixed decimals 0.00000025 would become "0.000000"; this way it is "2.500000e-07".
    if (std::abs(value) < 1e-6 || std::abs(value) > 1e9)
        return formatScientific(value);
    return formatFixed(value);
}

class Writer {
public:
    explicit Writer(JSONLayout layout) : formatted(layout == JSONLayout::formatted) {}

    // Moves the text out, so a writer can print only once; the && lets it be called only on a
    // temporary.
    std::string print(const JSONNode& root) && {
        writeValue(root, 0);
        return std::move(text);
    }

private:
    void writeValue(const JSONNode& node, int depth) {
        switch (node.type) {
        case kJSONFalse: text += "false"; break;
        case kJSONTrue: text += "true"; break;
        case kJSONNull: text += "null"; break;
        case kJSONNumber: text += numberText(node); break;
        case kJSONString: writeString(node.text); break;
        case kJSONArray: writeArray(node, depth); break;
        case kJSONObject: writeObject(node, depth); break;
        }
    }

    void writeString(std::string_view bytes) {
        // The two strings are matched by position: a line feed is found at index 4, where the
        // other holds "n". A change to one needs the same change in the other.
        constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view escapeLetters = "\"\\bfnrt";
        constexpr std::string_view hexDigits = "0123456789abcdef";

        text += '"';
        for (const char byte : bytes) {
            if (const std::size_t which = escaped.find(byte); which != std::string_view::npos)
                text += {'\\', escapeLetters[which]};
            else if (static_cast<unsigned char>(byte) < ' ')
                text += {'\\', 'u', '0', '0', hexDigits[byte >> 4], hexDigits[byte & 15]};
            else
                text += byte;
        }
        text += '"';
    }

    void writeArray(const JSONNode& array, int depth) {
        text += '[';
        for (const JSONTree& element : array.children) {
            // Compares the owning pointers, not the values, so equal elements still get their
            // commas.
            if (element != array.children.front())
                text += formatted ? ", " : ",";
            writeValue(*element, depth + 1);
        }
        text += ']';
    }

    // Formatted, an object with the member "a" of 1 takes three lines, the middle one indented by
    // a tab and with another tab after the colon. An array stays on its line, but still adds one
    // level to the objects inside it.
    void writeObject(const JSONNode& object, int depth) {
        text += '{';
        for (const JSONTree& member : object.children) {
            if (member != object.children.front())
                text += ',';
            startLine(depth + 1);
            writeString(member->key);
            text += formatted ? ":\t" : ":";
            writeValue(*member, depth + 1);
        }
        // This runs for an object without members too, so formatted it is a brace, a line break
        // and a brace.
        startLine(depth);
        text += '}';
    }

    void startLine(int depth) {
        if (formatted)
            text.append(1, '\n').append(depth, '\t');
    }

    bool formatted;
    std::string text;
};

} // namespace

std::string printJSON(const JSONNode& node, JSONLayout layout) {
    return Writer(layout).print(node);
}

} // namespace sonadrift
