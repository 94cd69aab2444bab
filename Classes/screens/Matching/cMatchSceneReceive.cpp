// The server's matchmaking answers, handled by the match scene whichever scene is shown: the
// channel to enter, whether to create or join a room there, the room created or handed over,
// and the map rotation. The pending intent (create, or join room n) is carried across the
// channel change by the client state's auto-create flag and auto-join pair.
#include <cstdint>
#include <cstring>
#include <memory>

#include "screens/InGame/EnterRoomInfo.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "wire/RoomMessages.h"
#include "client/cNet.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "cMatchScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"
#include "engine/Log.h"

// Starts at one day (24 * 60 * 60 seconds) and holds until receiveResetTerm overwrites it.
int TERM_REWARD_EVENT_ONDAY_RESET_TERM = 86400;
bool matchInventoryReady();

namespace {
constexpr int kRoomWait = 0;        // ROOMSTATE_WAIT
constexpr int kTeamRoom = 1;        // CTEAM_TEAM
constexpr int kAutoSingleRoom = 2;  // CTEAM_AUTOSINGLE
constexpr uint8_t kSecondPiece = 2; // cDualControl of a dual-control player's second piece
constexpr int kCurrencyMoney = 3;
constexpr int kCurrencySocial = 4;
constexpr int kCurrencySocialPaid = 9;
// The stride from one rotation record to the next in the message body. receiveMapRotation uses it
// for its size check as well as for stepping, so the two cannot disagree.
constexpr size_t kRotationRecord = sizeof(MAP_ROTATION_IN_DAY);

// Bounds-checked read of a T at a byte offset. It copies with memcpy because a field in a message
// body need not be aligned for its type. On failure it returns false and leaves out untouched, so
// callers start from a zeroed value.
template <class T>
bool readAt(const char* data, int length, size_t offset, T& out) {
    // The sign test must come before the cast, since a negative length would turn into a huge
    // size_t and pass. An int32_t at offset 4 needs length 8: 4 + 4 > 8 is false and it is read,
    // while length 7 is refused.
    if (!data || length < 0 || offset + sizeof(T) > static_cast<size_t>(length)) return false;
    std::memcpy(&out, data + offset, sizeof(T));
    return true;
}

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

// Gives 0 when there is no lobby player, so callers that must not act on a 0 id check
// lobbyPlayer() first.
int64_t myUID() {
    cPlayer* me = lobbyPlayer();
    return me ? me->GetUserInfo()->userUID : 0;
}

int myUNum() {
    cPlayer* me = lobbyPlayer();
    return me ? me->GetUserInfo()->UNum : 0;
}

// Copies the raw bytes of entry i into a PLAYSTATE so its fields can be read by name. There is no
// range check here: i must be 0 to 3.
PLAYSTATE playStateOf(const ENTERROOMINFO& info, int i) {
    PLAYSTATE state{};
    std::memcpy(&state, info.playState[i], sizeof state);
    return state;
}

// Writes one byte of a player's match state, which is laid out like PLAYSTATE; hence the offsetof
// arguments. A null player or an offset past the buffer is ignored.
void setMatchState(cPlayer* player, size_t offset, uint8_t value) {
    if (player && offset < static_cast<size_t>(cPlayer::kMatchStateSize)) player->GetMatchState()[offset] = value;
}

// Stores in each occupied slot's player the server number that belongs to that client slot. Both
// callers set my position and the first position in the helper before calling it.
void giveServerNumbers() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
}

// A room number of -1 is what receiveChannelEntry reads as "no room to join". The key is reset
// along with it so that an old key cannot be paired with a later room number.
void forgetPendingRoom() {
    cGlobal* global = cGlobal::sharedClass();
    global->setAutoJoinRoomNum(-1);
    global->setAutoJoinRoomNumUniqueKey(-1);
}

// Picks the text key for a refused channel entry. Results 1 to 4 have their own texts and any
// other code shares the default one.
const char* refusalKey(int result) {
    switch (result) {
    case 1: return "s6983";
    case 2: return "s6984";
    case 3: return "s6985";
    case 4: return "s6986";
    default: return "s2122";
    }
}
}  // namespace

// Each message the matching scene handles with the least body its handler reads, sorted by id.
void cMatchScene::OnReceive(int id, char* message, int length) {
    using Handler = void (cMatchScene::*)(const char* data, int length);
    static constexpr int kInt = static_cast<int>(sizeof(int32_t));
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_ENTERCHAN, static_cast<int>(sizeof(stSC_ENTERCHAN)), &cMatchScene::receiveChannelEntry},
        {netid::SC_CREATEROOM, static_cast<int>(sizeof(ROOMINFO)), &cMatchScene::receiveRoomCreated},
        {netid::SC_ACCEPT_ENTERROOM, static_cast<int>(sizeof(ENTERROOMINFO)), &cMatchScene::PROCESS_SC_ACCEPT_ENTERROOM},
        {netid::SC_CREATE_IN_CHANNEL, 2 * kInt, &cMatchScene::receiveCreateInChannel},
        {netid::CSC_AUTO_MATCH_ROOM_INFO_ID, static_cast<int>(sizeof(CSC_AUTO_MATCH_ROOM_INFO)),
         &cMatchScene::receiveAutoMatchRoom},
        {netid::CSC_SET_MAP_ROTATION, 2 * kInt, &cMatchScene::receiveMapRotation},
        {netid::SC_RESET_TERM, kInt, &cMatchScene::receiveResetTerm},
        {netid::SC_DUAL_DECK_REFUSED, static_cast<int>(sizeof(int64_t)), &cMatchScene::receiveDualDeckRefused},
    };
    // A route added out of id order stops the build here.
    static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");
    // A length of 0 passes this test; the minimum sizes in the table are there for bodies that are
    // too short.
    if (!message || length < 0) return;
    if (auto* route = netroute::Admit(kRoutes, "cMatchScene", id, message, length))
        (this->*route->handler)(message, length);
}

// Builds the request from the choices held in the client state, so it needs no scene instance.
// Without a lobby player it returns before the end and the auto-create flag keeps its value.
void cMatchScene::SendCreateRoom() {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = lobbyPlayer();
    if (!me) return;
    ROOMINFO room{};
    room.UNum = me->GetUserInfo()->UNum;
    room.userUID = me->GetUserInfo()->userUID;
    room.mapKind = global->getSelectMapKind(true);
    room.seedType = global->getSelectSeedType();
    room.cTeamFlag = static_cast<uint8_t>(global->getSelectGameType());
    // Any game type other than 0 asks for four seats, type 0 for two.
    room.MaxUserNum = global->getSelectGameType() != 0 ? 4 : 2;
    // Secret is the inverse of the multi mode: multi sends 0, otherwise 1. The room handlers turn
    // it back with Secret == 0.
    room.Secret = global->getMatchModeMulti() ? 0 : 1;
    room.PNum = me->GetPlayerNum();
    cNet::sharedClass()->SendCS_ASK_CREATEROOM(global->getMatchModeMulti(), &room, 0, global->getDualMode());
    global->setAutoCreateRoom(false);
}

// 4006 | stSC_ENTERCHAN: i32 result (above 0: refused) | i16 group @4 | i16 channel @6
void cMatchScene::receiveChannelEntry(const char* data, int length) {
    stSC_ENTERCHAN entry{};
    if (!roommsg::ReadBody(data, length, entry)) {
        engine::logError("cMatchScene: channel entry answer of %d bytes is short", length);
        return;
    }
    const int result = entry.result;
    const int16_t group = entry.groupNum;
    const int16_t channel = entry.channelNum;
    cGlobal* global = cGlobal::sharedClass();
    // A refusal drops all three pending intents (join, create, observe). If one stayed, the next
    // successful channel entry would act on it.
    if (result > 0) {
        const int seed = global->getSelectSeedType();
        if (seed == 4 || seed == 5) cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        forgetPendingRoom();
        global->setAutoCreateRoom(false);
        global->clearEnterObserveRoomInfo();
        cMessageBox::ShowMessageBoxForPopupManager(6, refusalKey(result), "");
        return;
    }
    // The new position must be stored on success, because receiveCreateInChannel and
    // receiveAutoMatchRoom compare against it to decide whether a channel change is needed.
    global->setNowGroupNo(group);
    global->setNowChannelNo(channel);
    global->LoadRgnInfo();
    // At most one pending intent is carried out, in the order join, create, observe. A leftover
    // room number would therefore win over a create request, which is why the handlers that set
    // the create flag also forget the room.
    if (lobbyPlayer() && global->getAutoJoinRoomNum() != -1) {
        cNet::sharedClass()->SendCS_ASK_ENTERROOM(global->getAutoJoinRoomNum(), myUNum(),
                                                  global->getAutoJoinRoomNumUniqueKey(), myUID());
        // Cleared after the request, since the call above still reads the number and key.
        forgetPendingRoom();
    } else if (global->getAutoCreateRoom()) {
        // Has to precede SendCreateRoom, which passes the dual mode on to the server. Type 0 turns
        // it off, any other type turns it on.
        global->setDualMode(global->getSelectGameType() != 0);
        SendCreateRoom();
    } else if (global->getEnterObserveRoomInfo()->groupNum > 0) {
        stEnterObserveRoomInfo watched = *global->getEnterObserveRoomInfo();
        global->enterObserveRoom(watched);
    }
}

// 4200 | i32 group | i32 channel
void cMatchScene::receiveCreateInChannel(const char* data, int length) {
    int32_t group = 0, channel = 0;
    if (!readAt(data, length, 0, group) || !readAt(data, length, 4, channel)) {
        engine::logError("cMatchScene: create-in-channel message of %d bytes is short", length);
        return;
    }
    if (!lobbyPlayer()) return;
    cGlobal* global = cGlobal::sharedClass();
    // Already in the right channel, so no channel entry is needed and the room is requested at
    // once. Otherwise the intent is parked in the create flag, and receiveChannelEntry sends the
    // request once the server lets us in.
    if (group == global->getNowGroupNo() && channel == global->getNowChannelNo()) {
        SendCreateRoom();
        return;
    }
    global->setAutoCreateRoom(true);
    forgetPendingRoom();
    cNet::sharedClass()->SendCS_ASK_ENTERCHAN(group, channel, 0);
}

// 4302 | CSC_AUTO_MATCH_ROOM_INFO: i64 room key | i32 create flag | i32 group | i32 channel | i32 room number
void cMatchScene::receiveAutoMatchRoom(const char* data, int length) {
    CSC_AUTO_MATCH_ROOM_INFO info{};
    if (!roommsg::ReadBody(data, length, info)) {
        engine::logError("cMatchScene: automatic-match room of %d bytes is short", length);
        return;
    }
    if (!lobbyPlayer()) return;
    cGlobal* global = cGlobal::sharedClass();
    // Joining directly needs both the same channel and a clear create flag; a create order goes
    // through channel entry even when the channel is the current one.
    if (info.groupNum == global->getNowGroupNo() && info.channelNum == global->getNowChannelNo() &&
        info.createFlag == 0) {
        cNet::sharedClass()->SendCS_ASK_ENTERROOM(info.roomNum, myUNum(), info.roomUniqueKey, myUID());
        return;
    }
    // Leaves exactly one intent behind. For example, with create flag 0, channel 5 and room 31
    // while in channel 4, room 31 and its key are stored, channel 5 is requested, and
    // receiveChannelEntry then asks to enter room 31.
    if (info.createFlag != 0) {
        global->setAutoCreateRoom(true);
        forgetPendingRoom();
    } else {
        global->setAutoCreateRoom(false);
        global->setAutoJoinRoomNum(info.roomNum);
        global->setAutoJoinRoomNumUniqueKey(info.roomUniqueKey);
    }
    cNet::sharedClass()->SendCS_ASK_ENTERCHAN(info.groupNum, info.channelNum, 0);
}

// 4007 | ROOMINFO (229) | i32 (unused)
void cMatchScene::receiveRoomCreated(const char* data, int length) {
    ROOMINFO room{};
    if (!readAt(data, length, 0, room)) {
        engine::logError("cMatchScene: created room of %d bytes is short", length);
        return;
    }
    cGlobal* global = cGlobal::sharedClass();
    // During AI play the answer is dropped before any room or player state is touched.
    if (global->getAiPlayFlag()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->ClearOtherPlayerInfo();
    cPlayer* me = lobbyPlayer();
    if (!me) return;
    helper->SetMyPlayerInfoInGame();
    // Clears the team and join state left in the match state by an earlier room.
    setMatchState(me, offsetof(PLAYSTATE, Team), 0);
    setMatchState(me, offsetof(PLAYSTATE, JoinState), 0);
    *global->getRoomInfo() = room;
    // The choices are taken back from the room the server created, so the client state follows the
    // server's values and not the ones that were requested.
    global->setMatchModeMulti(room.Secret == 0);
    global->setSelectGameType(static_cast<char>(room.cTeamFlag));
    global->setSelectSeedType(int{room.seedType});
    // For seed types 4 to 6 the class select scene is told which one was entered last. The cast
    // gives null when no such scene is there, and the step is skipped.
    if (room.seedType >= 4 && room.seedType <= 6)
        if (auto* channels = dynamic_cast<cClassSelectScene*>(
                cSceneManager::sharedClass()->GetSceneBase(SCENE_CLASS_SELECT)))
            channels->updateLastEnterSeedTAG(int{room.seedType});
    global->setSelectMapKind(int{room.mapKind});
    // The creator takes position 0, so my position and the first position coincide.
    helper->setNo1PosPNum(0);
    helper->setMyPosPNum(0);
    giveServerNumbers();
    global->setMasterPlayerUID(myUID());
    const int mine = me->GetPlayerNum();
    ROOMINFO* stored = global->getRoomInfo();
    // The player number indexes the four seats of the stored room, so a value outside 0 to 3 must
    // not reach the array. The seat is edited as a copy and then written back whole.
    if (mine >= 0 && mine < 4) {
        stROOM_PLAYER_INFO seat = stored->PlayerInfo[mine];
        seat.bExist = 1;
        seat.cGender = me->GetUserInfo()->Sex != 0 ? 1 : 0;
        seat.tUserMoney = me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(kCurrencyMoney));
        seat.sPoint = me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(kCurrencySocial));
        seat.sPoint_P = me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(kCurrencySocialPaid));
        stored->PlayerInfo[mine] = seat;
    }
    // The creator of a team room starts in team 1; later arrivals are placed by chooseTeam.
    if (room.cTeamFlag == kTeamRoom) cNet::sharedClass()->SendCS_SELECT_TEAM(myUNum(), mine, 1);
    global->setBeforeExp(int{me->GetUserInfo()->exp});
    global->setIsFirstAcceptRoom(true);
    // A one-time request: it is cleared here whether or not the room scene was found, so the next
    // created room does not inherit it.
    if (global->m_bIsAutoMatchFromLosingStreak) {
        if (auto* roomScene = dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_ROOM)))
            roomScene->setSkipStartEffect(true);
        global->m_bIsAutoMatchFromLosingStreak = false;
    }
    cSceneManager::sharedClass()->ChangeScene(SCENE_ROOM, [] { cGlobal::sharedClass()->ClearChatList(); });
}

// 4008 | ENTERROOMINFO (11,927): ROOMINFO @0 | USERINFO[4] @229 | PLAYSTATE[4] @11057 |
//        stETC_ROOM_INFO @11413 | the game scene's extras
void cMatchScene::PROCESS_SC_ACCEPT_ENTERROOM(const char* data, int length) {
    // A longer message is accepted and its surplus ignored, as only the size of the record is
    // copied.
    if (!data || length < static_cast<int>(sizeof(ENTERROOMINFO))) {
        engine::logError("cMatchScene: accepted room of %d bytes is short of %zu", length, sizeof(ENTERROOMINFO));
        return;
    }
    cPlayer* me = lobbyPlayer();
    if (!me) return;
    // Kept on the heap because a record of nearly 12 KB is large for a stack frame.
    auto info = std::make_unique<ENTERROOMINFO>();
    std::memcpy(info.get(), data, sizeof(ENTERROOMINFO));
    cGlobal* global = cGlobal::sharedClass();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->SetMyPlayerInfoInGame();
    const int64_t mine = myUID();
    int master = -1, myIndex = -1;
    // Finds the server entries of the room's master and of me. Second pieces are skipped, so a
    // player with two entries resolves to the first piece. With user ids 7, 7, 9, 9, where entries
    // 1 and 3 are second pieces, master 7 gives 0 and my id 9 gives 2.
    for (int i = 0; i < 4; ++i) {
        if (playStateOf(*info, i).cDualControl == kSecondPiece) continue;
        const int64_t uid = info->userInfo[i].userUID;
        if (master < 0 && uid == info->roomInfo.userUID) master = i;
        if (myIndex < 0 && uid == mine) myIndex = i;
    }
    setMatchState(me, offsetof(PLAYSTATE, JoinState), 0);
    if (master < 0 || myIndex < 0 || (master == myIndex && !global->getDualMode())) {
        cNet::sharedClass()->SendCS_ASK_OUTROOM(global->getRoomInfo()->RoomNum, myUNum(), mine);
        global->setMasterPlayerUID(-1);
        return;
    }
    setMatchState(me, offsetof(PLAYSTATE, Team), 0);
    global->setMasterPlayerUID(int64_t{info->userInfo[master].userUID});
    *global->getRoomInfo() = info->roomInfo;
    *global->getEtcRoomInfo() = info->stEtcRoomInfo;
    // Compares with the invited room's key, so it must run before that key is reset on the next
    // line.
    if (info->roomInfo.nUniqueKey == global->getInviteRoomUnique()) global->setIsAutoMatching(false);
    global->setInviteRoomUnique(-1);
    global->setMatchModeMulti(info->roomInfo.Secret == 0);
    global->setSelectGameType(static_cast<char>(info->roomInfo.cTeamFlag));
    global->setSelectSeedType(int{info->roomInfo.seedType});
    global->setSelectMapKind(int{info->roomInfo.mapKind});
    // From here on two numberings are in use: server entry i and client slot. My position is set
    // first, before the helper is asked to translate between them.
    helper->setMyPosPNum(myIndex);
    helper->setNo1PosPNum(helper->GetPNum_ByServPN(0));
    // Empties the other slots before the loop fills them, so nobody from an earlier room stays in
    // a seat that is now vacant.
    helper->ClearOtherPlayerInfo();
    giveServerNumbers();
    for (int i = 0; i < 4; ++i) {
        // A user id of 0 or less marks an empty entry.
        if (info->userInfo[i].userUID <= 0) continue;
        const int slot = helper->GetPNum_ByServPN(i);
        cPlayer* player = helper->GetPlayerInfo(slot);
        if (!player) continue;
        // Slot 0 keeps its own player information and takes just the match state below; the other
        // slots get both from the message.
        if (slot != 0) {
            player->SetClientSlot(slot);
            helper->SetPlayerInfo(slot, &info->userInfo[i]);
        }
        std::memcpy(player->GetMatchState(), info->playState[i], cPlayer::kMatchStateSize);
    }
    // Must follow the loop, because chooseTeam counts the teams in the match states copied there.
    if (info->roomInfo.cTeamFlag == kTeamRoom && info->roomInfo.State == kRoomWait) chooseTeam(*info, myIndex);
    global->setBeforeExp(int{me->GetUserInfo()->exp});
    // AI play survives entry into an automatic single room only; any other room turns it off.
    if (global->getAiPlayFlag() && info->roomInfo.cTeamFlag != kAutoSingleRoom) global->setAiPlayFlag(false);
    global->setIsFirstAcceptRoom(true);
    cSceneManager* scenes = cSceneManager::sharedClass();
    const int seed = info->roomInfo.seedType;
    // Seed types 4 to 6 do not go to the room scene from here, and neither does a client that is
    // already loading a game. A running out-game script is skipped before the change.
    if (scenes->getCurSceneID() != SCENE_INGAMELOADING && seed != 4 && seed != 5 && seed != 6) {
        if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) g_pScriptSystem->InGameSkipProcess();
        scenes->ChangeScene(SCENE_ROOM);
    }
    // The current scene is asked for again because the change above may have been left out or may
    // just have been made. Ready is sent for a non-master whose entry does not show it yet.
    if (scenes->getCurSceneID() == SCENE_ROOM && master != myIndex &&
        playStateOf(*info, myIndex).cReadyState == 0)
        cNet::sharedClass()->SendCS_READY(myUNum(), myIndex, 1);
    global->ClearChatList();
    global->setAutoJoinCount(0);
}

// The team of a player joining a waiting team room: a dual-control player (two entries of
// mine) goes to the smaller team, anyone else to team 1 while it has room for them.
void cMatchScene::chooseTeam(const ENTERROOMINFO&, int myIndex) {
    // Counts from the helper's slots, my own entries included. Players whose team is neither 1 nor
    // 2 add to no count.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int64_t mine = myUID();
    int entriesOfMine = 0, team1 = 0, team2 = 0;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        cPlayer* player = helper->GetPlayerInfo(slot);
        if (!player || player->GetUserInfo()->userUID <= 0) continue;
        if (player->GetUserInfo()->userUID == mine) ++entriesOfMine;
        const uint8_t team = player->GetMatchState()[offsetof(PLAYSTATE, Team)];
        if (team == 1) ++team1;
        if (team == 2) ++team2;
    }
    char team = 0;
    // With two entries of mine, counts of 2 and 0 give team 2, and a tie gives team 1. With a
    // single entry, team 1 is taken while it counts 0 or 1 players, and team 2 from 2 on.
    if (entriesOfMine == 2)
        team = team1 <= team2 ? 1 : 2;
    else
        team = team1 <= 1 ? 1 : 2;
    cNet::sharedClass()->SendCS_SELECT_TEAM(myUNum(), myIndex, team);
}

// 8179 | i32 today count | i32 tomorrow count | today × MAP_ROTATION_IN_DAY (80) | tomorrow × 80
void cMatchScene::receiveMapRotation(const char* data, int length) {
    int32_t today = 0, tomorrow = 0;
    if (!readAt(data, length, 0, today) || !readAt(data, length, 4, tomorrow)) {
        engine::logError("cMatchScene: map rotation of %d bytes is short", length);
        return;
    }
    // Cannot wrap below zero: both reads above succeeded, so length is at least 8.
    const size_t remaining = static_cast<size_t>(length) - 8;
    // Negative counts are ruled out before the casts. The sum is then checked against the body: 3
    // records today and 2 tomorrow need 5 * 80 = 400 bytes after the counts, so a length of at
    // least 408.
    if (today < 0 || tomorrow < 0 ||
        (static_cast<size_t>(today) + static_cast<size_t>(tomorrow)) * kRotationRecord > remaining) {
        engine::logError("cMatchScene: map rotation counts %d and %d do not fit %d bytes", today, tomorrow, length);
        return;
    }
    // Stands before the clear, so the rotation already held is kept when the inventory is not
    // ready.
    if (!matchInventoryReady()) return;
    auto* rotation = cGlobal::sharedClass()->getMapRotationInDay();
    rotation->clear();
    size_t offset = 8;
    // Day 0 is today and day 1 tomorrow, and that number is the key of the stored record. The
    // offset runs on across both days because tomorrow's records follow today's directly.
    for (int day = 0; day < 2; ++day) {
        const int count = day == 0 ? today : tomorrow;
        for (int i = 0; i < count; ++i, offset += kRotationRecord) {
            MAP_ROTATION_IN_DAY record{};
            std::memcpy(&record, data + offset, kRotationRecord);
            rotation->insert({day, record});
        }
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The stored rotation is updated in any scene; a redraw is needed just for the two scenes
    // handled here.
    if (scenes->getCurSceneID() == SCENE_MATCH) {
        updateRotationMap();
    } else if (scenes->getCurSceneID() == SCENE_CLASS_SELECT) {
        if (auto* channels = dynamic_cast<cClassSelectScene*>(scenes->getCurScene()))
            channels->updateBySC_SET_MAP_ROTATION();
    }
}

// 8180 | i32 minutes
void cMatchScene::receiveResetTerm(const char* data, int length) {
    int32_t minutes = 0;
    if (!readAt(data, length, 0, minutes)) {
        engine::logError("cMatchScene: reset term of %d bytes is short", length);
        return;
    }
    // Multiplied in 64 bits and then clamped to the int range. 1,440 minutes give 86,400 seconds,
    // while 40,000,000 minutes would give 2,400,000,000 and are held at 2,147,483,647.
    const int64_t term = static_cast<int64_t>(minutes) * 60;
    TERM_REWARD_EVENT_ONDAY_RESET_TERM =
        static_cast<int>(term > INT32_MAX ? INT32_MAX : (term < INT32_MIN ? INT32_MIN : term));
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_MATCH) updateRotationMap();
}

// 8268 | i64 user id
void cMatchScene::receiveDualDeckRefused(const char* data, int length) {
    int64_t uid = 0;
    if (!readAt(data, length, 0, uid)) {
        engine::logError("cMatchScene: dual deck refusal of %d bytes is short", length);
        return;
    }
    // Done whichever user the message names; the notice about the dual deck is shown only when the
    // id is mine.
    cSceneManager::sharedClass()->BuildIndicator(false);
    if (uid == myUID()) cUtil::showNotSettingDualDeckMessage();
}
