#pragma once
// One mission of the mission popup's list, or one cell of its bingo board, from
// "spr/mission.zqspr". Its child layers are tagged by the mission state they show: 1
// "event_next", 2 "event_normal" (bingo: "bingo_1" or "bingo_2"), 4 "bingo_ok", 5 "event_easy"
// (bingo: the tag-2 name + "_Bingo" + the cell); 6 and 7 hold the completion animations.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"

class cMission;
class CCZqUILayer;

class cMissionInfoSlot : public CCZqUILayerEx {
public:
    static constexpr int kTagBack = 6;
    static constexpr int kTagFront = 7;
    static constexpr int kTagBingoInfo = 3;

    static cMissionInfoSlot* node();
    // False without a layout (a bingo cell other than a free one needs its mission).
    bool initMission(cMission* mission, int index, bool bingo, int cellCode);
    void updateMissionInfo();
    void updateItemMissionFirstSlot();
    // The bingo info slot ("bingo_info"), hidden until a cell is pressed.
    bool initBingoMissionInfo();
    void updateBingoMissionInfo(cMission* mission, bool show);
    // The completion animation of the mission's last reward.
    void buildCompleteAni();
    void deleteMissionInfo() {}

    int getMissionType() const { return m_type; }
    int getIndex() const { return m_index; }
    bool isBingo() const { return m_bingo; }
    cMission* getMission() const;
    CCZqUILayerEx* getLook(int tag) const;

    void OnCommand(engine::Node* node, void* command);
    void OnCommandItemMissionFirstSlot(engine::Node* node, void* command);
    void endCompleteFrontAni(engine::Node* node);
    void endCompleteBackAni(engine::Node* node);
    void actionFinished();

    // Fills one slot layer with the mission at that step: true for a normal mission.
    static bool updateSlotInfo(const cMission* mission, CCZqUILayer* layer, int step);

protected:
    cMissionInfoSlot() = default;

private:
    CCZqUILayerEx* buildMissionInfo(const char* file, const char* scene, cMission* mission, int tag);
    int m_type = 0;
    int m_code = 0;
    int m_index = 0;
    bool m_bingo = false;
    bool m_itemFirst = false;
};
