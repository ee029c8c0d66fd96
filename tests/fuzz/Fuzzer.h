// What the fuzzers share: the entry that libFuzzer calls, and the way to tell it that a promise was broken.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sonadrift::test {

void fuzz(std::string_view bytes);

inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

} // namespace sonadrift::test

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzzer is one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sonadrift::test::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
