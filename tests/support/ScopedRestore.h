#pragma once
// Puts a global setting back when the test ends, also when an assertion ends it early: a test
// that changes a tunable, a default or a clock holds one of these instead of restoring by hand.
//   testsupport::ScopedRestore<float> speed(CObjectBoard::s_moveSpeed, 4.0f);  // set, then restore
//   testsupport::AtScopeEnd clock([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });  // a setter
#include <functional>
#include <utility>

namespace testsupport {

template <typename T>
class ScopedRestore {
public:
    explicit ScopedRestore(T& variable) : m_variable(variable), m_saved(variable) {}
    ScopedRestore(T& variable, T value) : m_variable(variable), m_saved(variable) { m_variable = std::move(value); }
    ~ScopedRestore() { m_variable = std::move(m_saved); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T& m_variable;
    T m_saved;
};

class AtScopeEnd {
public:
    explicit AtScopeEnd(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~AtScopeEnd() {
        if (m_undo) m_undo();
    }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    std::function<void()> m_undo;
};

}  // namespace testsupport
