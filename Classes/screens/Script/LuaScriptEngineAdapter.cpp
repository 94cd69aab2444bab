/*
 * Forwards the engine's script calls to the shared hook engine and hands its results back; object
 * removal is filtered by thread first, and of the node events only an exit is acted on.
 */
#include "LuaScriptEngineAdapter.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "CLua.h"
#include "CScriptMgr.h"
#include "engine/Log.h"

int LuaScriptEngineAdapter::executeString(const char* code) {
    return CLua::sharedClass()->executeString(code);
}

int LuaScriptEngineAdapter::executeScriptFile(const char* path) {
    return CLua::sharedClass()->executeScriptFile(path);
}

int LuaScriptEngineAdapter::executeGlobalFunction(const char* name) {
    return CLua::sharedClass()->executeGlobalFunction(name);
}

int LuaScriptEngineAdapter::executeSchedule(int handler, float dt, engine::Node*) {
    return CLua::sharedClass()->executeSchedule(handler, dt);
}

void LuaScriptEngineAdapter::removeScriptHandler(int handler) {
    CLua::sharedClass()->removeLuaHandler(handler);
}

void LuaScriptEngineAdapter::removeScriptObjectByObject(engine::Ref* object) {
    // m_owner is the thread that constructed the adapter. Any other thread leaves here before it
    // reaches the script state, and an object that dies while no hook engine exists is skipped.
    if (std::this_thread::get_id() != m_owner || !CLua::hasSharedClass()) return;
    CLua::sharedClass()->removeCCObjectByID(object);
}

int LuaScriptEngineAdapter::executeNodeEvent(engine::Node* node, engine::ScriptNodeEvent event) {
    if (event != engine::ScriptNodeEvent::Exit || !node) return 0;
    CLua::sharedClass()->onNodeExit(node);
    // The script manager is asked for only if it already exists, so a node's exit does not depend
    // on one.
    if (CScriptMgr::hasSharedClass()) CScriptMgr::sharedClass()->onNodeExit(node);
    return 0;
}

int LuaScriptEngineAdapter::executeCallFuncActionEvent(int handler, engine::Node* target) {
    return CLua::sharedClass()->executeFunction(handler, {CCLuaValue::refValue(target, "Node")});
}

bool LuaScriptEngineAdapter::handleAssert(const char* message) {
    engine::logError("script assertion: %s", message ? message : "");
    return false;
}

