/*
 * Runs a piece's forced move on the control map, from the floating mark to the end of the walk.
 * move sets m_forceMove and hands over to forceMove, which builds the whole walk in advance as
 * action lists for the piece, its shadow and the camera. While the walk plays, moveZorder advances
 * m_curBlock one square per call, and moveEnd closes the walk and clears the flag. With the flag
 * clear, moveZorder does only what the base class does.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "engine/ActionInterval.h"
#include "CControlPlayer.h"

#include <algorithm>
#include <new>

#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CControlUIHud.h"
#include "cControlMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr float kRise = 20.0f;
constexpr int kSalaryEffectMs = 200;
constexpr float kTrailExtra = 0.7f;

// Brings a square into 0 to count - 1: on a board of 32, square 32 becomes 0 and -1 becomes 31.
// The negative case needs its own step because % keeps the sign in C++. A count of zero or less
// returns the square unchanged, which avoids a modulo by zero.
int wrapSquare(int square, int count) {
    if (count <= 0) return square;
    square %= count;
    return square < 0 ? square + count : square;
}

// The delay (s) of an entry of the effect's shown multi-scene, or the fallback without it.
float entrySeconds(CCZqSpriteACT* effect, const char* name, float fallback) {
    const XSCRIPTINFO* info = effect->getScriptInfo(effect->aniGetDrawingNo(), name);
    return info ? static_cast<float>(info->dwDelay) / 1000.0f : fallback;
}

}  // namespace

CControlPlayer* CControlPlayer::node() { return mapfactory::initialised(new (std::nothrow) CControlPlayer()); }

CObjectPlayer* CControlPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CControlPlayer* piece = node();
    if (!piece) return nullptr;
    // Autoreleased: the pool frees a piece that is not kept.
    return piece->initPlayer(item, colour, slot);
}

CControlPlayer::~CControlPlayer() = default;

bool CControlPlayer::init() {
    if (!CObjectPlayer::init()) return false;
    m_forceMove = false;
    return true;
}

void CControlPlayer::showForceMoveEffect(bool on) {
    // The old effect goes first, so a repeated call with on set does not stack two effects under
    // the same tag.
    removeChildByTag(kTagForceMoveEffect);
    if (cControlMap::getMapProcess())
        if (CControlUIHud* hud = cControlMap::GetMapUIHud(getPnum())) hud->showForceMoveHudUI(on);
    if (!on) return;
    CCZqSpriteACT* magic = CCZqSpriteACT::spriteMultiSceneWithFile(kDollFile, "Eft_Magic");
    if (!magic) return;
    magic->playAnimationVisible(true, false);
    if (CCZqSpriteACT* loop = CCZqSpriteACT::spriteMultiSceneWithFile(kDollFile, "Eft_Magic_loop")) {
        loop->setVolatilize(false);
        loop->aniSetPlayLoop(true);
        magic->addNextSpr(loop, nullptr, 0);
    }
    addChild(magic, kForceMoveEffectZ, kTagForceMoveEffect);
    const float u = entrySeconds(magic, "up_start_delay", 0.4f);
    const float e = entrySeconds(magic, "up_end_delay", 0.8f);
    const float length = magic->aniGetLength();
    // With the fallback times and an effect 1.0 s long, the piece waits 0.4 s, rises for 0.4 s and
    // holds for 0.2 s. The lower bound of zero keeps a negative duration out of the actions when
    // the entries are out of order or the effect is shorter.
    const float rise = std::max(0.0f, e - u);
    const float hold = std::max(0.0f, length - e);
    runAction(engine::Sequence::create(engine::DelayTime::create(u), engine::MoveBy::create(rise, engine::Vec2(0, kRise)),
                                       engine::DelayTime::create(hold), nullptr));
    // The shadow shrinks over the same wait and rise times, so it stays in step with the piece.
    if (CCZqSpriteACT* shadow = getShadow())
        shadow->runAction(engine::Sequence::create(engine::DelayTime::create(u), engine::ScaleTo::create(rise, 0.6f, 0.3f),
                                                   engine::DelayTime::create(hold), nullptr));
}

void CControlPlayer::showControlSwitchEffect(bool) {
    CCZqSpriteACT* shadow = getShadow();
    if (!shadow) return;
    shadow->setPosition(getPosition());
    shadow->setOpacity(255);
}

void CControlPlayer::move(int destination, bool reverse, int type, int extra) {
    if (type != kMoveTypeForced) return CObjectPlayer::move(destination, reverse, type, extra);
    // Set before the walk is built, because moveZorder and moveEnd read it to pick the forced
    // path.
    m_forceMove = true;
    forceMove(destination, reverse);
}

void CControlPlayer::forceMove(int target, bool backward) {
    m_reverse = backward;
    const stMapRgnInfo* region = CInGameData::getMapData();
    const int count = region ? static_cast<int>(region->i64BlockCount) : 0;
    int steps = 0;
    if (count <= 0 || target < 0 || target >= count) {
        // A square off the board walks nowhere: the piece stays and the move still ends.
        engine::log("CControlPlayer: forced move of slot %d to square %d outside a board of %d", m_Pnum, target, count);
    } else {
        // The steps are counted from the previous walk's target, which is then replaced by the new
        // one, while the loop below starts from m_curBlock.
        steps = stepCount(m_walkTarget, target, backward, count);
        m_walkTarget = target;
    }

    std::vector<engine::FiniteTimeAction*> piece;
    std::vector<engine::FiniteTimeAction*> shadow;
    std::vector<engine::FiniteTimeAction*> camera;
    CInGameData* data = CInGameData::sharedClass();
    int walked = 0;
    // At most a lap: the walk ends on the target or after the board's square count of steps.
    for (int at = wrapSquare(m_curBlock, count); steps > 0 && walked < count && at != target; ++walked) {
        at = wrapSquare(at + (backward ? -1 : 1), count);
        CObjectBlock* block = data->getObjectBlock(at);
        const engine::Vec2 position = block ? block->getBlockPositionByPlayer() : getPosition();
        const Jump jump = jumpFor(m_fastMove, at == region->iStartPos, target, steps);
        pushStepJump(piece, position, jump.seconds, jump.height);
        // The shadow shrinks in the first half of the jump and grows back in the second, reaching
        // the square together with the piece.
        shadow.push_back(engine::Spawn::createWithTwoActions(
            engine::MoveTo::create(jump.seconds, position),
            engine::Sequence::createWithTwoActions(engine::ScaleTo::create(jump.seconds / 2, 0.6f, 0.3f),
                                                   engine::ScaleTo::create(jump.seconds / 2, 1.0f, 1.0f))));
        // The camera list leaves out the first step, so a walk of three squares gives two camera
        // moves and a walk of one square gives none.
        if (walked > 0 && g_pObjBoard)
            camera.push_back(engine::Spawn::createWithTwoActions(
                engine::ScaleTo::create(jump.seconds, 1.0f),
                engine::MoveTo::create(jump.seconds, g_pObjBoard->getDistanceByPoint(1.0f, position))));
    }
    if (walked > 1 && g_pObjBoard && !camera.empty()) {
        // A camera move still running under this tag would pull the board against the new one, so
        // it is stopped first.
        g_pObjBoard->stopActionByTag(kTagCamera);
        engine::Action* follow = engine::Sequence::create(camera);
        follow->setTag(kTagCamera);
        g_pObjBoard->runAction(follow);
    }
    // Added last, so it runs after the final jump. With no steps it is the only action, which is
    // how a walk of zero squares still ends.
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveEnd));
    // This must come before runAction, or it would stop the new walk too. It also ends a rise from
    // showForceMoveEffect that is still playing on the piece.
    stopAllActions();
    engine::Sequence* walk = engine::Sequence::create(piece);
    if (walk) {
        runAction(walk);
        m_moving = true;
        m_afterimageTimer[0] = 0.07f;
        m_afterimageTimer[1] = 0.04f;
        m_afterimageCount[0] = m_afterimageCount[1] = 0;
        // The tail's span is the walk's duration plus 0.7 s: a walk of 2.0 s gives 2.7 s.
        m_tailSpan = walk->getDuration() + kTrailExtra;
        m_tailClock = 0;
        tailEffectRefresh();
    }
    if (m_shadow && !shadow.empty()) m_shadow->runAction(engine::Sequence::create(shadow));
}

void CControlPlayer::moveZorder(engine::Node* sender) {
    if (!m_forceMove) return CObjectPlayer::moveZorder(sender);
    const stMapRgnInfo* region = CInGameData::getMapData();
    const int count = region ? static_cast<int>(region->i64BlockCount) : 0;
    if (count <= 0) return;
    // One call is one square, in the direction forceMove stored: on a board of 32, a backward step
    // from 0 lands on 31.
    m_curBlock = wrapSquare(m_curBlock + (m_reverse ? -1 : 1), count);
    calZorder(this);
    CInGameData* data = CInGameData::sharedClass();
    // Both squares are tested so that either direction triggers the salary effect near the start.
    // With 32 squares and start 0, a forward walk meets 31 first and a backward walk from 1 meets
    // 0 first. Clearing m_salaryReady keeps the second of the two from showing it again.
    if (m_salaryReady && (m_curBlock == count - 1 || m_curBlock == region->iStartPos)) {
        if (CObjectBlock* start = data->getObjectBlock(region->iStartPos))
            start->BLOCK_EFFECT_SALARY(kSalaryEffectMs, this, m_salaryState.tChangedPlayMoney, m_Pnum);
        m_salaryReady = false;
    }
    if (CObjectBlock* block = data->getObjectBlock(m_curBlock)) block->blockBounce();
}

void CControlPlayer::moveEnd(engine::Node* sender) {
    CObjectPlayer::moveEnd(sender);
    // The focus call is made only after a forced move of a slot that this client does not control.
    if (m_forceMove && !cInGameHelper::sharedClass()->IsEnableControlByClientPnum(m_Pnum) && g_pObjBoard)
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    // Cleared last, since the test above still needs it; the next ordinary walk then takes the
    // base path in moveZorder.
    m_forceMove = false;
}
