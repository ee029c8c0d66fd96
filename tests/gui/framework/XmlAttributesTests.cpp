/*
 * Checks how attribute values are found and converted. The parser stores an unquoted value as a
 * further name, so getAttribute has to pair the two again, and the cases show where that works and
 * where it cannot.
 */
#include "gui/framework/XmlAttributes.h"

#include <gtest/gtest.h>

namespace sonadrift {
namespace {

// Returns a copy, because the parsed tree is gone when the function ends.
XmlAttributes attributesOf(const std::string& written) {
    return parseXml("<a " + written + "/>")->attributes;
}

// In "x=y" the y is already used as the value of x, so it does not count as an attribute itself.
TEST(XmlAttributes, PairsUnquotedValuesWithTheirNames) {
    const struct {
        std::string written;
        std::string_view name;
        std::optional<std::string_view> value;
    } cases[] = {
        {"x=370 y=12", "x", "370"},
        {"x=370 Y=12", "y", "12"},
        {"x=y y=12", "y", "12"},
        {"x=y", "y", std::nullopt},
        {"txt='a b' tag=kTopology", "TXT", "a b"},
        {"txt='a b' tag=kTopology", "tag", "kTopology"},
        {"x=1 x=2", "x", "1"},
        {"txt='' x='1'", "txt", ""},
        {"hide", "hide", ""},
        // Nothing tells a missing or empty value from an unquoted one, so the next name is taken for it.
        {"hide x=1", "hide", "x"},
        {"txt='' x=1", "x", std::nullopt},
    };
    for (const auto& [written, name, value] : cases)
        EXPECT_EQ(getAttribute(attributesOf(written), name), value) << written;
}

// Reading stops at the first character that does not fit: "12px" is 12, and "False" is 0xFA in
// hexadecimal because F and a are digits. "0x1F" is 0 in decimal and counts as false.
TEST(XmlAttributes, ReadsNumbersAndTruthFromTheStartOfAValue) {
    const struct {
        std::string written;
        int decimal, hexadecimal;
        bool truth;
    } cases[] = {
        {"", 0, 0, false},        {"v=12px", 12, 0x12, true}, {"v=' +7'", 7, 7, true},
        {"v=0x1F", 0, 31, false}, {"v=TRUE", 0, 0, true},     {"v=False", 0, 0xFA, false},
    };
    for (const auto& [written, decimal, hexadecimal, truth] : cases) {
        const XmlAttributes attributes = attributesOf(written);
        EXPECT_EQ(getAttributeInt(attributes, "v"), decimal) << written;
        EXPECT_EQ(getAttributeHex(attributes, "v"), hexadecimal) << written;
        EXPECT_EQ(getAttributeBool(attributes, "v"), truth) << written;
    }
    EXPECT_EQ(getAttributeInt(attributesOf("x=-18"), "x"), -18);
}

} // namespace
} // namespace sonadrift
