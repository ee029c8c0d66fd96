// ModuleWide: an object in the module's static storage that is still whole when a host calls in while its process
// exits. A host may end its process with an editor or an effect still open and let go of them from an exit handler of
// its own, or from a library of its own that is detached after the module, either of which runs after the module's
// static objects would have been destroyed. Yet an object that is never destroyed would leak each time a host unloads
// the module. On Linux what tells the two apart is the module's exit function: a host calls it before it unloads the
// module, and need not call it before it ends its process. On Windows, where a host need call neither the entry nor
// the exit, the system says so itself as it detaches the module.
#pragma once

#include <atomic>
#include <utility>

namespace sonadrift::os {

// On Linux, the entries that no exit has ended yet. A host may enter more than once.
inline constinit std::atomic<int> openModuleEntries{0};
// On Windows, whether the system is detaching the module because the process ends.
inline constinit std::atomic<bool> processEnding{false};

// [any thread] On Linux the module's entry and exit functions call these, in pairs or not.
inline void moduleEntered() noexcept {
    ++openModuleEntries;
}

inline void moduleExited() noexcept {
    int open = openModuleEntries.load();
    while (open > 0 && !openModuleEntries.compare_exchange_weak(open, open - 1)) {
    }
}

// [any thread] On Windows, called when the system detaches the module as the process ends, before the static objects
// go.
inline void moduleEndsWithTheProcess() noexcept {
    processEnding = true;
}

inline bool moduleIsUnloading() noexcept {
    return openModuleEntries.load() == 0 && !processEnding.load();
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
        if (moduleIsUnloading())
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
