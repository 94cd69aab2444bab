/*
 * Runs the zombie map on the client: server messages become timed effects on the board, the king,
 * the pieces and the squares, and requests go back to the server. OnReceive lets the base class
 * handle a message first, checks the body's length and passes it to receiveZombie, which picks the
 * handler. Handlers chain effects through a running time in milliseconds that one call fills in
 * and the next takes as its delay. Work that must wait is posted as a telegram, and OnMessage
 * later calls the same method with delay zero. The handlers share m_zombieKing, which placeKing
 * sets and which stays unset until a king has been placed.
 */
#include "cZombieMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombieEnemy.h"
#include "CZombiePlayer.h"
#include "CZombieResult.h"
#include "CZombieUIHud.h"
#include "cZombieBlock.h"
#include "cElevatorZombie.h"
#include "cZombieBoard.h"
#include "screens/InGame/Maps/Control/ControlRecords.h"
#include "model/Data/PosType.h"
#include "model/Data/cDataFileManager.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"

using namespace skillmsg;
using namespace zombie;

namespace {

constexpr int kTagDicePanelFirst = 5976, kTagDicePanelLast = 5978;
constexpr int kTagKingTargetMark = 2009;
constexpr int kGameOverAckDelayMs = 2000;
constexpr int kInfectionDelayMs = 100;
constexpr int kFocusMs = 300, kFocusScale = 100;
constexpr int kAppearShake = 15;
constexpr int kHpGaugeAfterMs = 500;
constexpr int kTagOddEvenOffer = 48;
// 97 bytes in all, of which receiveZombie reads just the server player number at offset 4.
constexpr int kPlayStateBytes = 4 + 4 + 89;
constexpr int kBettingEndBytes = 52;
constexpr int kSkillActiveBytes = 52;
constexpr int kSkillTransZombieDefence = 66;

// The body each zombie handler reads; -1 for an id the zombie map leaves to the base.
int bodySize(int id) {
    // The size returned here is what makes the fixed offsets in receiveZombie and its helpers
    // valid. A handler that reads further into a body needs a larger size here first. The turn
    // state, for example, asks for 17 bytes and is read at offsets 4 to 7.
    switch (id) {
    case netid::SC_ZOMBI_KING_CREATE: return static_cast<int>(sizeof(SScZombiKingCreate));
    case netid::SC_ZOMBI_KING_GRADE_UP: return static_cast<int>(sizeof(SScZombiKingGradeUp));
    case netid::SC_ZOMBI_KING_MOVE: return static_cast<int>(sizeof(SScZombiKingMove));
    case netid::SC_TRANS_USER: return static_cast<int>(sizeof(SScTransUser));
    case netid::SC_ZOMBIKING_ATTACK_DICE: return static_cast<int>(sizeof(SScZombikingAttackDice));
    case netid::SC_ZOMBIKING_ATTACK: return static_cast<int>(sizeof(SScZombikingAttack));
    case netid::SC_ALL_ZOMBI_END_GAME_TURN: return static_cast<int>(sizeof(SScAllZombiEndGameTurn));
    case netid::SC_DICE_QUEUE_INFO: return static_cast<int>(sizeof(SScDiceQueueInfo));
    case netid::SC_GAME_INFO_ZOMBI_MAP: return static_cast<int>(sizeof(SScSendGameInfoZombimap));
    case netid::SC_DASH_BEGIN_TARGET: return static_cast<int>(sizeof(SScDashBeginTarget));
    case netid::CSC_BUY_INGAME_ODDEVEN_ITEM: return static_cast<int>(sizeof(CSC_BUY_INGAME_ODDEVEN_ITEM));
    case netid::SC_UPDATE_PLAYSTATE: return kPlayStateBytes;
    case netid::SC_BETTING_UNREAD_A: return kBettingEndBytes;
    case netid::SC_SKILL_ACTIVE: return kSkillActiveBytes;
    case netid::SC_SHELTER_DEFENCE: return 4;
    case netid::SC_TURN_STATE: return 17;
    case netid::SC_UPDATE_STRUCT_INFO: return 120;
    case netid::SC_PLAYER_STRUCT_INFO_ALL: return 4324;
    case netid::SC_TAKE_OVER: return 16;
    case netid::SC_CHANCE_CARD_ATTACK: return 152;
    case netid::SC_CHANCE_CARD_EARTHQUAKE: return 120;
    case netid::SC_CHANCE_CARD_EXCHANGE: return 240;
    case netid::SC_CHANCE_CARD_OWNER_CHANGE: return 124;
    // Zero is not the same as -1: these messages need no body but still reach receiveZombie.
    case netid::SC_GAME_INFO:
    case netid::SC_DO_TO_THROW_DICE:
    case netid::SC_INVISIBLE_PROCESS_END: return 0;
    default: return -1;
    }
}

// Copies the body into a properly aligned object, since the received bytes may start at any
// address. It checks no length, so the caller must already hold at least sizeof(T) bytes, which
// bodySize and takeBody see to.
template <class T>
T record(const char* body) {
    T value{};
    std::memcpy(static_cast<void*>(&value), body, sizeof(T));
    return value;
}

template <class T>
bool recordOf(defaulTel* tel, T* out) {
    return tel->get(0, out);
}

// Player slots run from 0 to 3. Results of GetPNum_ByServPN go through this check before they are
// used to reach a piece or a HUD.
bool slotOk(int slot) { return slot >= 0 && slot <= 3; }

}  // namespace

cZombieMap::~cZombieMap() = default;

// The nothrow form gives null instead of an exception when memory runs out, and that null is
// handed on to mapfactory::initialised.
cZombieMap* cZombieMap::node() { return mapfactory::initialised(new (std::nothrow) cZombieMap()); }

cZombieMap* cZombieMap::getMapProcess() { return mapProcessAs<cZombieMap>(); }
cZombieBoard* cZombieMap::getMapBoard() { return dynamic_cast<cZombieBoard*>(g_pObjBoard); }

// Null for a slot outside 0 to 3 and also for a piece of another class, so callers test the result
// before using it.
CZombiePlayer* cZombieMap::GetZombiePlayer(int slot) const {
    return slotOk(slot) ? dynamic_cast<CZombiePlayer*>(pieceOf(slot)) : nullptr;
}

cMiniGame* cZombieMap::createBettingMiniGame() { return cElevatorZombie::node(); }

engine::Node* cZombieMap::createResultPopup() { return CZombieResult::node(); }

CZombieUIHud* cZombieMap::GetMapUIHud(int slot) {
    return slotOk(slot) && g_pObjBoard ? dynamic_cast<CZombieUIHud*>(g_pObjBoard->getUIHud(slot)) : nullptr;
}

// Used with delay 0 for the server's own shelter message and with the skill's delay from
// skillActive. A square off the map is ignored.
void cZombieMap::shelterDefence(int square, int delayMs) {
    if (!onMap(square)) return;
    if (cZombieBlock* block = cZombieBlock::at(square)) block->BLOCK_ZOMBIE_BLOCK_SHELTER_DEFENCE_EFFECT(delayMs, nullptr);
}

// The seconds are bounded before the cast because converting a float beyond the range of int is
// undefined. If 1.5 comes back from the bound, the result is 1500.
int cZombieMap::skillEffectDelayMs(float seconds) {
    return static_cast<int>(1000.0f * boundedSkillSeconds(seconds));
}

// Swaps the files behind two music numbers and six effect numbers. The numbers themselves stay the
// same, so code that plays by number gets the zombie sounds.
void cZombieMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay10.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayZoAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/zo_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/zo_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/zo_TakeOver1_A01.mp3"},     {36, "Sound/voice/zo_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/zo_TakeOver2_A01.mp3"},     {39, "Sound/voice/zo_WorldTour_A01.mp3"}};
    for (const auto& v : kVoices) sound->setEffectFileNameChange(static_cast<SE>(v.id), v.file);
}

// ---- messages ----

void cZombieMap::OnReceive(int id, char* data, int length) {
    // Reset for each message, so a count noted for an earlier structure message cannot be compared
    // with this one.
    m_structChangesBefore = -1;
    // The count has to be taken before the base class handles the message, because structChanged
    // compares it with the count afterwards. Eight bytes are enough for the square number at
    // offset 4.
    if (id == netid::SC_UPDATE_STRUCT_INFO && data && length >= 8)
        if (cZombieBlock* square = cZombieBlock::at(at<int32_t>(data, 4))) m_structChangesBefore = square->getStructChangeCount();
    cMapBase::OnReceive(id, data, length);
    // These two return before the size check, so ReceiveBettingMiniGame gets the data and length
    // as they arrived.
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    const int need = bodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    // From here on the body holds at least the bytes bodySize asked for; if takeBody refuses, the
    // zombie part of the message is dropped, though the base class has already seen it.
    if (!takeBody("cZombieMap", id, data, length, need, &at, true)) return;
    receiveZombie(id, at);
}

// The body is trusted to be as long as bodySize(id) says. The board may be null, so the cases that
// use it test it first.
void cZombieMap::receiveZombie(int id, const char* body) {
    cZombieBoard* board = getMapBoard();
    switch (id) {
    // The delay before the king appears depends on how many of the four slots hold a player. The
    // turn-started flag does not wait for that delay.
    case netid::SC_ZOMBI_KING_CREATE: {
        int present = 0;
        for (int slot = 0; slot < 4; ++slot) present += helper()->CheckPlayer(slot, false) ? 1 : 0;
        RECV_NET_ZOMBI_KING_CREATE(kingCreateDelayMs(present), this, record<SScZombiKingCreate>(body));
        if (board) board->setTurnStarted(true);
        return;
    }
    case netid::SC_ZOMBI_KING_GRADE_UP:
        return RECV_NET_ZOMBI_KING_GRADE_UP(0, this, record<SScZombiKingGradeUp>(body));
    case netid::SC_ZOMBI_KING_MOVE: return kingMove(record<SScZombiKingMove>(body));
    // An unknown player is turned away before anything is posted. Turning into a zombie starts 100
    // ms late, while any other change starts with no delay.
    case netid::SC_TRANS_USER: {
        const SScTransUser m = record<SScTransUser>(body);
        if (!slotOk(helper()->GetPNum_ByServPN(m.iSvrPNum))) return;
        return RECV_NET_TRANS_USER(m.iTransType == EUTT_HUMAN_TO_ZOMBI ? kInfectionDelayMs : 0, this, m);
    }
    case netid::SC_ZOMBIKING_ATTACK_DICE: return attackTurn(record<SScZombikingAttackDice>(body));
    case netid::SC_ZOMBIKING_ATTACK: return attackResult(record<SScZombikingAttack>(body));
    case netid::SC_ALL_ZOMBI_END_GAME_TURN: return endGameTurn(record<SScAllZombiEndGameTurn>(body));
    case netid::SC_DICE_QUEUE_INFO: return diceQueue(record<SScDiceQueueInfo>(body));
    case netid::SC_GAME_INFO_ZOMBI_MAP: return gameInfo(record<SScSendGameInfoZombimap>(body));
    case netid::SC_DASH_BEGIN_TARGET: return RECV_NET_DASH_BEGIN_TARGET(0, this, record<SScDashBeginTarget>(body));
    case netid::SC_TURN_STATE: return turnState(body);
    case netid::SC_SHELTER_DEFENCE: return shelterDefence(at<int32_t>(body, 0), 0);
    case netid::SC_SKILL_ACTIVE: return skillActive(body);
    case netid::SC_BETTING_UNREAD_A:
        // The elevator game ends.
        if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontMiniGame);
        return;
    // The buttons are armed again only if the buyer maps to slot 0 and the attack dice are the
    // current mode, which turnState sets.
    case netid::CSC_BUY_INGAME_ODDEVEN_ITEM: {
        CSC_BUY_INGAME_ODDEVEN_ITEM record{};
        if (!record.Get(body, static_cast<int>(sizeof record))) return;
        const int32_t buyer = record.iSvrPNum;
        if (helper()->GetPNum_ByServPN(buyer) == 0 && getDiceButtonMode() == kDiceModeZombieAttack) rearmAttackOddEven();
        return;
    }
    case netid::SC_UPDATE_PLAYSTATE: {
        const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 4));
        if (helper()->IsEnableControlByClientPnum(slot) && getDiceButtonMode() == kDiceModeZombieAttack)
            rearmAttackOddEven();
        return;
    }
    // Messages that change who owns what: the attack bonus of the players concerned.
    case netid::SC_UPDATE_STRUCT_INFO: return structChanged(body);
    case netid::SC_PLAYER_STRUCT_INFO_ALL:
        if (board && slotOk(helper()->GetPNum_ByServPN(at<int32_t>(body, 0))))
            board->getZombieKingAttackTotalRiseDamage(at<int32_t>(body, 0), false);
        return;
    case netid::SC_CHANCE_CARD_ATTACK:
        if (board) board->getZombieKingAttackTotalRiseDamage(at<int32_t>(body, 0), false);
        return;
    // The player's number sits at a different place in each body: offset 0 for the card attack
    // above, offset 4 here.
    case netid::SC_CHANCE_CARD_EARTHQUAKE:
        if (board) board->getZombieKingAttackTotalRiseDamage(at<int32_t>(body, 4), false);
        return;
    // Two players are concerned, with their server numbers at offsets 0 and 4, so the call is made
    // for each.
    case netid::SC_TAKE_OVER:
    case netid::SC_CHANCE_CARD_EXCHANGE:
    case netid::SC_CHANCE_CARD_OWNER_CHANGE:
        if (board) {
            board->getZombieKingAttackTotalRiseDamage(at<int32_t>(body, 0), false);
            board->getZombieKingAttackTotalRiseDamage(at<int32_t>(body, 4), false);
        }
        return;
    // The bonus call takes server player numbers, so each occupied slot is translated first.
    // Afterwards the king and the dice queue are refreshed and the dice panels, tags 5976 to 5978,
    // are taken off the board.
    case netid::SC_GAME_INFO:
        if (board)
            for (int slot = 0; slot < 4; ++slot)
                if (helper()->CheckPlayer(slot, false))
                    board->getZombieKingAttackTotalRiseDamage(helper()->GetServPNum_ByPN(slot), false);
        if (m_zombieKing) m_zombieKing->refresh();
        if (board) {
            board->BOARD_QUEUE_DICEINFO_UPDATE(0, this);
            for (int tag = kTagDicePanelFirst; tag <= kTagDicePanelLast; ++tag) board->removeChildByTag(tag);
        }
        return;
    case netid::SC_INVISIBLE_PROCESS_END:
        if (m_zombieKing) m_zombieKing->refresh();
        return;
    // Clears what an earlier turn may have left: the dice panels on the board and the target mark
    // on the king.
    case netid::SC_DO_TO_THROW_DICE:
        if (board)
            for (int tag = kTagDicePanelFirst; tag <= kTagDicePanelLast; ++tag) board->removeChildByTag(tag);
        if (m_zombieKing) m_zombieKing->removeChildByTag(kTagKingTargetMark);
        return;
    default: return;
    }
}

// The dice-button mode follows the turn state the base has just handled.
void cZombieMap::turnState(const char* body) {
    const int state = at<int32_t>(body, 4);
    // Any other state sets the mode back to 0, so the attack mode does not outlast its turn. The
    // purchase and play-state cases rely on this when they decide whether to arm the odd/even
    // buttons.
    if (state == TURN_STATE_ZOMBIKING_ATTACK) setDiceButtonMode(kDiceModeZombieAttack);
    else if (state == TURN_STATE_JUST_ONE_THROW_DICE || state == TURN_STATE_JUST_ONE_THROW_DICE_EFFECT)
        setDiceButtonMode(kDiceModeSingleThrow);
    else setDiceButtonMode(0);
}

// A power plant that starts working lights up, with every laboratory on the device of the turn's
// player; then the owner's attack bonus follows. Only a change this message made counts, so a
// later record of the same square does not start the plant again.
void cZombieMap::structChanged(const char* body) {
    cZombieBlock* square = cZombieBlock::at(at<int32_t>(body, 4));
    // If the square stood at 3 before the base class ran and is at 4 now, this message changed it;
    // if it is still at 3, the plant is left alone.
    if (square && square->getStructChangeCount() != m_structChangesBefore) {
        const int type = square->getRgnType();
        const int32_t before = square->getBeforStructInfo().iPayTollCnt;
        const int32_t after = square->getAfterStructInfo().iPayTollCnt;
        // Only the step from zero to a positive count on a tour or beach square starts the plant:
        // 0 to 1 does, 1 to 2 does not.
        if ((type == PosType_Tour || type == PosType_Beach) && before == 0 && after > 0) {
            square->BLOCK_ZOMBIE_BLOCK_POEWRPLANT_WORK(0, this);
            // The laboratories light up only where the player number in the message is the one
            // this device controls on the current turn.
            if (helper()->GetMyControlPlayerServerPnumByNowTurn() == at<int32_t>(body, 0))
                for (int i = 0; i < squareCount(); ++i)
                    if (cZombieBlock* other = cZombieBlock::at(i)) other->BLOCK_ZOMBIE_BLOCK_LABORATORY_POWER_SUPPLY(0, this);
        }
    }
    // This runs whether or not the square changed. The number at offset 9 is not on a four-byte
    // boundary, so it must not be read through a plain int pointer.
    if (cZombieBoard* board = getMapBoard()) board->getZombieKingAttackTotalRiseDamage(at<int32_t>(body, 9), false);
}

// The zombie-defence skill shows the shelter's defence where the player's piece stands.
void cZombieMap::skillActive(const char* body) {
    if (at<int32_t>(body, 16) != kSkillTransZombieDefence) return;
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    if (!slotOk(slot) || !helper()->CheckPlayer(slot, false)) return;
    CZombiePlayer* piece = GetZombiePlayer(slot);
    if (!piece) return;
    // The delay comes from the message itself, a float in seconds at offset 44, which lies within
    // the 52 bytes bodySize demands.
    shelterDefence(piece->getCurBlockNum(), skillEffectDelayMs(at<float>(body, 44)));
}

// Shared by the king's creation and by gameInfo when a king already exists on the server. It
// returns null without a board or if the king cannot be made, and m_zombieKing then keeps its old
// value.
CZombieEnemy* cZombieMap::placeKing(const zombie::stZombiKingInfo& info, int refreshSquare) {
    cZombieBoard* board = getMapBoard();
    if (!board) return nullptr;
    CZombieEnemy* king = CZombieEnemy::createZombieEnemy(&info);
    if (!king) return nullptr;
    CObjectBlock* square = squareOf(info.iZombiPos);
    // One step below the order given for player pieces on that square, so that pieces there are
    // drawn over the king. Without a square the order is 0.
    board->addChild(king, square ? square->getPlayerZorder() - 1 : 0);
    m_zombieKing = king;
    king->setRefreshBlock(refreshSquare);
    return king;
}

void cZombieMap::RECV_NET_ZOMBI_KING_CREATE(int delayMs, CStateMachine* sender, const SScZombiKingCreate& m) {
    // A delayed call posts the whole record, and OnMessage brings it back here with delay 0.
    // Nothing below has run by then, so the board is looked up at delivery.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_RECV_KING_CREATE, m);
    cZombieBoard* board = getMapBoard();
    if (!board) return;
    CZombieEnemy* king = placeKing(m.stZombiKing, m.iEndPos);
    // The focus and the appearance effect run even if no king could be placed, which is why the
    // null test comes after them. The effect fills t, the base time for the steps that follow.
    board->BOARD_ZOMBIEKING_FOCUS(0, this, kFocusMs, kFocusScale);
    int t = 0;
    board->BOARD_ZOMBIEKING_APPEAR_UI_EFFECT(0, this, &t);
    if (!king) return;
    // Both start out as t, so the calls below have a usable time even if transformTimes leaves
    // them alone. The voice is scheduled only when it returns true.
    int focusAt = t, shakeAt = t;
    float voiceDelay = 0;
    // The scheduler counts in seconds and t is in milliseconds: a voice delay of 0.5 with t at
    // 2000 plays after 2.5 seconds.
    if (king->transformTimes(t, &focusAt, &shakeAt, &voiceDelay))
        scheduleOnce(&cZombieMap::scheduleCallZombieVoice, voiceDelay + static_cast<float>(t) / 1000.0f);
    // u receives the time at which the transformation is over. Position, hit points and the turn
    // mark all start at that time, while the board's gauge follows t instead, 500 ms after it.
    int u = 0;
    king->ZOMBIE_ENEMY_ACTIVITY_TRANSFORM(t, this, &u);
    const zombie::stZombiKingInfo& k = m.stZombiKing;
    board->BOARD_CREATE_ZOMBIEKING_HP(t + kHpGaugeAfterMs, this, k.iZombiCurHP, k.iZombiMaxHP);
    board->BOARD_DEFAULT_FOCUS(focusAt, this);
    board->BOARD_ATTACK_SHAKE(shakeAt, this, kAppearShake);
    king->ZOMBIE_ENEMY_SET_POSITION(u, this, k.iZombiPos);
    board->BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(u, this, nullptr);
    king->ZOMBIE_ENEMY_CREATE_HP(u, this, k.iZombiCurHP, k.iZombiMaxHP);
    // Passing u in and out moves it past the turn mark, so the run to the end square on the next
    // line starts after the mark and not with it.
    king->ZOMBIE_ENEMY_TURN_DISPLAY_UI(u, this, &u);
    king->ZOMBIE_ENEMY_MOVE(u, this, k.iZombiPos, m.iEndPos, m.iMoveWay == EZMW_REVARCE_MOVE);
}

void cZombieMap::RECV_NET_ZOMBI_KING_GRADE_UP(int delayMs, CStateMachine* sender, const SScZombiKingGradeUp& m) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_RECV_KING_GRADE_UP, m);
    int t = 0;
    // t stays 0 without a board or a king and grows through each effect that does run. The
    // acknowledgement after them is therefore requested in all cases, at the end of whatever was
    // shown.
    if (cZombieBoard* board = getMapBoard()) {
        t = board->getAddDelayByCheckPopup();
        board->BOARD_ZOMBIEKING_GRADE_UP_UI(t, this, true, m.iGrade, &t);
    }
    if (m_zombieKing) {
        m_zombieKing->ZOMBIE_ENEMY_GRADE_UP(t, this, m.iGrade, true, &t);
        m_zombieKing->ZOMBIE_ENEMY_GRADEUP_ALARM(t, this, m.iGrade, &t);
    }
    SEND_NET_ZOMBIKING_GRADE_UP_EFFECT(t, this);
}

void cZombieMap::RECV_NET_DASH_BEGIN_TARGET(int delayMs, CStateMachine* sender, const SScDashBeginTarget& m) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_RECV_DASH_BEGIN_TARGET, m);
    if (!m_zombieKing) return;
    // These are set at once, ahead of the timed effects, because kingMove later reads the dash
    // kind to remove the path markings and clears the ready flag.
    m_zombieKing->setDashReady(true);
    m_zombieKing->setDashKind(m.iDashGrade);
    m_zombieKing->setReverse(m.iMoveWay == EZMW_REVARCE_MOVE);
    int t = 0;
    if (cZombieBoard* board = getMapBoard()) {
        t = board->getAddDelayByCheckPopup();
        board->BOARD_ZOMBIEKING_DASH_READY_UI(t, this, true, &t);
    }
    // The warning, the ready pose and the ready effect all start at t. Only the warning reports a
    // time, and the path markings wait for it.
    int w = 0;
    m_zombieKing->ZOMBIE_ENEMY_DASH_WARNING_EFFECT(t, this, &w);
    m_zombieKing->ZOMBIE_ENEMY_ACTIVITY_DASH_READY(t, this, true);
    m_zombieKing->ZOMBIE_ENEMY_DASH_READY_EFFECT(t, this);
    const bool reverse = m.iMoveWay == EZMW_REVARCE_MOVE;
    const std::vector<DashStep> path = dashPath(m.iDashGrade, m.iDashStartPos, m.iDashEndPos, reverse, squareCount());
    // The squares light up one after another, each adding its own time. With w at 1500 and 100 per
    // square they start at 1500, 1600 and 1700. A missing square is skipped and takes no time.
    int s = w;
    for (const DashStep& step : path) {
        cZombieBlock* square = cZombieBlock::at(step.square);
        if (!square) continue;
        int v = 0;
        square->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(s, this, m.iDashGrade, reverse, static_cast<int>(path.size()), step.last, &v);
        s += v;
    }
}

// Only the client controlling the infected player acknowledges, and only a human turned zombie.
void cZombieMap::RECV_NET_TRANS_USER(int delayMs, CStateMachine* sender, const SScTransUser& m) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_RECV_TRANS_USER, m);
    const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
    if (!slotOk(slot)) return;
    auto* piece = GetZombiePlayer(slot);
    if (!piece) return;
    const bool toZombie = m.iTransType == EUTT_HUMAN_TO_ZOMBI;
    int t = 0;
    piece->PLAYER_ZOMBIE_TRANSFORM_EFFECT(0, this, toZombie, &t);
    piece->PLAYER_ZOMBIE_TRANSFORM(t, this, toZombie, true, &t);
    // Every piece on the infected piece's square shows through while the look changes.
    for (int other = 0; other < 4; ++other) {
        // The infected piece meets its own square too, so it fades along with any others standing
        // there.
        CObjectPlayer* standing = pieceOf(other);
        if (!standing || standing->getCurBlockNum() != piece->getCurBlockNum()) continue;
        standing->fadeAction(true);
        standing->PLAYER_FADE_ACTION(t, this);
    }
    // The alarm overwrites t with its own end, so the start time is kept in e. That way the alarm
    // and the HUD change begin together and the board's notice comes after the alarm.
    const int e = t;
    piece->PLAYER_ZOMBIE_TRANS_ALARM(e, this, toZombie, &t);
    piece->PLAYER_HUD_ZOMBIE_STATE(e, this, toZombie, true);
    if (toZombie && helper()->IsEnableControlByServerPnum(m.iSvrPNum)) {
        if (cZombieBoard* board = getMapBoard()) board->BOARD_TRANS_ZOMBIE_UI(t, this, true, &t);
        // The acknowledgement is asked for with delay 0, so it does not wait for the effects
        // started above.
        SEND_NET_TRANS_USER_EFFECT(0, this);
    }
}

// The turn mark, then the run or the dash; the king acknowledges on arrival.
void cZombieMap::kingMove(const SScZombiKingMove& m) {
    if (!m_zombieKing) return;
    m_zombieKing->setRefreshBlock(m.iEndPos);
    // The turn mark fills t, and the run or dash starts from there. A move type other than these
    // two shows the mark and nothing more.
    int t = 0;
    m_zombieKing->ZOMBIE_ENEMY_TURN_DISPLAY_UI(0, this, &t);
    const bool reverse = m.iMoveWay == EZMW_REVARCE_MOVE;
    if (m.iMoveType == EZMT_NONE_MOVE) {
        m_zombieKing->ZOMBIE_ENEMY_MOVE(t, this, m.iStartPos, m.iEndPos, reverse);
    } else if (m.iMoveType == EZMT_DASH_MOVE) {
        m_zombieKing->setDashReady(false);
        if (cZombieBoard* board = getMapBoard()) board->BOARD_ZOMBIEKING_FOCUS(0, this, kFocusMs, kFocusScale);
        // The kind was stored by RECV_NET_DASH_BEGIN_TARGET, so that message has to come before
        // the dash for the right markings to be removed.
        cZombieBlock::deleteEveryDashPath(t, this, m_zombieKing->getDashKind(), reverse);
        m_zombieKing->ZOMBIE_ENEMY_DASH_MOVE(t, this, m.iStartPos, m.iEndPos, reverse);
    }
}

void cZombieMap::attackTurn(const SScZombikingAttackDice& m) {
    cZombieBoard* board = getMapBoard();
    if (!slotOk(helper()->GetPNum_ByServPN(m.iSrvPNum)) || !board) return;
    const int slot = helper()->GetPNum_ByServPN(m.iSrvPNum);
    int t = 0;
    // Records whether the attacker owns at least one power plant. The laboratory call below is
    // given the opposite, so it learns when there is no plant behind the attack.
    bool found = false;
    for (int i = 0; i < squareCount(); ++i) {
        cZombieBlock* square = cZombieBlock::at(i);
        if (!square || !square->isPowerPlant()) continue;
        const stSTRUCT_INFO& info = square->getStructInfo();
        if (info.bOwnerFlag == 0 || info.OwnerServPNum != m.iSrvPNum) continue;
        square->BLOCK_ZOMBIE_BLOCK_POWERPLANT_ATTACT_READY(0, this);
        found = true;
    }
    if (CObjectPlayer* piece = pieceOf(slot))
        if (cZombieBlock* square = cZombieBlock::at(piece->getCurBlockNum()))
            square->BLOCK_ZOMBIE_BLOCK_LABORATORY_ATTACT_READY(0, this, !found);
    board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(0, this, m.iSrvPNum);
    if (m_zombieKing) {
        // The banner moves t to its end. The king's target effect and the dice button both wait
        // for that, and the button is shown only on the device that controls the attacker.
        board->BOARD_ZOMBIEKING_ATTACK_UI_EFFECT(t, this, m_zombieKing->getGrade(), &t);
        m_zombieKing->ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT(t, this);
    }
    // Both queues begin the attack with the same dice value; diceQueue may later move the server's
    // one ahead on its own.
    board->setServerQueue(m.iPrvDiceNum);
    board->setLocalQueue(m.iPrvDiceNum);
    if (helper()->IsEnableControlByServerPnum(m.iSrvPNum)) board->BOARD_ZOMBIEKING_ATTACK_VISIBLE_DICE_BTN(t, this, m.iSrvPNum);
}

void cZombieMap::attackResult(const SScZombikingAttack& m) {
    const int slot = helper()->GetPNum_ByServPN(m.iSrvPNum);
    cZombieBoard* board = getMapBoard();
    if (!slotOk(slot) || !board || !m_zombieKing) return;
    // Grade, remaining hit points and damage are stored before the throw starts, so they are in
    // place for whatever the throw sets off. The hit points are only set as pending here, not
    // shown.
    board->setZombieKingAttackGrade(m.iAttackGrade);
    m_zombieKing->setPendingHp(m.iCurHP);
    board->setAttackDamage(m.iDamage);
    board->BOARD_ZOMBIEKING_ATTACK_DICE_THROW(0, this, m);
    if (CZombieUIHud* hud = GetMapUIHud(0)) hud->removeTollUpUI();
    if (skillPresent(m.stSkill)) banner(0, this, slot, m.stSkill, 1);
}

void cZombieMap::endGameTurn(const SScAllZombiEndGameTurn& m) {
    cZombieBoard* board = getMapBoard();
    if (!board) return;
    // Stays 0 unless a notice is shown. With a notice it becomes that notice's end, and the panel
    // changes only then.
    int t = 0;
    if (m.iNoticeType == EENT_NORMAL || m.iNoticeType == EENT_LAST) {
        t = board->getAddDelayByCheckPopup();
        board->BOARD_GAMEEND_REMAIN_TURN_UI(t, this, true, m.iAllZombiEndGameTurn, m.iNoticeType, &t);
    }
    if (m.iNoticeType == EENT_GAMEEND) {
        int u = 0;
        for (int slot = 0; slot < 4; ++slot) {
            if (!helper()->CheckPlayer(slot, false)) continue;
            if (m_zombieKing) m_zombieKing->ZOMBIE_ENEMY_ACTIVITY_WIN(0, this);
            auto* piece = GetZombiePlayer(slot);
            if (!piece) continue;
            piece->PLAYER_ACTIVITY_DIE(0, this, &u);
            // The acknowledgement goes out two seconds after the piece's death effect: with u at
            // 1500 it is due at 3500.
            SEND_NET_GAME_OVER_EFFECT(u + kGameOverAckDelayMs, this);
        }
    }
    // Sent for every notice type, including the end of the game; only EENT_CLEAR asks for the
    // ordinary panel back.
    board->BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(t, this, m.iAllZombiEndGameTurn, m.iNoticeType,
                                                   m.iNoticeType == EENT_CLEAR);
}

void cZombieMap::diceQueue(const SScDiceQueueInfo& m) {
    cZombieBoard* board = getMapBoard();
    if (!board) return;
    // The server's value is stored for any state, but the display is refreshed only for a king's
    // removal or a reconnect. For other states the local queue and the display are left as they
    // are.
    board->setServerQueue(m.iDiceQueueInfo);
    if (m.iChangeState != EDCS_ZOMBIKING_REMOVE && m.iChangeState != EDCS_RECONNECT) return;
    board->BOARD_QUEUE_DICEINFO_UPDATE(0, this);
    // After a reconnect there is no local progress to keep, so the local queue takes over the
    // server's value.
    if (m.iChangeState == EDCS_RECONNECT) board->setLocalQueue(board->getServerQueue());
}

void cZombieMap::gameInfo(const SScSendGameInfoZombimap& m) {
    cZombieBoard* board = getMapBoard();
    if (board) board->setAllPlayerVisible(true);
    // A king is placed only if there is none yet and the server reports hit points above 0, so
    // receiving this message again does not add a second one. The gauge and grade below are
    // brought up to date either way.
    if (!m_zombieKing && m.stZombiKing.iZombiCurHP > 0 && board)
        if (CZombieEnemy* king = placeKing(m.stZombiKing, m.stZombiKing.iZombiPos)) {
            king->ZOMBIE_ENEMY_CREATE_HP(0, this, m.stZombiKing.iZombiCurHP, m.stZombiKing.iZombiMaxHP);
            king->ZOMBIE_ENEMY_REFRESH(0, this);
        }
    if (board) {
        const zombie::stZombiKingInfo& k = m.stZombiKing;
        board->BOARD_CREATE_ZOMBIEKING_HP(0, this, k.iZombiCurHP, k.iZombiMaxHP);
        board->BOARD_UPDATE_ZOMBIEKING_HP(0, this, k.iZombiCurHP, false, false, true);
        board->changeHpGradeBg(k.iGrade);
        board->setWarningZombiePanel(m.iAllZombiEndGameTurn);
    }
    // The state array is indexed by server player number, not by slot, so the loop counts server
    // numbers and translates each one. State 1 means zombie.
    for (int server = 0; server < 4; ++server) {
        const int slot = helper()->GetPNum_ByServPN(server);
        if (!slotOk(slot) || !helper()->CheckPlayer(slot, false)) continue;
        if (auto* piece = GetZombiePlayer(slot))
            piece->PLAYER_ZOMBIE_TRANSFORM(0, this, m.cPlyaerState[server] == 1, false, nullptr);
    }
}

// Lists the squares a dash covers, leaving out the start. On 32 squares, three steps forward from
// 30 give 31, 0, 1, and three in reverse from 1 give 0, 31, 30. The square equal to the end is
// marked as last, but the length alone decides how many are listed.
std::vector<cZombieMap::DashStep> cZombieMap::dashPath(int dashGrade, int start, int end, bool reverse, int squares) {
    std::vector<DashStep> path;
    if (squares <= 0) return path;
    // Only grades 1 and 2 have a length option; any other grade gets length 0 and an empty path.
    const int option = dashGrade == 1 ? 157 : dashGrade == 2 ? 158 : 0;
    const int64_t length = option ? cGlobal::sharedClass()->GetOptionData(option) : 0;
    // A length beyond the board would walk it more than once.
    const int steps = static_cast<int>(std::min<int64_t>(std::max<int64_t>(length, 0), squares));
    // One lap is corrected at each end: on 32 squares a start of -1 becomes 31 and an end of 32
    // becomes 0.
    int p = start < 0 ? start + squares : start;
    const int e = end >= squares ? end - squares : end;
    for (int i = 0; i < steps; ++i) {
        p = reverse ? (p - 1 < 0 ? squares - 1 : p - 1) : (p + 1 >= squares ? 0 : p + 1);
        // Stops at a start more than a lap off. On 32 squares, -40 becomes -8 above and -7 after
        // one forward step, so the path stays empty.
        if (p < 0 || p >= squares) break;
        path.push_back({p, p == e});
    }
    return path;
}

// The odd/even buttons of the attack dice, armed again after a purchase while they show.
void cZombieMap::rearmAttackOddEven() {
    if (cZombieBoard* board = getMapBoard()) {
        engine::Node* layer = board->getDiceMenu();
        // An opacity of 0 counts as hidden, and hidden buttons are not armed. The casts store
        // handlers of cZombieBoard as handlers of its base class, so they may only be called on a
        // cZombieBoard, as this board is.
        if (layer && layer->getOpacity() != 0)
            board->setEnableOddEvenBuySprite(board->getOddButton(), board->getEvenButton(),
                                             static_cast<CObjectBoard::OddEvenPress>(&cZombieBoard::pressAttackOddButton),
                                             static_cast<CObjectBoard::OddEvenPress>(&cZombieBoard::pressAttackEvenButton),
                                             CObjectBoard::kDiceBtnSprFile);
    }
    // Runs even when the buttons are hidden or there is no board, so the purchase offer does not
    // stay on screen.
    if (CStateMachine* scene = sceneNode()) scene->removeChildWithZorderTag(kFrontChoicePopups, kTagOddEvenOffer);
}

// One voice of the king's table, drawn by a generator of its own; silence for an empty table or
// a name that leaves the voice folder.
void cZombieMap::scheduleCallZombieVoice(float) {
    unschedule(&cZombieMap::scheduleCallZombieVoice);
    const std::string name = pickZombieVoice(cDataFileManager::sharedClass()->getZomvieKingVoiceInfo(), voiceRandom());
    if (name.empty()) return;
    cSoundManager::sharedClass()->PlaySE(("Sound/voice/" + name).c_str(), false);
}

std::string cZombieMap::pickZombieVoice(const std::vector<stZombieKingVoice>& voices, uint64_t draw) {
    if (voices.empty()) return {};
    // The remainder keeps the index inside the table: a draw of 12 with 5 voices picks entry 2.
    // The empty test above also prevents a division by zero.
    const stZombieKingVoice& entry = voices[static_cast<size_t>(draw % voices.size())];
    // Reading stops at the end of the array, so a name that fills it without a terminating zero is
    // still taken correctly.
    std::string name(entry.szFileName, strnlen(entry.szFileName, sizeof entry.szFileName));
    // The caller puts the voice folder in front of the name, so separators and double dots must
    // not get through. A name such as "a/b.mp3" gives silence.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        engine::logError("cZombieMap: the king's voice names no plain sound file; silence");
        return {};
    }
    return name;
}

uint64_t cZombieMap::voiceRandom() { return m_voiceRandom(); }

// ---- requests ----

void cZombieMap::sendRequest(int id, const void* extra, int extraBytes) {
    const int32_t server = helper()->GetMyControlPlayerServerPnumByNowTurn();
    CCommMsg msg;
    // The calls run in order and stop at the first failure. In that case nothing is sent, so no
    // half-built message leaves the client.
    if (!msg.SetHeader(id) || !msg.PushData(&server, sizeof server) ||
        (extraBytes > 0 && !msg.PushData(extra, extraBytes))) {
        engine::logError("cZombieMap: request %d could not be built", id);
        return;
    }
    cNet::sharedClass()->sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}

void cZombieMap::SEND_NET_ATTACK_DONE_THROW(int delayMs, CStateMachine* sender, int power, int diceFuncKind) {
    // Tested when the request is made and again on delivery, as OnMessage calls this method anew.
    // If the turn has passed on in between, the request is dropped.
    if (!controlledPlayerOnTurn()) return;
    if (postsRequest(delayMs))
        return postArgs(delayMs, sender, TEL_SEND_ATTACK_DONE_THROW, int32_t{power}, int32_t{diceFuncKind});
    // The power is sent as a fraction, so 75 becomes 0.75. Packing fixes the extra part at 8
    // bytes, the gauge first and the kind second.
    const struct {
        float gauge;
        int32_t kind;
    } __attribute__((packed)) extra{static_cast<float>(power) / 100.0f, diceFuncKind};
    sendRequest(netid::CS_ZOMBIKING_ATTACK, &extra, sizeof extra);
}

// Shapes an acknowledgement that carries no data of its own. The turn is tested before posting and
// again on delivery. The posted zero is mere filler, which OnMessage does not read.
#define ZOMBIE_ACK(NAME, TEL, ID)                                          \
    void cZombieMap::NAME(int delayMs, CStateMachine* sender) {            \
        if (!controlledPlayerOnTurn()) return;                             \
        if (delayMs > 0) return postArgs(delayMs, sender, TEL, int32_t{0}); \
        sendRequest(ID, nullptr, 0);                                       \
    }
// Each telegram named here needs its case in OnMessage calling the same method with delay 0;
// without one, a delayed acknowledgement would never be sent.
ZOMBIE_ACK(SEND_NET_ATTACK_DONE_THROW_DONE, TEL_SEND_ATTACK_DONE_THROW_DONE, netid::CS_ZOMBIKING_ATTACK_EFFECT)
ZOMBIE_ACK(SEND_NET_ZOMBIKING_GRADE_UP_EFFECT, TEL_SEND_GRADE_UP_EFFECT, netid::CS_ZOMBIKING_GRADE_UP_EFFECT)
ZOMBIE_ACK(SEND_NET_ZOMBIKING_DASH_EFFECT, TEL_SEND_DASH_EFFECT, netid::CS_ZOMBIKING_DASH_EFFECT)
ZOMBIE_ACK(SEND_NET_ZOMBIKING_MOVE_EFFECT, TEL_SEND_MOVE_EFFECT, netid::CS_ZOMBIKING_MOVE_EFFECT)
ZOMBIE_ACK(SEND_NET_TRANS_USER_EFFECT, TEL_SEND_TRANS_USER_EFFECT, netid::CS_TRANS_USER_EFFECT)
ZOMBIE_ACK(SEND_NET_GAME_OVER_EFFECT, TEL_SEND_GAME_OVER_EFFECT, netid::CS_ZOMBI_GAME_OVER_EFFECT)
#undef ZOMBIE_ACK

// ---- telegrams ----

void cZombieMap::OnMessage(defaulTel* tel) {
    // A false result ends the handling here, before any of the map's own telegrams are looked at.
    if (!baseTelegram(tel)) return;
    Delivery delivering(*this);
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    // The offsets 0 and 4 follow the order in which SEND_NET_ATTACK_DONE_THROW posts its two
    // 32-bit values. If either cannot be read, the throw is not sent.
    case TEL_SEND_ATTACK_DONE_THROW: {
        int32_t power = 0, kind = 0;
        if (!tel->get(0, &power) || !tel->get(4, &kind)) return;
        return SEND_NET_ATTACK_DONE_THROW(0, from, power, kind);
    }
    case TEL_SEND_ATTACK_DONE_THROW_DONE: return SEND_NET_ATTACK_DONE_THROW_DONE(0, from);
    case TEL_SEND_MOVE_EFFECT: return SEND_NET_ZOMBIKING_MOVE_EFFECT(0, from);
    case TEL_SEND_DASH_EFFECT: return SEND_NET_ZOMBIKING_DASH_EFFECT(0, from);
    case TEL_SEND_GRADE_UP_EFFECT: return SEND_NET_ZOMBIKING_GRADE_UP_EFFECT(0, from);
    case TEL_SEND_TRANS_USER_EFFECT: return SEND_NET_TRANS_USER_EFFECT(0, from);
    case TEL_SEND_GAME_OVER_EFFECT: return SEND_NET_GAME_OVER_EFFECT(0, from);
    // The record is copied into a local before the handler runs, and a telegram that does not
    // yield a whole record is dropped. The type must be the one its RECV_NET method posts.
    case TEL_RECV_KING_CREATE: {
        SScZombiKingCreate m{};
        if (recordOf(tel, &m)) RECV_NET_ZOMBI_KING_CREATE(0, from, m);
        return;
    }
    case TEL_RECV_KING_GRADE_UP: {
        SScZombiKingGradeUp m{};
        if (recordOf(tel, &m)) RECV_NET_ZOMBI_KING_GRADE_UP(0, from, m);
        return;
    }
    case TEL_RECV_DASH_BEGIN_TARGET: {
        SScDashBeginTarget m{};
        if (recordOf(tel, &m)) RECV_NET_DASH_BEGIN_TARGET(0, from, m);
        return;
    }
    case TEL_RECV_TRANS_USER: {
        SScTransUser m{};
        if (recordOf(tel, &m)) RECV_NET_TRANS_USER(0, from, m);
        return;
    }
    default: return;
    }
}
