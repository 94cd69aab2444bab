// The lucky-item scene's tabs and lists: switching tabs, the list refreshes, the mileage gauge
// and bonus marks, choosing a slot for an item, the item popups and the gacha results.
#include "cLuckyItemInvenScene.h"

#include "engine/Scene.h"

#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "cLuckyItemCompositeLayer.h"
#include "cLuckyItemCompositeSPlusEffectPop.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemEquipInfoPopup.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemEquipSelectPopup.h"
#include "cLuckyItemInfoPopup.h"
#include "cLuckyItemSellPopup.h"
#include "cLuckyMileageSystem.h"
#include "screens/Shop/cGachaResult.h"
#include "screens/Shop/cLuckyItemPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {

// The tab bars have consecutive tags, so a tab number from 0 to 2 is added to the first bar's tag
// to find its bar.
constexpr int kTabCount = 3;
// The grade that gets the special effect on receipt and switches the composite tab's mode.
constexpr int kSPlusGrade = 5;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

// Can be null, so callers test it before use.
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

}  // namespace

cLuckyItemInvenScene* cLuckyItemInvenScene::create() {
    auto* scene = new cLuckyItemInvenScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

cLuckyItemInvenScene::~cLuckyItemInvenScene() = default;

engine::Scene* cLuckyItemInvenScene::scene() { return wrapInScene(create(), SCENE_LUCKYITEM); }

// Null unless this scene is the one on screen; the id is compared before the cast.
cLuckyItemInvenScene* cLuckyItemInvenScene::getCurrent() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_LUCKYITEM) return nullptr;
    return dynamic_cast<cLuckyItemInvenScene*>(scenes->getCurScene());
}

// Looks the scene up by its id without asking whether it is the current one, unlike getCurrent.
cLuckyItemInvenScene* cLuckyItemInvenScene::getBuilt() {
    return dynamic_cast<cLuckyItemInvenScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LUCKYITEM));
}

bool cLuckyItemInvenScene::isCurrent() const { return getCurrent() == this; }

// This and the next three getters search the children by tag on each call and give null when the
// child is absent or of another type, so callers check the result.
cLuckyItemEquipLayer* cLuckyItemInvenScene::getLuckyItemEquipLayer() const {
    return dynamic_cast<cLuckyItemEquipLayer*>(getChildByTag(tagLUCKYITEM_EQUIP_LAYER_cLuckyItemEquipLayer));
}

cLuckyItemEnchantLayer* cLuckyItemInvenScene::getLuckyItemEnchantLayer() const {
    return dynamic_cast<cLuckyItemEnchantLayer*>(getChildByTag(tagLUCKYITEM_ENCHANT_LAYER_cLuckyItemEnchantLayer));
}

cLuckyItemCompositeLayer* cLuckyItemInvenScene::getLuckyItemCompositeLayer() const {
    return dynamic_cast<cLuckyItemCompositeLayer*>(getChildByTag(tagLUCKYITEM_COMPOSE_LAYER_cLuckyItemCompositeLayer));
}

CCZqUILayerEx* cLuckyItemInvenScene::getLuckyitemMileageLayer() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagLUCKYITEM_MILEAGE_LAYER_CCZqUILayerEx));
}

// Shows the bar of the given tab and hides the others; a number outside 0 to 2 hides all three.
void cLuckyItemInvenScene::UpdateMenuTab(int tab) {
    for (int i = 0; i < kTabCount; ++i)
        if (engine::Node* bar = getChildByTag(tagLUCKYITEM_EQUIP_MENU_TAB_cLuckyItemInvenScene + i)) bar->setVisible(i == tab);
}

// The tab number is stored first because UpdateSkillItemList later uses it to pick the list to
// refresh. The number and the menu bar change even when a layer is missing; only the switching of
// layers needs all three.
void cLuckyItemInvenScene::SelectTab(int tab) {
    UpdateLuckyMileageGauge(false);
    m_currentTab = tab;
    cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer();
    cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer();
    cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer();
    if (equip && enchant && composite) {
        equip->setVisible(false);
        enchant->setVisible(false);
        composite->setVisible(false);
        // The slot-selection popup and the enchant balloons are cleared on every switch, whichever
        // tab is being left, so neither stays over the new tab.
        if (auto* select = dynamic_cast<cLuckyItemEquipSelectPopup*>(popups()->getInstantPopupByTag(kEquipSelectPopupTag)))
            select->CloseLuckyItemSelectPopup();
        enchant->RemoveMaxEnchantEventAllBallon();
        switch (tab) {
        case LUCKYITEM_TAB_ENCHANT:
            enchant->setVisible(true);
            enchant->resetLuckyItemEnchantLayer();
            break;
        case LUCKYITEM_TAB_COMPOSE:
            composite->setVisible(true);
            composite->resetLuckyItemCompositeLayer();
            break;
        // The equip tab, and any unknown number, lands here. Slots and list are both refreshed
        // because items may have changed while another tab was open.
        default:
            equip->setVisible(true);
            equip->UpdateEquipSkillItem();
            equip->UpdateSkillItemList();
            break;
        }
    }
    UpdateMenuTab(tab);
    // Runs last, when the layers and the menu bar already show the new tab.
    CheckTutorialPlay();
}

// Refreshes an open sell popup and the list of the current tab only. The hidden tabs are left as
// they are, since SelectTab refreshes or resets a tab when it opens it. The enchant and composite
// lists are ordered again by m_sortType.
void cLuckyItemInvenScene::UpdateSkillItemList() {
    if (auto* sell = dynamic_cast<cLuckyItemSellPopup*>(popups()->getInstantPopupByTag(kSellPopupTag)))
        sell->UpdateLuckyItemList();
    switch (m_currentTab) {
    case LUCKYITEM_TAB_EQUIP:
        if (cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer()) equip->UpdateSkillItemList();
        break;
    case LUCKYITEM_TAB_ENCHANT:
        if (cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer()) enchant->SetLuckyItemOrder(m_sortType);
        break;
    case LUCKYITEM_TAB_COMPOSE:
        if (cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer()) composite->UpdateLuckyItemOrderUI(m_sortType);
        break;
    default:
        break;
    }
    UpdateLuckyMileageGauge(false);
}

// With play the gauge goes through PlayGauge, otherwise it is just updated; without the panel
// nothing happens.
void cLuckyItemInvenScene::UpdateLuckyMileageGauge(bool play) {
    CCZqUILayerEx* panel = getLuckyitemMileageLayer();
    if (!panel) return;
    cLuckyMileageSystem* mileage = cLuckyMileageSystem::sharedClass();
    if (play) mileage->PlayGauge(panel);
    else mileage->UpdateGauge(panel);
}

void cLuckyItemInvenScene::CheckLuckyMileageBonus() {
    cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer();
    cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer();
    cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer();
    if (!equip || !enchant || !composite) return;
    cLuckyItemListLayer* lists[] = {equip->getLuckyItemEquipListLayer(), enchant->getLuckyItemListLayer(),
                                    composite->getLuckyItemListLayer()};
    // All three lists are tested before the first bonus check, so the marks are handled on every
    // list or on none.
    for (cLuckyItemListLayer* list : lists)
        if (!list) return;
    for (cLuckyItemListLayer* list : lists) cLuckyMileageSystem::sharedClass()->CheckBonus(list, 1, "s4746", false);
}

// Reaches the hidden tabs too, so the touch state is the same whichever tab is opened next.
void cLuckyItemInvenScene::enableItemListTouch(bool on) {
    if (cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer()) equip->enableItemListTouch(on);
    if (cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer()) enchant->enableItemListTouch(on);
    if (cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer()) composite->enableItemListTouch(on);
}

// Finds a slot for an owned item. With autoEquip it takes the first free slot, or the private slot
// meant for the item, and equips at once. Without autoEquip, without player data or with no
// suitable slot, it lets the user pick a slot. An item not in the inventory ends the call.
void cLuckyItemInvenScene::ShowSelectPopup(int64_t ownedUID, bool autoEquip) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = inventory();
    cSkillItem* item = inv ? inv->GetSkillItem(ownedUID) : nullptr;
    cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer();
    if (!item) return;
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    if (autoEquip && player) {
        // kSlots stands for "no slot found"; it stays when every slot holds an item. A UID of 0 or
        // less marks a free slot.
        int slot = cLuckyItemEquipLayer::kSlots;
        for (int i = 0; i < cLuckyItemEquipLayer::kSlots; ++i)
            if (player->getSkillItemOwnedItemUID(i) <= 0) {
                slot = i;
                break;
            }
        RondelItemManager* items = inv->getRondelItemManager();
        SkillManager* skills = inv->getSkillManager();
        // Any of these lookups may fail; the test below then skips the private slots and the first
        // free slot stands.
        cRondelItem* card = inv->GetItem(cUtil::getEquipCardOwnedItemUID(player));
        const stRONDEL_ITEM* record = card ? card->GetHaveItem() : nullptr;
        const _ITEM_INFO* cardRow = record && items ? items->GetItemInfo(record->ItemInfoUID) : nullptr;
        const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        // A private slot whose group matches the item's overrides the free slot, even when it is
        // occupied or when no slot was free. With slot 0 taken and slot 1 free the search gives 1,
        // but a match at j = 0 changes it to 0. The loop does not stop at a match, so the last
        // matching slot wins.
        if (cardRow && row && lucky->isPrivateGroupCharacter(cardRow->characterType, record->gradeType)) {
            const int count = lucky->getMaxPrivateLuckyItemCount(record->ItemInfoUID, record->gradeType);
            for (int j = 0; j < count && j < cLuckyItemEquipLayer::kSlots; ++j) {
                const PRIVATE_CLASS_FILE_INFO* info =
                    lucky->getPrivateSkillInfoByEquipIndex(record->ItemInfoUID, record->gradeType, j);
                if (info && info->iPrivateGroupID == row->privateGroupID) slot = j;
            }
        }
        if (slot < cLuckyItemEquipLayer::kSlots) {
            if (equip) equip->EquipLuckyItem(slot, ownedUID);
            // A slot was found, so the manual selection below is skipped even if the equip layer
            // is absent.
            return;
        }
    }
    // Manual choice: an open info popup changes to its equip mode, and the equip layer turns on
    // slot selection.
    if (auto* info = dynamic_cast<cLuckyItemEquipInfoPopup*>(popups()->getInstantPopupByTag(kEquipInfoPopupTag)))
        info->SetEquipMode();
    if (equip) equip->SetEquipSkillItemSelect(true);
}

void cLuckyItemInvenScene::ShowInfoPopup(int type, int64_t ownedUID) {
    cLuckyItemEquipLayer::OpenInfoPopup(type, ownedUID, true);
}

// Uses getBuilt because the mail can be open while another scene is current. Nothing opens unless
// the inventory already holds the item.
void cLuckyItemInvenScene::showSkillItemInfoFromMail(int64_t ownedUID) {
    cInventory* inv = inventory();
    cLuckyItemInvenScene* scene = getBuilt();
    if (inv && inv->GetSkillItem(ownedUID) && scene) scene->ShowInfoPopup(2, ownedUID);
}

// Only grade 5 items get the effect; for other grades the call ends without showing anything. The
// grade comes from the table row of the record's SkillUID, so the item is not looked up among the
// owned ones.
void cLuckyItemInvenScene::showReceiveSkillItemFromMail(const OWNED_SKILL_INFO& info) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    const int skillId = info.SkillUID;
    const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    if (!row || row->itemGrade != kSPlusGrade) return;
    if (cLuckyItemCompositeSPlusEffectPop* effect = cLuckyItemCompositeSPlusEffectPop::node()) {
        effect->ComposeSPlusEffectPlay(nullptr, info);
        popups()->instantPopupCurSceneAddChild(effect, kSPlusEffectTag, true);
    }
}

// A negative owned UID shows no popup, yet a running guide still receives that UID.
void cLuckyItemInvenScene::ShowGachaResult(int storeId, const OWNED_SKILL_INFO& info) {
    const int64_t uid = info.ownedSkillUID;
    if (uid >= 0)
        if (cLuckyItemPopup* popup = cLuckyItemPopup::node()) {
            // The popup joins the scene only after its content was built, so a failed setup shows
            // nothing.
            if (popup->setItemTypeAndCreatePopup(storeId, info.SkillUID, false, uid))
                popups()->instantPopupCurSceneAddChild(popup, kSingleGachaResultTag, false);
        }
    // A running guide is told which item the box gave.
    if (g_pScriptSystem && g_pScriptSystem->getOutGameScriptLayer()) g_pScriptSystem->setOwnedSkillUID(uid);
}

void cLuckyItemInvenScene::ShowGachaResult(int storeId, const std::vector<OWNED_SKILL_INFO>& list, bool flag) {
    if (cGachaResult* result = cGachaResult::node()) {
        if (result->InitGachaResult(storeId, list, flag))
            popups()->instantPopupCurSceneAddChild(result, kMultiGachaResultTag, true);
    }
}

// A UID of -1 means "no item" and opens the composite tab empty. Any other UID that the inventory
// does not know returns before the tab changes, so the screen stays as it was.
void cLuckyItemInvenScene::ChangeLuckyitemCompositeMode(int64_t ownedUID) {
    cInventory* inv = inventory();
    cSkillItem* item = inv && ownedUID != -1 ? inv->GetSkillItem(ownedUID) : nullptr;
    if (!item && ownedUID != -1) return;
    // SelectTab resets the composite layer, so the mode and the item are set after it; the other
    // way round the reset would come on top of them.
    SelectTab(LUCKYITEM_TAB_COMPOSE);
    cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer();
    if (!composite) return;
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    const _SKILL_UID_INFO* row = item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
    // True only for a grade 5 item. With -1, or when the row is missing, row is null and the
    // normal mode is chosen.
    composite->ChangeComposeMode(row && row->itemGrade == kSPlusGrade);
    composite->setCompositeItem(ownedUID);
}
