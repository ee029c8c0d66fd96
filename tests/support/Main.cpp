// Every test program runs as a user who has never started Sonadrift, however it was launched.
#include "tests/support/FreshUser.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const sonadrift::test::FreshUser user;
    return RUN_ALL_TESTS();
}
