// Guard: a short lock on data that is too large for an atomic and that the audio thread needs too.
// The audio thread only ever tries it, and does that step in a later block when it is busy. Unlike a mutex it has no
// sleepers to wake, so letting go never enters the kernel. Never call the host or the editor while holding one.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace sonadrift {

class Guard {
public:
    bool try_lock() noexcept { return !held.exchange(true, std::memory_order_acquire); }
    void unlock() noexcept { held.store(false, std::memory_order_release); }

    void lock() noexcept {
        while (!try_lock())
            std::this_thread::yield();
    }

private:
    std::atomic<bool> held{false};
};

// Lends an object that may only be touched under its guard:  curve.lock()->movePoint(handle, point);
template <class T>
class Guarded {
public:
    class Access {
    public:
        Access(T& object, Guard& guard) : object(object), lock(guard) {}
        T& operator*() const { return object; }
        T* operator->() const { return &object; }

    private:
        T& object;
        std::scoped_lock<Guard> lock;
    };

    Guarded(T& object, Guard& guard) : object(&object), guard(&guard) {}

    Access lock() const { return {*object, *guard}; } // [any thread but the audio thread]

private:
    T* object;
    Guard* guard;
};

} // namespace sonadrift
