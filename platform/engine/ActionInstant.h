#pragma once
// Instant actions: each does its work once, on its first step (or when a sequence reaches it).
#include <functional>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
};

// Removes the target from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override { return create(m_cleanup); }
    RemoveSelf* reverse() const override { return create(m_cleanup); }

private:
    bool m_cleanup = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override { return create(m_position); }
    Place* reverse() const override { return create(m_position); }

private:
    Vec2 m_position;
};

// Calls a function, a member of a target or a script handler. The member's target is not
// retained (it is usually the node running the action, which would make a cycle).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* create(const Callback<>& callback);
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*method)()) {
        return create(Callback<>(target, method));
    }
    static CallFunc* createWithScriptHandler(int handler);
    ~CallFunc() override;
    void update(float t) override;
    virtual void execute();
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }
    Ref* getTargetCallback() const { return m_member.target(); }

protected:
    CallFunc() = default;
    std::function<void()> m_function;
    Callback<> m_member;
    int m_scriptHandler = 0;
};

// Calls a function with the node the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    static CallFuncN* create(const Callback<Node*>& callback);
    template <class T, class U>
    static CallFuncN* create(T* target, void (U::*method)(Node*)) {
        return create(Callback<Node*>(target, method));
    }
    static CallFuncN* createWithScriptHandler(int handler);
    void execute() override;
    CallFuncN* clone() const override;

private:
    std::function<void(Node*)> m_functionN;
    Callback<Node*> m_memberN;
};

}  // namespace engine
