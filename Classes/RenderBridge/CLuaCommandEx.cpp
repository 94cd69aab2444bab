/*
 * Passes UI commands and track texts on to Lua functions. A CLuaCommandEx keeps one function name
 * and one target, and OnCommand calls that function with the target, the node and the control
 * name. The routing functions run the command script first, so that its handlers are defined
 * before they are called.
 */
#include "RenderBridge/CLuaCommandEx.h"

#include <vector>

#include "Script/CLua.h"
#include "engine/Node.h"

namespace {
const char* const kCommandScriptFile = "luaCommandFunc.lua";
}

void CLuaCommandEx::setLuaCommandTarget(std::string name, engine::Ref* target) {
    // Called while the old target and name are still in place.
    OnLuaCommandTarget();
    m_luaCommandTarget = target;
    m_luaCommandFunction = std::move(name);
}

void CLuaCommandEx::OnCommand(engine::Node* node, void* name) {
    // An empty name means that no function is bound, so the command is dropped.
    if (m_luaCommandFunction.empty()) return;
    const char* control = name ? static_cast<const char*>(name) : "";
    // The name may be rebound while the function runs.
    const std::string function = m_luaCommandFunction;
    CLua::sharedClass()->executeFunction(function.c_str(), {objectValue(m_luaCommandTarget, "Ref"),
                                                            objectValue(node, "Node"), stringValue(control)});
}

namespace CLuaCommandRouting {

// True means the script file ran and the handler was called; what the handler itself answered is
// not reported. A null trackText is passed as an empty string.
bool handlerTrack(const char* scriptText, const char* trackText, bool byFile) {
    if (!scriptText || !*scriptText) return false;
    CLua* lua = CLua::sharedClass();
    if (lua->executeScriptFile(kCommandScriptFile) != 0) return false;
    const CLuaValue script = stringValue(scriptText), text = stringValue(trackText ? trackText : "");
    // Both branches give the same handler the same two texts; byFile only decides whether the call
    // names the script file.
    if (byFile)
        lua->callLuaFuncByFile(kCommandScriptFile, "onCommandHandlerByJSON", &script, &text,
                               static_cast<const CLuaValue*>(nullptr));
    else
        lua->executeFunction("onCommandHandlerByJSON", {script, text});
    return true;
}

bool scriptTrack(const char* trackText) {
    if (!trackText || !*trackText) return false;
    CLua* lua = CLua::sharedClass();
    if (lua->executeScriptFile(kCommandScriptFile) != 0) return false;
    const CLuaValue text = stringValue(trackText);
    lua->callLuaFuncByFile(kCommandScriptFile, "onCommandTrackDataByJSON", &text, static_cast<const CLuaValue*>(nullptr));
    return true;
}

}  // namespace CLuaCommandRouting
