#pragma once
// The tutorial manager. (So far what a reconnect asks of it: whether a tutorial or an
// out-game guide script runs, which sends a reconnect through the reconnect scene.)
class cTutorialManager {
public:
    static cTutorialManager* sharedClass();
    static void purgeSharedClass();

    bool CheckReconnectMoveLobby() const { return m_bTutorialRunning || m_bGuideScriptRunning; }
    void setTutorialRunning(bool v) { m_bTutorialRunning = v; }
    void setGuideScriptRunning(bool v) { m_bGuideScriptRunning = v; }

private:
    cTutorialManager() = default;
    bool m_bTutorialRunning = false;
    bool m_bGuideScriptRunning = false;
};

extern cTutorialManager* gTutorialMgr;
