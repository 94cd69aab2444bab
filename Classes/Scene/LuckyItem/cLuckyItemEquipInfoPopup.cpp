/*
 * Opens the popup for an item the inventory holds and, on closing, ends the equip tab's selection
 * before removing the popup by its tag. The popup keeps the owned id rather than the item itself.
 */
#include "Scene/LuckyItem/cLuckyItemEquipInfoPopup.h"

#include "Scene/LuckyItem/cLuckyItemEquipLayer.h"
#include "Scene/LuckyItem/cLuckyItemInvenScene.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/cPopUpManager.h"

cLuckyItemEquipInfoPopup* cLuckyItemEquipInfoPopup::node() {
    auto* popup = new cLuckyItemEquipInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLuckyItemEquipInfoPopup::InitLuckyItemPopup(int type, int64_t ownedUID, int, int) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Checked before the members are written, so a refused call leaves the earlier type and id in
    // place.
    if (!inventory || !inventory->GetSkillItem(ownedUID)) return false;
    m_type = type;
    m_ownedUID = ownedUID;
    return true;
}

void cLuckyItemEquipInfoPopup::CloseLuckyItemInfoPopup() {
    // With no built scene or no equip tab there is no selection to end, but the popup is still
    // removed.
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt())
        if (cLuckyItemEquipLayer* equip = scene->getLuckyItemEquipLayer()) equip->SetEquipSkillItemSelect(false);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cLuckyItemInvenScene::kEquipInfoPopupTag);
}
