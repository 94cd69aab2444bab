#pragma once
// The hook through which a script layer (Lua) takes part in the engine: the engine calls script
// handlers (integers the script engine hands out) for script timers, node events, menu clicks
// and call-function actions. No script engine is registered by default; every call then does
// nothing and returns 0.
#include <atomic>
#include <string>

namespace engine {

class Node;
class Ref;

enum class ScriptNodeEvent { Enter, Exit, EnterTransitionDidFinish, ExitTransitionDidStart, Cleanup };

class ScriptEngine {
public:
    virtual ~ScriptEngine() = default;

    // Runs a chunk, a file or a global function; 0 on success.
    virtual int executeString(const char* code) = 0;
    virtual int executeScriptFile(const char* path) = 0;
    virtual int executeGlobalFunction(const char* name) = 0;
    // A script timer fired (Scheduler::scheduleScriptFunc).
    virtual int executeSchedule(int handler, float dt, Node* node) = 0;
    // The engine forgets a handler (its owner died); the script side may free it.
    virtual void removeScriptHandler(int handler) = 0;
    // An engine object is being destroyed (from its destructor, on whichever thread destroys
    // it): the script side forgets every reference it holds to it.
    virtual void removeScriptObjectByObject(Ref*) {}
    virtual int executeNodeEvent(Node*, ScriptNodeEvent) { return 0; }
    virtual int executeMenuItemEvent(int /*handler*/, Ref* /*item*/) { return 0; }
    virtual int executeCallFuncActionEvent(int /*handler*/, Node* /*target*/) { return 0; }
    // Lets a script engine report a failed engine assertion in script context; true when handled.
    virtual bool handleAssert(const char*) { return false; }
};

// Holds the one registered script engine (not owned). It is set and removed on the main thread
// and read by every dying object, on any thread.
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();
    void setScriptEngine(ScriptEngine* engine) { m_engine.store(engine, std::memory_order_release); }
    ScriptEngine* getScriptEngine() const { return m_engine.load(std::memory_order_acquire); }
    void removeScriptEngine() { m_engine.store(nullptr, std::memory_order_release); }

private:
    std::atomic<ScriptEngine*> m_engine{nullptr};
};

}  // namespace engine
