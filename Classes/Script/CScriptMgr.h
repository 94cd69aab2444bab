#pragma once
// The script manager. So far what the popups ask of it: whether an out-of-game (lobby tutorial)
// script and the in-game script are in use. Loading and running scripts comes with the script
// system's own work.
class CScriptMgr {
public:
    static CScriptMgr* sharedClass();
    static void purgeSharedClass();

    void SetUseOutGameScript(bool use) { m_useOutGameScript = use; }
    bool GetUseOutGameScript() const { return m_useOutGameScript; }
    void SetUseInGameScript(bool use) { m_useInGameScript = use; }
    bool GetUseInGameScript() const { return m_useInGameScript; }

private:
    CScriptMgr() = default;
    bool m_useOutGameScript = false;
    bool m_useInGameScript = false;
};
