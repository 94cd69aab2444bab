#pragma once
// A call back to a member function of a counted object, as timers, actions, menu items and
// sprite events name it: the object and the member to run. Two callbacks are equal when both
// match, so a timer is cancelled by naming the same member again. The object is not retained:
// it is usually the node that owns the timer or action, which would make a cycle.
#include <type_traits>

#include "engine/Ref.h"

namespace engine {

template <class... Args>
class Callback {
public:
    using Method = void (Ref::*)(Args...);

    Callback() = default;
    // The member may belong to a class derived from the target's static type (a node calling
    // one of its subclass's members); the object must really be of the member's class.
    template <class T, class U>
    Callback(T* target, void (U::*method)(Args...))
        : m_target(static_cast<Ref*>(target)), m_method(method ? static_cast<Method>(method) : nullptr) {
        static_assert(std::is_base_of<Ref, U>::value, "callbacks call members of counted objects");
        static_assert(std::is_base_of<Ref, T>::value, "callbacks call members of counted objects");
    }

    Ref* target() const { return m_target; }
    Method method() const { return m_method; }
    explicit operator bool() const { return m_target && m_method; }
    void operator()(Args... args) const {
        if (*this) (m_target->*m_method)(args...);
    }
    bool operator==(const Callback& other) const { return m_target == other.m_target && m_method == other.m_method; }
    bool operator!=(const Callback& other) const { return !(*this == other); }

private:
    Ref* m_target = nullptr;
    Method m_method = nullptr;
};

}  // namespace engine
