// Relaxed: a single value that several threads read and write. It costs what plain memory costs and, like plain
// memory, orders nothing around it; it only takes the undefined behaviour out of the race.
#pragma once

#include <atomic>

namespace sonadrift {

template <class T>
class Relaxed {
public:
    static_assert(std::atomic<T>::is_always_lock_free);

    constexpr Relaxed(T initial = T{}) noexcept : value(initial) {}
    Relaxed(const Relaxed& other) noexcept : value(other.get()) {}

    Relaxed& operator=(const Relaxed& other) noexcept {
        set(other.get());
        return *this;
    }

    Relaxed& operator=(T next) noexcept {
        set(next);
        return *this;
    }

    operator T() const noexcept { return get(); }
    T get() const noexcept { return value.load(std::memory_order_relaxed); }
    T exchange(T next) noexcept { return value.exchange(next, std::memory_order_relaxed); }

private:
    void set(T next) noexcept { value.store(next, std::memory_order_relaxed); }

    std::atomic<T> value;
};

} // namespace sonadrift
