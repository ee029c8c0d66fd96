// A sanitizer brings a heap of its own, which nothing may stand in front of; but it reports each call when asked to.
#include "tests/host/HeapWatch.h"

#include <sanitizer/allocator_interface.h>

#include <atomic>

namespace sonadrift::test {

namespace {

std::atomic<int> heapCalls{0};

template <class... Ignored>
void countCall(Ignored... /*arguments*/) {
    heapCalls.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

HeapWatch::HeapWatch() {
    [[maybe_unused]] static const int once = __sanitizer_install_malloc_and_free_hooks(countCall, countCall);
    callsBefore = heapCalls;
}

HeapWatch::~HeapWatch() = default;

int HeapWatch::calls() const {
    return heapCalls - callsBefore;
}

} // namespace sonadrift::test
