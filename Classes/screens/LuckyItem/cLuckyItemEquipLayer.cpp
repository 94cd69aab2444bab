// The equip tab's building, the equipped card's panel, the four slot bars with their widgets,
// slot-select mode and the private-set effect.
#include "cLuckyItemEquipLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cPrivateItemUnEquipNoticePopup.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

// Layout file shared with the inventory scene; the main panel, the slot bars and their effects are
// all loaded from it by scene name.
constexpr const char* kUiFile = cLuckyItemInvenScene::kUiFile;

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

void showScene(CCZqUILayer* layer, const char* control, const char* scene) {
    // A null layer or a control missing from the layout is skipped silently, so callers needn't
    // check first.
    if (CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(control) : nullptr) sprite->setSceneWithName(scene, true);
}

using uilayout::setLabel;

using uilayout::show;

}  // namespace

// Two-step creation: a layer whose init fails is deleted directly because it hasn't entered the
// autorelease pool yet. A good one is autoreleased, so the caller has to add it to a parent or
// retain it to keep it alive.
cLuckyItemEquipLayer* cLuckyItemEquipLayer::node() {
    auto* layer = new cLuckyItemEquipLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Only a failure of the base init is fatal. The list and the main panel are each optional here,
// which is why later methods fetch them by tag and test for null every time.
bool cLuckyItemEquipLayer::init() {
    if (!cLuckyItemLayer::init()) return false;
    if (cLuckyItemListLayer* list = cLuckyItemListLayer::node()) {
        list->setCommandTarget(this, &cLuckyItemEquipLayer::OnCommandList);
        // The list fills a row with its item face as the row comes into view.
        if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
        addChild(list, 0, kListTag);
        show(list, "<btn>sell", true);
        show(list, "<btn>Luckyitem", true);
        const char* hidden[] = {"<btn>sell_cancel", "<btn>sell_luckyitem", "<scene>gold_back"};
        // The three controls are hidden together or not at all: one missing control among the five
        // leaves the layout's own visibility in place.
        bool all = list->getControl("<btn>sell") && list->getControl("<btn>Luckyitem");
        for (const char* name : hidden) all = all && list->getControl(name);
        if (all)
            for (const char* name : hidden) show(list, name, false);
        show(list, "<text>no_luckyitem", false);
    }
    if (CCZqUILayer* main = CCZqUILayer::simpleUI(kUiFile, "luckyitem_main")) addChild(main, 0, kMainTag);
    return true;
}

CCZqUILayer* cLuckyItemEquipLayer::getLuckyItemEquipMainLayer() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(kMainTag));
}

cLuckyItemListLayer* cLuckyItemEquipLayer::getLuckyItemEquipListLayer() const {
    return dynamic_cast<cLuckyItemListLayer*>(getChildByTag(kListTag));
}

void cLuckyItemEquipLayer::enableItemListTouch(bool on) {
    cLuckyItemListLayer* list = getLuckyItemEquipListLayer();
    if (CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr) scroll->setTouchEnabled(on);
}

// Redraws the bars directly but refreshes the list through the scene, and only if a scene is
// built.
void cLuckyItemEquipLayer::updateLayer() {
    UpdateEquipSkillItem();
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt()) scene->UpdateSkillItemList();
}

// Resolves the equipped card from the player's uid to its inventory record. found turns true as
// soon as that record exists. A missing item row after that still leaves privateGroup false and
// privateSlots 0, so the card is then treated as an ordinary one.
cLuckyItemEquipLayer::Card cLuckyItemEquipLayer::equippedCard() {
    Card card;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (!player || !inventory) return card;
    cRondelItem* item = inventory->GetItem(cUtil::getEquipCardOwnedItemUID(player));
    const stRONDEL_ITEM* record = item ? item->GetHaveItem() : nullptr;
    if (!record) return card;
    card.found = true;
    card.itemId = record->ItemInfoUID;
    card.grade = record->gradeType;
    RondelItemManager* items = inventory->getRondelItemManager();
    const _ITEM_INFO* row = items ? items->GetItemInfo(card.itemId) : nullptr;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    card.privateGroup = row && lucky->isPrivateGroupCharacter(row->characterType, card.grade);
    if (card.privateGroup)
        card.privateSlots = cLuckyItemManager::getActiveSlotCount(lucky->getMaxPrivateLuckyItemCount(card.itemId, card.grade));
    return card;
}

// Folds a missing player, zero and negative uids into 0, so callers need only test uid > 0.
int64_t cLuckyItemEquipLayer::slotUID(int slot) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const int64_t uid = player ? player->getSkillItemOwnedItemUID(slot) : 0;
    return uid > 0 ? uid : 0;
}

// Refreshes the class badge, frame, slot text and picture. With no equipped card it returns early
// and leaves what is already drawn.
void cLuckyItemEquipLayer::UpdateEquipCardInfo() {
    CCZqUILayer* main = getLuckyItemEquipMainLayer();
    if (!main) return;
    const Card card = equippedCard();
    if (!card.found) return;
    char name[32];
    // Grades count from 0 while scene names count from 1: grade 3 gives "cardinfo_4" and
    // "cardframe_4", or "cardinfo_4_job" for a private group character.
    std::snprintf(name, sizeof name, "cardinfo_%d%s", card.grade + 1, card.privateGroup ? "_job" : "");
    showScene(main, "<scene>Equip_Class", name);
    std::snprintf(name, sizeof name, "cardframe_%d", card.grade + 1);
    showScene(main, "<scene>frame", name);
    std::string info;
    // The number in the text stops at 4, so a card of grade 5 reads 4 here although its badge and
    // frame above use 6.
    SafeFormat::format(info, uitext::text("s2426").c_str(), "i", std::min(card.grade, 4));
    setLabel(main, "<text>slotinfo", info);
    show(main, "<text>slotinfo", !card.privateGroup);
    engine::Node* layer = main->getControl("<layer>card");
    if (!layer) return;
    // The old picture goes before the row is looked up, so an unknown item leaves an empty panel
    // rather than the previous card's picture.
    layer->removeAllChildrenWithCleanup(true);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _ITEM_INFO* row = items ? items->GetItemInfo(card.itemId) : nullptr;
    if (!row) return;
    char file[96];
    // strnlen with the precision keeps the read inside lobbySpr even when the name fills the whole
    // array and has no terminating zero.
    std::snprintf(file, sizeof file, "spr/%.*s", static_cast<int>(strnlen(row->lobbySpr, sizeof row->lobbySpr)), row->lobbySpr);
    if (CCZqSprite* picture = CCZqSprite::spriteSceneWithFile(file, "start")) {
        cUtil::updateSpriteUseClipBoxInfo(layer->getContentSize(), picture, "start", true, 0);
        layer->addChild(picture);
    }
}

// Slots count from 0 and layout names from 1, so slot 0 lives in "<layer>Epuipitem1". The result
// is null until UpdateEquipSkillItem has built the bar, and a pointer kept from before a rebuild
// is stale.
CCZqUILayer* cLuckyItemEquipLayer::getSlotBar(int slot) const {
    CCZqUILayer* main = getLuckyItemEquipMainLayer();
    char name[32];
    std::snprintf(name, sizeof name, "<layer>Epuipitem%d", slot + 1);
    engine::Node* holder = main ? main->getControl(name) : nullptr;
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kBarTag)) : nullptr;
}

// Builds every bar anew from the player's slots instead of patching it. The new select effects
// start stopped and hidden while m_select stays as it was, so SetEquipSkillItemSelect has to come
// after a rebuild for the effects to show.
void cLuckyItemEquipLayer::UpdateEquipSkillItem() {
    UpdateEquipCardInfo();
    CCZqUILayer* main = getLuckyItemEquipMainLayer();
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (!main || !player || !inventory) return;
    const Card card = equippedCard();
    const int cardGrade = player->getCardGradeType();
    const bool scripts = scriptLayerUp();
    // Numbering restarts with each rebuild and counts only widgets that were really built. If slot
    // 1 gets none, the widget of slot 2 receives number 1.
    m_widgetNumber = 0;
    for (int i = 0; i < kSlots; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>Epuipitem%d", i + 1);
        engine::Node* holder = main->getControl(name);
        if (!holder) continue;
        holder->removeChildByTag(kBarTag, true);
        const int64_t uid = slotUID(i);
        const bool privateSlot = card.privateGroup && i < card.privateSlots;
        // An item in the slot decides first, then the private set. With privateSlots 2 and all
        // slots empty, slots 0 and 1 use the job bar and slots 2 and 3 the plain empty one.
        const char* scene = uid > 0 ? "luckyitem_bar" : privateSlot ? "luckyitem_bar_job" : "luckyitem_bar_empty";
        CCZqUILayer* bar = CCZqUILayer::simpleUI(kUiFile, scene);
        if (!bar) continue;
        bar->setCommandTarget(this, &cLuckyItemEquipLayer::OnCommandMainLuckyItem);
        holder->addChild(bar, 0, kBarTag);
        // The slot index itself is stored in the user data pointer, not an address. It must be
        // read back through intptr_t and never dereferenced; slot 0 is stored as a null pointer.
        for (const char* button : {"<btn>equip_slot", "<btn>unequip"})
            if (engine::Node* node = bar->getControl(button)) node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        engine::Node* widgetLayer = bar->getControl("<_layer>Epuipitem");
        if (widgetLayer && bar->getControl("<_text>name") && bar->getControl("<_text>info") &&
            bar->getControl("<_scene>lock")) {
            cSkillItem* item = uid > 0 ? inventory->GetSkillItem(uid) : nullptr;
            // A uid the inventory can't resolve leaves a bare bar: the rest of the turn is
            // skipped, including the select effect, and SetEquipSkillItemSelect passes over such a
            // bar.
            if (uid > 0 && !item) continue;
            cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node();
            if (!widget) continue;
            const CCZqUILayer::CommandCallback handler(this, &cLuckyItemEquipLayer::OnCommandMainLuckyItem);
            if (item) {
                widget->InitLuckyItemInfo(item, handler, -1);
                const int level = item->GetSkillItem()->enchantNum;
                widget->SetEnhanceMode(true, level);
                widget->SetActivePrivateSetLuckyItem(player->GetUserInfo());
                const int skillId = item->GetSkillItem()->SkillUID;
                setLabel(bar, "<_text>name", luckyitemtext::Name(skillId));
                // Only the description follows the exchanged skill of an active private set; the
                // name above stays that of the owned item. A result below 1 means no exchange and
                // keeps the item's own id.
                int shown = skillId;
                if (card.privateGroup && !scripts) {
                    SkillManager* skills = inventory->getSkillManager();
                    const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
                    const int exchanged =
                        cLuckyItemManager::sharedClass()->getActiveExchangedPrivateSetSkillUID(card.itemId, card.grade, row);
                    if (exchanged >= 1) shown = exchanged;
                }
                setLabel(bar, "<_text>info", cUtil::getSkillMainDescriptionByUID(shown, level, 0, false, nullptr));
            } else if (privateSlot) {
                widget->InitEmptyPrivateSetLuckyItemInfo(card.itemId, card.grade, i, true, handler);
                show(bar, "<_text>name", false);
                show(bar, "<_text>info", false);
            } else {
                // An ordinary empty slot still gets a widget, though an invisible one, so the
                // numbering and the lock check below run for it as well.
                widget->InitLuckyItemInfo(nullptr, handler, -1);
                widget->setVisible(false);
                show(bar, "<_text>name", false);
                show(bar, "<_text>info", false);
            }
            widget->UpdateSize(widgetLayer->getContentSize(), false);
            widgetLayer->addChild(widget, 0, kWidgetTag);
            // The lock depends on the slot and the card's grade, not on the contents. Slot 2 shows
            // "lock_3" when it isn't usable.
            const bool usable = inventory->CheckSkillSlotEnable(i, cardGrade);
            show(bar, "<_scene>lock", !usable);
            if (!usable) {
                std::snprintf(name, sizeof name, "lock_%d", i + 1);
                showScene(bar, "<_scene>lock", name);
            }
            // The tag carries the running widget number, which differs from the slot index once a
            // slot has been skipped.
            if (engine::Node* slotNode = widget->getSlotButton()) slotNode->setTag(m_widgetNumber);
            if (scripts) {
                if (i == 0) widget->SetLock(-1);
                widget->SetScriptNum(m_widgetNumber);
            }
            ++m_widgetNumber;
        }
        if (engine::Node* effectLayer = bar->getControl("<_layer>equip_effect")) {
            effectLayer->removeChildByTag(kBarEffectTag, true);
            if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kUiFile, "luckyitem_bar_eft")) {
                // Created idle so that SetEquipSkillItemSelect can find it by tag and start or
                // stop it without loading it again.
                effect->stopAnimation();
                effect->setVisible(false);
                effectLayer->addChild(effect, 0, kBarEffectTag);
            }
        }
    }
}

// Switches the mode for all bars. Turning it on doesn't choose an item: the selected uid is set
// separately through setSelectedUID.
void cLuckyItemEquipLayer::SetEquipSkillItemSelect(bool on) {
    m_select = on;
    if (!on) {
        // The mark is cleared before the uid is reset, since the uid is needed to find the face in
        // the list.
        markSelected(m_selectedUID, false);
        m_selectedUID = -1;
    }
    for (int i = 0; i < kSlots; ++i) {
        CCZqUILayer* bar = getSlotBar(i);
        engine::Node* layer = bar ? bar->getControl("<_layer>equip_effect") : nullptr;
        auto* effect = layer ? dynamic_cast<CCZqSprite*>(layer->getChildByTag(kBarEffectTag)) : nullptr;
        if (!effect) continue;
        if (on) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
        } else {
            effect->stopAnimation();
        }
        effect->setVisible(on);
    }
}

void cLuckyItemEquipLayer::PlayPrivateSetLuckyItemEffect(int slot) {
    if (CCZqUILayer* bar = getSlotBar(slot))
        if (engine::Node* layer = bar->getControl("<_layer>equip_effect")) {
            // Removing a running effect first makes a repeated call restart the animation instead
            // of stacking a second sprite on it.
            layer->removeChildByTag(kPrivateEffectTag, true);
            if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kUiFile, "luckyitem_bar_effect_job")) {
                effect->aniSetCurrentTime(0.0f);
                effect->playAnimation();
                layer->addChild(effect, 0, kPrivateEffectTag);
            }
        }
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    // The notice doesn't depend on the slot or on its bar being found; it appears only while the
    // equipped card's private skill is active.
    if (!player || !cLuckyItemManager::sharedClass()->getIsActivePrivateSkill(player->getCardOwnedItemInfo())) return;
    cPrivateItemUnEquipNoticePopup::showForCard(cUtil::getEquipCardOwnedItemUID(player), kPrivateNoticeTag);
}
