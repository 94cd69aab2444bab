#pragma once
// One mission: an event record of a mission band with the player's latest progress in it, and
// the state that progress gives. Kept by cMissionManager, which it asks for the other missions
// of its chain or board.
#include <cstdint>
#include <map>

#include "model/Account/OwnedItemRecords.h"
#include "model/GameRuleUtil.h"

namespace MissionManagerDefine {
enum eState {
    STATE_NONE = 0,           // out of its time window or erased; dropped at the next update
    STATE_OPEN = 1,           // inside its window, not started
    STATE_PROGRESS = 2,
    STATE_CLEAR = 3,          // conditions just met, only while a type is evaluated
    STATE_REWARD_READY = 4,
    STATE_FINISH = 5,
    STATE_CHAIN_PROGRESS = 6,  // a finished first item mission whose chain still runs
    STATE_CHAIN_REWARD_READY = 7,
};
// The players a mission reward overview is for: the user's attendance kind.
enum eTargetUser {
    TARGET_USER_ALL = 0,
    TARGET_USER_NORMAL = 1,
    TARGET_USER_NEW = 2,
    TARGET_USER_QUIESCENCE = 3,
};
}  // namespace MissionManagerDefine

constexpr int EVENT_KIND_BINGO_MISSION = 149;
constexpr int MAX_BINGO = 8;

class cMission {
public:
    // One row of "Data/MissionDescription.dat", keyed by the mission code.
#pragma pack(push, 1)
    struct stMissionDescription {
        int32_t missionCode;
        char itemChainTabKey[16];
        char rewardIconFile[64];
        char rewardIconScene[64];
        char missionTextKey[16];
        char guideTextKey[16];
        char tipTextKey[16];
        char tabInfoTextKey[16];  // "-1" for none
        int32_t moveScene;
        int32_t moveTab;
        int32_t guide;
        int32_t subGuide;
        int32_t activation;  // anything but 1 keeps an unstarted mission shown as open
        int32_t chainOrder;
    };
#pragma pack(pop)
    static_assert(sizeof(stMissionDescription) == 236, "stMissionDescription is 236 bytes");

    // State from the record's window against server time (both ends inclusive).
    cMission(MISSION_TYPE type, const _EVENT_INFO_CL* info);
    virtual ~cMission() = default;

    // Bingo missions keep their client board in ACCOMPLISH[0..6]; the server's mask goes to [7].
    void setUesrInfo(const _EVENT_USER_INFO_CL* info);
    int64_t getSequence() const { return m_info.EVENT_SEQ; }
    int64_t getBeferSequence() const { return m_info.BeforeEventSEQ; }
    int32_t getUID() const { return m_info.Mission; }
    int32_t getLimitLevel() const { return m_info.LimitLevel; }
    MISSION_TYPE getType() const { return m_type; }
    int32_t getIsquiecence() const { return m_info.ISQUIESCENCE; }
    const _EVENT_INFO_CL* getInfo() const { return &m_info; }
    const _EVENT_USER_INFO_CL* getUserInfo() const { return &m_user; }
    bool isEqual(int64_t sequence) const { return m_info.EVENT_SEQ == sequence; }
    bool isBingo() const { return m_isBingo; }
    void setState(MissionManagerDefine::eState state) { m_state = state; }
    int getStoredState() const { return m_state; }

    virtual bool getIsCompletedAni() const { return m_isCompletedAni; }
    virtual void setIsCompletedAni(bool on) { m_isCompletedAni = on; }
    virtual int getStep() const { return m_step; }
    virtual void setStep(int step) { m_step = step; }

    // Asks the server for the reward (request 6116).
    void getReward() const;
    const stMissionDescription* getDescription() const;
    // Where the mission's "go" leads: the scene, and its tab (shop scenes: value / 100 with the
    // shop's sub-tab). Scene 0 without a description.
    void getMoveSceneTab(int* scene, int* tab, int* subTab) const;
    bool isItemMisionFirst() const { return m_type == MISSION_TYPE_ITEM && m_info.BeforeEventSEQ <= 0; }

    // The state the screens show (the first mission of an item chain stands for its chain).
    int getState() const;
    // Evaluates the progress: 3 when just completed, 5 when the last reward was just taken, else -1.
    int update();

    // Bingo board: cell i (1..9) is bit i-1.
    void setClientBingoLine(bool reevaluate);
    int getBingoCount() const;
    bool checkBingoLine(int line) const;
    bool isBingoReward(int lines) const;
    static int bingoLineMask(int line);

    static bool loadData();
    static std::map<int, stMissionDescription>& descriptions() { return s_descriptions; }

private:
    int m_state = MissionManagerDefine::STATE_NONE;
    MISSION_TYPE m_type;
    _EVENT_INFO_CL m_info{};
    _EVENT_USER_INFO_CL m_user{};
    bool m_isBingo = false;
    bool m_isCompletedAni = false;
    int m_step = 0;
    static std::map<int, stMissionDescription> s_descriptions;
};
