// The piece's movement: the walk over the squares with its step callbacks and its end, the
// forced flights and their acknowledgements, the one-moment stop and the push, the gate ride.
#include <algorithm>
#include <cmath>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "model/Data/PosType.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "CSceneGame.h"
#include "CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Planet/CPlanetBlock.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "SkillTypeEffectView.h"
#include "cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteCells.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// These numbers go to playSound as they are; kSoundFastStep serves fast walks and gate steps
// alike.
constexpr int kSoundStep = 3;
constexpr int kSoundFastStep = 4;
constexpr int kSoundFlight = 51;
constexpr int kSkillMoneyOnPass = 58;
constexpr int kSkillMoveWorldTour = 62;
constexpr int kSkillOneMomentStop = 114;
constexpr int kSkillOneMomentStopB = 709;
constexpr int kSkillPushA = 120;
constexpr int kSkillPushB = 705;
// The kEffectKind values are compared with the result of skilleffect::kind in movingCheckSkill,
// where 0 stands for an item without an effect record.
constexpr int kEffectKindOnStart = 7;
constexpr int kEffectKindMeetPlayer = 8;
constexpr int kTourPopupDelayMs = 500;
// These three and the bare numbers in the switch of PLAYER_FORCEMOVE form one set of forceType
// values, so a new type must not reuse 6, 7, 11, 16, 17 or 18.
constexpr int kForceBlackHole = 1;
constexpr int kForceMiniGame = 14;
constexpr int kForceLuckyHold = 101;
// The two Ack delays stand in for a flight's end callback: the black hole and mini-game flights do
// not run moveEnd, so PLAYER_FORCEMOVE acknowledges them at take-off with these delays.
constexpr int kBlackHoleAckMs = 2000;
constexpr int kMiniGameAckMs = 1000;
constexpr int kDefaultFlightMs = 1000;
constexpr float kFlightRise = 100.0f;
constexpr float kArrivalHop = 10.0f;
constexpr int kSalaryEffectMs = 200;
constexpr int kGateRiderCell = 10;
constexpr int kLuckyIslandMs = 1000;
constexpr const char* kCrossTargetSprFile = "spr/GameEffectBoardLuckyItem.zqspr";

// Gives null both when there is no game data and when the running scene is of another type, so
// callers test the result before using it.
CSceneGame* matchSceneOf() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

// A weaker test than matchSceneOf: any scene will do here, whatever its type.
bool haveScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && data->getSceneGame();
}

// Without room info the answer is 0, which a caller cannot tell apart from a map whose kind really
// is 0.
int roomMapKind() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->mapKind : 0;
}

// Looks the record up by the room's map kind. The walk and step code take the square count and
// start square from here, and a null result makes move drop the walk.
const stMapRgnInfo* regionRecord() {
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    return rgn ? rgn->GetMapRgnInfo(roomMapKind()) : nullptr;
}

// Brings a square into 0..count-1 in either direction. The remainder of a negative number is
// negative in C++, so on 32 squares -1 stays -1 after the division and becomes 31 by adding 32,
// while 33 becomes 1. A count of zero or less returns the square unchanged, which also avoids
// dividing by zero.
int wrap(int square, int count) {
    if (count <= 0) return square;
    square %= count;
    return square < 0 ? square + count : square;
}

CObjectBlock* blockAt(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(square) : nullptr;
}

// Guards both the slot range and the array itself, but the entry may still be null, so callers
// check the piece as well. Trigger slots such as -1 can therefore be passed straight in.
CObjectPlayer* pieceAt(int slot) {
    if (slot < 0 || slot >= cInGameHelper::kSlots || !g_pObjPlayer) return nullptr;
    return g_pObjPlayer[slot];
}

cMapBase* mapProcess() {
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* scene = data ? data->getSceneGame() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

void playSound(int effect) { cSoundManager::sharedClass()->PlaySE(effect, false); }

// Loads the sprite just to read one named time from its script, in seconds. A sprite that cannot
// be loaded counts as 0, so timings built on it shrink instead of failing.
float scriptDelayOf(const char* file, const char* multiScene, const char* name) {
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(file);
    return sprite ? sprite->getScriptDelay(multiScene, name) : 0.0f;
}

bool inGameScriptRunning() { return CScriptMgr::sharedClass()->GetUseInGameScript(); }

// On the taxi map a piece in the taxi is carried: no camera steps, no flight sound.
bool ridesTaxi(int slot) {
    // The map kind is tested first so that the taxi map's data is not consulted on other maps.
    if (roomMapKind() != MapKind_TaxiMap) return false;
    const TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot);
    return piece && piece->isRiding();
}

// A square's type in the match's region table at the room's seed; -1 off the table.
int squareType(int square) {
    // The seed picks the row and the square the column, and both are range-checked because they
    // index a fixed table. The -1 lets callers compare with a PosType without a separate test.
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!map || !room || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return -1;
    return map->stBlock[room->seedType][square].iPosType;
}

// The taxi with passengers drives to a bonus-game square itself, the camera with it.
bool taxiDrivesTo(int destination) {
    if (roomMapKind() != MapKind_TaxiMap) return false;
    const TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    return taxi && taxi->hasPassengers() && squareType(destination) == PosType_Macau;
}

// A passenger getting out where the taxi stands has arrived by taxi, not on the square.
bool arrivesByTaxi(int slot, int square) {
    if (roomMapKind() != MapKind_TaxiMap) return false;
    const TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    return taxi && taxi->getCurrentSquare() == square && taxi->IsPassenger(slot);
}

}  // namespace

// ---- rules as data ----

CObjectPlayer::Jump CObjectPlayer::jumpFor(bool fast, bool ontoStart, int destination, int steps) {
    // The order of the tests matters: a fast walk overrides everything, then the start square gets
    // a high slow jump, unless the destination is square 0. Longer walks use shorter jumps: 4
    // steps take 4 x 0.2 = 0.8 s, 9 steps 9 x 0.15 = 1.35 s and 10 steps 10 x 0.1 = 1 s.
    if (fast) return {10.0f, 0.05f};
    if (ontoStart && destination != 0) return {55.0f, 0.4f};
    if (steps <= 4) return {40.0f, 0.2f};
    if (steps <= 9) return {30.0f, 0.15f};
    return {20.0f, 0.1f};
}

// Walks square by square in the given direction and counts. On 32 squares, 30 to 2 forward passes
// 31, 0, 1, 2 and gives 4; in reverse the same pair gives 28. Equal squares give 0, so a full lap
// cannot be asked for.
int CObjectPlayer::stepCount(int from, int to, bool reverse, int count) {
    if (count <= 0) return 0;
    from = wrap(from, count);
    to = wrap(to, count);
    int steps = 0;
    // The bound on steps keeps the loop finite whatever the inputs are.
    for (int at = from; at != to && steps < count; ++steps) at = wrap(at + (reverse ? -1 : 1), count);
    return steps;
}

// The argument is how many pieces were already placed on the square. 0 stays in the middle, 1
// gives -10, 2 gives 10, 3 gives -20 and 4 gives 20.
float CObjectPlayer::shareOffset(int n) {
    if (n <= 0) return 0.0f;
    // Pairs spread out: 1st and 2nd extra pieces at 10, the next pair at 20 ...
    const int pair = (n + 1) / 2;
    // The integer division above puts n = 3 and n = 4 both in pair 2, so they share the distance
    // 20 and differ in sign alone.
    const float step = 10.0f * static_cast<float>(pair);
    return n % 2 == 1 ? -step : step;
}

// With the flag set, the exceptions are exactly the two types that PLAYER_FORCEMOVE acknowledges
// itself. Without it, the wider list below applies, and a type that is not listed counts as
// skipped.
bool CObjectPlayer::isSkipDoneMove(int type, bool flag) {
    if (flag) return !(type == kForceBlackHole || type == kForceMiniGame);
    switch (type) {
    case 0:
    case 1:
    case 6:
    case 7:
    case 11:
    case 14:
    case 16:
    case 17:
    case 18:
    case 101: return false;
    default: return true;
    }
}

// Adds the length of the upward and downward scripts in milliseconds: NextStep times of 0.5 s and
// 0.75 s give 500 + 750 = 1250. Each part is cut to a whole number before the sum.
int CObjectPlayer::forceMoveVictoryRushTime() {
    const int up = static_cast<int>(1000 * scriptDelayOf(kLuckyItemSprFile, "victory_rush_up", "NextStep"));
    const int down = static_cast<int>(1000 * scriptDelayOf(kLuckyItemSprFile, "victory_rush_down", "NextStep"));
    return up + down;
}

// Compares this piece with the one the local player controls in the current turn; moveEnd and
// PLAYER_FORCEMOVE use it so that one client reports the move.
bool CObjectPlayer::isMyControlPieceThisTurn() const {
    return cInGameHelper::sharedClass()->GetMyControlPlayerClientPnumByNowTurn() == m_Pnum;
}

// The acknowledgement goes through the map process. Without a scene or a process nothing is sent.
void CObjectPlayer::sendDoneMove(int delayMs) {
    if (cMapBase* process = mapProcess()) process->NET_DONE_MOVE_PLAYER(delayMs, this);
}

// ---- starting a walk ----

void CObjectPlayer::PLAYER_MOVE(int delayMs, CStateMachine* sender, int destination, int moveType, bool reverse, int extra) {
    // A positive delay packs the arguments into a record and posts them as a telegram, leaving the
    // piece untouched for now. The other PLAYER_ methods with a delay follow the same pattern, so
    // a new argument has to be added to the record as well.
    if (delayMs > 0) {
        PlayerArgs_MOVE r{};
        r.destination = destination;
        r.moveType = moveType;
        r.reverse = static_cast<uint8_t>(reverse ? 1 : 0);
        r.extra = extra;
        return post(delayMs, sender, PLAYER_TEL_MOVE, r);
    }
    PLAYER_DELETE_ALARM(0, sender);
    // This must be set before move is called: jumpFor reads it while the walk is built and
    // moveSound reads it at each step. moveEnd clears it.
    m_fastMove = moveType == 2 || moveType == 4;
    // The effect is ended on the square being left, so it has to happen while m_curBlock still
    // names that square; the steps of the walk change it.
    if (CObjectBlock* left = currentBlock()) left->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, left, m_Pnum);
    PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(0, this);
    move(destination, reverse, moveType, extra);
    // Markers hanging on the piece at these two z orders are faded to transparent within 0.1 s.
    // They stay children of the piece, and other sprite types at the same z orders are left alone.
    for (int z : {static_cast<int>(ZORDER_ABOVE), static_cast<int>(ZORDER_TURN_MARKER_LOW)}) {
        for (engine::Node* child : getChildren()) {
            auto* marker = dynamic_cast<CCZqSpriteACT*>(child);
            if (marker && child->getLocalZOrder() == z && child->isVisible())
                child->runAction(engine::FadeTo::create(0.1f, 0));
        }
    }
    if (inGameScriptRunning() && g_pScriptSystem) g_pScriptSystem->StopProcess();
    // The start effect plays once. SKILL_TYPE_MAX means that none is waiting, so it is put back
    // after playing.
    if (m_MoveStartSkillEff != SKILL_TYPE_MAX) {
        PLAYER_EFFECT_SKILL_ITEM(0, this, m_MoveStartSkillEff, -1);
        m_MoveStartSkillEff = SKILL_TYPE_MAX;
    }
}

// Builds the whole walk in advance as parallel action lists for piece, shadow and camera, then
// starts them together. m_curBlock is not changed here but by the callback at the end of each
// jump, so during the walk it names the last square landed on.
void CObjectPlayer::move(int destination, bool reverse, int type, int extra) {
    (void)extra;
    const stMapRgnInfo* region = regionRecord();
    if (!region) {
        engine::log("CObjectPlayer: no region record for map kind %d, walk dropped", roomMapKind());
        return;
    }
    const int count = static_cast<int>(region->i64BlockCount);
    m_reverse = reverse;
    m_moveType = type;
    // The steps are counted from the target of the previous walk, whereas the loop below lays them
    // out from m_curBlock. Both must name the same square when a walk starts, and the count must
    // be taken before m_walkTarget is overwritten.
    const int steps = stepCount(m_walkTarget, destination, reverse, count);
    m_walkTarget = destination;

    cInGameHelper* helper = cInGameHelper::sharedClass();
    const bool controlled = helper->IsEnableControlByClientPnum(m_Pnum);
    // Sets m_facing for the first step before the loop, because stepFacing adds a turn where the
    // direction differs from it.
    if (steps != 0) faceFirstStep(reverse);

    std::vector<engine::FiniteTimeAction*> piece;
    std::vector<engine::FiniteTimeAction*> shadow;
    std::vector<engine::FiniteTimeAction*> camera;
    int walked = 0;
    for (int at = m_curBlock, n = 0; n < steps; ++n) {
        at = wrap(at + (reverse ? -1 : 1), count);
        CObjectBlock* block = blockAt(at);
        // If the block is missing the piece jumps in place. The step still exists, so its
        // callbacks run and m_curBlock advances by the right number of squares.
        const engine::Vec2 target = block ? block->getBlockPositionByPlayer() : getPosition();
        const Jump jump = jumpFor(m_fastMove, at == region->iStartPos, destination, steps);
        pushStepJump(piece, target, jump.seconds, jump.height);
        // The turn is queued after the jump onto this block, so the piece changes direction on
        // landing, ready for the next jump.
        if (block) stepFacing(*block, reverse, piece);
        shadow.push_back(shadowStep(jump.seconds, target));
        // The camera skips the first step but starts together with the piece, so it runs one jump
        // ahead: in a 5-step walk of 0.15 s jumps it is done after 0.6 s and the piece after 0.75
        // s. It is left out when the taxi does the carrying or driving.
        if (controlled && n > 0 && g_pObjBoard && block && !ridesTaxi(m_Pnum) && !taxiDrivesTo(destination)) {
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, block->getBlockCenterByBoard());
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(jump.seconds, 1.0f),
                                                                 engine::MoveTo::create(jump.seconds, view)));
        }
        ++walked;
    }
    if (controlled && walked > 1 && !camera.empty() && g_pObjBoard)
        g_pObjBoard->runAction(engine::Sequence::create(camera));

    // A walk of zero steps is run too: its sequence holds just the end callback, so the
    // acknowledgement and the landing effects in moveEnd still take place.
    runWalk(piece, shadow, steps != 0);
}

// The shadow shrinks until the middle of the jump, when the piece is highest, and is back to full
// size on landing. Its two halves together last as long as the piece's jump, which keeps both in
// step.
engine::FiniteTimeAction* CObjectPlayer::shadowStep(float seconds, const engine::Vec2& target) {
    return engine::Spawn::createWithTwoActions(
        engine::MoveTo::create(seconds, target),
        engine::Sequence::createWithTwoActions(engine::ScaleTo::create(seconds / 2, 0.6f, 0.3f),
                                               engine::ScaleTo::create(seconds / 2, 1.0f, 1.0f)));
}

// Appends moveEnd to the piece's list and starts piece and shadow. The caller's vector is changed
// by this, and the shadow is left alone when there are no steps.
void CObjectPlayer::runWalk(std::vector<engine::FiniteTimeAction*>& piece,
                            const std::vector<engine::FiniteTimeAction*>& shadow, bool moving) {
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveEnd));
    // Old actions must go before the new walk is started; after runAction this call would remove
    // the walk too, and moveEnd would not come.
    stopAllActions();
    engine::Sequence* walk = engine::Sequence::create(piece);
    runAction(walk);
    m_tailClock = 0;
    tailEffectRefresh();
    m_moving = moving;
    m_afterimageTimer[0] = 0.07f;
    m_afterimageTimer[1] = 0.04f;
    m_afterimageCount[0] = m_afterimageCount[1] = 0;
    // The span covers the whole walk plus 0.7 s, so a walk of 0.8 s gives 1.5 s. moveEnd sets it
    // to 1 s.
    m_tailSpan = (walk ? walk->getDuration() : 0.0f) + 0.7f;
    if (m_shadow && !shadow.empty()) m_shadow->runAction(engine::Sequence::create(shadow));
}

// ---- per step ----

void CObjectPlayer::moveSound(engine::Node*) { playSound(m_fastMove ? kSoundFastStep : kSoundStep); }

// Runs at the end of each jump but ahead of moveZorder, so m_curBlock still names the square the
// jump started from, not the one just reached.
void CObjectPlayer::movingCheckSkill(engine::Node*) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (m_MovingSkillEff == kSkillMoneyOnPass) {
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        const bool teams = room && room->cTeamFlag == 1;
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
            if (slot == m_Pnum || !helper->CheckPlayer(slot, false)) continue;
            CObjectPlayer* other = pieceAt(slot);
            if (!other || other->getCurBlockNum() != m_curBlock) continue;
            // In a team match pieces of the same team are passed over and the search goes on to
            // the next slot.
            if (teams && helper->getTeamPlayerNum(slot) == helper->getTeamPlayerNum(m_Pnum)) continue;
            other->PLAYER_EFFECT_SKILL_ITEM(0, this, kSkillMoneyOnPass, -1);
            // One effect per step is enough: the first matching piece in slot order gets it, even
            // if several stand on the square.
            break;
        }
    }
    // The item is tested but not cleared here, so it can play again at a later step of the same
    // walk. playEndSkillEffects clears it at the end.
    if (m_MovingSkillEffADD.iSkillUID >= 1) {
        const _SkillTypeEffectInfo* effect = cDataFileManager::sharedClass()->GetSkillTypeEffectBySkill(m_MovingSkillEffADD);
        // An item without an effect record gets kind 0, which matches neither condition below, so
        // nothing plays.
        const int kind = effect ? skilleffect::kind(*effect) : 0;
        bool holds = false;
        if (kind == kEffectKindOnStart) {
            holds = m_curBlock == 0;
        } else if (kind == kEffectKindMeetPlayer) {
            for (int slot = 0; slot < cInGameHelper::kSlots && !holds; ++slot) {
                CObjectPlayer* other = pieceAt(slot);
                holds = slot != m_Pnum && other && helper->CheckPlayer(slot, false) && other->getCurBlockNum() == m_curBlock;
            }
        }
        if (holds)
            if (CSceneGame* scene = matchSceneOf()) scene->playLuckyItemAddEffect(m_MovingSkillEffADD, m_Pnum);
    }
}

void CObjectPlayer::moveZorder(engine::Node*) { stepBookkeeping(true); }

// Advances m_curBlock by one square, so it must run exactly once per step. Everything after the
// first lines here, and the trigger check queued behind it, relies on the new value.
void CObjectPlayer::stepBookkeeping(bool bounce) {
    const stMapRgnInfo* region = regionRecord();
    const int count = region ? static_cast<int>(region->i64BlockCount) : 0;
    m_curBlock = wrap(m_curBlock + (m_reverse ? -1 : 1), count);
    calZorder(this);
    // The salary effect starts on the last square before 0 or on the start square, whichever the
    // walk reaches first. On 32 squares a forward walk fires it at 31, and the cleared flag stops
    // it from firing again on the start square.
    if (region && m_salaryReady && (m_curBlock == count - 1 || m_curBlock == region->iStartPos)) {
        if (CObjectBlock* start = blockAt(region->iStartPos))
            start->BLOCK_EFFECT_SALARY(kSalaryEffectMs, this, m_salaryState.tChangedPlayMoney, m_Pnum);
        m_salaryReady = false;
    }
    // The marks are shown one square early and again on the target: for target 5 walking forward,
    // at 4 and at 5. Target 0 needs its own test because the square before it is count - 1, for
    // example 31, and 31 + 1 does not equal 0.
    const bool arriving = (m_walkTarget == 0 && m_curBlock == count - 1) ||
                          (m_walkTarget != 0 && (m_walkTarget == m_curBlock || m_walkTarget == m_curBlock + 1));
    if (arriving && g_pObjBoard) {
        g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_walkTarget, 0, m_Pnum, nullptr);
        g_pObjBoard->BOARD_PRIVATE_AIRPLANE_MARK(0, this, m_walkTarget, 0, m_Pnum);
    }
    if (bounce)
        if (CObjectBlock* block = currentBlock()) block->blockBounce();
    if (m_landingDustOn) {
        if (CObjectBlock* block = currentBlock()) {
            if (CCZqSpriteACT* dust = CCZqSpriteACT::spriteMultiSceneWithFile(m_charFile.c_str(), "land")) {
                dust->setPosition(block->getBlockPositionByPlayer());
                dust->setVolatilize(true);
                dust->playAnimation();
                // The dust becomes a child of the piece's parent, not of the piece, so it stays on
                // the square while the piece jumps on.
                if (engine::Node* parent = getParent()) parent->addChild(dust, getLocalZOrder());
            }
            if (m_activitySpr) m_activitySpr->setMultiSceneWithName("land1", true);
        }
    }
}

// Called after each step, at the end of a walk and at the take-off of a forced flight, so it
// depends on m_curBlock being up to date. The done flag keeps a trigger from playing twice over
// these calls.
void CObjectPlayer::movePosTriggerEffect(engine::Node*) {
    for (MovePosTrigger& trigger : m_posTriggers) {
        if (trigger.square != m_curBlock) continue;
        movePosTriggerSkill(trigger);
        movePosTriggerMsg(trigger);
    }
}

// Plays the skill on both named pieces and, if the board player and the skill type are in range, a
// banner. It sets done, which movePosTriggerMsg and refreshMovePosTriggerChangeStructInfo both
// respect, so a trigger that has played its skill does nothing more.
void CObjectPlayer::movePosTriggerSkill(MovePosTrigger& trigger) {
    if (trigger.skill == SKILL_TYPE_MAX || trigger.square != m_curBlock || trigger.done) return;
    if (CObjectPlayer* a = pieceAt(trigger.playerA)) a->PLAYER_EFFECT_SKILL_ITEM(0, this, trigger.skill, -1);
    if (CObjectPlayer* b = pieceAt(trigger.playerB)) b->PLAYER_EFFECT_SKILL_ITEM(0, this, trigger.skill, -1);
    if (g_pObjBoard && trigger.boardPlayer >= 0 && trigger.boardPlayer < 4 && trigger.banner.iSkillType >= 1 &&
        trigger.banner.iSkillType <= 2000)
        g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(trigger.bannerDelay, this, trigger.boardPlayer, trigger.banner, 1);
    trigger.done = true;
}

void CObjectPlayer::movePosTriggerMsg(MovePosTrigger& trigger) {
    // A trigger without telegrams leaves here before done is set, so its structure change is still
    // applied by refreshMovePosTriggerChangeStructInfo.
    if ((!trigger.telegramA && !trigger.telegramB) || trigger.square != m_curBlock || trigger.done) return;
    if (trigger.playerA >= 0 && trigger.playerA < 4 && trigger.telegramA) {
        CMessenger::sharedClass()->sendMessage1(trigger.telegramA);
        // Once handed to the messenger the pointer is dropped, so the trigger cannot send the same
        // telegram again.
        trigger.telegramA = nullptr;
    }
    if (trigger.playerB >= 0 && trigger.playerB < 4 && trigger.telegramB) {
        CMessenger::sharedClass()->sendMessage1(trigger.telegramB);
        trigger.telegramB = nullptr;
    }
    trigger.done = true;
}

// Handles what the squares did not use up: triggers still open are applied to their own square,
// wherever the piece stands. It therefore has to follow the last movePosTriggerEffect and come
// before the list is cleared.
void CObjectPlayer::refreshMovePosTriggerChangeStructInfo() {
    const stMapRgnInfo* region = regionRecord();
    const int count = region ? static_cast<int>(region->i64BlockCount) : 0;
    for (MovePosTrigger& trigger : m_posTriggers) {
        if (trigger.done) continue;
        // Marked before the checks, so a trigger with a bad square or without an owner is finished
        // as well and not tried again.
        trigger.done = true;
        if (trigger.square < 0 || trigger.square >= count || !blockAt(trigger.square) || !trigger.structInfo.bOwnerFlag)
            continue;
        if (g_pObjBoard)
            g_pObjBoard->changeStructMsg(trigger.square, cInGameHelper::sharedClass()->GetServPNum_ByPN(m_Pnum),
                                         trigger.structInfo, 0, 0);
        if (roomMapKind() == MapKind_Dominian && g_pObjBoard)
            if (g_pObjBoard->getUIHud(trigger.playerA)) CUIHud::showAttackInfo(trigger.playerA);
    }
}

// The drawing faces left at a positive x scale. Using the absolute value keeps the size and makes
// a repeated call change nothing.
void CObjectPlayer::charDirectionLeft(engine::Node*) {
    if (m_activitySpr) m_activitySpr->setScaleX(std::fabs(m_activitySpr->getScaleX()));
}

void CObjectPlayer::charDirectionRight(engine::Node*) {
    if (m_activitySpr) m_activitySpr->setScaleX(-std::fabs(m_activitySpr->getScaleX()));
}

// The delay is an in-out value that the caller must initialise, and the result tells whether a
// push is waiting, not whether the delay changed. A pending stop sets the time of two jumps, 0.2 s
// x 2 = 400 ms; a push trigger adds 1000, giving 1400.
bool CObjectPlayer::GetDoneMovePlayerDelay(int& delay) {
    if (m_oneMomentStopPending) delay = static_cast<int>(m_jumpTime * 2 * 1000);
    bool push = false;
    for (const MovePosTrigger& trigger : m_posTriggers)
        if (trigger.skill == kSkillPushA || trigger.skill == kSkillPushB) push = true;
    if (push) delay += 1000;
    return push;
}

// ---- the end of a walk ----

void CObjectPlayer::playPendingLuckyEffect(bool fromWalk) {
    // A skill UID above 0 marks a waiting effect, and both fields are reset at the end so that it
    // plays once. After a walk the banner comes at once; at the take-off of a flight it is delayed
    // by 1000 ms.
    if (m_pendingLucky.iSkillUID <= 0) return;
    int acting = m_Pnum;
    if (fromWalk) {
        if ((m_pendingLucky.iSkillType == kSkillOneMomentStop || m_pendingLucky.iSkillType == kSkillOneMomentStopB) &&
            !m_oneMomentStopPending) {
            m_pendingLucky.iSkillUID = 0;
            m_pendingLucky.iSkillType = 0;
        }
        // For a one-moment stop the effect belongs to the stored player, not to this piece.
        // moveEnd must therefore call this before it clears m_oneMomentStopPending.
        if (m_oneMomentStopPending) acting = m_oneMomentStopPlayer;
        if (g_pObjBoard) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, this, acting, m_pendingLucky, 1);
    } else if (g_pObjBoard) {
        g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(1000, this, acting, m_pendingLucky, 1);
    }
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The island block plays the effect as well, on whatever square the piece itself has landed.
    if (CObjectBlock* island = map ? blockAt(map->iIslandPos) : nullptr)
        island->BLOCK_LUCKY_EFFECT(kLuckyIslandMs, this, acting, m_pendingLucky, m_pendingLuckyValue);
    m_pendingLucky.iSkillUID = 0;
    m_pendingLucky.iSkillType = 0;
}

// Each waiting effect is played and then reset, so a second call does nothing. A flight passes
// false at take-off, which keeps the moving effects for a later moveEnd.
void CObjectPlayer::playEndSkillEffects(bool withMoving) {
    if (m_MoveEndSkillEff != SKILL_TYPE_MAX) {
        PLAYER_EFFECT_SKILL_ITEM(0, this, m_MoveEndSkillEff, -1);
        m_MoveEndSkillEff = SKILL_TYPE_MAX;
    }
    if (withMoving && m_MovingSkillEff != SKILL_TYPE_MAX) {
        PLAYER_EFFECT_SKILL_ITEM(0, this, m_MovingSkillEff, -1);
        m_MovingSkillEff = SKILL_TYPE_MAX;
    }
    CSceneGame* scene = matchSceneOf();
    if (m_MoveEndSkillEffADD.iSkillUID >= 1) {
        if (scene) scene->playLuckyItemAddEffect(m_MoveEndSkillEffADD, m_Pnum);
        m_MoveEndSkillEffADD.Clear();
    }
    if (withMoving && m_MovingSkillEffADD.iSkillUID >= 1) {
        if (scene) scene->playLuckyItemAddEffect(m_MovingSkillEffADD, m_Pnum);
        m_MovingSkillEffADD.Clear();
    }
}

// Last callback of a walk and of the flights that ask for it. It acknowledges the move first, then
// plays the square's effects, places the pieces and uses up the pending effects. Several later
// steps clear what earlier ones read, so the order is part of the behaviour.
void CObjectPlayer::moveEnd(engine::Node*) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!haveScene() || !map) return;
    m_fastMove = false;
    if (g_pObjBoard) g_pObjBoard->setArrivalMarkOverride(-1);
    if (m_marionette) {
        m_marionette = false;
        PLAYER_ACTIVITY_IDLE(0, this);
    }
    CObjectBlock* here = currentBlock();
    if (here) {
        // These calls turn the drawing without touching m_facing; faceFirstStep sets both again
        // when the next walk begins.
        if (here->isTopBlock()) charDirectionRight(this);
        else charDirectionLeft(this);
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const bool controlled = helper->IsEnableControlByClientPnum(m_Pnum);
    if (isMyControlPieceThisTurn()) {
        int delay = 0;
        // The delay has to be worked out here, while the triggers and the pending stop still
        // exist; both are cleared further down.
        GetDoneMovePlayerDelay(delay);
        sendDoneMove(delay);
    }
    // An active black hole or sand hell on the square suppresses its arrival effects, and so does
    // getting there as a taxi passenger.
    if (here && here->getStructInfo().cBlackHole <= 0 && here->getStructInfo().cSandHell <= 0 &&
        !arrivesByTaxi(m_Pnum, m_curBlock)) {
        const int type = squareType(m_curBlock);
        if (type == PosType_DesertedIsland) {
            here->BLOCK_EFFECT_ISLAND(0, this);
            if (controlled && g_pObjBoard) g_pObjBoard->BOARD_POP_NOTICE(0, this, "popDesertIsland");
        } else if (type == PosType_SpaceTravel) {
            here->BLOCK_EFFECT_TOUR(0, this);
            // The popup is held back if the tour skill caused the move. That test works because
            // playEndSkillEffects, which resets m_MovingSkillEff, runs later.
            if (controlled && m_MovingSkillEff != kSkillMoveWorldTour && g_pObjBoard)
                g_pObjBoard->BOARD_POP_ARRIVE_TOUR_BLOCK(kTourPopupDelayMs, this);
        }
    }
    if (here) {
        int placed = 0;
        // All pieces on the square are laid out again, in slot order and not in order of arrival.
        // With three of them the lowest slot stands in the middle, the next 10 to the left and the
        // third 10 to the right.
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
            CObjectPlayer* piece = pieceAt(slot);
            if (!piece || !helper->CheckPlayer(slot, false) || piece->getCurBlockNum() != m_curBlock) continue;
            piece->setPosition(here->getBlockPositionByPlayer() + engine::Vec2(shareOffset(placed), 0));
            ++placed;
        }
    }
    if (controlled && g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    m_tailClock = 0;
    m_moving = false;
    m_tailSpan = 1.0f;
    // Motions 0 and 2 hop, 1 slides to the block's original position and other values do nothing.
    // The value is then set to -1, so a motion applies to one arrival.
    if (m_arrivalMotion == 0 || m_arrivalMotion == 2) {
        engine::Action* hop = engine::MoveBy::create(0.3f, engine::Vec2(0, kArrivalHop));
        hop->setTag(tagACTION_ARRIVAL_HOP);
        runAction(hop);
    } else if (m_arrivalMotion == 1 && here) {
        runAction(engine::MoveTo::create(0.25f, here->getBlockPositionByPlayerOrigin()));
    }
    m_arrivalMotion = -1;
    playPendingLuckyEffect(true);
    playEndSkillEffects(true);
    // A last pass for triggers on the final square, then the remaining structure changes, then the
    // list is emptied. Clearing earlier would lose changes that have not been applied yet.
    movePosTriggerEffect(this);
    refreshMovePosTriggerChangeStructInfo();
    ClearMovePosTriggerVec();
    if (!inGameScriptRunning() && here) {
        const stSTRUCT_INFO& info = here->getStructInfo();
        // The block stores the owner as a server number, which is turned into a client slot before
        // it is compared with m_Pnum; -1 stands for no owner.
        const int owner = info.bOwnerFlag ? helper->GetPNum_ByServPN(info.OwnerServPNum) : -1;
        if (CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK)) {
            if (owner == m_Pnum && (cUtil::getEquipSkillItemSkillType(owner, kSkillOneMomentStop) ||
                                    cUtil::getEquipSkillItemSkillType(owner, kSkillOneMomentStopB)))
                here->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, here, owner);
            if (m_oneMomentStopPending) {
                // The block gets the type and direction of the walk that has just ended, as move
                // stored them, so it knows which way the piece came.
                here->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, here, m_Pnum, m_moveType, m_reverse);
                m_oneMomentStopPending = false;
            }
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_curBlock, 0, m_Pnum, nullptr);
}

// ---- forced moves ----

void CObjectPlayer::PLAYER_FORCEMOVE(int delayMs, CStateMachine* sender, int destination, int forceType) {
    // Moves the piece logically at once and lets the drawing catch up: m_curBlock is the
    // destination before the flight starts, so checks made meanwhile already find the piece there.
    if (delayMs >= 1) {
        PlayerArgs_FORCEMOVE r{};
        r.destination = destination;
        r.forceType = forceType;
        return post(delayMs, sender, PLAYER_TEL_FORCEMOVE, r);
    }
    m_pendingForceMoveMs = 0;
    m_crashCancel = true;
    if (!haveScene() || !CInGameData::getMapData() || !cGlobal::sharedClass()->getRoomInfo()) return;
    // The old square is saved before m_curBlock is overwritten, since the stop effect, the black
    // hole and the mini-game opening all belong to it.
    const int left = m_curBlock;
    m_prevDestBlock = m_curBlock;
    m_curBlock = m_destBlock = destination;
    CObjectBlock* target = blockAt(destination);
    const engine::Vec2 point = target ? target->getBlockPositionByPlayer() : getPosition();
    const int kind = roomMapKind();
    CObjectBlock* leftBlock = blockAt(left);
    if (leftBlock) leftBlock->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, leftBlock, m_Pnum);
    switch (forceType) {
    case kForceBlackHole: flyBlackHole(left, point); break;
    case 6:
    case 7:
    case 18: flyVictoryRush(point); break;
    case 11:
    case 16:
    case 17: flyCrossCount(leftBlock, target, point); break;
    case kForceMiniGame: {
        CSceneGame* scene = matchSceneOf();
        if (kind == MapKind_WaterCannon) {
            if (leftBlock && scene && scene->getRgnPosType(left) == PosType_CannonCenter) leftBlock->BLOCK_MINIGAME_OPEN_EFFECT();
            flyWaterCannon(point);
        } else if (kind == MapKind_Planet) {
            // The piece reappears as the destination's reward effect ends.
            auto* planet = dynamic_cast<CPlanetBlock*>(target);
            // A target that is not a planet block gives 0 seconds, and flyPlanet then leaves out
            // the waiting time.
            flyPlanet(point, planet ? planet->MacaoRewardForceMove() : 0.0f);
        } else if (kind == MapKind_Flying) {
            if (leftBlock) leftBlock->BLOCK_MINIGAME_OPEN_EFFECT();
            PLAYER_EFFECT_MINIGAME_OUT(0, this, 1);
        }
        if (scene) scene->removeChildWithZorderTag(16384, 30);
        break;
    }
    case kForceLuckyHold: flyLuckyHold(point); break;
    default: flyDefault(point, true); break;
    }
    if (!ridesTaxi(m_Pnum)) playSound(kSoundFlight);
    // These two types have no end callback to report them, so the acknowledgement is sent now with
    // a delay in place of the flight time.
    if (isMyControlPieceThisTurn()) {
        if (forceType == kForceBlackHole) sendDoneMove(kBlackHoleAckMs);
        else if (forceType == kForceMiniGame) sendDoneMove(kMiniGameAckMs);
    }
    // The same closing steps as in moveEnd, but at take-off. Since m_curBlock is already the
    // destination, triggers on that square match here.
    playPendingLuckyEffect(false);
    playEndSkillEffects(false);
    movePosTriggerEffect(this);
    refreshMovePosTriggerChangeStructInfo();
    ClearMovePosTriggerVec();
    // The next walk counts its steps from m_walkTarget. On these maps it is brought to the landing
    // square here, or that walk would be counted from the old target.
    if (kind == MapKind_WaterCannon || kind == MapKind_Flying || kind == MapKind_Planet) m_walkTarget = m_curBlock;
}

// On the top row forward means right, on the other blocks it means left, and walking in reverse
// swaps the two. m_facing changes while the walk is being built, ahead of the drawn piece, and a
// callback is queued just where the direction changes.
void CObjectPlayer::stepFacing(const CObjectBlock& block, bool reverse, std::vector<engine::FiniteTimeAction*>& piece) {
    const bool right = block.isTopBlock() ? !reverse : reverse;
    if (right && m_facing == 0) {
        m_facing = 1;
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::charDirectionRight));
    } else if (!right && m_facing == 1) {
        m_facing = 0;
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::charDirectionLeft));
    }
}

// The order of the callbacks is fixed by m_curBlock: the skill check sees the square before the
// step, moveZorder advances it, and the position triggers need the new one.
void CObjectPlayer::pushStepJump(std::vector<engine::FiniteTimeAction*>& piece, const engine::Vec2& target,
                                 float seconds, float height) {
    // After building, these hold the values of the last jump. GetDoneMovePlayerDelay and the
    // one-moment stop use them, so the extra hop keeps the pace of the walk.
    m_jumpTime = seconds;
    m_jumpHeight = height;
    piece.push_back(engine::JumpTo::create(seconds, target, height, 1));
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveSound));
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movingCheckSkill));
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveZorder));
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movePosTriggerEffect));
}

void CObjectPlayer::faceFirstStep(bool reverse) {
    CObjectBlock* here = currentBlock();
    if (!here) return;
    // True for forward on the top row and for reverse elsewhere, the same rule as in stepFacing.
    // The direction is applied at once and without comparing, which gives the later steps a known
    // starting value.
    if (here->isTopBlock() == !reverse) {
        m_facing = 1;
        charDirectionRight(this);
    } else {
        m_facing = 0;
        charDirectionLeft(this);
    }
}

// Rises by 100, crosses at that height and comes down: 0.4 + 0.2 + 0.4 = 1 s, the same as
// kDefaultFlightMs. A change to one of them should be matched in the other.
void CObjectPlayer::flyDefault(const engine::Vec2& target, bool withTag, bool endsMove) {
    const engine::Vec2 start = getPosition();
    const float up = start.y + kFlightRise;
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::EaseIn::create(engine::MoveTo::create(0.4f, engine::Vec2(start.x, up)), 5.0f),
        engine::MoveTo::create(0.2f, engine::Vec2(target.x, up)), engine::EaseIn::create(engine::MoveTo::create(0.4f, target), 5.0f),
        engine::CallFuncN::create(this, &CObjectPlayer::calZorder)};
    if (endsMove) steps.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveEnd));
    engine::Sequence* flight = engine::Sequence::create(steps);
    // The tag lets the flight be found among the piece's other actions.
    if (withTag) flight->setTag(tagACTION_FORCED_FLIGHT);
    runAction(flight);
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.4f), engine::Hide::create(),
                                                      engine::DelayTime::create(0.2f), engine::MoveTo::create(0.4f, target),
                                                      engine::Show::create()}));
}

void CObjectPlayer::forceMoveVictoryRush(const engine::Vec2& target) { flyVictoryRush(target); }

// Needs m_prevDestBlock and m_curBlock to name the departure and arrival squares already. Returns
// the time to wait in milliseconds, never less than the flight: effects of 600 give 1000, effects
// of 1400 give 1400.
int CObjectPlayer::forceMoveCrossCount(const engine::Vec2& target) {
    const int effects = flyCrossCount(blockAt(m_prevDestBlock), currentBlock(), target);
    return std::max(kDefaultFlightMs, effects);
}

// Chains the two block effects by time: the first returns its length, which delays the second, and
// the sum delays the camera's return. A missing block counts as 0, while the flight itself starts
// at once.
int CObjectPlayer::flyCrossCount(CObjectBlock* left, CObjectBlock* arrive, const engine::Vec2& target) {
    const int e1 = left ? left->BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_START(0, this) : 0;
    flyDefault(target, true);
    if (g_pObjBoard) {
        if (CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kCrossTargetSprFile, "Cross_target")) {
            mark->setPosition(target);
            mark->setVolatilize(true);
            mark->playAnimation();
            g_pObjBoard->addChild(mark, getLocalZOrder() + 1);
        }
    }
    const int e2 = arrive ? arrive->BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_END(e1, this) : 0;
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(e1 + e2, this);
    return e1 + e2;
}

// The piece follows time marks read from the two scripts. With marks 0.2, 0.5 and 0.8 going up and
// 0.1 and 0.4 coming down, it waits 0.2 s, shrinks away for 0.3 s, stays out of sight for 0.8 -
// 0.5 + 0.1 = 0.4 s and grows back for 0.3 s, landing at 1.2 s.
void CObjectPlayer::flyVictoryRush(const engine::Vec2& target) {
    const float u1 = scriptDelayOf(kLuckyItemSprFile, "victory_rush_up", "CharacterStart");
    const float u2 = scriptDelayOf(kLuckyItemSprFile, "victory_rush_up", "CharacterEnd");
    const float u3 = scriptDelayOf(kLuckyItemSprFile, "victory_rush_up", "NextStep");
    const float d1 = scriptDelayOf(kLuckyItemSprFile, "victory_rush_down", "CharacterStart");
    const float d2 = scriptDelayOf(kLuckyItemSprFile, "victory_rush_down", "CharacterEnd");
    const engine::Vec2 start = getPosition();
    const float up = start.y + kFlightRise;
    // Durations are clamped at 0 because a mark that cannot be read counts as 0 and could make a
    // difference negative. moveEnd comes last, so this flight acknowledges itself on landing.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(u1),
         engine::Spawn::createWithTwoActions(engine::MoveTo::create(std::max(0.0f, u2 - u1), engine::Vec2(start.x, up)),
                                             engine::ScaleTo::create(std::max(0.0f, u2 - u1), 0.0f)),
         engine::DelayTime::create(std::max(0.0f, u3 - u2 + d1)), engine::Place::create(engine::Vec2(target.x, up)),
         engine::Spawn::createWithTwoActions(engine::MoveTo::create(std::max(0.0f, d2 - d1), target),
                                             engine::ScaleTo::create(std::max(0.0f, d2 - d1), 1.0f)),
         engine::CallFuncN::create(this, &CObjectPlayer::calZorder), engine::CallFuncN::create(this, &CObjectPlayer::moveEnd)}));
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(u1), engine::ScaleTo::create(std::max(0.0f, u2 - u1), 0.0f),
             engine::DelayTime::create(std::max(0.0f, u3 - u2 + d1)), engine::Place::create(target),
             engine::ScaleTo::create(std::max(0.0f, d2 - d1), 1.0f)}));
}

// Shows the piece first in case it was hidden. The flight lasts 0.3 + 0.2 + 0.4 = 0.9 s, within
// the 1000 ms that PLAYER_FORCEMOVE reports for it, and it does not call moveEnd.
void CObjectPlayer::flyWaterCannon(const engine::Vec2& target) {
    const engine::Vec2 start = getPosition();
    const float up = start.y + kFlightRise;
    runAction(engine::Sequence::create({engine::Show::create(),
                                        engine::EaseIn::create(engine::MoveTo::create(0.3f, engine::Vec2(start.x, up)), 5.0f),
                                        engine::MoveTo::create(0.2f, engine::Vec2(target.x, up)),
                                        engine::EaseIn::create(engine::MoveTo::create(0.4f, target), 5.0f),
                                        engine::CallFuncN::create(this, &CObjectPlayer::calZorder)}));
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.4f), engine::Hide::create(),
                                                      engine::DelayTime::create(0.2f), engine::MoveTo::create(0.4f, target),
                                                      engine::Show::create()}));
}

void CObjectPlayer::flyPlanet(const engine::Vec2& target, float planetSeconds) {
    // The visible part takes 0.2 s to move and 0.6 s to land, so 0.8 s is taken off the wait. An
    // effect of 2 s gives a wait of 1.2 s and a landing at 2 s; anything shorter than 0.8 s starts
    // without waiting.
    const float w = std::max(0.0f, planetSeconds - 0.8f);
    // The piece is moved, straightened and scaled to 0 while hidden, so that it appears at the
    // target and grows from nothing.
    engine::Sequence* flight = engine::Sequence::create(
        {engine::Hide::create(), engine::DelayTime::create(w), engine::MoveTo::create(0.2f, target),
         engine::SkewTo::create(0, 0, 0), engine::ScaleTo::create(0, 0.0f),
         engine::CallFuncN::create(this, &CObjectPlayer::calZorder), engine::Show::create(),
         engine::Spawn::createWithTwoActions(
             engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.2f, 1.4f), engine::ScaleTo::create(0.2f, 1.0f)),
             engine::Sequence::createWithTwoActions(
                 engine::EaseIn::create(engine::MoveTo::create(0.4f, target - engine::Vec2(0, 30)), 3.0f),
                 engine::MoveTo::create(0.2f, target)))});
    flight->setTag(tagACTION_FORCED_FLIGHT);
    runAction(flight);
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(w + 0.25f), engine::Hide::create(),
                                                      engine::MoveTo::create(0.4f, target), engine::DelayTime::create(1.7f),
                                                      engine::Show::create()}));
}

// Adds the hold effect once the piece has landed; PLAYER_MOVE removes it when the next walk
// starts.
void CObjectPlayer::afterLuckyHold(engine::Node*) { PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(0, this); }

// A quicker flight of 0.3 + 0.1 + 0.3 = 0.7 s that ends with the hold effect and not with moveEnd,
// so it brings no acknowledgement of its own.
void CObjectPlayer::flyLuckyHold(const engine::Vec2& target) {
    const engine::Vec2 start = getPosition();
    const float up = start.y + kFlightRise;
    engine::Sequence* flight = engine::Sequence::create(
        {engine::EaseIn::create(engine::MoveTo::create(0.3f, engine::Vec2(start.x, up)), 5.0f),
         engine::MoveTo::create(0.1f, engine::Vec2(target.x, up)),
         engine::EaseIn::create(engine::MoveTo::create(0.3f, target), 5.0f),
         engine::CallFuncN::create(this, &CObjectPlayer::calZorder),
         engine::CallFuncN::create(this, &CObjectPlayer::afterLuckyHold)});
    flight->setTag(tagACTION_LUCKY_HOLD_FLIGHT);
    runAction(flight);
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), engine::Hide::create(),
                                                      engine::DelayTime::create(0.1f), engine::MoveTo::create(0.3f, target),
                                                      engine::Show::create()}));
}

// Expects m_curBlock to be the destination already, as PLAYER_FORCEMOVE leaves it, and gets the
// departure square as an argument. If a block is missing, the piece's own position or the target
// takes the place of the hole.
void CObjectPlayer::flyBlackHole(int leftSquare, const engine::Vec2& target) {
    CObjectBlock* left = blockAt(leftSquare);
    CObjectBlock* arrive = blockAt(m_curBlock);
    const engine::Vec2 hole = left ? left->getPosition() + left->getBlackHoleOffset() : getPosition();
    const engine::Vec2 exit = arrive ? arrive->getPosition() + arrive->getWhiteHoleOffset() : target;
    const int side = left ? left->getSide() : -1;
    // Sides 0 and 1 lean one way, 2 and 3 the other, and an unknown side gives no skew.
    const float angle = (side == 0 || side == 1) ? -45.0f : (side == 2 || side == 3) ? 45.0f : 0.0f;
    PLAYER_ACTIVITY_SUCCESS(0, this);
    // The steps add up to 0.25 + 0.3 + 0.7 + 0.2 + 0.2 + 0.4 = 2.05 s, close to kBlackHoleAckMs.
    // Skew and scale are reset while the piece is hidden, or it would come out of the exit still
    // distorted.
    engine::Sequence* flight = engine::Sequence::create(
        {engine::EaseSineOut::create(engine::Spawn::createWithTwoActions(engine::MoveBy::create(0.25f, engine::Vec2(0, 30)),
                                                                         engine::ScaleTo::create(0.25f, 1.4f))),
         engine::DelayTime::create(0.3f),
         engine::EaseBackOut::create(engine::Spawn::create({engine::MoveTo::create(0.7f, hole),
                                                            engine::SkewTo::create(0.7f, angle, angle),
                                                            engine::ScaleTo::create(0.7f, 0.0f)})),
         engine::Hide::create(), engine::DelayTime::create(0.2f), engine::MoveTo::create(0.2f, exit),
         engine::SkewTo::create(0, 0, 0), engine::ScaleTo::create(0, 0.0f),
         engine::CallFuncN::create(this, &CObjectPlayer::calZorder), engine::Show::create(),
         engine::Spawn::createWithTwoActions(
             engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.2f, 1.4f), engine::ScaleTo::create(0.2f, 1.0f)),
             engine::JumpTo::create(0.4f, target, 250.0f, 1))});
    flight->setTag(tagACTION_BLACKHOLE_FLIGHT);
    runAction(flight);
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.25f), engine::Hide::create(),
                                                      engine::MoveTo::create(0.4f, target), engine::DelayTime::create(1.7f),
                                                      engine::Show::create()}));
}

// ---- the one-moment stop and the push ----

void CObjectPlayer::PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(int delayMs, CStateMachine* sender, int owner, int kind,
                                                                 bool backward) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET r{};
        r.owner = owner;
        r.kind = kind;
        r.backward = static_cast<uint8_t>(backward ? 1 : 0);
        return post(delayMs, sender, PLAYER_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET, r);
    }
    // The stop is a hop to the next square in the given direction and back again. m_curBlock does
    // not change, so for the rules the piece has not moved.
    CObjectBlock* here = currentBlock();
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!here || !map) return;
    const int count = static_cast<int>(map->i64BlockCount);
    CObjectBlock* neighbour = blockAt(wrap(m_curBlock + (backward ? -1 : 1), count));
    if (!neighbour) return;
    // Kind 7 lets the running actions go on beside the hop; for the others they are stopped first.
    if (kind != 7) stopAllActions();
    // Kind 5 has its own jump, the rest repeat the last jump of the walk. Two of those make up the
    // delay that GetDoneMovePlayerDelay reports.
    const float seconds = kind == 5 ? 0.4f : m_jumpTime;
    const float height = kind == 5 ? 20.0f : m_jumpHeight;
    runAction(engine::Sequence::createWithTwoActions(
        engine::JumpTo::create(seconds, neighbour->getBlockCenterByBoard(), height, 1),
        engine::JumpTo::create(seconds, here->getBlockCenterByBoard(), height, 1)));
}

void CObjectPlayer::PLAYER_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(int delayMs, CStateMachine* sender, int destination) {
    if (delayMs > 0) {
        PlayerArgs_EFFECT_LUCKY_ITEM_PASS_USER_PUSH r{};
        r.destination = destination;
        return post(delayMs, sender, PLAYER_TEL_EFFECT_LUCKY_ITEM_PASS_USER_PUSH, r);
    }
    // The collision effect starts first, then the pushed piece flies with the lucky hold type,
    // which adds the hold effect on landing.
    PLAYER_EFFECT_USER_COLLISION(0, this);
    PLAYER_FORCEMOVE(0, this, destination, kForceLuckyHold);
}

// ---- gate rides ----

void CObjectPlayer::PLAYER_GATE_MOVE(int delayMs, CStateMachine* sender, int destination, int gate) {
    if (delayMs > 0) {
        PlayerArgs_GATE_MOVE r{};
        r.destination = destination;
        r.gate = gate;
        return post(delayMs, sender, PLAYER_TEL_GATE_MOVE, r);
    }
    // Everything down to the change of m_curBlock works on the entry square: rail effect, line and
    // line type are all looked up by it.
    if (g_pObjBoard) g_pObjBoard->showGateRailEffect(m_curBlock);
    if (engine::Node* parent = getParent()) parent->reorderChild(this, kGatePlayerZ);
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, kGateShadowZ);
    // Must come before iGateBlock is set to 0 below, because it reads that link to find the other
    // end.
    EraseCurrentPosGateLine();
    m_gateLineType = g_pObjBoard ? g_pObjBoard->getGateLineType(m_curBlock, true) : -1;
    m_gateClockMs = 0;
    m_gateDestination = destination;
    if (CObjectBlock* here = currentBlock()) {
        stSTRUCT_INFO info = here->getStructInfo();
        // The link is read out before it can be cleared, as it is also the square where the piece
        // will come out.
        const int link = info.iGateBlock;
        // A gate another piece still stands on keeps its link.
        if (g_pObjBoard && g_pObjBoard->getPlayerCountOnBlock(m_curBlock) <= 1) {
            info.iGateBlock = 0;
            here->setStructInfo(info);
        }
        // From here on the piece counts as standing at the far gate, although the drawing has not
        // moved yet. The walk after the ride starts from this square.
        m_curBlock = link;
    }
    schedule(&CObjectPlayer::renderGateMove, 0.01f);
}

void CObjectPlayer::EraseCurrentPosGateLine() {
    CObjectBlock* here = currentBlock();
    // While another piece shares the square the line is still needed, so it stays. The count
    // includes this piece, hence the test for more than 1.
    if (!g_pObjBoard || !here || g_pObjBoard->getPlayerCountOnBlock(m_curBlock) > 1) return;
    const int linked = here->getStructInfo().iGateBlock;
    CObjectBlock* other = blockAt(linked);
    // Both squares pointing at each other make a two-way gate with one line, which may be filed
    // under either square, so both names are tried.
    if (other && other->getStructInfo().iGateBlock == m_curBlock) {
        std::string name = g_pObjBoard->findLineSceneName(m_curBlock);
        if (name.empty()) name = g_pObjBoard->findLineSceneName(linked);
        if (!name.empty()) g_pObjBoard->eraseGateLine(name.c_str());
        // The way back stays drawn as a one-way line.
        g_pObjBoard->BOARD_GATE_LINE(0, this, linked, m_curBlock, true);
        return;
    }
    const std::string name = g_pObjBoard->findLineSceneName(m_curBlock);
    if (!name.empty()) g_pObjBoard->eraseGateLine(name.c_str());
}

// Runs on each tick of the ride. With marks at 0.5 s and 2 s the piece waits until 500 ms, follows
// the drawing until 2000 ms and then walks on to its destination. If the animation disappears, the
// ride ends without that walk.
void CObjectPlayer::renderGateMove(float dt) {
    auto* animation = g_pObjBoard ? dynamic_cast<CCZqSprite*>(g_pObjBoard->getChildByTag(kTagGateAnimation)) : nullptr;
    if (!animation) {
        stopGateMove();
        return;
    }
    // The tick is in seconds and the clock in milliseconds, so the script's times are multiplied
    // by 1000 before they are compared.
    m_gateClockMs += dt * 1000;
    const bool typed = m_gateLineType >= 0 && m_gateLineType < CObjectBoard::kGateLineTypes;
    const char* scene = typed ? CObjectBoard::GateSceneName[m_gateLineType] : "";
    if (!animation->getScriptInfo(scene, "start_player_move")) return;
    if (animation->getScriptDelay(scene, "start_player_move") * 1000 > m_gateClockMs) return;
    if (!animation->getScriptInfo(scene, "stop_player_move") ||
        m_gateClockMs >= animation->getScriptDelay(scene, "stop_player_move") * 1000) {
        // The tick is stopped before the walk begins, otherwise it would go on setting the
        // position against the jumps.
        stopGateMove();
        move(m_gateDestination, false, 0, 0);
        return;
    }
    // The rider is the drawing's cell 10: piece and shadow sit where it is drawn now.
    engine::Rect cell;
    if (!zqcells::getCellBoundingRect(animation, CCZqSprite::kDrawingTypeMultiScene, animation->getMultiSceneNo(scene),
                                      kGateRiderCell, m_gateClockMs / 1000, true, &cell))
        return;
    const engine::Vec2 centre(cell.origin.x + cell.size.width / 2, cell.origin.y + cell.size.height / 2);
    // Animation, piece and shadow can have different parents, so the point goes through world
    // space and is converted separately for each.
    const engine::Vec2 world = animation->convertToWorldSpace(centre);
    if (engine::Node* parent = getParent()) setPosition(parent->convertToNodeSpace(world));
    if (m_shadow)
        if (engine::Node* parent = m_shadow->getParent()) m_shadow->setPosition(parent->convertToNodeSpace(world));
}

void CObjectPlayer::stopGateMove() { unschedule(&CObjectPlayer::renderGateMove); }

// The pointer is read when the callback runs, so the integer behind it must still exist then.
// Without one the square stays as it is and just the z order is worked out again.
void CObjectPlayer::gate_moveZorder(engine::Node*, void* square) {
    if (square) m_curBlock = *static_cast<int*>(square);
    calZorder(this);
}

void CObjectPlayer::gate_moveSound(engine::Node*) { playSound(kSoundFastStep); }

void CObjectPlayer::gate_moveEnd(engine::Node*, void* square) {
    // Continues with an ordinary forward walk to the given square; a null pointer ends the gate
    // move here.
    if (square) move(*static_cast<int*>(square), false, 0, 0);
}
