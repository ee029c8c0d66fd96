// Result: how a call across the binary interface went. The failures have other numbers on Windows than on Linux.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

namespace sonadrift::vst3 {

enum class Result : std::uint32_t {
    ok = 0,
    no = 1, // Refused, or the answer "false".
#ifdef _WIN32
    noInterface = 0x80004002,
    invalidArgument = 0x80070057,
    notImplemented = 0x80004001,
    internalError = 0x80004005,
    outOfMemory = 0x8007000E,
#else
    noInterface = 0xFFFFFFFF,
    invalidArgument = 2,
    notImplemented = 3,
    internalError = 4,
    outOfMemory = 6,
#endif
};

constexpr Result okIf(bool condition) noexcept {
    return condition ? Result::ok : Result::no;
}

// Runs the body of a call that may allocate. The other side may come from any compiler, so no exception may reach it.
// A body that answers nothing has succeeded when it returns.
template <class Body>
Result guarded(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return Result::ok;
        } else {
            return body();
        }
    } catch (const std::bad_alloc&) {
        return Result::outOfMemory;
    } catch (...) {
        return Result::internalError;
    }
}

} // namespace sonadrift::vst3
