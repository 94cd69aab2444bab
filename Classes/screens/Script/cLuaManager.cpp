/*
 * Owns one Lua state and a linked list of the scripts made on it. New scripts go to the head, and
 * each leaves through UnlinkScript.
 */
#include "cLuaManager.h"

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "screens/Script/Library/LuaScriptLib.h"
#include "LuaSandbox.h"
#include "cLuaScript.h"
#include "zqrender/ZqFileUtils.h"

cLuaManager* cLuaManager::m_pSelfInstance = nullptr;

namespace {

// The content loader: "Script/<name>.lua".
int scriptModuleLoader(lua_State* L) { return luasandbox::loadContentModule(L, "Script"); }

}  // namespace

cLuaManager::cLuaManager() {
    m_pSelfInstance = this;
    m_state = luasandbox::newState(scriptModuleLoader);
    if (m_state) {
        LuaOpenScriptLib(m_state);
        // Drops the one value the library's opening leaves, keeping the stack balanced.
        lua_pop(m_state, 1);
    }
}

// The loop ends only because a deleted script takes itself off the list. Scripts go before the
// state closes.
cLuaManager::~cLuaManager() {
    while (m_scripts) delete m_scripts;  // each script unlinks itself
    luasandbox::closeState(m_state);
    // A newer manager's pointer is kept.
    if (m_pSelfInstance == this) m_pSelfInstance = nullptr;
}

cLuaScript* cLuaManager::CreateScript() {
    auto* script = new cLuaScript(this);
    script->setNext(m_scripts);
    m_scripts = script;
    return script;
}

void cLuaManager::UnlinkScript(cLuaScript* script) {
    if (!script) return;
    if (m_scripts == script) {
        m_scripts = script->getNext();
        script->setNext(nullptr);
        return;
    }
    for (cLuaScript* at = m_scripts; at; at = at->getNext()) {
        if (at->getNext() == script) {
            at->setNext(script->getNext());
            script->setNext(nullptr);
            return;
        }
    }
}

void cLuaManager::Update(int ms) {
    // Update returns the script to go on with, so the loop does not touch the updated one again.
    for (cLuaScript* script = m_scripts; script;) script = script->Update(ms);
}
