#pragma once
// The engine's script engine while the hook-script engine exists: every operation goes to
// CLua::sharedClass(). Script timers run CLua::executeSchedule; a node leaving the scene
// clears the weak references the script side holds to it (schedule targets, the script
// manager's command sender); a destroyed object is forgotten by the hook engine.
#include <thread>

#include "engine/ScriptEngine.h"

class LuaScriptEngineAdapter : public engine::ScriptEngine {
public:
    static constexpr int kScriptTypeLua = 1;
    int getScriptType() const { return kScriptTypeLua; }
    void setCalledFromScript(bool called) { m_calledFromScript = called; }
    bool isCalledFromScript() const { return m_calledFromScript; }
    bool parseConfig(int /*type*/, const char* /*text*/) { return false; }

    int executeString(const char* code) override;
    int executeScriptFile(const char* path) override;
    int executeGlobalFunction(const char* name) override;
    int executeSchedule(int handler, float dt, engine::Node* node) override;
    void removeScriptHandler(int handler) override;
    void removeScriptObjectByObject(engine::Ref* object) override;
    int executeNodeEvent(engine::Node* node, engine::ScriptNodeEvent event) override;
    int executeCallFuncActionEvent(int handler, engine::Node* target) override;
    bool handleAssert(const char* message) override;

private:
    bool m_calledFromScript = false;
    // The hook engine's thread: only it hands objects to scripts, and objects dying on
    // other threads (the loaders' workers) never reach the scripts' state.
    std::thread::id m_owner = std::this_thread::get_id();
};
