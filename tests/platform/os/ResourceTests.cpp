// The files that the build puts into a program, here the two in fixtures/.
#include "platform/os/Resources.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

using namespace std::literals;

TEST(Resources, ComeBackByteForByte) {
    EXPECT_EQ(os::findResource("text", "greeting"), "A greeting");
    EXPECT_EQ(os::findResource("PNG", 7), "A\0B\xFF\r\n"sv);
}

TEST(Resources, AreFoundOnlyUnderTheirOwnTypeAndName) {
    EXPECT_EQ(os::findResource("xml", "greeting"), "");
    EXPECT_EQ(os::findResource("text", "greet"), "");
    EXPECT_EQ(os::findResource("", ""), "");

    // Windows keeps only sixteen bits of a resource's number.
    for (const int number : {0, 8, -7, 0x10000 + 7})
        EXPECT_EQ(os::findResource("PNG", number), "") << number;
}

} // namespace
} // namespace sonadrift::test
