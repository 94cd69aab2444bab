#pragma once
// One step of a family mission in the panel's step list. It shows the step in one of three
// looks chosen by the play record's step p against its own step s (p = s current, p < s
// coming, p > s done), with its target, progress and reward; the current look carries the
// reward button (request 6160) or the go button that opens the step's tip. The first step of an
// item mission has a layout of its own.
#include <memory>

#include "ui/CCZqUILayerEx.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Mission/MissionPlayRecords.h"

class CCZqUILayer;

class cFamilyMissionInfoSlot : public CCZqUILayerEx {
public:
    // Tags of the looks and of the completion animations.
    static constexpr int kTagDone = 0;
    static constexpr int kTagCurrent = 1;
    static constexpr int kTagComing = 2;
    static constexpr int kTagAniFront = 3;
    static constexpr int kTagAniBack = 4;

    struct FamilyMissionInfoSlotImpl {
        _MISSION mission;
        _MISSION_ITEM step;
        _MISSION_REWARD reward;
        MISSION_PLAY_INFO play;
        // The achieved count the slot shows for its step.
        int getAchieveCount() const;
    };

    static cFamilyMissionInfoSlot* node();
    bool initMission(const MISSION_PLAY_INFO& play, const _MISSION_ITEM* step, bool family);

    void setMissionData(const _MISSION& row) { m_impl->mission = row; }
    void setMissionItem(const _MISSION_ITEM& row) { m_impl->step = row; }
    void setMissionReward(const _MISSION_REWARD& row) { m_impl->reward = row; }
    void setMissionPlayInfo(const MISSION_PLAY_INFO& record) { m_impl->play = record; }
    const _MISSION& getMissionData() const { return m_impl->mission; }
    const _MISSION_ITEM& getMissionItem() const { return m_impl->step; }
    const _MISSION_REWARD& getMissionReward() const { return m_impl->reward; }
    const MISSION_PLAY_INFO& getMissionPlayInfo() const { return m_impl->play; }
    int getAchieveCount() const { return m_impl->getAchieveCount(); }
    bool hasReward() const { return m_hasReward; }

    static void getMissionMoveInfo(_MISSION_ITEM& step);
    void updateMissionInfo();
    void deleteMissionInfo();
    void buildCompleteAni();
    void updateSlotInfo(CCZqUILayer* layer);
    void buildMissionInfo(const char* file, const char* scene, const _MISSION_ITEM* step,
                          const _MISSION_REWARD* reward, int tag);
    void UpdateItemMissionFirstSlot();
    void OnCommand(engine::Node* sender, void* command);
    void endCompleteBackAni(engine::Node* node);
    void endCompleteFrontAni(engine::Node* node);
    // The look layer of a tag, or null.
    CCZqUILayer* getLook(int tag) const;

protected:
    cFamilyMissionInfoSlot();

private:
    std::unique_ptr<FamilyMissionInfoSlotImpl> m_impl;
    bool m_family = false;
    bool m_itemFirst = false;
    bool m_hasReward = false;
};
