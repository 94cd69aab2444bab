#pragma once
// The script manager: runs one main script at a time (the tutorial match script or an
// out-game guide) in the script runtime (cLuaManager), drives everything script-related from
// one frame update every 0.033 s that passes a fixed 20 ms, hands button commands to the
// script and, when its "Update" says so, closes it and moves on to the scene that follows.
// Two switches tell the game which kind of script runs. The manager node is paused around
// every call into the main script, so its frame update never runs inside one.
#include "cLuaScript.h"
#include "engine/Node.h"

class cLuaManager;
class cScriptSystem;

class CScriptMgr : public engine::Node {
public:
    static constexpr float kFrameInterval = 0.033f;
    static constexpr int kFrameMilliseconds = 20;

    static CScriptMgr* sharedClass();
    static bool hasSharedClass() { return tagCScriptMgr != nullptr; }
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    void InitScriptSystem();
    // Loads and starts a main script at a content-relative path (no ".."); false when it does
    // not load (both switches are then off).
    bool LoadScript(const char* path);
    void CloseScript(bool reset);
    bool IsHighScriptRun() const { return m_pScript != nullptr; }

    void SetUseInGameScript(bool on);
    bool GetUseInGameScript() const { return m_bUseInGameScript; }
    void SetUseOutGameScript(bool on);
    bool GetUseOutGameScript() const { return m_bUseOutGameScript; }
    bool getIsOutGameLayer() const;

    // Records the sender; with a main script, its "OnCommand" gets the command text.
    void OnCommand(engine::Node* sender, const char* command, int length);
    // The same with a NUL-terminated command; value is the control's data (not passed on).
    void OnCommand(engine::Node* sender, const char* command, const char* value);
    void updateFrame(float elapsed);
    // Inserts child into parent's children before the first of greater local z order, retains
    // it and sets its parent; no enter callback.
    static void RunningSceneInsertChild(engine::Node* parent, engine::Node* child, int zOrder);

    void setReserveChangeScene(int scene) { m_reserveChangeScene = scene; }
    int getReserveChangeScene() const { return m_reserveChangeScene; }
    cLuaScript* getRunningScript() const { return m_pScript; }
    cLuaManager* getLuaManager() const { return m_pLuaManager; }
    cScriptSystem* getScriptSystem() const { return m_pScriptSystem; }
    engine::Node* getEventNode() const { return m_pEventNode; }
    const char* getLoadScriptName() const { return m_szLoadScritpName; }
    const char* getLoadScriptDir() const { return m_szLoadScritpDir; }
    bool getEnd() const { return m_bEnd; }
    // The manager node: pause it around a call into the main script.
    engine::Node* getManagerNode() { return this; }

    // A node left the scene: the recorded command sender is forgotten when it is that node.
    void onNodeExit(engine::Node* node);
    void onExit() override;

private:
    CScriptMgr();
    ~CScriptMgr() override;
    cScriptSystem* system() const;
    // The follow-up of a guide that ended on a scene; false when its screen was missing.
    bool outGameFollowUp(int scene);
    void inGameFollowUp();

    static CScriptMgr* tagCScriptMgr;

    cLuaScript* m_pScript = nullptr;
    cScriptSystem* m_pScriptSystem = nullptr;
    engine::Node* m_pEventNode = nullptr;  // weak: cleared when the node leaves the scene
    char m_szLoadScritpDir[260] = {};
    char m_szLoadScritpName[260] = {};
    bool m_bEnd = false;
    bool m_bUseInGameScript = false;
    bool m_bUseOutGameScript = false;
    int m_reserveChangeScene = 0;
    cLuaManager* m_pLuaManager = nullptr;
    bool m_updateScheduled = false;
};
