// The square's motion: what rises, returns, bounces, shakes, tints and fades together with the
// square (its sprite, its structures, its board items, its decorations, its texts and the pieces
// standing on it).
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// Tag offsets of the board's children that belong to one square: the node is looked up under
// m_index plus the offset, so square 3 owns tag 5063 for the first entry.
constexpr int kBoardItems[] = {5060, 5401, 5449, 5483, 5535, 5578, 5611, 5644, 5677, 5890};
constexpr int kItemProtect = 5483, kItemGoldBar = 5677, kItemOrigin = 5890;
// These tags are used as they are, without m_index, so the board is asked for one node per tag
// whichever square is asking.
constexpr int kBlackHole = 5443, kWhiteHoleA = 5447, kWhiteHoleB = 5445;
// The step values are per move: a bounce of three steps lasts 0.24 seconds and a shake of 24 steps
// lasts 1.32 seconds.
constexpr float kRiseSeconds = 0.3f, kPieceSeconds = 0.25f, kBounceStep = 0.08f, kShakeStep = 0.055f;

// The seated pieces standing on (or walking onto) a square.
std::vector<CObjectPlayer*> seatedPieces() {
    // Nothing here filters by square. Callers compare getCurBlockNum, or getWalkTarget for a
    // walker, with their own m_index. The result is empty when the helper or the game data does
    // not exist, so loops over it simply do not run.
    std::vector<CObjectPlayer*> out;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::instanceIfAny();
    if (!helper || !data) return out;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (helper->CheckPlayer(slot, false))
            if (CObjectPlayer* piece = data->getObjectPlayer(slot)) out.push_back(piece);
    return out;
}

// The cast is unchecked, so pass only finite-time actions. The tag is what later lets
// stopActionByTag find the motion and replace it.
engine::FiniteTimeAction* tagged(engine::Action* action, int tag) {
    action->setTag(tag);
    return static_cast<engine::FiniteTimeAction*>(action);
}
}  // namespace

// ---- the set ----

std::vector<engine::Node*> CObjectBlock::getBlockSetNodes() const {
    // Nodes are looked up afresh on each call and absent ones are skipped, so the result follows
    // whatever is built at that moment. m_blockSprite and the decorations are not gathered on
    // purpose here; callers handle them separately.
    std::vector<engine::Node*> out;
    for (int offset = 1; offset <= 13; ++offset)
        if (engine::Node* node = getChildByTag(m_baseZorder + offset)) out.push_back(node);
    for (int offset : {1, 2})
        if (engine::Node* node = getChildByTag(m_frontZorder + offset)) out.push_back(node);
    // Without a board the set is just the square's own children.
    engine::Node* stage = board();
    if (!stage) return out;
    for (int item : kBoardItems) {
        // This item takes part only while the square has an owner flag; otherwise it is left out
        // of every motion that uses the set.
        if (item == kItemProtect && m_structInfo.bOwnerFlag == 0) continue;
        if (engine::Node* node = stage->getChildByTag(m_index + item)) out.push_back(node);
    }
    // The hole tags are not tied to a square, so cBlackHole decides whether this square may move
    // them: 1 claims the single black hole node, 2 claims both white hole nodes.
    if (m_structInfo.cBlackHole == 1) {
        if (engine::Node* hole = stage->getChildByTag(kBlackHole)) out.push_back(hole);
    } else if (m_structInfo.cBlackHole == 2) {
        for (int tag : {kWhiteHoleA, kWhiteHoleB})
            if (engine::Node* hole = stage->getChildByTag(tag)) out.push_back(hole);
    }
    return out;
}

std::vector<engine::Node*> CObjectBlock::getDecoNodes() const {
    std::vector<engine::Node*> out;
    // With decorations disabled the list is empty, which also takes them out of the tints, shakes
    // and moves built on it.
    if (!m_decoEnabled) return out;
    for (int offset = kTagDecoLand; offset <= kTagDecoLandmark; ++offset)
        if (engine::Node* node = getChildByTag(m_baseZorder + offset)) out.push_back(node);
    return out;
}

// Children of the square rest on its base anchor (the resort sprite on its level's); board
// items keep the place they had before the first rise.
engine::Vec2 CObjectBlock::getRestPosition(const engine::Node* node) const {
    if (!node) return engine::Vec2();
    // m_spriteRest is written by blockUp on the first rise, so it means something only after one.
    if (node == m_blockSprite) return m_spriteRest;
    if (node->getParent() == this) {
        // Levels 1 to 3 pick consecutive anchors, so level 2 gives m_anchors[kAnchorResort0 + 1].
        // Other levels fall through to the base anchor.
        if (node->getTag() == m_baseZorder + kTagLand && m_resortLevel >= 1 && m_resortLevel <= 3)
            return m_anchors[kAnchorResort0 + m_resortLevel - 1];
        return m_anchors[kAnchorBase];
    }
    // Board items are found by tag among the places blockUp recorded. An item with no record
    // returns its current position, which amounts to staying put.
    auto it = m_boardRest.find(node->getTag());
    if (it != m_boardRest.end()) return it->second;
    return node->getPosition();
}

// make is called once per node because a running action belongs to one target. It must return a
// new action each time, never a shared one.
void CObjectBlock::runOnSet(const std::function<engine::Action*(engine::Node*)>& make, bool withDecos) {
    if (m_blockSprite) m_blockSprite->runAction(make(m_blockSprite));
    for (engine::Node* node : getBlockSetNodes()) node->runAction(make(node));
    if (withDecos)
        for (engine::Node* node : getDecoNodes()) node->runAction(make(node));
}

namespace {
// An eased shake runs its moves back and forth; each node ends exactly where it started.
engine::Action* shakeAndSettle(engine::Node* node, engine::ActionInterval* shake) {
    // The position is read while the action is being built, not when the shake ends. Place then
    // removes any offset left by the easing, which can run the moves backwards and forwards.
    return engine::Sequence::create(shake, engine::Place::create(node->getPosition()), nullptr);
}
}  // namespace

// ---- rise and return ----

void CObjectBlock::blockUp(bool highlight, bool loop) {
    // m_upCount is the number of rises not yet undone. Rest places are taken only at zero, since a
    // second rise would otherwise record the lifted positions as home.
    if (m_upCount == 0) {
        // The board items' resting places, taken before they first move.
        m_boardRest.clear();
        if (engine::Node* stage = board())
            for (engine::Node* node : getBlockSetNodes())
                if (node->getParent() == stage) m_boardRest[node->getTag()] = node->getPosition();
        if (m_blockSprite) m_spriteRest = m_blockSprite->getPosition();
    }
    // Only an owned square dims its festival node, to 64 of 255, and gets the edge glow that
    // blockDown and blockPosOrigin later fade out.
    if (m_structInfo.bOwnerFlag != 0) {
        if (m_festivalKeep) m_festivalKeep->runAction(engine::FadeTo::create(0.5f, 64));
        BlockUpAddBlockEdge(0.0f, 1.0f);
    }
    // MoveBy is relative, so rises add up: two calls lift the set by twice kRiseHeight.
    // Decorations are excluded because DecoEffectUp deals with them; passing true as well would
    // give them an extra move.
    runOnSet([](engine::Node*) { return tagged(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, kRiseHeight)), kActionRise); },
             false);
    DecoEffectUp();
    for (CObjectPlayer* piece : seatedPieces()) {
        // A piece still walking here is not lifted now. It is given arrival motion 2 instead, and
        // the continue keeps it out of the branches below.
        if (piece->getWalkTarget() == m_index && piece->isMoving()) {
            piece->setArrivalMotion(2);
            continue;
        }
        if (piece->getCurBlockNum() != m_index) continue;
        auto* rise = tagged(engine::MoveBy::create(kPieceSeconds, engine::Vec2(0, kRiseHeight)), kActionRise);
        // The float is stopped first so that two actions do not move the piece at once, and the
        // callback starts it again after the rise. The outer sequence carries the tag because a
        // lookup by tag sees the action that was run, not the steps inside it.
        if (piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT);
            piece->runAction(tagged(
                engine::Sequence::create(rise, engine::CallFuncN::create(piece, &CObjectPlayer::startStunBubbleUpDownAction),
                                         nullptr),
                kActionRise));
        } else if (piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT);
            piece->runAction(tagged(
                engine::Sequence::create(rise, engine::CallFuncN::create(piece, &CObjectPlayer::startUserHoldingAction),
                                         nullptr),
                kActionRise));
        } else if (piece->getActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT)) {
            // The flight is cut short: the piece lands on the square in 0.2 seconds, has its
            // z-order recalculated, then rises for 0.25 seconds. Landing comes first because the
            // rise is relative and needs the square's position as its start.
            piece->stopActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT);
            auto* land = engine::EaseIn::create(engine::MoveTo::create(0.2f, getBlockPositionByPlayer()), 5.0f);
            piece->runAction(tagged(engine::Sequence::create(land,
                                                             engine::CallFuncN::create(piece, &CObjectPlayer::calZorder),
                                                             rise, nullptr),
                                    kActionRise));
        } else if (piece->getActionByTag(CObjectPlayer::tagACTION_FORCED_FLIGHT) ||
                   piece->getActionByTag(CObjectPlayer::tagACTION_BLACKHOLE_FLIGHT) || piece->isMoving()) {
            // Left to its flight or walk.
        } else {
            piece->runAction(rise);
        }
    }
    // Two yellow and white pulses take 2 seconds and end on white. With loop they repeat until
    // something stops kActionHighlight, as blockTintNormal does. The old highlight is stopped
    // first so that two cycles do not compete for the colour. loop has no effect without
    // highlight.
    if (highlight && m_blockSprite) {
        m_blockSprite->stopActionByTag(kActionHighlight);
        auto* cycle = engine::Sequence::create(
            engine::TintTo::create(0.5f, 255, 247, 0), engine::TintTo::create(0.5f, 255, 255, 255),
            engine::TintTo::create(0.5f, 255, 247, 0), engine::TintTo::create(0.5f, 255, 255, 255), nullptr);
        engine::Action* run = loop ? static_cast<engine::Action*>(engine::RepeatForever::create(cycle)) : cycle;
        run->setTag(kActionHighlight);
        m_blockSprite->runAction(run);
    }
    // Counted after the moves, because the zero test at the top must still see the state before
    // this rise.
    ++m_upCount;
    if (!CScriptMgr::sharedClass()->GetUseInGameScript() && GetIsShowPossibleSelectBlockMark())
        BLOCK_EFFECT_POSSIBLE_SELECT_MARK();
}

// The pieces standing here follow a lowering; their floats restart where they arrive.
void CObjectBlock::raisePieces(float dy) {
    // dy is signed, and blockDown passes -kRiseHeight. The move is relative, so it suits pieces
    // that were lifted by the same amount.
    for (CObjectPlayer* piece : seatedPieces()) {
        if (piece->getCurBlockNum() != m_index) continue;
        auto* move = tagged(engine::MoveBy::create(kPieceSeconds, engine::Vec2(0, dy)), kActionRise);
        // Pieces in a forced or black hole flight keep their own path; a relative move on top
        // would shift where they end.
        if (piece->getActionByTag(CObjectPlayer::tagACTION_FORCED_FLIGHT) ||
            piece->getActionByTag(CObjectPlayer::tagACTION_BLACKHOLE_FLIGHT))
            continue;
        if (piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT);
            piece->runAction(tagged(engine::Sequence::create(
                                        move, engine::CallFuncN::create(piece, &CObjectPlayer::startStunBubbleUpDownAction),
                                        nullptr),
                                    kActionRise));
        } else if (piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT) ||
                   piece->getActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT)) {
            // Either action may be the one running, so both tags are stopped. Both cases then
            // continue with the holding action once the move is over.
            piece->stopActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT);
            piece->stopActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT);
            piece->runAction(tagged(
                engine::Sequence::create(move, engine::CallFuncN::create(piece, &CObjectPlayer::startUserHoldingAction),
                                         nullptr),
                kActionRise));
        } else {
            piece->runAction(move);
        }
    }
}

// Undoes one blockUp with relative moves, so calls must be paired with rises: after two rises it
// takes two calls, or one blockPosOrigin, to bring the square home.
void CObjectBlock::blockDown() {
    runOnSet([](engine::Node*) { return tagged(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, -kRiseHeight)), kActionRise); },
             false);
    for (engine::Node* deco : getDecoNodes())
        deco->runAction(tagged(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, -kRiseHeight)), kActionRise));
    raisePieces(-kRiseHeight);
    // The glow is only faded here and stays a child under kTagEdge; blockPosOrigin is what removes
    // it.
    if (engine::Node* glow = getChildByTag(kTagEdge)) glow->runAction(engine::FadeTo::create(0.3f, 0));
    // The floor at zero keeps the counter valid for blockUp, which records rest places only when
    // it is exactly zero.
    if (m_upCount > 0) --m_upCount;
}

// Returns everything to absolute places, however many rises are outstanding and even if one is
// still running, and then clears the count. This is the difference from blockDown, which takes
// back a single step.
void CObjectBlock::blockPosOrigin() {
    if (engine::Node* glow = getChildByTag(kTagEdge)) {
        // Dropping the tag at once means a lookup of kTagEdge no longer finds the dying glow, so a
        // new one can be added meanwhile. The removal runs beside the fade and waits 0.4 seconds,
        // longer than the 0.3 second fade.
        glow->setTag(-1);
        glow->runAction(engine::Spawn::create(engine::FadeTo::create(0.3f, 0),
                                              engine::Sequence::create(engine::DelayTime::create(0.4f),
                                                                       engine::RemoveSelf::create(true), nullptr),
                                              nullptr));
    }
    // The running rise has to stop first, or its relative steps would go on shifting the node
    // during the return. The return reuses the same tag, so a later call can replace it too.
    auto home = [](engine::Node* node, const engine::Vec2& to) {
        node->stopActionByTag(kActionRise);
        node->runAction(tagged(engine::MoveTo::create(kPieceSeconds, to), kActionRise));
    };
    // The count is tested because m_spriteRest may be unset or out of date when no rise is
    // outstanding.
    if (m_blockSprite && m_upCount > 0) home(m_blockSprite, m_spriteRest);
    engine::Node* stage = board();
    for (engine::Node* node : getBlockSetNodes()) {
        const int tag = node->getTag();
        // The holes and the origin item are tested before the general case because blockUp may
        // have recorded them in m_boardRest as well. Their home is worked out from the square
        // instead of taken from that record.
        if (stage && node->getParent() == stage && (tag == kBlackHole || tag == kWhiteHoleA || tag == kWhiteHoleB)) {
            home(node, m_mapKind == 13 && IsSpecialRgn() ? getBlockPositionByPlayer() : getPosition());
        } else if (stage && node->getParent() == stage && tag == m_index + kItemOrigin) {
            home(node, getBlockPositionByPlayerOrigin());
        } else if (node->getParent() == this || m_boardRest.count(tag)) {
            // A board item that appeared after the first rise has no recorded place and is left
            // where it is.
            home(node, getRestPosition(node));
        }
    }
    DecoEffectPosOrigin();
    for (CObjectPlayer* piece : seatedPieces()) {
        if (piece->getCurBlockNum() != m_index) continue;
        if (piece->getActionByTag(CObjectPlayer::tagACTION_FORCED_FLIGHT) ||
            piece->getActionByTag(CObjectPlayer::tagACTION_BLACKHOLE_FLIGHT))
            continue;
        cPlayer* record = cInGameHelper::sharedClass()->GetPlayerInfo(piece->getPnum());
        // A piece walking with auto play value 2 is left to its walk. Other pieces on this square
        // are brought back even while moving, including those with no player record.
        if (piece->isMoving() && record && record->GetAutoPlay() == 2) continue;
        piece->stopActionByTag(kActionRise);
        // The target is absolute, so the piece ends on the square whatever height it had reached
        // when its rise was stopped.
        auto* back = engine::MoveTo::create(kPieceSeconds, getBlockPositionByPlayer());
        if (piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT);
            piece->runAction(tagged(engine::Sequence::create(
                                        back, engine::CallFuncN::create(piece, &CObjectPlayer::startStunBubbleUpDownAction),
                                        nullptr),
                                    kActionRise));
        } else if (piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT) ||
                   piece->getActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT);
            piece->stopActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT);
            piece->runAction(tagged(
                engine::Sequence::create(back, engine::CallFuncN::create(piece, &CObjectPlayer::startUserHoldingAction),
                                         nullptr),
                kActionRise));
        } else {
            piece->runAction(tagged(back, kActionRise));
        }
    }
    // Zero makes the next blockUp record fresh rest places.
    m_upCount = 0;
}

// ---- bounce and shake ----

void CObjectBlock::blockBounce() {
    // A second bounce during the first would take displaced positions as the places to settle on,
    // so it is ignored. Disabled squares do not bounce.
    if (m_bouncing || m_structInfo.bDisable != 0) return;
    m_bouncing = true;
    // The steps add up to zero: from rest the offsets are -15, then +5, then 0. It is a factory
    // because every node needs its own action.
    auto bounce = [] {
        return engine::EaseBounceOut::create(engine::Sequence::create(
            engine::MoveBy::create(kBounceStep, engine::Vec2(0, -15)), engine::MoveBy::create(kBounceStep, engine::Vec2(0, 20)),
            engine::MoveBy::create(kBounceStep, engine::Vec2(0, -5)), nullptr));
    };
    // One node carries the callback that clears m_bouncing: the sprite, or the square itself,
    // which only waits for the same 0.24 seconds. Its sequence must run to the end, since
    // blockBounce does nothing while the flag is set.
    engine::Node* lead = m_blockSprite ? static_cast<engine::Node*>(m_blockSprite) : this;
    if (m_blockSprite)
        lead->runAction(engine::Sequence::create(bounce(), engine::Place::create(lead->getPosition()),
                                                 engine::CallFuncN::create(this, &CObjectBlock::endBlockBounce), nullptr));
    else
        lead->runAction(engine::Sequence::create(engine::DelayTime::create(3 * kBounceStep),
                                                 engine::CallFuncN::create(this, &CObjectBlock::endBlockBounce), nullptr));
    for (engine::Node* node : getBlockSetNodes()) node->runAction(shakeAndSettle(node, bounce()));
    for (engine::Node* node : getDecoNodes()) node->runAction(shakeAndSettle(node, bounce()));
}

// CallFuncN passes the node that ran the sequence, which is not needed because the flag belongs to
// the square.
void CObjectBlock::endBlockBounce(engine::Node* sender) {
    (void)sender;
    m_bouncing = false;
}

// Twenty-four moves alternate 3 down and 3 up, so the twelve pairs cancel out. Keep the count
// even, or the sum is no longer zero. Each call builds a new action, as each node needs its own.
engine::ActionInterval* CObjectBlock::blockEarthquakeAction() {
    std::vector<engine::FiniteTimeAction*> moves;
    moves.reserve(24);
    for (int i = 0; i < 24; ++i) moves.push_back(engine::MoveBy::create(kShakeStep, engine::Vec2(0, i % 2 == 0 ? -3 : 3)));
    return engine::EaseBounceOut::create(engine::Sequence::create(moves));
}

void CObjectBlock::blockEarthquake() {
    runOnSet([](engine::Node* node) { return shakeAndSettle(node, blockEarthquakeAction()); }, true);
    // The two texts are not gathered by runOnSet, so they are shaken here, and either may be null.
    for (engine::Node* text : {m_tollText, m_multiText})
        if (text) text->runAction(shakeAndSettle(text, blockEarthquakeAction()));
}

// ---- tint and opacity ----

void CObjectBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool pieces) {
    // This does not stop a running highlight, which would keep writing its own colours over the
    // tint; blockTintNormal stops it first.
    runOnSet([=](engine::Node*) { return engine::TintTo::create(seconds, r, g, b); }, true);
    for (engine::Node* text : {m_tollText, m_multiText})
        if (text) text->runAction(engine::TintTo::create(seconds, r, g, b));
    if (!pieces) return;
    // Only pieces whose current square is this one are tinted, not those still walking towards it.
    for (CObjectPlayer* piece : seatedPieces())
        if (piece->getCurBlockNum() == m_index) piece->runAction(engine::TintTo::create(seconds, r, g, b));
}

// Restores the colour the square's state calls for, which is white only when no effect is active.
// The first match wins: with both cYellowSandCnt and cBlackOutCnt set, the result is 198, 156, 8
// and not the grey.
void CObjectBlock::blockTintNormal(float seconds) {
    if (m_blockSprite) m_blockSprite->stopActionByTag(kActionHighlight);
    const stSTRUCT_INFO& s = m_structInfo;
    if (s.cYellowSandCnt != 0) return blockTint(seconds, 198, 156, 8, true);
    if (s.cBlackOutCnt != 0) return blockTint(seconds, 90, 90, 90, true);
    if (s.cDiseaseWideCnt != 0) return blockTint(seconds, 156, 206, 140, true);
    if (m_mapKind == 5 && s.cBossCounterCnt != 0) return blockTint(seconds, 198, 156, 8, true);
    blockTint(seconds, 255, 255, 255, true);
    engine::Node* stage = board();
    // On the white path two named parts of the gold bar are tinted as well as the bar itself. The
    // cast gives null when there is no board, no bar or another kind of node, and the step is
    // skipped.
    if (auto* bar = dynamic_cast<CCZqSpriteACT*>(stage ? stage->getChildByTag(m_index + kItemGoldBar) : nullptr)) {
        for (const char* name : {"<scene>golldbar", "<text>gold"})
            if (engine::Node* part = bar->getControl(name)) part->runAction(engine::TintTo::create(seconds, 255, 255, 255));
    }
}

// Each mask bit selects one group and bits can be combined: 0x21 fades the land structure, its
// decoration if enabled, and the pieces on the square.
void CObjectBlock::changeStructOpacity(int mask, float seconds, uint8_t opacity) {
    // Accepts null, so a selected part that is not built is passed over without a check at each
    // call.
    auto fade = [&](engine::Node* node, uint8_t to) {
        if (node) node->runAction(engine::FadeTo::create(seconds, to));
    };
    if (mask & 0x100) fade(m_tollText, opacity);
    if (mask & 0x200) fade(m_multiText, opacity);
    if (mask & 0x400) fade(getChildByTag(m_baseZorder + 1), opacity);
    if (mask & 0x800) fade(getChildByTag(m_frontZorder + 1), opacity);
    if (mask & 0x40) fade(getChildByTag(m_frontZorder + 2), opacity);
    struct Part {
        int bit, structure, deco;
    };
    // Pairs each structure bit with its decoration, so the two fade together under a single bit.
    const Part parts[] = {{0x1, kTagLand, kTagDecoLand},
                          {0x2, kTagVilla, kTagDecoVilla},
                          {0x4, kTagBuilding, kTagDecoBuilding},
                          {0x8, kTagHotel, kTagDecoHotel},
                          {0x10, kTagLandmark, kTagDecoLandmark}};
    for (const Part& part : parts) {
        if (!(mask & part.bit)) continue;
        fade(getChildByTag(m_baseZorder + part.structure), opacity);
        if (m_decoEnabled) fade(getChildByTag(m_baseZorder + part.deco), opacity);
    }
    if (mask & 0x20) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
            CInGameData* data = CInGameData::instanceIfAny();
            CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr;
            if (!piece || piece->getCurBlockNum() != m_index || helper->CheckPlayer(slot, true)) continue;
            // Full opacity is lowered to 128 for an inactive piece so that it stays half
            // transparent. Other values apply unchanged: 0 hides active and inactive pieces alike.
            fade(piece, opacity == 255 && !piece->getActive() ? 128 : opacity);
        }
    }
}

// Brings the sprite, the set and the decorations back to 255. The toll and multiplier texts and
// the pieces are not handled here; changeStructOpacity reaches them through bits 0x100, 0x200 and
// 0x20.
void CObjectBlock::blockOpacityNormal(float seconds) {
    if (m_blockSprite) m_blockSprite->runAction(engine::FadeTo::create(seconds, 255));
    for (engine::Node* node : getBlockSetNodes()) node->runAction(engine::FadeTo::create(seconds, 255));
    for (engine::Node* node : getDecoNodes()) node->runAction(engine::FadeTo::create(seconds, 255));
}
