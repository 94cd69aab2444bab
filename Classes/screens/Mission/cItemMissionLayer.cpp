/*
 * Draws one tab for an item-mission chain and reports its press to the popup. InitItemMission
 * stores the popup, the sequence and the selection, loads the layout once and then calls
 * UpdateMission, which looks the mission up again and redraws the tab from its state. The id in
 * the mission's first condition decides both the layout and the kind of icon: a lucky item, a card
 * or a plain item. UpdateMission does nothing until the layout is loaded, so InitItemMission has
 * to come first.
 */
#include "cItemMissionLayer.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "cMissionPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
using namespace MissionManagerDefine;
constexpr const char* kLobbyBgFile = "spr/lobby_bg.zqspr";

using uilayout::show;
std::string field(const char* raw, size_t size) { return std::string(raw, strnlen(raw, size)); }
// Ids from 1 to 9999 are lucky items; 0 and 10000 are not and get the card layout.
bool isLuckyItem(int id) { return id >= 1 && id <= 9999; }
}  // namespace

cItemMissionLayer* cItemMissionLayer::node() {
    auto* layer = new cItemMissionLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // The pool owns the layer from here; it lives on only if the caller adds it to a parent or
    // retains it.
    layer->autorelease();
    return layer;
}

void cItemMissionLayer::InitItemMission(cMissionPopup* popup, int64_t sequence, bool selected) {
    m_popup = popup;
    m_sequence = sequence;
    m_selected = selected;
    const cMission* mission = cMissionManager::sharedClass()->find(sequence);
    if (!mission || mission->getType() != MISSION_TYPE_ITEM) return;
    // The layout is chosen on the first successful load and kept afterwards. Reusing the layer for
    // another sequence changes its texts and icon but not its scene.
    if (!m_built) {
        const char* scene = isLuckyItem(mission->getInfo()->CONDITION[0]) ? "btn_tab_item_mission" : "btn_tab_card_mission";
        m_built = initWithMultiSceneOfFile(kLobbyBgFile, scene);
        setCommandTarget(this, &cItemMissionLayer::OnCommand);
    }
    UpdateMission();
}

void cItemMissionLayer::UpdateMission() {
    const cMission* mission = cMissionManager::sharedClass()->find(m_sequence);
    if (!mission || !m_built) return;
    const int state = mission->getState();
    const bool complete = state == STATE_FINISH;
    const std::string normalText = m_selected ? "<_text>tab_text_d" : "<_text>tab_text";
    // Both sets of controls, finished and unfinished, are hidden first. A tab that changes state
    // would otherwise show parts of both.
    for (const char* name : {"<btn>item_mission_complete", "<_text>tab_text_complete", "<_layer>item_complete",
                             "<_scene>item_dim_complete", "<btn>item_mission", "<_text>tab_text", "<_text>tab_text_d",
                             "<_layer>item", "<_scene>item_dim"})
        show(this, name, false);
    const std::string button = complete ? "<btn>item_mission_complete" : "<btn>item_mission";
    const std::string label = complete ? "<_text>tab_text_complete" : normalText;
    const std::string itemLayer = complete ? "<_layer>item_complete" : "<_layer>item";
    const std::string dim = complete ? "<_scene>item_dim_complete" : "<_scene>item_dim";
    show(this, button, true);
    show(this, label, true);
    show(this, itemLayer, true);
    // The selected tab can't be pressed again, since its chain is already the one shown.
    if (CCZqMenuItemSprite* press = getControlAsCCZqMenuItemSprite(button.c_str())) press->setEnabled(!m_selected);
    if (const cMission::stMissionDescription* d = mission->getDescription())
        if (CCZqFont* font = getControlAsCCZqFont(label.c_str()))
            font->setText(cStringTable::sharedClass()->getText(field(d->itemChainTabKey, sizeof d->itemChainTabKey).c_str()));
    if (auto* holder = dynamic_cast<CCZqLayer*>(getControl(itemLayer.c_str()))) {
        holder->removeAllChildren();
        const _EVENT_INFO_CL info = *mission->getInfo();
        const int id = info.CONDITION[0];
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        // The item record is needed to draw a card. It stays null for lucky items and while the
        // inventory is absent; an id that is no lucky item then falls through to the plain icon
        // below.
        const _ITEM_INFO* item = inventory && !isLuckyItem(id) ? inventory->GetItemInfo(id) : nullptr;
        if (isLuckyItem(id)) {
            cUtil::AddSkillIcon(holder, id, 1, engine::Callback<engine::Node*, void*>(), false, nullptr);
        } else if (item && (item->category == 1 || item->category == 2)) {
            if (CCZqUILayerEx* card = CCZqUILayerEx::simpleUI(kLobbyBgFile, "btn_tab_card_mission_icon")) {
                const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
                if (engine::Node* face = card->getControl("<layer>item"))
                    if (CCZqSprite* hud = CCZqSprite::spriteSceneWithFile(file.c_str(), "hud_L")) face->addChild(hud);
                // The card's grade comes from the second condition, while its id came from the
                // first.
                const int grade = info.CONDITION2[0];
                const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
                const bool material = tables && RondelItemManager::IsCardPropertyMaterial(
                                                    tables->GetCharacterTypePropertyInfo(item->characterType, grade));
                // One grade mark is lit for a grade from 0 to 5. A material card keeps its grade
                // mark but swaps the grade background for grade_bg_mat: grade 4 shows grade_4 with
                // grade_bg_4 if it is no material.
                for (int g = 0; g <= 5; ++g) {
                    show(card, "<scene>grade_" + std::to_string(g), g == grade);
                    show(card, "<scene>grade_bg_" + std::to_string(g), g == grade && !material);
                }
                show(card, "<scene>grade_bg_mat", material);
                holder->addChild(card);
            }
        } else {
            cUtil::AddIconImage(holder, 0, id, -1, 0, 0, false, false);
        }
    }
    // The icon is dimmed in each state except the two chain states, so a finished mission is
    // dimmed too, through its own control.
    show(this, dim, state != STATE_CHAIN_PROGRESS && state != STATE_CHAIN_REWARD_READY);
    show(this, "<scene>bg_btn", m_selected);
    show(this, "<scene>text_can_start", state == STATE_REWARD_READY);
    show(this, "<scene>new", state == STATE_REWARD_READY || state == STATE_CHAIN_REWARD_READY);
    // An unselected tab takes its height from the layout's marker layer. The selected one keeps
    // its present size.
    if (!m_selected)
        if (engine::Node* size = getControl("<layer>non_select_size"))
            setContentSize(engine::Size(getContentSize().width, size->getContentSize().height));
}

void cItemMissionLayer::OnCommand(engine::Node*, void*) {
    // The tab doesn't redraw itself here; the popup gets the sequence and decides what to show.
    if (m_popup) m_popup->updateItemMission(m_sequence);
}
