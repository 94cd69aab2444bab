/*
 * Runs the taxi map's side of a match. OnReceive lets the base handle a server message first, then
 * looks up a handler by id and checks the body size before calling it. The handlers turn server
 * player numbers into client slots and drive the taxi, pieces, board and HUDs. The one taxi in
 * m_taxi is the state they share: SC_TAXI_INFO creates and replaces it, and rides move it. A bonus
 * game whose starter isn't riding yet is parked in m_pendingBonus until the taxi's get-in callback
 * opens it.
 */
#include "TaxiMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "TaxiMapBlock.h"
#include "TaxiMapBoard.h"
#include "TaxiMapMiniGame.h"
#include "TaxiMapObjectTaxi.h"
#include "TaxiMapPlayer.h"
#include "TaxiMapPopups.h"
#include "TaxiMapResult.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "engine/Log.h"

namespace {

using Handler = void (TaxiMap::*)(const char* body, int length);

constexpr int kBoardSquares = 32;
// This is the least body length the dispatcher accepts, which is what lets the handler read the
// four bytes at offset 4 without a check of its own.
constexpr int kTurnStateSize = 17;
// 20007: the server number, then the buff state whose byte 9 asks for the lap count at once.
constexpr int kBuffStateSize = 11;
constexpr int kPassCntInstantUpdateAt = 9;
constexpr int kTurnChangeSize = 16;
// 8033: owner and target server numbers, a square, the skill record at 12, a float and a value.
constexpr int kSkillActiveSize = 52;
constexpr int kSkillActiveRecordAt = 12;
constexpr int kSkillRacerFlag = 187;

cInGameHelper* helper() { return cInGameHelper::sharedClass(); }

// Copied byte by byte because an offset into a message body need not be aligned for an integer.
// The caller must have checked the length.
int32_t int32At(const char* body, int offset) {
    int32_t value = 0;
    std::memcpy(&value, body + offset, sizeof(value));
    return value;
}

bool joined(int slot) { return helper()->CheckPlayer(slot, false); }

}  // namespace

TaxiMap::~TaxiMap() {
    // Gives back the reference that keepTaxi took.
    if (m_taxi) m_taxi->release();
}

TaxiMap* TaxiMap::node() { return mapfactory::initialised(new (std::nothrow) TaxiMap()); }

// ---- the map's objects ----

TaxiMap* TaxiMap::getMapProcess() {
    // Also null while another map's process is running, because of the cast, so the static getters
    // built on it need no map check of their own.
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* scene = data ? data->getSceneGame() : nullptr;
    return scene ? dynamic_cast<TaxiMap*>(scene->getMapProcess()) : nullptr;
}

TaxiMapBoard* TaxiMap::getMapBoard() { return dynamic_cast<TaxiMapBoard*>(g_pObjBoard); }

TaxiMapPlayer* TaxiMap::getMapPlayer(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data || !helper()->CheckPlayer(slot, false)) return nullptr;
    return dynamic_cast<TaxiMapPlayer*>(data->getObjectPlayer(slot));
}

TaxiMapBlock* TaxiMap::getMapBlock(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    const stMapRgnInfo* map = CInGameData::getMapData();
    // A square of -1 or one past the region's count gives null here, before the block is asked
    // for.
    if (!data || !map || square < 0 || square >= map->i64BlockCount) return nullptr;
    return dynamic_cast<TaxiMapBlock*>(data->getObjectBlock(square));
}

TaxiMapObjectTaxi* TaxiMap::getTaxi() {
    // Static, so it reaches the taxi through the running process. The pointer is borrowed:
    // keepTaxi can release the taxi on the next create message, so it shouldn't be stored without
    // a retain.
    TaxiMap* process = getMapProcess();
    return process ? process->m_taxi : nullptr;
}

void TaxiMap::keepTaxi(TaxiMapObjectTaxi* taxi) {
    // Keeping the same taxi again must not change its count. Otherwise the new one is retained
    // first, and m_taxi already points to it when the old one is released, so nothing run by that
    // release finds a dying taxi in the field.
    if (taxi == m_taxi) return;
    if (taxi) taxi->retain();
    TaxiMapObjectTaxi* old = m_taxi;
    m_taxi = taxi;
    if (old) old->release();
}

int TaxiMap::getOptWinLapCount() {
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    if (!room) return 0;
    // The default for rooms that match none of the cases below. The team flag wins over the head
    // count: four players in teams read kOptWinLapsTeam, and four without teams read kOptWinLaps4.
    int index = kOptWinLaps2;
    if (room->cTeamFlag == 1) index = kOptWinLapsTeam;
    else if (room->startUserNum == 3) index = kOptWinLaps3;
    else if (room->startUserNum == 4) index = kOptWinLaps4;
    const int64_t value = global->GetOptionGroupValue(kOptionGroupMap, index);
    // A negative option value becomes 0, the same result as having no room.
    return value < 0 ? 0 : static_cast<int>(value);
}

// The high byte is dropped: a count field of 0x0203 gives 3 laps. A null player counts as 0.
int TaxiMap::lapCountOf(const cPlayer* player) {
    // The buff state keeps the pass-start count in the low byte of its count field.
    return player ? static_cast<uint8_t>(static_cast<uint16_t>(player->GetBuffStateCount()) & 0xFF) : 0;
}

bool TaxiMap::ShowTaxiReverseMarks(CObjectPlayer* piece) {
    auto* taxiPiece = dynamic_cast<TaxiMapPlayer*>(piece);
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!taxiPiece || !room || room->mapKind != 17) return false;
    cPlayer* player = helper()->GetPlayerInfo(taxiPiece->getPnum());
    if (!player || player->GetGoldenKeyState()[cPlayer::kGkMoveReverseKind] != 1) return false;
    // The mark on the start square is optional; the piece gets its own mark, and the result is
    // true, without it.
    if (TaxiMapBlock* start = getMapBlock(0)) start->SetStartBlockGKReverseEffect(true);
    taxiPiece->PLAYER_ADD_TAXI_MAP_MOVE_REVERSE_EFFECT(0, taxiPiece);
    return true;
}

void TaxiMap::BOARD_ARRIVAL_MARK_LANDMARK(int slot, int square) {
    TaxiMapBoard* board = getMapBoard();
    if (!board || !m_taxi) return;
    // Only a passenger's arrival uses the taxi mark; for other slots the mark passed on is null.
    CCZqSpriteACT* mark = m_taxi->IsPassenger(slot) ? board->GetTaxiArrivalMark() : nullptr;
    board->BOARD_ARRIVAL_MARK(0, this, square, 1, slot, mark);
}

engine::Node* TaxiMap::createResultPopup() { return TaxiMapResult::node(); }

// ---- set-up ----

void TaxiMap::initMustVisibleMsg() {
    CMessenger* messenger = CMessenger::sharedClass();
    // Cleared first, so the list ends up with exactly the ids added here.
    messenger->clearMustProcessMsg();
    for (int id : {357, 358, 350, 351, 352, 353, 354, 355, 359, 360, 361}) messenger->addMustProcessMsg(id);
}

void TaxiMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay20.mp3", "Music/GamePlayTXAfter.mp3",
                           {"Sound/voice/TX_ChanceCardAtt_A01.mp3", "Sound/voice/TX_ChanceCardWantCity_A01.mp3",
                            "Sound/voice/TX_TakeOver1_A01.mp3", "Sound/voice/TX_TakeOver1_A02.mp3",
                            "Sound/voice/TX_TakeOver2_A01.mp3", "Sound/voice/TX_WorldTour_A01.mp3"}});
}

void TaxiMap::OnMessage(defaulTel* tel) {
    if (!baseTelegram(tel) || tel->msgId != kTelTaxiMiniGame) return;
    SScBettingMacau record{};
    // The record is copied out of raw telegram bytes, so a short one must be turned away first. A
    // longer one passes and its tail is ignored.
    if (tel->argSize() < sizeof(record)) {
        engine::log("TaxiMap: bonus-game telegram of %d bytes; ignored", static_cast<int>(tel->argSize()));
        return;
    }
    std::memcpy(&record, tel->args(), sizeof(record));
    // The wait is over once the telegram arrives, so the delay is 0; a positive one would post it
    // again.
    RECV_NET_TAXI_MINIGAME(0, tel->sender, &record);
}

// ---- the bonus game ----

void TaxiMap::PROCESS_SC_BETTING_MACAU(const char* body, int length) {
    SScBettingMacau record{};
    if (!readRecord(body, length, &record, "TaxiMap: bonus start")) return;
    CInGameData* data = CInGameData::instanceIfAny();
    // An earlier bonus game is removed before the checks that follow, so it goes even when the new
    // one isn't started.
    if (CStateMachine* scene = skillmsg::sceneNode()) scene->removeChildByFrontBitTag(kFrontMiniGame);
    if (!data || !skillmsg::sceneLink() || skillmsg::invisibleProcess()) return;
    const int starter = helper()->GetPNum_ByServPN(record.iSvrPNum);
    // The first reward key carries the second player's server number in this game.
    const int second = helper()->GetPNum_ByServPN(record.iMacauRewardKey[0]);
    if (starter < 0 || second < 0) return;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const stMapRgnInfo* region = table && room ? table->GetMapRgnInfo(room->mapKind) : nullptr;
    if (!region) return;
    // The region record's square count is the 32-bit field at +4.
    const int32_t count = static_cast<int32_t>(static_cast<uint64_t>(region->i64BlockCount) & 0xFFFFFFFFu);
    CObjectPlayer* secondPiece = data->getObjectPlayer(second);
    const int square = secondPiece ? secondPiece->getCurBlockNum() : -1;
    if (square < 0 || square >= count) return;
    CObjectPlayer* starterPiece = data->getObjectPlayer(starter);
    if (starterPiece) starterPiece->PLAYER_DELETE_ALARM(0, this, false);
    TaxiMapPlayer* piece = getMapPlayer(starter);
    if (!m_taxi || !piece) return;
    // With the starter already in the taxi, the game opens at once. Otherwise it has to wait for
    // the pick-up, and the get-in callback opens it.
    if (piece->isRiding()) {
        RECV_NET_TAXI_MINIGAME(0, this, &record);
        return;
    }
    // The callback runs after this method has returned, so it needs a member copy and not the
    // local record.
    m_pendingBonus = record;
    m_taxi->setGetInCallback([this] { RECV_NET_TAXI_MINIGAME(0, this, &m_pendingBonus); });
}

void TaxiMap::PROCESS_SC_BETTING_MACAU_RESULT(const char* body, int length) {
    SScBettingMacauResult record{};
    if (!readRecord(body, length, &record, "TaxiMap: bonus result")) return;
    CStateMachine* scene = skillmsg::sceneNode();
    if (!scene || skillmsg::invisibleProcess()) return;
    // Found under the same z-order and tag that RECV_NET_TAXI_MINIGAME adds it with. A result that
    // arrives with no game open is dropped.
    if (auto* game = dynamic_cast<TaxiMapMiniGame*>(scene->getChildWithZorderTag(kFrontMiniGame, kFrontMiniGame)))
        game->SetBettingResult(&record);
}

void TaxiMap::RECV_NET_TAXI_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record) {
    if (delayMs > 0) {
        // The record travels by value in the telegram, so the caller's copy may go away during the
        // delay. OnMessage then calls back here with delay 0. A null record is not posted.
        if (record) postArgs(delayMs, sender, kTelTaxiMiniGame, *record);
        return;
    }
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
    if (!scene) return;
    // The record may be the pending copy, which is zeroed below.
    SScBettingMacau start{};
    if (record) start = *record;
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    const int second = record ? helper()->GetPNum_ByServPN(start.iMacauRewardKey[0]) : -1;
    if (record && joined(second))
        if (CObjectPlayer* piece = data->getObjectPlayer(second)) piece->PLAYER_DELETE_ALARM(0, this, false);
    TaxiMapMiniGame* game = TaxiMapMiniGame::node();
    // If the game can't be built, the rest still runs: the start square's effect plays and the
    // pending record is cleared.
    if (game && game->initMiniGame()) {
        game->setMiniGameData(&start);
        scene->addChildWithZorderTag(game, kFrontMiniGame, kFrontMiniGame);
    }
    CObjectBlock* first = data->getObjectBlock(0);
    // The opening effect's return value becomes the delay of the hidden-ticket effect, so that one
    // follows it. Without a start square it begins at once.
    const int open = first ? first->BLOCK_MINIGAME_OPEN_EFFECT() : 0;
    if (g_pObjBoard) g_pObjBoard->BOARD_SHOW_HIDDEN_TICKET_EFFECT(open, this);
    m_pendingBonus = SScBettingMacau{};
}

// ---- messages ----

void TaxiMap::OnReceive(int id, char* body, int length) {
    // The base gets every message first, so the handlers below work on the state it leaves and add
    // to it.
    cMapBase::OnReceive(id, body, length);
    struct Entry {
        int id;
        int size;
        Handler handler;
    };
    // Sorted by id.
    static const Entry kTable[] = {
        {netid::SC_TURN_STATE, kTurnStateSize, &TaxiMap::PROCESS_SC_TURN_STATE},
        {netid::SC_TURN_CHANGED, kTurnChangeSize, &TaxiMap::PROCESS_SC_TURN_CHANGE},
        {netid::SC_DONE_THROW_DICE, 0, &TaxiMap::PROCESS_SC_DONE_THROW_DICE},
        {netid::SC_FORCE_MOVE_SELECT_PLAYER, static_cast<int>(sizeof(SScForceMoveSelectPlayer)),
         &TaxiMap::PROCESS_SC_FORCE_MOVE_SELECT_PLAYER},
        {netid::SC_BETTING_MACAU, static_cast<int>(sizeof(SScBettingMacau)), &TaxiMap::PROCESS_SC_BETTING_MACAU},
        {netid::SC_BETTING_MACAU_RESULT, static_cast<int>(sizeof(SScBettingMacauResult)),
         &TaxiMap::PROCESS_SC_BETTING_MACAU_RESULT},
        {netid::SC_SKILL_ACTIVE, kSkillActiveSize, &TaxiMap::PROCESS_SC_SKILL_ACTIVE},
        {netid::SC_SEND_BUFF_STATE, kBuffStateSize, &TaxiMap::PROCESS_SC_SEND_BUFF_STATE},
        {winterid::SC_SPECIAL_CHOICE, static_cast<int>(sizeof(stSC_SPECIAL_CHOICE)), &TaxiMap::PROCESS_SC_SPECIAL_CHOICE},
        {winterid::SC_TARGET_PLAYER_CHOICE, static_cast<int>(sizeof(stSC_TARGET_PLAYER_CHOICE)),
         &TaxiMap::PROCESS_SC_TARGET_PLAYER_CHOICE},
        {netid::SC_TAXI_INFO, static_cast<int>(sizeof(stSC_TAXI_INFO)), &TaxiMap::PROCESS_SC_TAXI_INFO},
    };
    const Entry* end = std::end(kTable);
    // The binary search relies on the table's order; an entry added out of place can be missed. It
    // stops at the first id not below the wanted one, hence the equality test that follows.
    const Entry* at = std::lower_bound(std::begin(kTable), end, id,
                                       [](const Entry& entry, int want) { return entry.id < want; });
    if (at == end || at->id != id) return;
    // The size is a minimum, and 0 marks a handler that reads no body, which may then be null. A
    // turn change of 16 bytes or more is handled; one of 15 is logged and dropped.
    if (at->size > 0 && (!body || length < at->size)) {
        engine::logError("TaxiMap: message %d has %d body bytes, %d expected; ignored", id, length, at->size);
        return;
    }
    (this->*at->handler)(body, length);
}

void TaxiMap::PROCESS_SC_SKILL_ACTIVE(const char* body, int) {
    ACTIVE_SKILL_INFO skill;
    std::memcpy(&skill, body + kSkillActiveRecordAt, sizeof(skill));
    if (skill.iSkillType != kSkillRacerFlag) return;
    // Offset 4 holds the second server number, the target's, so the flag waits on the target's
    // piece and not on that of the skill's owner.
    if (TaxiMapPlayer* piece = getMapPlayer(helper()->GetPNum_ByServPN(int32At(body, 4)))) piece->setPendingRacerFlag(skill);
}

void TaxiMap::PROCESS_SC_TURN_STATE(const char* body, int) {
    TaxiMapBoard* board = getMapBoard();
    if (board && int32At(body, 4) == kTurnStateDecisionDone) board->BOARD_TAXI_MAP_OPENING_START(kOpeningDelayMs, this);
}

void TaxiMap::PROCESS_SC_TURN_CHANGE(const char*, int) {
    engine::Node* parent = nullptr;
    for (int square = 0; square < kBoardSquares; ++square) {
        TaxiMapBlock* block = getMapBlock(square);
        if (!block || !block->IsSpecialRgn() || !(parent = block->getParent())) continue;
        const int side = block->getSide();
        // The effect is ended only where one of its two children is still present. Their tags are
        // a base plus the square's side, so side 2 looks for kSpecialTagBase + 2 and
        // kSpecialTagUsed + 2.
        if (parent->getChildByTag(kSpecialTagBase + side) || parent->getChildByTag(kSpecialTagUsed + side))
            block->UseSpecialBlockEffectEnd();
    }
    if (!g_pObjBoard) return;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CUIHud* hud = joined(slot) ? g_pObjBoard->getUIHud(slot) : nullptr;
        if (!hud) continue;
        // Undoes what PROCESS_SC_TARGET_PLAYER_CHOICE did to the HUDs, so a target choice that is
        // still marked ends with the turn.
        hud->SetIsHudTouchEnable(true);
        hud->RemoveSelectArrow();
    }
}

void TaxiMap::PROCESS_SC_DONE_THROW_DICE(const char*, int) {
    if (!g_pObjBoard) return;
    g_pObjBoard->removeChildByTag(kTagDiceNotice, true);
    g_pObjBoard->removeChildByTag(kTagDiceNoticeBack, true);
}

void TaxiMap::PROCESS_SC_FORCE_MOVE_SELECT_PLAYER(const char* body, int length) {
    SScForceMoveSelectPlayer record{};
    if (!readRecord(body, length, &record, "TaxiMap: taxi ride")) return;
    const int kind = record.iMoveType;
    // Other forced moves are left to the base, which OnReceive has already called.
    if (kind != NoTurn_ForceMoveType_Taxi_Driver_No_GetOut && kind != NoTurn_ForceMoveType_Taxi_Driver_GetOut) return;
    const int server = record.iSvrPNum;
    const int slot = helper()->GetPNum_ByServPN(server);
    TaxiMapPlayer* mover = getMapPlayer(slot);
    // The server number is used as an index into iNewPos below, so it must lie in 0 to 3.
    if (!mover || server < 0 || server > 3) return;
    const int destination = record.iNewPos[server];
    CObjectBlock* target = CInGameData::sharedClass()->getObjectBlock(destination);
    // Checked before the first teleport, so a record without a usable destination moves no piece
    // at all.
    if (destination < 0 || !target) return;
    for (int other = 0; other < 4; ++other) {
        const int square = record.iNewPos[other];
        // The positions are indexed by server number, and -1 leaves that piece where it is. With
        // 5, -1, 5, -1 the pieces of server players 0 and 2 are put on square 5.
        if (square == -1) continue;
        if (TaxiMapPlayer* piece = getMapPlayer(helper()->GetPNum_ByServPN(other))) piece->teleportMove(square);
    }
    // The taxi sets off after the pieces have been placed. The fourth argument is true just for
    // the ride that ends with getting out.
    if (m_taxi) m_taxi->Move(destination, false, slot, kind == NoTurn_ForceMoveType_Taxi_Driver_GetOut, false);
    TaxiMapBoard* board = getMapBoard();
    if (!board) return;
    if (mover->IsRacerFlagHud()) {
        const stSTRUCT_INFO& land = target->getStructInfo();
        const int owner = land.bOwnerFlag != 0 ? helper()->GetPNum_ByServPN(land.OwnerServPNum) : -1;
        const bool landmark = land.stStruct[4] != 0;
        // The test for an owner of 0 or more keeps unowned land, which is -1 here, from matching a
        // negative team mate number.
        const bool ours = owner == slot || (owner >= 0 && owner == helper()->getTeamPlayerNum(slot));
        // With the racer flag, unowned land and the mover's or a team mate's plain land of region
        // type 0 get the private airplane mark. Their landmark, an owned square of another region
        // type, and anything owned by an opponent get the arrival mark.
        if (land.bOwnerFlag != 0 && (target->getRgnType() != 0 || landmark || !ours))
            BOARD_ARRIVAL_MARK_LANDMARK(slot, destination);
        else
            board->BOARD_PRIVATE_AIRPLANE_MARK(0, this, destination, 1, slot);
        // Cleared once the mark is chosen, so the flag affects a single ride.
        mover->SetRacerFlagHud(false);
    } else {
        board->BOARD_ARRIVAL_MARK(0, this, destination, 1, slot, board->GetTaxiArrivalMark());
    }
}

void TaxiMap::PROCESS_SC_SEND_BUFF_STATE(const char* body, int) {
    if (body[kPassCntInstantUpdateAt] == 0) return;
    if (TaxiMapPlayer* piece = getMapPlayer(helper()->GetPNum_ByServPN(int32At(body, 0)))) piece->updateLapCount(true, false);
}

void TaxiMap::PROCESS_SC_SPECIAL_CHOICE(const char* body, int length) {
    stSC_SPECIAL_CHOICE record{};
    if (!readRecord(body, length, &record, "TaxiMap: special choice")) return;
    TaxiMapBoard* board = getMapBoard();
    if (!board) return;
    // Removed before the control test, so a popup from an earlier choice also goes on clients that
    // don't control this chooser.
    board->removeChildWithZorderTag(kPopupZ, kTagFunctionChoice);
    if (!joined(helper()->GetPNum_ByServPN(record.iSvrPNum)) || !helper()->IsEnableControlByServerPnum(record.iSvrPNum))
        return;
    TaxiMapFunctionChoicePopup* popup = TaxiMapFunctionChoicePopup::node();
    if (popup && popup->initPopup(false)) board->addChildWithZorderTag(popup, kPopupZ, kTagFunctionChoice);
}

void TaxiMap::PROCESS_SC_TARGET_PLAYER_CHOICE(const char* body, int length) {
    stSC_TARGET_PLAYER_CHOICE record{};
    if (!readRecord(body, length, &record, "TaxiMap: target choice")) return;
    const int kind = record.iChoiceType;
    const int chooser = record.iSvrPNum;
    // Clients that don't control the chooser just show a bubble over that piece and stop here;
    // everything below prepares the pick on the controlling client.
    if (!helper()->IsEnableControlByServerPnum(chooser)) {
        CObjectPlayer* piece = helper()->GetPlayer(helper()->GetPNum_ByServPN(chooser), false);
        if (!piece) return;
        if (kind == kChoiceStealLap) piece->PLAYER_ALARM(0, this, kAlarmStealLap, kAlarmMs);
        else if (kind == kChoiceGoBack) piece->PLAYER_ALARM(0, this, kAlarmGoBack, kAlarmMs);
        return;
    }
    TaxiMapBoard* board = getMapBoard();
    if (!board) return;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        cPlayer* player = helper()->GetPlayerInfo(slot);
        CUIHud* hud = board->getUIHud(slot);
        if (!joined(slot) || !player || !hud) continue;
        // For stealing laps an enemy with a lap count of 0 is left out, as there is nothing to
        // take. For the other kinds the count doesn't matter.
        const bool selectable = helper()->checkEnemyBySvrPnum(chooser, player->GetPlayerNum()) &&
                                helper()->CheckPlayer(slot, true) &&
                                (kind != kChoiceStealLap || lapCountOf(player) != 0);
        // Touch is switched off as well as on, so a HUD left touchable earlier can't be picked by
        // mistake. The next turn change makes them all touchable again.
        hud->SetIsHudTouchEnable(selectable);
        if (selectable) hud->setSelectArrowVisible(true);
    }
    board->setTargetChoice(true);
    // A static shared by all squares; it holds the server number and not the client slot.
    CObjectBlock::m_AttackerSvrPNum = chooser;
    // Other kinds keep the marked HUDs but get no popup and no change of focus.
    if (kind != kChoiceStealLap && kind != kChoiceGoBack) return;
    if (auto* scene = dynamic_cast<CStateMachine*>(CInGameData::sharedClass()->getSceneGame())) {
        scene->removeChildByFrontBitTag(TaxiMapBoard::kFrontPickLayer);
        const int tag = kind == kChoiceStealLap ? TaxiMapBoard::kTagStealLapPopup : TaxiMapBoard::kTagGoBackPopup;
        scene->removeChildWithZorderTag(kPopupZ, tag);
        if (kind == kChoiceStealLap) {
            TaxiMapStealLapCountPopup* popup = TaxiMapStealLapCountPopup::node();
            if (popup && popup->initPopup()) scene->addChildWithZorderTag(popup, kPopupZ, tag);
        } else {
            TaxiMapGoBackPopup* popup = TaxiMapGoBackPopup::node();
            if (popup && popup->initPopup()) scene->addChildWithZorderTag(popup, kPopupZ, tag);
        }
    }
    board->BOARD_DEFAULT_FOCUS(0, this);
}

void TaxiMap::PROCESS_SC_TAXI_INFO(const char* body, int length) {
    stSC_TAXI_INFO record{};
    if (!readRecord(body, length, &record, "TaxiMap: taxi")) return;
    const int square = record.iBlock;
    const int rider = helper()->GetPNum_ByServPN(record.iRiderPNum);
    const int caller = helper()->GetPNum_ByServPN(record.iCallerPNum);
    switch (record.iChangeType) {
    case ETICT_CREATE: {
        // The reference in m_taxi keeps the old taxi alive while it leaves its parent; only then
        // is it let go, so two taxis don't stand on the board.
        if (m_taxi) {
            m_taxi->removeFromParentAndCleanup(true);
            keepTaxi(nullptr);
        }
        CInGameData* data = CInGameData::instanceIfAny();
        // The old taxi is already gone at this point, so a missing square or board leaves the map
        // without one.
        if (!data || !data->getObjectBlock(square) || !g_pObjBoard) return;
        TaxiMapObjectTaxi* taxi = TaxiMapObjectTaxi::createTaxi(square);
        if (!taxi) return;
        // Kept before it joins the board and takes passengers, so whatever calls getTaxi from here
        // on finds the new taxi.
        keepTaxi(taxi);
        g_pObjBoard->addChild(taxi, taxi->GetTaxiZOrder(false));
        // Rider and caller are seated separately, and the flag tells the caller apart. A number
        // with no joined player is skipped.
        if (joined(rider)) taxi->GetIn(rider, false);
        if (joined(caller)) taxi->GetIn(caller, true);
        break;
    }
    case ETICT_MOVE:
        if (!m_taxi) return;
        m_taxi->changeState(TaxiMapObjectTaxi::kStateIdleLoop);
        // The slot is -1 because this drive has no moving player, unlike a forced ride, which
        // passes the mover's slot.
        m_taxi->Move(square, false, -1, false, false);
        break;
    case ETICT_GETIN_OF_TAXI:
        if (!m_taxi) return;
        // Tested on the raw server number, because -1 here is an order to empty the taxi. Any
        // other number that leads to no piece falls through and changes nothing.
        if (record.iRiderPNum == -1) {
            m_taxi->GetOut();
            m_taxi->setPickUp(-1);
        } else if (TaxiMapPlayer* piece = getMapPlayer(rider)) {
            piece->PLAYER_TAXI_MAP_RIDE_TAXI(0, this);
        }
        break;
    case ETICT_CALL_TAXI_MOVE: {
        CInGameData* data = CInGameData::instanceIfAny();
        if (!m_taxi || !data || !data->getSceneGame() || !joined(caller)) return;
        // Read before the pick-up is set and the taxi moves, so it tells whether someone was
        // aboard when the call came. It decides on the effect and is also passed to Move.
        const bool carrying = m_taxi->hasPassengers();
        if (carrying) {
            if (TaxiMapBoard* board = getMapBoard()) board->ShowTogetherGetInEffect();
        }
        if (TaxiMapPlayer* piece = getMapPlayer(rider)) piece->teleportMove(square);
        // The player to collect and the called mark must be in place before the drive starts,
        // since Move is given neither.
        m_taxi->setPickUp(caller);
        m_taxi->setCalled(true);
        m_taxi->Move(square, false, -1, false, carrying);
        break;
    }
    default:
        break;
    }
}
