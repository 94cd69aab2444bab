/*
 * Builds action chains for scripts: actions are collected in a list and folded, from the front,
 * into a single engine action that the caller gets autoreleased. The chain types share this
 * folding and differ in the engine call that joins two actions, one after the other or side by
 * side. The call-function action stands apart: when executed it runs a native function and then a
 * script function through the hook engine.
 */
#include "CLuaAction.h"

#include "CLua.h"
#include "engine/Node.h"

CLuaAction::~CLuaAction() {
    for (engine::FiniteTimeAction* action : m_actions) action->release();
}

void CLuaAction::addAction(engine::FiniteTimeAction* action) {
    if (!action) return;
    action->retain();
    m_actions.push_back(action);
}

engine::FiniteTimeAction* CLuaAction::getActions() {
    // The swap empties the member list at once, so a second call folds nothing and the destructor
    // cannot release these actions again.
    std::vector<engine::FiniteTimeAction*> actions;
    actions.swap(m_actions);
    engine::FiniteTimeAction* folded = nullptr;
    // With a, b and c the passes give a, then combine(a, b), then combine(combine(a, b), c).
    for (engine::FiniteTimeAction* action : actions) {
        folded = folded ? combine(folded, action) : action;
    }
    // Keep the result alive past the releases below: the caller gets it autoreleased.
    if (folded) {
        folded->retain();
        folded->autorelease();
    }
    // Gives back the reference that addAction took for each action.
    for (engine::FiniteTimeAction* action : actions) action->release();
    return folded;
}

CLuaSequence* CLuaSequence::create() {
    auto* made = new CLuaSequence;
    made->autorelease();
    return made;
}

engine::FiniteTimeAction* CLuaSequence::combine(engine::FiniteTimeAction* one,
                                                engine::FiniteTimeAction* two) {
    return engine::Sequence::createWithTwoActions(one, two);
}

CLuaSpawn* CLuaSpawn::create() {
    auto* made = new CLuaSpawn;
    made->autorelease();
    return made;
}

engine::FiniteTimeAction* CLuaSpawn::combine(engine::FiniteTimeAction* one, engine::FiniteTimeAction* two) {
    return engine::Spawn::createWithTwoActions(one, two);
}

CLuaCallFunc* CLuaCallFunc::create(std::function<void()> function, int refId) {
    auto* made = new CLuaCallFunc;
    made->m_function = std::move(function);
    made->m_refId = refId;
    made->autorelease();
    return made;
}

void CLuaCallFunc::execute() {
    // The native function runs before the script one; either may be absent, an id of 0 meaning no
    // script function.
    if (m_function) m_function();
    if (m_refId != 0 && CLua::hasSharedClass())
        CLua::sharedClass()->executeFunction(m_refId, {CCLuaValue::refValue(getTarget(), "Ref")});
}

CLuaCallFunc* CLuaCallFunc::clone() const {
    // The clone carries the same reference id and takes no new reference, so removing the id
    // affects both.
    return create(m_function, m_refId);
}
