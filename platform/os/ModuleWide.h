// ModuleWide: an object in the module's static storage that is still whole when a host calls in while its process
// exits. A host may end its process with an editor or an effect still open and let go of them from an exit handler of
// its own, which runs after the module's static objects would have been destroyed. Yet an object that is never
// destroyed would leak each time a host unloads the module. What tells the two apart is the module's exit function: a
// host calls it before it unloads the module, and need not call it before it ends its process.
#pragma once

#include <atomic>
#include <utility>

namespace sonadrift::os {

// The entries that no exit has ended yet. A host may enter more than once, and on Windows not at all.
inline constinit std::atomic<int> openModuleEntries{0};

// [any thread] The module's entry and exit functions call these, in pairs or not.
inline void moduleEntered() noexcept {
    ++openModuleEntries;
}

inline void moduleExited() noexcept {
    int open = openModuleEntries.load();
    while (open > 0 && !openModuleEntries.compare_exchange_weak(open, open - 1)) {
    }
}

// Made like the object it holds, and destroyed with the static objects only if the module is being unloaded. At the
// exit of a process that still has the module open, it stays as it is.
template <class Object>
class ModuleWide {
public:
    constexpr ModuleWide() : object() {}

    template <class... Arguments>
    constexpr explicit ModuleWide(Arguments&&... arguments) : object(std::forward<Arguments>(arguments)...) {}

    ~ModuleWide() {
        if (openModuleEntries.load() == 0)
            object.~Object();
    }

    ModuleWide(const ModuleWide&) = delete;
    ModuleWide& operator=(const ModuleWide&) = delete;

    constexpr Object& operator*() noexcept { return object; }
    constexpr const Object& operator*() const noexcept { return object; }
    constexpr Object* operator->() noexcept { return &object; }
    constexpr const Object* operator->() const noexcept { return &object; }

private:
    union {
        Object object; // In a union, so that nothing destroys it unasked.
    };
};

} // namespace sonadrift::os
