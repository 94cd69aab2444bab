/*
 * Keeps a planet square, and what is drawn with it, on the orbit named by the disabled flag of its
 * record. The flag and the movement are separate steps: setOnSubOrbit writes the flag,
 * BlockMoveOrbitPosition then sends the square, its board effects and the pieces on it to the
 * matching place, and tintByOrbit picks the colour. InitSubOrbitPos has to supply the offset
 * before a move can show anything. The planet telegrams post themselves when given a delay and
 * come back through OnMessage with delay 0. Taps answer the remote-build and orbit choices through
 * the map process.
 */
#include "CPlanetBlock.h"

#include <string>
#include <vector>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "CPlanetBoard.h"
#include "CPlanetMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace planet;

namespace {

// Body of both orbit-change telegrams: 1 heads for the sub orbit, 0 for the main one.
struct OrbitArgs {
    uint8_t toSub;
};

constexpr float kOpeningSwingSeconds = 1.0f;
constexpr int kRetintAfterOrbitMs = 1000;
constexpr int kRetintAfterRefreshMs = 500;

// The cast is unchecked, so the action passed in must be a finite one. The tag lets a later move
// find this action and stop it.
engine::FiniteTimeAction* taggedAction(engine::Action* action, int tag) {
    action->setTag(tag);
    return static_cast<engine::FiniteTimeAction*>(action);
}

void allSquaresTo(int state) {
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (square) square->changeState(state);
}

}  // namespace

CPlanetBlock* CPlanetBlock::node() {
    auto* block = new CPlanetBlock();
    if (!block->init()) {
        // A failed init gives up the reference that new created; on success autorelease takes it
        // over, so a caller that keeps the square must retain it or add it to a parent.
        block->release();
        return nullptr;
    }
    block->autorelease();
    return block;
}

CPlanetBlock* CPlanetBlock::createBlock(int mapKind, int index) {
    CPlanetBlock* block = node();
    if (!block) return nullptr;
    // Kind and index are set only after init has run, so init cannot depend on them.
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

// ---- the orbit ----

void CPlanetBlock::setOnSubOrbit(bool sub) {
    // The record is copied, changed and written back, so its other fields keep their values.
    // currentOrbitOffset reads the flag afresh on each call and follows at once.
    stSTRUCT_INFO info = getStructInfo();
    info.bDisable = sub ? 1 : 0;
    setStructInfo(info);
}

void CPlanetBlock::InitSubOrbitPos(const engine::Vec2& point) {
    m_subOrbitPos = point;
    // The offset is relative to anchor 0, which must be known by now. With the anchor at (100, 50)
    // and a sub-orbit point of (130, 90), the offset is (30, 40).
    m_orbitOffset = point - getAnchor(0);
}

engine::Vec2 CPlanetBlock::GetBlockObjectPosition(int kind) const {
    // Lookup order matters: base kinds and following kinds get the orbit offset, while fixed kinds
    // are returned bare because they are measured inside the square, which already moves. An
    // unknown kind yields the square's own place.
    if (kind <= 18) return getAnchor(kind) + currentOrbitOffset();
    auto follows = m_followingAnchors.find(kind);
    if (follows != m_followingAnchors.end()) return follows->second + currentOrbitOffset();
    auto fixed = m_fixedAnchors.find(kind);
    if (fixed != m_fixedAnchors.end()) return fixed->second;
    return getAnchor(0) + currentOrbitOffset();
}

void CPlanetBlock::NodeReturnPos(int moveType, engine::Node* node, const engine::Vec2& target) {
    if (!node) return;
    // Two position actions on one node would pull against each other, so the earlier orbit move
    // ends first.
    node->stopActionByTag(kActionOrbit);
    engine::Action* move = nullptr;
    // This type moves at constant speed; the other two go through the exponential ease, the jump
    // with a length of 0 s. Even the jump is an action, so code that follows must not expect the
    // new position straight away.
    if (moveType == kMoveOrbitEase) {
        move = engine::MoveTo::create(kPieceOrbitSeconds, target);
    } else {
        const float seconds = moveType == kMoveOrbitLaunch ? kLaunchOrbitSeconds : 0.0f;
        move = engine::Sequence::create(engine::DelayTime::create(0.0f),
                                        engine::EaseExponentialOut::create(engine::MoveTo::create(seconds, target)),
                                        nullptr);
    }
    node->runAction(taggedAction(move, kActionOrbit));
}

void CPlanetBlock::NodeReturnPosWithAdjust(int moveType, engine::Node* node, const engine::Vec2& target) {
    if (!node) return;
    NodeReturnPos(moveType, node, target);
    // The adjustment uses the target's height because the node itself is still on its way there.
    adjustBlockPosForNextSpr(node, target.y);
}

void CPlanetBlock::moveBoardChild(engine::Node* node, int moveType, const engine::Vec2& delta) {
    if (!node) return;
    node->stopActionByTag(kActionOrbit);
    auto rest = m_boardRest.find(node->getTag());
    // A rest position stored under the node's tag is shifted by the same delta, so it stays in
    // step with the node.
    if (rest != m_boardRest.end()) rest->second = rest->second + delta;
    NodeReturnPos(moveType, node, node->getPosition() + delta);
}

void CPlanetBlock::BlockMoveOrbitPosition(int moveType) {
    engine::Node* stage = board();
    // Leaving here keeps m_appliedOffset unchanged, so the next call that gets through still
    // covers the full change of orbit.
    if (!CInGameData::instanceIfAny() || !CInGameData::getMapData() || !stage) return;
    // 1. The square's temporary edge effect fades away.
    if (engine::Node* edge = getChildByTag(kTagEdge)) {
        // Clearing the tag keeps a second call from finding the edge while it fades. Removal at
        // 0.4 s comes after the 0.3 s fade has finished.
        edge->setTag(-1);
        edge->runAction(engine::FadeTo::create(0.3f, 0));
        edge->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::RemoveSelf::create(true), nullptr));
    }
    // 2. The square itself; its structures and texts are its children and go with it.
    NodeReturnPos(moveType, this, GetBlockObjectPosition(0));
    // 3. The board effects of the square move by the change of the orbit offset.
    const engine::Vec2 delta = currentOrbitOffset() - m_appliedOffset;
    // Remembering the offset keeps repeated calls from adding up. With an offset of (30, 40), the
    // first call on the sub orbit moves by (30, 40), a second by (0, 0), and the return to the
    // main orbit by (-30, -40).
    m_appliedOffset = currentOrbitOffset();
    // Only nodes whose parent is the board need the delta; a child of the square would be shifted
    // twice.
    std::vector<engine::Node*> boardNodes;
    for (engine::Node* node : getBlockSetNodes())
        if (node->getParent() == stage) boardNodes.push_back(node);
    if (engine::Node* mark = stage->getChildByTag(kTagDisableMark + m_index)) boardNodes.push_back(mark);
    for (engine::Node* node : boardNodes) moveBoardChild(node, moveType, delta);
    // 4. The pieces standing on the square.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
        if (!piece || !helper->CheckPlayer(slot, false) || piece->getCurBlockNum() != m_index) continue;
        const cPlayer* record = helper->GetPlayerInfo(slot);
        // A moving piece whose record has auto play 2 is left to its own movement, and so is a
        // piece in forced or black-hole flight, checked next.
        if (record && record->GetAutoPlay() == 2 && piece->isMoving()) continue;
        if (piece->getActionByTag(CObjectPlayer::tagACTION_FORCED_FLIGHT) ||
            piece->getActionByTag(CObjectPlayer::tagACTION_BLACKHOLE_FLIGHT))
            continue;
        piece->stopActionByTag(kActionOrbit);
        // Pieces take 0.25 s whatever the move type, even when the square itself jumps or
        // launches.
        engine::FiniteTimeAction* move = engine::MoveTo::create(kPieceOrbitSeconds, getBlockPositionByPlayer());
        // A floating action changes the position too, so it is stopped for the move and started
        // again by the callback at the end, from the new place.
        if (piece->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT);
            move = engine::Sequence::create(
                move, engine::CallFuncN::create(piece, &CObjectPlayer::startStunBubbleUpDownAction), nullptr);
        } else if (piece->getActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT) ||
                   piece->getActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT)) {
            piece->stopActionByTag(CObjectPlayer::tagACTION_HOLD_FLOAT);
            piece->stopActionByTag(CObjectPlayer::tagACTION_LUCKY_HOLD_FLIGHT);
            move = engine::Sequence::create(move, engine::CallFuncN::create(piece, &CObjectPlayer::startUserHoldingAction),
                                            nullptr);
        }
        piece->runAction(taggedAction(move, kActionOrbit));
    }
}

void CPlanetBlock::blockPosOrigin() {
    // The origin here is the rest place on the square's current orbit, not necessarily the main
    // one.
    BlockMoveOrbitPosition(kMoveOrbitEase);
    m_upCount = 0;
}

// ---- tint ----

void CPlanetBlock::tintByOrbit() {
    // Grey 64 of 255 leaves about a quarter of the brightness. A square in the keep-tint state
    // gets the normal colour even on the sub orbit.
    if (isOnSubOrbit() && getState() != kStateKeepTint)
        blockTint(kTintSeconds, kSubOrbitGrey, kSubOrbitGrey, kSubOrbitGrey, true);
    else
        blockTintNormal(kTintSeconds);
}

void CPlanetBlock::PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(int delayMs, CStateMachine* sender) {
    // From 1 ms on the call only queues itself; the orbit is read when the telegram arrives, so a
    // flag changed in between decides the colour.
    if (delayMs >= 1) return post(delayMs, sender, PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT, BlockArgsNone{});
    tintByOrbit();
}

engine::Node* CPlanetBlock::specialEffectNode() const {
    if (getRgnType() != PosType_Special) return nullptr;
    engine::Node* stage = board();
    return stage ? stage->getChildByTag(kTagSpecialEffect + m_side) : nullptr;
}

void CPlanetBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    // The special effect hangs on the board, not under this square, so it is tinted here with the
    // same time and colour.
    if (engine::Node* effect = specialEffectNode()) effect->runAction(engine::TintTo::create(seconds, r, g, b));
}

void CPlanetBlock::blockTintNormal(float seconds) {
    // The base ends in blockTint, which also whitens the special effect node.
    CObjectBlock::blockTintNormal(seconds);
    if (m_blockSprite) m_blockSprite->stopActionByTag(kActionActivityTint);
}

void CPlanetBlock::changeStructColor(int colour) {
    CObjectBlock::changeStructColor(colour);
    // The re-tint comes 500 ms after the base's colour change and brings a sub-orbit square back
    // to grey.
    PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(kRetintAfterRefreshMs, this);
}

void CPlanetBlock::refresh() {
    CObjectBlock::refresh();
    // This runs in two stages: after 500 ms the square jumps to its orbit place and queues the
    // tint, which follows another 500 ms later, about 1000 ms after the refresh.
    PLANET_BLOCK_REFRESH(kRetintAfterRefreshMs, this);
}

void CPlanetBlock::PLANET_BLOCK_REFRESH(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, PLANET_BLOCK_TEL_REFRESH, BlockArgsNone{});
    PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(kRetintAfterRefreshMs, this);
    BlockMoveOrbitPosition(kMoveOrbitJump);
}

void CPlanetBlock::blockBounce() {
    CObjectBlock::blockBounce();
    engine::Node* effect = specialEffectNode();
    if (!effect) return;
    // The three steps of -15, 20 and -5 add up to 0, so the effect ends at the height where it
    // began, however often the square bounces.
    effect->runAction(engine::EaseBounceOut::create(
        engine::Sequence::create(engine::MoveBy::create(0.08f, engine::Vec2(0, -15)),
                                 engine::MoveBy::create(0.08f, engine::Vec2(0, 20)),
                                 engine::MoveBy::create(0.08f, engine::Vec2(0, -5)), nullptr)));
}

// ---- the orbit change and the opening ----

void CPlanetBlock::PLANET_BLOCK_CHANGE_ORBIT_EFFECT(int delayMs, CStateMachine* sender, bool toSub) {
    if (delayMs >= 1) return post(delayMs, sender, PLANET_BLOCK_TEL_CHANGE_ORBIT_EFFECT, OrbitArgs{uint8_t(toSub ? 1 : 0)});
    engine::Node* stage = board();
    if (!stage) return;
    const std::string launch = "launch_" + std::to_string(m_index);
    auto add = [&](const std::string& scene, int z) {
        CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kPlanetFile, scene.c_str());
        if (!sprite) return;
        sprite->setVolatilize(true);
        sprite->playAnimationVisible(true, false);
        stage->addChild(sprite, z);
    };
    // For square 5, leaving for the sub orbit plays launch_5 one layer above the square and
    // launch_below_5 one layer beneath; the way back plays only launch_5_back, beneath.
    if (toSub) {
        add(launch, getLocalZOrder() + 1);
        add("launch_below_" + std::to_string(m_index), getLocalZOrder() - 1);
    } else {
        add(launch + "_back", getLocalZOrder() - 1);
    }
}

void CPlanetBlock::PLANET_BLOCK_CHANGE_ORBIT_PROCESS(int delayMs, CStateMachine* sender, bool toSub) {
    if (delayMs >= 1)
        return post(delayMs, sender, PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS, OrbitArgs{uint8_t(toSub ? 1 : 0)});
    // The direction comes from the record's flag, not from toSub, so the flag must be set before
    // this runs. The tint waits 1000 ms, well past the 0.5 s launch move.
    PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(kRetintAfterOrbitMs, this);
    BlockMoveOrbitPosition(kMoveOrbitLaunch);
}

void CPlanetBlock::OpeningEffect() {
    engine::Node* stage = board();
    // Out in 1 s, a 1 s hold and back in 1 s make 3 s in all. The full orbit offset is used rather
    // than the current one, so squares on the main orbit swing as well.
    auto swing = [this](engine::Node* node, const engine::Vec2& from) {
        if (!node) return;
        node->runAction(engine::Sequence::create(
            engine::EaseExponentialOut::create(engine::MoveTo::create(kOpeningSwingSeconds, from + m_orbitOffset)),
            engine::DelayTime::create(kOpeningSwingSeconds),
            engine::EaseExponentialOut::create(engine::MoveTo::create(kOpeningSwingSeconds, from)), nullptr));
    };
    swing(this, GetBlockObjectPosition(0));
    if (!stage) return;
    // The currency nodes are children of the board and would stay behind, so each swings from its
    // own position.
    for (int tag : {kTagCurrencyAmount, kTagCurrencyNext, kTagCurrencySingle, kTagCurrencyBar})
        if (engine::Node* node = stage->getChildByTag(tag + m_index)) swing(node, node->getPosition());
}

// ---- states, telegrams and taps ----

void CPlanetBlock::Enter() {
    CObjectBlock::Enter();
    switch (getState()) {
    case kStateNormal:
    case kStateKeepTint: tintByOrbit(); return;
    // These states show the square in full colour on either orbit.
    case 2:
    case 4:
    case 7:
    case 8:
    case 10:
        blockOpacityNormal(kTintSeconds);
        blockTintNormal(kTintSeconds);
        return;
    case kStateRemoteBuild:
    case kStateOrbitChoice:
        blockOpacityNormal(kTintSeconds);
        blockTintNormal(kTintSeconds);
        blockUp(true, false);
        return;
    default: return;
    }
}

void CPlanetBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    // The zeroed body is filled from the telegram in the cases below; a nonzero byte means towards
    // the sub orbit.
    OrbitArgs orbit{};
    switch (tel->msgId) {
    case PLANET_BLOCK_TEL_CHANGE_ORBIT_EFFECT:
        tel->get(0, &orbit);
        return PLANET_BLOCK_CHANGE_ORBIT_EFFECT(0, tel->sender, orbit.toSub != 0);
    case PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS:
        tel->get(0, &orbit);
        return PLANET_BLOCK_CHANGE_ORBIT_PROCESS(0, tel->sender, orbit.toSub != 0);
    case PLANET_BLOCK_TEL_REFRESH: return PLANET_BLOCK_REFRESH(0, tel->sender);
    case PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT: return PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(0, tel->sender);
    case PLANET_BLOCK_TEL_MAGNET_SHOW_EFFECT: {
        BlockArgsTwoWords args{};
        tel->get(0, &args);
        return BLOCK_MAGNET_SHOW_EFFECT(0, tel->sender, args.word0, args.word1 != 0, 0);
    }
    case PLANET_BLOCK_TEL_MAGNET_SHOW_FLOOR_EFFECT: {
        BlockArgsOne args{};
        tel->get(0, &args);
        return BLOCK_MAGNET_SHOW_FLOOR_EFFECT(0, tel->sender, args.value, 0);
    }
    default: return;
    }
}

void CPlanetBlock::clickBlock() {
    CObjectBlock::clickBlock();
    // While the in-game script is in use, the base has had the tap but no planet choice is sent.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    CPlanetMap* map = CPlanetMap::getMapProcess();
    CPlanetBoard* planetBoard = CPlanetMap::GetMapBoard();
    if (!map || !planetBoard) return;
    switch (getState()) {
    case kStateRemoteBuild:
        map->SendPlanetRemoteBuild(m_index, 0);
        // One tap settles the choice for the whole board: this square also leaves its choice
        // state, so another tap reaches the default case, and the popup closes with it.
        allSquaresTo(kStateNormal);
        return planetBoard->removeChildWithZorderTag(kPopupZ, kTagRemoteBuild);
    case kStateOrbitChoice:
        map->SendPlanetChangeOrbitChoice(m_index);
        allSquaresTo(kStateNormal);
        return planetBoard->removeChildByFrontBitTag(kPopupZ);
    default: return;
    }
}

bool CPlanetBlock::IsSpecialRgn() const { return getRgnType() == PosType_Special; }

bool CPlanetBlock::CheckTouchBoarcBaseColl(const engine::Vec2& point) const {
    // The corners are in board coordinates once initBlockObjPosition has run; before that they are
    // all zero.
    return InsidePolygon(m_quadX, m_quadY, kCorners, point);
}
