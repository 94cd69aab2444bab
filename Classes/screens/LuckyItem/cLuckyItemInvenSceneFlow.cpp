// The lucky-item scene's life: building, entering and leaving, the tutorials, the commands of
// the scene, the sort popup and the back key, the notices and the slot balloon, reconnects and
// the burn of an expired item.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "cLuckyItemCompositeLayer.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyItemSellPopup.h"
#include "cLuckyItemSortPopup.h"
#include "cLuckyMileageSystem.h"
#include "cMaxSkillInventoryConfirmPopup.h"
#include "cNoneLuckyItemPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cPrevSceneInfo.h"
#include "model/CNewSignManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/UserDefault.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
// Indexed by tab number, so the order must match enLuckyItemTabState: entry 1 is the bar of the
// enchant tab. OnInit tags bar i with the first bar tag plus i, and the tab bar is later picked by
// the same sum.
constexpr const char* kMenuScenes[3] = {"tab_Luckyitem", "tab_Luckyenchant", "tab_Luckycompose"};
constexpr int kClickSound = 7;
constexpr int kGachaMusic = 5;
constexpr int kLobbyMusic = 3;
constexpr int kTutorialEnhance = 26;
constexpr int kTutorialCompose = 46;
constexpr int kTutorialKindLuckyItem = 4;
constexpr int kTutorialKindEnhance = 5;
constexpr int kFriendInvitePopup = 266;
constexpr int kEncyclopediaTag = 92;
constexpr int kTutorialBoxOrder = 48;
// OnCommandEventRewardPop closes the reward popup by this order, and onRewardNotice opens it with
// a constant of its own, so the two values have to stay equal or the button would leave the popup
// standing.
constexpr int kEventRewardOrder = 51;
// Tag of the message box that OnReconnectBeforeProcess leaves standing when it clears the others
// from the scene.
constexpr int kKeptBoxTag = 222;
constexpr int kRoomTimeOutNode = 176;
// CheckEquipSlotToolTip picks the enhance text while the stored count is below this, so counts 0
// to 4 pass and 5 does not.
constexpr int kMaxAlerts = 5;
// Seconds to wait before the list is redrawn when the burn animation gives no positive length.
constexpr float kBurnFallback = 1.5f;
// Indexed by slot, with the string keys running downward: slot 0 takes s2714 and slot 3 takes
// s2711. The four entries match the 0 to 3 range check in CheckEquipSlotToolTip.
constexpr const char* kSlotTexts[4] = {"s2714", "s2713", "s2712", "s2711"};

// A null name counts as no match, which lets the popup command handlers pass their data on without
// a null check of their own.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

// While this holds, the scene's command handlers hand a press to the script manager instead of
// acting on it. A missing script system counts as no script layer.
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

using uilayout::show;

using uitext::text;

// The flush follows at once so the choice does not wait for a later write. OnStartScene reads it
// back under the same key.
void saveSort(int kind) {
    engine::UserDefault::getInstance()->setIntegerForKey(cLuckyItemInvenScene::kSortKey, kind);
    engine::UserDefault::getInstance()->flush();
}

}  // namespace

// The base UI comes first because the background fetched from it is changed right after. A tab
// layer or bar that cannot be built is skipped and the method still returns true, so users of the
// layer getters have to check for null.
bool cLuckyItemInvenScene::OnInit() {
    BuildBaseUI("card_bg2", "myInforBg", this, &cLuckyItemInvenScene::OnCommand);
    CCZqUILayer* bg = getBG();
    show(bg, "<btn>card_guide", false);
    show(bg, "<btn>guide", false);
    show(bg, "<btn>luckyitem_guide", true);
    // The mark plays until the lucky-item guide has been opened once; OnCommand sets the viewed
    // flag and hides the mark then. Without an option object the mark is hidden too.
    if (CCZqSprite* mark = bg ? bg->getControlAsCCZqSprite("<_scene>new") : nullptr) {
        cOption* option = cGlobal::sharedClass()->getOption();
        if (option && !option->getViewedLuckyItemIllustrated()) {
            mark->setVisible(true);
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
        } else {
            mark->stopAnimation();
            mark->setVisible(false);
        }
    }
    // Built again at every start (the scene's children go when it ends).
    for (int tag = tagLUCKYITEM_EQUIP_MENU_TAB_cLuckyItemInvenScene; tag <= tagLUCKYITEM_MILEAGE_LAYER_CCZqUILayerEx; ++tag)
        removeChildByTag(tag, true);
    // The bars and the mileage panel sit at z 1, above the three tab layers at z 0. The loop above
    // clears the whole tag range from the first bar to the mileage panel, so a new child built
    // here needs a tag inside that range, or a rebuild would add a second copy beside the old one.
    for (int i = 0; i < 3; ++i)
        if (CCZqUILayer* bar = CCZqUILayer::simpleUI(kBgFile, kMenuScenes[i])) {
            bar->setCommandTarget(this, &cLuckyItemInvenScene::OnCommand);
            cUtil::ZqUILayerSetVisiableTrack(bar);
            addChild(bar, 1, tagLUCKYITEM_EQUIP_MENU_TAB_cLuckyItemInvenScene + i);
        }
    if (cLuckyItemEquipLayer* equip = cLuckyItemEquipLayer::node())
        addChild(equip, 0, tagLUCKYITEM_EQUIP_LAYER_cLuckyItemEquipLayer);
    if (cLuckyItemEnchantLayer* enchant = cLuckyItemEnchantLayer::node())
        addChild(enchant, 0, tagLUCKYITEM_ENCHANT_LAYER_cLuckyItemEnchantLayer);
    if (cLuckyItemCompositeLayer* composite = cLuckyItemCompositeLayer::node())
        addChild(composite, 0, tagLUCKYITEM_COMPOSE_LAYER_cLuckyItemCompositeLayer);
    if (CCZqUILayerEx* mileage = CCZqUILayerEx::simpleUI(kUiFile, "lucky_mile")) {
        mileage->setCommandTarget(this, &cLuckyItemInvenScene::OnCommand);
        addChild(mileage, 1, tagLUCKYITEM_MILEAGE_LAYER_CCZqUILayerEx);
    }
    return true;
}

// The tab, the grade filter and the sort type are settled before SelectTab, so whatever it draws
// already reads the new values. Then either the forced gacha popup opens or, on the equip tab
// outside a room move, a tutorial may start, but not both.
void cLuckyItemInvenScene::OnStartScene() {
    cGlobal* g = cGlobal::sharedClass();
    int tab = g->getGotoState();
    // The requested tab comes from outside the scene and is clamped to the three tabs: -1 becomes
    // 0 (equip) and 7 becomes 2 (composite).
    if (tab < LUCKYITEM_TAB_EQUIP) tab = LUCKYITEM_TAB_EQUIP;
    if (tab > LUCKYITEM_TAB_COMPOSE) tab = LUCKYITEM_TAB_COMPOSE;
    // The request is good for one entry; without this reset the next start would open the same tab
    // again.
    g->setGotoState(0);
    // The grade filter starts over at each entry, while the sort type is restored from the saved
    // setting.
    m_gradeFilter = kAllGrades;
    m_sortType = engine::UserDefault::getInstance()->getIntegerForKey(kSortKey, kDefaultSort);
    SelectTab(tab);
    UpdateLuckyMileageGauge(false);
    CheckLuckyMileageBonus();
    if (!g->getForceMoveLuckyItem()) ShowToolTip();
    // A forced move opens the gacha popup with its own music, and OnEndScene puts the lobby music
    // back. The flag is cleared last so that the next entry is an ordinary one.
    if (g->getForceMoveLuckyItem()) {
        if (cGotchaPopup* gacha = cGotchaPopup::node()) popups()->instantPopupCurSceneAddChild(gacha, kGachaPopupTag, true);
        cSoundManager::sharedClass()->PlayBGM(kGachaMusic, true, true);
        g->setForceMoveLuckyItem(false);
    } else if (m_currentTab == LUCKYITEM_TAB_EQUIP && !g->getIsRoomMove()) {
        // The invite popup is taken away before the tutorial check, so it does not lie over a
        // tutorial that starts here.
        popups()->removeInstantPopupByTag(kFriendInvitePopup);
        CheckTutorialPlay();
    }
}

// Starts at most one tutorial and returns what playTutorial reports, or false when none applies.
// The tab is part of both tests: on the composite tab an uncleared enhance tutorial is passed over
// and the composite one is looked at. A room move suppresses both.
bool cLuckyItemInvenScene::CheckTutorialPlay() {
    if (cGlobal::sharedClass()->getIsRoomMove()) return false;
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (!tutorials->GetTutorialClear(kTutorialEnhance) && (m_currentTab == LUCKYITEM_TAB_EQUIP || m_currentTab == LUCKYITEM_TAB_ENCHANT))
        return tutorials->playTutorial(kTutorialEnhance, true, false);
    if (!tutorials->GetTutorialClear(kTutorialCompose) && m_currentTab == LUCKYITEM_TAB_COMPOSE)
        return tutorials->playTutorial(kTutorialCompose, true, false);
    return false;
}

// The running script's kind decides which skip flag is set, so the kinds are asked for before
// script mode is switched off. The popups go next, and selecting the current tab again draws it
// from the scene's own state.
void cLuckyItemInvenScene::SkipLuckyItemTutorial() {
    cGlobal* g = cGlobal::sharedClass();
    if (cOption* option = g->getOption()) {
        if (g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kTutorialKindLuckyItem)) option->setSkipLuckyitemTutorial(true);
        if (g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kTutorialKindEnhance))
            option->setSkipLuckyitemEnhanceTutorial(true);
        option->SaveData();
    }
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    popups()->removeAllInstantPopup();
    SelectTab(m_currentTab);
}

// Undoes what the visit set up: music, script mode, a running enhance result, the tutorial message
// box and the balloon. The children are still attached at this point, which the enchant layer
// needs to be found at all.
void cLuckyItemInvenScene::OnEndScene() {
    cSoundManager::sharedClass()->PlayBGM(kLobbyMusic, true, true);
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (scripts->GetUseOutGameScript()) scripts->SetUseOutGameScript(false);
    if (cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer()) enchant->FinishEnhanceResult(true);
    // The cast limits the removal to a message box; a popup of another type at this order stays.
    if (dynamic_cast<cMessageBox*>(popups()->getChildByOrder(kTutorialBoxOrder))) popups()->removeByOrder(kTutorialBoxOrder);
    // collect() sets this sign when it adds an item. Leaving the scene clears it, so items gained
    // during the visit no longer raise it afterwards.
    CNewSignManager::sharedClass()->setNewLuckyItem(false);
    removeSlotBalloon();
}

void cLuckyItemInvenScene::ShowToolTip() { cUtil::ShowGuideNotice(text("s2427").c_str(), true, true); }

void cLuckyItemInvenScene::ShowResellToolTip() { cUtil::ShowGuideNotice(text("s4375").c_str(), true, true); }

void cLuckyItemInvenScene::ShowEquipItemNotice() { cUtil::ShowGuideNotice(text("s4192").c_str(), true, true); }

// Closes the gacha and enchant popups by tag; the scene's other instant popups, such as sort and
// sell, are left alone.
void cLuckyItemInvenScene::CloseOtherPopup() {
    popups()->removeInstantPopupByTag(kGachaPopupTag);
    popups()->removeInstantPopupByTag(kEnchantPopupTag);
}

// Static and driven by the current scene, because onActionSkillItem calls it while some other
// scene may be on screen. Outside the two scenes named here it does nothing.
void cLuckyItemInvenScene::closeGiftBox() {
    const SCENE now = cSceneManager::sharedClass()->getCurSceneID();
    if (now == SCENE_LOBBY || now == SCENE_CUBE) popups()->removeInstantPopupByTag(cMaxSkillInventoryConfirmPopup::kMailBoxTag);
}

// ---- the slot balloon ----

void cLuckyItemInvenScene::removeSlotBalloon() { removeChildByTag(kSlotBalloonTag, true); }

// Picks at most one text for the slot: the enhance hint first, otherwise the text for a slot the
// card's grade does not enable. With neither, it returns early and a balloon already on screen
// keeps running.
void cLuckyItemInvenScene::CheckEquipSlotToolTip(int slot) {
    if (slot < 0 || slot > 3) return;
    cGlobal* g = cGlobal::sharedClass();
    cOption* option = g->getOption();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (!player || !inventory) return;
    const char* key = nullptr;
    cSkillItem* item = inventory->GetSkillItem(player->getSkillItemOwnedItemUID(slot));
    SkillManager* skills = inventory->getSkillManager();
    // The row is non-null only when the item is too, so the test of row in the condition below
    // also guards the item calls that follow it.
    const _SKILL_UID_INFO* row = item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
    // The hint is for items enchanted to 5 or more that still have room to grow. With a
    // MaxEnchantNum of 10, levels 5 to 9 qualify, while 4 and 10 do not.
    if (option && option->getEquipLuckyItemMaxEnhanceAlert() && option->getEquipLuckyItemMaxEnhanceAlertCount() < kMaxAlerts &&
        row && item->GetSkillItem()->enchantNum > 4 && item->GetSkillItem()->enchantNum < row->MaxEnchantNum) {
        option->AddEquipLuckyItemMaxEnhanceAlertCount();
        key = "s3535";
    } else if (!inventory->CheckSkillSlotEnable(slot, player->getCardGradeType())) {
        key = kSlotTexts[slot];
    }
    if (!key) return;
    char scene[16];
    // The popup scenes count from 1: slot 0 loads "Alert1" and slot 3 loads "Alert4".
    std::snprintf(scene, sizeof scene, "Alert%d", slot + 1);
    CCZqResizablePopupEx* balloon = CCZqResizablePopupEx::simplePopup(kUiFile, scene, false, kPopupOpenActionType_None);
    if (!balloon) return;
    // All slots share one balloon tag, so the old balloon goes before the new one is added;
    // otherwise two children would carry the tag and a removal by tag would find just one. It is
    // done after the build check, so a failed build leaves the old balloon in place.
    removeSlotBalloon();
    // The text sets the balloon's size, so the pivot is adjusted after the resize.
    balloon->resizeWithText(text(key).c_str(), nullptr);
    balloon->adjustUINodeToPivot(true);
    addChild(balloon, 2, kSlotBalloonTag);
    // The timer runs on the balloon itself, so removing the balloon early ends the timer with it
    // and a later balloon gets its full five seconds.
    balloon->runAction(engine::Sequence::create(engine::DelayTime::create(kSlotBalloonLife),
                                                engine::RemoveSelf::create(true), nullptr));
}

// ---- commands ----

void cLuckyItemInvenScene::OnCommandLuckyItem(engine::Node* node, void*) {
    click();
    // During a script the press is reported under one fixed name, whichever item was touched, and
    // the scene itself does nothing with it.
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, "luckyitem", "luckyitem");
        return;
    }
    popups()->removeInstantPopupByTag(kSortPopupTag);
}

// Handles the buttons of the background, the tab bars and the mileage panel, and is also called by
// OnKeyBack with a null node. The data is the control's name as a C string. A running script takes
// the command over before the scene changes anything.
void cLuckyItemInvenScene::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    click();
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    // A command from outside the sort popup closes it, whichever button was pressed; the popup's
    // own buttons go to OnCommandSortPopup instead.
    popups()->removeInstantPopupByTag(kSortPopupTag);
    cGlobal* g = cGlobal::sharedClass();
    if (is(name, "<btn>lobbyBack")) {
        g->PrevScene(SCENE_LOBBY, 0);
    } else if (is(name, "<btn>lobbyExit")) {
        // Outside a room move the exit goes straight to the lobby and leaves the previous-scene
        // list unused. During a room move it steps back through that list.
        if (!g->getIsRoomMove()) {
            cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
            return;
        }
        std::vector<cPrevSceneInfo*>* prev = g->getPrevSceneList();
        const size_t n = prev->size();
        // When the list ends in a room entry followed by an inventory entry, the inventory entry
        // is dropped so that the room entry is last when PrevScene runs. With three entries,
        // indexes 1 and 2 are compared and two entries remain. The size test comes before the
        // indexing because n is unsigned and n - 2 would wrap for a shorter list.
        if (cRoomScene::m_readyTime > 0 && node && node->getTag() == kRoomTimeOutNode && n >= 2 &&
            (*prev)[n - 2]->getPrevScene() == SCENE_ROOM && (*prev)[n - 1]->getPrevScene() == SCENE_INVENTORY) {
            (*prev)[n - 1]->release();
            // The list holds plain pointers, so removing the element does not give up its
            // reference; the release above does, and has to come while the pointer can still be
            // read from the list.
            prev->pop_back();
        }
        g->PrevScene(SCENE_LOBBY, 0);
    } else if (is(name, "<btn>equip")) {
        SelectTab(LUCKYITEM_TAB_EQUIP);
    } else if (is(name, "<btn>enchant")) {
        SelectTab(LUCKYITEM_TAB_ENCHANT);
    } else if (is(name, "<btn>compose")) {
        SelectTab(LUCKYITEM_TAB_COMPOSE);
    } else if (is(name, "<btn>luckyitem_guide")) {
        cOption* option = g->getOption();
        // The first opening of the guide marks it as viewed and saves that once; later openings
        // skip the write.
        if (option && !option->getViewedLuckyItemIllustrated()) {
            option->setViewedLuckyItemIllustrated(true);
            option->SaveData();
            if (CCZqSprite* mark = getBG() ? getBG()->getControlAsCCZqSprite("<_scene>new") : nullptr) {
                mark->stopAnimation();
                mark->setVisible(false);
            }
        }
        if (cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node()) {
            book->ChangeTab(cCharacterCardLuckyItemPopup::kCategoryLuckyItem);
            popups()->instantPopupCurSceneAddChild(book, kEncyclopediaTag, true);
        }
    } else if (is(name, "<btn>mileage")) {
        cLuckyMileageSystem::sharedClass()->ShowPopup(false);
    }
}

// With allGrades the popup is given 6, but m_gradeFilter is not touched: a filter of 3 is still 3
// after the popup closes. An open sort popup is replaced rather than stacked.
void cLuckyItemInvenScene::ShowSortPopup(bool allGrades) {
    popups()->removeInstantPopupByTag(kSortPopupTag);
    cLuckyItemSortPopup* popup = cLuckyItemSortPopup::node();
    if (!popup) return;
    popup->SetSortGrade(allGrades ? kAllGrades : m_gradeFilter, !allGrades);
    popup->SetSortType(m_sortType);
    popup->setCommandTarget(this, &cLuckyItemInvenScene::OnCommandSortPopup);
    popups()->instantPopupCurSceneAddChild(popup, kSortPopupTag, true);
}

// The popup's Click methods take the current value and return the one to keep. Closing is handled
// before the null check, so it works without the cast. An unknown name returns before the list is
// redrawn.
void cLuckyItemInvenScene::OnCommandSortPopup(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    auto* popup = dynamic_cast<cLuckyItemSortPopup*>(popups()->getInstantPopupByTag(kSortPopupTag));
    if (is(name, "<btn>close")) {
        popups()->removeInstantPopupByTag(kSortPopupTag);
        return;
    }
    if (!popup) return;
    if (is(name, "<btn>grade1")) {
        // Unlike the sort types below, the grade is not saved, in line with its reset in
        // OnStartScene.
        m_gradeFilter = popup->ClickSortGrade(m_gradeFilter);
    } else if (is(name, "<btn>latest")) {
        m_sortType = popup->ClickSortTypeLatest(m_sortType);
        saveSort(m_sortType);
    } else if (is(name, "<btn>level")) {
        m_sortType = popup->ClickSortTypeLevel(m_sortType);
        saveSort(m_sortType);
    } else if (is(name, "<btn>grade2")) {
        m_sortType = popup->ClickSortTypeGrade(m_sortType);
        saveSort(m_sortType);
    } else {
        return;
    }
    UpdateSkillItemList();
}

void cLuckyItemInvenScene::showNoneLuckyItemPopup() {
    cNoneLuckyItemPopup* popup = cNoneLuckyItemPopup::node();
    if (popup && popup->initNoneLuckyItemPopup()) popups()->instantPopupCurSceneAddChild(popup, kNoItemPopupTag, true);
}

// An unchanged size gives no notice: 100 to 100 returns at once, 100 to 120 shows both numbers.
// The counts are set after the popup's init has succeeded and before it is put on screen.
void cLuckyItemInvenScene::ShowMaxSkillInventoryConfirmPopup(int oldMax, int newMax) {
    if (oldMax == newMax) return;
    cMaxSkillInventoryConfirmPopup* popup = cMaxSkillInventoryConfirmPopup::node();
    if (!popup || !popup->initConfirmPopup()) return;
    popup->updateCount(oldMax, newMax);
    popups()->instantPopupCurSceneAddChild(popup, kMaxInventoryNoticeTag, true);
}

void cLuckyItemInvenScene::OnCommandEventRewardPop(engine::Node*, void* data) {
    click();
    if (is(static_cast<const char*>(data), "<btn>gift"))
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY, [] {
            // The callback captures nothing, so it does not depend on this scene still existing
            // when it runs. It looks the current scene up afresh and does nothing if that is not
            // the lobby.
            if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene())) lobby->ShowMailBoxPopup(1);
        });
    // Reached for every button, so one other than the gift button simply closes the popup.
    popups()->removeByOrder(kEventRewardOrder);
}

// ---- back key ----

void cLuckyItemInvenScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK) OnKeyBack();
}

// The key is ignored while the scene manager disables it, while a script runs and while the
// composite effect plays. Otherwise it takes the same path as the back button, click sound
// included.
void cLuckyItemInvenScene::OnKeyBack() {
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    if (scriptLayerUp() || popups()->getInstantPopupByTag(kCompositeEffectTag)) return;
    UpdateSkillItemList();
    // The const_cast is there to fit the void pointer parameter; OnCommand just reads the name.
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
    cGlobal::sharedClass()->clearMaxEnchantReward();
}

// ---- reconnects ----

void cLuckyItemInvenScene::OnReconnectBeforeProcess() {
    // The composite effect is ended through its layer, which owns the effect, and not by removing
    // the popup by tag as for the two below.
    if (popups()->getInstantPopupByTag(kCompositeEffectTag))
        if (cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer()) composite->CompositeEffectEnd();
    popups()->removeInstantPopupByTag(kEnchantConfirmTag);
    popups()->removeInstantPopupByTag(kMultiEnchantResultTag);
    // The boxes are gathered first and removed in a second loop, because a removal changes the
    // child list that the first loop walks.
    std::vector<engine::Node*> boxes;
    for (engine::Node* child : getChildren())
        if (dynamic_cast<cMessageBox*>(child) && child->getTag() != kKeptBoxTag) boxes.push_back(child);
    for (engine::Node* box : boxes) {
        // A box known to the popup manager is removed through it, so the manager does not keep an
        // entry for a node that is gone. Comparing the pointer matters because another popup may
        // hold the same tag; in that case the box is taken out as a plain child.
        if (popups()->getInstantPopupByTag(box->getTag()) == box) popups()->removeInstantPopupByTag(box->getTag());
        else box->removeFromParentAndCleanup(true);
    }
}

// An open sell popup is reset and the tab below it is left as it is; without one the current tab
// is selected again. The gacha popup is told in both cases.
void cLuckyItemInvenScene::OnReconnectAfterProcess() {
    if (auto* sell = dynamic_cast<cLuckyItemSellPopup*>(popups()->getInstantPopupByTag(kSellPopupTag))) {
        sell->Reset();
    } else {
        UpdateTab();
        if (popups()->getInstantPopupByTag(kMultiEnchantResultTag))
            if (cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer()) enchant->setEffectRunning(true);
    }
    if (auto* gacha = dynamic_cast<cGotchaPopup*>(popups()->getInstantPopupByTag(kGachaPopupTag))) gacha->OnReconnectAfterProcess();
}

// ---- the burn of an expired item ----

void cLuckyItemInvenScene::PeriodItemDeleteEffect() {
    cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!equip || !inventory) return;
    // The selected item has to be in the list and still in the inventory, as the burning copy is
    // drawn from its record. If it was deleted beforehand, the method returns without an effect or
    // a redraw.
    const int64_t uid = equip->getSelectedUID();
    cLuckyItemInfoScene* widget = equip->GetScrollItemInfoByUID(uid);
    cSkillItem* item = widget ? inventory->GetSkillItem(uid) : nullptr;
    if (!item) return;
    float length = kBurnFallback;
    if (CCZqUILayer* fire = CCZqUILayer::simpleUI("spr/LuckyItem.zqspr", "Eft_Luckyitem_Fire_2")) {
        if (engine::Node* parent = widget->getParent()) fire->setContentSize(parent->getContentSize());
        // The fire carries its own picture of the item, because the widget's real slot is hidden
        // further down. The copy gets an empty command callback.
        if (cLuckyItemInfoScene* copy = cLuckyItemInfoScene::node()) {
            copy->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(), -1);
            if (engine::Node* inner = fire->getControl("<_layer>Luckyitem")) inner->addChild(copy);
            else fire->addChild(copy);
        }
        widget->addChild(fire, 10, 11);
        // This sprite is not added to any node; it is built just to ask for the animation's
        // length. A length of 0 leaves the fallback of 1.5 seconds in place.
        if (CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile("spr/LuckyItem.zqspr", "Eft_Luckyitem_Fire_2")) {
            const float played = probe->getMultiSceneLength("Eft_Luckyitem_Fire_2");
            if (played > 0) length = played;
        }
    }
    // The fire is a child of the widget and not of the slot, so it stays visible when the slot is
    // hidden.
    if (CCZqUILayerEx* slot = widget->getSlot()) slot->setVisible(false);
    // The delay runs on the scene rather than on the widget, so the redraw still comes if the list
    // drops that widget in the meantime.
    runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                       engine::CallFunc::create(this, &cLuckyItemInvenScene::UpdateSkillItemList), nullptr));
}
