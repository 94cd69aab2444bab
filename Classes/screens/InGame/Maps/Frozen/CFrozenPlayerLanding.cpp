// The frozen piece's end of a slide, its landing effects and its forced move, which continues
// a slide of type 8.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CFrozenBoard.h"
#include "CFrozenPlayer.h"
#include "FrozenRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/cSoundManager.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// The forced-move kinds that PLAYER_FORCEMOVE tells apart by name; the others appear there as
// plain case numbers. The rise, jump and drop heights are in board units, the skew in degrees, and
// kLuckyHoldMs in milliseconds.
constexpr int kForceWarp = 1;
constexpr int kForceLuckyHold = 101;
constexpr int kLuckyHoldMs = 1000;
constexpr float kWarpRise = 30.0f;
constexpr float kWarpScale = 1.4f;
constexpr float kWarpSkew = 45.0f;
constexpr float kWarpJump = 250.0f;
constexpr float kDropHeight = 100.0f;

// Payload of the delayed landing message. FROZEN_SLIPMOVE_END_EFFECT posts it and OnMessage reads
// it back as argument 0, so both sides must keep using this same type.
struct SlipEndArgs {
    int32_t count;
    int32_t square;
};

// Null when no game data exists, as well as when the lookup gives no block; callers have to test
// the result before using it.
CObjectBlock* blockAt(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(square) : nullptr;
}

// The cast drops any fraction of a millisecond: 1.25 s gives 1250, and 0.0019 s gives 1.
int msOf(float seconds) { return static_cast<int>(seconds * 1000.0f); }

// Loads a sprite of the effect file just to read a named delay from its script, turning seconds
// into milliseconds. A sprite that fails to load counts as no delay.
float scriptDelayMs(const char* multiScene, const char* name) {
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(frozen::kEffectFile);
    return sprite ? 1000.0f * sprite->getScriptDelay(multiScene, name) : 0.0f;
}

}  // namespace

void CFrozenPlayer::OnMessage(defaulTel* tel) {
    CObjectPlayer::OnMessage(tel);
    if (!tel || tel->msgId != TEL_SLIPMOVE_END_EFFECT) return;
    SlipEndArgs args{};
    // A message without its payload is dropped. Otherwise the landing runs with delay 0, so it is
    // not posted again, and with a null extraMs because the first call already reported the
    // length.
    if (!tel->get(0, &args)) return;
    FROZEN_SLIPMOVE_END_EFFECT(0, tel->sender, args.count, args.square, nullptr);
}

// ---- the end of a slide ----

void CFrozenPlayer::moveEnd(engine::Node* sender) {
    // The range goes at the end of every move, ordinary ones included, so a later move cannot pick
    // up an old stretch of ice.
    ClearFrozenBlockRange();
    if (m_moveType != kMoveSlip && m_moveType != kMoveSlipContinue) return CObjectPlayer::moveEnd(sender);
    ++m_slipCount;
    int extra = 0;
    // Type 7 closes the chain and lands at once on the current square. Type 8 shows no landing; it
    // leaves m_slipContinue set for PLAYER_FORCEMOVE, which decides between more ice and a
    // landing.
    if (m_moveType == kMoveSlip) {
        m_slipContinue = false;
        FROZEN_SLIPMOVE_END_EFFECT(0, this, m_slipCount, m_curBlock, &extra);
    } else {
        m_slipContinue = true;
    }
    // Must be cleared before the callback below. moveEnd is virtual, so the callback enters this
    // override again; with type 0 it goes straight to the base version, while a type still at 7 or
    // 8 would count another slide and repeat the landing.
    m_moveType = 0;
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(static_cast<float>(extra) / 1000.0f),
                                                     engine::CallFuncN::create(this, &CObjectPlayer::moveEnd)));
    // Idle waits for the landing effect plus a second: an effect of 1500 ms ends the move after
    // 1.5 s and asks for idle after 2500 ms. After a type 8 slide extra stays 0, which gives 1000
    // ms.
    PLAYER_ACTIVITY_IDLE(extra + kIdleAfterMs, nullptr);
}

// ---- the landing ----

float CFrozenPlayer::landingLowering(int perSide, int square) {
    // With 8 squares per side the centre is square 16: squares 15 and 17 differ by 1 and give 65,
    // 14 and 18 give 30, and 13 or 19 give nothing.
    switch (std::abs(2 * perSide - square)) {
    case 0: return 100.0f;
    case 1: return 65.0f;
    case 2: return 30.0f;
    default: return 0.0f;
    }
}

float CFrozenPlayer::currentLowering() const {
    CObjectBlock* here = currentBlock();
    return here ? landingLowering(here->getLineBlockNum(), m_curBlock) : 0.0f;
}

bool CFrozenPlayer::isOthersSquare(int square) const {
    CObjectBlock* block = blockAt(square);
    // An unknown or unowned square counts as not someone else's, so a landing there takes the safe
    // branch.
    return block && block->getStructInfo().bOwnerFlag != 0 && !block->isPumProperty_IncludeTeam(m_Pnum);
}

CCZqSpriteACT* CFrozenPlayer::createEmoticonSafe() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(frozen::kEffectFile, "emo_safe");
}

CCZqSpriteACT* CFrozenPlayer::createPowerRipoffEffect() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(frozen::kEffectFile, "multiple_power");
}

void CFrozenPlayer::FROZEN_SLIPMOVE_END_EFFECT(int delayMs, CStateMachine* sender, int count, int square, int* extraMs) {
    const bool others = isOthersSquare(square);
    // The length is worked out before the delay test, so a caller that only schedules the landing
    // can already plan what follows it. The sprite made here serves for measuring; the one shown
    // is created further down.
    if (extraMs) {
        if (others) {
            *extraMs = static_cast<int>(scriptDelayMs("multiple_power", "zoomoutdelay"));
        } else if (CCZqSpriteACT* safe = createEmoticonSafe()) {
            *extraMs += msOf(safe->aniGetLength());
        }
    }
    // Only the count and square travel with the message. Ownership is looked up again when it
    // arrives, so the effect shown follows the square's owner at that moment.
    if (delayMs > 0) return post(delayMs, sender, TEL_SLIPMOVE_END_EFFECT, SlipEndArgs{count, square});
    if (others) {
        // The shake needs the frozen board. With no board, or one of another class, the cast gives
        // null and the rip-off effect is still shown.
        if (auto* board = dynamic_cast<CFrozenBoard*>(g_pObjBoard)) {
            const engine::Vec2 at = board->getPosition();
            board->BOARD_FROZEN_SHAKE(static_cast<int>(scriptDelayMs("multiple_power", "shakedelay")), nullptr, at.x, at.y,
                                      kShakeStrength);
        }
        ShowPowerRipoffEffect(createPowerRipoffEffect(), count);
    } else {
        ShowEmoticonSafe(createEmoticonSafe());
    }
}

void CFrozenPlayer::ShowPowerRipoffEffect(CCZqSpriteACT* effect, int count) {
    if (!effect) return;
    effect->playAnimationVisible(true, false);
    addChild(effect, ZORDER_FRONT_EFFECT);
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    // Without the tables the number reads 0%. Otherwise the slide count picks the percentage, so a
    // table value of 150 is printed as \"150%\".
    const int percent = tables ? tables->GetRipoffPrices(count) : 0;
    const char* scene = effect->getMultiSceneName(effect->aniGetDrawingNo());
    if (CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(frozen::kEffectFile, scene ? scene : "multiple_power")) {
        if (cImgNumber* number = ui->getControlAsImgNumber("<_imgNum>total_num")) {
            char text[24];
            std::snprintf(text, sizeof text, "%d%%", percent);
            number->SetText(text, false);
        }
        // The number layer hangs on the effect, not on the piece, so it follows the lowering
        // applied next.
        effect->addChild(ui);
    }
    effect->setPositionY(effect->getPositionY() - currentLowering());
}

void CFrozenPlayer::ShowEmoticonSafe(CCZqSpriteACT* effect) {
    if (!effect) return;
    bool found = false;
    const engine::Vec2 at = keepSpriteOrigin(&found);
    if (!found) return;
    effect->setPosition(at - engine::Vec2(0, currentLowering()));
    effect->playAnimationVisible(true, false);
    addChild(effect, ZORDER_BANKRUPT);
}

// ---- the forced move ----

void CFrozenPlayer::flyDrop(const engine::Vec2& target, bool endsMove) {
    const engine::Vec2 start = getPosition();
    const engine::Vec2 lift(0, kDropHeight);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::EaseIn::create(engine::MoveTo::create(0.4f, start + lift), 5.0f), engine::MoveTo::create(0.2f, target + lift),
        engine::EaseIn::create(engine::MoveTo::create(0.4f, target), 5.0f),
        engine::CallFuncN::create(this, &CObjectPlayer::calZorder)};
    if (endsMove) steps.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveEnd));
    engine::Sequence* flight = engine::Sequence::create(steps);
    flight->setTag(tagACTION_FORCED_FLIGHT);
    runAction(flight);
    if (m_shadow)
        m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.4f), engine::Hide::create(),
                                                      engine::DelayTime::create(0.2f), engine::MoveTo::create(0.4f, target),
                                                      engine::Show::create()}));
}

void CFrozenPlayer::PLAYER_FORCEMOVE(int delayMs, CStateMachine* sender, int destination, int kind) {
    if (delayMs >= 1) return CObjectPlayer::PLAYER_FORCEMOVE(delayMs, sender, destination, kind);
    // 1.
    const int left = m_curBlock;
    m_prevDestBlock = m_curBlock;
    m_curBlock = m_destBlock = destination;
    CObjectBlock* from = blockAt(left);
    CObjectBlock* to = blockAt(destination);
    // a is where the warp sinks in, b where it comes out, and d the final standing place. A
    // missing block falls back to the present position, so the actions still have a valid target.
    const engine::Vec2 a = from ? from->getBlockOriginByBoard() + from->getBlackHoleOffset() : getPosition();
    const engine::Vec2 b = to ? to->getBlockOriginByBoard() + to->getWhiteHoleOffset() : getPosition();
    const engine::Vec2 d = to ? to->getBlockPositionByPlayer() : getPosition();
    // 2.
    cSoundManager::sharedClass()->PlaySE(kSoundWarp, false);
    if (from) from->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, from, m_Pnum);
    // 3.
    int duration = kDropMs;
    // Each branch starts its own flight and must leave its length in duration, since the landing,
    // idle and acknowledgement below are all timed from it.
    switch (kind) {
    case kForceWarp: {
        duration = kWarpMs;
        PLAYER_ACTIVITY_SUCCESS(0, this);
        const float skew = from && from->getSide() >= 2 ? kWarpSkew : -kWarpSkew;
        // The piece rises and swells, then shrinks and skews into a. It is hidden for the trip to
        // b, and the zero-time steps there undo the skew and hold the scale at 0, so that it grows
        // out of the hole while jumping to d.
        runAction(engine::Sequence::create(
            {engine::Spawn::createWithTwoActions(engine::MoveBy::create(0.25f, engine::Vec2(0, kWarpRise)),
                                                 engine::EaseSineOut::create(engine::ScaleTo::create(0.25f, kWarpScale))),
             engine::DelayTime::create(0.3f),
             engine::Spawn::create({engine::MoveTo::create(0.7f, a), engine::SkewTo::create(0.7f, skew, skew),
                                    engine::EaseBackOut::create(engine::ScaleTo::create(0.7f, 0.0f))}),
             engine::Hide::create(), engine::DelayTime::create(0.2f), engine::MoveTo::create(0.2f, b),
             engine::SkewTo::create(0, 0, 0), engine::ScaleTo::create(0, 0.0f),
             engine::CallFuncN::create(this, &CObjectPlayer::calZorder), engine::Show::create(),
             engine::Spawn::createWithTwoActions(
                 engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.2f, kWarpScale),
                                                        engine::ScaleTo::create(0.2f, 1.0f)),
                 engine::JumpTo::create(0.4f, d, kWarpJump, 1))}));
        if (m_shadow)
            m_shadow->runAction(engine::Sequence::create({engine::DelayTime::create(0.25f), engine::Hide::create(),
                                                          engine::MoveTo::create(0.4f, d), engine::DelayTime::create(1.7f),
                                                          engine::Show::create()}));
        break;
    }
    case 6:
    case 7:
    case 18:
        forceMoveVictoryRush(d);
        duration = forceMoveVictoryRushTime();
        break;
    case 11:
    case 16:
    case 17: duration = forceMoveCrossCount(d); break;
    case kForceLuckyHold:
        // Adds the hold effect and then falls through, so the piece still makes the plain drop
        // with its kDropMs length.
        PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(kLuckyHoldMs, this);
        [[fallthrough]];
    default:
        // The drop. A kind the acknowledgement below leaves is acknowledged by moveEnd at its
        // end, as on every other map.
        flyDrop(d, isSkipDoneMove(kind, false) || isSkipDoneMove(kind, true));
        break;
    }
    // 4.
    playPendingLuckyEffect(false);
    playEndSkillEffects(false);
    movePosTriggerEffect(this);
    refreshMovePosTriggerChangeStructInfo();
    ClearMovePosTriggerVec();
    // 5.
    int extra = 0;
    // More ice keeps the flag set and shows the rip-off on the square just left. Any other
    // destination ends the chain: with a 1000 ms drop and a 1500 ms effect, the landing starts at
    // 1000, idle follows at 3500, and the acknowledgement gets 2500.
    if (m_slipContinue) {
        if (to && to->getStructInfo().bIsFrozen != 0) {
            ShowRipoffEffectBlock(left, m_slipCount);
        } else {
            FROZEN_SLIPMOVE_END_EFFECT(duration, this, m_slipCount, destination, &extra);
            PLAYER_ACTIVITY_IDLE(duration + extra + kIdleAfterMs, nullptr);
            m_slipContinue = false;
        }
    }
    // 6.
    if (isMyControlPieceThisTurn() && !isSkipDoneMove(kind, false) && !isSkipDoneMove(kind, true))
        sendDoneMove(duration + extra);
}
