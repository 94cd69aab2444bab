#pragma once
// The script runtime: one sandboxed Lua state (screens/Script/LuaSandbox.h) for the tutorial match and
// the guides, separate from the hook-script engine, and the list of its live scripts (newest
// first). Each script is a Lua thread of this state (cLuaScript).
#include "engine/Node.h"

struct lua_State;
class cLuaScript;

class cLuaManager : public engine::Node {
public:
    static cLuaManager* m_pSelfInstance;

    cLuaManager();
    ~cLuaManager() override;

    // A new script of this state at the head of the list (owned by the caller).
    cLuaScript* CreateScript();
    // Takes the script out of the list; nothing when it is absent.
    void UnlinkScript(cLuaScript* script);
    // Update(ms) of every listed script, in list order.
    void Update(int ms);

    lua_State* getLuaState() const { return m_state; }

private:
    lua_State* m_state = nullptr;
    cLuaScript* m_scripts = nullptr;
};
