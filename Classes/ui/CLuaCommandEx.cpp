/*
 * Stores which script function a screen's commands go to and forwards presses and command tracks
 * to the toolkit host. A track with empty or null text is reported as not handled, so the caller
 * can go on to its next stage.
 */
#include "CLuaCommandEx.h"

#include "cToolkitHost.h"
#include "engine/Node.h"

void CLuaCommandEx::setLuaCommandTarget(std::string name, engine::Ref* target) {
    // Runs before the fields change, so an override still sees the previous target and name.
    OnLuaCommandTarget();
    m_luaCommandTarget = target;
    m_luaCommandFunction = std::move(name);
}

void CLuaCommandEx::OnCommand(engine::Node* node, void* name) {
    if (m_luaCommandFunction.empty()) return;
    const char* control = name ? static_cast<const char*>(name) : "";
    // The name may be rebound while the function runs.
    const std::string function = m_luaCommandFunction;
    cToolkitHost::get().executeCommandFunction(function.c_str(), m_luaCommandTarget, node, control);
}

namespace CLuaCommandRouting {

bool handlerTrack(const char* scriptText, const char* trackText, bool byFile) {
    if (!scriptText || !*scriptText) return false;
    return cToolkitHost::get().handlerTrack(scriptText, trackText ? trackText : "", byFile);
}

bool scriptTrack(const char* trackText) {
    if (!trackText || !*trackText) return false;
    return cToolkitHost::get().scriptTrack(trackText);
}

}  // namespace CLuaCommandRouting
