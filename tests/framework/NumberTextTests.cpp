/*
 * Checks the conversions between numbers and text, in both directions and mostly under a locale
 * that writes a decimal comma. The parse functions give 0 where no number starts the text. The
 * read functions serve typed input and return an empty optional instead, so that a typed 0 can be
 * told from no number.
 */
#include "framework/NumberText.h"

#include "tests/support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

namespace sonadrift::test {
namespace {

TEST(NumberText, WritesPointsWhateverTheLocale) {
    const DecimalCommaLocale locale;
    EXPECT_EQ(formatFixed(-12.5), "-12.500000");
    EXPECT_EQ(formatFixed(1234.56, 1), "1234.6");
    // 1e308 has 309 digits before the point, so the text must not be cut to a small fixed buffer.
    EXPECT_EQ(formatFixed(1e308, 0).size(), 309U);
    EXPECT_EQ(formatScientific(1.25e-7), "1.250000e-07");
    EXPECT_EQ(formatSigned(0), "+0");
    EXPECT_EQ(formatSigned(-12), "-12");
}

TEST(NumberText, ReadsTheNumberThatATextStartsWith) {
    const DecimalCommaLocale locale;
    // Reading stops at the first character that does not fit, so "1,5" is 1 here even though the
    // locale has a decimal comma. Too large a number becomes infinity, too small a one 0.
    const std::pair<const char*, double> cases[] = {
        {"0.5", 0.5}, {"  +2.5 dB", 2.5}, {"-.25", -0.25}, {"1,5", 1},          {"1e3", 1000},
        {"", 0},      {"loud", 0},        {"--1", 0},      {"1e999", INFINITY}, {"1e-999", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseNumber(text), number) << text;

    EXPECT_EQ(parseInteger(" -42px"), -42);
    EXPECT_EQ(parseHex("0xFFC0ffee"), 0xFFC0FFEE);
    // Integers out of range stop at the nearest limit instead of wrapping round.
    EXPECT_EQ(parseInteger("99999999999"), INT_MAX);
    EXPECT_EQ(parseInteger("-99999999999"), INT_MIN);
}

TEST(NumberText, TakesAKForThousands) {
    // The k may stand in place of the point: "1k5" is 1.5 * 1000.
    const std::pair<const char*, double> cases[] = {{"1k5", 1500}, {"1.5k", 1500}, {"2k", 2000}, {"440", 440}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(readTypedNumber(text), number) << text;
}

TEST(NumberText, TypedIntoTheEditorACommaIsAPointAndATextWithoutDigitsIsNone) {
    const DecimalCommaLocale locale;
    // "k5" is read as .5 thousands, hence 500. "1e-400" has digits and counts as 0, whereas "nan"
    // and "-inf" have none and count as no number.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"2,5k", 2500}, {"0,7", 0.7},     {"1,5 kHz", 1500}, {"1k5", 1500}, {" -3 dB", -3}, {"k5", 500},
        {"1e-400", 0},  {"1e300", 1e300}, {"", {}},          {"x", {}},     {"-", {}},      {"+-1", {}},
        {",", {}},      {"kHz", {}},      {".", {}},         {"nan", {}},   {"-inf", {}},   {"1e400", INFINITY},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(readTypedNumber(text), number) << text;

    const std::pair<const char*, std::optional<int>> integers[] = {
        {" -42px", -42}, {"+7", 7}, {"", {}}, {"x", {}}, {"-", {}}, {"+-1", {}}, {".5", {}},
    };
    for (const auto& [text, number] : integers)
        EXPECT_EQ(readInteger(text), number) << text;
}

} // namespace
} // namespace sonadrift::test
