/*
 * Turns the server's frozen-map messages into popups, alarms, ice on the squares and board
 * effects, and sends the player's choices back. A message passes through the base map first, then
 * a size check, then a switch on its id. Popups open only on the device that controls the acting
 * player, while the others mostly see an alarm on that player's piece. Operations that take a
 * delay post themselves as telegrams, and OnMessage later runs them without one. Ranges from the
 * function-choice message are kept for the popups that follow it.
 */
#include "CFrozenMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>

#include "screens/InGame/Bonus/cMiniGame.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CFrozenBlock.h"
#include "CFrozenBoard.h"
#include "CFrozenFunctionChoicePopup.h"
#include "CFrozenInstallIcePopup.h"
#include "CFrozenMiniGame.h"
#include "CFrozenPlayer.h"
#include "CFrozenRemoteBuildPopup.h"
#include "CFrozenRemoveIcePopup.h"
#include "CFrozenResult.h"
#include "CFrozenUIHud.h"
#include "FrozenRecords.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace skillmsg;
using namespace frozen;

namespace {

// The arguments of the map's telegrams, in the order of the operation's parameters.
struct TelArgs {
    // The road state is the longest telegram with six arguments, so seven slots hold any of them.
    // A new operation with more arguments needs this array and the loop in OnMessage enlarged.
    int32_t v[7] = {};
};

// The body size of each message the map reads itself; -1 for the others.
int frozenBodySize(int id) {
    switch (id) {
    case netid::SC_FROZEN_FUNCTION_CHOICE: return static_cast<int>(sizeof(SScFunctionChoice));
    case netid::SC_FROZEN_RGN_CHOICE: return static_cast<int>(sizeof(SScFrozenRgnChoice));
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: return static_cast<int>(sizeof(SScRemoteBuildChoice));
    case netid::SC_FROZEN_ROAD_STATE: return static_cast<int>(sizeof(SScFrozenRoadState));
    case netid::SC_FROZEN_INIT_INFO: return static_cast<int>(sizeof(SScFrozenInitInfo));
    case netid::SC_NEW_FROZEN_ROAD_INFO: return static_cast<int>(sizeof(SScNewFrozenRoadInfo));
    case netid::SC_BROKEN_FROZEN_ROAD: return static_cast<int>(sizeof(SScBrokenFrozenRoad));
    case netid::SC_GAME_NOTIFY: return static_cast<int>(sizeof(SScGameNotify));
    // Zero differs from -1: these messages are handled here but nothing is read from their body,
    // while -1 makes OnReceive stop after the base map's handling.
    case netid::SC_TURN_STATE:
    case netid::SC_DO_TO_THROW_DICE: return 0;
    default: return -1;
    }
}

bool present(int slot) { return helper()->CheckPlayer(slot, false); }

}  // namespace

CFrozenMap::CFrozenMap() {
    // A starting value only; SC_FROZEN_INIT_INFO overwrites it with the server's count.
    m_installCount = static_cast<int>(cGlobal::sharedClass()->GetOptionData(0, Type_Frozen_Road_Install_Count));
}
CFrozenMap::~CFrozenMap() = default;

CFrozenMap* CFrozenMap::node() { return mapfactory::initialised(new (std::nothrow) CFrozenMap()); }

CFrozenMap* CFrozenMap::getMapProcess() { return mapProcessAs<CFrozenMap>(); }
// Null both without a board and when the board is of another map, so callers have to test the
// result. getMapBlock works the same way for squares.
CFrozenBoard* CFrozenMap::getMapBoard() { return dynamic_cast<CFrozenBoard*>(g_pObjBoard); }
CFrozenBlock* CFrozenMap::getMapBlock(int square) { return dynamic_cast<CFrozenBlock*>(squareOf(square)); }

CFrozenPlayer* CFrozenMap::GetFrozenPlayer(int slot) const {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CFrozenPlayer*>(data->getObjectPlayer(slot)) : nullptr;
}

CFrozenUIHud* CFrozenMap::GetMapUIHud(int slot) const {
    if (slot < 0 || slot >= kSlots || !g_pObjBoard) return nullptr;
    return dynamic_cast<CFrozenUIHud*>(g_pObjBoard->getUIHud(slot));
}

// The 64-bit count is capped at kMaxSquares before the cast, so it cannot overflow the int.
// Without map data, or with a count of zero or less, the result is 0, and range checks against it
// then refuse every square.
int CFrozenMap::boardSquareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || map->i64BlockCount <= 0) return 0;
    return static_cast<int>(map->i64BlockCount < kMaxSquares ? map->i64BlockCount : kMaxSquares);
}

// On a board of 32 squares, going forward from 31 gives 0 and going in reverse from 0 gives 31.
// With no squares the position comes back unchanged.
int CFrozenMap::NextPos(int reverse, int square) const {
    const int count = boardSquareCount();
    if (count <= 0) return square;
    if (reverse) return square <= 0 ? count - 1 : square - 1;
    return square >= count - 1 ? 0 : square + 1;
}

// Visits both ends and wraps round the board. With 32 squares, 30 to 1 forward visits 30, 31, 0,
// 1, and 1 to 30 in reverse visits 1, 0, 31, 30. Equal ends visit that one square. An end off the
// board visits nothing.
void CFrozenMap::walkRange(int start, int end, int reverse, const std::function<void(int)>& visit) const {
    const int count = boardSquareCount();
    if (start < 0 || start >= count || end < 0 || end >= count) return;
    int square = start;
    // The bound keeps the walk to one lap, so no square is visited twice.
    for (int step = 0; step < count; ++step) {
        visit(square);
        if (square == end) return;
        square = NextPos(reverse, square);
    }
}

void CFrozenMap::SyncAllBlockFrozenState() {
    for (int i = 0; i < squareCount(); ++i)
        if (CFrozenBlock* block = getMapBlock(i)) block->SyncFrozenState();
}

// ---- messages ----

void CFrozenMap::OnReceive(int id, char* data, int length) {
    // Until the scene, the map data and a frozen board all exist, a message is dropped before even
    // the base map sees it.
    CFrozenBoard* board = getMapBoard();
    if (!sceneNode() || !CInGameData::getMapData() || !board) return;
    cMapBase::OnReceive(id, data, length);
    // The betting messages are handed on whole, before the size lookup, which has no entry for
    // them.
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    const int need = frozenBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("CFrozenMap", id, data, length, need, &at)) return;
    receiveFrozen(id, at);
}

// Expects a board and a body of the size frozenBodySize gives for the id; OnReceive has checked
// both, so the board is not tested again here.
void CFrozenMap::receiveFrozen(int id, const char* body) {
    CFrozenBoard* board = getMapBoard();
    switch (id) {
    case netid::SC_TURN_STATE:
        // A new turn state takes away the install notice on the scene, if one is still up.
        if (CStateMachine* scene = sceneNode()) scene->removeChildWithZorderTag(kPopupZ, kTagInstallNotice);
        return;
    case netid::SC_DO_TO_THROW_DICE: return board->BOARD_FROZEN_SPECIAL_FUNCTION_DONE(250, this);
    case netid::SC_GAME_NOTIFY: {
        const auto m = recordOf<SScGameNotify>(body);
        const char* scene = nullptr;
        int kind = 0;
        // Only these two notify kinds concern the frozen map. The texts differ by device: the
        // controlling one gets the full notice on the board, the others an alarm over the piece.
        if (m.iGameNotifyKind == GAME_NOTIFY_KIND_NOT_MOVE_FROZEN_ROAD) {
            scene = "fz_frozenroad_alert4";
            kind = kAlarmNotMoveRoad;
        } else if (m.iGameNotifyKind == GAME_NOTIFY_KIND_EMPTY_FROZEN_ROAD) {
            scene = "fz_frozenroad_alert6";
            kind = kAlarmEmptyRoad;
        } else {
            return;
        }
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        if (helper()->IsEnableControlByClientPnum(slot)) return board->BOARD_POP_CHANCECARD_NOTICE(0, this, scene);
        return alarm(m.iSvrPNum, kind, kNoticeAlarmMs);
    }
    case netid::SC_FROZEN_FUNCTION_CHOICE: {
        const auto m = recordOf<SScFunctionChoice>(body);
        // Kept because the later region and remote-build messages open their popups with these
        // ranges. They must be stored before those messages arrive.
        m_buildUpRange = m.iBuildUpRange;
        m_frozenRange = m.iFrozenRange;
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum))
            openFunctionChoice(m.iSvrPNum, m.iBuildUpRange, m.iDiceDoubleFlag, m.iBrokenFrozenRoadFlag);
        else
            alarm(m.iSvrPNum, kAlarmFunctionChoice, 0);
        // Runs after either branch, so the centre's effect starts on every device where the player
        // is present, at the square the piece stands on.
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        if (!present(slot)) return;
        if (CObjectPlayer* piece = pieceOf(slot))
            board->BOARD_FROZEN_SPECIAL_FUNCTION_START(0, this, piece->getCurBlockNum());
        return;
    }
    case netid::SC_FROZEN_RGN_CHOICE: {
        const auto m = recordOf<SScFrozenRgnChoice>(body);
        // Clears the new-ice marks that SC_NEW_FROZEN_ROAD_INFO put on squares, before a fresh
        // choice is shown. It comes ahead of the player check, so the marks go even when that
        // player is absent.
        for (int i = 0; i < squareCount(); ++i)
            if (CFrozenBlock* block = getMapBlock(i)) block->BLOCK_FROZEN_UNMARK_NEW_ICE(0, this);
        if (!present(helper()->GetPNum_ByServPN(m.iSvrPNum))) return;
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum))
            return openInstallIce(m_frozenRange, m.iBrokenFrozenRoadFlag);
        alarm(m.iSvrPNum, m.iBrokenFrozenRoadFlag == 1 ? kAlarmInstallBrokenIce : kAlarmInstallIce, 0);
        return board->BOARD_POP_INSTALL_ICE_NOTICE(0, this, m.iBrokenFrozenRoadFlag);
    }
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: {
        const auto m = recordOf<SScRemoteBuildChoice>(body);
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) return openRemoteBuild(m_buildUpRange);
        return alarm(m.iSvrPNum, kAlarmRemoteBuild, 0);
    }
    case netid::SC_FROZEN_ROAD_STATE: {
        const auto m = recordOf<SScFrozenRoadState>(body);
        const int count = boardSquareCount();
        // Checked before anything changes, so a bad range leaves both the square records and the
        // ice untouched.
        if (m.iStartRgnNum < 0 || m.iStartRgnNum >= count || m.iEndRgnNum < 0 || m.iEndRgnNum >= count) {
            engine::logError("CFrozenMap: frozen road %d..%d lies off the board of %d squares; ignored",
                             m.iStartRgnNum, m.iEndRgnNum, count);
            return;
        }
        const bool frozenNow = m.iFrozenState == 1;
        // The squares' records change at once, ahead of any effect. The visible ice is handled
        // separately by frozenRoadState and can lag behind, for example when random ice is laid
        // after a delay. Each record is read, altered in its frozen flag alone and written back,
        // which keeps its other fields.
        walkRange(m.iStartRgnNum, m.iEndRgnNum, m.bReverse, [frozenNow](int square) {
            CObjectBlock* block = squareOf(square);
            if (!block) return;
            stSTRUCT_INFO info = block->getStructInfo();
            info.bIsFrozen = frozenNow ? 1 : 0;
            block->setStructInfo(info);
        });
        return RECV_NET_FROZEN_FROZEN_ROAD_STATE(0, this, m.iSvrPNum, m.iStartRgnNum, m.iEndRgnNum, m.iFrozenState,
                                                 m.iFrozenType, m.bReverse);
    }
    case netid::SC_FROZEN_INIT_INFO:
        m_installCount = recordOf<SScFrozenInitInfo>(body).iFrozenInstallCount;
        return;
    case netid::SC_NEW_FROZEN_ROAD_INFO: {
        const auto m = recordOf<SScNewFrozenRoadInfo>(body);
        const int count = squareCount();
        for (int32_t square : m.stNewFrozenRoads) {
            // The list is of fixed size and may hold entries that are not squares of this board;
            // those are passed over one by one and the rest still get their mark.
            if (square < 0 || square >= count) continue;
            if (CFrozenBlock* block = getMapBlock(square)) block->BLOCK_FROZEN_MARK_NEW_ICE(0, this);
        }
        return;
    }
    case netid::SC_BROKEN_FROZEN_ROAD: {
        const auto m = recordOf<SScBrokenFrozenRoad>(body);
        if (!present(helper()->GetPNum_ByServPN(m.iSvrPNum))) return;
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) return openRemoveIce();
        return alarm(m.iSvrPNum, kAlarmRemoveIce, 0);
    }
    default: return;
    }
}

// Takes the server's player number and maps it to the local slot. Nothing is shown when that
// player is absent or has no piece.
void CFrozenMap::alarm(int svrPnum, int kind, int durationMs) {
    const int slot = helper()->GetPNum_ByServPN(svrPnum);
    if (!present(slot)) return;
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kind, durationMs);
}

// ---- the choices ----

void CFrozenMap::openFunctionChoice(int svrPnum, int buildUpRange, int diceDoubleFlag, int brokenFlag) {
    CStateMachine* scene = sceneNode();
    // The control check is repeated because a delayed telegram calls this directly, without
    // passing through receiveFrozen.
    if (!scene || !helper()->IsEnableControlByServerPnum(svrPnum)) return;
    // Clearing the tag first means a repeated message replaces the open popup instead of stacking
    // a second one. The other choices do the same on the board.
    scene->removeChildWithZorderTag(kPopupZ, kTagFunctionChoice);
    CFrozenFunctionChoicePopup* popup = CFrozenFunctionChoicePopup::node();
    if (popup && popup->initFrozenFunctionChoicePopup(buildUpRange, diceDoubleFlag, brokenFlag))
        scene->addChildWithZorderTag(popup, kPopupZ, kTagFunctionChoice);
}

namespace {
// Puts a choice popup on the board, brings the board back to its default view and darkens it.
void placeOnBoard(CFrozenBoard* board, CStateMachine* sender, engine::Node* popup, int tag) {
    board->addChildWithZorderTag(popup, kPopupZ, tag);
    board->BOARD_DEFAULT_FOCUS(0, sender);
    board->addCenterPopBack();
}
}  // namespace

void CFrozenMap::openRemoteBuild(int range) {
    CFrozenBoard* board = getMapBoard();
    // This call marks the squares as well as testing them. If none can be built on, no popup
    // opens.
    if (!board || !board->BuildUp(range, range, false)) return;
    board->removeChildWithZorderTag(kPopupZ, kTagRemoteBuild);
    CFrozenRemoteBuildPopup* popup = CFrozenRemoteBuildPopup::node();
    if (popup && popup->initFrozenRemoteBuildPopup()) placeOnBoard(board, this, popup, kTagRemoteBuild);
}

void CFrozenMap::openInstallIce(int range, int brokenFlag) {
    CFrozenBoard* board = getMapBoard();
    // A broken flag of 1 lets ice be laid on every square in range; otherwise only squares that
    // are not yet frozen are offered. The same flag picks the popup's scene.
    const auto mode = brokenFlag == 1 ? CFrozenBoard::FROZEN_BLOCKUP_ALWAYS : CFrozenBoard::FROZEN_BLOCKUP_NOT_FROZEN;
    if (!board || !board->FrozenUp(range, range, mode)) return;
    board->removeChildWithZorderTag(kPopupZ, kTagInstallIce);
    CFrozenInstallIcePopup* popup = CFrozenInstallIcePopup::node();
    if (popup && popup->initFrozenInstallIcePopup(brokenFlag)) placeOnBoard(board, this, popup, kTagInstallIce);
}

void CFrozenMap::openRemoveIce() {
    CFrozenBoard* board = getMapBoard();
    // Half the squares each way reach every square; the halving is done in 64 bits.
    const int64_t half = static_cast<int64_t>(boardSquareCount()) / 2;
    if (!board || !board->FrozenUp(static_cast<int>(half), static_cast<int>(half), CFrozenBoard::FROZEN_BLOCKUP_FROZEN))
        return;
    board->removeChildWithZorderTag(kPopupZ, kTagRemoveIce);
    CFrozenRemoveIcePopup* popup = CFrozenRemoveIcePopup::node();
    if (popup && popup->initFrozenRemoveIcePopup()) placeOnBoard(board, this, popup, kTagRemoveIce);
}

// Shows a road state whose records are already updated. State 1 lays ice; otherwise the ice is
// either left to the moving piece or removed square by square. Both paths then run the freeze
// effect and count down an open install popup.
void CFrozenMap::frozenRoadState(int svrPnum, int start, int end, int state, int type, int reverse) {
    CFrozenBoard* board = getMapBoard();
    const int count = boardSquareCount();
    // Tested again since the board may have changed while the call waited as a telegram.
    if (!board || start < 0 || start >= count || end < 0 || end >= count) return;
    if (state == 1) {
        int laid = 0;
        walkRange(start, end, reverse, [&](int square) {
            CFrozenBlock* block = getMapBlock(square);
            if (!block) return;
            // Counts squares that really exist as frozen blocks, so the random-ice notice below is
            // not shown for a walk that found none.
            ++laid;
            if (type == EFRST_NONE) block->BLOCK_FROZEN_INSTALL_ICE(0, nullptr, CFrozenBlock::FROZEN_ICE_EFFECT_NEW);
            else if (type == EFRST_START_RAND_CREATE)
                block->BLOCK_FROZEN_INSTALL_ICE(kRandomIceDelayMs, nullptr, CFrozenBlock::FROZEN_ICE_EFFECT_RANDOM);
        });
        // The flag limits this notice to once per map object, however many random roads arrive. It
        // uses the same delay as the ice, so the two are due together.
        if (type == EFRST_START_RAND_CREATE && laid > 0 && !m_randomAlertShown) {
            m_randomAlertShown = true;
            board->BOARD_POP_NOTICE(kRandomIceDelayMs, nullptr, "fz_frozenroad_alert7");
        }
    } else if (type == EFRST_MOVE_REMOVE) {
        // No ice is removed from the squares here. The piece receives the range instead, so that
        // the removal can follow its movement.
        if (CFrozenPlayer* piece = GetFrozenPlayer(helper()->GetPNum_ByServPN(svrPnum)))
            piece->SetFrozenBlockRange(start, end);
    } else {
        walkRange(start, end, reverse, [](int square) {
            if (CFrozenBlock* block = getMapBlock(square)) block->BLOCK_FROZEN_REMOVE_ICE(0, nullptr);
        });
    }
    board->BOARD_FROZEN_SPECIAL_FUNCITON_FREEZE(0, this);
    // The lookup gives null on devices without the install popup, so only the one choosing counts
    // down.
    if (auto* popup = dynamic_cast<CFrozenInstallIcePopup*>(board->getChildWithZorderTag(kPopupZ, kTagInstallIce))) {
        // This has to come before the decrease, which closes the popup when the count reaches 0.
        popup->ChangeStopBtn(true);
        popup->DecreaseInstallAvailableCount();
    }
}

void CFrozenMap::RECV_NET_FROZEN_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum, int buildUpRange,
                                                 int frozenRange, int diceDoubleFlag, int brokenFlag) {
    // A positive delay packs the arguments into a telegram and returns. Their order here must
    // match the indexes OnMessage reads, where v[0] is the player number and v[4] the broken flag.
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_RECV_FUNCTION_CHOICE, svrPnum, buildUpRange, frozenRange, diceDoubleFlag,
                        brokenFlag);
    openFunctionChoice(svrPnum, buildUpRange, diceDoubleFlag, brokenFlag);
}

void CFrozenMap::RECV_NET_FROZEN_REMOTEBUILD(int delayMs, CStateMachine* sender, int svrPnum, int range) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_REMOTEBUILD, svrPnum, range);
    openRemoteBuild(range);
}

void CFrozenMap::RECV_NET_FROZEN_INSTALL_ICE(int delayMs, CStateMachine* sender, int svrPnum, int range,
                                             int brokenFlag) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_INSTALL_ICE, svrPnum, range, brokenFlag);
    openInstallIce(range, brokenFlag);
}

void CFrozenMap::RECV_NET_FROZEN_FROZEN_ROAD_STATE(int delayMs, CStateMachine* sender, int svrPnum, int start,
                                                   int end, int state, int type, int reverse) {
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_RECV_FROZEN_ROAD_STATE, svrPnum, start, end, state, type, reverse);
    frozenRoadState(svrPnum, start, end, state, type, reverse);
}

void CFrozenMap::RECV_NET_FROZEN_REMOVE_ICE(int delayMs, CStateMachine* sender, int svrPnum) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_REMOVE_ICE, svrPnum);
    openRemoveIce();
}

// ---- requests ----

// The request's body: the server number of the player this device controls for the turn, then
// the values; nothing is sent without such a player.
void CFrozenMap::sendRequest(int id, std::initializer_list<int32_t> values) {
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    // The square requests fill all three values: player 2 choosing square 5 without stopping sends
    // 2, 5, 0, which is 12 bytes. The function choice has one value and sends 8 bytes. Values
    // beyond the second would be dropped.
    int32_t body[3] = {player->GetPlayerNum(), 0, 0};
    size_t count = 1;
    for (int32_t value : values)
        if (count < 3) body[count++] = value;
    sendRequestBody("CFrozenMap", id, body, static_cast<int>(count * sizeof(int32_t)));
}

void CFrozenMap::SEND_NET_FROZEN_FUCNTION_CHOICE(int delayMs, CStateMachine* sender, int choice) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_FUNCTION_CHOICE, choice);
    sendRequest(netid::CS_FROZEN_FUNCTION_CHOICE, {choice});
}

void CFrozenMap::SEND_NET_FROZEN_REMOTEBUILD(int delayMs, CStateMachine* sender, int square, int cancel) {
    // The last value tells a real choice from an ending one; the ice install, for instance, ends
    // with square 0 and stop 1.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_REMOTEBUILD, square, cancel);
    sendRequest(netid::CS_REMOTE_BUILD_CHOICE, {square, cancel});
}

void CFrozenMap::SEND_NET_FROZEN_ICE_INSTALL(int delayMs, CStateMachine* sender, int square, int stop) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_ICE_INSTALL, square, stop);
    sendRequest(netid::CS_FROZEN_RGN_CHOICE, {square, stop});
}

void CFrozenMap::SEND_NET_FROZEN_REMOVE_ICE(int delayMs, CStateMachine* sender, int square, int use) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_REMOVE_ICE, square, use);
    sendRequest(netid::CS_BROKEN_FROZEN_ROAD, {square, use});
}

// ---- telegrams and the map's setup ----

void CFrozenMap::OnMessage(defaulTel* tel) {
    if (!baseTelegram(tel)) return;
    TelArgs a;
    // All seven slots are read for every telegram, four bytes apart, so v[5] comes from offset 20.
    // Each case uses just the ones its operation posted.
    for (size_t i = 0; i < 7; ++i) tel->get(i * sizeof(int32_t), &a.v[i]);
    const int* v = a.v;
    switch (tel->msgId) {
    // The delay is passed as 0 so that the operation runs now; a positive value would post the
    // telegram again.
    case TEL_SEND_FUNCTION_CHOICE: return SEND_NET_FROZEN_FUCNTION_CHOICE(0, tel->sender, v[0]);
    case TEL_SEND_REMOTEBUILD: return SEND_NET_FROZEN_REMOTEBUILD(0, tel->sender, v[0], v[1]);
    case TEL_SEND_ICE_INSTALL: return SEND_NET_FROZEN_ICE_INSTALL(0, tel->sender, v[0], v[1]);
    case TEL_SEND_REMOVE_ICE: return SEND_NET_FROZEN_REMOVE_ICE(0, tel->sender, v[0], v[1]);
    // v[2] carries the frozen range, which opening this popup does not use.
    case TEL_RECV_FUNCTION_CHOICE: return openFunctionChoice(v[0], v[1], v[3], v[4]);
    case TEL_RECV_REMOTEBUILD: return openRemoteBuild(v[1]);
    case TEL_RECV_INSTALL_ICE: return openInstallIce(v[1], v[2]);
    case TEL_RECV_FROZEN_ROAD_STATE:
        return RECV_NET_FROZEN_FROZEN_ROAD_STATE(0, tel->sender, v[0], v[1], v[2], v[3], v[4], v[5]);
    case TEL_RECV_REMOVE_ICE: return openRemoveIce();
    default: return;
    }
}

void CFrozenMap::initMustVisibleMsg() { CMessenger::sharedClass()->clearMustProcessMsg(); }

void CFrozenMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay13.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayfzAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/fz_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/fz_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/fz_TakeOver1_A01.mp3"},     {36, "Sound/voice/fz_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/fz_TakeOver2_A01.mp3"},     {39, "Sound/voice/fz_WorldTour_A01.mp3"}};
    // The ids are plain numbers in the table and become SE values only here, so each must match an
    // entry of that enum.
    for (const auto& voice : kVoices) sound->setEffectFileNameChange(static_cast<SE>(voice.id), voice.file);
}

engine::Node* CFrozenMap::createResultPopup() { return CFrozenResult::node(); }

cMiniGame* CFrozenMap::createBettingMiniGame() { return CFrozenMiniGame::node(); }
