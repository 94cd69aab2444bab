/*
 * Keeps the equipped and selected state of the dice screen and opens shop popups about a dice.
 * After an equip change the selection is cleared, then the equipped dice is read again from the
 * lobby player, the panels are redrawn and at most one slide effect plays.
 */
#include "Scene/LuckyItem/cDiceScene.h"

#include "engine/Scene.h"

#include "Scene/Shop/cShopPopUp.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Data/ItemRecords.h"
#include "Util/cPopUpManager.h"
#include "Util/Account/cPlayer.h"
#include "Util/cUtil.h"

engine::Scene* cDiceScene::scene() { return createScene<cDiceScene>(SCENE_INVENTORYDICE); }

cDiceScene* cDiceScene::node() {
    auto* layer = new cDiceScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cDiceScene::UpdateEquipDice(bool effect, bool flag) {
    // Cleared before UpdateDiceInfo(), which takes the equipped panel's branch only while
    // m_selectItemId is -1.
    m_selectDiceIndex = -1;
    m_selectItemId = -1;
    m_maxComparison = false;
    UpdateDiceInfo(effect, flag);
}

void cDiceScene::UpdateDiceInfo(bool effect, bool flag) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    m_equipDiceItemInfoUID = cUtil::getEquipDiceItemInfoUID(player);
    m_equipDiceEnchantNum = cUtil::getEquipDiceEnchantNum(player);
    CCZqUILayer* effectPanel = getPanel(kEffectPanel);
    // Read before UpdatePanels(), which redraws the effect panel too; the slide below depends on
    // what was visible until now.
    const bool effectShown = effectPanel && effectPanel->isVisible();
    UpdatePanels();
    // With a selection, a visible effect panel gives the click slide even when effect is false; a
    // hidden one gives the reclick slide only when effect is true.
    if (m_selectItemId == -1) {
        if (effect) SlidePanel(kEquipPanel, "selectequip_click", kEquipSlideTag, flag);
    } else if (effectShown) {
        SlidePanel(kSelectPanel, "selectdice_click", kSelectSlideTag, false);
    } else if (effect) {
        SlidePanel(kSelectPanel, "selectdice_reclick", kReclickSlideTag, false);
    }
}

void cDiceScene::ShowPopUp(int kind, const _ITEM_INFO* item) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    int tag = kShopPopupTag;
    if (kind == 7 || kind == 9) {
        popups->removeInstantPopupByTag(kShopPopupTag);
        tag = kShopNoticeTag;
    }
    cShopPopUp* popup = cShopPopUp::node();
    // The popup is added to the scene only when both its creation and its setup succeed.
    if (popup && popup->InitShopPopUp(false, cSceneManager::sharedClass()->getCurScene(), kind, item, false, false))
        popups->instantPopupCurSceneAddChild(popup, tag, true);
    // Outside that condition, so a given record becomes the selected item even when no popup was
    // shown; a null item keeps the earlier selection.
    if (item) cGlobal::sharedClass()->setSelectItemInfoUID(item->itemInfoUID);
}
