// The match scene's game start and re-entry after a reconnect.
#include <cstring>
#include <memory>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CSceneGame.h"
#include "wire/MessageRoutes.h"
#include "cInGameHelper.h"
#include "client/cNet.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "engine/Log.h"

namespace {
constexpr int kEventGoldFever = 87;
constexpr int kEventRankPointFever = 88;

// A server seat counts as taken from UID 1 upwards; 0 or a negative UID marks an empty seat.
bool occupied(const ENTERROOMINFO& info, int s) { return info.userInfo[s].userUID >= 1; }
// A first play state value of 2 means the player is out of this match, even though the seat still
// carries a UID.
bool gone(const ENTERROOMINFO& info, int s) { return info.playState[s][0] == 2; }

// Reads the lobby record, not in-game slot 0, because slot 0 holds somebody else while a game is
// watched. Returns 0 without a lobby record, so callers test for a value above 0 before comparing
// seats.
int64_t myUID() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo()->userUID : 0;
}

// This device's server seat in the record (-1 when it is not there).
int mySeat(const ENTERROOMINFO& info) {
    const int64_t uid = myUID();
    for (int s = 0; s < 4; ++s)
        if (uid > 0 && occupied(info, s) && info.userInfo[s].userUID == uid) return s;
    return -1;
}

}  // namespace

// Two numberings meet here: s is the server's seat, slot the place on this device. With viewSeat
// 2, server seat 2 is the one shown as slot 0, and the helper derives the other slots from that.
void CSceneGame::_setPlayerEnterRoomInfo(const ENTERROOMINFO& info, int viewSeat) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // When viewSeat is negative and this device is not in the record either, myPos is -1 and the
    // helper keeps the mapping it already had.
    const int myPos = viewSeat >= 0 ? viewSeat : mySeat(info);
    // The record tells where this device sits; the helper maps every seat from it.
    if (myPos >= 0) helper->setMyPosPNum(myPos);
    for (int s = 0; s < 4; ++s) {
        // An empty seat is skipped, not cleared, so whatever its slot held stays. Callers have to
        // reset the helper or the players beforehand.
        if (!occupied(info, s)) continue;
        const int slot = helper->GetPNum_ByServPN(s);
        cPlayer* player = helper->GetPlayerInfo(slot);
        if (!player) continue;
        player->SetNewPlayer(&info.userInfo[s]);
        player->SetClientSlot(slot);
        std::memcpy(player->GetMatchState(), info.playState[s], cPlayer::kMatchStateSize);
        cPlayer::EnterRoomValues& values = player->GetEnterRoomValues();
        // The sizes come from the destination arrays, so the record's rows must be at least as
        // long as the player's.
        std::memcpy(values.rowA, info.slotValuesA[s], sizeof values.rowA);
        std::memcpy(values.rowB, info.slotValuesB[s], sizeof values.rowB);
        values.single = info.slotValue[s];
        std::memcpy(values.pairA, info.slotPairA[s], sizeof values.pairA);
        std::memcpy(values.pairB, info.slotPairB[s], sizeof values.pairB);
        // strnlen stops at the field's size, so a name that fills the whole field without a
        // terminating zero is still read within bounds.
        values.familyName.assign(info.familyName[s], strnlen(info.familyName[s], sizeof info.familyName[s]));
        // Dual mode is only ever switched on here; a value other than 1 leaves the global mode
        // unchanged.
        if (slot == 0 && info.userInfo[s].m_bActiveDualControl == 1) cGlobal::sharedClass()->setDualMode(true);
    }
}

// Must run after the players are filled, since each slot's UID decides whether its sets are
// applied.
void CSceneGame::applyPrivateSets() {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    for (int slot = 0; slot < 4; ++slot) {
        const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
        if (player && player->GetUserInfo()->userUID > 0) lucky->applyPrivateSetLuckyItemForInGame(slot);
    }
}

// Order matters: the room and seed go into the global state first, then the helper is reset, and
// only then are the seats filled and the lucky-item sets applied to them.
void CSceneGame::ReceiveEnterRoom(const ENTERROOMINFO& info) {
    cGlobal* global = cGlobal::sharedClass();
    if (ROOMINFO* room = global->getRoomInfo()) *room = info.roomInfo;
    if (stETC_ROOM_INFO* etc = global->getEtcRoomInfo()) *etc = info.stEtcRoomInfo;
    const int seed = info.roomInfo.seedType;
    global->setSelectSeedType(seed);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->Init();
    if (global->GetMyPlayerInfoInLobby()) helper->SetMyPlayerInfoInGame();
    // The fever events (gold 87, rank points 88) count for this match when they run now.
    if (cPlayer* me = helper->GetMyPlayerInfoInGame())
        me->SetEventBonusFlag(global->checkEventEnableByAccomplish(kEventGoldFever) ||
                              global->checkEventEnableByAccomplish(kEventRankPointFever));
    _setPlayerEnterRoomInfo(info);
    applyPrivateSets();
    // The board global is read when the callback runs, not when the change is requested, so the
    // start info goes to the board that exists at that moment.
    cSceneManager::sharedClass()->ChangeScene(SCENE_INGAME, [] {
        if (CObjectBoard* shown = g_pObjBoard) shown->BOARD_SET_STARTINFO(0, nullptr, true);
    });
    // A new match may give both warnings again; ReceiveReEnterRoom leaves these flags as they are.
    setFewTurnsWarned(false);
    setLittleTimeWarned(false);
}

void CSceneGame::ReceiveReEnterRoom(const ENTERROOMINFO& info) {
    cGlobal* global = cGlobal::sharedClass();
    const int64_t masterUID = info.stEtcRoomInfo.masterUID();
    const int64_t uid = myUID();
    int mine = -1;
    int master = -1;
    for (int s = 0; s < 4; ++s) {
        // Players who are out of the match do not count, so a device whose own player is out, or
        // whose master is, ends in the leave branch below.
        if (!occupied(info, s) || gone(info, s)) continue;
        if (uid > 0 && info.userInfo[s].userUID == uid) mine = s;
        if (info.userInfo[s].userUID == masterUID) master = s;
    }
    // Decided before any room or player data is overwritten, so a refused re-entry changes nothing
    // but the master UID.
    if (mine < 0 || master < 0) {
        engine::log("CSceneGame: re-entry without my seat or the master's; leaving the room");
        if (const cPlayer* me = global->GetMyPlayerInfoInLobby()) {
            const ROOMINFO* room = global->getRoomInfo();
            // The room number already held is preferred; the record's number serves only when
            // there is no room record.
            cNet::sharedClass()->SendCS_ASK_OUTROOM(room ? room->RoomNum : info.roomInfo.RoomNum, me->GetUserInfo()->UNum,
                                                    me->GetUserInfo()->userUID);
        }
        global->setMasterPlayerUID(0);
        return;
    }
    global->setReconnected(true);
    global->setMasterPlayerUID(masterUID);
    ROOMINFO* room = global->getRoomInfo();
    if (room) {
        *room = info.roomInfo;
        global->setSelectGameType(static_cast<char>(room->cTeamFlag));
        // Keeps the player count within the four slots: 0 or 1 becomes 2, and 6 becomes 4.
        if (room->MaxUserNum < 2) room->MaxUserNum = 2;
        if (room->MaxUserNum > 4) room->MaxUserNum = 4;
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Slot 0 is left out because it is this device's own player; passing mine as the view seat
    // below puts that player there again.
    for (int slot = 1; slot < 4; ++slot)
        if (cPlayer* other = helper->GetPlayerInfo(slot)) other->ClearPlayerProcess();
    _setPlayerEnterRoomInfo(info, mine);
    // Needs the seat mapping that _setPlayerEnterRoomInfo has just set. Players who are out get
    // their seat number too, as only occupancy is tested.
    for (int s = 0; s < 4; ++s) {
        if (!occupied(info, s)) continue;
        if (cPlayer* player = helper->GetPlayerInfo(helper->GetPNum_ByServPN(s))) player->SetPlayerNum(s);
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Here the scene restarts in place instead of going through the scene manager, so the popup
    // has to be carried over by hand.
    if (scenes->IsStayReconnected()) {
        engine::Node* popup = getChildByFrontBitTag(0x10000000);
        if (popup) {
            // The extra reference keeps the popup alive while it has no parent, and removal
            // without cleanup keeps its actions and schedules.
            popup->retain();
            popup->removeFromParentAndCleanup(false);
        }
        EndScene(SCENE_INGAME);
        StartScene();
        if (CObjectBoard* shown = g_pObjBoard) shown->BOARD_SET_STARTINFO(0, this, true);
        if (popup) {
            // The popup returns with its old z-order and tag, so lookups by tag still find it. The
            // new parent holds its own reference, and release gives back the one taken above.
            addChild(popup, popup->getLocalZOrder(), popup->getTag());
            popup->release();
        }
        refreshAfterStart();
        return;
    }
    scenes->ChangeScene(SCENE_INGAME, [this] {
        if (CObjectBoard* shown = g_pObjBoard) shown->BOARD_SET_STARTINFO(0, nullptr, true);
        refreshAfterStart();
    });
}

void CSceneGame::refreshAfterStart() {
    applyPrivateSets();
    if (CObjectBoard* shown = g_pObjBoard) {
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        // The time left is split into minutes and seconds: 125 gives 2 and 5. Without a room
        // record both are 0.
        const int seconds = room ? room->shLeftGameTimeSec : 0;
        shown->setRemainTime(seconds / 60, seconds % 60);
        shown->BOARD_CHANGE_PANNEL_TIME(0, this);
        shown->BOARD_CHANGE_PANNEL_TURN(0, this);
    }
    // The popup bit 0x10000000 that a restart in place carries over is not in this list.
    for (int bits : {0x4000, 0x40000, 0x80000, 0x400000, 0x100000}) removeChildByFrontBitTag(bits);
}

// Body layout: the room record, a 4-byte value, the 8-byte watched UID, a 2-byte count, then the
// observer records. The count therefore sits 12 bytes after the room record and the list 14 bytes
// after it.
void CSceneGame::ReceiveObserveAccepted(const char* body, int bodyLength) {
    constexpr int kHead = static_cast<int>(sizeof(ENTERROOMINFO));
    constexpr int kCountAt = kHead + 4 + 8;
    uint16_t count = 0;
    // The fixed part must be complete before the count can be read.
    if (!body || bodyLength < kCountAt + 2) {
        netroute::LogRefusal("CSceneGame: observer entry of %d bytes ignored", bodyLength);
        return;
    }
    std::memcpy(&count, body + kCountAt, sizeof count);
    // With 3 observers the body needs the room record, 14 bytes and three observer records. Longer
    // bodies are accepted and the surplus is ignored.
    if (kCountAt + 2 + static_cast<int>(count) * kObserverRecordSize > bodyLength) {
        engine::log("CSceneGame: observer entry lists %d observers in %d bytes; ignored", count, bodyLength);
        return;
    }
    auto info = std::make_unique<ENTERROOMINFO>();
    std::memcpy(info.get(), body, sizeof(ENTERROOMINFO));
    int32_t observerValue = 0;
    int64_t watchedUID = 0;
    std::memcpy(&observerValue, body + kHead, sizeof observerValue);
    std::memcpy(&watchedUID, body + kHead + 4, sizeof watchedUID);

    cGlobal* global = cGlobal::sharedClass();
    // Emptied first, so that observers of an earlier entry do not remain beside the new ones.
    global->clearObserveUserList();
    for (int i = 0; i < count; ++i) {
        JOIN_OBSERVE_GAME_PLAYER_INFO record{};
        // Records are kObserverRecordSize apart, the step the length check used, so sizeof record
        // must not exceed it.
        std::memcpy(&record, body + kCountAt + 2 + i * kObserverRecordSize, sizeof record);
        global->addObserveUserInfo(record);
    }
    global->ClearChatList();
    global->setObserverValue(observerValue);

    int watchedSeat = -1;
    for (int s = 0; s < 4; ++s)
        if (occupied(*info, s) && info->userInfo[s].userUID == watchedUID) watchedSeat = s;
    // Without a lobby record or the watched player's seat no room or player data is taken over;
    // the observer list, chat list and observer value have already been replaced by then.
    if (!global->GetMyPlayerInfoInLobby() || watchedSeat < 0) {
        global->setWatchedPlayerUID(0);
        return;
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The watched player takes slot 0: the account's own record must not be filled with it.
    helper->InitMyPlayerInfoInGame();
    helper->Init();
    helper->ClearIngameFlag();
    global->setWatchingObserveGame(true);
    global->setWatchedPlayerUID(watchedUID);
    if (ROOMINFO* room = global->getRoomInfo()) {
        *room = info->roomInfo;
        global->setSelectGameType(static_cast<char>(room->cTeamFlag));
        const int seed = room->seedType;
        global->setSelectSeedType(seed);
    }
    if (stETC_ROOM_INFO* etc = global->getEtcRoomInfo()) *etc = info->stEtcRoomInfo;
    // Unlike a re-entry this clears slot 0 as well, because the watched player is about to take
    // it.
    for (int slot = 0; slot < 4; ++slot)
        if (cPlayer* other = helper->GetPlayerInfo(slot)) other->ClearPlayerProcess();
    _setPlayerEnterRoomInfo(*info, watchedSeat);
    for (int s = 0; s < 4; ++s) {
        if (!occupied(*info, s)) continue;
        if (cPlayer* player = helper->GetPlayerInfo(helper->GetPNum_ByServPN(s))) player->SetPlayerNum(s);
    }
    // The watched game's result counts my points and tickets from here.
    const USERINFO* own = global->GetMyPlayerInfoInLobby()->GetUserInfo();
    // Taken from the lobby record, as slot 0 now describes the watched player.
    const int beginPoints = own->sendSPointExp;
    const int beginTickets = own->characterTicketCount;
    global->setBeginObserveSPointExp(beginPoints);
    global->setBeginObserveTicketCount(beginTickets);
    // A map still to download: the player is asked to fetch it, and the watch goes no further.
    if (const ROOMINFO* room = global->getRoomInfo(); room && mapres::packs()->isNeedMapDownload(room->mapKind)) {
        MapResDownloadUI::showMessageBox_NeedMapResDownload();
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto restart = [this] { refreshAfterStart(); };
    // Already in the match scene, the server is told at once that loading is done; otherwise the
    // change goes through the loading scene and nothing is sent here.
    if (scenes->getCurSceneID() == SCENE_INGAME) {
        cNet::sharedClass()->SendCS_ASK_DONE_OBSERVE_LOAD();
        // This device watches too: its own observer record joins the list.
        const USERINFO* mine = global->GetMyPlayerInfoInLobby()->GetUserInfo();
        // Zero-initialised, so every field other than the UID and nickname stays 0.
        JOIN_OBSERVE_GAME_PLAYER_INFO me{};
        me.userUID = mine->userUID;
        std::memcpy(me.NickName, mine->NickName, sizeof me.NickName);
        global->addObserveUserInfo(me);
        scenes->ChangeScene(SCENE_INGAME, restart);
    } else {
        scenes->ChangeScene(SCENE_INGAMELOADING, restart);
    }
}

// The board gets its start info before the refresh sets time and panels, the same order as in a
// re-entry, and the server hears that loading is done only after both.
void CSceneGame::setObserveMode() {
    if (CObjectBoard* shown = g_pObjBoard) shown->BOARD_SET_STARTINFO(0, this, true);
    refreshAfterStart();
    cNet::sharedClass()->SendCS_ASK_DONE_OBSERVE_LOAD();
}
