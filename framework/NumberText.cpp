#include "framework/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace sonadrift {

namespace {

std::string format(double value, std::chars_format notation, int decimals) {
    std::array<char, 400> digits{}; // The largest double has 309 digits before its point.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, notation, decimals);
    return written.ec == std::errc() ? std::string(digits.data(), written.ptr) : std::string();
}

// Takes the blanks and the sign off the front of the text, and answers the sign.
int takeSign(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return sign;
}

std::uint32_t parseDigits(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return read.ec == std::errc::result_out_of_range ? std::numeric_limits<std::uint32_t>::max() : number;
}

// Of a number beyond a double's range, tells the tiny from the huge.
bool isTiny(std::string_view number) {
    const std::size_t exponent = number.find_first_of("eE");
    return exponent == std::string_view::npos ? parseInteger(number) == 0 : number[exponent + 1] == '-';
}

// Whether the text starts with digits, which parseNumber would otherwise read as 0 when there are none. The words
// that the C library takes for numbers ("nan", "inf") are none that a musician types for a value.
bool startsWithNumber(std::string_view text) {
    takeSign(text);
    if (text.starts_with('.'))
        text.remove_prefix(1);
    return text.find_first_of("0123456789") == 0;
}

// Turns the first "k" into a decimal point, and answers what the number then stands for.
double takeKilo(std::string& text) {
    const std::size_t kilo = text.find('k');
    if (kilo == std::string::npos)
        return 1;
    text[kilo] = '.';
    return 1000;
}

} // namespace

std::string formatFixed(double value, int decimals) {
    return format(value, std::chars_format::fixed, decimals);
}

std::string formatScientific(double value) {
    return format(value, std::chars_format::scientific, 6);
}

std::string formatSigned(int value) {
    return (value < 0 ? "" : "+") + std::to_string(value);
}

double parseNumber(std::string_view text) {
    const int sign = takeSign(text);
    if (text.starts_with('-'))
        return 0;

    double magnitude = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (read.ec == std::errc::result_out_of_range)
        magnitude = isTiny({text.data(), read.ptr}) ? 0 : std::numeric_limits<double>::infinity();
    return sign * magnitude;
}

int parseInteger(std::string_view text) {
    const std::int64_t sign = takeSign(text);
    return static_cast<int>(std::clamp<std::int64_t>(sign * parseDigits(text, 10), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::optional<int> readInteger(std::string_view text) {
    std::string_view digits = text;
    takeSign(digits);
    return digits.find_first_of("0123456789") == 0 ? std::optional(parseInteger(text)) : std::nullopt;
}

std::uint32_t parseHex(std::string_view text) {
    const std::int64_t sign = takeSign(text);
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    return static_cast<std::uint32_t>(sign * parseDigits(text, 16));
}

std::optional<double> readTypedNumber(std::string_view text) {
    std::string typed(text);
    std::ranges::replace(typed, ',', '.');
    const double multiplier = takeKilo(typed);
    if (!startsWithNumber(typed))
        return std::nullopt;
    return parseNumber(typed) * multiplier;
}

} // namespace sonadrift
