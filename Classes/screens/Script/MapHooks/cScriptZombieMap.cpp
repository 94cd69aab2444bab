/*
 * Plays the zombie king's tutorial events by scheduling effects on the zombie board, the king and
 * the pieces. OnMessage picks the handler by telegram id, and each handler copies its record out
 * and gives up when the record or an object it needs is missing. Most steps take a start time in
 * milliseconds and many write back their end, so passing that value on chains them. The attack's
 * end is split in two: the first half leaves its end time in m_effectDelay and the second half,
 * called from outside OnMessage, starts from it.
 */
#include "cScriptZombieMap.h"

#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "screens/InGame/Maps/Zombie/CZombieEnemy.h"
#include "screens/InGame/Maps/Zombie/CZombiePlayer.h"
#include "screens/InGame/Maps/Zombie/ZombieRecords.h"
#include "screens/InGame/Maps/Zombie/cZombieBlock.h"
#include "screens/InGame/Maps/Zombie/cZombieBoard.h"
#include "screens/InGame/Maps/Zombie/cZombieMap.h"

using namespace skillmsg;
using namespace zombie;

namespace {

constexpr int kNoticeZ = 0x4000;
constexpr int kTagReplacedNotice = 30;
constexpr int kFocusMs = 300, kFocusScale = 100;
constexpr int kAppearShake = 15;
constexpr int kHpGaugeAfterMs = 500;
constexpr int kMultipleAttackMs = 2000;
constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";
const engine::Vec2 kNumberAt(105.0f, 825.0f);

// Copies the telegram's first record into out. False for a null telegram or a failed read, so
// callers test it before they use the record.
template <class T>
bool recordOf(const defaulTel* tel, T* out) {
    return tel && tel->get(0, out);
}

// A warning of the tutorial on the match scene, closing itself; its length in ms (0 without it).
int showWarning(const char* scene) {
    CStateMachine* match = sceneNode();
    if (!match) return 0;
    // Takes down the notice this warning replaces, even if the popup then fails to load.
    match->removeChildWithZorderTag(kNoticeZ, kTagReplacedNotice);
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kWarningFile, scene, false);
    if (!popup) return 0;
    const float seconds = popup->aniGetMainSprLength();
    popup->timeToSayGoodbye(seconds, nullptr);
    match->addChildWithZorderTag(popup, kNoticeZ, 0);
    // The sprite's length is in seconds while the schedule counts milliseconds: 1.5 becomes 1500.
    return static_cast<int>(seconds * 1000.0f);
}

}  // namespace

void cScriptZombieMap::OnMessage(const defaulTel* tel) {
    if (!tel) return;
    // The second half of the dice and the throw itself have no case here; they are direct calls.
    switch (tel->msgId) {
    case cZombieBoard::TEL_ZOMBIEKING_ATTACK_DICE_THROW_DONE: return throwAttackDiceDoneFirst();
    case TEL_RECV_KING_CREATE: return createZombieKing(tel);
    case TEL_RECV_KING_GRADE_UP: return upGradeZombieKing(tel);
    case TEL_RECV_DASH_BEGIN_TARGET: return readyZombieKingDash(tel);
    case TEL_RECV_TRANS_USER: return transUser(tel);
    default: return;
    }
}

void cScriptZombieMap::createZombieKing(const defaulTel* tel) {
    SScZombiKingCreate m{};
    cZombieBoard* board = cZombieMap::getMapBoard();
    cZombieMap* map = cZombieMap::getMapProcess();
    if (!recordOf(tel, &m) || !board || !map) return;
    const zombie::stZombiKingInfo& k = m.stZombiKing;
    CZombieEnemy* king = CZombieEnemy::createZombieEnemy(&k);
    if (king) {
        CObjectBlock* square = squareOf(k.iZombiPos);
        // The king takes its draw order from the square it stands on, or 0 when that square is not
        // found.
        board->addChild(king, square ? square->getPlayerZorder() : 0);
        map->setZombieEnemy(king);
        king->setRefreshBlock(m.iEndPos);
    }
    board->BOARD_ZOMBIEKING_FOCUS(0, nullptr, kFocusMs, kFocusScale);
    int t = 0;
    board->BOARD_ZOMBIEKING_APPEAR_UI_EFFECT(0, board, &t);
    // Without a king the focus and the appearance effect still play; everything after this needs
    // the king.
    if (!king) return;
    // Both start out as t, so the focus and the shake have a usable start time even if
    // transformTimes leaves them unchanged.
    int jumpStart = t, jumpEnd = t;
    float voiceDelay = 0;
    king->transformTimes(t, &jumpStart, &jumpEnd, &voiceDelay);
    int u = 0;
    king->ZOMBIE_ENEMY_ACTIVITY_TRANSFORM(t, nullptr, &u);
    // The gauge follows the start of the transform by half a second: with t at 1200 it appears at
    // 1700.
    board->BOARD_CREATE_ZOMBIEKING_HP(t + kHpGaugeAfterMs, nullptr, k.iZombiCurHP, k.iZombiMaxHP);
    board->BOARD_DEFAULT_FOCUS(jumpStart, nullptr);
    board->BOARD_ATTACK_SHAKE(jumpEnd, nullptr, kAppearShake);
    // Placed at u, the time the transform wrote back, and not at t where the transform starts.
    king->ZOMBIE_ENEMY_SET_POSITION(u, nullptr, k.iZombiPos);
    if (m.iMoveWay == EZMW_REVARCE_MOVE) king->setReverse(true);
}

void cScriptZombieMap::upGradeZombieKing(const defaulTel* tel) {
    SScZombiKingGradeUp m{};
    if (!recordOf(tel, &m)) return;
    int t = 0;
    if (cZombieBoard* board = cZombieMap::getMapBoard()) {
        // Starts the notice after the delay the board asks for on account of popups. Without a
        // board t stays 0 and the king changes at once.
        t = board->getAddDelayByCheckPopup();
        board->BOARD_ZOMBIEKING_GRADE_UP_UI(t, nullptr, false, m.iGrade, &t);
    }
    cZombieMap* map = cZombieMap::getMapProcess();
    if (CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr) {
        // Each call gets t as its start and writes its end back into it, so the alarm follows the
        // grade-up, which follows the notice.
        king->ZOMBIE_ENEMY_GRADE_UP(t, nullptr, m.iGrade, true, &t);
        king->ZOMBIE_ENEMY_GRADEUP_ALARM(t, nullptr, m.iGrade, &t);
    }
}

void cScriptZombieMap::readyZombieKingDash(const defaulTel* tel) {
    SScDashBeginTarget m{};
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    if (!recordOf(tel, &m) || !king) return;
    const bool reverse = m.iMoveWay == EZMW_REVARCE_MOVE;
    // The dash state is set at once, while the effects below wait for the warning to end.
    king->setDashKind(m.iDashGrade);
    king->setDashReady(true);
    king->setReverse(reverse);
    // t is the warning's length, or 0 when there is no board or the popup could not be shown; the
    // dash then starts without a wait.
    const int t = cZombieMap::getMapBoard() ? showWarning("Zombie_Dash") : 0;
    int e = 0;
    king->ZOMBIE_ENEMY_DASH_WARNING_EFFECT(t, nullptr, &e);
    king->ZOMBIE_ENEMY_ACTIVITY_DASH_READY(t, nullptr, true);
    king->ZOMBIE_ENEMY_DASH_READY_EFFECT(t, nullptr);
    // The squares' marks start once the warning ends, one after the other.
    const std::vector<cZombieMap::DashStep> path =
        cZombieMap::dashPath(m.iDashGrade, m.iDashStartPos, m.iDashEndPos, reverse, squareCount());
    for (const cZombieMap::DashStep& step : path) {
        cZombieBlock* square = cZombieBlock::at(step.square);
        // A missing square adds no time, but the path size passed below still counts it.
        if (!square) continue;
        int length = 0;
        square->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(e, nullptr, m.iDashGrade, reverse, static_cast<int>(path.size()),
                                                  step.last, &length);
        // Moves the next mark behind this one: with e at 2000 and marks of 100 each, the third
        // starts at 2200.
        e += length;
    }
}

void cScriptZombieMap::transUser(const defaulTel* tel) {
    SScTransUser m{};
    cZombieMap* map = cZombieMap::getMapProcess();
    if (!recordOf(tel, &m) || !map) return;
    // The record names the player by server number; the map's pieces are kept by local slot, and a
    // result outside 0 to 3 is dropped.
    const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
    CZombiePlayer* piece = slot >= 0 && slot <= 3 ? map->GetZombiePlayer(slot) : nullptr;
    if (!piece) return;
    const bool toZombie = m.iTransType == EUTT_HUMAN_TO_ZOMBI;
    int t = 0;
    piece->PLAYER_ZOMBIE_TRANSFORM_EFFECT(0, nullptr, toZombie, &t);
    piece->PLAYER_ZOMBIE_TRANSFORM(t, nullptr, toZombie, true, &t);
    // The alarm's end goes to its own variable, so t does not move and the HUD changes as the
    // alarm starts.
    int alarmEnd = t;
    piece->PLAYER_ZOMBIE_TRANS_ALARM(t, nullptr, toZombie, &alarmEnd);
    piece->PLAYER_HUD_ZOMBIE_STATE(t, nullptr, toZombie, true);
    // Slot 0 is this device's piece. A cure, or another player's infection, shows no warning.
    if (slot == 0 && toZombie && cZombieMap::getMapBoard()) showWarning("zombie_infection");
}

void cScriptZombieMap::throwAttackDiceDoneFirst() {
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (!board) return;
    board->removeChildByTag(CObjectBoard::tagDICE_NUMBER);
    CCZqSpriteACT* end = CCZqSpriteACT::spriteWithFile(CObjectBoard::kDiceNumSprFile);
    // The base is -1 without a sprite, so a base of 0 or more also proves that end is not null for
    // the calls below.
    const int base = end ? end->getSceneNo(board->getCardDice() ? "end_1_card" : "end_1") : -1;
    // The numbers' scenes follow the base in order of the sum: dice 3 and 4 give base + 6.
    const bool shown = base >= 0 && end->setScene(base + board->getFirstDie() + board->getSecondDie() - 1, true);
    if (shown) {
        end->setPosition(kNumberAt);
        end->setVolatilize(true);
        end->playAnimationVisible(true, false);
        board->addChild(end, CObjectBoard::ZORDER_DICE_NUMBER);
    }
    // The two dice go away even if the end number could not be shown.
    board->removeChildByTag(CObjectBoard::tagDICE_FIRST);
    board->removeChildByTag(CObjectBoard::tagDICE_SECOND);
    if (!shown) return;
    // Starts the running time afresh for this throw; each step below then reads it as its start
    // and pushes it on.
    m_effectDelay = static_cast<int>(end->aniGetLength() * 1000.0f);
    board->BOARD_INVISIBLE_DICE_BTN(m_effectDelay, nullptr);
    board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_RESULT(m_effectDelay, nullptr, &m_effectDelay);
    const int bonus = board->attackBonus();
    const int grade = board->getZombieKingAttackGrade();
    if (grade > 3) {
        board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_MULTIPLE_ATTACK(m_effectDelay, nullptr, grade, &m_effectDelay);
        // Holds the later steps back by another two seconds, so the second half waits for the
        // multiple attack too.
        m_effectDelay += kMultipleAttackMs;
    }
    if (bonus >= 1)
        board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(m_effectDelay, nullptr, grade, bonus, &m_effectDelay);
}

// Continues from the first half's end time, so the first half has to run before it. Nothing is
// played unless the match scene, the map data, the board and the king all exist.
void cScriptZombieMap::throwAttackDiceDoneSecond() {
    cZombieBoard* board = cZombieMap::getMapBoard();
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    if (!sceneNode() || !CInGameData::getMapData() || !board || !king) return;
    // A local copy moves forward from here; m_effectDelay keeps the first half's end.
    int d = m_effectDelay;
    const int grade = board->getZombieKingAttackGrade();
    board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_RESULT(d, nullptr, &d);
    board->BOARD_QUEUE_DICEINFO_BEFOR_UPDATE(d, nullptr);
    king->ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT_DELETE(d, nullptr);
    board->BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(d, nullptr, king->getCurBlock(), grade, &d);
    board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_UPDATE(d, nullptr, &d);
    board->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_DELETE(d, nullptr);
    // Read now and not at time d, so the gauge, the king's own HP and the choice between idle and
    // death all use one value.
    const int hp = king->getHp();
    board->BOARD_UPDATE_ZOMBIEKING_HP(d, nullptr, hp, false, false, false);
    king->ZOMBIE_ENEMY_UPDATE_HP(d, nullptr, hp, false, false);
    board->BOARD_DISPLAY_TOTAL_DAMAGE(d, nullptr, board->getAttackDamage());
    // A king without HP never goes back to idle; the next line plays its death instead.
    if (board->getDashCancel() && hp > 0) king->ZOMBIE_ENEMY_ACTIVITY_IDLE(d, nullptr);
    if (hp <= 0) king->ZOMBIE_ENEMY_ACTIVITY_DIE(d, nullptr, &d);
    // Happens at once, while the steps above are still waiting for their times.
    board->resetAttackOddEven();
}

void cScriptZombieMap::throwAttackDice(const SScZombikingAttack& attack) {
    if (cZombieBoard* board = cZombieMap::getMapBoard()) board->throwAttackDiceOnly(attack);
}
