#pragma once
// The mission manager. So far what the patch scene asks of it: Init resets the missions from the data tables, and the
// order of that call can be read back.
class cMissionManager {
public:
    static cMissionManager* sharedClass();
    static void purgeSharedClass();

    void Init(int mode);
    int getInitCount() const { return m_initCount; }
    // Updates the mission system (so far it only counts the updates asked for).
    void updateMissionSystem(bool force) {
        ++m_updateCount;
        m_lastUpdateForced = force;
    }
    int getUpdateMissionSystemCount() const { return m_updateCount; }
    bool getLastUpdateForced() const { return m_lastUpdateForced; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }
    int getInitMode() const { return m_initMode; }
    // Opens the mission popup on a tab (-1 the default); so far the requests are kept.
    void showPopup(int tab) {
        ++m_showPopupCount;
        m_lastPopupTab = tab;
    }
    int getShowPopupCount() const { return m_showPopupCount; }
    // Puts the mission markers back in their order over the lobby (so far counted).
    void reorderChildMission() { ++m_reorderCount; }
    int getReorderCount() const { return m_reorderCount; }
    int getLastPopupTab() const { return m_lastPopupTab; }

private:
    cMissionManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
    int m_initMode = 0;
    int m_updateCount = 0;
    bool m_lastUpdateForced = false;
    int m_showPopupCount = 0;
    int m_lastPopupTab = 0;
    int m_reorderCount = 0;
};
