#pragma once
// The tutorial manager. (So far what a reconnect asks of it: whether a tutorial or an
// out-game guide script runs, which sends a reconnect through the reconnect scene; and the
// list of cleared tutorials with the last one completed.)
#include <set>

class cTutorialManager {
public:
    static cTutorialManager* sharedClass();
    static void purgeSharedClass();

    // Resets the manager after patching; the order of the call can be read back.
    void init();
    int getInitStamp() const { return m_initStamp; }

    bool CheckReconnectMoveLobby() const { return m_bTutorialRunning || m_bGuideScriptRunning; }
    void setTutorialRunning(bool v) { m_bTutorialRunning = v; }
    void setGuideScriptRunning(bool v) { m_bGuideScriptRunning = v; }

    // The running tutorial number; 0 when none (28 and 29 select the inventory's tutorial
    // cube and cards).
    int getCurrentTutorial() const { return m_nCurrentTutorial; }
    void setCurrentTutorial(int n) { m_nCurrentTutorial = n; }

    // --- clear list ---
    // Records a step as cleared (once) and as the last completed.
    void insertClearTutorial(int id);
    void removeClearTutorial(int id) { m_clearList.erase(id); }
    bool isInClearList(int id) const { return m_clearList.count(id) != 0; }
    const std::set<int>& getClearList() const { return m_clearList; }
    int getCompleteTutorialIdx() const { return m_nCompleteTutorialIdx; }
    // True once the server's cleared list has arrived.
    bool getTutorialRecvToServer() const { return m_bTutorialRecvToServer; }
    void setTutorialRecvToServer(bool v) { m_bTutorialRecvToServer = v; }

private:
    cTutorialManager() = default;
    bool m_bTutorialRunning = false;
    bool m_bGuideScriptRunning = false;
    std::set<int> m_clearList;
    int m_nCompleteTutorialIdx = -1;
    int m_nCurrentTutorial = 0;
    int m_initStamp = 0;
    bool m_bTutorialRecvToServer = false;
};

extern cTutorialManager* gTutorialMgr;
