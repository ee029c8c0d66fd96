// ScopedFlushToZero: while one lives, this thread treats subnormal numbers as zero. A feedback loop that dies away
// passes through them, and many processors take a hundred times longer over each.
#pragma once

#include <pmmintrin.h>

namespace sonadrift {

class ScopedFlushToZero {
public:
    ScopedFlushToZero() noexcept { _mm_setcsr(hostMode | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON); }
    ~ScopedFlushToZero() { _mm_setcsr(hostMode); }
    ScopedFlushToZero(const ScopedFlushToZero&) = delete;
    ScopedFlushToZero& operator=(const ScopedFlushToZero&) = delete;

private:
    unsigned hostMode = _mm_getcsr();
};

} // namespace sonadrift
