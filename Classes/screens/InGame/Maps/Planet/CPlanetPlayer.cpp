/*
 * Moves a piece over the planet board, where parts of a path may be passed without landing. move
 * gets the path from the board, marked with -1 for each passed square, and turns it into parallel
 * action lists for the piece, its shadow and the camera. The callbacks queued after each jump then
 * update the square, play a waiting salary and run the skill and trigger checks, in that order.
 * m_lapList holds those checks back on squares the path will reach again, and moveEnd clears the
 * state of the walk.
 */
#include "CPlanetPlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "screens/InGame/Board/PlayerTelegrams.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "CPlanetBlock.h"
#include "CPlanetBoard.h"
#include "CPlanetMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr int kSalaryEffectMs = 200;

int squareCountOf(const stMapRgnInfo* map) { return map ? static_cast<int>(map->i64BlockCount) : 0; }

// Null when there is no in-game data; callers have to check the result.
CObjectBlock* blockOf(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(square) : nullptr;
}

// The bottom row of the board: the first side and the last.
bool isBottomBlock(const CObjectBlock* block) { return block && !block->isTopBlock(); }

}  // namespace

CPlanetPlayer* CPlanetPlayer::node() { return mapfactory::initialised(new (std::nothrow) CPlanetPlayer()); }

CObjectPlayer* CPlanetPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CPlanetPlayer* piece = node();
    // Autoreleased: the pool frees a piece that is not kept.
    return piece ? piece->initPlayer(item, colour, slot) : nullptr;
}

CPlanetPlayer::~CPlanetPlayer() = default;

void CPlanetPlayer::refresh() {
    CObjectPlayer::refresh();
    // A refresh can interrupt a walk, so the shadow's remaining steps are stopped before the piece
    // is set to idle and its arrival mark is placed again.
    if (m_shadow) m_shadow->stopAllActions();
    m_toDestination = false;
    PLAYER_ACTIVITY_IDLE(0, this);
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_destBlock, 0, m_Pnum, nullptr);
}

// ---- the orbit gap ----

CObjectPlayer::Jump CPlanetPlayer::gapJump(int gap) {
    const stOrbitMoveInfo* row = cDataFileManager::sharedClass()->getOrbitMoveInfo(gap);
    if (!row) return Jump{kGapHeight, kGapSeconds};
    // The second value is the height and the third the time in milliseconds: 90 and 600 give a
    // jump 90 high that lasts 0.6 s. The first value is not used.
    int32_t values[3] = {};
    std::memcpy(values, row->raw, sizeof values);
    return Jump{static_cast<float>(values[1]), static_cast<float>(values[2]) / 1000.0f};
}

// ---- the lap check ----

void CPlanetPlayer::InitLastTurnCheckData(int start, const std::vector<int>& path) {
    m_lapList.clear();
    for (int square : path)
        if (square != -1) m_lapList.push_back(square);
    // Only a path that comes back to its start can pass squares twice, so any other path leaves
    // the list empty, which means the checks are on from the first step.
    if (!m_lapList.empty() && std::find(m_lapList.begin(), m_lapList.end(), start) == m_lapList.end()) m_lapList.clear();
}

// Runs after moveZorder has updated the current square. The front entry is the landing just made;
// if the same square is not in the rest, the list is cleared and the checks stay on. From 5 over
// 6, 7 and round to 7 again, the first landings on 6 and 7 are held back, and 8 clears the list.
void CPlanetPlayer::moveEnableBlockCallback(engine::Node*) {
    if (m_lapList.empty()) return;
    m_lapList.erase(m_lapList.begin());
    if (std::find(m_lapList.begin(), m_lapList.end(), m_curBlock) == m_lapList.end()) m_lapList.clear();
}

void CPlanetPlayer::movingCheckSkill(engine::Node* sender) {
    if (m_lapList.empty()) CObjectPlayer::movingCheckSkill(sender);
}

void CPlanetPlayer::movePosTriggerEffect(engine::Node* sender) {
    if (m_lapList.empty()) CObjectPlayer::movePosTriggerEffect(sender);
}

// ---- the move ----

void CPlanetPlayer::move(int destination, bool reverse, int type, int extra) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    CPlanetBoard* board = CPlanetMap::GetMapBoard();
    if (!map || !CInGameData::instanceIfAny() || !CPlanetMap::getMapProcess() || !board) {
        engine::log("CPlanetPlayer: no planet match for the move to %d; dropped", destination);
        return;
    }
    const int count = squareCountOf(map);
    // 1.
    m_reverse = reverse;
    m_moveType = type;
    m_toDestination = type != 0;
    m_destBlock = destination;
    m_walkTarget = destination;
    // 2.
    std::vector<int> path;
    // A walk to a destination asks the board for the path directly; type 0 counts steps and takes
    // extra over the computed distance when it is positive.
    if (m_toDestination) {
        board->GetPlayerMovableBlockByDestPos(&path, true, m_curBlock, destination, reverse);
    } else {
        const int steps = extra > 0 ? extra : stepCount(m_curBlock, destination, reverse, count);
        board->GetPlayerMovableBlockByDiceNumOnlyMove(&path, true, m_curBlock, steps, reverse);
        // If the counted steps end on another square, the path is built again from the
        // destination, so the piece stops where the caller said.
        if (!path.empty() && path.back() != destination)
            board->GetPlayerMovableBlockByDestPos(&path, true, m_curBlock, destination, reverse);
    }
    m_path = path;
    // 3.
    InitLastTurnCheckData(m_curBlock, path);
    // 4.
    if (!path.empty()) faceFirstStep(reverse);
    // 5.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const bool controlled = helper->IsEnableControlByClientPnum(m_Pnum);
    const int entries = static_cast<int>(path.size());
    std::vector<engine::FiniteTimeAction*> piece, shadow, camera;
    int gap = 0, squares = 0;
    for (int square : path) {
        if (square == -1) {
            // A passed square gets no jump but still gets its bookkeeping and checks, so a salary
            // square inside a gap counts too. These are virtual methods, so the pointers taken
            // from the base class still call the overrides of this class.
            piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveZorder));
            piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movingCheckSkill));
            piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movePosTriggerEffect));
            ++gap;
            continue;
        }
        CObjectBlock* block = blockOf(square);
        const engine::Vec2 target = block ? block->getBlockPositionByPlayer() : getPosition();
        // The first match wins: fast walk, gap, start square, then path length. The entries
        // include the -1 marks: 4, -1, -1, 7 has four entries, and the jump onto 7 uses
        // gapJump(2). Paths of more than nine entries keep the shortest, lowest jump.
        Jump jump{20.0f, 0.1f};
        if (m_fastMove) jump = Jump{10.0f, 0.05f};
        else if (gap > 0) jump = gapJump(gap);
        else if (square == map->iStartPos && destination != 0) jump = Jump{55.0f, 0.4f};
        else if (entries <= 4) jump = Jump{40.0f, 0.2f};
        else if (entries <= 9) jump = Jump{30.0f, 0.15f};
        gap = 0;
        m_jumpTime = jump.seconds;
        m_jumpHeight = jump.height;
        piece.push_back(engine::JumpTo::create(jump.seconds, target, jump.height, 1));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveSound));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveZorder));
        piece.push_back(engine::CallFuncN::create(this, &CPlanetPlayer::moveEnableBlockCallback));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movingCheckSkill));
        piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::movePosTriggerEffect));
        if (block) {
            // Forward means right on the top row and left on the others; reverse swaps both.
            const bool wantsRight = block->isTopBlock() ? !reverse : reverse;
            if (block->isTopBlock() || isBottomBlock(block)) {
                // m_facing changes while the list is built, ahead of the picture, so each step is
                // compared with the direction the piece will have by then and a turn is queued
                // only when it changes.
                if (wantsRight && m_facing == 0) {
                    m_facing = 1;
                    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::charDirectionRight));
                } else if (!wantsRight && m_facing == 1) {
                    m_facing = 0;
                    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::charDirectionLeft));
                }
            }
        }
        // The shadow and camera steps last as long as the jump, which keeps the three sequences
        // together; passed squares add no time to any of them.
        shadow.push_back(shadowStep(jump.seconds, target));
        if (controlled && g_pObjBoard && block) {
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, block->getBlockCenterByBoard());
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(jump.seconds, 1.0f),
                                                                 engine::MoveTo::create(jump.seconds, view)));
        }
        ++squares;
    }
    // 6.
    runWalk(piece, shadow, !path.empty());
    // The camera follows only on a client that controls this piece, and not for a walk of a single
    // landing.
    if (controlled && squares > 1 && !camera.empty() && g_pObjBoard) g_pObjBoard->runAction(engine::Sequence::create(camera));
}

void CPlanetPlayer::moveZorder(engine::Node*) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    CPlanetMap* process = CPlanetMap::getMapProcess();
    if (!map || !CInGameData::instanceIfAny() || !process) return;
    // The base's step (square, z-order, arrival mark, bounce, landing) without its own salary.
    const bool salary = m_salaryReady;
    m_salaryReady = false;
    stepBookkeeping(true);
    m_salaryReady = salary;
    const int count = squareCountOf(map);
    std::list<SScUserMoneyState>& queue = process->getSalaryQueue();
    // A salary is due on the last square or the start square: with 32 squares and start 0, on 31
    // and 0. Each such step takes at most one record.
    if (!m_salaryReady || queue.empty() || (m_curBlock != count - 1 && m_curBlock != map->iStartPos)) return;
    // Copied before pop_front, which destroys the element. The effect plays on the start square
    // even when the piece is on the last one.
    const SScUserMoneyState record = queue.front();
    queue.pop_front();
    if (CObjectBlock* start = blockOf(map->iStartPos))
        start->BLOCK_EFFECT_SALARY(kSalaryEffectMs, this, record.tChangedPlayMoney, m_Pnum);
}

void CPlanetPlayer::moveEnd(engine::Node* sender) {
    CObjectPlayer::moveEnd(sender);
    CPlanetMap* process = CPlanetMap::getMapProcess();
    CPlanetBoard* board = CPlanetMap::GetMapBoard();
    CPlanetBlock* block = CPlanetMap::GetMapBlock(m_curBlock);
    if (!process || !board || !block) return;
    if (auto* scene = dynamic_cast<CStateMachine*>(CInGameData::sharedClass()->getSceneGame()))
        scene->removeChildWithZorderTag(planet::kPopupZ, planet::kTagAlarmFunction);
    // Salaries not played by now are dropped, so they cannot show up in a later walk; the lap list
    // is emptied so that the checks are on again.
    m_salaryReady = false;
    process->getSalaryQueue().clear();
    m_lapList.clear();
    if (block->IsSpecialRgn()) board->BoardSpecialEffectStateArrivalSpecialBlock(m_curBlock);
}

// Stores a copy, so the caller's record need not outlive the call. Several salaries may wait and
// are played in order of arrival. The queue belongs to the map process and is shared by the
// pieces, while the flag belongs to this piece.
void CPlanetPlayer::PLAYER_READY_SALARY_MONEY(CStateMachine*, SScUserMoneyState* state) {
    CPlanetMap* process = CPlanetMap::getMapProcess();
    if (!process || !state) return;
    process->getSalaryQueue().push_back(*state);
    m_salaryReady = true;
}

void CPlanetPlayer::PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind) {
    // A delayed call goes to the base unchanged; the square's end effect plays only in a call
    // without delay and with a kind below 1.
    if (delayMs >= 1) return CObjectPlayer::PLAYER_EFFECT_MINIGAME_OUT(delayMs, sender, kind);
    if (kind >= 1) return;
    CObjectPlayer::PLAYER_EFFECT_MINIGAME_OUT(0, sender, kind);
    if (CPlanetBlock* block = CPlanetMap::GetMapBlock(m_curBlock)) block->BLOCK_MINIGAME_END_EFFECT();
}
