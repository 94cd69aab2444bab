#pragma once
// One item-mission chain of the mission popup's category strip ("btn_tab_item_mission" for a
// lucky-item chain, else "btn_tab_card_mission", of "spr/lobby_bg.zqspr"): the popup, the
// chain's first event sequence and whether it is the selected chain. A press shows the chain.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"

class cMissionPopup;

class cItemMissionLayer : public CCZqUILayerEx {
public:
    static cItemMissionLayer* node();
    void InitItemMission(cMissionPopup* popup, int64_t sequence, bool selected);
    // Redraws the chain from its first mission.
    void UpdateMission();
    void OnCommand(engine::Node* node, void* command);
    bool isSelected() const { return m_selected; }
    int64_t getSequence() const { return m_sequence; }
    cMissionPopup* getPopup() const { return m_popup; }

protected:
    cItemMissionLayer() = default;

private:
    cMissionPopup* m_popup = nullptr;  // the popup that holds the strip
    int64_t m_sequence = 0;
    bool m_selected = false;
    bool m_built = false;
};
