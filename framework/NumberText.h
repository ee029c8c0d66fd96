// Numbers to text and back, the same in every locale. The C library follows the host's locale, and under one with
// decimal commas it would write states that no other machine can read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sonadrift {

std::string formatFixed(double value, int decimals = 6); // "-12.500000"
std::string formatScientific(double value);              // "1.250000e-07"
std::string formatSigned(int value);                     // "+0", "-12"

// The number at the start of a text, after blanks and a sign; the rest is ignored, and no number at all reads as 0.
// parseNumber also takes "inf" and "nan". Whole numbers saturate, and parseHex allows a leading "0x".
double parseNumber(std::string_view text);
int parseInteger(std::string_view text);
std::uint32_t parseHex(std::string_view text);

// parseInteger, but nothing when no digit follows the blanks and the sign.
std::optional<int> readInteger(std::string_view text);

// A number as a musician types it, into the editor or into a host's text entry: a "k" stands for both the decimal point
// and thousands, so "1k5" and "1.5k" are 1500, and a comma is a decimal point too, as many keyboards type it ("2,5k"
// is 2500). Nothing when the text does not start with digits ("x", "", "nan"): such a text is no value that the user
// meant. A number beyond a double's range is an infinity of its sign, as large as it was typed.
std::optional<double> readTypedNumber(std::string_view text);

} // namespace sonadrift
