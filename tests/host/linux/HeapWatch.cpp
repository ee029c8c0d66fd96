// The program's own malloc stands in front of the C library's for every library that it loads. The definitions are
// weak, so that a sanitizer's come first; then it is the sanitizer that reports each call.
#include "tests/host/HeapWatch.h"

#include <atomic>

namespace {

std::atomic<int> heapCalls{0};

void countCall() {
    heapCalls.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

[[gnu::weak, gnu::visibility("default")]] int
__sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const void*, std::size_t), void (*onFree)(const void*));

[[gnu::weak]] void* malloc(std::size_t size) noexcept {
    countCall();
    return __libc_malloc(size);
}

[[gnu::weak]] void* calloc(std::size_t count, std::size_t size) noexcept {
    countCall();
    return __libc_calloc(count, size);
}

[[gnu::weak]] void* realloc(void* memory, std::size_t size) noexcept {
    countCall();
    return __libc_realloc(memory, size);
}

[[gnu::weak]] void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    countCall();
    return __libc_memalign(alignment, size);
}

[[gnu::weak]] void free(void* memory) noexcept {
    countCall();
    __libc_free(memory);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)

namespace sonadrift::test {

HeapWatch::HeapWatch() {
    [[maybe_unused]] static const bool hooked =
        __sanitizer_install_malloc_and_free_hooks &&
        __sanitizer_install_malloc_and_free_hooks([](const void*, std::size_t) { countCall(); },
                                                  [](const void*) { countCall(); }) != 0;
    callsBefore = heapCalls;
}

HeapWatch::~HeapWatch() = default;

int HeapWatch::calls() const {
    return heapCalls - callsBefore;
}

} // namespace sonadrift::test
