/*
 * Owns a sandboxed Lua state and a linked list of scripts. The constructor opens the state with a
 * loader for modules under "Script/" and adds the script library; Update() walks the list, and the
 * destructor empties it before the state is closed.
 */
#include "Script/cLuaManager.h"

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "Script/Library/LuaScriptLib.h"
#include "Script/LuaSandbox.h"
#include "Script/cLuaScript.h"
#include "zqrender/ZqFileUtils.h"

cLuaManager* cLuaManager::m_pSelfInstance = nullptr;

namespace {

// 0: the chunk of "Script/<name>.lua" is on the stack; 1: no such file; 2: it does not compile
// (message on the stack). No C++ object outlives this function.
int loadScriptModule(lua_State* L, const char* name) {
    // Checked before the name becomes part of a path; a refused name is reported like a missing
    // file.
    if (!luasandbox::isBareName(name)) return 1;
    const std::string path = std::string("Script/") + name + ".lua";
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileDataQuiet(path.c_str(), "r", &size);
    if (!data) return 1;
    std::string text;
    const bool readable = luasandbox::scriptTextOf(data, size, text);
    delete[] data;
    if (!readable || text.empty()) return 1;
    return luasandbox::loadBuffer(L, text.data(), text.size(), path.c_str()) == 0 ? 0 : 2;
}

int scriptModuleLoader(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    // The C++ strings stay inside that call because luaL_error may leave by longjmp, which skips
    // destructors.
    const int status = loadScriptModule(L, name);
    if (status == 0) return 1;
    // A returned string tells require to go on searching and becomes part of its final message; an
    // error would stop the search.
    if (status == 1) {
        lua_pushfstring(L, "\n\tno file 'Script/%s.lua'", name);
        return 1;
    }
    const char* message = lua_tostring(L, -1);
    const char* file = lua_pushfstring(L, "Script/%s.lua", name);
    return luaL_error(L, "error loading module %s from file %s :\n\t%s", name, file, message ? message : "");
}

}  // namespace

cLuaManager::cLuaManager() {
    m_pSelfInstance = this;
    m_state = luasandbox::newState(scriptModuleLoader);
    if (m_state) {
        LuaOpenScriptLib(m_state);
        lua_pop(m_state, 1);
    }
}

cLuaManager::~cLuaManager() {
    while (m_scripts) delete m_scripts;  // each script unlinks itself
    luasandbox::closeState(m_state);
    // A manager made later has taken over the pointer, which must then stay.
    if (m_pSelfInstance == this) m_pSelfInstance = nullptr;
}

cLuaScript* cLuaManager::CreateScript() {
    auto* script = new cLuaScript(this);
    script->setNext(m_scripts);
    m_scripts = script;
    return script;
}

// A script that is not in the list is left untouched.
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
    // The next script comes from the call's result, so the loop does not touch a script after its
    // update.
    for (cLuaScript* script = m_scripts; script;) script = script->Update(ms);
}
