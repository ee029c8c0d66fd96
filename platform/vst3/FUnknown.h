// FUnknown: the root of every interface between a host and a plug-in, and Ref, which holds a reference to one.
//
// An interface is a table of functions that another compiler's code indexes by position. So it has pure virtual
// methods only, in an order that must never change, with no overloaded name and no virtual destructor.
#pragma once

#include "platform/vst3/FUID.h"
#include "platform/vst3/Result.h"

#include <utility>

namespace sonadrift::vst3 {

struct FUnknown {
    static constexpr FUID iid = FUID::fromString("0000000000000000C000000000000046");

    virtual Result queryInterface(const FUID* id, void** object) = 0; // Success hands the caller a reference.
    virtual std::uint32_t addRef() = 0;                               // Both answer the new count.
    virtual std::uint32_t release() = 0;
};

// The base of an interface that continues its parent's table.
template <class ParentInterface>
struct Continues : ParentInterface {
    using Parent = ParentInterface;
};

template <class Interface>
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(other.detach()) {}

    // Keeps a pointer that was only lent, such as an argument.
    explicit Ref(Interface* borrowed) : object(borrowed) {
        if (object)
            object->addRef();
    }

    // Takes over the reference that comes with a new object or with an answer.
    static Ref adopt(Interface* owned) noexcept {
        Ref ref;
        ref.object = owned;
        return ref;
    }

    ~Ref() {
        if (object)
            object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    Interface* get() const noexcept { return object; }
    Interface* operator->() const noexcept { return object; }
    explicit operator bool() const noexcept { return object != nullptr; }
    Interface* detach() noexcept { return std::exchange(object, nullptr); } // The reference goes with the pointer.

private:
    Interface* object = nullptr;
};

// Empty when there is no object, or when it does not offer the interface.
template <class Interface>
Ref<Interface> query(FUnknown* object) {
    void* found = nullptr;
    if (!object || object->queryInterface(&Interface::iid, &found) != Result::ok)
        return {};
    return Ref<Interface>::adopt(static_cast<Interface*>(found));
}

} // namespace sonadrift::vst3
