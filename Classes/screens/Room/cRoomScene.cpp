// The room scene's life, screen, seats, buttons and leave timer. Commands, entry conditions
// and the start effect are in cRoomSceneCommands.cpp, the server's messages in
// cRoomSceneReceive.cpp.
#include "cRoomScene.h"

#include <cstdlib>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "RoomUi.h"
#include "cRoomFriendListPopup.h"
#include "cRoomItemScene.h"
#include "cDualDeckPopup.h"
#include "cRoomUserSlot.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/UserDefault.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

// Seconds counted towards the forced leave, 0 when no count has begun. Both values are static, so
// they belong to the class and not to one scene object; OnInit resets them.
float cRoomScene::m_readyTime = 0.0f;
// While true, updateCheckOutRoom also counts for a player who is not the room's master.
bool cRoomScene::m_StartTimeOut = false;

namespace {
constexpr int kRoomScenePopupMatchAlertZ = 4;
constexpr int kTutorialRoomScene = 55;
constexpr int kFuncChatA = 13;
constexpr int kFuncChatB = 11;
constexpr int kTimerZ = 1023;
constexpr int kPieceLimitCode = 1278;
constexpr const char* kPieceCycleKey = "co_PieceAlert_Warning_Cycle";

// Channels 4 and 5 get different rules below: every player has the start button, no clover is
// asked for and no match alert is shown.
bool isSeedLeague(int seed) { return seed == 4 || seed == 5; }

// Can be null, so callers test it before use.
ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
}  // namespace

engine::Scene* cRoomScene::scene() { return createScene<cRoomScene>(SCENE_ROOM); }

// Until autorelease() the object belongs to this method, so a failed init has to delete it here.
cRoomScene* cRoomScene::node() {
    auto* layer = new cRoomScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// ---- who is who ----

cPlayer* cRoomScene::seatPlayer(int seat) {
    // Seats are server numbers 0 to 3. The helper first turns the seat into its own player number,
    // and that number finds the player.
    if (seat < 0 || seat > 3) return nullptr;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper->GetPlayerInfo(helper->GetPNum_ByServPN(seat));
}

cPlayer* cRoomScene::me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

// Compares user UIDs, not pointers. False when either player is missing.
bool cRoomScene::isMe(const cPlayer* player) {
    const cPlayer* mine = me();
    return player && mine && player->GetUserInfo()->userUID == mine->GetUserInfo()->userUID;
}

// The master is the user whose UID the room record carries, so the answer changes as soon as that
// record does.
bool cRoomScene::amMaster() {
    const cPlayer* mine = me();
    const ROOMINFO* r = room();
    return mine && r && r->userUID == mine->GetUserInfo()->userUID;
}

bool cRoomScene::isFriendsRoom() {
    const ROOMINFO* r = room();
    return r && r->Secret != 0;
}

// The match state is read as bytes, with the place of the field taken from PLAYSTATE. A missing
// player counts as READY_STATE_NONE.
int cRoomScene::readyStateOf(const cPlayer* player) {
    return player ? player->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] : static_cast<int>(READY_STATE_NONE);
}

// Null until UpdateRoomScene has added the screen and again once it is removed. Other methods use
// that null as their sign that there is nothing to draw on.
CCZqUILayer* cRoomScene::getRoomUI() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagROOM_UILAYER)); }

// ---- life ----

bool cRoomScene::OnInit() {
    BuildBaseUI("lobbyBg_1", "myInforBg", this, &cRoomScene::OnCommand);
    m_StartTimeOut = false;
    m_readyTime = 0.0f;
    ClearUserSlot();
    m_roomItemScene = nullptr;
    m_refuseChat = false;
    m_returning = false;
    m_secondFlag = false;
    // A visit started by moveDeckScene has set the return type for the way back, so it is cleared
    // only when the player does not come from such a visit.
    if (!cGlobal::sharedClass()->getIsRoomMove()) m_deckEditReturnType = 0;
    m_dualConvert = false;
    return true;
}

void cRoomScene::OnStartScene() {
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    removeChildByTag(tagROOM_ROOT_CCZqSprite_CLOVERUSE);
    // The flag is read here and cleared further down. It decides whether this is a return from a
    // visit, where the next StartReadyCheck keeps the running count, or a fresh entry, where the
    // count starts at 0.
    if (g->getIsRoomMove()) {
        m_returning = true;
    } else {
        m_returning = false;
        m_readyTime = 0.0f;
        m_StartTimeOut = false;
        popups->removeByOrder(popup_order_main_deck_select_popup);
    }
    // The remainder is 0, 1 or 2, so one of the effects 42, 43 and 44 is played.
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(42 + std::rand() % 3), false);
    cSoundManager::sharedClass()->PlayBGM(3, true, false);

    cPlayer* mine = me();
    const ROOMINFO* r = room();
    if (!mine || !r) return;
    g->SetSelfkickUserDescription(KICKUSER_NONE);
    // Cleared only after the test above has used it. From here on, leaving the scene counts as
    // leaving the room unless a new visit sets it again.
    g->setIsRoomMove(false);
    // With a match date the timeover is checked once a second; without one it is checked a single
    // time, at once.
    if (g->getIsAutoMatching()) {
        if (g->GetCurrentAutoMatchDate() != 0)
            schedule(&cRoomScene::CheckAutoMatchTimeover, 1.0f);
        else
            CheckAutoMatchTimeover(0.0f);
    }
    bool ticket = false, canBuy = false, clover = false;
    GetPlayConditionFlag(ticket, canBuy, clover);
    if (!ticket && !canBuy) {
        // The reason is stored before the player is sent out, the case where there is neither a
        // ticket nor a way to buy one.
        g->SetSelfkickUserDescription(KICKUSER_GOLD_AND_TICKET);
        OnOutRoomSelf();
    }

    g->ResetFriendInviteTime();
    // Builds the screen that getRoomUI() returns, so it has to come before the button and chat
    // steps below.
    UpdateRoomScene();
    ShowFriendList(false);
    CheckTutorialPlay();
    mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] = READY_STATE_NONE;
    cSceneManager::sharedClass()->HideKeyboard();

    const int seed = r->seedType;
    // Either branch settles the popup queue: when no clover is needed, a request still queued for
    // this scene is taken out.
    if (clover || isSeedLeague(seed))
        popups->removeByOrderAndScene(popup_order_need_clover_roomscene, SCENE_ROOM);
    else
        queueCloverPopup();
    // A missing ticket is offered in the leagues, and elsewhere (not in the economy channel)
    // when it can be bought.
    if (!ticket && (isSeedLeague(seed) || (canBuy && seed != 0)))
        queueTicketPopup();
    else
        popups->removeByOrderAndScene(popup_order_seed_ticket, SCENE_ROOM);

    if (CCZqUILayer* ui = getRoomUI()) {
        // Chat needs both functions. If one is disabled, the chat button is hidden and the reject
        // button can no longer be pressed.
        if (!LocalizeUtils::IsEnableFuncID(kFuncChatA) || !LocalizeUtils::IsEnableFuncID(kFuncChatB))
            m_refuseChat = true;
        if (m_refuseChat) {
            roomui::show(ui, "<btn>chat", false);
            roomui::enable(ui, "<btn>chatreject", false);
        }
        cUtil::closeEventPopup();
        popups->checkShowEventPopup(SCENE_ROOM);
        setInforButtonState(0);
        SetInforButtonEnable(true);
        // Schedules the check for a player who is not master; its count then advances only while
        // m_StartTimeOut is set. The master's check is started through CheckStartEnable.
        if (!amMaster() && readyStateOf(mine) == READY_STATE_NONE) StartReadyCheck();
    }

    // An invitation stored before the room opened is sent now that there is a room number. Only a
    // friend who is logged in gets the message, and the stored UID is cleared in any case so that
    // it is handled once.
    if (const int64_t invited = g->getGameInviteUID()) {
        if (cFriendInfo* friendInfo = g->getFriendInfo(invited)) {
            friendInfo->setInviteTime(10);
            if (friendInfo->getIsLogin())
                cNet::sharedClass()->SendCS_INVITE_FRIEND(invited, cSNSManager::getInstance()->getPID(), r->RoomNum,
                                                          r->mapKind, 0, 0);
        }
        g->setGameInviteUID(0);
    }
    showPieceAlert();
}

// Leaving for a visit and leaving for good differ only in the count: with the room move flag set,
// m_readyTime and the scheduled callback go on, otherwise both are stopped.
void cRoomScene::OnEndScene() {
    if (g_pScriptSystem) g_pScriptSystem->setIsOutGameLayer(false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBookMarkNoticeBox_Error);
    ClearUserSlot();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup);
    // Takes the display off the scene only. During a visit updateCheckOutRoom puts a new one on
    // the scene being shown.
    RemoveTimer();
    if (!cGlobal::sharedClass()->getIsRoomMove()) {
        m_readyTime = 0.0f;
        setLeaveTimerScheduled(false);
    }
    // The panel is a child of the room's screen, so this pointer does not own it and must not
    // outlive that screen.
    m_roomItemScene = nullptr;
}

void cRoomScene::OnDisconnect() { EndReadyCheck(); }

// Goes to the match scene when the player passes both the point and the ticket check for the
// channel, otherwise to the class selection. Without a room record the selected channel is used.
void cRoomScene::OnReconnectAfterProcess() {
    cGlobal* g = cGlobal::sharedClass();
    const ROOMINFO* r = room();
    const int seed = r ? r->seedType : g->getSelectSeedType();
    const bool play = g->CheckPlaySPoint(seed, g->getIsAutoMatching()) && g->CheckHaveTicket(seed, g->getIsAutoMatching());
    cSceneManager::sharedClass()->ChangeScene(play ? SCENE_MATCH : SCENE_CLASS_SELECT);
}

void cRoomScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    // Stopped before the checks below, so the key goes no further even when the room does nothing
    // with it.
    if (event) event->stopPropagation();
    CCZqUILayer* ui = getRoomUI();
    if (!ui || !ui->isVisible() || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // An open deck popup takes the key first and is closed; only without one does the key act as
    // the room's close button.
    engine::Node* detail = getChildByTag(tagROOM_instant_EQUIP_DETAIL_VIEW_Layer);
    if (!detail) {
        ui->sendCommand("<btn>closeBtn");
    } else if (auto* popup = dynamic_cast<cDualDeckPopup*>(detail)) {
        popup->closePopup(nullptr);
    }
}

// ---- the screen ----

void cRoomScene::UpdateRoomScene() {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_ROOM) return;
    const ROOMINFO* r = room();
    if (!r) return;
    // The slots are children of the screen removed next, so their pointers are cleared first;
    // otherwise m_slots would point to destroyed nodes.
    ClearUserSlot();
    removeChildByTag(tagROOM_UILAYER);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup);
    const bool team = r->cTeamFlag == CTEAM_TEAM;
    // Two choices give four layouts: a friends' room with teams uses matchFriendTeam, an open room
    // without teams uses matchMultiSolo.
    const char* layout = r->Secret != 0 ? (team ? "matchFriendTeam" : "matchFriendSolo")
                                        : (team ? "matchMultiTeam" : "matchMultiSolo");
    CCZqUILayer* ui = CCZqUILayer::simpleUI(kFile, layout);
    if (!ui) {
        engine::logError("cRoomScene: cannot build %s of %s", layout, kFile);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    // The guide is for the master of a friends' room without teams. Its flag is cleared before the
    // popup is built, so it is tried once only.
    if (r->Secret != 0 && !team && amMaster() && g->getFirstRandomMatchGuideSolo()) {
        g->setFirstRandomMatchGuideSolo(false);
        if (CCZqResizablePopupEx* guide = CCZqResizablePopupEx::simplePopup(kFile, "randomguide", false)) {
            guide->resizeWithText(uitext::text("s1760").c_str(), nullptr);
            guide->enableAutoCloseByTouch(true, true);
            ui->addChild(guide, 1);
        }
    }
    ui->setCommandTarget(this, &cRoomScene::OnCommand);
    if (cRoomItemScene* panel = cRoomItemScene::node()) {
        m_roomItemScene = panel;
        ui->addChild(panel);
    }
    // Must come before BuildUserSlot and UpdateInfo, which find the screen through its tag.
    addChild(ui, 1, tagROOM_UILAYER);
    if (engine::Node* channel = ui->getControl("<scene>channel")) {
        if (auto* sprite = dynamic_cast<CCZqSprite*>(channel))
            sprite->setSceneWithName(("channel_" + std::to_string(r->seedType + 1)).c_str(), true);
    }
    if (auto* map = dynamic_cast<CCZqSprite*>(ui->getControl("<scene>map")))
        map->setSceneWithName(g->getMapIconSceneName(r->mapKind).c_str(), true);
    BuildUserSlot();
    UpdateInfo();
}

// The loop variable is a reference, so the array entry itself becomes null. Calling this twice
// does no harm.
void cRoomScene::ClearUserSlot() {
    for (cRoomUserSlot*& slot : m_slots) {
        if (slot) slot->removeFromParent();
        slot = nullptr;
    }
}

// Seat i goes into the control slot i + 1. A control or slot that is missing leaves null in
// m_slots, and UpdatePlayerInfo skips that seat.
void cRoomScene::BuildUserSlot() {
    ClearUserSlot();
    CCZqUILayer* ui = getRoomUI();
    if (!ui) return;
    for (int i = 0; i < 4; ++i) {
        engine::Node* holder = ui->getControl(("<layer>slot" + std::to_string(i + 1)).c_str());
        if (!holder) continue;
        cRoomUserSlot* slot = cRoomUserSlot::node();
        if (!slot) continue;
        holder->addChild(slot);
        m_slots[i] = slot;
    }
}

// Refreshes the existing screen without rebuilding it. UpdateButton can also start or end the
// leave count, so this is more than a redraw.
void cRoomScene::UpdateInfo() {
    UpdatePlayerInfo();
    UpdateButton();
    UpdateFriendPlayTicket();
    if (m_roomItemScene) m_roomItemScene->UpdateEquip();
}

void cRoomScene::UpdatePlayerInfo() {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_ROOM) return;
    const ROOMINFO* r = room();
    if (!r) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < 4; ++i) {
        if (!m_slots[i]) continue;
        bool lock = i >= r->MaxUserNum;
        bool random = false;
        // Seats from MaxUserNum on are locked in an open room: with a maximum of 2, seats 2 and 3.
        // In a friends' room with teams no seat is locked; without teams the master sees those
        // seats unlocked and marked random, while the others see them locked.
        if (r->Secret != 0) {
            if (r->cTeamFlag == CTEAM_TEAM) {
                lock = false;
            } else if (amMaster() && i >= r->MaxUserNum) {
                lock = false;
                random = true;
            }
        }
        m_slots[i]->SetPlayer(helper->GetPNum_ByServPN(i), r->PlayerInfo[i].bExist != 0, lock, random);
    }
}

// Hides the five controls first and then shows the ones for this player's role, so a change of
// master leaves no button of the old role behind.
void cRoomScene::UpdateButton() {
    CCZqUILayer* ui = getRoomUI();
    const ROOMINFO* r = room();
    if (!ui || !r) return;
    for (const char* name : {"<btn>start", "<_scene>start_fx", "<btn>ready", "<btn>release", "<btn>random"})
        roomui::show(ui, name, false);
    if (amMaster() || isSeedLeague(r->seedType)) {
        // Not a plain query: CheckStartEnable starts or ends the leave count and may show the
        // match alert, so it is called once and its result reused.
        const bool start = CheckStartEnable();
        roomui::show(ui, "<btn>start", true);
        roomui::enable(ui, "<btn>start", start);
        roomui::show(ui, "<_scene>start_fx", start);
        roomui::show(ui, "<btn>random", true);
        roomui::enable(ui, "<btn>random", CheckRandomEnable());
    } else {
        // The ready and release buttons exclude each other; the player's own ready state picks
        // one.
        const bool ready = readyStateOf(me()) == READY_STATE_READY;
        roomui::show(ui, ready ? "<btn>release" : "<btn>ready", true);
    }
}

void cRoomScene::UpdateFriendPlayTicket() {
    cPlayer* mine = me();
    if (!mine) return;
    uilayout::setLabel(getRoomUI(), "<text>ticket",
                    cUtil::ReplaceCurMaxString("s1869", mine->GetUserInfo()->friendPlayTicketCount,
                                               static_cast<int>(cGlobal::sharedClass()->GetOptionData(0, 53))));
}

// True when the present players who are ready, with the master counted as ready without pressing
// anything, equal MaxUserNum. An open room must also report itself full, and a team room must have
// two players on each side.
bool cRoomScene::checkAllReady() {
    const ROOMINFO* r = room();
    if (!r) return false;
    int count = 0;
    // Only four seats exist. The comparison below uses the uncapped maximum, so a record with 5
    // can reach at most 4 and is never ready.
    const int max = r->MaxUserNum > 4 ? 4 : r->MaxUserNum;
    for (int seat = 0; seat < max; ++seat) {
        if (!r->PlayerInfo[seat].bExist) continue;
        cPlayer* player = seatPlayer(seat);
        if (!player) continue;
        const bool master = player->GetUserInfo()->userUID == r->userUID;
        if (master || readyStateOf(player) == READY_STATE_READY) ++count;
    }
    if (count != r->MaxUserNum) return false;
    if (r->Secret == 0 && r->NowUserNum != r->MaxUserNum) return false;
    if (r->cTeamFlag != CTEAM_TEAM) return true;
    // Four players with two on team 1 leave two for the other side. A split of three to one gives
    // a count of 3 or 1 and fails.
    if (r->NowUserNum != 4) return false;
    int red = 0;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = r->PlayerInfo[seat].bExist ? seatPlayer(seat) : nullptr;
        if (player && player->GetMatchState()[offsetof(PLAYSTATE, Team)] == 1) ++red;
    }
    return red == 2;
}

// Decides whether the match can start and drives the leave count with the answer: once everyone is
// ready the master has limited time to press start, and when that is no longer so the count is
// dropped.
bool cRoomScene::CheckStartEnable() {
    const ROOMINFO* r = room();
    if (!r || r->NowUserNum < 2) return false;
    // An open team room with two players is refused before the ready states are looked at.
    if (r->Secret == 0 && r->cTeamFlag == CTEAM_TEAM && r->NowUserNum <= 2) return false;
    if (checkAllReady()) {
        if (r->Secret == 0 && !isSeedLeague(r->seedType)) showMatchAlert();
        StartReadyCheck();
        return true;
    }
    EndReadyCheck();
    return false;
}

// The alert unfolds in 0.075 s, stays for 5 s, folds up in 0.075 s and removes itself, so it is
// gone after about 5.15 s and nobody has to keep a pointer to it.
void cRoomScene::showMatchAlert() {
    CCZqUILayer* ui = getRoomUI();
    if (!ui) return;
    CCZqUILayer* alert = CCZqUILayer::simpleUI("spr/lobby_pop.zqspr", "match_alert1");
    if (!alert) return;
    alert->setScale(1.0f, 0.0f);
    alert->runAction(engine::Sequence::create(engine::ScaleTo::create(0.075f, 1.0f, 1.0f), engine::DelayTime::create(5.0f),
                                              engine::ScaleTo::create(0.075f, 1.0f, 0.0f), engine::RemoveSelf::create(), nullptr));
    ui->addChild(alert, kRoomScenePopupMatchAlertZ);
}

// Without teams a random player can be added while a seat is free. With teams it takes exactly two
// players, and that case may also bring up the guide.
bool cRoomScene::CheckRandomEnable() {
    const ROOMINFO* r = room();
    if (!r) return false;
    if (r->cTeamFlag != CTEAM_TEAM) return r->NowUserNum < r->MaxUserNum;
    if (r->NowUserNum != 2) return false;
    checkRandomGuide();
    return true;
}

void cRoomScene::checkRandomGuide() {
    cGlobal* g = cGlobal::sharedClass();
    CCZqUILayer* ui = getRoomUI();
    if (!ui || !amMaster() || !g->getFirstRandomMatchGuideTeam()) return;
    // Cleared before the popup is built, so the guide is not offered on every button update.
    g->setFirstRandomMatchGuideTeam(false);
    if (CCZqResizablePopupEx* guide = CCZqResizablePopupEx::simplePopup(kFile, "randomguide2", false)) {
        guide->resizeWithText(uitext::text("s2053").c_str(), nullptr);
        guide->enableAutoCloseByTouch(true, true);
        ui->addChild(guide, 1);
    }
}

void cRoomScene::UpdateGoldCardInfo() {
    if (m_roomItemScene) m_roomItemScene->UpdateGoldCard();
}

void cRoomScene::ShowTutorialGuideEffectStartBtn(bool show) {
    CCZqUILayer* ui = getRoomUI();
    // Without a screen the cast gets null and gives null, so the call then does nothing.
    if (auto* fx = dynamic_cast<CCZqSprite*>(ui ? ui->getControl("<_scene>start_fx") : nullptr)) {
        fx->setVisible(show);
        fx->aniSetPlayLoop(true);
        if (show) fx->playAnimation();
    }
}

// Plays the room's tutorial unless it, or the player's whole tutorial group, is already cleared.
void cRoomScene::CheckTutorialPlay() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (tutorials->isAllClearMytutorialGroup() || tutorials->GetTutorialClear(kTutorialRoomScene)) return;
    tutorials->playTutorial(kTutorialRoomScene, true, false);
}

// ---- the leave timer ----

// The 1 s callback runs on the client state, so that it goes on while the room's visits (cards,
// dice, lucky items, decks) are shown.
void cRoomScene::setLeaveTimerScheduled(bool on) {
    cGlobal* g = cGlobal::sharedClass();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const engine::Callback<float> callback(g, &cGlobal::scheduleRoomSceneOutRoom);
    // Taking the callback out first means there is at most one, however often the check is
    // started. With false this is the whole effect.
    scheduler->unschedule(callback);
    if (on) scheduler->schedule(callback, 1.0f, false);
}

// Starts the count again from 0, except on the first call after a visit: with m_returning set, 12
// s stay 12 s. That call also clears the flag, so the next one starts at 0.
void cRoomScene::StartReadyCheck() {
    if (!m_returning) m_readyTime = 0.0f;
    m_returning = false;
    // A new count also needs a new display, so the old one goes; updateCheckOutRoom creates its
    // successor on the next tick. A count that goes on keeps its display.
    if (m_readyTime == 0.0f) RemoveTimer();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Players in a friends' room are not put out for waiting, so no callback is scheduled there.
    if (isFriendsRoom() || !scenes->GetSceneBase(SCENE_ROOM)) return;
    const int current = scenes->getCurSceneID();
    // While the match is loading or being played, the callback is taken out instead of started.
    setLeaveTimerScheduled(current != SCENE_INGAMELOADING && current != SCENE_INGAME);
}

// Ends display, count and callback together. Leaving the count above 0 would make the next display
// start part of the way through.
void cRoomScene::EndReadyCheck() {
    RemoveTimer();
    m_readyTime = 0.0f;
    setLeaveTimerScheduled(false);
}

// One tick of the count, with dt in seconds. It keeps a display on whichever scene is shown and,
// at kReadyTimeLimit, asks the server to let the player out.
void cRoomScene::updateCheckOutRoom(float dt) {
    if (!amMaster() && !m_StartTimeOut) return;
    // A scene that ends drops its children, so while the room's visits (cards, dice, lucky
    // items, decks) are shown the room's screen is gone but the room is not: the count goes on.
    cSceneManager* scenes = cSceneManager::sharedClass();
    // A visit needs all three: the room move flag, a scene accepted by GetTimerCommand, and that
    // scene not being the room itself.
    const bool visiting = cGlobal::sharedClass()->getIsRoomMove() &&
                          GetTimerCommand(scenes->getCurScene()) != nullptr && scenes->getCurSceneID() != SCENE_ROOM;
    if (!getRoomUI() && !visiting) return;
    if (m_readyTime == 0.0f) CreateTimer(0.0f);
    m_readyTime += dt;
    cSceneBase* current = cSceneManager::sharedClass()->getCurScene();
    // After a change of scene the new scene has no display. It gets one that starts at the elapsed
    // time, so at 7 s the animation begins 7 s in.
    if (m_readyTime >= 1.0f && current && !current->getChildByTag(tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER))
        CreateTimer(m_readyTime);
    if (m_readyTime < kReadyTimeLimit) return;
    cPlayer* mine = me();
    const ROOMINFO* r = room();
    if (!mine || !r) return;
    cNet* net = cNet::sharedClass();
    // A player who has reported ready takes that back before asking to leave, so the two messages
    // must stay in this order.
    if (!amMaster() && readyStateOf(mine) == READY_STATE_READY)
        net->SendCS_READY(mine->GetUserInfo()->UNum, mine->GetPlayerNum(), READY_STATE_NONE);
    net->SendCS_ASK_OUTROOM(r->RoomNum, mine->GetUserInfo()->UNum, mine->GetUserInfo()->userUID);
    cGlobal::sharedClass()->SetSelfkickUserDescription(KICKUSER_TIMEOUT);
    // Resets the count and stops the callback, so the request is not sent again on the next tick.
    EndReadyCheck();
}

// The room and the four scenes that can be visited from it. The same list decides where the count
// may go on and which scene receives the display's button commands; other scenes give null.
cSceneBase* cRoomScene::GetTimerCommand(engine::Node* sceneNode) {
    auto* base = dynamic_cast<cSceneBase*>(sceneNode);
    if (!base) return nullptr;
    switch (base->getSceneID()) {
    case SCENE_ROOM:
    case SCENE_INVENTORY:
    case SCENE_INVENTORYDICE:
    case SCENE_LUCKYITEM:
    case SCENE_DECK:
        return base;
    default:
        return nullptr;
    }
}

// The display's buttons go to the handler of the scene it stands on (each scene's base UI
// carries its own command handler).
void cRoomScene::onTimerCommand(engine::Node*, void* command) {
    // The command is a control name passed as an untyped pointer. It is ignored when it is null or
    // when the scene shown is not on the list.
    if (!command) return;
    cSceneBase* target = GetTimerCommand(cSceneManager::sharedClass()->getCurScene());
    if (CCZqUILayer* bg = target ? target->getBG() : nullptr) bg->sendCommand(static_cast<const char*>(command));
}

// Places the countdown on the current scene, starting `time` seconds into its animation. Without
// the dTimer anchor it returns before RemoveTimer, so nothing changes.
void cRoomScene::CreateTimer(float time) {
    cSceneBase* current = cSceneManager::sharedClass()->getCurScene();
    CCZqUILayer* bar = current ? current->getInfor() : nullptr;
    engine::Node* anchor = bar ? bar->getControl("<layer>dTimer") : nullptr;
    if (!anchor) return;
    RemoveTimer();
    CCZqAnimationUILayer* timer = CCZqAnimationUILayer::simpleUI("spr/Bg_Timer.zqspr", "BgTimer_small", false);
    if (!timer) return;
    // Past the end of the animation there is nothing left to show; the count itself goes on
    // without a display.
    if (time >= timer->aniGetLength()) return;
    // The display becomes a child of the scene, not of the bar that holds the anchor, so the
    // anchor's origin is converted to world coordinates.
    timer->setPosition(anchor->convertToWorldSpace(engine::Vec2()));
    if (GetTimerCommand(current)) timer->setCommandTarget(this, &cRoomScene::onTimerCommand);
    if (engine::Node* exit = timer->getControl("<btn>lobbyExit")) exit->setTag(tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER);
    current->addChild(timer, kTimerZ, tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER);
    timer->aniSetPlayLoop(false);
    // Moved to the elapsed time before playing, so that display and count agree.
    timer->aniSetCurrentTime(time);
    timer->playAnimation();
}

// Looks only at the scene now shown; a display on another scene is not reached from here.
void cRoomScene::RemoveTimer() {
    if (cSceneBase* current = cSceneManager::sharedClass()->getCurScene())
        current->removeChildByTag(tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER);
}

// ---- the piece alert (as the match scene shows it, without the kick message) ----

void cRoomScene::showPieceAlert() {
    cNewPieceShop* pieces = cNewPieceShop::sharedClass();
    if (pieces->getMaxPieceError()) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        int64_t when = 0;
        // A setting that was never written reads as "0", so the first error is shown.
        cUtil::StringToInt64(settings->getStringForKey(kPieceCycleKey, "0"), when);
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        if (when < now) {
            cMessageBox::ShowMessageBoxForPopupManager(0, "s1829", cUtil::GetResultCodeKey(kPieceLimitCode).c_str());
            const int64_t cycle = gDataFileMan ? gDataFileMan->getClientOption(98) : 0;
            // The option is multiplied by 60 and added to the server time: with now at 1000 and an
            // option of 5, 1300 is stored and the message returns only after that. Without the
            // data files the cycle is 0.
            settings->setStringForKey(kPieceCycleKey, std::to_string(now + cycle * 60));
            settings->flush();
        }
    }
    pieces->setMaxPieceError(false);
}
