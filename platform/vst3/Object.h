// Object: the reference count and the answer to queryInterface, written once for every class behind an interface.
#pragma once

#include "platform/vst3/FUnknown.h"

#include <atomic>
#include <type_traits>

namespace sonadrift::vst3 {

// Starts with its maker's reference and deletes itself with the last one. A member or a local variable works too:
// its owner simply never gives up that first reference.
class Counted {
public:
    Counted() = default;
    virtual ~Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    std::uint32_t referenceCount() const noexcept { return references; }

protected:
    static Result queryInterface(const FUID* id, void** object) {
        if (object)
            *object = nullptr;
        return id && object ? Result::noInterface : Result::invalidArgument;
    }

    std::uint32_t addRef() { return ++references; }

    std::uint32_t release() {
        const std::uint32_t left = --references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<std::uint32_t> references{1};
};

// Adds interfaces to an object. An ancestor that several of them share is always answered by the first, because
// hosts compare such pointers to tell whether two interfaces belong to one object.
template <class Base, class... Interfaces>
class Extended : public Base, public Interfaces... {
public:
    using Base::Base;

    Result queryInterface(const FUID* id, void** object) override {
        const Result inherited = Base::queryInterface(id, object);
        if (inherited != Result::noInterface)
            return inherited;
        if (!((*object = find<Interfaces>(this, *id)) || ...))
            return Result::noInterface;
        addRef();
        return Result::ok;
    }

    std::uint32_t addRef() override { return Base::addRef(); }
    std::uint32_t release() override { return Base::release(); }

private:
    template <class Interface>
    static void* find(Interface* side, const FUID& id) {
        if (id == Interface::iid)
            return side;
        if constexpr (std::is_same_v<Interface, FUnknown>)
            return nullptr;
        else
            return find<typename Interface::Parent>(side, id);
    }
};

template <class... Interfaces>
using Object = Extended<Counted, Interfaces...>;

template <class Class, class... Arguments>
Ref<Class> makeRef(Arguments&&... arguments) {
    return Ref<Class>::adopt(new Class(std::forward<Arguments>(arguments)...));
}

} // namespace sonadrift::vst3
