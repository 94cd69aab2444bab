#pragma once
// The mission manager: which event records are missions (by their sequence band), kept by type
// with the player's progress, their states, the active list the banner and the popup show, the
// bingo boards and the family missions' play records. It opens the mission popup through the
// screens (cMissionScreens), and keeps the slide banner's request queue and motion state, whose
// drawing the screens do.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class Node;
}

#include "model/Account/OwnedItemRecords.h"
#include "MissionPlayRecords.h"
#include "MissionRewardRecords.h"
#include "cMission.h"

class cMissionManager {
public:
    static cMissionManager* sharedClass();
    static void purgeSharedClass();

    void Init(int mode);
    // The central refresh of the slide banner: a non-empty set of completed mission sequences
    // replaces the pending set; the banner is rebuilt and, when something is pending or
    // delayOut is set, slides in (request 5 with the stars, or 3).
    void updateMissionSystem(const std::set<int64_t>& completed, bool delayOut);
    void updateMissionSystem(bool delayOut) { updateMissionSystem(std::set<int64_t>(), delayOut); }
    int getInitMode() const { return m_initMode; }
    // Opens the mission popup (instant 572) over the current scene, first emptying every map
    // whose missions are all finished. A request of 1 or more opens on the tab request mod 100
    // when that type has missions; below 1 the popup chooses.
    void showPopup(int request);
    // Puts the banner (child 523) on top of the scene's popups, or refreshes when it is missing.
    void reorderChildMission();
    // Rebuilds the banner (child 523 of the current scene) with the completed set.
    void updateSlideMission(const std::set<int64_t>& completed);
    void updateSlideMission() { updateSlideMission(std::set<int64_t>()); }
    // Rebuilds and raises the mission part to z order 3 of its parent.
    void updateDelaySlideMission();

    // ---- the slide banner's requests and motion ----
    enum eSlideState { SLIDE_NONE = 0, SLIDE_OUT = 1, SLIDE_IN = 3, SLIDE_IN_EFFECT = 5 };
    // Motion: 0 idle (built collapsed), 1 out, 2 sliding out, 3 in, 4 sliding in.
    enum eSlideAction { ACTION_IDLE = 0, ACTION_OUT = 1, ACTION_SLIDING_OUT = 2, ACTION_IN = 3, ACTION_SLIDING_IN = 4 };
    // Queues 5 (effect) or 3 and runs the state machine.
    void inactionMissioninfo(bool effect, const MISSION_PLAY_INFO* record);
    // Queues 1 and runs the state machine.
    void outactionMissioninfo();
    // A value already queued is not added again.
    void addSlideState(int state);
    void removeFrontSlideState();
    int getSlideState() const { return m_listSlideState.empty() ? 0 : m_listSlideState.front(); }
    void checkSlideAction();
    void successEffectPlay();
    void showFamilyMissionInfoPopup();
    void closeFamilyMissionInfoPopup();
    int getSlideAction() const { return m_nSlideAction; }
    void setSlideAction(int action) { m_nSlideAction = action; }
    bool getDelayOutAction() const { return m_bDelayOutAction; }
    void setDelayOutAction(bool on) { m_bDelayOutAction = on; }
    // Display position -> family MissionCD of the family missions in the banner.
    std::map<int, int>& familyDisplay() { return m_mapFamilyDisplay; }
    // Missions completed since the banner last showed them.
    std::set<int64_t>& pendingCompleted() { return m_pendingCompleted; }
    // Set while a bingo reward is asked for or its completion plays: further bingo reward
    // presses are refused.
    bool getBingoDirection() const { return m_bBingoDirection; }
    void setBingoDirection(bool on) { m_bBingoDirection = on; }
    // The star map entry of a family mission is dropped once its star played.
    void eraseSlideEffect(int code) { m_slideEffect.erase(code); }

private:
    cMissionManager() { clearMissions(); }
    int m_initMode = 0;
    std::vector<int> m_listSlideState;
    int m_nSlideAction = ACTION_IDLE;
    bool m_bDelayOutAction = false;
    bool m_bBingoDirection = false;
    std::map<int, int> m_mapFamilyDisplay;
    std::set<int64_t> m_pendingCompleted;

    // ---- the missions: records of the mission bands with the player's progress ----
public:
    // A mission record is kept under its mission code in its type's map (a code already known
    // and a non-bingo code 1 are not stored): true; a record of no mission band: false.
    bool checkInsert(const _EVENT_INFO_CL* event);
    // Progress of a mission band goes to the mission of its code; progress for a code not yet
    // known is held and applied when its record is inserted. True for every mission band; other
    // records: false.
    bool checkUesrInfo(const _EVENT_USER_INFO_CL* record);
    // Drops the sequence from the active list and erases its missions: true, except for
    // sequences of no band or of the family band.
    bool checkErase(int64_t sequence);
    // -1 changes nothing; otherwise missions meant for another attendance kind leave the
    // daily, week, month and target-user maps and the active list.
    void setUserAttendKind(int kind);
    int getUserAttendKind() const { return m_userAttendKind; }

    using MissionMap = std::map<int, std::unique_ptr<cMission>>;
    // The map of a type (4, 5 and 6 share one), null for other types.
    MissionMap* getMission(int type);
    cMission* find(int64_t sequence) const;
    // The entry of a code; for types 4 to 6 only when the mission's own type matches.
    cMission* find(int type, int code) const;
    const std::vector<int64_t>& getActiviteMission() const { return m_vecActiviteMission; }
    int getMissionCount(int type, int chain) const;
    int getMissionAllCount() const;
    int getItemMissionCount(int chain) const;
    int64_t getItemMissionSequence(int chain, bool first) const;
    int64_t getMissionFirstOrFinalSequence(const cMission* mission, bool first) const;
    // Family play records whose PlayStatus is not 3.
    int getFamilyMissionCount() const;
    std::vector<int> getBingoMissionVec(int type) const;
    int getBingoRewardGroup(int type) const;
    // The type's bingo mission for the user's attendance kind, or null.
    cMission* getBingoMission(int type) const;

    // Evaluates a type: the sequence of the last mission completed in this pass, 0 for none.
    int64_t update(int type);
    // Every type; the non-zero results.
    std::set<int64_t> update();
    // Missions waiting for their reward first, the one ending soonest first.
    void sortActiviteMission();
    // Active missions waiting for their reward.
    int getCompletedCount() const;
    // The type the mission popup opens on: that of the mission completed last, if still waiting.
    int getCompletedMissionType();
    int getLastCompleteMission() const { return m_nLastCompleteMission; }
    // True while no mission popup or banner may show in the scene.
    bool isExceptScene(int scene) const;
    const std::vector<int>& getExceptScenes() const { return m_vecExceptScene; }

    // The bingo mission's reward popup for the lines rewarded, from the reward answer's rows.
    void showBingoRewardPopup(engine::Node* popup, const cMission* bingo, int lines, const stREWARD_RESULT_TYPE* rows);

    // ---- family missions: the play records and the banner's completion stars ----
    void checkMissionData(const MISSION_PLAY_INFO& record);
    void deleteMissionData(int code) { m_missionPlay.erase(code); }
    void removeAllDeleteStateMission();
    // Drops the daily and weekly (types 1 and 3) records that expired before the server time
    // and are not finished.
    void checkDeleteMission();
    // Stores the record, drops the expired ones, shows the completion on the open family part of
    // the mission popup, marks the code's star, slides the banner in with its effects and
    // redraws the lobby's menu; false without the inventory, the item tables or a current scene.
    bool missionComplete(const MISSION_PLAY_INFO& record);
    // Adds code -> 1 to the star map when absent.
    bool InsertShowSlideEffect(int code);
    const std::map<int, MISSION_PLAY_INFO>& getMissionPlayMap() const { return m_missionPlay; }
    const MISSION_PLAY_INFO* getMissionPlayInfo(int code) const;
    const std::map<int, int>& getSlideEffectMap() const { return m_slideEffect; }

private:
    // Index of a type's map: daily, week, month, target users (4 to 6), all users, item; -1 else.
    static int mapIndex(int type);
    cMission* findInMap(int index, int64_t sequence) const;
    void dropFromActive(int64_t sequence);
    void clearMissions();
    MissionMap m_maps[6];
    int m_arrBingoMission[4][10] = {};
    int m_userAttendKind = -1;
    int m_nLastCompleteMission = 0;
    std::vector<int64_t> m_vecActiviteMission;
    std::vector<int> m_vecExceptScene;
    // Progress that arrived before its mission, by (type, code).
    std::map<std::pair<int, int>, _EVENT_USER_INFO_CL> m_heldUserInfo;
    std::map<int, MISSION_PLAY_INFO> m_missionPlay;
    std::map<int, int> m_slideEffect;
};
