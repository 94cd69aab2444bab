/*
 * Builds one dice cell and lays its covers over the icon, each cover a small scene loaded from the
 * same sprite file. InitDiceItem must come first, because it stores the item id and the owned uid
 * from which the update methods decide. Nearly all of those end in setCover, which drops the old
 * cover under a tag and makes a new one if it is wanted, so they can be repeated in any order. The
 * price cover alone also uses a timer, which has to be stopped whenever that cover is renewed or
 * the UI is destroyed.
 */
#include "cDiceItemLayer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "ui/CCZqSprite.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

using uilayout::show;

}  // namespace

cDiceItemLayer* cDiceItemLayer::node() {
    auto* layer = new cDiceItemLayer;
    if (!layer->initWithMultiSceneOfFile(kFile, "dice_item")) {
        delete layer;
        return nullptr;
    }
    // The caller gets an autoreleased layer and must add it to a parent or retain it to keep it.
    layer->autorelease();
    return layer;
}

bool cDiceItemLayer::InitDiceItem(int itemId, const CommandCallback& handler) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    if (!row) return false;
    m_itemId = itemId;
    cRondelItem* owned = inv->GetItemForItemInfoUIDCheckTutorial(itemId);
    // The uid is kept from this moment, 0 for a dice not owned. After buying or losing the dice
    // the covers stay as they were decided until InitDiceItem runs again.
    m_ownedUID = owned ? owned->GetHaveItem()->OwnedItemUID : 0;
    if (auto* icon = dynamic_cast<CCZqLayer*>(getControl("<_layer>dice"))) cUtil::AddItemIcon(icon, row, -1, false);
    // The button carries the item id, so a handler shared by many cells can tell which dice was
    // pressed.
    if (engine::Node* back = getControl("<btn>dice_back")) back->setUserValue(itemId);
    if (handler) m_commandTarget = handler;
    else if (auto* back = getControlAsCCZqMenuItemSprite("<btn>dice_back")) back->setEnabled(false);
    return true;
}

CCZqUILayer* cDiceItemLayer::getCover(int tag) const {
    engine::Node* covers = getControl("<_layer>cover");
    return covers ? dynamic_cast<CCZqUILayer*>(covers->getChildByTag(tag)) : nullptr;
}

CCZqUILayer* cDiceItemLayer::setCover(int tag, bool on, const char* scene) {
    engine::Node* covers = getControl("<_layer>cover");
    if (!covers) return nullptr;
    // Removing first keeps repeated updates from stacking covers, and it is also how a cover is
    // switched off.
    covers->removeChildByTag(tag, true);
    if (!on) return nullptr;
    CCZqUILayerEx* cover = CCZqUILayerEx::simpleUI(kFile, scene);
    // The tag doubles as the z order: the treasure cover (10) lies above the select cover (7), and
    // the dim cover (1) lies below them all.
    if (cover) covers->addChild(cover, tag, tag);
    return cover;
}

void cDiceItemLayer::UpdateHave(bool show) { setCover(kHaveTag, show && m_ownedUID > 0, "dice_cover_have"); }

void cDiceItemLayer::SetCoverVipGrade(int grade) {
    static const char* const kFrames[] = {"frame_vip", "frame_svip", "frame_rvip"};
    const bool known = grade >= 1 && grade <= 3;
    CCZqUILayer* cover = setCover(kVipTag, known, "dice_cover_vip");
    CCZqSprite* frame = cover ? cover->getControlAsCCZqSprite("<scene>vip") : nullptr;
    // A frame exists only when the grade was 1 to 3, so the index stays within 0 to 2.
    if (frame) frame->setSceneWithName(kFrames[grade - 1], true);
}

void cDiceItemLayer::UpdatePrice() {
    // Stopped before anything else, so no early return below can leave an old timer switching
    // prices.
    unschedule(&cDiceItemLayer::UpdatePriceVisible);
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(m_itemId) : nullptr;
    // A cover is returned only if the record was found, which is why the record is used below
    // without another test.
    CCZqUILayer* cover = setCover(kPriceTag, row && m_ownedUID <= 0, "dice_cover_price");
    if (!cover) return;
    const bool gold = cGlobal::sharedClass()->GetMyLevel() >= row->limitLevel;
    const bool dia = row->directBuyPrice != -1;
    if (CCZqFont* f = cover->getControlAsCCZqFont("<_text>gold_price")) f->setText(cUtil::NumToMoney(static_cast<int64_t>(row->sellPrice), -1, "_").c_str());
    if (CCZqFont* f = cover->getControlAsCCZqFont("<_text>dia_price"))
        f->setText(cUtil::NumToMoney(static_cast<int64_t>(row->directBuyPrice), -1, "_").c_str());
    show(cover, "<scene>dia", dia);
    show(cover, "<_text>dia_price", dia);
    // Gold starts visible only if there is no dia price. With the level reached and a dia price of
    // 30, dia shows first and the timer brings gold; below the level dia stays alone; below the
    // level with -1, neither price shows.
    show(cover, "<scene>gold", gold && !dia);
    show(cover, "<_text>gold_price", gold && !dia);
    show(cover, "<scene>sale", false);
    m_diaShown = dia;
    if (gold && dia) schedule(&cDiceItemLayer::UpdatePriceVisible, kPriceSwitchSeconds);
}

void cDiceItemLayer::UpdatePriceVisible(float) {
    // The cover is looked up again on each tick, since it may have been removed or replaced since
    // the last one.
    CCZqUILayer* cover = getCover(kPriceTag);
    if (!cover) return;
    m_diaShown = !m_diaShown;
    show(cover, "<scene>dia", m_diaShown);
    show(cover, "<_text>dia_price", m_diaShown);
    show(cover, "<scene>gold", !m_diaShown);
    show(cover, "<_text>gold_price", !m_diaShown);
}

void cDiceItemLayer::UpdateName() {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(m_itemId) : nullptr;
    CCZqUILayer* cover = setCover(kNameTag, row != nullptr, "dice_cover_name");
    CCZqFont* name = cover ? cover->getControlAsCCZqFont("<_text>dicename") : nullptr;
    if (!name) return;
    // The name key is a fixed field that may be full without an end mark, so its length is bounded
    // by the field's size.
    const std::string key(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex)));
    name->setText(cStringTable::sharedClass()->getText(key.c_str()).c_str());
}

void cDiceItemLayer::UpdateNew() { setCover(kNewTag, cUtil::checkNewDice(m_itemId), "dice_cover_new"); }

void cDiceItemLayer::UpdateSelect(int selectedId) { setCover(kSelectTag, selectedId != -1 && selectedId == m_itemId, "dice_cover_select"); }

bool cDiceItemLayer::IsTreasureDice(int64_t uid) {
    // A dice not owned has uid 0, which would otherwise match a registration field that holds 0.
    if (uid <= 0) return false;
    const TreasureDefItem_Game items = cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo();
    const int64_t registered = items.defDiceOwnedItemUID;  // copied out of the packed record
    return registered == uid;
}

void cDiceItemLayer::UpdateTreasure() {
    cInventory* inv = inventory();
    cRondelItem* owned = inv && m_ownedUID > 0 ? inv->GetItem(m_ownedUID) : nullptr;
    std::vector<const char*> icons;
    // The comparison is strict, so the period counts as over at the limit time itself.
    if (owned && cGlobal::sharedClass()->getServerTime() < owned->GetHaveItem()->treasureDieItemLimitTime)
        icons.push_back("treasurehunt_icon1");
    if (owned && IsTreasureDice(m_ownedUID)) icons.push_back("treasurehunt_icon2");
    CCZqUILayer* cover = setCover(kTreasureTag, !icons.empty(), "dice_cover_treasure");
    if (!cover) return;
    const char* const sprites[2] = {"<scene>treasurehunt_icon1", "<scene>treasurehunt_icon2"};
    for (size_t i = 0; i < 2; ++i) {
        CCZqSprite* sprite = cover->getControlAsCCZqSprite(sprites[i]);
        if (!sprite) continue;
        // Icons fill the sprites from the front. With both conditions met the sprites show icon 1
        // and icon 2; with only the registration met the list is just icon 2, which then appears
        // in the first sprite.
        sprite->setVisible(i < icons.size());
        if (i < icons.size()) sprite->setSceneWithName(icons[i], true);
    }
}

void cDiceItemLayer::destroyUI() {
    // The price timer is stopped before the base class takes the controls away, so no tick meets a
    // half-destroyed cell.
    unschedule(&cDiceItemLayer::UpdatePriceVisible);
    CCZqUILayerEx::destroyUI();
}

void cDiceItemLayer::UpdateEquipCover() {
    cDeckInfo* deck = m_ownedUID > 0 ? cUtil::getEquipRondelItemInDeckListCheckAll(m_ownedUID) : nullptr;
    const stDECK_INFO* d = deck ? deck->GetDeckInfo() : nullptr;
    const char* scene = nullptr;
    if (d && d->DeckType == 0) scene = d->MainDeck != 0 ? "dice_cover_equip_deck" : "dice_cover_equip_single_deck";
    else if (d && d->DeckType == 1) scene = "dice_cover_dual_deck";
    CCZqUILayer* cover = setCover(kEquipTag, scene != nullptr, scene ? scene : "");
    // A cover implies a scene name, and a scene name implies a deck, so the deck is not null
    // inside this block.
    if (auto* num = cover ? dynamic_cast<cImgNumber*>(cover->getControl("<imgNum>num")) : nullptr) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", deck->getDeckSlotNum());
        num->SetText(text, false);
    }
}

void cDiceItemLayer::UpdateEquipCoverDeckInven(int deckType, int deckNumber) {
    cInventory* inv = inventory();
    cDeckInfo* deck = inv && m_ownedUID > 0 ? inv->getDeckInfo(deckType, deckNumber) : nullptr;
    const char* scene = nullptr;
    if (deckType == 0 && deck && deck->isEquipRondelItem(m_ownedUID) == 2) {
        scene = deck->GetDeckInfo()->MainDeck != 0 ? "dice_cover_equip_deck" : "dice_cover_equip_single_deck";
    } else if (deckType == 1 && inv && m_ownedUID > 0) {
        // Either half leads to the same pair: 21 and 22 both give 22 / 10 * 10 + 1 = 21 as left
        // and 22 as right. The left is asked first, so it wins if both hold the dice.
        const int left = deckNumber / 10 * 10 + 1;
        cDeckInfo* first = inv->getDeckInfo(1, left);
        cDeckInfo* second = inv->getDeckInfo(1, left + 1);
        if (first && first->isEquipRondelItem(m_ownedUID) == 2) scene = "dice_cover_dual1_deck";
        else if (second && second->isEquipRondelItem(m_ownedUID) == 2) scene = "dice_cover_dual2_deck";
    }
    CCZqUILayer* cover = setCover(kEquipTag, scene != nullptr, scene ? scene : "");
    if (auto* num = cover ? dynamic_cast<cImgNumber*>(cover->getControl("<imgNum>num")) : nullptr) {
        char text[16];
        // Both halves of a dual deck print the same number, 2 for decks 21 and 22.
        std::snprintf(text, sizeof(text), "%d", deckNumber / 10);
        num->SetText(text, false);
    }
}

void cDiceItemLayer::SetDeemed(bool on) { setCover(kDimTag, on, "dice_cover_dim"); }

void cDiceItemLayer::AddFilling(engine::Node* holder, int tag) {
    if (!holder) return;
    setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size cell = holder->getContentSize(), own = getContentSize();
    // A layer without a size keeps its scale, which avoids a division by zero. Width and height
    // are scaled apart, so proportions may change: a 100 by 100 cell in a 120 by 90 holder gets
    // 1.2 and 0.9.
    if (own.width > 0 && own.height > 0) {
        setScaleX(cell.width / own.width);
        setScaleY(cell.height / own.height);
    }
    holder->addChild(this, 0, tag);
}
