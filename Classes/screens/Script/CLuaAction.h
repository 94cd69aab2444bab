#pragma once
// Action chains built by scripts. CLuaAction holds a list of finite-time actions (retained)
// and folds it into one action from the front: CLuaSequence into nested two-action sequences,
// CLuaSpawn into nested two-action spawns. One action folds into itself, none into null.
// CLuaCallFunc is a call-function action that calls a script function by reference id with
// the action's target as a "Ref" object.
#include <functional>
#include <vector>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Ref.h"

class CLuaAction : public engine::Ref {
public:
    ~CLuaAction() override;
    // Appends a non-null action.
    void addAction(engine::FiniteTimeAction* action);
    // The folded action (autoreleased), or null for an empty list; the list is emptied.
    engine::FiniteTimeAction* getActions();

protected:
    CLuaAction() = default;
    virtual engine::FiniteTimeAction* combine(engine::FiniteTimeAction* one,
                                              engine::FiniteTimeAction* two) = 0;

private:
    std::vector<engine::FiniteTimeAction*> m_actions;  // retained
};

class CLuaSequence : public CLuaAction {
public:
    static CLuaSequence* create();

protected:
    engine::FiniteTimeAction* combine(engine::FiniteTimeAction* one, engine::FiniteTimeAction* two) override;
};

class CLuaSpawn : public CLuaAction {
public:
    static CLuaSpawn* create();

protected:
    engine::FiniteTimeAction* combine(engine::FiniteTimeAction* one, engine::FiniteTimeAction* two) override;
};

class CLuaCallFunc : public engine::CallFunc {
public:
    static CLuaCallFunc* create(std::function<void()> function, int refId);
    static CLuaCallFunc* create(int refId) { return create(nullptr, refId); }
    void execute() override;
    CLuaCallFunc* clone() const override;
    int getRefId() const { return m_refId; }

private:
    CLuaCallFunc() = default;
    int m_refId = 0;
};
