/*
 * Refreshes the tabs of the card scene and opens the effect popups for an enchant or a socket
 * extension. UpdateEquipCard and UpdateEnchantCard act only while this scene is the current one
 * and their own tab is open, whereas RestoreCardScene goes by m_currentTab alone. The tab layers
 * come from getters whose result is tested for null before use, so a missing layer means nothing
 * is refreshed. Both effect popups are created, then initialised, and reach the popup manager only
 * if both steps succeed.
 */
#include <algorithm>

#include "cCardEnchantEffectPopup.h"
#include "cCardSocketExtendEffectPopup.h"
#include "cCharacterCardEnchantLayer.h"
#include "cCharacterCardJewelLayer.h"
#include "cCharacterCardScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"

// The answer is true unless the equip tab of the current scene was entered from SCENE_ROOM; only
// then does the selected seed's lucky item condition decide.
bool cCharacterCardScene::CheckLimitEquipSkill() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (getCurrent() != this || getCurrentTab() != kTabEquip || scenes->getPrevSceneID() != SCENE_ROOM) return true;
    return cUtil::CheckSeedConditionLuckyItem(cGlobal::sharedClass()->getSelectSeedType());
}

void cCharacterCardScene::UpdateEquipCard() {
    if (getCurrent() != this || getCurrentTab() != kTabEquip) return;
    if (cCharacterCardEquipLayer* tab = getCardEquipLayer()) tab->UpdateInventoryCharacter(true, false);
}

// The enchant, jewel and equip tabs restore their selection before rebuilding the inventory view.
// The compose tab has its card information cleared instead.
void cCharacterCardScene::RestoreCardScene() {
    if (m_currentTab == kTabEnchant) {
        if (cCharacterCardEnchantLayer* tab = getCardEnchantLayer()) {
            tab->RestoreSelectEquip();
            tab->UpdateInventoryEnchant();
        }
        return;
    }
    if (m_currentTab == kTabCompose) {
        if (cCharacterCardComposeLayer* tab = getCardComposeLayer()) tab->ClearCardInfo();
        return;
    }
    if (m_currentTab == kTabJewel) {
        if (cCharacterCardJewelLayer* tab = getCardJewelLayer()) {
            tab->RestoreSelectEquip();
            tab->UpdateInventoryJewel();
        }
        return;
    }
    if (m_currentTab != kTabEquip) return;
    if (cCharacterCardEquipLayer* tab = getCardEquipLayer()) {
        tab->RestoreSelectEquip();
        tab->UpdateInventoryCharacter(true, false);
    }
}

void cCharacterCardScene::UpdateEnchantCard() {
    if (getCurrent() != this || getCurrentTab() != kTabEnchant) return;
    cCharacterCardEnchantLayer* tab = getCardEnchantLayer();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!tab || !inventory) return;
    cRondelItem* card = inventory->GetItem(tab->getTargetCardUID());
    RondelItemManager* items = inventory->getRondelItemManager();
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    // Without the card, its record or the item manager, only the list is rebuilt and the selection
    // display is left as it was.
    if (!card || !items || !row) {
        tab->UpdateInventoryCardList();
        return;
    }
    const stRONDEL_ITEM* r = card->GetHaveItem();
    // The notice needs experience at or past the maximum for the card's grade and type. For
    // example, a full card of gradeType 3 with 2 active sockets and a property other than 1 turns
    // it on, while a third active socket turns it off.
    if (r->EnchantExp >= items->GetCharacterTypeMaxLevelExp(r->gradeType, row->characterType))
        tab->setSocketNoticeFlag(cJewelManager::sharedClass()->GetActiveSocketCount(r->OwnedItemUID) <= 2 && r->gradeType > 2 &&
                                 items->GetCharacterTypePropertyInfo(row->characterType, r->gradeType) != 1);
    else
        tab->setSocketNoticeFlag(false);
    tab->RemoveSocketExpectUI();
    tab->UpdateInventoryCardList();
    tab->ShowSelectEquip(card);
}

void cCharacterCardScene::SetCardEnchant(int count, int oldExp, int result, const stSOCKET_INFO* oldSockets,
                                         int buffValue) {
    if (count == 0) return;
    cCharacterCardEnchantLayer* tab = getCardEnchantLayer();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cRondelItem* card = tab && inventory ? inventory->GetItem(tab->getTargetCardUID()) : nullptr;
    if (!card) return;
    cCardEnchantEffectPopup* popup = cCardEnchantEffectPopup::node();
    // The count is capped at kMaxCardCount, so a larger request still plays with that many cards.
    if (!popup || !popup->InitCardEnchant(std::min(count, cCardEnchantEffectPopup::kMaxCardCount), card, oldExp, buffValue,
                                          tab->getEnchantTargetLayer(), result, oldSockets))
        return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cCardEnchantEffectPopup::kInstantTag, false);
}

void cCharacterCardScene::SetCardSocketExtend(int64_t uid, const stSOCKET_INFO* oldSockets) {
    if (uid <= 0) return;
    // The indicator is taken down before the popup is created, so it is gone even when creation or
    // initialisation fails.
    cSceneManager::sharedClass()->BuildIndicator(false);
    cCardSocketExtendEffectPopup* popup = cCardSocketExtendEffectPopup::node();
    if (!popup || !popup->InitCardSocketExtend(uid, oldSockets)) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cCardSocketExtendEffectPopup::kInstantTag, false);
}
