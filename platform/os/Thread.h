// Tells threads apart. The standard library's way allocates on MinGW when a host's thread first asks, which the
// audio thread cannot afford.
#pragma once

#include <cstdint>

namespace sonadrift::os {

enum class ThreadId : std::uintptr_t { none = 0 };

ThreadId currentThreadId() noexcept; // [any thread] Never ThreadId::none.

} // namespace sonadrift::os
