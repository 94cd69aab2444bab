// The lobby's button presses: one long chain of exact names, each starting one action.
#include <cstring>
#include <vector>

#include "client/cNet.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "LobbyInteractionHud.h"
#include "cLobbyEvent.h"
#include "cLobbyScene.h"
#include "screens/Shop/cGotchaRandomItemPopup.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

constexpr int kButtonSound = 7;
constexpr float kCheerBubbleSeconds = 2.0f;
constexpr int kDiceItemType = 3;
constexpr int kFamilyTutorial = 17;
constexpr int kWorldTourEvent = 116;
constexpr int kSeasonPointEvent = 9;

void changeScene(SCENE id) { cSceneManager::sharedClass()->ChangeScene(id, [] {}); }

// True while the lobby counts no ordered popup. The mail and invite event buttons ask this first,
// so a press does nothing while one is up instead of stacking a second popup on it.
bool noLobbyOrderPopup() { return cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_LOBBY) < 1; }

// The match is exact and case sensitive, so "<btn>rankingInfo" and "<_btn>rankingInfo" are two
// different names. Where a layout may carry either form, the two-name overload accepts both.
bool is(const char* name, const char* a) { return std::strcmp(name, a) == 0; }
bool is(const char* name, const char* a, const char* b) { return is(name, a) || is(name, b); }

// The two numbers pick the main and sub tab of the shop. The popup is opened by whichever scene is
// current, and nothing happens when there is none.
void openItemShop(int mainTab, int subTab) {
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(mainTab, subTab);
}

// Every kind opens under the same popup tag. UpdateWeekClearTimeCounter finds the open board by
// that tag to keep its count-down running, so a new tag here would leave the board's clock
// standing still.
void openLobbyEvent(int kind) {
    cLobbyEvent* popup = cLobbyEvent::node();
    if (!popup) return;
    popup->InitLobbyEvent(kind);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP,
                                                               false);
}

void openGachaTicketPopup() {
    if (cGotchaRandomItemPopup* popup = cGotchaRandomItemPopup::node())
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cGotchaRandomItemPopup,
                                                                   false);
}

// The season point event wants the option data sent once before its screens open.
bool seasonPointOptionsPending() {
    // Both parts must hold: the event is running and the change flag is not yet set. Outside the
    // event the answer is false, and the lucky and ticket buttons then go straight to their
    // screens.
    cGlobal* g = cGlobal::sharedClass();
    return g->CheckSPointEvent(kSeasonPointEvent) && !g->getIsSPointChange();
}

// Seconds until the watch list may be asked for again, with zero or less meaning now. It is the
// last request time plus the configured wait, less the server time: a request at 1000 with a wait
// of 60, seen at 1045, leaves 15.
int64_t observeRefreshRemaining() {
    cGlobal* g = cGlobal::sharedClass();
    return g->getSendFriendObserveListTime() + g->GetOptionGroupValue(2, 1) - g->getServerTime();
}

}  // namespace

// Receives the name of the pressed control as a C string in data and walks the chain until one
// name fits; an unknown name does nothing beyond the click sound. The interaction HUD, the slide
// bar, the ranking tab and the own bar all use this method as their command target, so a name must
// mean the same action in each of those layouts. The script layer and ordered popups get their
// turn before any lobby action runs.
void cLobbyScene::OnCommand(engine::Node* control, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // g_pScriptSystem may be null, so the hold state is read through a guarded test and counts as
    // false without a script system.
    const bool holdTouch = g_pScriptSystem && g_pScriptSystem->getHoldTouch();
    if (scripts->GetUseOutGameScript() && holdTouch) return;
    // While the out-game script layer is up it owns the input: the press goes to the script
    // manager and never reaches the chain below. A held touch swallows the press altogether.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        if (holdTouch) return;
        scripts->OnCommand(control, name, name);
        return;
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // An ordered popup that this call reports for the lobby takes the place of the pressed
    // button's action, so the press ends here.
    if (popups->checkShowAllOrderPopup(SCENE_LOBBY)) return;

    cGlobal* g = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (is(name, "<btn>management")) {
        // The cast covers both a missing HUD and a child of another type under the same tag; in
        // either case the press has no effect. The menu state is read back from the HUD and
        // inverted, so the lobby keeps no copy of it.
        if (auto* hud = dynamic_cast<LobbyInteractionHud*>(getChildByTag(tagLOBBY_UI_INTERACTION_HUD)))
            hud->SetManagementMenuEnable(!hud->GetManagementMenuEnable());
    } else if (is(name, "<btn>hiddenshop", "<btn>Shop")) {
        openItemShop(0, 4);
    } else if (is(name, "<btn>faceBook")) {
        // The ordered popups are dropped before the connection test, so they go even when the
        // account is already connected and nothing else follows.
        popups->removeAllOrderPopup();
        if (!cSNSManager::getInstance()->getIsFacebookConnected()) {
            scenes->BuildIndicator(true, cSceneManager::INDICATOR_TAG_QUILLSTARS);
            KaroQuillstarSManager::sharedClass()->connectToChannel(1);
        }
    } else if (is(name, "<btn>start")) {
        changeScene(SCENE_CLASS_SELECT);
    } else if (is(name, "<_btn>btn_change")) {
        changeScene(SCENE_INVENTORYDICE);
    } else if (is(name, "<btn>dailybonus")) {
        // Refreshes the button's timer at once with a zero step, then asks the server for the
        // game's data.
        UpdateDailyBonusGameTime(0);
        net->SendCS_DAILY_BONUS_GAME_INFO(static_cast<stCS_DAILY_BONUS_GAME_INFO::eTYPE>(1));
    } else if (is(name, "<btn>dailybonus_dim")) {
        PlayAnimation_DailyBonusNotice();
    } else if (is(name, "<btn>Dice")) {
        std::vector<const _ITEM_INFO*> dice;
        if (cInventory* inventory = g->getInventory()) inventory->GetItemTypeItemList(kDiceItemType, dice);
        // The option file is written only when the number of dice differs from the stored one.
        // With 12 stored and 12 owned nothing is saved; a thirteenth die stores 13. If there is no
        // inventory the list stays empty and the count is 0.
        if (cOption* option = g->getOption(); option && option->getLastDiceCount() != static_cast<int>(dice.size())) {
            option->setLastDiceCount(static_cast<int>(dice.size()));
            option->SaveData();
        }
        changeScene(SCENE_INVENTORYDICE);
    } else if (is(name, "<btn>Inventory")) {
        changeScene(SCENE_INVENTORY);
    } else if (is(name, "<btn>Mail")) {
        if (noLobbyOrderPopup()) {
            // The two banners hang directly on the lobby, so they are taken off before the mail
            // box opens over the same area.
            removeChildByTag(tagLOBBY_CCZqPopupEx_GOLD_CLOVER_EVENT);
            removeChildByTag(tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER);
            ShowMailBoxPopup(1);
        }
    } else if (is(name, "<btn>Lucky")) {
        if (seasonPointOptionsPending()) {
            // The option data goes out first, but this button does not wait for a reply: the tag
            // is cleared so no popup is left pending, and the scene changes right away.
            net->SendCS_CHAGE_OPTIONDATA();
            m_WillShowSPointTag = 0;
        }
        changeScene(SCENE_LUCKYITEM);
    } else if (is(name, "<btn>Cube")) {
        changeScene(SCENE_CUBE);
    } else if (is(name, "<btn>gamefriend")) {
        scenes->BuildBookMarkFriend(true);
    } else if (is(name, "<btn>settings")) {
        scenes->CreateOptionPopup();
    } else if (is(name, "<btn>bg")) {
        // The flag is turned before the two redraws. Besides the equipment side it decides the
        // depth of the open slide bar and whether the friend rows play their opening animation.
        m_IsEquipFront = !m_IsEquipFront;
        flipUiBg();
        UpdateEquip();
    } else if (is(name, "<btn>freeTicket")) {
        if (seasonPointOptionsPending()) {
            net->SendCS_CHAGE_OPTIONDATA();
            // Unlike the lucky button, the ticket popup is not opened in this branch. Its tag is
            // kept in m_WillShowSPointTag while the option data is on its way.
            m_WillShowSPointTag = SPOINT_TAG_GACHA_POPUP;
        } else {
            openGachaTicketPopup();
        }
    } else if (is(name, "<btn>rankingInfo", "<_btn>rankingInfo")) {
        // The weekly board opens only in the weekly view and the total board, below, only in the
        // total view, so a press on a button that is still fading out after a tab change is
        // ignored.
        if (m_RankListType == 0) openLobbyEvent(0);
    } else if (is(name, "<btn>rankingInfo_K", "<_btn>rankingInfo_K")) {
        if (m_RankListType == 1) openLobbyEvent(1);
    } else if (is(name, "<btn>TabRanking", "<btn>Tab_lp")) {
        ChangeRankListType(0);
        showEventBanner();
    } else if (is(name, "<btn>TabRanking_ALL", "<btn>TabRanking_family")) {
        removeChildByTag(tagLOBBY_CCZqPopupEx_GOLD_CLOVER_EVENT);
        removeChildByTag(tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER);
        // An unclaimed total ranking reward opens the reward board as well. It needs both a reward
        // and a last week's rank above zero, so a player who was unranked last week just gets the
        // tab.
        if (g->getMyAllRankReward() && g->getMyLastWeekAllRank() > 0) openLobbyEvent(1);
        ChangeRankListType(1);
    } else if (is(name, "<btn>inviteevent")) {
        if (noLobbyOrderPopup()) openLobbyEvent(2);
    } else if (is(name, "<btn>myinfo", "<btn>mySlot")) {
        showDetailUserInfoPopup(0, nullptr, nullptr);
    } else if (is(name, "<btn>idchange")) {
        if (cNameInputPopup* input = cNameInputPopup::node()) {
            input->InitNameInput(1, 0, 70009);
            popups->instantPopupCurSceneAddChild(input, tagPOPMGR_instant_cNameInputPopup, false);
        }
    } else if (is(name, "<btn>okBtn")) {
        popups->instantPopupCloseByTag(tagPOPUP_MANAGER, true);
    } else if (is(name, "<btn>RedeemCode")) {
        KaroQuillstarSManager::sharedClass()->displayCouponView();
    } else if (is(name, "<btn>MyRANK")) {
        // Asks for the part of the total ranking around the player. The add flag is cleared so
        // that UpdateFriendList rebuilds the list instead of treating the data as a further page.
        m_AllRankMySort = true;
        m_CheckAllRankListADD = false;
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        // Without a score this week there is no place to ask the server for. The panel is redrawn
        // locally instead, and UpdateFriendList can show its cover text in place of rows.
        if (!me || me->GetUserInfo()->weekRankScore <= 0) {
            UpdateMyInfo();
            UpdateFriendList();
        } else {
            net->SendCS_ASK_RANK_INFO(-1, -1);
        }
    } else if (is(name, "<btn>BestRANK")) {
        SendAskRankInfo(false);
    } else if (is(name, "<_btn>close")) {
        removeChildByTag(tagPOPUP_MANAGER);
    } else if (is(name, "<btn>close_auto_result")) {
        closeAutoPlayResult();
    } else if (is(name, "<btn>notice")) {
        KaroQuillstarSManager::sharedClass()->displayNoticeView(0, 2);
    } else if (is(name, "<btn>event")) {
        cCollectionScene::show(0);
    } else if (is(name, "<btn>googleplus")) {
        // With the channel login in place this opens the small menu, whose presses go to
        // OnCommandGooglePlus; without it the press starts the login instead. The old menu is
        // removed first so that repeated presses do not stack copies under one tag.
        if (cSNSManager::getInstance()->getIsOSChannelLogin()) {
            removeChildByTag(tagLOBBY_GOOGLEPLUSMENU);
            if (CCZqPopupEx* menu =
                    CCZqPopupEx::simplePopup("spr/lobby_bg.zqspr", "googleplusmenu_ver2", false,
                                             kPopupOpenActionType_None)) {
                menu->enableAutoCloseByTouch(false, true);
                menu->setCommandTarget(this, &cLobbyScene::OnCommandGooglePlus);
                addChild(menu, 5, tagLOBBY_GOOGLEPLUSMENU);
            }
        } else {
            KaroQuillstarSManager::sharedClass()->connectToOSChannel();
        }
    } else if (is(name, "<btn>attendance")) {
        ShowAttendaceEventPopup();
    } else if (is(name, "<btn>guide")) {
        changeScene(SCENE_GUIDE);
    } else if (is(name, "<btn>mission")) {
        cMissionManager::sharedClass()->showPopup(-1);
    } else if (is(name, "<btn>travel")) {
        if (g->checkValidEvent(kWorldTourEvent))
            changeScene(SCENE_WORLD_TOUR);
        else
            cMessageBox::ShowMessageBoxForPopupManager(0, "v57_1268", "s1829");
    } else if (is(name, "<_btn>search_wach", "<_btn>search_wach_1")) {
        // Two conditions guard the request: the wait is over and no rank score sending is still
        // counted. The refresh call afterwards swaps the button for its dimmed twin according to
        // the new time.
        if (observeRefreshRemaining() <= 0 && g->getRankscoreSendCount() == 0) {
            net->SendCS_FRIEND_OBSERVE_LIST();
            checkScheduleOrVisibleObserveRefreshBtn(0);
        }
    } else if (is(name, "<_btn>search_wach_d", "<_btn>search_wach_1_d")) {
        // The dimmed button explains the wait. If the time has run out since it was drawn, the
        // button state is corrected first and the notice shows 0 rather than a negative number.
        int64_t remaining = observeRefreshRemaining();
        if (remaining < 1) {
            checkScheduleOrVisibleObserveRefreshBtn(0);
            remaining = 0;
        }
        showNotPassObserveRefreshTimeNoti(remaining);
    } else if (is(name, "<btn>sorting_all") || is(name, "<btn>sorting", "<_btn>btn_array")) {
        showLobbyFriendListSortPopup(control);
    } else if (is(name, "<btn>like_num")) {
        if (CCZqPopupEx* bubble =
                CCZqPopupEx::simplePopup("spr/lobby_main.zqspr", "watching_bubble", false, kPopupOpenActionType_None)) {
            // The bubble gets its closing timer only when the popup manager took it, which a
            // result other than -1 tells. After two seconds disableCheerPointInfoPopup closes it.
            if (popups->instantPopupCurSceneAddChild(bubble, tagPOPMGR_UI_FRONT_CHEERPOINT, false) != -1)
                bubble->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kCheerBubbleSeconds),
                    engine::CallFuncN::create(this, &cLobbyScene::disableCheerPointInfoPopup), nullptr));
        }
    } else if (is(name, "<btn>family")) {
        cTutorialManager* tutorials = cTutorialManager::sharedClass();
        // The tutorial counts as due only while the player's tutorial groups are not all cleared
        // and this one is still open.
        const bool familyTutorialDue =
            !tutorials->isAllClearMytutorialGroup() && !tutorials->GetTutorialClear(kFamilyTutorial);
        // Players with the tutorial due go to the entry scene even if they already belong to a
        // family. Members past the tutorial go to their own home, and only when the check on
        // repeated entering allows it; otherwise the press does nothing.
        if (familyTutorialDue || !cFamilyManager::sharedClass()->isFamilyMember()) {
            changeScene(SCENE_FAMILY_ENTER);
        } else if (cFamilyManager::sharedClass()->checkFamilyHomeConsecutiveEnterTime()) {
            cFamilyManager* family = cFamilyManager::sharedClass();
            family->changeFamilyHomeScene(&family->getFamilyInfo(), FAMILY_HOME_ENTER_MINE, false, 0);
        }
    } else if (is(name, "<btn>deck")) {
        changeScene(SCENE_DECK);
    } else if (is(name, "<_btn>arrow_open")) {
        UpdateRightSlideButton(1);
    } else if (is(name, "<btn>arrow_close")) {
        UpdateRightSlideButton(2);
    } else if (is(name, "<btn>starCandy")) {
        openItemShop(3, 1);
    } else if (is(name, "<btn>dia_attendance")) {
        // Three outcomes: the service is not ready and the message says so, the event is active
        // and its popup opens, or the service is ready without an active event and nothing is
        // shown.
        if (!IsDiaAttendaceServiceReady())
            ShowCommonAttendaceDisableMessage(1);
        else if (GetIsActiveCommonAttendaceEvent(1))
            ShowDiaAttendaceEventPopup(false);
    } else if (is(name, "<btn>dia_attendance_dim")) {
        ShowCommonAttendaceDisableMessage(1);
    }
}

// Takes presses from the equipment display. It plays no click sound, unlike the other handlers
// here.
void cLobbyScene::OnCommandEquip(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (name && is(name, "<btn>slot")) changeScene(SCENE_LUCKYITEM);
}

// Command target of the small menu that OnCommand builds. Whatever entry is pressed, the menu is
// closed afterwards, also for a name that fits neither entry; only a null name returns early and
// leaves it open.
void cLobbyScene::OnCommandGooglePlus(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (is(name, "<btn>gp_achievement"))
        AchievementManager::sharedClass()->ShowAchievement();
    else if (is(name, "<btn>gp_leaderboard"))
        AchievementManager::sharedClass()->ShowDefaultLeaderboard();
    if (getBG())
        if (auto* menu = dynamic_cast<CCZqPopupEx*>(getChildByTag(tagLOBBY_GOOGLEPLUSMENU))) menu->closePopup(nullptr);
}

// Handles the buff icons. The control itself is passed on to the tool tip calls, together with the
// item's id for a buff card.
void cLobbyScene::OnCommandItemBuff(engine::Node* control, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (is(name, "<btn>eventcard")) {
        showEventBuffTargetToolTip(control);
    } else if (is(name, "<btn>buffcard")) {
        // The icon's user data points to an int holding the item id. Whoever builds the icon must
        // keep that int alive as long as the icon can be pressed; an icon without user data gives
        // 0.
        const int itemUID = control && control->getUserData() ? *static_cast<int*>(control->getUserData()) : 0;
        showItemBuffToolTip(control, itemUID);
    }
}

void cLobbyScene::OnCommandPrivateSkillLock(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (name && is(name, "<btn>lock")) showPrivateSetLuckyItemBallon();
}

// Timer callback of the cheer point bubble. The action hands over the node it ran on, so the
// bubble is closed without a search by tag.
void cLobbyScene::disableCheerPointInfoPopup(engine::Node* popup) {
    if (auto* bubble = dynamic_cast<CCZqPopupEx*>(popup)) bubble->closePopup(nullptr);
}
