/*
 * Pins down what the JSON reader accepts, refuses and tolerates, and how the writer prints it.
 * Most cases go through one helper that parses a text and prints the tree compactly, so an
 * expected string speaks for both directions at once. The rest look at the tree itself: its
 * limits, its layout and the lookup of members.
 */
#include "framework/JSON.h"

#include "tests/support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <climits>

namespace sonadrift::test {
namespace {

using namespace std::string_view_literals;

std::string reprinted(std::string_view text) {
    const JSONTree tree = parseJSON(text);
    return tree ? printJSON(*tree, JSONLayout::compact) : "refused";
}

TEST(JSON, ReadsAndWritesEachKindOfValue) {
    const DecimalCommaLocale locale;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"( { "a" : [ 1 , true , false , null ] , "b" : { } } )", R"({"a":[1,true,false,null],"b":{}})"},
        {"[0.5,0.1234567,-0.0,1e-7,3e10,2147483648,1000000000.5]",
         "[0.500000,0.123457,0,1.000000e-07,30000000000,2147483648,1.000000e+09]"},
        {"[0123,-,1e,1E+2]", "[123,0,1,100]"},
        {"1e999", "null"},
        {R"("\"\\\/\b\f\n\r\t\q\u0001")", R"("\"\\/\b\f\n\r\tq\u0001")"},
        {R"("\u00e9\u20ac\ud83d\ude00")", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {R"("a\u0000b\udc00c\ud83dd\ud83d\u0041e")", R"("abcde")"},

        // Leniencies that stored files may lean on.
        {"1x", "1"},
        {"{} trailing", "{}"},
        {"\"never closed\\", "\"never closed\""},
        {"\"ends\0 here\""sv, "\"ends\""},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(reprinted(text), printed) << text;
}

TEST(JSON, RefusesWhatIsMalformed) {
    // "[1x]" is refused although "1x" alone is read as 1: leftovers are ignored only after the
    // outermost value.
    for (const auto* text :
         {"", ".5", "+1", "[1,]", "[1 2]", "[1x]", "[1.]", "[", "{a:1}", R"({"a" 1})", R"({"a":1,})"})
        EXPECT_EQ(reprinted(text), "refused") << text;
}

TEST(JSON, StopsAtTheEndOfTheGivenBytes) {
    // The remaining digits still follow in memory, so a reader that looked for a terminator would
    // return 12345.
    EXPECT_EQ(reprinted("12345"sv.substr(0, 2)), "12");
    EXPECT_EQ(reprinted("true"sv.substr(0, 3)), "refused");
    EXPECT_EQ(reprinted(R"("\u0041")"sv.substr(0, 5)), R"("")");
}

TEST(JSON, BoundsNestingAndSize) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJSON(nested(maxJSONDepth)));
    EXPECT_FALSE(parseJSON(nested(maxJSONDepth + 1)));
    // A reader that recursed without a bound would exhaust the stack here.
    EXPECT_FALSE(parseJSON(std::string(1'000'000, '[')));

    std::string zeros = "[0";
    // One zero is there already, so the array ends up with maxJSONValues + 1 elements.
    for (int count = 0; count < maxJSONValues; ++count)
        zeros += ",0";
    EXPECT_FALSE(parseJSON(zeros + "]"));
}

TEST(JSON, IndentsObjectsButNotArrays) {
    const JSONTree tree = parseJSON(R"({"a":1,"b":[true,{"c":{}},[]]})");
    EXPECT_EQ(printJSON(*tree, JSONLayout::formatted),
              "{\n\t\"a\":\t1,\n\t\"b\":\t[true, {\n\t\t\t\"c\":\t{\n\t\t\t}\n\t\t}, []]\n}");
}

TEST(JSON, FindsTheFirstMemberOfAKeyInAnyCase) {
    const JSONTree tree = parseJSON(R"({"name":-2.7,"NAME":2,"far":1e12})");
    // The fraction is cut towards zero, -2.7 to -2, and the earlier "name" wins over "NAME". A
    // number beyond the range of int, as on the next line, reads as INT_MIN.
    EXPECT_EQ(getJSONObjectItem(tree.get(), "Name")->intValue, -2);
    EXPECT_EQ(getJSONObjectItem(tree.get(), "far")->intValue, INT_MIN);
    EXPECT_EQ(getJSONObjectItem(tree.get(), "nam"), nullptr);
    EXPECT_EQ(getJSONString(tree.get(), "name"), nullptr);
}

} // namespace
} // namespace sonadrift::test
