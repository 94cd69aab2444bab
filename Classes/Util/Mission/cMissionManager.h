#pragma once
// The mission manager. So far what the patch scene asks of it: Init resets the missions from the data tables, and the
// order of that call can be read back; and what the lobby's event messages ask of it: which event records are missions
// (by their sequence band), kept by type with their progress, erased and filtered by the attendance kind. Evaluating
// a mission's state and its screens come with the missions' own work.
#include <cstdint>
#include <map>

#include "Util/Account/OwnedItemRecords.h"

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

    // ---- the records the lobby's event messages hand over ----
public:
    struct MissionRecord {
        _EVENT_INFO_CL event;
        _EVENT_USER_INFO_CL user;
        bool hasUser;
    };
    // A record of a mission band is kept under its type (a code already known is ignored):
    // true; any other record is not a mission: false.
    bool checkInsert(const _EVENT_INFO_CL* event);
    // The progress of a mission band goes to its mission (dropped when the mission is unknown):
    // true; other records: false.
    bool checkUesrInfo(const _EVENT_USER_INFO_CL* record);
    // Erases the mission of the sequence: true, except for sequences of no band or of the
    // family band.
    bool checkErase(int64_t sequence);
    // The mission of the sequence, or null.
    const MissionRecord* find(int64_t sequence) const;
    // -1 changes nothing; otherwise the daily, week, month and target-user missions of another
    // attendance kind (0 included) are erased.
    void setUserAttendKind(int kind);
    int getUserAttendKind() const { return m_userAttendKind; }
    int getMissionCount() const;

private:
    // Types 4 to 6 share one map.
    static int mapIndex(int type);
    std::map<int64_t, MissionRecord> m_missions[10];
    int m_userAttendKind = -1;
};
