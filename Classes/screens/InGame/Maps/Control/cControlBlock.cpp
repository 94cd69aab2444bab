/*
 * Runs a control-map square: the doll and gate of a control centre, and the square's part in the
 * control choices. Telegrams, refreshes and pose changes end in placeDoll, which swaps the doll
 * under the square's tag on the board, while the gate is put under the square's own sprite. The
 * overrides for raising, lowering and tinting call the base square first and add their own step
 * for the decorations. Enter shows a choice state as raised or grey, and clickBlock turns a tap in
 * a selectable state into a request of the map process.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "cControlBlock.h"

#include <cstdio>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "ControlRecords.h"
#include "cControlBoard.h"
#include "cControlMap.h"
#include "screens/Script/CScriptMgr.h"

using namespace skillmsg;

namespace {

constexpr float kStateSeconds = 0.25f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kOverlayFadeSeconds = 0.5f;
constexpr uint8_t kOverlayDim = 64;

CCZqSpriteACT* dollSprite(const std::string& scene) {
    return scene.empty() ? nullptr : CCZqSpriteACT::spriteMultiSceneWithFile(cControlBlock::kDollFile, scene.c_str());
}

}  // namespace

cControlBlock* cControlBlock::node() { return mapfactory::initialised(new (std::nothrow) cControlBlock()); }

cControlBlock* cControlBlock::createBlock(int mapKind, int index) {
    cControlBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

cControlBlock::~cControlBlock() = default;

bool cControlBlock::IsSpecialRgn() const { return getRgnType() == control::kPosTypeControlCenter; }

// Sides count from 0 and scene numbers from 1: on side 2 the format "idle_0%d" gives idle_03.
std::string cControlBlock::dollScene(const char* format) const {
    char name[64];
    std::snprintf(name, sizeof name, format, m_side + 1);
    return name;
}

void cControlBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    // Delay 0 makes the handler do its work now; a positive delay would only send the same
    // telegram again.
    case TEL_CREATE_CONTROL_BUDOO: return BLOCK_CREATE_CONTROL_BUDOO(0, tel->sender);
    case TEL_CONTROL_BLOCK_BUILD_BASE: return BLOCK_CONTROL_CONTROL_BLOCK_BUILD_BASE(0, tel->sender);
    default: return;
    }
}

// ---- the doll and the gate ----

// The old doll goes first; the first animation plays once at the square's board position and
// hands over to the follower (looping or staying on its last frame); without a follower the
// first loops as the doll. False (nothing placed) when an animation is missing. A missing first
// animation leaves the old doll; a missing follower leaves it only when keepOnMissingFollow is set.
bool cControlBlock::placeDoll(const char* first, const char* follow, bool followLoops, bool keepOnMissingFollow) {
    engine::Node* stage = board();
    CCZqSpriteACT* head = dollSprite(dollScene(first));
    if (!stage || !head) return false;
    CCZqSpriteACT* next = follow ? dollSprite(dollScene(follow)) : nullptr;
    if (follow && !next && keepOnMissingFollow) return false;
    // The new doll takes the same tag, so the old one has to leave before addChild; with two dolls
    // under one tag, later lookups and removals would reach just one of them.
    stage->removeChildByTag(dollTag(), true);
    if (follow && !next) return false;
    head->setPosition(getPosition());
    if (next) {
        head->playAnimationVisible(true, false);
        next->setPosition(getPosition());
        next->setVolatilize(false);
        next->aniSetPlayLoop(followLoops);
        // Only the head becomes a child of the board here. The follower hangs on it as its next
        // sprite, which is why moveDecorations has to reposition that one separately.
        head->addNextSpr(next, nullptr, 0);
    } else {
        head->playAnimationVisible(false, true);
    }
    stage->addChild(head, dollTag(), dollTag());
    return true;
}

void cControlBlock::BLOCK_CREATE_CONTROL_BUDOO(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) {
        CMessenger::sharedClass()->sendMessage(delayMs, sender, this, TEL_CREATE_CONTROL_BUDOO);
        return;
    }
    // These guards run when the telegram comes back, so a delayed call is judged by the map data
    // of that later moment.
    if (!CInGameData::getMapData() || !IsSpecialRgn()) return;
    iBudooState = kPoseIdle;
    placeDoll("start_0%d", "idle_0%d", true);
}

void cControlBlock::BLOCK_UPDATE_CONTROL_BUDOO(int, CStateMachine*, int kind) {
    if (!CInGameData::getMapData()) return;
    switch (kind) {
    case kPoseIdle: placeDoll("idle_0%d", nullptr, true); break;
    case kPoseChange: placeDoll("change_0%d", "idle_0%d", true); break;
    // The ready pose stays on the last frame of its follower instead of looping, and it is the one
    // pose that gives up the old doll when the follower is missing.
    case kPoseReady: placeDoll("ready0%d", "standup_0%d", false, false); break;
    case kPoseRandBuild: placeDoll("randbuild_0%d", nullptr, true); break;
    case kPoseForceMove: placeDoll("forcemove_0%d", nullptr, true); break;
    case kPoseDown: placeDoll("down_0%d", "idle_0%d", true); break;
    default: placeDoll("idle_0%d", nullptr, true); break;
    }
    // Change and down end in the idle loop, so they are recorded as idle: after kind 5 the state
    // is 0, and the board's next down request passes this doll over.
    iBudooState = kind == kPoseChange || kind == kPoseDown ? kPoseIdle : kind;
}

void cControlBlock::BLOCK_CONTROL_CONTROL_BLOCK_BUILD_BASE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) {
        CMessenger::sharedClass()->sendMessage(delayMs, sender, this, TEL_CONTROL_BLOCK_BUILD_BASE);
        return;
    }
    if (!IsSpecialRgn()) return;
    CCZqSprite* main = getBlockSprite();
    CCZqSpriteACT* gate = getActivitySpr("activity_Idle");
    // The side selects the scene, so only 0 to 3 pass: side 0 plays Gate_1 and side 3 plays
    // Gate_4.
    if (!gate || !main || m_side < 0 || m_side > 3) return;
    char scene[24];  // fits any int
    std::snprintf(scene, sizeof scene, "Gate_%d", m_side + 1);
    gate->setMultiSceneWithName(scene, true);
    gate->aniSetPlayLoop(true);
    gate->playAnimation();
    // A repeated build replaces the gate under this tag instead of leaving two.
    main->removeChildByTag(gateTag());
    main->addChild(gate, gateTag(), gateTag());
}

// ---- motion and tint ----

void cControlBlock::initBlockObjPosition() {
    CObjectBlock::initBlockObjPosition();
    // The origins are taken after the base has placed the square. Later moves are worked out from
    // them and not from the current position, so repeated rises don't add up.
    vecBudooOrigin = getPosition();
    vecGateOrigin = getPosition();
}

void cControlBlock::moveDecorations(engine::Vec2 dollTo, engine::Vec2 gateTo, float seconds) {
    engine::Node* stage = board();
    if (!stage) return;
    if (auto* doll = dynamic_cast<CCZqSpriteACT*>(stage->getChildByTag(dollTag()))) {
        // Stops an earlier move by its tag, so that two moves never pull the doll to different
        // places; its other actions, such as a fade, keep running.
        doll->stopActionByTag(kActionRise);
        engine::Action* move = engine::MoveTo::create(seconds, dollTo);
        move->setTag(kActionRise);
        doll->runAction(move);
        // The waiting follower is set to the target at once, so that it is already in the right
        // place when it takes over from the head.
        if (CCZqSpriteACT* next = doll->getNextSpr()) next->setPosition(dollTo);
    }
    if (engine::Node* gate = stage->getChildByTag(gateTag())) {
        gate->stopActionByTag(kActionRise);
        engine::Action* move = engine::MoveTo::create(seconds, gateTo);
        move->setTag(kActionRise);
        gate->runAction(move);
    }
}

void cControlBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    moveDecorations(vecBudooOrigin, vecGateOrigin, kStateSeconds);
}

void cControlBlock::blockUp(bool raise, bool mark) {
    CObjectBlock::blockUp(raise, mark);
    const engine::Vec2 up(0, kRiseHeight);
    moveDecorations(vecBudooOrigin + up, vecGateOrigin + up, kRiseSeconds);
}

void cControlBlock::blockDown() {
    CObjectBlock::blockDown();
    const engine::Vec2 up(0, kRiseHeight);
    moveDecorations(vecBudooOrigin + up, vecGateOrigin + up, kRiseSeconds);
}

void cControlBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    CCZqSprite* main = getBlockSprite();
    if (engine::Node* gate = main ? main->getChildByTag(gateTag()) : nullptr) gate->runAction(engine::TintTo::create(seconds, r, g, b));
}

void cControlBlock::blockTintNormal(float seconds) {
    CObjectBlock::blockTintNormal(seconds);
    CCZqSprite* main = getBlockSprite();
    if (main) main->stopActionByTag(kActionHighlight);
    const stSTRUCT_INFO& s = getStructInfo();
    // While a blackout, disease or yellow-sand count is left on the square, the gate keeps its
    // tint; white comes back only when all three are 0.
    if (s.cBlackOutCnt != 0 || s.cDiseaseWideCnt != 0 || s.cYellowSandCnt != 0) return;
    if (engine::Node* gate = main ? main->getChildByTag(gateTag()) : nullptr)
        gate->runAction(engine::TintTo::create(seconds, 255, 255, 255));
}

void cControlBlock::refresh() {
    CObjectBlock::refresh();
    // A refresh starts a centre's doll again from the start animation and resets its recorded pose
    // to idle, whatever pose it held.
    if (IsSpecialRgn()) BLOCK_CREATE_CONTROL_BUDOO(0, nullptr);
}

// ---- the choice states ----

void cControlBlock::Enter() {
    CObjectBlock::Enter();
    uint8_t grey = 0;
    switch (getState()) {
    case kStatePositionChange:
    case kStateSpecialMove:
    case kStateForceLandmark:
    case kStatePassMoneyX2:
        // A selectable square first loses the dimming an earlier choice state may have left, then
        // rises.
        blockOpacityNormal(kStateSeconds);
        blockTintNormal(kStateSeconds);
        blockUp(true, false);
        return;
    case kStatePositionGrey: grey = 90; break;
    // The grey is used for red, green and blue alike: 200 keeps the build line fairly bright,
    // while 85 leaves the squares off it at a third of full brightness (85 of 255).
    case kStateBuildLine: grey = 200; break;
    case kStateOffBuildLine: grey = 85; break;
    default: return;
    }
    // Stops the highlight so that it doesn't run on against the new tint.
    if (CCZqSprite* main = getBlockSprite()) main->stopActionByTag(kActionHighlight);
    blockTint(kStateSeconds, grey, grey, grey, false);
    blockPosOrigin();
    if (m_festivalKeep) m_festivalKeep->runAction(engine::FadeTo::create(kOverlayFadeSeconds, kOverlayDim));
}

bool cControlBlock::GetIsShowPossibleSelectBlockMark() {
    return CObjectBlock::GetIsShowPossibleSelectBlockMark() || getState() == kStateSpecialMove ||
           getState() == kStatePassMoneyX2;
}

void cControlBlock::clickBlock() {
    CObjectBlock::clickBlock();
    cControlMap* map = cControlMap::getMapProcess();
    // Only a device that controls the choosing player may send a request. The base has already
    // handled the tap by then, so its own reactions don't depend on this test.
    if (!map || !cControlMap::getControlBoard() || !helper()->IsEnableControlByClientPnum(map->getChoosingPNum())) return;
    switch (getState()) {
    case kStatePositionChange:
        // This returns before the squares are reset, so after a tap on a wrong square the choice
        // stays open and the player can tap again.
        if (CScriptMgr::sharedClass()->GetUseInGameScript() && m_index != kScriptPositionSquare) return;
        map->SEND_NET_CHANGE_SELECT(0, nullptr, m_index, 0, helper()->GetMyControlPlayerServerPnumByNowTurn());
        break;
    case kStateSpecialMove:
        map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, map, helper()->GetMyControlPlayerServerPnumByNowTurn(), m_index, true);
        break;
    case kStateForceLandmark: map->SEND_NET_CONTROL_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, map, m_index, 1); break;
    case kStatePassMoneyX2: map->SEND_NET_CONTROL_MYLAND_PASSMONEYX2_CHOICE_DONE(0, map, m_index, 1); break;
    default: return;
    }
    // Once a request is sent, all squares go to state 1, which is none of the choice states, so a
    // second tap sends no second answer. States without a request return above and leave the board
    // as it is.
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* square = squareOf(i)) square->changeState(1);
}
