// Transient: a member that a copy of its owner does not inherit, such as a view's place in a window.
#pragma once

namespace sonadrift {

template <class State>
struct Transient : State {
    Transient() = default;
    Transient(const Transient& /*original*/) : State() {}
    Transient& operator=(const Transient&) = delete;
};

} // namespace sonadrift
