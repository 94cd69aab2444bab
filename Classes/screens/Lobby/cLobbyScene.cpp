/*
 * Runs the lobby: its layered layouts, its entry sequence, and what it does on reconnect, deep
 * links, the back key and screen recording. A start either plays the opening effect, which calls
 * OnCreateLobby when it ends, or calls OnCreateLobby directly; that resets the per-visit state,
 * rebuilds the panels through UpdateLobby and sends the list requests. The panels are children
 * found by tag, so a rebuild removes the old ones before it adds new ones under the same tags.
 * Work that must wait, such as a deep link or lifting the touch cover, polls on a timer that
 * unschedules itself once its condition is met.
 */
#include "cLobbyScene.h"

#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "screens/Platform/cRecordPopup.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Family/cFamilyManager.h"
#include "model/League/cLeagueManager.h"
#include "cClassSelectScene.h"
#include "cLobbyFirstUIEffect.h"
#include "screens/Shop/cRebuyPopup.h"
#include "screens/Popup/cWebViewPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/LocalizeUtils.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kLobbyMusic = 3;
constexpr const char* kBgFile = "spr/lobby_bg_infor.zqspr";
constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr const char* kLobbyBgFile = "spr/lobby_bg.zqspr";
constexpr const char* kInfoFile = "spr/lobby_info.zqspr";
constexpr const char* kGuideScript = "Script/Guide/GuideFirstMissionTurorial.lua";

// Much of the lobby depends on this: the guide runs only while it is false, the rebuy popup and
// the mission update only once it is true.
bool tutorialGroupFinished() { return cTutorialManager::sharedClass()->isAllClearMytutorialGroup(); }

// Accepts a null layer and skips a control that is absent or no sprite, so callers can pass names
// that a layout may lack.
void playLooping(CCZqUILayer* layer, const char* control) {
    if (!layer) return;
    if (CCZqSprite* sprite = layer->getControlAsCCZqSprite(control)) {
        sprite->stopAnimation();
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
}

using uilayout::show;

// The cover that swallows touches while the lobby's order popups wait to be shown. It exists
// whatever its layout holds, so a missing file never lets touches through.
class LobbyTouchCover : public CCZqPopupEx {
public:
    // Only a failed base init gives null. The result of loading the layout is ignored on purpose,
    // because the cover has to block touches even with nothing to draw.
    static LobbyTouchCover* make() {
        auto* cover = new LobbyTouchCover();
        if (!cover->CCZqPopupEx::init()) {
            delete cover;
            return nullptr;
        }
        cover->autorelease();
        cover->initWithMultiSceneOfFile(kLobbyBgFile, "black_bg", false, kPopupOpenActionType_None);
        cover->preventTouchOutside(true);
        cover->setIsKeypad_closePopupEnabled(false);
        // The black picture is hidden, so the cover blocks input without darkening the lobby.
        if (engine::Node* black = cover->getControl("<scene>black")) black->setVisible(false);
        return cover;
    }
private:
    LobbyTouchCover() = default;
};

// A layout of the lobby's files with the lobby's command handler, or null when it cannot load.
CCZqUILayer* lobbyLayout(const char* file, const char* scene) { return CCZqUILayer::simpleUI(file, scene); }

}  // namespace

// A scene that fails init is deleted directly, as it has not been handed to the autorelease pool
// yet. On success the caller must retain it or add it to a parent.
cLobbyScene* cLobbyScene::node() {
    auto* scene = new cLobbyScene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* cLobbyScene::scene() { return createScene<cLobbyScene>(SCENE_LOBBY); }

// The scene is its own lobby layer; the cast only drops the const of this getter.
engine::Node* cLobbyScene::getCurLobbyLayer() const { return const_cast<cLobbyScene*>(this); }

bool cLobbyScene::OnInit() {
    BuildBaseUI(nullptr, "myInforBg", this, &cLobbyScene::OnCommand);
    // Frees the background tag before the lobby's own background takes it, so a lookup by that tag
    // cannot find an older node. If the layout fails to load, the tag stays empty and users of the
    // background must cope with null.
    removeChildByTag(tagSCENE_BASE_BG);
    if (CCZqUILayer* bg = lobbyLayout(kBgFile, "mainBg")) {
        bg->setCommandTarget(this, &cLobbyScene::OnCommand);
        bg->setPosition(0, 42);
        addChild(bg, -1, tagSCENE_BASE_BG);
    }
    m_CheckQuiescence = false;
    m_IsEquipFront = true;
    m_RankListType = 0;
    m_AllRankMySort = false;
    m_CheckAllRankListADD = false;
    m_CheckLastWeekRank = false;
    m_CheckLastWeekAllRank = false;
    m_LobbyFriendListType = 0;
    m_PrivateSetBalloonShown = false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Entry and creation

void cLobbyScene::OnStartScene() {
    // A picture left from an opening effect that never finished must not cover the new start.
    removeChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG);
    cSoundManager::sharedClass()->PlayBGM(kLobbyMusic, true, true);
    // Once the flag is set, the opening effect is skipped and the content is built at once.
    if (m_LobbyCreatedOnce) {
        OnCreateLobby();
        return;
    }
    cLobbyFirstUIEffect* effect = cLobbyFirstUIEffect::node();
    if (!effect) {
        OnCreateLobby();
    } else {
        // The still picture fills the lobby while the effect runs. It also serves as a marker:
        // UpdateLobby removes it, so as long as it is there the real content has not been built,
        // and OnReconnectAfterProcess relies on that.
        if (CCZqSprite* dummy = CCZqSprite::spriteMultiSceneWithFile(kInfoFile, "start_dummy", false)) {
            dummy->stopAnimation();
            addChild(dummy, 10, tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG);
        }
        // The callback and the checks have to be in place before Refrash, which builds and starts
        // the effect. They capture this scene by pointer, so they must not be called after it is
        // gone.
        effect->setFinishCallback([this] { OnCreateLobby(); });
        effect->setServiceChecks([this] { return IsDailyGameServiceReady(); },
                                 [this] { return IsHiddenShopServiceReady(); },
                                 [this] { return IsDiaAttendaceServiceReady(); });
        effect->Refrash();
        cPopUpManager::sharedClass()->insertOrderPopup(effect, popup_order_lobby_init_effect, SCENE_LOBBY, false,
                                                       false);
    }
    // Set when the effect is queued, not when it ends. The flag alone therefore does not prove
    // that OnCreateLobby has run.
    m_LobbyCreatedOnce = true;
}

void cLobbyScene::resetDeckSelectState() {
    cGlobal* g = cGlobal::sharedClass();
    g->setIsExistSendMailCubeReward(false);
    g->setInviteRoomUnique(-1);
    cPopUpManager::sharedClass()->removeByOrder(popup_order_main_deck_select_popup);
}

// Has three outcomes. With no rank scores pending and a send time of -1 the request goes out now;
// with scores pending a timer waits for them; with none pending and any other send time nothing is
// sent.
void cLobbyScene::sendFriendObserveListWhenReady() {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getSendFriendObserveListTime() == -1 && g->getRankscoreSendCount() == 0) {
        g->setIsFirstSendFriendObserveList(true);
        cNet::sharedClass()->SendCS_FRIEND_OBSERVE_LIST();
    } else if (g->getRankscoreSendCount() != 0) {
        schedule(&cLobbyScene::checkSendFriendObserveList, kObserveListInterval);
    }
}

// Each tick does nothing until the pending count reaches 0. The timer is then removed before
// sending, so one wait gives one request.
void cLobbyScene::checkSendFriendObserveList(float) {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getRankscoreSendCount() != 0) return;
    unschedule(&cLobbyScene::checkSendFriendObserveList);
    g->setIsFirstSendFriendObserveList(true);
    cNet::sharedClass()->SendCS_FRIEND_OBSERVE_LIST();
}

// Builds the whole lobby content, after the opening effect, on a later start, or after a reconnect
// that cut the effect short. The order matters: old state is cleared first, the panels are built
// before the requests go out, and the popup checks come after the steps that may queue popups.
void cLobbyScene::OnCreateLobby() {
    cGlobal* g = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // 1-3: the goto state is read before it is cleared.
    const int gotoState = g->getGotoState();
    // The ranking and friend views start afresh on each build, even when RestoreScene has copied
    // the ranking flags from an older scene.
    m_AllRankMySort = false;
    m_CheckAllRankListADD = false;
    m_LobbyFriendListType = 0;
    m_PrivateSetBalloonShown = false;
    ClearFriendList();
    g->DeleteAllPrevScene();
    g->setIsCollectionSceneMove(false);
    g->setCurVerifyKey(0);
    g->setIsRoomMove(false);
    g->setGotoState(0);
    g->setUpdateGiftListTime(10.0f);
    // 4-5
    cItemBuffManager::sharedClass()->UpdateRondelItemBuff();
    cItemBuffManager::sharedClass()->UpdateRondelItemEventBuff();
    UpdateRecordUI();
    UpdateMenuButton();
    UpdateLobby();
    UpdateButton();
    UpdateRightSlideButton(0);
    RefreshFriendList();
    UpdateRankingRewardButton();
    // 6-8: the list requests in this order.
    net->SendCS_ASK_LOGIN_FRIENDINFO();
    SendMailBoxList();
    SendReceiveSPList();
    SendSendSPList();
    schedule(&cLobbyScene::UpdateHiddenShop, kHiddenShopInterval);
    checkGiftInfoPopup();
    // A request time of 0 means none was sent yet. Storing the server time keeps the next lobby
    // entry from asking again, while a reconnect asks regardless.
    if (g->getHiddenShopRequestTime() == 0) {
        net->SendCS_COMMON_HIDDENSHOP_INFO_REQUEST();
        g->setHiddenShopRequestTime(g->getServerTime());
    }
    // 9-11
    const bool finished = tutorialGroupFinished();
    // Read once into a local, so all the tutorial decisions below agree within this call.
    if (finished) cRebuyPopup::ShowPopup();
    CScriptMgr::sharedClass()->CloseScript(true);
    removeChildByTag(tagSCENE_cScriptLayer_OutGame_Tutorial);
    // Without the own player the build stops here: the code below reads the user info through this
    // pointer without another check.
    if (!g->GetMyPlayerInfoInLobby()) return;
    // 12-17
    if (!g->isDeliberationServer() && !finished) {
        showAllButton(true, true);
        UpdateRightSlideButton(0);
        // The gain and collection popups are held back while the daily popup is queued for the
        // lobby.
        if (!popups->getChildByOrderAndScene(popup_order_lobby_daily, SCENE_LOBBY)) {
            cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
            cCollectionScene::CheckCollectAndShowMovePopup();
        }
        cBuffSystemManager::sharedClass()->CheckAndShowEndBuffPop();
    }
    resetDeckSelectState();
    InitCommonAttendaceEvent();
    g->ShowKickMessage();
    // The guide starts only when no order popup is queued for the lobby and no level-up popup is
    // waiting, so the two do not compete for the player's touches.
    if (!finished && popups->getSceneOrderPopupCount(SCENE_LOBBY) == 0 &&
        !popups->getChildByOrder(popup_order_level_up_roomscene)) {
        checkTutorialButtonEnbable();
        ShowTutorialGuide();
        ShowTutorialGuideEffect();
    }
    if (auto* select = dynamic_cast<cClassSelectScene*>(scenes->GetSceneBase(SCENE_CLASS_SELECT)))
        select->setShowTutorialPopupOnStart(false);
    // Comes after the steps above that may queue popups, because the cover is added only if at
    // least one is already waiting.
    SetPreventTouchPopup();
    // 18-19
    if (g->getIsLogin()) net->SendCS_ASK_SERVERTIME();
    // The player was checked for null above, so this is read directly. The review view below needs
    // at least one finished game and no earlier review reward; the counts are added in 64 bits so
    // that the sum cannot overflow.
    const USERINFO* me = g->GetMyPlayerInfoInLobby()->GetUserInfo();
    if (LocalizeUtils::IsEnableFuncID(15) && g->getIsLogin() && g->getGameServerInfo() && !g->isDeliberationServer() &&
        me->isAppReviewReward == 0 && static_cast<int64_t>(me->WinNum) + me->LooseNum > 0)
        KaroQuillstarSManager::sharedClass()->displayGameReviewView();
    // 20-21
    if (CCZqUILayer* bg = getBG()) {
        // On the deliberation server these five buttons are hidden, and the event button's
        // animation is then left alone.
        const bool shown = !g->isDeliberationServer();
        for (const char* name : {"<btn>inviteevent", "<btn>wendq", "<btn>attendance", "<btn>gamefriend", "<btn>event"})
            show(bg, name, shown);
        if (shown) playLooping(bg, "<btn>event");
    }
    // Uses the goto state saved at the top, since the global one is 0 by now. A value of 1 opens
    // the popup only if nothing else is queued.
    if (popups->getSceneOrderPopupCount(SCENE_LOBBY) == 0 && gotoState == 1) ShowRockPaperScissorsPopup();
    // 22-27
    if (!scenes->IsStayReconnected()) cUtil::getDeepLinkParam();
    sendFriendObserveListWhenReady();
    checkScheduleOrVisibleObserveRefreshBtn(0);
    cFamilyManager::sharedClass()->RefreshFamilyInviteBubble();
    CheckShowChangeRPGrade();
    resetDeckSelectState();
    cLeagueManager::sharedClass()->showResultPopup(SCENE_LOBBY, 1, 1);
    cLeagueManager::sharedClass()->showResultPopup(SCENE_LOBBY, 2, 1);
    cMissionManager::sharedClass()->reorderChildMission();
    // Runs last, so the script finds the lobby fully built.
    CLua::sharedClass()->callLuaFuncByFile("luaMain.lua", "FinishLobbyCreate", nullptr);
}

// Rebuilds the panels from their layouts. OnCreateLobby calls it before the popups and the guide,
// which need the new controls.
void cLobbyScene::UpdateLobby() {
    cGlobal* g = cGlobal::sharedClass();
    // The old panels go before the new ones load, because later lookups go by tag and would
    // otherwise find a stale layer. The opening effect's still picture is dropped here too.
    for (int tag : {tagLOBBY_UI, tagLOBBY_UI_FRONT, tagLOBBY_UI_HIND, tagLOBBY_UI_RIGHT_BUTTON_LAYER,
                    tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG})
        removeChildByTag(tag);
    if (CCZqUILayer* infor = getInfor()) infor->setVisible(true);
    CCZqUILayer* bg = getBG();
    if (bg) bg->setVisible(true);
    hideEventTimeoutBox();
    playLooping(bg, "<scene>citylight10");

    CCZqUILayer* card = lobbyLayout(kMainFile, "facebookLogin");
    // The option picks between two front layouts that share one tag, so the rest of the code need
    // not know which one is in use.
    CCZqUILayer* front =
        lobbyLayout(kMainFile, g->GetOptionGroupValue(2, 2) != 0 ? "InfoUI_Front_watch" : "InfoUI_Front");
    CCZqUILayer* back = lobbyLayout(kMainFile, "InfoUI_Back");
    if (front && !LocalizeUtils::IsEnableFuncID(24)) show(front, "<btn>TabRanking_ALL", false);
    StartFriendLoginStateRefresh();
    // All three or none: if one layout fails to load, none is added, and getUI and getUIFront
    // return null until a later rebuild succeeds.
    if (card && front && back) {
        for (CCZqUILayer* layer : {card, front, back}) layer->setCommandTarget(this, &cLobbyScene::OnCommand);
        addChild(back, 0, tagLOBBY_UI_HIND);
        addChild(front, 0, tagLOBBY_UI_FRONT);
        addChild(card, 0, tagLOBBY_UI);
        // Front and back take the same place, and m_IsEquipFront decides which one shows. Keep the
        // two calls opposite, or both panels would show, or neither.
        front->setVisible(m_IsEquipFront);
        back->setVisible(!m_IsEquipFront);
        SetInfoUIFrontTab(front);
        playBackgroundAnimation();
        if (g->isDeliberationServer()) show(card, "<btn>inviteevent", false);
        if (!LocalizeUtils::IsEnableFuncID(23)) show(card, "<_btn>idchange", false);
        if (!LocalizeUtils::IsEnableFuncID(4)) show(card, "<btn>RedeemCode", false);
        // This button is not among the tags removed above, so it outlives rebuilds and is created
        // only when absent.
        if (!getChildByTag(tagLOBBY_GOOGLEPLUSMENU_BTN)) {
            if (CCZqUILayer* google = lobbyLayout(kLobbyBgFile, "googleplusbtn_ver2")) {
                google->setCommandTarget(this, &cLobbyScene::OnCommand);
                addChild(google, 2, tagLOBBY_GOOGLEPLUSMENU_BTN);
            }
        }
    }
    if (g->getIsLogin()) {
        UpdateGiftCount();
        UpdateGiftPoint();
        showGreetingTip();
        // The auto-play result shows once: the mark is cleared right after, so the next rebuild
        // skips it. RestoreScene copies the mark along with the result, so a result not yet shown
        // carries over to a new scene.
        if (m_AutoPlayResult.isDisplay != 0) {
            showAutoPlayResult();
            m_AutoPlayResult.isDisplay = 0;
        }
        UpdateEquip();
        // The back panel may have loaded without being added, when one of the other two failed,
        // hence the test of its parent.
        if (back && back->getParent() == this && back->isVisible()) updateEquipLuckyItem();
        ShowBonusEvent(nullptr);
        if (cPlayer* me = g->GetMyPlayerInfoInLobby()) {
            if (CCZqUILayer* ui = getUI())
                if (auto* nation = ui->getControlAsCCZqLayer("<layer>nation"))
                    cUtil::AddNationFlagIcon(nation, me->GetUserInfo()->nationalFlag);
        }
    }
    showEventBanner();
    ShowLastweekRank();
    RefreshLastWeekRank();
    cSceneManager::sharedClass()->BuildOption(true);
    // Looked up again rather than using card, which may have loaded without being added.
    if (CCZqUILayer* ui = getUI()) show(ui, "<scene>event", tutorialGroupFinished());
}

void cLobbyScene::playBackgroundAnimation() {
    CCZqUILayer* bg = getBG();
    if (!bg) return;
    playLooping(bg, "<scene>ani_light");
    char name[32];
    for (int i = 1; i <= 5; ++i) {
        // The longest name built here, "<scene>riverlight10", has 19 characters and fits the
        // buffer with its end mark.
        std::snprintf(name, sizeof name, "<scene>bg_river%d", i);
        playLooping(bg, name);
    }
    for (int i = 1; i <= 10; ++i) {
        std::snprintf(name, sizeof name, "<scene>riverlight%d", i);
        playLooping(bg, name);
    }
}

// ---------------------------------------------------------------------------------------------
// Exit, reconnect, popups done, script hook, back key

void cLobbyScene::OnEndScene() {
    // Stops the timers that would otherwise go on working for a lobby that is no longer current.
    // Another scheduled method that should end with the scene belongs in this list.
    unschedule(&cLobbyScene::UpdateHiddenShop);
    unschedule(&cLobbyScene::updateGiftInfoPopup);
    unschedule(&cLobbyScene::UpdateDailyBonusGameTime);
    unschedule(&cLobbyScene::UpdateRequestHiddenShopInfo);
    unschedule(&cLobbyScene::checkScheduleOrVisibleObserveRefreshBtn);
    unschedule(&cLobbyScene::RemovePreventTouchPopupSchedule);
    unschedule(&cLobbyScene::UpdateCloseDiaAttendaceEventSchedule);
    // The queue is kept while a scene-type popup is open and emptied only when there is none.
    if (cPopUpManager::sharedClass()->getSceneTypePopupCount() == 0) ClearSpDataQueue();
    // Clears the global notice target, so that no notice is sent to a node of a scene that has
    // ended.
    cGlobal::sharedClass()->setNoticeNode(nullptr);
    cGlobal::sharedClass()->setNoticeKind(-1);
    StopFriendLoginStateRefresh();
}

void cLobbyScene::OnReconnectBeforeProcess() {
    UpdateNewUI();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagLOBBY_CCZqPopupEx_FRIEND_LIST_SORT_POPUP);
}

void cLobbyScene::OnReconnectAfterProcess() {
    cGlobal* g = cGlobal::sharedClass();
    // The still picture means the connection broke during the opening effect. The content is then
    // built here, as the effect's end may not come to do it.
    if (getChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG)) {
        removeChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG);
        OnCreateLobby();
    }
    showAllButton(true, true);
    // An open mailbox keeps its lists: they are not requested again while the player is looking at
    // them. The list of sent items is requested either way.
    if (!cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup)) {
        SendMailBoxList();
        SendReceiveSPList();
    }
    SendSendSPList();
    ChangeRankListType(m_RankListType);
    if (cPlayer* me = g->GetMyPlayerInfoInLobby()) {
        if (CCZqUILayer* ui = getUI())
            if (auto* nation = ui->getControlAsCCZqLayer("<layer>nation")) {
                // Unlike in UpdateLobby, the layer here may be an old one that already holds a
                // flag; without the clearing a second flag would be put on top.
                nation->removeAllChildren();
                cUtil::AddNationFlagIcon(nation, me->GetUserInfo()->nationalFlag);
            }
    }
    sendFriendObserveListWhenReady();
    cNet::sharedClass()->SendCS_COMMON_HIDDENSHOP_INFO_REQUEST();
    g->setHiddenShopRequestTime(g->getServerTime());
}

// Does nothing until the tutorial groups are finished. The first call after that shows the gold
// clover event and updates the missions with true, setting both flags. Later calls update with
// false, and only if m_MissionSystemUpdated has been cleared in between.
void cLobbyScene::endOrderPopup() {
    if (!tutorialGroupFinished()) return;
    if (!m_GoldCloverChecked) {
        m_GoldCloverChecked = true;
        m_MissionSystemUpdated = true;
        showGoldCloverEvent();
        cMissionManager::sharedClass()->updateMissionSystem(true);
        return;
    }
    if (!m_MissionSystemUpdated) {
        m_MissionSystemUpdated = true;
        cMissionManager::sharedClass()->updateMissionSystem(false);
    }
}

// Hides the script's children, from the first to the last tag of the range inclusive, but does not
// remove them, so their nodes stay valid.
void cLobbyScene::LuaOnLobbyFinished() {
    if (tutorialGroupFinished()) return;
    for (engine::Node* child : getChildren())
        if (child->getTag() >= kScriptTagFirst && child->getTag() <= kScriptTagLast) child->setVisible(false);
}

// One press does one thing, in this order: nothing if the back key is disabled or the
// rock-paper-scissors popup is open, else close the mailbox, else close the web view, else ask
// whether to quit.
void cLobbyScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Tag 149 is the rock-paper-scissors popup's own: it keeps the back key to itself.
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup)) return;
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup)) {
        popups->instantPopupCloseByTag(tagPOPMGR_instant_cMailBoxPopup, true);
    } else if (auto* web = dynamic_cast<cWebViewPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cWebViewPopup))) {
        web->CloseWebViewPopupEx();
    } else {
        cMessageBox::ShowMessageBoxTerminate();
    }
    // Reached only when the press was used here. The early returns above leave the event to other
    // listeners.
    if (event) event->stopPropagation();
}

// ---------------------------------------------------------------------------------------------
// Restore, deep link, layers, touch cover, recording, mission guide

bool cLobbyScene::RestoreScene(cLobbyScene* older) {
    if (!older) return false;
    // Restoring from itself counts as success and has nothing to copy.
    if (older == this) return true;
    // Only plain state is taken over, no nodes: the panels are built anew from these values. A new
    // member that should survive a change of scene object has to be added here by hand.
    m_IsEquipFront = older->m_IsEquipFront;
    m_CheckQuiescence = older->m_CheckQuiescence;
    m_RankListType = older->m_RankListType;
    m_AllRankMySort = older->m_AllRankMySort;
    m_CheckAllRankListADD = older->m_CheckAllRankListADD;
    m_CheckIsUpAllRankListADD = older->m_CheckIsUpAllRankListADD;
    m_AllRankPlayRank = older->m_AllRankPlayRank;
    m_AllRankPlayTotalUser = older->m_AllRankPlayTotalUser;
    m_AllRankCurrencyType = older->m_AllRankCurrencyType;
    m_AllRankCurrencyValue = older->m_AllRankCurrencyValue;
    m_AllRankItemUID1 = older->m_AllRankItemUID1;
    m_AllRankItemUID2 = older->m_AllRankItemUID2;
    m_WillShowSPointTag = older->m_WillShowSPointTag;
    m_WillShowFriendUid = older->m_WillShowFriendUid;
    m_WillShowHighScore = older->m_WillShowHighScore;
    m_spPopupQueue = older->m_spPopupQueue;
    m_AutoPlayResult = older->m_AutoPlayResult;
    m_CheckLastWeekRank = older->m_CheckLastWeekRank;
    m_CheckLastWeekAllRank = older->m_CheckLastWeekAllRank;
    return true;
}

// Only stores the command; the timer carries it out later. A second command arriving before then
// replaces the first.
void cLobbyScene::RecvDeepLinkCommand(int iCommandType, int iParam1, int iParam2, int iParam3) {
    m_iCommandType = iCommandType;
    m_iParam1 = iParam1;
    m_iParam2 = iParam2;
    m_iParam3 = iParam3;
    schedule(&cLobbyScene::CheckDeepLinkProc, kDeepLinkInterval);
}

int cLobbyScene::CheckDeepLinkTabs(int mainTab, int subTab) {
    // A negative main tab is as out of range as one above 6; a negative sub tab is its tab's fault.
    if (mainTab < 0 || mainTab > 6) return DEEPLINK_BAD_MAIN_TAB;
    // Main tab 0 with sub tab 4 passes, while 1 with 5 gives DEEPLINK_BAD_SUB_TAB_1. Tab 3 has a
    // result of its own whatever the sub tab, so it never opens the shop.
    switch (mainTab) {
    case 0: return subTab == 4 || subTab == 5 ? DEEPLINK_OK : DEEPLINK_BAD_SUB_TAB_0;
    case 1: return subTab >= 6 && subTab <= 8 ? DEEPLINK_OK : DEEPLINK_BAD_SUB_TAB_1;
    case 2: return subTab == 0 ? DEEPLINK_OK : DEEPLINK_BAD_SUB_TAB_2;
    case 3: return DEEPLINK_MAIN_TAB_3;
    case 4: return subTab == 0 ? DEEPLINK_OK : DEEPLINK_BAD_SUB_TAB_4;
    default: return DEEPLINK_OK;  // tabs 5 and 6 take any sub tab
    }
}

// Type 0 is the idle state: even if the timer were started again, its first tick would stop it.
void cLobbyScene::clearDeepLink() {
    m_iCommandType = m_iParam1 = m_iParam2 = m_iParam3 = 0;
    unschedule(&cLobbyScene::CheckDeepLinkProc);
}

void cLobbyScene::CheckDeepLinkProc(float) {
    // Type 1 is the only command handled. Any other stops the timer without opening anything.
    if (m_iCommandType != 1) {
        unschedule(&cLobbyScene::CheckDeepLinkProc);
        return;
    }
    // While order popups are in the way the link is kept, and the next tick tries again.
    if (cPopUpManager::sharedClass()->checkShowAllOrderPopup(0)) return;
    const int result = CheckDeepLinkTabs(m_iParam1, m_iParam2);
    if (result == DEEPLINK_OK) {
        // Without a current scene the link is dropped, since the clearing below runs in every case
        // that gets this far.
        if (cSceneBase* current = cSceneManager::sharedClass()->getCurScene()) {
            current->showItemShopPopup(m_iParam1, m_iParam2);
            // The link presses the item's row: its buy popup opens, and the purchase still
            // waits for the player's confirmation there.
            if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup())
                shop->pressItemRow(m_iParam3);
        }
    } else {
        engine::log("[HC] [cLobbyScene::CheckDeepLinkProc] iRet:%d, iCommandType:%d, iParam1:%d, iParam2:%d, "
                    "iParam3:%d",
                    result, m_iCommandType, m_iParam1, m_iParam2, m_iParam3);
    }
    // A link is used once, whether it opened the shop or was refused, so a bad one is logged a
    // single time.
    clearDeepLink();
}

// Null before the first build, after RemovePopup, or when a layout failed to load. Callers test
// the result, and should fetch it anew after a rebuild, which replaces the layer.
CCZqUILayer* cLobbyScene::getUI() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagLOBBY_UI)); }
CCZqUILayer* cLobbyScene::getUIFront() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagLOBBY_UI_FRONT));
}
CCZqUILayer* cLobbyScene::getRightSlideButtonUI() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagLOBBY_UI_RIGHT_SLIDE_BUTTON_LAYER));
}

void cLobbyScene::RemovePopup() {
    // The casts give every element the type int, which the loop's list needs because the plain
    // number 1000 stands beside the enumerators.
    for (int tag : {static_cast<int>(tagLOBBY_UI), static_cast<int>(tagLOBBY_UI_FRONT),
                    static_cast<int>(tagLOBBY_UI_HIND), static_cast<int>(tagLOBBY_UI_RIGHT_BUTTON_LAYER),
                    static_cast<int>(tagLOBBY_CCZqUILayerEx_TAKE_SPOINT_EVENT_SPR),
                    static_cast<int>(tagLOBBY_RANKING_LIST), 1000})
        removeChildByTag(tag);
}

// Adds nothing when no order popup is queued, as there would be nothing to wait for.
void cLobbyScene::SetPreventTouchPopup() {
    if (cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_LOBBY) < 1) return;
    // A cover that is already there is used again, so repeated calls do not stack covers that one
    // removal by tag would not clear.
    if (!getChildByTag(tagPOPMGR_Prevent_Touch)) {
        if (LobbyTouchCover* cover = LobbyTouchCover::make()) addChild(cover, 10, tagPOPMGR_Prevent_Touch);
    }
    schedule(&cLobbyScene::RemovePreventTouchPopupSchedule, kPreventTouchInterval);
}

// The cover stays until the last order popup of the lobby is gone; only then do the timer and the
// cover go together.
void cLobbyScene::RemovePreventTouchPopupSchedule(float) {
    if (cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_LOBBY) > 0) return;
    unschedule(&cLobbyScene::RemovePreventTouchPopupSchedule);
    removeChildByTag(tagPOPMGR_Prevent_Touch);
}

void cLobbyScene::UpdateRecordUI() {
    ReplayKitWrapper* kit = ReplayKitWrapper::sharedClass();
    // The button only starts a recording or broadcast, so it is hidden while either is running.
    const bool show = kit->isSupportReplayKitFunction() && !kit->isBroadcasting() && !kit->isRecording();
    engine::Node* button = getChildByTag(tagLOBBY_UI_RECORDING_BTN);
    // Created the first time it has to show, then kept and only switched, so later calls neither
    // load the layout again nor add a second button.
    if (show && !button) {
        if (CCZqUILayer* layer = lobbyLayout(kMainFile, "recording")) {
            layer->setCommandTarget(this, &cLobbyScene::OnRecording);
            addChild(layer, 4, tagLOBBY_UI_RECORDING_BTN);
            button = layer;
        }
    }
    if (button) button->setVisible(show);
}

void cLobbyScene::OnRecording(engine::Node*, void*) {
    ReplayKitWrapper* kit = ReplayKitWrapper::sharedClass();
    const bool record = kit->isSupportRecordFunction();
    const bool broadcast = kit->isSupportBroadcastFunction();
    if (!record && !broadcast) return;
    // The sign-in is only started here. The code below goes on without waiting for its result.
    if (!kit->isLoginGooglePlay()) KaroQuillstarSManager::sharedClass()->connectToOSChannel();
    if (record) {
        // With both functions supported the player chooses in a popup. With one alone, that one
        // starts directly unless it is already running.
        if (broadcast) cRecordPopup::open();
        else if (!kit->isRecording()) kit->startRecord();
    } else if (!kit->isBroadcasting()) {
        kit->startBroadcast();
    }
}

void cLobbyScene::StartMissionTutorialGuide() {
    cInGameHelper::sharedClass()->ClearOtherPlayerInfo();
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // The old script layer is released before script use is switched on and a layer is fetched, so
    // the guide does not start on top of an earlier script's nodes.
    if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
    scripts->SetUseOutGameScript(true);
    removeChildByTag(tagSCENE_cScriptLayer_OutGame_Tutorial);
    if (g_pScriptSystem)
        if (engine::Node* layer = g_pScriptSystem->getOutGameScriptLayer())
            addChild(layer, 1024, tagSCENE_cScriptLayer_OutGame_Tutorial);
    if (scripts->LoadScript(kGuideScript)) {
        engine::Node* manager = scripts->getManagerNode();
        // The manager is paused while "Load" runs, so its scheduled updates do not reach a script
        // that is only half set up. It resumes even when there is no running script to call.
        manager->pause();
        if (cLuaScript* script = scripts->getRunningScript()) script->CallFn("Load", 1);
        manager->resume();
        return;
    }
    // The script could not be loaded: the buttons and the normal lobby come back, and script use
    // and its layer are taken away again, so the player is not left in an empty guide.
    showAllButton(true, true);
    UpdateNewUI();
    scripts->SetUseOutGameScript(false);
    removeChildByTag(tagSCENE_cScriptLayer_OutGame_Tutorial);
}

// Uses find rather than the index operator, which would add a null entry for each unknown key. The
// map keeps its pointer; the caller only borrows it.
cFriendInfo* cLobbyScene::MapGet(std::map<std::string, cFriendInfo*>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
