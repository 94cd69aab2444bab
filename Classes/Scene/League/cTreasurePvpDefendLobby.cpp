/*
 * Creates the defend lobby and puts the chosen dice and lucky item into both the defence record
 * and the layout. Each setter empties its icon slot, keeps the item's pointer, copies its ids into
 * m_defendInfo at a fixed offset and then draws the icon. The record is filled even when the
 * layout is not built, because getBgLayer then gives null and just the drawing steps are skipped.
 */
#include "Scene/League/cTreasurePvpDefendLobby.h"

#include <cstring>

#include "RenderBridge/CCZqMenuItemSprite.h"
#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqUILayerEx.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Data/ItemRecords.h"
#include "Util/cUtil.h"
#include "engine/Scene.h"

namespace {
// The defence set's layout: three cards of 16 bytes, the dice at 48, the lucky item at 64.
constexpr size_t kDiceAt = 48;
// The cards fill bytes 0 to 47 and the dice has 48 to 63, so a TreasureItem larger than 16 bytes
// would run into the lucky item.
constexpr size_t kLuckyAt = 64;

void show(CCZqUILayer* layer, const char* name, bool on) {
    if (engine::Node* n = layer ? layer->getControl(name) : nullptr) n->setVisible(on);
}
}  // namespace

engine::Scene* cTreasurePvpDefendLobby::scene() { return createScene<cTreasurePvpDefendLobby>(SCENE_TREASUREPVPDEFEND); }

cTreasurePvpDefendLobby* cTreasurePvpDefendLobby::node() {
    auto* layer = new cTreasurePvpDefendLobby;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCZqUILayerEx* cTreasurePvpDefendLobby::getBgLayer() const {
    CCZqUILayer* bg = getBG();
    CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>defend") : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(0)) : nullptr;
}

void cTreasurePvpDefendLobby::SetDefendDice(cRondelItem* dice) {
    CCZqUILayerEx* layout = getBgLayer();
    CCZqLayer* slot = layout ? layout->getControlAsCCZqLayer("<_layer>dice") : nullptr;
    // The icon is added to the slot as a child, so the old one has to go first or both would stay
    // there.
    if (slot) slot->removeAllChildren();
    if (!dice) return;
    m_dice = dice;
    // Zeroed first, so fields not set below go into the record as zero.
    TreasureItem item{};
    item.ItemInfoUID = dice->GetHaveItem()->ItemInfoUID;
    item.gradeType = dice->GetHaveItem()->gradeType;
    item.OwnedItemUID = dice->GetHaveItem()->OwnedItemUID;
    std::memcpy(m_defendInfo.bytes + kDiceAt, &item, sizeof item);
    if (!layout) return;
    if (slot && dice->getItemInfo()) cUtil::AddItemIcon(slot, dice->getItemInfo(), 0, false);
    if (CCZqSprite* ani = layout->getControlAsCCZqSprite("<_scene>dice_ani")) {
        ani->stopAnimation();
        ani->setVisible(false);
    }
    show(layout, "<_text>dice", false);
}

void cTreasurePvpDefendLobby::SetDefendLuckyItem(cSkillItem* item) {
    CCZqUILayerEx* layout = getBgLayer();
    CCZqLayer* slot = layout ? layout->getControlAsCCZqLayer("<_layer>luckyitem") : nullptr;
    if (slot) slot->removeAllChildren();
    if (!item) return;
    m_lucky = item;
    TreasureDiceLuckyItem lucky{};
    lucky.ownedSkillUID = item->GetSkillItem()->ownedSkillUID;
    lucky.SkillUID = item->GetSkillItem()->SkillUID;
    std::memcpy(m_defendInfo.bytes + kLuckyAt, &lucky, sizeof lucky);
    if (slot) cUtil::AddSkillIcon(slot, lucky.SkillUID, 0, engine::Callback<engine::Node*, void*>(), false, nullptr);
    show(layout, "<_text>luckyitem", false);
}
