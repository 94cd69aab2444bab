/*
 * Makes a mission row and binds it to its popup, mission sequence and selected state, storing all
 * three before UpdateMission runs.
 */
#include "Scene/Mission/cItemMissionLayer.h"

cItemMissionLayer* cItemMissionLayer::node() {
    auto* layer = new cItemMissionLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cItemMissionLayer::InitItemMission(cMissionPopup* popup, int64_t sequence, bool selected) {
    m_popup = popup;
    m_sequence = sequence;
    m_selected = selected;
    UpdateMission();
}
