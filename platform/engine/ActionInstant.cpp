/*
 * Carries out one-off changes to the node an action runs on. The update overrides run the base
 * step first, then make their change, and those that touch m_target directly skip it when there is
 * no target. CallFunc and CallFuncN share one update that goes through the virtual execute(), so
 * the two differ only in how they invoke their callback. Objects from the factories are
 * autoreleased, so a caller that keeps one beyond the current pool must retain it.
 */
#include "engine/ActionInstant.h"

#include "engine/Log.h"
#include "engine/ScriptEngine.h"

namespace engine {
namespace {
// Needs a public default constructor. CallFunc's is protected, which is why its factories call new
// themselves.
template <typename T>
T* make() {
    auto* a = new T();
    a->autorelease();
    return a;
}
}  // namespace

Show* Show::create() { return make<Show>(); }
void Show::update(float t) {
    ActionInstant::update(t);
    if (m_target) m_target->setVisible(true);
}
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return make<Hide>(); }
void Hide::update(float t) {
    ActionInstant::update(t);
    if (m_target) m_target->setVisible(false);
}
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }
void ToggleVisibility::update(float t) {
    ActionInstant::update(t);
    // Flips whatever state the node has at that moment, so running it twice restores the first
    // one.
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = make<RemoveSelf>();
    a->m_cleanup = cleanup;
    return a;
}
void RemoveSelf::update(float t) {
    ActionInstant::update(t);
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

Place* Place::create(const Vec2& position) {
    auto* a = make<Place>();
    a->m_position = position;
    return a;
}
void Place::update(float t) {
    ActionInstant::update(t);
    if (m_target) m_target->setPosition(m_position);
}

// ----- CallFunc -----

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* a = new CallFunc();
    a->m_function = std::move(function);
    a->autorelease();
    return a;
}

CallFunc* CallFunc::create(const Callback<>& callback) {
    auto* a = new CallFunc();
    a->m_member = callback;
    a->autorelease();
    return a;
}

CallFunc* CallFunc::createWithScriptHandler(int handler) {
    auto* a = new CallFunc();
    a->m_scriptHandler = handler;
    a->autorelease();
    return a;
}

CallFunc::~CallFunc() = default;

void CallFunc::update(float t) {
    ActionInstant::update(t);
    execute();
}

// Only the first callback that is set runs: function, then member, then script handler. Handler 0
// counts as none.
void CallFunc::execute() {
    // The action may be the last reference to a target that the callback releases.
    retain();
    if (m_function) {
        m_function();
    } else if (m_member) {
        m_member();
    } else if (m_scriptHandler) {
        // With no script engine the handler is skipped silently.
        if (auto* script = ScriptEngineManager::getInstance()->getScriptEngine())
            script->executeCallFuncActionEvent(m_scriptHandler, m_target);
    }
    // Must stay last: this may destroy the action, so no member can be touched afterwards.
    release();
}

CallFunc* CallFunc::clone() const {
    auto* a = new CallFunc();
    a->m_function = m_function;
    a->m_member = m_member;
    a->m_scriptHandler = m_scriptHandler;
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* a = new CallFuncN();
    // Kept apart from the inherited m_function, which CallFuncN::execute() never looks at.
    a->m_functionN = std::move(function);
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::create(const Callback<Node*>& callback) {
    auto* a = new CallFuncN();
    a->m_memberN = callback;
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::createWithScriptHandler(int handler) {
    auto* a = new CallFuncN();
    a->m_scriptHandler = handler;
    a->autorelease();
    return a;
}

// Hands m_target over as it is, so a callback may receive null if the action has no target.
void CallFuncN::execute() {
    retain();
    if (m_functionN) {
        m_functionN(m_target);
    } else if (m_memberN) {
        m_memberN(m_target);
    } else if (m_scriptHandler) {
        if (auto* script = ScriptEngineManager::getInstance()->getScriptEngine())
            script->executeCallFuncActionEvent(m_scriptHandler, m_target);
    }
    release();
}

// Copies the node-taking callbacks, which CallFunc::clone() would leave out.
CallFuncN* CallFuncN::clone() const {
    auto* a = new CallFuncN();
    a->m_functionN = m_functionN;
    a->m_memberN = m_memberN;
    a->m_scriptHandler = m_scriptHandler;
    a->autorelease();
    return a;
}

}  // namespace engine
