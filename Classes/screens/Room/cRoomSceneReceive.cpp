// The server's room messages: they change the room record and the seats' players first, then
// redraw when the room scene is shown (every scene receives every message). Every seat number
// read from a body is checked 0-3 before any record is indexed by it.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "wire/RoomMessages.h"
#include "client/cNet.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/League/cChampionLeagueMatchingPopup.h"
#include "screens/League/cJackpotLeagueMatchingPopup.h"
#include "model/League/cLeagueManager.h"
#include "RoomUi.h"
#include "cRoomItemScene.h"
#include "cRoomScene.h"
#include "cRoomUserSlot.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/ResultCodes.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
// One flag byte, four team ints and four colour ints: 1 + 16 + 16 = 33.
constexpr size_t kTeamsBody = 33;
// The handler reads the first 80 bytes (8 + 4 + 4 + 64), but a body shorter than the full 276 is
// refused.
constexpr size_t kDeckNameBody = 276;
// receiveCharInfo copies raw bytes from this offset into stCharInfo, so the asserts below stop the
// build if a change to USERINFO moves or resizes that record.
constexpr size_t kCharInfoOffset = 1309;
constexpr size_t kCharInfoSize = 208;
static_assert(offsetof(USERINFO, stCharInfo) == kCharInfoOffset, "the card record sits at 1309");
static_assert(sizeof(stCHARINFO) == kCharInfoSize, "the card record is 208 bytes");

// Indexed by seed type 0 to 5, so the order of the names matters. receiveGameStart checks the
// range before it indexes.
const char* const kSeedStartEvents[] = {"SEED_MIAMI_START",  "SEED_MACAU_START",  "SEED_LASVEGAS_START",
                                        "SEED_EASY_START",   "SEED_PK_VIP_START", "SEED_PK_VVIP_START"};

// Copies with memcpy because a field in a body may be unaligned, such as the ints after the
// one-byte flag in receiveTeams. On failure `out` keeps its old value, so callers set a default
// first. With length 8, an int32 at offset 4 fits (4 + 4 = 8), while an int64 at offset 4 is
// refused.
template <class T>
bool readAt(const char* data, int length, size_t offset, T& out) {
    if (!data || length < 0 || offset + sizeof(T) > static_cast<size_t>(length)) return false;
    std::memcpy(&out, data + offset, sizeof(T));
    return true;
}

// Server seats and client seats are both tested with this. They are different numberings of the
// same four places, so convert through cInGameHelper before using one as the other.
bool validSeat(int seat) { return seat >= 0 && seat <= 3; }
// May be null, so the handlers test it before they write to the room record.
ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
bool roomShown() { return cSceneManager::sharedClass()->getCurSceneID() == SCENE_ROOM; }
// Without a room record the seed type selected by the player stands in, so callers get a value
// even when no room exists.
int seedOfRoom() {
    const ROOMINFO* r = room();
    return r ? r->seedType : cGlobal::sharedClass()->getSelectSeedType();
}
bool scenePopupsOpen() {
    cSceneBase* current = cSceneManager::sharedClass()->getCurScene();
    return current && current->getTopScenePopupTag() != 0;
}
// Returns a reference into the player's raw match state, so assigning to it changes the record.
// The player must not be null, and the offset must come from offsetof on PLAYSTATE.
uint8_t& stateByte(cPlayer* player, size_t offset) { return player->GetMatchState()[offset]; }
// A missing player and an empty seat both give 0. Code that compares user ids must therefore rule
// out 0 first, as receiveMasterChange does.
int64_t uidOf(const cPlayer* player) { return player ? player->GetUserInfo()->userUID : 0; }
}  // namespace

// Each message the room handles with the least body its handler reads, sorted by id.
void cRoomScene::OnReceive(int id, char* message, int length) {
    using Handler = void (*)(cRoomScene& scene, const char* data, int length);
    static constexpr int kInt = static_cast<int>(sizeof(int32_t));
    // Each row holds an id, the least body length and a handler. The lambdas capture nothing,
    // which lets them convert to plain function pointers, so the scene is passed in as an
    // argument. A new row must go in id order or the assert under the table fails.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_OUTROOM, 0,
         [](cRoomScene& scene, const char*, int) {
             // The game's result is applied before ReceiveOutRoom, which picks the next scene and
             // resets the in-game data of the player's own record. The cast gives null when that
             // scene is not a CSceneGame, and the step is then skipped.
             if (auto* game = dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME)))
                 game->applyResultData();
             scene.ReceiveOutRoom();
         }},
        {netid::SC_RESULT, kInt,
         [](cRoomScene& scene, const char* data, int length) {
             int32_t code = 0;
             // Other result codes are ignored here. This one ends a pending dual conversion, so
             // m_dualConvert is released.
             if (readAt(data, length, 0, code) && code == RC_ERROR_DUAL_CONTROL_INTERUPT_SWITCH_DUAL && roomShown())
                 scene.m_dualConvert = false;
         }},
        {netid::SC_FRIEND_PLAY_TICKET, kInt,
         [](cRoomScene& scene, const char* data, int length) {
             int32_t tickets = 0;
             readAt(data, length, 0, tickets);
             if (cPlayer* mine = me()) mine->GetUserInfo()->friendPlayTicketCount = tickets;
             scene.UpdateFriendPlayTicket();
         }},
        {netid::SC_MAX_USER, 2 * kInt,
         [](cRoomScene& scene, const char* data, int length) {
             // The maximum is the second int of the body; the first is not read.
             int32_t most = 0;
             if (!readAt(data, length, 4, most) || !room()) return;
             room()->MaxUserNum = static_cast<uint8_t>(most);
             scene.UpdateInfo();
         }},
        {netid::SC_MENTALITY_REWARD, 0,
         [](cRoomScene&, const char*, int) {
             cGlobal* g = cGlobal::sharedClass();
             // The box answers a request made by this client. Clearing the flag afterwards keeps a
             // repeated message from showing it twice.
             if (!g->getMentalityTestRewardRequested()) return;
             cMessageBox::ShowMessageBox(6, "s3198", nullptr);
             g->setMentalityTestRewardRequested(false);
         }},
        {netid::SC_GAME_START, 0,
         [](cRoomScene& scene, const char*, int) {
             cGlobal* g = cGlobal::sharedClass();
             scene.m_secondFlag = false;
             g->setFriendInvite(false);
             cSceneManager::sharedClass()->BuildFriendInvite(false, 0);
             scene.m_StartTimeOut = false;
             if (cChatUiPopup* chat = cChatUiPopup::get()) chat->hideKeyboard();
             // A game against the AI does not ask for the event popup.
             if (!g->getAiPlayFlag()) g->setNeedShowEventPopup(true);
         }},
        {netid::SC_CHAT_REPORT, kInt,
         [](cRoomScene&, const char* data, int length) {
             int32_t refused = 0;
             readAt(data, length, 0, refused);
             cGlobal* g = cGlobal::sharedClass();
             // Zero means the report was accepted. The report time is recorded in that case alone,
             // so a refused report leaves the earlier time in place.
             if (refused == 0) {
                 cMessageBox::ShowMessageBox(6, "s2175", nullptr);
                 g->setLastChatReportTime(g->getServerTime());
             } else {
                 cMessageBox::ShowMessageBox(6, "s2238", nullptr);
             }
         }},
        {netid::SC_START_GAME, 0, [](cRoomScene& scene, const char*, int) { scene.receiveGameStart(); }},
        {netid::SC_START_TIMEOUT, 0, [](cRoomScene& scene, const char*, int) { scene.m_StartTimeOut = true; }},
        {netid::SC_TEAMS, static_cast<int>(kTeamsBody),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveTeams(data, length); }},
        {netid::SC_READY, static_cast<int>(sizeof(stSC_READY)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveReadyState(data, length); }},
        {netid::SC_LEAVING, 2 * kInt + static_cast<int>(sizeof(int64_t)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveLeavingPlayer(data, length); }},
        {netid::SC_MASTER, 3 * kInt + static_cast<int>(sizeof(int64_t)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveMasterChange(data, length); }},
        {netid::SC_ENTERING, static_cast<int>(sizeof(stSC_ENTERING)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveEnteringPlayer(data, length); }},
        {netid::SC_GAME_OVER, 0,
         [](cRoomScene&, const char*, int) {
             cGlobal* g = cGlobal::sharedClass();
             // Raises the count from 0 to 1 and leaves a count that is already running as it is.
             if (g->getDiceEventPopupShowCount() == 0) g->setDiceEventPopupShowCount(1);
         }},
        {netid::SC_LEAGUE_MATCHING, 0, [](cRoomScene& scene, const char*, int) { scene.receiveMatched(); }},
        {netid::CSC_LOGIN_FRIENDINFO, static_cast<int>(sizeof(uint16_t)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveLoginList(data, length, false); }},
        {netid::CSC_LOGIN_BOOKMARKFRIENDINFO, static_cast<int>(sizeof(uint16_t)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveLoginList(data, length, true); }},
        {netid::SC_TIMELINE_RESULT, kInt,
         [](cRoomScene&, const char* data, int length) {
             int32_t code = 0;
             // Code 0 is passed on as success, any other code as failure.
             if (readAt(data, length, 0, code)) cMessageBox::ShowMessageBoxTimeLineResult(code == 0);
         }},
        {netid::SC_UPDATE_PLAYSTATE, 2 * kInt + static_cast<int>(sizeof(PLAYSTATE)),
         [](cRoomScene& scene, const char* data, int length) { scene.receivePlayerState(data, length); }},
        {netid::CSC_FAM_MEMBER_LIST, static_cast<int>(sizeof(int64_t) + sizeof(uint16_t)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveFamilyMembers(data, length); }},
        {netid::SC_DECK_NAME, static_cast<int>(kDeckNameBody),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveDeckName(data, length); }},
        {netid::SC_CHARINFO, kInt + static_cast<int>(sizeof(USERINFO)),
         [](cRoomScene& scene, const char* data, int length) { scene.receiveCharInfo(data, length); }},
    };
    static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");
    // Null or negative input is dropped before the table is consulted, so handlers can rely on a
    // real pointer.
    if (!message || length < 0) return;
    if (auto* route = netroute::Admit(kRoutes, "cRoomScene", id, message, length)) route->handler(*this, message, length);
}

// 4228: the game start was accepted.
void cRoomScene::receiveGameStart() {
    cGlobal* g = cGlobal::sharedClass();
    if (cPlayer* mine = me()) mine->SetCompensationFlag(false);
    // The start effect and button belong to the visible room. The flag above and the tracking
    // below apply whichever scene is showing.
    if (roomShown()) {
        SetStartEffect();
        SetInforButtonEnable(false);
    }
    if (g->getAiPlayFlag()) return;
    const int seed = seedOfRoom();
    // The table has six names, so seed 6 or an unknown seed sends no event.
    if (seed >= 0 && seed <= 5) cUtil::AdjustTrackEvent(kSeedStartEvents[seed], 0);
}

// 4300 | u8 team flag | i32 team[4] | i32 colour[4]
void cRoomScene::receiveTeams(const char* data, int length) {
    // This one length test covers the loop below, which is why its readAt results are not checked:
    // the last colour starts at 17 + 4 * 3 = 29 and ends at 33.
    if (!data || length < static_cast<int>(kTeamsBody) || !room()) {
        engine::logError("cRoomScene: team message of %d bytes is short", length);
        return;
    }
    room()->cTeamFlag = static_cast<uint8_t>(data[0]);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        int32_t team = 0, colour = 0;
        // Teams start after the flag byte and colours after the four teams. For seat 2 the team is
        // at 1 + 8 = 9 and the colour at 17 + 8 = 25.
        readAt(data, length, 1 + 4 * static_cast<size_t>(seat), team);
        readAt(data, length, 17 + 4 * static_cast<size_t>(seat), colour);
        // The body is ordered by server seat, while players are stored by client seat. A seat with
        // no valid client number or no player is skipped and the others are still updated.
        const int client = helper->GetPNum_ByServPN(seat);
        cPlayer* player = validSeat(client) ? helper->GetPlayerInfo(client) : nullptr;
        if (!player) continue;
        stateByte(player, offsetof(PLAYSTATE, Team)) = static_cast<uint8_t>(team);
        stateByte(player, offsetof(PLAYSTATE, cTeamColor)) = static_cast<uint8_t>(colour);
    }
    UpdateInfo();
}

// 4301 | stSC_READY: i32 server player number | u8 ready state | 13 bytes not used
void cRoomScene::receiveReadyState(const char* data, int length) {
    stSC_READY ready{};
    if (!roommsg::ReadBody(data, length, ready)) {
        engine::logError("cRoomScene: ready message of %d bytes is short", length);
        return;
    }
    const int32_t seat = ready.servPNum;
    const int seed = seedOfRoom();
    // Seeds 4 to 6 are the league rooms, as receiveMatched and ReceiveOutRoom treat them, and
    // ready states have no effect there.
    if (seed >= 4 && seed <= 6) return;
    if (!validSeat(seat)) {
        engine::logError("cRoomScene: ready state for seat %d ignored", seat);
        return;
    }
    cPlayer* player = seatPlayer(seat);
    if (!player) return;
    const int state = ready.readyState;
    // The record changes whichever scene is showing; only the slot and button work below depends
    // on the room being visible.
    stateByte(player, offsetof(PLAYSTATE, cReadyState)) = static_cast<uint8_t>(state);
    const bool shown = roomShown();
    if (shown) {
        if (m_slots[seat]) m_slots[seat]->SetReady(state);
        // True for a player whose dual control is 2 or who is not the me() record. isMe() alone
        // does not rule these out, so the ready check and the item scene react to the player's
        // main piece only.
        const bool secondPiece = player->GetMatchState()[offsetof(PLAYSTATE, cDualControl)] == 2 || player != me();
        if (isMe(player) && !secondPiece) {
            // Going back to not ready restarts the ready countdown for anyone but the master; any
            // other state ends it.
            if (!amMaster() && state == READY_STATE_NONE) {
                static const char* const kDeferred[] = {"<btn>plus1", "<btn>plus2", "<btn>plus3", "<btn>point"};
                // A button press held back while the player was ready is replayed now. States 1 to
                // 4 map to entries 0 to 3, so state 4 sends "<btn>point"; other values send
                // nothing.
                const int deferred = getInforButtonState();
                if (deferred >= 1 && deferred <= 4)
                    if (CCZqUILayer* bar = getInfor()) bar->sendCommand(kDeferred[deferred - 1]);
                // Cleared after the replay so that the same command is not sent again at the next
                // ready change.
                setInforButtonState(0);
                // Set to zero before the check starts, so the countdown begins from the start and
                // not from an earlier wait.
                m_readyTime = 0.0f;
                StartReadyCheck();
            } else if (!amMaster()) {
                EndReadyCheck();
            }
            if (m_roomItemScene) m_roomItemScene->SetReady(state == READY_STATE_READY);
        }
    }
    // For the master, a ready change from any seat that got this far restarts the wait.
    if (amMaster()) m_readyTime = 0.0f;
    UpdateButton();
    UpdatePlayerInfo();
    // With the room hidden the countdown depends on all players being ready, not on the player's
    // own state.
    if (!shown) {
        if (checkAllReady()) StartReadyCheck();
        else EndReadyCheck();
    }
}

// 4304 | i32 not used | i32 server player number | i64 user id
void cRoomScene::receiveLeavingPlayer(const char* data, int length) {
    int32_t seat = 0;
    int64_t uid = 0;
    if (!readAt(data, length, 4, seat) || !readAt(data, length, 8, uid)) {
        engine::logError("cRoomScene: leaving message of %d bytes is short", length);
        return;
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Client seat 0 is searched only while watching a game; otherwise the search starts at seat 1.
    const int first = cGlobal::sharedClass()->getWatchingObserveGame() ? 0 : 1;
    cPlayer* leaving = nullptr;
    for (int client = first; client < 4 && !leaving; ++client) {
        cPlayer* p = helper->GetPlayerInfo(client);
        // User id and server number must both match. A late message then cannot clear a player who
        // has since changed seats, or someone new in the old seat.
        if (p && p->GetUserInfo()->userUID == uid && p->GetPlayerNum() == seat) leaving = p;
    }
    if (!leaving) return;
    // Read before Reset, because the room record below is indexed by this number and Reset may
    // clear it.
    const int at = leaving->GetPlayerNum();
    if (!validSeat(at) || !room()) return;
    leaving->Reset();
    ROOMINFO* r = room();
    r->PlayerInfo[at] = stROOM_PLAYER_INFO{};
    // The test keeps the count from dropping below zero if the record already says the room is
    // empty.
    if (r->NowUserNum > 0) --r->NowUserNum;
    UpdateInfo();
    if (isFriendsRoom() && amMaster()) UpdateFriendList();
}

// 4305 | i32 not used | i32 UNum | i32 server player number | i64 user id
void cRoomScene::receiveMasterChange(const char* data, int length) {
    int32_t unum = 0, seat = 0;
    int64_t uid = 0;
    if (!readAt(data, length, 4, unum) || !readAt(data, length, 8, seat) || !readAt(data, length, 12, uid)) {
        engine::logError("cRoomScene: master message of %d bytes is short", length);
        return;
    }
    // Id 0 has to be refused here, since uidOf gives 0 for an empty seat and the search below
    // would take that seat for the new master.
    if (uid == 0 || !room()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    bool known = false;
    // The new master must already sit in one of the four seats, or the room record stays as it
    // was.
    for (int client = 0; client < 4 && !known; ++client) known = uidOf(helper->GetPlayerInfo(client)) == uid;
    if (!known) return;
    ROOMINFO* r = room();
    r->userUID = uid;
    r->UNum = unum;
    r->PNum = seat;
    cGlobal::sharedClass()->setMasterPlayerUID(uid);
    cPlayer* mine = me();
    // A master does not stay ready: if this player has just become master while ready, the server
    // is asked to take the ready state back. The local ready state is not changed here.
    if (mine && amMaster() && readyStateOf(mine) == READY_STATE_READY)
        cNet::sharedClass()->SendCS_READY(r->UNum, mine->GetPlayerNum(), READY_STATE_NONE);
    UpdateInfo();
}

// 4306 | stSC_ENTERING: i32 not used | i32 server player number (-1 none) | USERINFO
void cRoomScene::receiveEnteringPlayer(const char* data, int length) {
    stSC_ENTERING entering{};
    if (!roommsg::ReadBody(data, length, entering)) {
        engine::logError("cRoomScene: entering message of %d bytes is short", length);
        return;
    }
    const int32_t seat = entering.servPNum;
    ROOMINFO* r = room();
    if (!r) return;
    USERINFO user = entering.userInfo;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    int client = -1;
    // Without a server seat the first free client seat is taken, searching from the first position
    // upward and then from 0 back up to it. Client seat 0 is never chosen. With first position 2
    // and maximum 4, the order is 2, 3, 1.
    if (seat == -1) {
        const int firstPos = helper->getNo1PosPNum();
        // The maximum comes from the server, so it is capped at the four seats that exist.
        const int max = r->MaxUserNum > 4 ? 4 : r->MaxUserNum;
        for (int c = firstPos; c < max && client < 0; ++c)
            if (c != 0 && uidOf(helper->GetPlayerInfo(c)) == 0) client = c;
        for (int c = 0; c <= firstPos && c < 4 && client < 0; ++c)
            if (c != 0 && uidOf(helper->GetPlayerInfo(c)) == 0) client = c;
    } else {
        client = helper->GetPNum_ByServPNZero(seat, &user);
    }
    // A negative client number means no seat was found, and the newcomer is dropped without
    // touching any record.
    cPlayer* player = client >= 0 ? helper->GetPlayerInfo(client) : nullptr;
    if (!player) return;
    // The seat already has a user, so the record is replaced and NowUserNum is not raised: the
    // seat was counted when it was first filled.
    if (player->GetUserInfo()->userUID != 0) {
        player->Reset();
        player->SetNewPlayer(&user);
        const int at = player->GetPlayerNum();
        if (validSeat(at)) {
            r->PlayerInfo[at].bExist = 1;
            r->PlayerInfo[at].tUserMoney = user.tUserMoney;
            r->PlayerInfo[at].sPoint = user.sPoint;
        }
    } else {
        player->Reset();
        player->SetNewPlayer(&user);
        // A fresh seat has no server number yet, so it is worked out from the client seat and
        // stored in the player before the room record is indexed by it.
        const int at = helper->GetServPNum_ByPN(client);
        player->SetPlayerNum(at);
        player->SetClientSlot(client);
        if (validSeat(at)) {
            stROOM_PLAYER_INFO& info = r->PlayerInfo[at];
            info.bExist = 1;
            info.tUserMoney = user.tUserMoney;
            info.sPoint = user.sPoint;
            ++r->NowUserNum;
            // Any nonzero Sex is stored as 1.
            info.cGender = user.Sex != 0 ? 1 : 0;
            // A newcomer starts on team 0 until a team message says otherwise.
            stateByte(player, offsetof(PLAYSTATE, Team)) = 0;
        }
    }
    // The piece array may not exist yet, and a seat may have no piece. If there is one, the chance
    // card number left from the previous user is cleared.
    if (g_pObjPlayer && client < cInGameHelper::kSlots)
        if (CObjectPlayer* piece = g_pObjPlayer[client]) piece->setShownChanceCardNo(0);
    UpdateInfo();
    if (isFriendsRoom() && amMaster()) UpdateFriendList();
}

// 4400: a league room found its players, or the room became a matched room.
void cRoomScene::receiveMatched() {
    cGlobal* g = cGlobal::sharedClass();
    const int seed = seedOfRoom();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (seed >= 4 && seed <= 6) {
        // Open instant popups are removed first, so the matching popup is not stacked on them.
        popups->removeAllInstantPopup();
        engine::Node* popup = nullptr;
        if (seed == 6) {
            cChampionLeagueMatchingPopup* p = cChampionLeagueMatchingPopup::node();
            // A popup whose InitPop fails is not added to the scene. Seed 6 uses the champion
            // popup, seeds 4 and 5 the jackpot one.
            if (p && p->InitPop(g->getSelectGameType())) popup = p;
        } else {
            cJackpotLeagueMatchingPopup* p = cJackpotLeagueMatchingPopup::node();
            if (p && p->InitPop(g->getSelectGameType())) popup = p;
        }
        if (popup) popups->instantPopupCurSceneAddChild(popup, tagSCENE_LEAGUE_cLeagueMatchingPopup, false);
        return;
    }
    g->setMatchModeMulti(true);
    if (room()) room()->Secret = 0;
    // Only a visible room restarts or ends the ready countdown here, and not for the master.
    if (roomShown() && !amMaster()) {
        if (readyStateOf(me()) == READY_STATE_NONE) StartReadyCheck();
        else EndReadyCheck();
    }
    UpdateRoomScene();
}

// 7000 / 7001 | u16 count | count x LOGIN_INFO
void cRoomScene::receiveLoginList(const char* data, int length, bool bookmarks) {
    uint16_t count = 0;
    if (!readAt(data, length, 0, count)) {
        engine::logError("cRoomScene: login list of %d bytes is short", length);
        return;
    }
    // The count was read, so length is at least 2 and the subtraction cannot wrap. The division
    // rounds down, so a partial last entry is left out.
    const size_t available = (static_cast<size_t>(length) - 2) / sizeof(LOGIN_INFO);
    if (count > available) {
        engine::logError("cRoomScene: login list says %u entries, holds %zu", count, available);
        // The list is cut to what the body holds and still used: a count of 10 with room for 7
        // entries gives 7.
        count = static_cast<uint16_t>(available);
    }
    std::vector<LOGIN_INFO> entries(count);
    if (count) std::memcpy(entries.data(), data + 2, count * sizeof(LOGIN_INFO));
    cGlobal* g = cGlobal::sharedClass();
    if (bookmarks) {
        // Old login marks are cleared first, so a friend missing from the new list does not keep
        // one. Ids that match no known friend are skipped.
        g->ClearBookMarkFriendInfoLogin();
        for (const LOGIN_INFO& e : entries)
            if (cFriendInfo* f = g->getBookMarkFriendInfo(e.userUID)) f->setIsLogin(true);
    } else {
        g->ClearFriendInfoLogin();
        for (const LOGIN_INFO& e : entries)
            if (cFriendInfo* f = g->getSnsFriendInfo(e.userUID)) f->setIsLogin(true);
    }
    // Called for both kinds of list, also when the list is empty.
    g->updateLoginFriendInfo(count, entries.data());
}

// 8188 | i32 not used | i32 server player number | PLAYSTATE
void cRoomScene::receivePlayerState(const char* data, int length) {
    int32_t seat = 0;
    if (!readAt(data, length, 4, seat) || length < 8 + static_cast<int>(sizeof(PLAYSTATE))) {
        engine::logError("cRoomScene: player state of %d bytes is short", length);
        return;
    }
    if (!validSeat(seat)) {
        engine::logError("cRoomScene: player state for seat %d ignored", seat);
        return;
    }
    cPlayer* player = seatPlayer(seat);
    if (!player) return;
    // The whole match state is replaced, including the ready, team and dual control bytes set one
    // by one by other handlers.
    std::memcpy(player->GetMatchState(), data + 8, sizeof(PLAYSTATE));
    if (isMe(player)) {
        // Read after the copy, so this is the new value. A 1 ends a pending dual room change and
        // shows the convert control; any value releases m_dualConvert.
        const uint8_t dual = player->GetMatchState()[offsetof(PLAYSTATE, cDualControl)];
        if (dual == 1) cGlobal::sharedClass()->setDualChangeRoom(false);
        if (m_roomItemScene) m_roomItemScene->VisibleDualConvert(dual == 1);
        m_dualConvert = false;
    }
    UpdateInfo();
}

// 8222 | i64 family id | u16 count | count x 141-byte member records
void cRoomScene::receiveFamilyMembers(const char* data, int length) {
    int64_t family = 0;
    uint16_t count = 0;
    // The order of the tests matters, because count must be read before it sizes the body. Three
    // members need 10 + 3 * 141 = 433 bytes.
    if (!readAt(data, length, 0, family) || !readAt(data, length, 8, count) ||
        static_cast<size_t>(length) < 10 + static_cast<size_t>(count) * 141) {
        engine::logError("cRoomScene: family member list of %d bytes is short", length);
        return;
    }
    cFamilyManager* families = cFamilyManager::sharedClass();
    // A list for another family is ignored.
    if (!families->isMyFamily(family)) return;
    std::vector<stFAMILY_MEMBER_INFO> members(count);
    if (count) std::memcpy(members.data(), data + 10, count * sizeof(stFAMILY_MEMBER_INFO));
    families->addMemberList(members.data(), count);
    UpdateFriendList();
    // The manage popup may be closed or have no member tab. The stored list is updated either way;
    // this part only redraws.
    if (auto* manage = dynamic_cast<cFamilyManageTabPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFamilyManageTabPopup)))
        if (cFamilyMemberManageTabUI* tab = manage->getFamilyMemberManageTabUI()) {
            tab->updateFamilyMemberList();
            tab->updateJoinWaitUserList();
            tab->updateJoinUserAndMemberCount();
        }
}

// 8265 | i64 user id | i32 room number | i32 server player number | 64-byte name | rest
void cRoomScene::receiveDeckName(const char* data, int length) {
    int64_t uid = 0;
    int32_t roomNum = 0, seat = 0;
    if (length < static_cast<int>(kDeckNameBody) || !readAt(data, length, 0, uid) || !readAt(data, length, 8, roomNum) ||
        !readAt(data, length, 12, seat)) {
        engine::logError("cRoomScene: deck name message of %d bytes is short", length);
        return;
    }
    const ROOMINFO* r = room();
    // The room number must match, so a message meant for a room the player has left does not
    // rename anyone.
    if (!r || roomNum != r->RoomNum || !validSeat(seat)) return;
    cPlayer* player = seatPlayer(seat);
    // The name applies only to a player with dual control 2 whose user id is the one in the
    // message.
    if (!player || player->GetUserInfo()->userUID != uid || player->GetMatchState()[offsetof(PLAYSTATE, cDualControl)] != 2)
        return;
    // The name field is 65 bytes: at most 64 are taken and the record stays terminated.
    char* name = player->GetUserInfo()->NickName;
    // The name starts at 8 + 4 + 4 = 16.
    const std::string text = roomui::field(data + 16, 64);
    // The name goes in as an argument to "%s", not as the format, so a percent sign in it is
    // copied as text.
    std::snprintf(name, sizeof player->GetUserInfo()->NickName, "%s", text.c_str());
    UpdateInfo();
}

// 8269 | i32 server player number | USERINFO
void cRoomScene::receiveCharInfo(const char* data, int length) {
    int32_t seat = 0;
    // A full USERINFO must be present, though only its card record is used.
    if (!readAt(data, length, 0, seat) || length < 4 + static_cast<int>(sizeof(USERINFO))) {
        engine::logError("cRoomScene: card record message of %d bytes is short", length);
        return;
    }
    if (!validSeat(seat)) return;
    cPlayer* player = seatPlayer(seat);
    if (!player) return;
    // The source is at 4 + 1309 = 1313 in the body. Only the 208 card bytes are replaced; the
    // player's id, name and money stay as they were.
    std::memcpy(&player->GetUserInfo()->stCharInfo, data + 4 + kCharInfoOffset, kCharInfoSize);
    UpdateInfo();
}

// ---- leaving the room ----

void cRoomScene::ReceiveOutRoom() {
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Taken once at the top, so the later tests still refer to the scene in which the message
    // arrived.
    const int current = scenes->getCurSceneID();
    m_secondFlag = false;
    m_skipStartEffect = false;
    if (current == SCENE_ROOM || current == SCENE_EASYMODE || current == SCENE_CHAMPION_LEAGUE ||
        current == SCENE_JACKPOT_LEAGUE) {
        // With no popup open in a room or league scene, a pending room move is cancelled here, so
        // the test of getIsRoomMove below takes the normal leave path.
        if (!scenePopupsOpen()) {
            g->setIsRoomMove(false);
            g->DeleteAllPrevScene();
        }
        // No league room stands any more.
        cLeagueManager::sharedClass()->isCreatedRoom(1, false);
        cLeagueManager::sharedClass()->isCreatedRoom(2, false);
    }
    // The ready time and timers are stopped on both paths, so no countdown outlives the room.
    m_readyTime = 0.0f;
    RemoveTimer();
    setLeaveTimerScheduled(false);
    const ROOMINFO* r = room();
    const int seed = seedOfRoom();
    if (g->getIsRoomMove()) {
        g->setIsRoomMove(false);
        g->DeleteAllPrevScene();
        // The card scene reopens the class enchant the player was trying again.
        if (g->getTryAgainClassEnchant()) g->AddPrevScene(SCENE_INVENTORY, 3);
        if (current != SCENE_ROOM || scenePopupsOpen()) {
            g->SetSelfkickUserDescription(KICKUSER_TIMEOUT);
            g->ShowKickMessage();
        }
        // A room move changes scene here only when the points check for this seed fails.
        if (!g->CheckSPoint(seed, false)) {
            scenes->ChangeScene(SCENE_CLASS_SELECT);
            cSoundManager::sharedClass()->StopSE();
        }
    } else {
        const bool clover = g->CheckPlaySPoint(seed, g->getIsAutoMatching());
        // The match scene needs both enough points and a ticket, but the ticket is not checked
        // when there is no room record. Failing either leads to class select.
        SCENE next = clover && (!r || g->CheckHaveTicket(seed, g->getIsAutoMatching())) ? SCENE_MATCH : SCENE_CLASS_SELECT;
        cTutorialManager* tutorials = cTutorialManager::sharedClass();
        if (g->getAiPlayFlag()) {
            g->setAiPlayFlag(false);
            next = SCENE_AIMATCH;
            // Leaving an AI game in tutorial state 2 reports that step to the server and moves on
            // to state 3, with the lobby as the next scene.
            if (cUtil::IsTutorialState(2)) {
                cNet::sharedClass()->SendCS_SCRIPT_TUTORIAL(SINGLE_TUTORIAL_INDEX, true);
                cUtil::SetTutorialState(3);
                next = SCENE_LOBBY;
            }
        }
        if (cChatUiPopup* chat = cChatUiPopup::get()) chat->hideKeyboard();
        // The seed overrides the choices made above, even the one for an AI game: with seed 3 an
        // AI game ends at class select.
        if (seed == 3) next = SCENE_CLASS_SELECT;
        else if (seed == 4 || seed == 5) next = SCENE_JACKPOT_LEAGUE;
        else if (seed == 6) next = SCENE_CHAMPION_LEAGUE;
        // Comes last so that it wins over the choices above: an unfinished tutorial group sends
        // the player to the lobby, except from league seeds 4 to 6.
        if (!tutorials->isAllClearMytutorialGroup() && (seed < 4 || seed > 6)) next = SCENE_LOBBY;
        // During a dual room change the scene is kept. The flag is cleared at the end of this
        // method, so it must be tested before that.
        if (!g->getDualChangeRoom())
            scenes->ChangeScene(next, [] { cSoundManager::sharedClass()->StopSE(); });
        cSoundManager::sharedClass()->StopSE();
        if (g->getFaildAiMatchStart()) {
            g->SetSelfkickUserDescription(KICKUSER_SP);
            g->ShowKickMessage();
            g->setFaildAiMatchStart(false);
        }
        // -1 stands for no tutorial game being played.
        if (tutorials->getTutorialGamePlay() != -1) tutorials->setTutorialGamePlay(-1);
    }
    // Both paths end here, after the scene choice has used the old flags. The in-game data, the
    // dual flags and the player's dual control byte are reset so that they do not carry into the
    // next room.
    cInGameHelper::sharedClass()->InitMyPlayerInfoInGame();
    g->setDualChangeRoom(false);
    g->setDualMode(false);
    if (cPlayer* mine = me()) stateByte(mine, offsetof(PLAYSTATE, cDualControl)) = 0;
}
