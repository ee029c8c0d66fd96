// The program's own malloc stands in front of the C library's, for every library that the program loads.
#include "tests/host/HeapWatch.h"

#include <atomic>

namespace {

// Initialized at compile time, so it is ready for calls that come before any constructor has run.
std::atomic<int> heapCalls{0};

// Must not allocate, as that would lead back here without end. Relaxed order is enough for a bare
// count.
void countCall() {
    heapCalls.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {

// The C library's own entry points; calling the plain names from the functions below would call
// those functions again.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

// Has to be visible outside the program, or the loaded libraries would not be bound to it.
[[gnu::visibility("default")]] void* malloc(std::size_t size) noexcept {
    countCall();
    return __libc_malloc(size);
}

[[gnu::visibility("default")]] void* calloc(std::size_t count, std::size_t size) noexcept {
    countCall();
    return __libc_calloc(count, size);
}

[[gnu::visibility("default")]] void* realloc(void* memory, std::size_t size) noexcept {
    countCall();
    return __libc_realloc(memory, size);
}

[[gnu::visibility("default")]] void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    countCall();
    return __libc_memalign(alignment, size);
}

[[gnu::visibility("default")]] void free(void* memory) noexcept {
    // Releasing counts as a heap call too, even for a null pointer.
    countCall();
    __libc_free(memory);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)

namespace sonadrift::test {

HeapWatch::HeapWatch() : callsBefore(heapCalls) {}

HeapWatch::~HeapWatch() = default;

// A difference, so the shared counter never needs resetting.
int HeapWatch::calls() const {
    return heapCalls - callsBefore;
}

} // namespace sonadrift::test
