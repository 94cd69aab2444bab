#pragma once
// The diamond attendance event popup (instant popup 387): the day list with the selected day,
// the capsule (first reward) and pickaxe (second reward) buttons that send the check-in, the
// reward toast and effect, the completion tooltip, the close date, the next day's refresh at
// midnight, and the mine decoration: a diamond gauge that follows the hour and friends who pop
// up one after another to mine a random amount. Nothing of the mine is sent to the server.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"

class CCZqLayer;
class CCZqFont;
class CCZqUILayer;
class cDiaAttendanceFriendSlot;
struct COMMON_ATTEND_DAY;
struct stCOMMON_ATTEND_PROGRESS;

struct stMiningFriendData {
    bool dummy = false;
    std::string uid;     // real friends
    int dummyIndex = -1;  // dummies: the row of the dummy table
};

struct stNowMiningFriendData {
    int index = -1;  // list index of the friend on show
    int value = 0;   // his mined amount
    void InitData() {
        index = -1;
        value = 0;
    }
};

class cDiaAttendanceEvent : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    // Children of the content by tag.
    static constexpr int kFriendSlotTag = 9;
    static constexpr int kGaugeTag = 10;
    static constexpr int kGaugeEffectTag = 11;
    static constexpr int kTooltipTag = 12;
    static constexpr int kToastTag = 13;
    static constexpr int kFaceTag = 1;
    static constexpr int kGaugeFull = 1000;
    static constexpr float kGaugeInterval = 1.0f;
    static constexpr float kGaugeRefresh = 10.0f;
    static constexpr float kFocusInterval = 0.3f;
    static constexpr float kScrollSeconds = 0.075f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFirstRequestDelay = 0.1f;
    static constexpr float kMiningEndDelay = 3.5f;
    static constexpr float kToastSeconds = 3.0f;
    static constexpr int kPhotoSpots = 5;

    struct RewardSlot {
        int day = 0;
        bool gold = false;
        CCZqUILayer* ui = nullptr;  // owned by the list
    };

    static cDiaAttendanceEvent* node();
    bool init() override;
    void InitUI();
    void UpdateUI(bool animate);
    void SetAttendanceRewardScene(int stockId, int rewardCount);
    void OnCommand(engine::Node* node, void* name);

    const RewardSlot* GetRewardItemSlot(int day) const;
    const stMiningFriendData* GetMiningFriendData(int index) const;
    // The content layer "attend_event" that holds the controls and the tagged children.
    CCZqUILayer* content() const;
    cDiaAttendanceFriendSlot* friendSlot() const;

    // Steps, public for the lobby and the schedules.
    void InitFriendList();
    void InitSlot(int day);
    void SetRewardItemInfo(CCZqLayer* layer, CCZqFont* text, CCZqFont* text2, int day);
    void UpdateSelectRewardData();
    void UpdateSlot(int day);
    void UpdateScrollPos();
    void UpdateRewardFocusEffect();
    void InitFirstRewardButton(bool animate);
    void SetEnableAndVisibleFirstRewardButton(bool enabled, bool visible, bool fade);
    void InitSecondRewardButton();
    void SetEnableAndVisibleSecondRewardButton(bool enabled, bool visible);
    void RequestReadyAttendanceFirstReward();
    void RequestReadyAttendanceSecondReward();
    void ShowAttendanceRewardToastMessage(int stockId, int state);
    void ShowRewardDiaEffect(int stockId);
    void MiningEndReady();
    void UpdateMiningEndTooltip();
    int64_t GetDescCloseRemainingTime();
    void UpdateCloseDayDesc();
    void SetNextDaySchedule();
    void InitMiningGauge();
    void UpdateMiningGauge();
    void PlayMiningGaugeAnimation();
    void SetFriendSlot();
    void SetShowFriendSlot();
    void SetShowFriendSlotComplete();

protected:
    cDiaAttendanceEvent() = default;

private:
    stCOMMON_ATTEND_PROGRESS* progress() const;
    const COMMON_ATTEND_DAY* dayRow(int day) const;
    engine::Node* control(const char* name) const;
    void setFocus(engine::Node* arrow, bool on);
    void SetDayInfo(CCZqUILayer* slot, int day, bool gold);
    void SetRealFriendList();
    void SetDummyFriendList();
    int GetFriendSlotPosition();
    int GetFriendMiningValue() const;
    void UpdateMiningGaugeObject(int perMille, bool animate);

    // Schedules.
    void AutoUpdateMiningGauge(float dt);
    void AutoUpdateRewardFocusEffect(float dt);
    void InitMiningGaugeEnd(float dt);
    void RequestAttendanceReward(float dt);
    void MiningEnd(float dt);
    void UpdateNextDaySchedule(float dt);
    void SetFriendSlotStart(float dt);
    void EndMiningGaugeAnimation(engine::Node* node);
    void HideFirstRewardButtonAction();
    void removeNode(engine::Node* node);

    std::map<int, RewardSlot> m_slots;
    std::vector<stMiningFriendData> m_friends;
    stNowMiningFriendData m_now;
    int m_lastSpot = 0;
    float m_gaugeTimer = 0;
    float m_focus = -1;
    int m_selectedDay = 0;
    int m_rewardState = 0;
    bool m_gold = false;  // the selected day is a gold day
    bool m_building = false;
};
