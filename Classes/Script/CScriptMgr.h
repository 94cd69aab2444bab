#pragma once
// The script manager: whether an out-of-game (guide) script and the in-game script are in use,
// the guide script it loaded, and the manager node whose pause holds the script's timers while
// the script starts. The scripts run in the shared interpreter (CLua).
#include <memory>

#include "Script/cLuaScript.h"

namespace engine {
class Node;
}

class CScriptMgr {
public:
    static CScriptMgr* sharedClass();
    static void purgeSharedClass();
    ~CScriptMgr();

    void SetUseOutGameScript(bool use) { m_useOutGameScript = use; }
    bool GetUseOutGameScript() const { return m_useOutGameScript; }
    void SetUseInGameScript(bool use) { m_useInGameScript = use; }
    bool GetUseInGameScript() const { return m_useInGameScript; }

    // Reads the script file and runs it in the interpreter; it becomes the running script.
    // False (and no running script) for an empty path, a missing file or a failing chunk.
    bool LoadScript(const char* path);
    // The running script, or null.
    cLuaScript* getRunningScript() const { return m_script.get(); }
    // Ends the running script; with outGame set, out-of-game script use ends too.
    void CloseScript(bool outGame) {
        m_script.reset();
        if (outGame) m_useOutGameScript = false;
    }
    // A button command of the out-game layer, handed to the running script's "OnCommand".
    void OnCommand(engine::Node* sender, const char* name, const char* value);

    // The manager node, made on first use; pausing it pauses the scripts' timers.
    engine::Node* getManagerNode();

private:
    CScriptMgr() = default;
    bool m_useOutGameScript = false;
    bool m_useInGameScript = false;
    std::unique_ptr<cLuaScript> m_script;
    engine::Node* m_node = nullptr;  // retained
};
