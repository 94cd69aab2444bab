/*
 * Draws and animates the ice of one board square and, on a frozen centre, its gate, crystal and
 * crystal ice. Road ice, break effect and gate are children of the square under fixed tags; the
 * centre's crystal pieces are children of the board, tagged from the square's base z-order, so
 * they have to be moved and shaken separately. A telegram handler posts itself when its delay is
 * above 0, and OnMessage calls it again with 0 to act. The frozen flag in m_structInfo is only
 * read here, and SyncFrozenState redraws from it. m_specialActive tells whether the centre's
 * special function is running.
 */
#include "CFrozenBlock.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CFrozenBoard.h"
#include "CFrozenMap.h"
#include "FrozenRecords.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace frozen;

namespace {

constexpr float kBounceStep = 0.08f;
constexpr float kOriginSeconds = 0.25f;
constexpr float kRaiseSeconds = 0.3f;
constexpr float kRaiseHeight = 10.0f;
constexpr float kMarkFadeSeconds = 0.6f;
// The new-ice mark starts almost invisible, at 10 of 255, and fades up to full over
// kMarkFadeSeconds.
constexpr uint8_t kMarkStartOpacity = 10;
constexpr int kChanceCardIcon = 10;

// The pattern must hold exactly one integer conversion: "idle_%d" with index 3 asks the file for
// the scene "idle_3". A longer name than the buffer is cut, not overrun.
CCZqSpriteACT* spriteOf(const char* file, const char* pattern, int index) {
    char scene[48];
    std::snprintf(scene, sizeof scene, pattern, index);
    return CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
}

// The first sprite plays once and hands over to the second, which loops.
CCZqSpriteACT* onceThenLoop(CCZqSpriteACT* first, CCZqSpriteACT* then) {
    // Without a first sprite there is nothing to hand over from, so the second is not shown
    // either.
    if (!first) return nullptr;
    first->playAnimationVisible(true, false);
    if (then) {
        // The position is copied once, as it stands now; a caller that moves the first sprite
        // afterwards has to see to the second as well.
        then->setPosition(first->getPosition());
        then->playAnimationVisible(false, true);
        first->addNextSpr(then, nullptr, 0);
    }
    return first;
}

// Null passes straight through, here and in once(), so callers can wrap a sprite factory directly
// and test the result a single time.
CCZqSpriteACT* looping(CCZqSpriteACT* sprite) {
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    return sprite;
}

CCZqSpriteACT* once(CCZqSpriteACT* sprite) {
    if (sprite) sprite->playAnimationVisible(true, false);
    return sprite;
}

}  // namespace

CFrozenBlock* CFrozenBlock::node() { return mapfactory::initialised(new (std::nothrow) CFrozenBlock()); }

// Sets the map kind and index only. The side, base z-order and region record, on which the art
// numbers and board tags rest, are not set by this function.
CFrozenBlock* CFrozenBlock::createBlock(int mapKind, int index) {
    CFrozenBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

CFrozenBlock::~CFrozenBlock() = default;

bool CFrozenBlock::IsSpecialRgn() const { return getRgnType() == PosType_FrozenCenter; }

// On side 2 a plain square gives 3, a corner 7 and a centre 11, so with sides 0 to 3 the groups
// fill 1-4, 5-8 and 9-12 without meeting. The centre is tested before the corner and wins if a
// square is both.
int CFrozenBlock::IndexForFrozenMS() const {
    if (!regionRecord()) return 0;
    if (IsSpecialRgn()) return m_side + 9;
    if (isCorner(m_index, m_lineBlockNum)) return m_side + 5;
    return m_side + 1;
}

// The two art files count differently. For a centre on side 2, effectSprite turns "crystal_0%d"
// into "crystal_03", while roadSprite turns "idle_%d" into "idle_11".
CCZqSpriteACT* CFrozenBlock::effectSprite(const char* pattern) const { return spriteOf(kEffectFile, pattern, crystalIndex()); }
CCZqSpriteACT* CFrozenBlock::roadSprite(const char* pattern) const { return spriteOf(kRoadFile, pattern, IndexForFrozenMS()); }

// ---- the sprites ----

// The square node holds the buildings; the ice lies among them.
engine::Node* CFrozenBlock::getStructNode() const { return const_cast<CFrozenBlock*>(this); }

// Null when the square has no ice, which callers use as the test for a bare square.
CCZqSpriteACT* CFrozenBlock::GetIceSprite() const { return dynamic_cast<CCZqSpriteACT*>(getStructNode()->getChildByTag(kTagIce)); }

// The tag doubles as the z-order: gate 9, ice 10, break effect 11, from bottom to top. An ice
// sprite already there is not removed, so callers must check for one or call RemoveIceSprite
// first, or two children would share the tag.
void CFrozenBlock::AddIceSprite(engine::Node* node) {
    if (node) getStructNode()->addChild(node, kTagIce, kTagIce);
}

// The break effect has a tag of its own, so GetIceSprite does not take it for ice and
// RemoveIceSprite leaves it playing.
void CFrozenBlock::AddRemoveIceSprite(engine::Node* node) {
    if (node) getStructNode()->addChild(node, kTagIceBreak, kTagIceBreak);
}

void CFrozenBlock::RemoveIceSprite() { getStructNode()->removeChildByTag(kTagIce, true); }

void CFrozenBlock::AddIceIdleSprite() { AddIceSprite(looping(roadSprite("idle_%d"))); }

engine::Node* CFrozenBlock::GetSpecialBlockIceSprite() const {
    engine::Node* stage = board();
    return stage ? stage->getChildByTag(boardTag(kCrystalIceOffset)) : nullptr;
}

void CFrozenBlock::RemoveSpecialBlockIceSprite() {
    if (engine::Node* stage = board()) stage->removeChildByTag(boardTag(kCrystalIceOffset), true);
}

// The old ice is removed only once the board and the new sprite are known to exist; a missing
// scene therefore leaves the present ice standing.
void CFrozenBlock::AddSpecialBlockIceIdleSprite() {
    engine::Node* stage = board();
    CCZqSpriteACT* ice = looping(effectSprite("crystal_Idle_0%d"));
    if (!stage || !ice) return;
    RemoveSpecialBlockIceSprite();
    ice->setPosition(getBlockOriginByBoard());
    stage->addChild(ice, boardTag(kCrystalIceOffset), boardTag(kCrystalIceOffset));
}

// Passes the same tag as the idle crystal ice, the one GetSpecialBlockIceSprite and
// RemoveSpecialBlockIceSprite look up.
void CFrozenBlock::FreezeSpecialBlockBase() {
    const int tag = boardTag(kCrystalIceOffset);
    BlockEffectEndAniLoop(tag, tag, getBlockOriginByBoard(),
                          {effectSprite("crystal_Start_0%d"), effectSprite("crystal_Idle_0%d")});
}

// The ice is removed before the destroy effect is made because both go by one tag; a removal by
// tag afterwards could take the effect instead.
void CFrozenBlock::UnfreezeSpecialBlockBase() {
    RemoveSpecialBlockIceSprite();
    const int tag = boardTag(kCrystalIceOffset);
    BlockEffectNotLoop(tag, tag, getBlockOriginByBoard(), {effectSprite("crystal_Destroy_0%d")});
}

// Works on the crystal that BLOCK_FROZEN_BUILD_BASE puts on the board. On a square without one,
// both this and StopInactiveEffect do nothing.
void CFrozenBlock::PlayInactiveEffect() {
    engine::Node* stage = board();
    auto* crystal = stage ? dynamic_cast<CCZqSpriteACT*>(stage->getChildByTag(boardTag(kCrystalOffset))) : nullptr;
    if (crystal) crystal->playAnimation();
}

void CFrozenBlock::StopInactiveEffect() {
    engine::Node* stage = board();
    auto* crystal = stage ? dynamic_cast<CCZqSpriteACT*>(stage->getChildByTag(boardTag(kCrystalOffset))) : nullptr;
    if (!crystal) return;
    crystal->stopAnimation();
    // Rewinding makes the stopped crystal rest on its first frame instead of wherever the loop
    // happened to be.
    crystal->aniSetCurrentTime(0.0f);
}

// Brings the square to the resting look of its flag with no start or break animation. Ice is added
// only where none is found, so repeated calls neither stack sprites nor restart ice that is
// already playing.
void CFrozenBlock::SyncFrozenState() {
    if (m_structInfo.bIsFrozen != 0) {
        EnableDecoEffect();
        if (!GetIceSprite()) AddIceIdleSprite();
        if (IsSpecialRgn() && !GetSpecialBlockIceSprite()) AddSpecialBlockIceIdleSprite();
        return;
    }
    DisableDecoEffect();
    RemoveIceSprite();
    if (IsSpecialRgn()) RemoveSpecialBlockIceSprite();
}

CCZqSpriteACT* CFrozenBlock::createRemoteBuildEffect() { return CCZqSpriteACT::spriteMultiSceneWithFile(kRoadFile, "buildEff"); }

// ---- tint, opacity and motion ----

void CFrozenBlock::IceTint(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    if (CCZqSpriteACT* ice = GetIceSprite()) ice->runAction(engine::TintTo::create(seconds, r, g, b));
}

void CFrozenBlock::IceOpacity(float seconds, uint8_t opacity) {
    if (CCZqSpriteACT* ice = GetIceSprite()) ice->runAction(engine::FadeTo::create(seconds, opacity));
}

// The gate exists only on a centre whose base was built; elsewhere the lookup finds nothing and
// the call has no effect.
void CFrozenBlock::SpecialBlockBaseTint(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    if (engine::Node* gate = getStructNode()->getChildByTag(kTagGate)) gate->runAction(engine::TintTo::create(seconds, r, g, b));
}

// Pieces that are not on the board at the moment are left out, and a square that is no centre
// gives an empty list, so callers can loop without checks.
std::vector<engine::Node*> CFrozenBlock::centreChildren() const {
    std::vector<engine::Node*> nodes;
    engine::Node* stage = board();
    if (!stage || !IsSpecialRgn()) return nodes;
    for (int offset : {kRemoteFunctionOffset, kFreezeOffset, kFunctionOffset, kCrystalOffset, kCrystalIceOffset})
        if (engine::Node* node = stage->getChildByTag(boardTag(offset))) nodes.push_back(node);
    return nodes;
}

// Up is relative and down is absolute: a raise adds 10 to the present height, while the return
// goes to the square's origin wherever the node is. Small errors from interrupted raises thus
// vanish with the next return.
void CFrozenBlock::SpecialBlockEffectPosUpDown(int tag, bool up) {
    engine::Node* stage = board();
    engine::Node* node = stage ? stage->getChildByTag(tag) : nullptr;
    if (!node) return;
    // A move still running from an earlier call must stop first, or the old and new moves would
    // both drive the node.
    node->stopActionByTag(kActionRaise);
    engine::Action* move = up ? static_cast<engine::Action*>(engine::MoveBy::create(kRaiseSeconds, engine::Vec2(0, kRaiseHeight)))
                              : static_cast<engine::Action*>(engine::MoveTo::create(kOriginSeconds, getBlockOriginByBoard()));
    move->setTag(kActionRaise);
    node->runAction(move);
    // Only the x of the target is passed on. For a node at (300, 200) going up, the target is
    // (300, 210) and 300 is handed over.
    const engine::Vec2 to = up ? node->getPosition() + engine::Vec2(0, kRaiseHeight) : getBlockOriginByBoard();
    adjustBlockPosForNextSpr(node, to.x);
}

// The centre's pieces hang on the board, so moving the square does not carry them along; each is
// sent back by its own action.
void CFrozenBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    for (engine::Node* node : centreChildren()) SpecialBlockEffectPosUpDown(node->getTag(), false);
}

void CFrozenBlock::blockUp(bool raise, bool mark) {
    CObjectBlock::blockUp(raise, mark);
    for (engine::Node* node : centreChildren()) SpecialBlockEffectPosUpDown(node->getTag(), true);
}

void CFrozenBlock::blockOpacityNormal(float seconds) {
    IceOpacity(seconds, 255);
    CObjectBlock::blockOpacityNormal(seconds);
}

void CFrozenBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    IceTint(seconds, r, g, b);
    SpecialBlockBaseTint(seconds, r, g, b);
}

// Ice and gate get their plain colour back only when no blackout, disease or yellow-sand count is
// left. With cBlackOutCnt at 1 the function returns early and both keep their tint, though the
// highlight action has already been stopped.
void CFrozenBlock::blockTintNormal(float seconds) {
    CObjectBlock::blockTintNormal(seconds);
    getStructNode()->stopActionByTag(kActionHighlight);
    const stSTRUCT_INFO& s = m_structInfo;
    if (s.cBlackOutCnt != 0 || s.cDiseaseWideCnt != 0 || s.cYellowSandCnt != 0) return;
    IceTint(seconds, 255, 255, 255);
    SpecialBlockBaseTint(seconds, 255, 255, 255);
}

void CFrozenBlock::changeStructOpacity(int mask, float seconds, uint8_t opacity) {
    CObjectBlock::changeStructOpacity(mask, seconds, opacity);
    // An exact comparison, not a bit test: a mask that merely contains these bits leaves the ice
    // as it is.
    if (mask == kMaskIceOpacity) IceOpacity(seconds, opacity);
}

// The crystal ice moves by -15, +20 and -5, which sums to 0, so it ends where it began after 3 x
// 0.08 = 0.24 s. isBouncing is asked before the base call, which could change the answer; a second
// bounce on top of a running one is thereby avoided.
void CFrozenBlock::blockBounce() {
    if (!isBouncing())
        if (engine::Node* ice = GetSpecialBlockIceSprite())
            ice->runAction(engine::EaseBounceOut::create(engine::Sequence::create(
                engine::MoveBy::create(kBounceStep, engine::Vec2(0, -15)), engine::MoveBy::create(kBounceStep, engine::Vec2(0, 20)),
                engine::MoveBy::create(kBounceStep, engine::Vec2(0, -5)), nullptr)));
    CObjectBlock::blockBounce();
}

void CFrozenBlock::blockEarthquake() {
    if (engine::Node* ice = GetSpecialBlockIceSprite()) ice->runAction(blockEarthquakeAction());
    CObjectBlock::blockEarthquake();
}

// ---- states, selection and taps ----

void CFrozenBlock::Enter() {
    CObjectBlock::Enter();
    const int state = getState();
    // The board's choice walks put the squares into kStateDimmed first; entering one of these
    // three states brings a choosable square back to full opacity and colour, its ice included.
    if (state != kStateRemoteBuild && state != kStateInstallIce && state != kStateRemoveIce) return;
    blockOpacityNormal(0.25f);
    blockTintNormal(0.25f);
    blockUp(state == kStateRemoteBuild, false);
}

// A frozen corner on side 1 gives "Point_Corner_Ice_2" when selected and "Corner_2" when not; the
// ice matters only for the selected mark. The number is side + 1 for the three kinds of square,
// unlike IndexForFrozenMS, because here the kind is in the name.
std::string CFrozenBlock::selectSceneName(bool selected) const {
    const bool iced = m_structInfo.bIsFrozen != 0;
    const char* pattern = nullptr;
    if (IsSpecialRgn()) pattern = !selected ? "frozen_%d" : iced ? "_frozen_Ice_%d" : "_frozen_%d";
    else if (isCorner(m_index, m_lineBlockNum)) pattern = !selected ? "Corner_%d" : iced ? "Point_Corner_Ice_%d" : "Point_Corner_%d";
    else pattern = !selected ? "Block_%d" : iced ? "Point_Block_Ice_%d" : "Point_Block_%d";
    char scene[32];
    std::snprintf(scene, sizeof scene, pattern, m_side + 1);
    return scene;
}

void CFrozenBlock::renderBlockSelect(bool selected) {
    engine::Node* stage = board();
    // Without a positive line count the corner test in selectSceneName has nothing to go by, so no
    // mark is drawn.
    if (m_lineBlockNum <= 0 || !stage) return;
    // The unselected mark is tagged per square, and the last one is removed first so that quick
    // changes do not pile up marks. The selected mark uses one tag shared by the squares.
    if (!selected) stage->removeChildByTag(m_index + kTagSelectMark, true);
    CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kSelectFile, selectSceneName(selected).c_str());
    if (!mark) return;
    mark->setPosition(getBlockOriginByBoard());
    if (selected) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        stage->addChild(mark, getLocalZOrder() + 2, kTagPointSelect);
        return;
    }
    mark->setVolatilize(true);
    mark->playAnimation();
    stage->addChild(mark, getLocalZOrder() + 3, m_index + kTagSelectMark);
}

void CFrozenBlock::refresh() {
    SyncFrozenState();
    CObjectBlock::refresh();
    // After a refresh the centre no longer counts as running, so the board's search for an active
    // centre passes over it until the next start effect.
    m_specialActive = false;
}

void CFrozenBlock::clickBlock() {
    CObjectBlock::clickBlock();
    // While an in-game script runs, the base still handles the tap but no choice is sent to the
    // server.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    CFrozenMap* map = CFrozenMap::getMapProcess();
    CFrozenBoard* frozenBoard = CFrozenMap::getMapBoard();
    if (!map || !frozenBoard) return;
    // Resets the whole board, this square included, so a later tap finds no choice state and does
    // not send the request again.
    auto allNormal = [] {
        for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
            if (square) square->changeState(kStateNormal);
    };
    switch (getState()) {
    case kStateInstallIce: return map->SEND_NET_FROZEN_ICE_INSTALL(0, nullptr, m_index, 0);
    case kStateRemoveIce:
        map->SEND_NET_FROZEN_REMOVE_ICE(0, nullptr, m_index, 1);
        allNormal();
        return frozenBoard->removeChildWithZorderTag(kPopupZ, kTagRemoveIce);
    case kStateRemoteBuild:
        map->SEND_NET_FROZEN_REMOTEBUILD(0, nullptr, m_index, 0);
        allNormal();
        return frozenBoard->removeChildWithZorderTag(kPopupZ, kTagRemoteBuild);
    default: return;
    }
}

// ---- telegrams ----

void CFrozenBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    // Stays 0 unless the telegram carries a value; only the install and rip-off cases use it.
    int32_t value = 0;
    tel->get(0, &value);
    // The handlers are called with delay 0 because the wait is already over; passing a positive
    // delay here would post the telegram again without end.
    switch (tel->msgId) {
    case TEL_BUILD_BASE: return BLOCK_FROZEN_BUILD_BASE(0, tel->sender);
    case TEL_INSTALL_ICE: return BLOCK_FROZEN_INSTALL_ICE(0, tel->sender, value);
    case TEL_REMOVE_ICE: return BLOCK_FROZEN_REMOVE_ICE(0, tel->sender);
    case TEL_RIPOFF_EFFECT: return BLOCK_FROZEN_RIPOFF_EFFECT(0, tel->sender, value);
    case TEL_MARK_NEW_ICE: return BLOCK_FROZEN_MARK_NEW_ICE(0, tel->sender);
    case TEL_UNMARK_NEW_ICE: return BLOCK_FROZEN_UNMARK_NEW_ICE(0, tel->sender);
    // No extraMs here: the caller received the time when it made the first, delayed call.
    case TEL_REMOTE_BUILD_EFFECT: return BLOCK_FROZEN_REMOTE_BUILD_EFFECT(0, tel->sender, nullptr);
    case TEL_SPECIAL_FUNCTION_START_EFFECT: return BLOCK_FROZEN_SPECIAL_FUNCTION_START_EFFECT(0, tel->sender);
    case TEL_SPECIAL_FUNCTION_FREEZE_EFFECT: return BLOCK_FROZEN_SPECIAL_FUNCTION_FREEZE_EFFECT(0, tel->sender);
    case TEL_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT: return BLOCK_FROZEN_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT(0, tel->sender);
    case TEL_SPECIAL_FUNCTION_DONE_EFFECT: return BLOCK_FROZEN_SPECIAL_FUNCTION_DONE_EFFECT(0, tel->sender);
    default: return;
    }
}

// Can be repeated: gate and crystal each replace their predecessor. The old gate is removed only
// after the new scene, "Gate_1" on side 0, has been found, and a missing gate does not keep the
// crystal from being placed.
void CFrozenBlock::BLOCK_FROZEN_BUILD_BASE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BUILD_BASE, NoArgs{});
    if (!IsSpecialRgn()) return;
    if (CCZqSpriteACT* gate = getActivitySpr(ZqString("activity_Idle"))) {
        char scene[24];  // fits any int
        std::snprintf(scene, sizeof scene, "Gate_%d", m_side + 1);
        if (gate->setSceneWithName(scene, true)) {
            gate->aniSetPlayLoop(true);
            gate->playAnimation();
            getStructNode()->removeChildByTag(kTagGate, true);
            getStructNode()->addChild(gate, kTagGate, kTagGate);
        }
    }
    engine::Node* stage = board();
    CCZqSpriteACT* crystal = looping(effectSprite("crystal_0%d"));
    if (!stage || !crystal) return;
    crystal->setPosition(getBlockOriginByBoard());
    stage->removeChildByTag(boardTag(kCrystalOffset), true);
    stage->addChild(crystal, boardTag(kCrystalOffset), boardTag(kCrystalOffset));
}

// Shows new ice but does not set the frozen flag. If the flag is not in step by the next refresh,
// SyncFrozenState takes the ice away again.
void CFrozenBlock::BLOCK_FROZEN_INSTALL_ICE(int delayMs, CStateMachine* sender, int effect) {
    if (delayMs > 0) return post(delayMs, sender, TEL_INSTALL_ICE, static_cast<int32_t>(effect));
    RemoveIceSprite();
    float startSeconds = 0.0f;
    if (CCZqSpriteACT* start = roadSprite("start_%d")) {
        startSeconds = std::max(0.0f, start->aniGetLength());
        AddIceSprite(onceThenLoop(start, roadSprite("idle_%d")));
    }
    // The mark waits for the start animation plus 0.1 s: a start of 1.5 s gives about 1600 ms. It
    // is posted, not drawn, so if the ice is gone by then the handler finds none and adds nothing.
    if (effect == FROZEN_ICE_EFFECT_NEW)
        BLOCK_FROZEN_MARK_NEW_ICE(static_cast<int>((startSeconds + 0.1f) * 1000.0f), this);
    if (effect == FROZEN_ICE_EFFECT_RANDOM) BLOCK_EFFECT_CHANCECARD_ICON(0, this, kChanceCardIcon);
    EnableDecoEffect();
    BLOCK_EFFECT_STRUCTURE_DECO_CREATE(0, this);
    if (!IsSpecialRgn()) return;
    FreezeSpecialBlockBase();
    // While the special function runs, its start effect has already stopped the crystal, so there
    // is nothing to stop.
    if (!m_specialActive) StopInactiveEffect();
}

// The laid ice goes at once and the break animation plays in its place under its own tag. Like the
// install, this leaves the frozen flag alone.
void CFrozenBlock::BLOCK_FROZEN_REMOVE_ICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_REMOVE_ICE, NoArgs{});
    RemoveIceSprite();
    AddRemoveIceSprite(once(roadSprite("destroy_%d")));
    DisableDecoEffect();
    BLOCK_EFFECT_STRUCTURE_DECO_DESTORY(0, this);
    if (!IsSpecialRgn()) return;
    UnfreezeSpecialBlockBase();
    // During a running special function the crystal stays still; the done effect sets it going
    // again.
    if (!m_specialActive) PlayInactiveEffect();
}

void CFrozenBlock::BLOCK_FROZEN_RIPOFF_EFFECT(int delayMs, CStateMachine* sender, int count) {
    if (delayMs > 0) return post(delayMs, sender, TEL_RIPOFF_EFFECT, static_cast<int32_t>(count));
    engine::Node* stage = board();
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kEffectFile, "multiple");
    if (!stage || !effect) return;
    effect->setPosition(getBlockPositionByPlayer());
    effect->playAnimationVisible(true, false);
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    const int percent = tables ? tables->GetRipoffPrices(count) : 0;
    if (CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(kEffectUIFile, "multiple")) {
        if (cImgNumber* number = ui->getControlAsImgNumber("<_imgNum>total_num")) {
            char scene[16];
            // The scene is capped but the percentage is not: a count of 8 uses "num6" yet shows
            // the table's value for 8. Without the table the text is "0%".
            std::snprintf(scene, sizeof scene, "num%d", std::min(count, kMaxRipoffDigits));
            number->setisMultiScene(true);
            number->setMultiSceneName(scene);
            char text[24];
            std::snprintf(text, sizeof text, "%d%%", percent);
            number->SetText(text, false);
        }
        effect->addChild(ui);
    }
    stage->addChild(effect, getPlayerZorder());
}

// The mark is a child of the ice, so it disappears with it. Ice that already carries one is left
// alone, which keeps a repeated telegram from starting a second fade.
void CFrozenBlock::BLOCK_FROZEN_MARK_NEW_ICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_MARK_NEW_ICE, NoArgs{});
    CCZqSpriteACT* ice = GetIceSprite();
    if (!ice || ice->getChildByTag(kTagNewIceMark)) return;
    CCZqSpriteACT* mark = looping(roadSprite("idle_%d_2"));
    if (!mark) return;
    mark->setOpacity(kMarkStartOpacity);
    mark->runAction(engine::FadeTo::create(kMarkFadeSeconds, 255));
    ice->addChild(mark, kTagNewIceMark, kTagNewIceMark);
}

void CFrozenBlock::BLOCK_FROZEN_UNMARK_NEW_ICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_UNMARK_NEW_ICE, NoArgs{});
    if (CCZqSpriteACT* ice = GetIceSprite()) ice->removeChildByTag(kTagNewIceMark, true);
}

// extraMs is filled before the delay is looked at, from a sprite made only to be measured, so a
// caller gets the time even when the effect itself is posted. A marker at 0.8 s gives 800; delayMs
// is not included, and a missing sprite gives 0.
void CFrozenBlock::BLOCK_FROZEN_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender, int* extraMs) {
    if (extraMs) {
        CCZqSpriteACT* probe = createRemoteBuildEffect();
        *extraMs = probe ? static_cast<int>(probe->getScriptDelay("buildEff", "buildstart") * 1000.0f) : 0;
    }
    if (delayMs > 0) return post(delayMs, sender, TEL_REMOTE_BUILD_EFFECT, NoArgs{});
    engine::Node* stage = board();
    CCZqSpriteACT* effect = once(createRemoteBuildEffect());
    if (!stage || !effect) return;
    effect->setPosition(getBlockCenterByBoard());
    stage->addChild(effect, kTagRemoteBuildEffect, kTagRemoteBuildEffect);
}

// From here until the done effect the centre is the one the board finds as active. The loop sits
// at offset 14, above the crystal ice at 12.
void CFrozenBlock::BLOCK_FROZEN_SPECIAL_FUNCTION_START_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCTION_START_EFFECT, NoArgs{});
    if (!IsSpecialRgn()) return;
    m_specialActive = true;
    StopInactiveEffect();
    const int tag = boardTag(kFunctionOffset);
    BlockEffectEndAniLoop(tag, tag, getBlockOriginByBoard(), {effectSprite("start_0%d"), effectSprite("idle_0%d")});
}

// Plays at offset 15, over the function loop at 14, which has its own tag and is not replaced. The
// remote-build effect does the same at 16.
void CFrozenBlock::BLOCK_FROZEN_SPECIAL_FUNCTION_FREEZE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCTION_FREEZE_EFFECT, NoArgs{});
    if (!IsSpecialRgn()) return;
    const int tag = boardTag(kFreezeOffset);
    BlockEffectNotLoop(tag, tag, getBlockOriginByBoard(), {effectSprite("ice_eft_0%d")});
}

void CFrozenBlock::BLOCK_FROZEN_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCTION_REMOTEBUILD_EFFECT, NoArgs{});
    if (!IsSpecialRgn()) return;
    const int tag = boardTag(kRemoteFunctionOffset);
    BlockEffectNotLoop(tag, tag, getBlockOriginByBoard(), {effectSprite("build_eft_0%d")});
}

// Ends the active phase: the crystal runs again and the end effect is passed the tag under which
// the function loop was started.
void CFrozenBlock::BLOCK_FROZEN_SPECIAL_FUNCTION_DONE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SPECIAL_FUNCTION_DONE_EFFECT, NoArgs{});
    if (!IsSpecialRgn()) return;
    m_specialActive = false;
    CCZqSpriteACT* end = effectSprite("end_0%d");
    PlayInactiveEffect();
    const int tag = boardTag(kFunctionOffset);
    if (end) BlockEffectNotLoop(tag, tag, getBlockOriginByBoard(), {end});
}
