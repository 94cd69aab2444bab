/*
 * Routes the shop's button commands, switches its tabs and opens or closes the buy popups above
 * it. The main path is UpdateTab: it settles the sub tab, stores the pair in m_mainTab and
 * m_subTab, and then has UpdateSubTab and makeShopItems fill a list chosen from that stored pair.
 * The refresh methods depend on the same state and do nothing unless their own tab is the stored
 * one. The static popup helpers need no shop instance; they go through the popup manager and its
 * fixed tags, and leave the chosen product in cGlobal as the selected item.
 */
#include "cItemShopTabPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Mission/cMissionPopup.h"
#include "cVipManager.h"
#include "ItemShopSortMenu.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "cShopPopUp.h"
#include "model/Shop/cShopLimitedSell.h"
#include "cShopPuzzleLayer.h"
#include "screens/Scene/cSceneBase.h"
#include "cShopItemScene.h"
#include "ShopPackageRows.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/CNewSignManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/cSoundManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/Log.h"

void cItemShopTabPopup::onCommand(engine::Ref* sender, const char* name) {
    auto is = [name](const char* want) { return name && std::strcmp(name, want) == 0; };
    constexpr int kClickSound = 7;
    if (name) cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // While the script system's out-game layer runs, it takes every named command and the shop's
    // own handling is skipped, so a new button must also work through CScriptMgr.
    if (name && g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(dynamic_cast<engine::Node*>(sender), name, name);
        return;
    }
    if (is("<btn>lobbyBack")) {
        goBack();
    } else if (is("<btn>lobbyExit")) {
        exitToLobby();
    } else if (is("<btn>books")) {
        openBooks();
    } else if (is("<btn>coupon")) {
        // The coupon view is the platform SDK's own, reached through its bridge only.
        KaroQuillstarSManager::sharedClass()->displayCouponView();
    } else if (is("<btn>hiddenShop")) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene())) lobby->OpenHiddenShop();
    } else if (is("<btn>hiddenShop_dim")) {
        cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText("v68_1631").c_str(), true, true);
    } else {
        CCZqPopupEx::onCommand(sender, name);
    }
}

void cItemShopTabPopup::goBack() {
    constexpr int kMissionPopupTag = 572;
    cFamilyManager::sharedClass()->removeFamilyChatBtn();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getIsInstantPopupByTag(tagPOPMGR_instant_cIndicatorPopup)) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    const SCENE id = scenes->getCurSceneID();
    if (id == SCENE_ROOM || id == SCENE_EASYMODE || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE) {
        // The room-move flag is used up here. Left set, it would make the next back press over a
        // room close the shop again instead of opening the lobby.
        if (g->getIsRoomMove()) {
            g->setIsRoomMove(false);
            popups->removeInstantPopupByTag(tagItemShopPopup);
        } else {
            scenes->ChangeScene(SCENE_LOBBY);
        }
    } else {
        cVipManager* vip = cVipManager::sharedClass();
        if (id == SCENE_LOBBY && vip->getPeriodItemRewardInfo().pending != 0) vip->showPeriodItemRewardPopup();
        if (id == SCENE_INVENTORY)
            if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent()) cards->UpdateState(cards->getCurrentTab(), true);
        // The mission popup may lie under the shop, so its selected tab is redrawn before the shop
        // is taken away.
        if (auto* missions = dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(kMissionPopupTag)))
            missions->updateTab(missions->getSelectTab(), 0);
        popups->removeInstantPopupByTag(tagItemShopPopup);
    }
    // The shop may already have been removed at this point, so this step uses only the local scene
    // manager pointer and no member of the popup.
    if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->UpdateNewUI();
}

cItemShopTabPopup* cItemShopTabPopup::getCurrentScenePopup() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    return scene ? dynamic_cast<cItemShopTabPopup*>(scene->getChildByTag(tagItemShopPopup)) : nullptr;
}

// Does nothing until addShopPuzzleLayer has built the page. OnCommandMainTab calls it after
// UpdateTab, when the page is already visible.
void cItemShopTabPopup::checkPieceTabEntry() {
    if (cShopPuzzleLayer* pieces = getShopPuzzleLayer()) {
        pieces->CheckFirstNewPieceStoreIn();
        pieces->CheckPieceCountNormarMax();
    }
}

// UpdateTab compares its argument with m_mainTab to notice a change of tab. Storing a tab here
// first and then calling UpdateTab with the same one therefore skips the request for the limited
// sale list.
void cItemShopTabPopup::setTabInfo(int mainTab, int subTab) {
    m_mainTab = mainTab;
    m_subTab = subTab;
}

// Sub tab 0 means that the caller chose none. UpdateTab(0, 0) thus opens sub tab 4, while
// UpdateTab(2, 0) keeps 0 because that main tab has no sub tabs. Any other value passes through
// unchecked.
int cItemShopTabPopup::defaultSubTab(int mainTab, int subTab) {
    if (subTab != 0) return subTab;
    switch (mainTab) {
        case 0: return 4;  // the character card packs
        case 1: return 6;  // the dia list
        case 3: return 1;  // the first piece category
        default: return 0;
    }
}

void cItemShopTabPopup::UpdateTab(int mainTab, int subTab) {
    constexpr int kPieceTab = 3;
    constexpr int kLimitedTab = 4;
    constexpr int kFamilyTab = 5;
    subTab = defaultSubTab(mainTab, subTab);
    // Every change of main tab asks for the limited sale list again.
    if (mainTab != m_mainTab)
        if (cNet* net = cNet::sharedClass()) net->SendCS_LIMITED_SHOP_ITEM_LIST();
    // The pair must be stored before the lists are built: makeShopItems picks its layer, number of
    // rows and banner from m_mainTab and m_subTab, and would fill the previous tab's layer
    // otherwise. It must also come after the comparison above, which needs the old value.
    setTabInfo(mainTab, subTab);
    // For main tabs 0 and 1 this builds the list. For the others it hides the sub-tab buttons and
    // the empty package notice, so it has to run before makeShopItems(15), which may show that
    // notice again.
    UpdateSubTab(subTab);
    // The six tab layers have consecutive tags in main tab order, so tab 3 is the layer at
    // tagSHOP_CCZqUILayerEx_TAB_PACK + 3. Each layer draws the whole tab bar with its own tab
    // chosen, and one is shown at a time.
    for (int i = 0; i < 6; ++i)
        if (engine::Node* tab = getChildByTag(tagSHOP_CCZqUILayerEx_TAB_PACK + i)) tab->setVisible(i == mainTab);
    if (cShopPuzzleLayer* pieces = getShopPuzzleLayer()) {
        pieces->setVisible(mainTab == kPieceTab);
        pieces->SelectPuzzleTab(mainTab, subTab);
    }
    if (engine::Node* holder = getControl("<layer>piecelayer")) holder->setVisible(mainTab == kPieceTab);
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    CNewSignManager* marks = CNewSignManager::sharedClass();
    if (mainTab == 2) {
        makeShopItems(15);
        if (marks->isNewShopPackage()) marks->SaveShopPackageList(true);
    }
    if (mainTab == kLimitedTab) {
        makeShopItems(16);
        marks->SaveLimitSell();
    }
    if (mainTab == kFamilyTab) {
        // makeShopItems clears the old slots only once it has found its list layer. Clearing here
        // as well empties the lists even when it gives up early.
        removeScrollItem();
        makeShopItems(17);
        if (auto* menu = dynamic_cast<ItemShopSortMenu*>(getChildByTag(ItemShopSortMenu::kTag))) menu->SetDefaultMenu();
    }
    // Called on every switch, so that leaving the limited tab passes false and the countdown does
    // not stay on for another tab.
    limited->setTimer(getControl("<layer>Limited_time"), mainTab == kLimitedTab && limited->isOn());
    // Each list layer shows on its own tabs.
    const std::pair<int, bool> lists[] = {{tagSHOP_CCZqScrollLayer_SCROLL_H_BG, mainTab == 0 || mainTab == 1},
                                          {tagSHOP_CCZqScrollLayer_SCROLL_H_BIG_BG, mainTab == 2 || mainTab == kLimitedTab},
                                          {tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY, mainTab == kFamilyTab}};
    for (auto [tag, on] : lists)
        if (engine::Node* layer = getChildByTag(tag)) layer->setVisible(on);
    if (auto* buttons = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSHOP_CCZqUILayerEx_UI_BUTTON))) {
        buttons->setVisible(mainTab == 0 || mainTab == 1);
        engine::Node* books = buttons->getControl("<btn>books");
        if (books) books->setVisible(true);
        // The books button and the event banner exclude each other: books gives way when
        // checkShowTimeOutBox reports a banner, and otherwise the banner layer is hidden and books
        // stays.
        if (checkShowTimeOutBox(mainTab, subTab)) {
            if (books) books->setVisible(false);
        } else if (engine::Node* banner = buttons->getControl("<layer>event_banner")) {
            banner->setVisible(false);
        }
    }
    if (engine::Node* line = getControl("<scene>line")) line->setVisible(mainTab == 0 || mainTab == 1 || mainTab == kPieceTab);
    updateTrophy(mainTab);
    updateFamilyPoint(mainTab);
    UpdateFamilyTab();
    UpdateShopTab();
    cMissionManager::sharedClass()->updateMissionSystem(false);
}

// A package shop row decides alone, even when the piece shop knows the same id. Both ends of its
// period count: with a start of 100 and an end of 200, the item is listable at 200 and no longer
// at 201.
bool cItemShopTabPopup::isListablePackage(int itemId) {
    if (const _EVENT_STORE_INFO* row = cPackageShop::sharedClass()->getEventStoreInfo(itemId)) {
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        return row->start_DateTime <= now && now <= row->end_DateTime;
    }
    const cNewPieceEventStoreInfo* entry = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(itemId);
    return entry && entry->getStateOnOff();
}

void cItemShopTabPopup::refreshPackageList() {
    constexpr int kPackageTab = 2;
    if (m_mainTab != kPackageTab) return;
    // The main tab is unchanged here, so the limited sale list is not requested again. The rebuild
    // also sets the timer for the next package to end.
    UpdateTab(kPackageTab, 0);
    if (!cSceneManager::sharedClass()->IsStayReconnected()) cMessageBox::ShowMessageBox(6, "v57_1355", "");
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cShopPopUp);
}

// Updates the slots in place, which keeps the list's scroll position, instead of rebuilding
// through UpdateSubTab. It relies on m_slotMap holding the shown slots only, which
// removeScrollItem ensures.
void cItemShopTabPopup::refreshDiaShopItems() {
    if (m_mainTab != 1 || m_subTab != 6) return;
    for (auto& [id, holder] : m_slotMap)
        if (auto* slot = dynamic_cast<cShopItemScene*>(holder)) slot->UpdateItemEventInfo();
}

void cItemShopTabPopup::PieceItemBuyEnd(bool withCounts) {
    if (cShopPuzzleLayer* pieces = getShopPuzzleLayer()) pieces->PieceItemBuyEnd(withCounts);
}

void cItemShopTabPopup::showPopupPieceItemBuyResult(int kind, int pieceId) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* open = dynamic_cast<cShopPopUp*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
    // An open popup of type 1 is kept when kind is 1, and the selected item then stays as it was.
    // Apart from this check kind has no effect; the popup is set up from pieceId alone.
    if (open && open->getPopupType() == 1 && kind == 1) return;
    cShopPopUp* popup = cShopPopUp::node();
    if (popup && popup->InitShopPopUp(pieceId))
        popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cShopPopUp, true);
    cGlobal::sharedClass()->setSelectItemInfoUID(pieceId);
}

void cItemShopTabPopup::addShopPuzzleLayer() {
    engine::Node* holder = getControl("<layer>piecelayer");
    // The tag check makes repeated calls harmless: a page that already exists is kept and no
    // second one is stacked on it.
    if (!holder || holder->getChildByTag(tagSHOP_cShopPuzzleLayer_PUZZLE)) return;
    cShopPuzzleLayer* page = cShopPuzzleLayer::node();
    // The page is attached only after its setup succeeded, so getShopPuzzleLayer returns either a
    // page that is set up or null.
    if (page && page->initShopPuzzleLayer()) holder->addChild(page, 1, tagSHOP_cShopPuzzleLayer_PUZZLE);
}

// The normal and the dim button are switched as a pair, with exactly one visible and enabled. The
// dim one has to stay enabled while the shop is not ready, because its press is what brings up the
// notice in onCommand.
void cItemShopTabPopup::UpdateHiddenShopButton(bool animate) {
    auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene());
    auto* layer = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSHOP_CCZqUILayerEx_UI_BUTTON));
    if (!lobby || !layer) return;
    const bool ready = lobby->IsHiddenShopServiceReady();
    if (CCZqSprite* mark = layer->getControlAsCCZqSprite("<scene>hiddenShop_tag")) mark->setVisible(ready);
    if (CCZqMenuItemSprite* button = layer->getControlAsCCZqMenuItemSprite("<btn>hiddenShop")) {
        button->setVisible(ready);
        button->setEnabled(ready);
    }
    if (CCZqMenuItemSprite* dim = layer->getControlAsCCZqMenuItemSprite("<btn>hiddenShop_dim")) {
        dim->setVisible(!ready);
        dim->setEnabled(!ready);
    }
    if (!ready || !animate) return;
    if (CCZqSprite* loop = layer->getControlAsCCZqSprite("<_scene>hidden")) loop->aniSetPlayLoop(true);
    // The opening plays once over the looping animation started just before.
    if (CCZqSprite* start = layer->getControlAsCCZqSprite("<_scene>hid_start")) {
        start->aniSetPlayLoop(false);
        start->playAnimation();
    }
}

// A null item still reaches InitShopPopUp, which suits kinds that show no product; the selected
// item is then left alone. With an item, the selection is set even if the popup could not be
// built.
void cItemShopTabPopup::showPopUp(int kind, const _ITEM_INFO* item, bool freeBuy) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* open = dynamic_cast<cShopPopUp*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
    if (open && open->getPopupType() == 1 && kind == 1) return;
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (cShopPopUp* popup = cShopPopUp::node())
        if (popup->InitShopPopUp(false, scene, kind, item, false, freeBuy))
            popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cShopPopUp, true);
    if (item) cGlobal::sharedClass()->setSelectItemInfoUID(item->itemInfoUID);
}

cShopPuzzleLayer* cItemShopTabPopup::getShopPuzzleLayer() const {
    engine::Node* holder = getControl("<layer>piecelayer");
    return holder ? dynamic_cast<cShopPuzzleLayer*>(holder->getChildByTag(tagSHOP_cShopPuzzleLayer_PUZZLE)) : nullptr;
}

void cItemShopTabPopup::showPopUpForHiddenShop(int kind, const _ITEM_INFO* item) {
    if (!item) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* open = dynamic_cast<cShopPopUp*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
    if (open && open->getPopupType() == 1 && kind == 1) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (cShopPopUp* popup = cShopPopUp::node())
        if (popup->InitShopPopUp(true, scenes->getCurScene(), kind, item, false, false)) {
            // The scene is recorded on the popup before it is added, so the popup knows its parent
            // scene from the moment it is on screen.
            popup->setParentSceneID(scenes->getCurSceneID());
            popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cShopPopUp, true);
        }
    cGlobal::sharedClass()->setSelectItemInfoUID(item->itemInfoUID);
}

bool cItemShopTabPopup::isShowShopPopup(int tag) {
    if (tag == tagItemShopPopup) return false;
    return cPopUpManager::sharedClass()->getIsInstantPopupByTag(tagItemShopPopup);
}

bool cItemShopTabPopup::checkIsCardItem(const ShopPackageRow& row) { return shoppackage::isCardRow(row); }
