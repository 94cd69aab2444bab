// The card scene's life: building, entering, the tabs and their menus, the tab guide tooltip,
// commands, the back key, reconnects, the burn of an expired card and the day check.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cCardEnchantEffectPopup.h"
#include "cCardInfoScene.h"
#include "cCardSocketBindJewelView.h"
#include "cJewelTradeBoxOpenEffect.h"
#include "cCardSocketExtendEffectPopup.h"
#include "cCharacterCardScene.h"
#include "model/Card/cAlbumManager.h"
#include "cCharacterCardJewelLayer.h"
#include "cInventoryAlbum.h"
#include "cCharacterCardSellPopup.h"
#include "cItemListLayer.h"
#include "cSlotItemLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/CNewSignManager.h"
#include "model/cAsyncThreadManager.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cUtil.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/UserDefault.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
constexpr int kClickSound = 7;
constexpr int kJewelSound = 52;
constexpr int kBackKey = 6;
constexpr float kToolTipLife = 1.75f;
// Seconds to wait for the burn when the length of its animation cannot be read.
constexpr float kBurnFallback = 1.5f;
constexpr int kSuppressA = 572;
constexpr int kSuppressB = 220;
constexpr int kEffectPopupTag = 527;
// Instant popups that a reconnect closes, after the running effects have been ended properly.
constexpr int kReconnectEnds[] = {527, 391, 413, 414, 392};
// Tags of the message boxes that stay open through a reconnect.
constexpr int kKeptBoxes[] = {438, 440, 441};

// Entry i is the menu of tab i + 1 and becomes child 402 + i. The album tab has no menu layer, so
// this table has four entries while the button and tooltip tables have five.
constexpr const char* kMenuScenes[cCharacterCardScene::kMenuCount] = {"tab_character", "tab_cardenchant", "tab_compose", "tab_jewel"};
constexpr const char* kTabButtons[5] = {"<btn>Character", "<btn>Cardenchant", "<btn>Compose", "<btn>jewel", "<btn>skin"};
constexpr const char* kToolTipKeys[5] = {"s2020", "s2021", "s2022", "s7327", "s4215"};

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

using uilayout::show;

using uilayout::enable;

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

}  // namespace

// Builds the background, the four menus and the first three tab layers, but opens no tab;
// OnStartScene chooses one later.
bool cCharacterCardScene::OnInit() {
    BuildBaseUI("card_bg2", "myInforBg", this, &cCharacterCardScene::OnCommand);
    // Tab 0 matches no layer, so the enchant and compose layers made below start hidden.
    m_currentTab = 0;
    for (int i = 0; i < kMenuCount; ++i) {
        CCZqUILayer* menu = CCZqUILayer::simpleUI(kBgFile, kMenuScenes[i]);
        // A menu that cannot be loaded leaves its tag empty and the others keep theirs, which is
        // why the loops over 402-405 cast and test the child.
        if (!menu) continue;
        menu->setCommandTarget(this, &cCharacterCardScene::OnCommand);
        cUtil::ZqUILayerSetVisiableTrack(menu);
        show(menu, "<btn>skin", false);
        enable(menu, "<btn>skin", false);
        addChild(menu, 1, kMenuTagFirst + i);
    }
    show(getBG(), "<btn>lobbyBack", false);
    // The equip layer has to be made here: UpdateState looks it up by tag and does not create it.
    getCardEquipLayer();
    getCardEnchantLayer();
    getCardComposeLayer();
    for (int i = 0; i < kMenuCount; ++i) {
        auto* menu = dynamic_cast<CCZqUILayer*>(getChildByTag(kMenuTagFirst + i));
        show(menu, "<_scene>jewel", CNewSignManager::sharedClass()->getNewJewel());
        show(menu, "<_scene>skin", CNewSignManager::sharedClass()->isNewAlbum());
    }
    // Starts as unseen, so the first tab change does not strip the new flags from jewels the
    // player has not looked at yet.
    m_jewelMarksSeen = false;
    return true;
}

// Resets the tab and the filter, reads the saved sort type, then opens the requested tab through
// UpdateState.
void cCharacterCardScene::OnStartScene() {
    static const char* const kPreloads[] = {"spr/lobby_pop.zqspr",        "spr/lobby_card_character.zqspr",
                                            "spr/lobby_card_enchant_effect.zqspr", "spr/lobby_card_jewel.zqspr",
                                            "spr/lobby_collection.zqspr", "spr/cover.zqspr"};
    for (const char* file : kPreloads) cPreLoadManager::sharedClass()->AddPreLoad(file, false, SCENE_INVENTORY);
    m_currentTab = 0;
    m_gradeFilter = kAllGrades;
    m_sortType = engine::UserDefault::getInstance()->getIntegerForKey(kSortKey, 0);
    // The value comes from stored settings, so anything outside 0-7 falls back to 0.
    if (m_sortType < 0 || m_sortType > 7) m_sortType = 0;
    cGlobal* g = cGlobal::sharedClass();
    int tab = kTabEquip;
    // The requested tab is used once: it is set back to 0 (no request) so that the next entry
    // opens the equip tab. A request of 4 opens the jewels, while 9 fails the range test below and
    // ends as tab 1.
    if (g->getGotoState() != 0) {
        tab = g->getGotoState();
        g->setGotoState(0);
    }
    if (tab < kTabEquip || tab > kTabAlbum) tab = kTabEquip;
    CCZqUILayer* bg = getBG();
    show(bg, "<btn>lobbyBack", true);
    show(bg, "<btn>card_guide", true);
    show(bg, "<btn>guide", false);
    show(bg, "<btn>luckyitem_guide", false);
    // The item buffs are brought up to date before UpdateState, so the tab's first list is built
    // after them.
    cItemBuffManager::sharedClass()->UpdateRondelItemEventBuff();
    cItemBuffManager::sharedClass()->UpdateRondelItemBuff();
    UpdateState(tab, true);
    // The new-card notice is dropped on entering, and the options are written only when it was
    // set.
    if (cOption* option = g->getOption(); option && option->getNewCharacterCard()) {
        option->setNewCharacterCard(false);
        option->SaveData();
    }
    CheckAutoEquipForPrivateSet();
}

// Carries out a pending request to equip a set. The request packs two numbers into one value:
// 12003 splits into 12 and 3.
void cCharacterCardScene::CheckAutoEquipForPrivateSet() {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    const int v = lucky->getAutoEquipPrivateSet();
    // During a room move the request is left in place, so a later entry can still carry it out.
    if (v < 1 || cGlobal::sharedClass()->getIsRoomMove()) return;
    // Cleared before equipping, so the same request is not carried out twice.
    lucky->setAutoEquipPrivateSet(-1);
    lucky->autoEquipPrivateSetCharacter(v / 1000, v % 1000);
    lucky->autoEquipPrivateSetLuckyItem(v / 1000, v % 1000);
}

// Despite being a getter it changes the screen: it shows the menu of the given tab and hides the
// others. Tab 5 matches none, so the four menus are hidden and the result is null.
CCZqUILayer* cCharacterCardScene::GetCurMenuTab(int tab) const {
    CCZqUILayer* found = nullptr;
    for (int i = 0; i < kMenuCount; ++i) {
        auto* menu = dynamic_cast<CCZqUILayer*>(getChildByTag(kMenuTagFirst + i));
        if (!menu) continue;
        menu->setVisible(i + 1 == tab);
        if (i + 1 == tab) found = menu;
    }
    return found;
}

void cCharacterCardScene::UpdateMenuTab() {
    CCZqUILayer* menu = GetCurMenuTab(m_currentTab);
    // The open tab's own button is disabled and the other four are enabled; on tab 2, index 1 is
    // the disabled one.
    for (int i = 0; i < 5; ++i) enable(menu, kTabButtons[i], i + 1 != m_currentTab);
}

cInventoryAlbum* cCharacterCardScene::getCardAlbumLayer() {
    auto* layer = dynamic_cast<cInventoryAlbum*>(getChildByTag(tagCHARACTERCARD_ALBUM_LAYER_cCharacterCardScene));
    if (layer) return layer;
    layer = cInventoryAlbum::node();
    if (layer) {
        layer->setVisible(m_currentTab == kTabAlbum);
        addChild(layer, 0, tagCHARACTERCARD_ALBUM_LAYER_cCharacterCardScene);
    }
    return layer;
}

void cCharacterCardScene::UpdateAlbumTab() {
    const bool fresh = CNewSignManager::sharedClass()->isNewAlbum();
    for (int i = 0; i < kMenuCount; ++i)
        if (auto* menu = dynamic_cast<CCZqUILayer*>(getChildByTag(kMenuTagFirst + i)))
            if (engine::Node* mark = menu->getControl("<_scene>skin")) mark->setVisible(fresh);
}

// Switches tabs by hiding the five layers, refreshing the menus and marks, then showing and
// rebuilding the one layer asked for. Calling it with the tab already open rebuilds that tab,
// which the reconnect uses.
void cCharacterCardScene::UpdateState(int state, bool showTooltip) {
    cGlobal* g = cGlobal::sharedClass();
    // Set before anything else, because the layer getters, UpdateMenuTab and UpdateJewelTab read
    // it.
    m_currentTab = state;
    cCharacterCardEquipLayer* equip = dynamic_cast<cCharacterCardEquipLayer*>(getChildByTag(tagCHARACTERCARD_EQUIP_LAYER_cCharacterCardScene));
    if (equip) equip->setVisible(false);
    cCharacterCardEnchantLayer* enchant = getCardEnchantLayer();
    if (enchant) enchant->setVisible(false);
    cCharacterCardComposeLayer* compose = getCardComposeLayer();
    // The compose tab is hidden through its own SetHide instead of plain visibility, even when it
    // is the tab being opened; its case below shows it again.
    if (compose) compose->SetHide();
    cCharacterCardJewelLayer* jewelTab = getCardJewelLayer();
    if (jewelTab) jewelTab->setVisible(false);
    cInventoryAlbum* albumTab = getCardAlbumLayer();
    if (albumTab) albumTab->setVisible(false);
    UpdateMenuTab();
    UpdateAlbumTab();
    // Has to stay ahead of the switch. On the first visit to the jewel tab the marks are still
    // unseen here, so the jewels keep their new flags while that list is open; the next call finds
    // them seen and clears them.
    UpdateNewJewel();
    CCZqUILayer* bg = getBG();
    // The jewel tab shows "<btn>guide" in place of "<btn>card_guide"; the two are not shown
    // together.
    show(bg, "<btn>card_guide", state == 1 || state == 2 || state == 3 || state == 5);
    show(bg, "<btn>guide", state == kTabJewel);
    show(bg, "<btn>luckyitem_guide", false);
    cOption* option = g->getOption();
    switch (state) {
    case kTabEquip:
        if (equip) {
            equip->HideSelectEquip(true);
            equip->setVisible(true);
            equip->UpdateInventoryCharacter(true, true);
            equip->ResetShopButton();
        }
        break;
    case kTabEnchant:
        if (enchant) {
            enchant->setVisible(true);
            enchant->RestoreSelectEquip();
            enchant->UpdateInventoryEnchant();
            enchant->ResetShopButton();
            enchant->UpdateSelectEnchantInfo();
        }
        // The first visit is recorded in the options, so the tab's "new" mark is removed and the
        // file written once. The compose and jewel cases work the same way with their own flags.
        if (option && !option->getFirstEnchant()) {
            option->setFirstEnchant(true);
            option->SaveData();
            show(bg, "<_scene>new1", false);
        }
        break;
    case kTabCompose:
        if (compose) {
            compose->setVisible(true);
            compose->ResetShopButton();
            compose->ClearCardInfo();
            // With a repeated class enchant pending, the result card is shown after the clearing
            // above, which has to come first.
            if (g->getTryAgainClassEnchant()) compose->ShowResultCardInfo();
        }
        if (option && !option->getFirstCompose()) {
            option->setFirstCompose(true);
            option->SaveData();
            show(bg, "<_scene>new2", false);
        }
        break;
    case kTabJewel:
        if (jewelTab) {
            jewelTab->setVisible(true);
            jewelTab->setDefaultJewelUI();
        }
        if (option && !option->getFirstJewel()) {
            option->setFirstJewel(true);
            option->SaveData();
            show(bg, "<_scene>new4", false);
        }
        // Hides the jewel marks in the menus and counts them as seen, which lets the next tab
        // change clear the jewels' flags.
        UpdateJewelTab(false);
        break;
    case kTabAlbum:
        // The album sort is reset before the list is built, so the tab opens with the default
        // sort.
        cAlbumManager::sharedClass()->initSortType();
        if (albumTab) {
            albumTab->setVisible(true);
            albumTab->initAlbumInfo();
            albumTab->UpdateInventoryAlbum(-1);
        }
        UpdateAlbumTab();
        cAlbumManager::sharedClass()->HideNew();
        break;
    default:
        break;
    }
    // The guide tooltip is held back while either of these two popups is open.
    if (showTooltip && !popups()->getInstantPopupByTag(kSuppressA) && !popups()->getInstantPopupByTag(kSuppressB))
        ShowBarToolTip(state);
    // Opening tab 3 leaves this flag as it is; opening another tab drops it.
    if (state != kTabCompose) g->setSafeComposeRemain(false);
    if (!g->getIsRoomMove()) {
        cTutorialManager* tutorials = cTutorialManager::sharedClass();
        // At most one tutorial starts per call: 23 on tabs 1 and 2, 24 on tab 3, 33 on tab 4. The
        // album tab has none, and nothing starts during a room move.
        if (!tutorials->GetTutorialClear(23) && (state == 1 || state == 2)) tutorials->playTutorial(23, true, false);
        else if (!tutorials->GetTutorialClear(24) && state == 3) tutorials->playTutorial(24, true, false);
        else if (!tutorials->GetTutorialClear(33) && state == 4) tutorials->playTutorial(33, true, false);
    }
}

// Shows the short guide of a tab and removes it after 1.75 seconds. Tab 2 uses the scene
// "character_guide_2" and the text "s2021".
void cCharacterCardScene::ShowBarToolTip(int tab) {
    // The previous tooltip goes first, even when the new tab number is then rejected, since both
    // would use the same tag.
    EndBarToolTip();
    // The range also protects the text table, which is indexed with tab - 1.
    if (tab < 1 || tab > 5) return;
    char scene[32];
    std::snprintf(scene, sizeof scene, "character_guide_%d", tab);
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kBgFile, scene, false, kPopupOpenActionType_VerticalScaleIn);
    if (!tip) return;
    tip->resizeWithText(cStringTable::sharedClass()->getText(kToolTipKeys[tab - 1]).c_str(), nullptr);
    tip->adjustUINodeToPivot(true);
    // A negative result means the popup was not added, so no timer is started on it.
    if (popups()->instantPopupCurSceneAddChild(tip, kBarToolTipTag, false) < 0) return;
    // The timer runs on the tooltip and not on the scene, so it belongs to that one popup and does
    // not count against the tooltip of the next tab.
    tip->runAction(engine::Sequence::create(engine::DelayTime::create(kToolTipLife),
                                            engine::CallFunc::create(this, &cCharacterCardScene::EndBarToolTip), nullptr));
}

void cCharacterCardScene::EndBarToolTip() { popups()->removeInstantPopupByTag(kBarToolTipTag); }

// Handles the buttons of the background and of the four menus; data is the control's name as a C
// string.
void cCharacterCardScene::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // While a script layer is up the script receives the command, and neither the sound nor the
    // tab change below happens.
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    // Any command handled here closes the sort popup first, so it does not stay open over another
    // tab.
    popups()->removeInstantPopupByTag(kSortPopupTag);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(is(name, "<btn>jewel") ? kJewelSound : kClickSound), false);
    cGlobal* g = cGlobal::sharedClass();
    if (is(name, "<btn>lobbyExit")) {
        // During a room move the exit returns to the previous scene; otherwise it goes to the
        // lobby.
        if (g->getIsRoomMove()) g->PrevScene(SCENE_LOBBY, 0);
        else cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        setDisableCardNewIcon();
    } else if (is(name, "<btn>lobbyBack")) {
        UpdateNewJewel();
        g->PrevScene(SCENE_LOBBY, 0);
        setDisableCardNewIcon();
    } else if (is(name, "<btn>Character")) {
        UpdateState(kTabEquip, true);
    } else if (is(name, "<btn>Cardenchant")) {
        // A chosen enchant target is given back before the switch, while the old tab is still the
        // current one.
        if (cCharacterCardEnchantLayer* enchant = getCardEnchantLayer(); enchant && enchant->getTargetFlag())
            enchant->RestoreSelectEquip();
        UpdateState(kTabEnchant, true);
    } else if (is(name, "<btn>Compose")) {
        UpdateState(kTabCompose, true);
    } else if (is(name, "<btn>jewel")) {
        // As with the enchant tab, a shown selection is dropped before the tab is rebuilt.
        if (cCharacterCardJewelLayer* jewels = getCardJewelLayer(); jewels && jewels->getIsSelectShow()) jewels->RestoreSelectEquip();
        UpdateState(kTabJewel, true);
    } else if (is(name, "<btn>skin")) {
        UpdateState(kTabAlbum, true);
    }
}

void cCharacterCardScene::setDisableCardNewIcon() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return;
    std::vector<int64_t> cards;
    inventory->GetHaveItemList(2, cards, 0);
    // The list holds uids, so each card is looked up again and one that is no longer found is
    // skipped.
    for (int64_t uid : cards)
        if (cRondelItem* card = inventory->GetItem(uid)) card->setIsNew(false);
}

void cCharacterCardScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    OnKeyBack();
}

void cCharacterCardScene::OnKeyBack() {
    (void)kBackKey;
    // With the back key disabled nothing happens at all; the running sounds are not stopped
    // either.
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    cSoundManager::sharedClass()->StopSE();
    cGlobal* g = cGlobal::sharedClass();
    if (scriptLayerUp() || g->getTryAgainClassEnchant()) return;
    // The compose tab takes the key and keeps it; the jewel tab drops its selection and lets it go on.
    if (m_currentTab == kTabCompose) return;
    if (m_currentTab == kTabJewel)
        if (cCharacterCardJewelLayer* jewels = getCardJewelLayer()) jewels->OnKeyBack();
    // Leaving goes through the exit button's command, so the key and the button share one path.
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyExit");
    // The flag is cleared before the refresh. The current scene is fetched again because the
    // command above may have changed it, and whichever scene is current then gets the new currency
    // values.
    if (m_directCurrencyPending) {
        m_directCurrencyPending = false;
        if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene()) now->updateCurrencyUI(0, false);
    }
}

// Takes down what belongs to this scene: the tooltip, the out-game script, pending photo loads and
// the guide's message box.
void cCharacterCardScene::OnEndScene() {
    popups()->removeInstantPopupByTag(kBarToolTipTag);
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (scripts->GetUseOutGameScript()) scripts->SetUseOutGameScript(false);
    // The card photos still loading are of no use once the scene is gone.
    cAsyncThreadManager::sharedClass()->CancelThreadDataWithType(cAsyncThreadManager::kPreloadType, false);
    // The card guide's queued message box belongs to this scene.
    if (dynamic_cast<cMessageBox*>(popups()->getChildByOrder(popup_order_charactercard_tutorial_messagebox)))
        popups()->removeByOrder(popup_order_charactercard_tutorial_messagebox);
    // The jewels lose their new flags only if their marks were seen and no instant popup is open.
    // The bar tooltip was removed at the top so that it does not hold this back.
    if (m_jewelMarksSeen && popups()->getInstantPopupCount() == 0) clearNewJewels();
}

// Brings running effects to their end before the popups are removed, so the state they finish with
// is in place when OnReconnectAfterProcess rebuilds the tab.
void cCharacterCardScene::OnReconnectBeforeProcess() {
    // A running enchant or socket extension effect ends at once, with its refresh.
    engine::Node* effect = popups()->getInstantPopupByTag(kEffectPopupTag);
    // The same tag serves both effects, so the type decides which one to end; with no popup both
    // casts give null.
    if (auto* enchant = dynamic_cast<cCardEnchantEffectPopup*>(effect)) enchant->EndLastEffect(nullptr);
    else if (auto* extend = dynamic_cast<cCardSocketExtendEffectPopup*>(effect)) extend->EndLastEffect(nullptr);
    for (int tag : {cCardSocketBindJewelView::kInstantTag, cCardSocketJewelUnequipEffect::kInstantTag})
        if (auto* jewel = dynamic_cast<cCardSocketJewelEffectBase*>(popups()->getInstantPopupByTag(tag))) jewel->EndLastEffect(nullptr);
    if (auto* box = dynamic_cast<cJewelTradeBoxOpenEffect*>(popups()->getInstantPopupByTag(cJewelTradeBoxOpenEffect::kInstantTag)))
        box->EndEffect(nullptr);
    if (popups()->getInstantPopupByTag(cCharacterCardComposeLayer::kEffectTag))
        if (cCharacterCardComposeLayer* compose = getCardComposeLayer()) compose->EndClassEnchantEffect(nullptr);
    // Comes after the endings above: removing popup 527 first would leave no effect to end.
    for (int tag : kReconnectEnds) popups()->removeInstantPopupByTag(tag);
    // The boxes are collected first, because removing a child while walking the child list would
    // invalidate the loop.
    std::vector<engine::Node*> boxes;
    for (engine::Node* child : getChildren())
        if (dynamic_cast<cMessageBox*>(child)) {
            bool kept = false;
            for (int tag : kKeptBoxes) kept = kept || child->getTag() == tag;
            if (!kept) boxes.push_back(child);
        }
    for (engine::Node* box : boxes) box->removeFromParentAndCleanup(true);
}

void cCharacterCardScene::OnReconnectAfterProcess() {
    // An open sale popup is reset and the tab behind it is left as it is.
    if (auto* sell = dynamic_cast<cCharacterCardSellPopup*>(popups()->getInstantPopupByTag(kSellPopupTag))) {
        sell->Reset();
        return;
    }
    UpdateState(m_currentTab, true);
    // Comes after UpdateState, whose compose case clears the card info and would otherwise run
    // over the result shown here.
    if (cCharacterCardComposeLayer* compose = getCardComposeLayer()) compose->showResultSafeComposeForRemain();
}

// Plays the burn over the selected card's face in the equip list and afterwards reopens tab 1.
// With no equip layer, inventory, card or visible face it returns early, and no return to tab 1 is
// scheduled.
void cCharacterCardScene::PeriodCardDeleteEffect() {
    cCharacterCardEquipLayer* equip = dynamic_cast<cCharacterCardEquipLayer*>(getChildByTag(tagCHARACTERCARD_EQUIP_LAYER_cCharacterCardScene));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!equip || !inventory) return;
    const int64_t uid = equip->getSelectedCardUID();
    cRondelItem* card = inventory->GetItem(uid);
    cCardInfoScene* face = card ? equip->findListFace(uid) : nullptr;
    if (!face) return;
    float length = kBurnFallback;
    if (CCZqUILayer* fire = CCZqUILayer::simpleUI("spr/largeCardBg.zqspr", "Eft_Card_Fire_3")) {
        // A second face of the same card is placed inside the fire layer, so the card burns with
        // the animation while the original's back is hidden below.
        if (cCardInfoScene* copy = cCardInfoScene::create())
            if (copy->InitCardInfo_RondelItem(card, false, CCZqUILayer::CommandCallback(), false, false)) {
                copy->setPosition(engine::Vec2(0, 0));
                if (engine::Node* inner = fire->getControl("<_layer>Card")) inner->addChild(copy);
                else fire->addChild(copy);
            }
        face->addChild(fire, 14, 15);
        // This sprite is not added to the scene; it serves to read the animation's length. If it
        // cannot be loaded or reports 0, the wait stays at 1.5 seconds.
        if (CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile("spr/largeCardBg.zqspr", "Eft_Card_Fire_3")) {
            const float played = probe->getMultiSceneLength("Eft_Card_Fire_3");
            if (played > 0) length = played;
        }
    }
    if (engine::Node* bg = face->getCardBackNode()) bg->setVisible(false);
    // The wait runs on the scene and not on the card face, because the callback rebuilds the list
    // that holds the face.
    runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                       engine::CallFunc::create(this, &cCharacterCardScene::OnUpdateState), nullptr));
}

// The time functions here forward to cGlobal, so the clock and the stored times are shared with
// its other users.
int64_t cCharacterCardScene::getCurTimeSeconds() { return cGlobal::sharedClass()->getCurTimeSeconds(); }

bool cCharacterCardScene::CheckOpenTime(const char* key) { return cGlobal::sharedClass()->CheckOpenTime(key); }

void cCharacterCardScene::SaveCheckTime(const char* key) { cGlobal::sharedClass()->SaveCheckTime(key, false); }
