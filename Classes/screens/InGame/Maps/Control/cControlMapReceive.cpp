// The control map's server messages: after the base has handled a message, each control id is
// read with exactly its record's bytes and handed to its handler.
#include <algorithm>
#include <cstring>

#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CControlPlayer.h"
#include "ControlRecords.h"
#include "cControlBlock.h"
#include "cControlBoard.h"
#include "cControlMap.h"
#include "wire/CCommMsg.h"
#include "wire/NetProtocol.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cOption.h"

using namespace skillmsg;

namespace {

// The squares' records end at 28 + 40 x 108 = 4348, which leaves 8 bytes of this body that
// refreshMatchState does not read.
constexpr int kGameInfoBytes = 4356;
constexpr int kGameInfoSquares = 40;
constexpr int kStructOffset = 28;
constexpr int kStructBytes = 108;
constexpr int kTurnStatePlayTurnDoneEffect = 4;  // TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT
constexpr int kDollsFirstMs = 2300;
constexpr int kDollsPerPlayerMs = 500;
constexpr int kDollsDownMs = 1800;
// The front bit of the selection popups. Handlers clear them by this bit through
// removeScenePopups, without knowing which popup is up.
constexpr int kLayerSelect = 0x8000;
constexpr int kLayerDecision = 0x4000;
constexpr int kTagOddEvenBuy = 48;
constexpr int kAlarmActiveChoice = 55;
constexpr int kAlarmInactiveChoice = 56;
constexpr int kAlarmPassMoneyX2 = 59;
constexpr int kAlarmNotEnoughCity = 60;

// The bytes the handler of an id reads; -1 for an id the control map leaves to the base.
int controlBodySize(int id) {
    // Two results need telling apart: 0 means the id is handled but has no bytes to read, while -1
    // means it is not handled here at all. A new case in receiveControl also needs an entry here,
    // or OnReceive returns before reaching it.
    switch (id) {
    case netid::SC_GAME_INFO: return kGameInfoBytes;
    case netid::SC_TURN_STATE: return 17;
    case netid::SC_TURN_CHANGED:
    case netid::SC_DO_TO_THROW_DICE: return 0;
    case netid::SC_GAME_NOTIFY: return 12;
    case netid::CSC_BUY_INGAME_ODDEVEN_ITEM: return static_cast<int>(sizeof(CSC_BUY_INGAME_ODDEVEN_ITEM));
    case netid::SC_CONTROL_POSSIBLE: return 8;
    case netid::SC_ASK_CONTROL_FUNCTION_CHOICE: return static_cast<int>(sizeof(SScAskControlFunctionChoice));
    case netid::SC_ASK_RAND_BUILD_GAUGE_SELECT: return static_cast<int>(sizeof(SScAskRandBuildGaugeSelect));
    case netid::SC_RANDOM_BUILD_SELECT_DONE: return static_cast<int>(sizeof(SScRandomBuildSelectDone));
    case netid::SC_ASK_POS_CHANGE_SELECT: return static_cast<int>(sizeof(SScAskPosChangeSelect));
    case netid::SC_ATTACK_THROW_DICE: return static_cast<int>(sizeof(stSC_ATTACK_THROW_DICE));
    case netid::SC_ATTACK_THROW_DICE_DONE: return static_cast<int>(sizeof(stSC_ATTACK_THROW_DICE_DONE));
    case netid::SC_FORCE_LANDMARK_BUILD_CHOICE: return static_cast<int>(sizeof(SScForceLandMarkBuildChoice));
    case netid::SC_ASK_MYLAND_PASSMONEYX2_CHOICE: return static_cast<int>(sizeof(SScAskMyLandPassMoneyX2Choice));
    case netid::SC_REMOVE_FORCE_MOVE_EFFECT: return static_cast<int>(sizeof(SScRemoveForceMoveEffect));
    case netid::SC_GAME_INFO_CONTROLMAP: return static_cast<int>(sizeof(SScSendGameInfoControlMap));
    case netid::SC_MOVE_SPECIAL_RGN_CHOICE:  // i32, i32 server
    case netid::SC_UPDATE_PLAYSTATE:         // i32, i32 server (then the item block, not read here)
        return 8;
    default: return -1;
    }
}

// A client slot whose player and control piece are there.
bool present(int slot) {
    // The range test comes first so the later lookups get a slot from 0 to 3. Handlers dereference
    // GetControlPlayer(slot) straight after this returns true, so the piece test must stay part of
    // it.
    return slot >= 0 && slot <= 3 && helper()->CheckPlayer(slot, false) && cControlMap::GetControlPlayer(slot);
}

bool scriptLayerShown() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void removeScenePopups(int bits) {
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(bits);
}

void allSquaresTo(int state) {
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* square = squareOf(i)) square->changeState(state);
}

}  // namespace

void cControlMap::OnReceive(int id, char* data, int length) {
    // Without a scene, a control board and map data the message is dropped entirely, the base's
    // share included. The handlers below use getControlBoard() without a null test on the strength
    // of this line.
    if (!sceneLink() || !getControlBoard() || !CInGameData::getMapData()) return;
    // The base goes first, so the control handlers work on the state it has already updated.
    cMapBase::OnReceive(id, data, length);
    // The betting messages are passed on with their full data and length, before the size table is
    // consulted.
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    const int need = controlBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("cControlMap", id, data, length, need, &at)) return;
    // The handler is given the table's size and not the received length, so a longer message looks
    // the same to it as an exact one.
    receiveControl(id, at, need);
}

void cControlMap::receiveControl(int id, const char* body, int length) {
    cControlBoard* board = getControlBoard();
    switch (id) {
    case netid::SC_GAME_INFO: return refreshMatchState(body, length);
    case netid::SC_TURN_STATE: {
        // The state is the second int32 of the 17-byte body. All states but the turn-done effect
        // are ignored, and the effect is held back while the script layer is up.
        if (at<int32_t>(body, 4) != kTurnStatePlayTurnDoneEffect || scriptLayerShown()) return;
        int active = 0;
        for (int slot = 0; slot < 4; ++slot)
            if (helper()->CheckPlayer(slot, true)) ++active;
        // The effect waits longer the more players are in: one player gives 2300 ms, two give
        // 2800, and four give 500 x 3 + 2300 = 3800.
        board->BOARD_CONTROL_POSSIOBLE_EFFECT(kDollsPerPlayerMs * (active - 1) + kDollsFirstMs, this);
        return;
    }
    case netid::SC_TURN_CHANGED:
    case netid::SC_DO_TO_THROW_DICE: return turnChanged();
    case netid::SC_GAME_NOTIFY: return gameNotify(body);
    case netid::CSC_BUY_INGAME_ODDEVEN_ITEM: {
        CSC_BUY_INGAME_ODDEVEN_ITEM record{};
        if (!record.Get(body, length)) return;
        const int32_t buyer = record.iSvrPNum;
        // The buttons change back only if the buyer sits in client slot 0. SC_UPDATE_PLAYSTATE
        // below reaches the same method by asking whether this client controls the player.
        if (helper()->GetPNum_ByServPN(buyer) == 0) buyOddEvenItem();
        return;
    }
    case netid::SC_CONTROL_POSSIBLE:
        // The flag outlives the turn: turnChanged does not clear it. askFunctionChoice picks its
        // alarm by it, and askPosChange decides by it whether squares are offered at all.
        bIsControlCenterActive = true;
        return RECV_NET_CONTROL_POSSIBLE(0, this, at<int32_t>(body, 4));
    case netid::SC_ASK_CONTROL_FUNCTION_CHOICE: return askFunctionChoice(body);
    case netid::SC_ASK_RAND_BUILD_GAUGE_SELECT: return askRandBuildGauge(body);
    case netid::SC_RANDOM_BUILD_SELECT_DONE: return randomBuildDone(body);
    case netid::SC_ASK_POS_CHANGE_SELECT: return askPosChange(body);
    case netid::SC_ATTACK_THROW_DICE: return attackThrowDice(body);
    case netid::SC_ATTACK_THROW_DICE_DONE: return attackThrowDiceDone(body);
    case netid::SC_FORCE_LANDMARK_BUILD_CHOICE:
        // Only the chooser is noted here; turnChanged and attackThrowDiceDone set it back to -1.
        iChoosingPNum = helper()->GetPNum_ByServPN(recordOf<SScForceLandMarkBuildChoice>(body).iSvrPNum);
        return;
    case netid::SC_ASK_MYLAND_PASSMONEYX2_CHOICE: return passMoneyX2Choice(body);
    case netid::SC_REMOVE_FORCE_MOVE_EFFECT: return removeForceMoveEffect(body);
    case netid::SC_GAME_INFO_CONTROLMAP:
        // Exactly 1 counts as active; any other value switches the flag off, so this message can
        // undo an earlier SC_CONTROL_POSSIBLE.
        bIsControlCenterActive = recordOf<SScSendGameInfoControlMap>(body).bIsControlCenterActive == 1;
        return;
    case netid::SC_MOVE_SPECIAL_RGN_CHOICE: iChoosingPNum = helper()->GetPNum_ByServPN(at<int32_t>(body, 4)); return;
    case netid::SC_UPDATE_PLAYSTATE: {
        if (helper()->IsEnableControlByServerPnum(at<int32_t>(body, 4))) buyOddEvenItem();
        return;
    }
    default: return;
    }
}

// 4308: every square of the map takes its record (28 + 108 x index) and refreshes; a control
// centre's refresh puts a fresh doll up. Then the pieces in play refresh.
void cControlMap::refreshMatchState(const char* body, int length) {
    // The lower count wins: a smaller map leaves the surplus records unread, and a larger one
    // refreshes its first 40 squares.
    const int squares = std::min(squareCount(), kGameInfoSquares);
    // The test looks at the end of the record, not its start. For the last index, 39, that is 28 +
    // 40 x 108 = 4348, which fits in 4356.
    for (int i = 0; i < squares && kStructOffset + (i + 1) * kStructBytes <= length; ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square) continue;
        stSTRUCT_INFO info{};
        // The source advances by 108 bytes while the copy takes sizeof(info), so the struct and
        // kStructBytes have to stay in step.
        std::memcpy(static_cast<void*>(&info), body + kStructOffset + i * kStructBytes, sizeof(info));
        // The owner data must be in place before the refresh that follows, because the refresh
        // redraws the centre from the square's state.
        square->setOwnerStructInfo(info);
        if (auto* control = dynamic_cast<cControlBlock*>(square)) control->refresh();
    }
    for (int slot = 0; slot < 4; ++slot)
        if (helper()->CheckPlayer(slot, true))
            if (CObjectPlayer* piece = pieceOf(slot)) piece->refresh();
}

// 4511, 4512: the turn's popups, line effects, shadows and alarms go; the dolls lie down later.
void cControlMap::turnChanged() {
    removeScenePopups(kLayerSelect);
    if (cControlBoard* board = getControlBoard()) {
        board->removeChildByTag(cControlBoard::tagLINE_BACK);
        board->removeChildByTag(cControlBoard::tagLINE_FRONT);
    }
    for (int slot = 0; slot < 4; ++slot) {
        // Empty slots are skipped, and the cast in GetControlPlayer filters out pieces of another
        // kind, so the two calls below need no further test.
        if (!helper()->CheckPlayer(slot, true)) continue;
        if (CControlPlayer* piece = GetControlPlayer(slot)) {
            piece->showControlSwitchEffect(false);
            piece->PLAYER_DELETE_ALARM(0, nullptr, false);
        }
    }
    // The delay of 1800 ms lets the dolls lie down after the rest of the clean-up, which takes
    // effect at once.
    if (cControlBoard* board = getControlBoard()) board->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(kDollsDownMs, nullptr, 0, 5);
    // -1 is also the starting value and means that nobody is choosing.
    iChoosingPNum = -1;
}

// 4710 | i32 server | i32 kind | i32 extra: only the pass money x2 card without enough cities.
void cControlMap::gameNotify(const char* body) {
    // The kind is the second int32 of the record; other kinds end here, as the base has already
    // had the message.
    if (at<int32_t>(body, 4) != control::kNotifyPassMoneyX2NotEnoughCity) return;
    const int32_t server = at<int32_t>(body, 0);
    // The player's own client gets a notice on the board, while the other clients see an alarm on
    // that player's piece.
    if (helper()->IsEnableControlByServerPnum(server)) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_NOTICE(0, this, "pop_bdX2_cc");
        return;
    }
    const int slot = helper()->GetPNum_ByServPN(server);
    // This alarm carries a duration, kAlarmMs. The choice alarms pass 0 and are taken down by
    // PLAYER_DELETE_ALARM when the choice moves on.
    if (present(slot)) GetControlPlayer(slot)->PLAYER_ALARM(0, this, kAlarmNotEnoughCity, kAlarmMs);
}

// 8070 and 8188 in the control dice mode: the odd and even buttons become item buttons again and
// the purchase popup closes.
void cControlMap::buyOddEvenItem() {
    // The odd and even buttons belong to the forced move's dice in this mode alone, so a purchase
    // in another mode must leave them untouched.
    if (getDiceButtonMode() != kDiceModeControl) return;
    cControlBoard* board = getControlBoard();
    if (!board) return;
    engine::Node* panel = board->getDiceMenu();
    // A panel that is visible but faded to opacity 0 counts as hidden, and its buttons are left
    // alone. The two press handlers are members of cControlBoard cast to the CObjectBoard pointer
    // type, which is valid because the board they run on is known to be a cControlBoard.
    if (panel && panel->isVisible() && panel->getOpacity() > 0)
        board->setEnableOddEvenBuySprite(board->getOddButton(), board->getEvenButton(),
                                         static_cast<CObjectBoard::OddEvenPress>(&cControlBoard::pressControlChangeOddButton),
                                         static_cast<CObjectBoard::OddEvenPress>(&cControlBoard::pressControlChangeEvenButton),
                                         CObjectBoard::kDiceBtnSprFile);
    // The purchase popup closes whether or not the buttons were changed.
    if (CStateMachine* scene = sceneNode()) scene->removeChildWithZorderTag(kLayerDecision, kTagOddEvenBuy);
}

void cControlMap::askFunctionChoice(const char* body) {
    const SScAskControlFunctionChoice ask = recordOf<SScAskControlFunctionChoice>(body);
    const int slot = helper()->GetPNum_ByServPN(ask.iSvrPNum);
    if (helper()->IsEnableControlByServerPnum(ask.iSvrPNum)) {
        // The second build rate decides the line check: a rate of 0 or less passes true, a rate of
        // 30 passes false. Any non-zero double flag counts as set.
        openFunctionChoice(ask.iSvrPNum, ask.iBuildRate[1] <= 0, ask.iDiceDoubleFlag != 0);
    } else if (present(slot)) {
        // Watching clients see an alarm on the asked player's piece: 55 while the centres are
        // active, 56 before that.
        GetControlPlayer(slot)->PLAYER_ALARM(0, this, bIsControlCenterActive ? kAlarmActiveChoice : kAlarmInactiveChoice, 0);
    }
    // This runs on every client, whichever branch was taken, so the dolls stay in the same step
    // everywhere.
    getControlBoard()->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, slot, 2);
}

void cControlMap::askRandBuildGauge(const char* body) {
    const int32_t server = recordOf<SScAskRandBuildGaugeSelect>(body).iSvrPNum;
    cControlBoard* board = getControlBoard();
    // The controlling client drops open selection popups and switches the dice button area to the
    // build mode before showing the button. The others hide the button, in case it is still up.
    if (helper()->IsEnableControlByServerPnum(server)) {
        removeScenePopups(kLayerSelect);
        setDiceButtonMode(kDiceModeRandBuild);
        board->BOARD_CONTROL_VISIBLE_RAND_BUILD_BTN(0, this);
        board->BOARD_POP_NOTICE(0, this, "magic_construction");
    } else {
        board->BOARD_CONTROL_INVISIBLE_RAND_BUILD_BTN(0, this);
    }
    // The line effect takes the server's player number, not the client slot that the doll update
    // takes.
    board->BOARD_CONTROL_BUILD_BLOCK_LINE_EFFECT(0, this, server);
}

void cControlMap::randomBuildDone(const char* body) {
    const SScRandomBuildSelectDone done = recordOf<SScRandomBuildSelectDone>(body);
    cControlBoard* board = getControlBoard();
    board->BOARD_CONTROL_INVISIBLE_RAND_BUILD_BTN(0, this);
    board->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, helper()->GetPNum_ByServPN(done.iSvrPNum), 3);
    // The press effect returns its length in seconds, and the build effect is delayed by that
    // time: 1.5 becomes 1500 ms. Starting the build with no delay would play both at once.
    const float t = board->showEffectRandBuildBtnPressEnd(done.iGaugeNum, done.iSvrPNum);
    board->BOARD_CONTROL_BUILD_BLOCK_EFFECT_START(static_cast<int>(t * 1000), this, done.iRgnNum, done.bIsFail,
                                                  done.iGaugeNum);
}

// 8147: the squares under the pieces within range of the chooser become selectable while the
// centres are active; otherwise the controlling client answers at once with its own square.
void cControlMap::askPosChange(const char* body) {
    const SScAskPosChangeSelect ask = recordOf<SScAskPosChangeSelect>(body);
    const int chooser = helper()->GetPNum_ByServPN(ask.iSvrPNum);
    // The chooser is recorded before the presence test, so getChoosingPNum() is right even when
    // the piece is not there and the rest is skipped.
    iChoosingPNum = chooser;
    if (!present(chooser)) return;
    const bool local = helper()->IsEnableControlByServerPnum(ask.iSvrPNum);
    CControlPlayer* piece = GetControlPlayer(chooser);
    // On watching clients this removes the alarm that askFunctionChoice put on the piece.
    if (!local) piece->PLAYER_DELETE_ALARM(0, nullptr, false);
    // Every square is greyed first and the candidates are raised afterwards; in the opposite order
    // the grey would wipe out the selectable squares.
    allSquaresTo(cControlBlock::kStatePositionGrey);
    const int from = piece->getCurBlockNum();
    if (bIsControlCenterActive) {
        // The chooser's own slot is not left out of this loop, so its square is put to the same
        // range test as the others.
        for (int slot = 0; slot < 4; ++slot) {
            if (!helper()->CheckPlayer(slot, true)) continue;
            CObjectPlayer* other = pieceOf(slot);
            if (!other || !cControlBoard::checkForceMoveRange(from, other->getCurBlockNum(), ask.iSelectRange)) continue;
            if (CObjectBlock* square = squareOf(other->getCurBlockNum())) square->changeState(cControlBlock::kStatePositionChange);
        }
    } else if (local) {
        // Only the chooser's client answers: the sender takes this device's own player.
        SEND_NET_CHANGE_SELECT(0, nullptr, from, 0, ask.iSvrPNum);
    }
    cControlBoard* board = getControlBoard();
    // With the centres inactive the chooser's client has already answered above and gets no popup.
    // Watching clients get theirs in both cases.
    if (local && bIsControlCenterActive)
        board->BOARD_CONTROL_CREATE_SELECT_POPUP(0, nullptr, cControlBoard::kSelectChooser, ask.iSvrPNum);
    else if (!local)
        board->BOARD_CONTROL_CREATE_SELECT_POPUP(0, nullptr, cControlBoard::kSelectWatcher, ask.iSvrPNum);
}

// 8148: the chosen square and pieces; the chooser gets the control dice.
void cControlMap::attackThrowDice(const char* body) {
    const stSC_ATTACK_THROW_DICE ask = recordOf<stSC_ATTACK_THROW_DICE>(body);
    // A negative target means no square was chosen, and nothing at all is changed, not even the
    // marks on the pieces.
    if (ask.iChoiceTargetPos < 0) return;
    // The array keeps the server numbers exactly as received, negative entries included, because
    // the popup update further down takes all four.
    int selected[4];
    for (int i = 0; i < 4; ++i) {
        selected[i] = ask.iSelectPlayerPNum[i];
        const int slot = helper()->GetPNum_ByServPN(selected[i]);
        // An entry below 0 is an unused place. It is tested besides present(), so whatever slot
        // the lookup gives for it cannot mark a piece.
        if (selected[i] >= 0 && present(slot)) GetControlPlayer(slot)->showForceMoveEffect(true);
    }
    const int chooser = helper()->GetPNum_ByServPN(ask.iSvrPNum);
    // The marks on the selected pieces are already shown by now; a missing chooser stops the dice
    // and the board changes that follow.
    if (!present(chooser)) return;
    for (int slot = 0; slot < 4; ++slot) {
        CObjectPlayer* piece = pieceOf(slot);
        if (!piece || !helper()->CheckPlayer(slot, true)) continue;
        // The comparison uses server numbers, so just the chooser's piece stays active and the
        // other pieces in play are dimmed.
        if (helper()->GetServPNum_ByPN(slot) == ask.iSvrPNum)
            piece->PLAYER_ACTIVE(0, this);
        else
            piece->PLAYER_DEACTIVE(0, this);
    }
    cControlBoard* board = getControlBoard();
    cOption* option = cGlobal::sharedClass()->getOption();
    // The preview of the arrival position depends on the player's option. The base position and
    // the mark below are set regardless, since the forced move itself needs them.
    if (option && option->getArrivalPos()) board->BOARD_CONTROL_FORCE_MOVE_ARRIVAL_POSITION(0, this, true, ask.iChoiceTargetPos);
    board->setForceMoveBasePos(ask.iChoiceTargetPos);
    board->setForceMoveMark(true);
    if (helper()->IsEnableControlByServerPnum(ask.iSvrPNum)) {
        removeScenePopups(kLayerSelect);
        // buyOddEvenItem tests this mode, so it must be set for a purchase during the forced move
        // to restore the buttons.
        setDiceButtonMode(kDiceModeControl);
        board->BOARD_CONTROL_VISIBLE_DICE_BTN(0, board, ask.iSvrPNum);
    }
    // The watcher popup is updated with the selected players on every client, not just the
    // watching ones.
    board->BOARD_CONTROL_UPDATE_SELECT_POPUP(0, nullptr, cControlBoard::kSelectWatcher, selected, ask.iSvrPNum, 0);
    if (helper()->GetMyControlPlayerClientPnumByNowTurn() == chooser) board->BOARD_POP_NOTICE(0, this, "popbdforcemove");
}

// 8149: the control dice the server threw.
void cControlMap::attackThrowDiceDone(const char* body) {
    // The popups close and the chooser is reset before the slot is tested, so this clean-up
    // happens even when the rest is skipped.
    removeScenePopups(kLayerSelect);
    iChoosingPNum = -1;
    const stSC_ATTACK_THROW_DICE_DONE done = recordOf<stSC_ATTACK_THROW_DICE_DONE>(body);
    const int chooser = helper()->GetPNum_ByServPN(done.iSvrPNum);
    if (chooser > 3) return;
    cControlBoard* board = getControlBoard();
    if (present(chooser)) {
        CControlPlayer* piece = GetControlPlayer(chooser);
        piece->PLAYER_DELETE_ALARM(0, nullptr, false);
        // The dice are placed at the chooser before the throw below is started, so they roll from
        // the right spot.
        board->BOARD_INIT_POSITION_DICE(0, this, chooser);
        piece->PLAYER_ACTIVITY_DICE(0, this);
    }
    board->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    setDiceButtonMode(kDiceModeControl);
    // The whole record goes to the board, which throws the dice from the server's result; nothing
    // is rolled here.
    board->BOARD_CONTROL_CHANGE_DICE_THROW(0, this, done);
    const ACTIVE_SKILL_INFO skill = done.stSkill;
    // A skill id of 0 or less means no skill took part, and the lucky effect is left out.
    if (skill.iSkillUID > 0) board->BOARD_HUD_LUCKY_EFFECT(0, this, chooser, skill, 1);
    board->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, chooser, 4);
}

// 8151: only the pass money x2 card; the chooser's own squares become selectable.
void cControlMap::passMoneyX2Choice(const char* body) {
    const SScAskMyLandPassMoneyX2Choice ask = recordOf<SScAskMyLandPassMoneyX2Choice>(body);
    // Another card's question changes nothing, not even the chooser.
    if (ask.iGKNum != control::kCardPassMoneyX2) return;
    const int slot = helper()->GetPNum_ByServPN(ask.iSvrPNum);
    iChoosingPNum = slot;
    if (helper()->IsEnableControlByServerPnum(ask.iSvrPNum)) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* square = squareOf(i);
            if (!square) continue;
            auto* control = dynamic_cast<cControlBlock*>(square);
            // A control centre can be owned but is not a choice for this card. With an owned city,
            // an owned centre and a rival's city, just the first becomes selectable; the other two
            // get the not-buildable state.
            const bool center = control && control->IsSpecialRgn();
            square->changeState(!center && square->isSrvPNumProperty(ask.iSvrPNum) ? cControlBlock::kStatePassMoneyX2
                                                                                  : CObjectBoard::kStateNotBuildable);
        }
        getControlBoard()->BOARD_CONTROL_NOTICE_POPUP(0, this, cControlBoard::kNoticePassMoneyX2);
    } else if (present(slot)) {
        // Watching clients keep their squares as they are and see just the alarm, which has no
        // duration of its own.
        GetControlPlayer(slot)->PLAYER_ALARM(0, this, kAlarmPassMoneyX2, 0);
    }
}

// 8152: a piece drops its forced-move mark; a close ends the forced move.
void cControlMap::removeForceMoveEffect(const char* body) {
    const SScRemoveForceMoveEffect removal = recordOf<SScRemoveForceMoveEffect>(body);
    const int slot = helper()->GetPNum_ByServPN(removal.iRemovePNum);
    // No present() test is needed: GetControlPlayer returns null for a slot out of range or
    // without a control piece.
    if (CControlPlayer* piece = GetControlPlayer(slot)) piece->showForceMoveEffect(false);
    // A message may drop one piece's mark while the forced move goes on. The board is reset just
    // when the close flag is 1 or more.
    if (removal.bIsClose < 1) return;
    cControlBoard* board = getControlBoard();
    board->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, 5);
    board->BOARD_CONTROL_FORCE_MOVE_ARRIVAL_MARK(0, nullptr, 0, 0, slot);
    // This undoes the mark that attackThrowDice set on the board, after the dolls and the arrival
    // mark have been cleared.
    board->setForceMoveMark(false);
}
