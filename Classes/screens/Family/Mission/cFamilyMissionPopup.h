#pragma once
// The family mission panel: the content of the mission popup's family tab (child 100 of its
// "<layer>mission"). It shows the tabs of the family's missions, the chosen mission's steps, its
// day countdown, the family's ring bottle with the ring bonus percent, the reward summary and
// the item-mission new mark with its shown-list file. Its static receiver handles the five
// family mission messages in every scene, whether or not the panel is open.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"
#include "model/Mission/MissionPlayRecords.h"

class CCZqScrollLayer;
class CCZqUILayer;
class cFamilyMissionInfoSlot;
class cMissionPopup;

class cFamilyMissionPopup : public CCZqPopupEx {
public:
    // The tab of a type-3 mission that is not in play.
    static constexpr int kPlaceholderTab = 99999;
    // The fixed value the shown list's file name and lines are masked with.
    static constexpr uint32_t kShownListMask = 0x5A3C96E1u;

    static cFamilyMissionPopup* node();
    bool initFamilyMissionPopup();
    ~cFamilyMissionPopup() override;

    // ---- receiving (every scene, with or without the panel) ----
    static void OnReceive(int id, char* body, int length);
    // The mission popup (instant 572), or null.
    static cMissionPopup* missionPopup();
    // The open panel: the mission popup's family panel, or null.
    static cFamilyMissionPopup* openPanel();
    static void updateMissionComplete(MISSION_PLAY_INFO record);
    static void updateMissionReward(MISSION_PLAY_INFO record);
    static void updateMissionSlot(MISSION_PLAY_INFO record);
    static void updateMissionDelete(int code);
    // The family record turned into the mission-play record.
    static MISSION_PLAY_INFO toPlayInfo(const FAMILY_MISSION_PLAY_INFO& record);
    // The step's key: code × 10000 + day × 100 + step.
    static int64_t stepKey(int code, int day, int seq);
    // A completed mission shown on the open panel: its slots take the record and redraw, the
    // tab is chosen again and the notice "v58_1118" shows.
    void showCompletedMission(const MISSION_PLAY_INFO& record);

    // ---- tabs and steps ----
    void updateUI();
    int checkUpdateTab(int requested, bool force);
    void OnTabCommand(engine::Node* sender, void* command);
    void checkFamilyMissionUpdate();
    void updateMission(int code);
    void nextUpdateMission();
    void MoveMissionInfoSlotLogic(cFamilyMissionInfoSlot* slot, CCZqScrollLayer* list);
    void calcMissionSlotPos(cFamilyMissionInfoSlot* slot, CCZqScrollLayer* list, int type);
    void updateBG_UI();
    void setMissionTimer(const std::string& text);
    void updateDayMissionTime(float dt);
    // The countdown text for the seconds left, with the texts "v58_1117" and "v64_1335".
    static std::string countdownText(int64_t secondsLeft);
    CCZqUILayer* getTabBG() const;
    CCZqScrollLayer* getStepList() const;
    int getCurrentTab() const { return m_currentTab; }
    static bool checkCompletMission(int code);
    static bool checkMissionDeleteState(int code);

    // ---- the bottle and the ring bonus ----
    void setFamilyBottle(CCZqUILayer* background, int tab);
    void updateBottleState(const FAMILY_MISSION_PLAY_INFO& record, int steps, bool quiet, bool lastStep);
    void clearBottle(engine::Node* node);
    void playFamilyMissionFinishEffect(engine::Node* node);
    void callBackTriggerAddEffect(engine::Node* sender, void* event);
    void callBackTriggerFinishEffect(engine::Node* sender, void* event);
    void removeRingAddEffect(engine::Node* node);
    void updateBuffUI(bool hidePercent);
    CCZqUILayer* getBottle() const;
    const FAMILY_MISSION_PLAY_INFO& getBottleRecord() const { return m_bottleRecord; }
    int getBottleStepCount() const { return m_bottleSteps; }
    // The steps of the mission's whole chain (rows that exist).
    static int chainStepCount(int code);
    static bool isLastStep(const FAMILY_MISSION_PLAY_INFO& record);

    // ---- the reward summary and notices ----
    void checkRewordPopup(bool force);
    void showNotice(const char* text, bool outsideClose, bool autoClose);

    // ---- the item-mission new mark and the shown list ----
    void checkItemMissionNew();
    void LoadItemMissionList();
    void SaveItemMissionList();
    std::string MakeItemMissionDataFileString() const;
    // The shown list's file: the downloaded-data folder and the masked user id; empty without
    // the lobby player record.
    static std::string itemMissionListPath();
    static int64_t maskValue(int64_t value);

    // ---- commands ----
    void OnCommand(engine::Node* sender, void* command);
    void OnFamilyBottleCommand(engine::Node* sender, void* command);
    void OnCommandDeleteInfo(engine::Node* sender, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    cFamilyMissionPopup();

private:
    // Tab candidates: position → code, and the codes.
    void sortMission(std::map<int, int>& order, std::set<int>& codes) const;
    int setFirstSetting(int requested, bool force, const std::map<int, int>& order, const std::set<int>& codes) const;
    void setActiveTab(const std::set<int>& codes, int tab, const std::map<int, int>& order);
    void removeTabs();
    void setGaugeProgress(engine::Node* gauge, float ratio);
    void stopCountdown();

    int m_currentTab = 0;
    int64_t m_lastShownRing = 0;
    FAMILY_MISSION_PLAY_INFO m_bottleRecord{};
    int m_bottleSteps = 0;
    int m_tabCount = 0;
    bool m_countdownRunning = false;
};
