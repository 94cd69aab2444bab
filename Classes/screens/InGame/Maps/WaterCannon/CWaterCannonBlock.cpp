/*
 * Shows one square of a board with water jets: the cannon-centre animation, the jet, its effect on
 * the pieces, and the looks and taps of squares that can be picked. The sprites hang on the board
 * and are found again by a base tag plus m_side, so squares of one side share them. An install
 * first removes the old jet, waits for its end animation by telegram and then reads the jet's
 * range from the board, so the range must be set by then. The centre moves through idle, start,
 * work and end, and each form replaces the sprites of the one before.
 */
#include "CWaterCannonBlock.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CWaterCannonBoard.h"
#include "CWaterCannonMap.h"
#include "CWaterCannonPlayer.h"
#include "WaterCannonRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace watercannon;

namespace {

// Four forms with three layers each.
constexpr int kCentreTags = 12;
// Tags of one layer lie side by side for the different sides, so a step of 5 leaves room for sides
// 0 to 4 without overlap.
constexpr int kCentreTagStep = 5;
constexpr int kSlots = 4;
constexpr uint8_t kJetChoiceOpacity = 75;
// The value Exit puts back, so after a choice the jet is slightly see-through and not at the full
// 255.
constexpr uint8_t kJetOpacity = 225;
// Margin on top of the end animation, so that a following install starts after it and not on its
// last frame.
constexpr int kRemovalExtraMs = 100;

struct InstallArgs {
    uint8_t refresh;
};

CWaterCannonBoard* cannonBoard() { return CWaterCannonMap::GetMapBoard(); }

// The pattern must hold exactly one %d, which receives side + 1 because the scene names count from
// 1: "idle_0%d" with side 2 becomes idle_03. The name has to fit into 39 characters, as snprintf
// cuts off the rest.
CCZqSpriteACT* waterSprite(const char* pattern, int side) {
    char scene[40];
    std::snprintf(scene, sizeof scene, pattern, side + 1);
    return CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, scene);
}

}  // namespace

CWaterCannonBlock* CWaterCannonBlock::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonBlock()); }

CWaterCannonBlock* CWaterCannonBlock::createBlock(int mapKind, int index) {
    CWaterCannonBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

CWaterCannonBlock::~CWaterCannonBlock() = default;

bool CWaterCannonBlock::IsSpecialRgn() const { return getRgnType() == PosType_CannonCenter; }

bool CWaterCannonBlock::GetIsShowPossibleSelectBlockMark() {
    // Adds the remote-cannon choice to the states the base already marks.
    return CObjectBlock::GetIsShowPossibleSelectBlockMark() || getState() == kStateRemoteCannon;
}

void CWaterCannonBlock::refresh() { CObjectBlock::refresh(); }

engine::Node* CWaterCannonBlock::jetSprite() const {
    engine::Node* stage = board();
    // Null without a board or while this side has no jet, so callers test the result.
    return stage ? stage->getChildByTag(kTagJet + m_side) : nullptr;
}

// ---- the cannon-centre effects ----

void CWaterCannonBlock::RemoveSpecialBlockEffect() {
    engine::Node* stage = board();
    if (!stage) return;
    // Goes through the tags of all twelve layers, so the caller need not know which form is
    // showing.
    for (int i = 0; i < kCentreTags; ++i) stage->removeChildByTag(kTagCentreFirst + m_side + kCentreTagStep * i, true);
}

void CWaterCannonBlock::addCentreEffects(int form) {
    static const char* const kForms[] = {"idle", "start", "work", "end"};
    // Forms are 0 idle, 1 start, 2 work and 3 end. On a square that is not a cannon centre the
    // call does nothing, which lets the jet code call it without asking first.
    if (!IsSpecialRgn() || form < 0 || form > 3) return;
    RemoveSpecialBlockEffect();
    engine::Node* stage = board();
    if (!stage) return;
    char back[32], middle[32], front[32];
    // The doubled percent sign survives this step as %d for waterSprite to fill in: form 1 gives
    // start_0%d_back, and side 0 turns that into start_01_back.
    std::snprintf(back, sizeof back, "%s_0%%d_back", kForms[form]);
    std::snprintf(middle, sizeof middle, "%s_0%%d", kForms[form]);
    std::snprintf(front, sizeof front, "%s_0%%d_front", kForms[form]);
    CCZqSpriteACT* layers[3] = {waterSprite(back, m_side), waterSprite(middle, m_side), waterSprite(front, m_side)};
    // The three layers are shown together or not at all. The old ones are gone by now, so a sprite
    // that fails to load leaves the centre empty.
    if (!layers[0] || !layers[1] || !layers[2]) return;
    CObjectBlock* previous = CInGameData::sharedClass()->getObjectBlock(m_index - 1);
    // Without a previous square, this square's own piece order stands in.
    const int previousZ = previous ? previous->getPlayerZorder() : getPlayerZorder();
    // Order of the back, middle and front layers. The front lies one above the piece order of the
    // previous square; the middle uses this square's depth on sides 1 and 2 and the previous
    // square's piece order elsewhere.
    const int zs[3] = {-97, (m_side == 1 || m_side == 2) ? getDepthNum() : previousZ, previousZ + 1};
    // Idle and work repeat until they are replaced; start and end play once.
    const bool loop = form == 0 || form == 2;
    for (int i = 0; i < 3; ++i) {
        CCZqSpriteACT* sprite = layers[i];
        sprite->setPosition(getBlockOriginByBoard());
        if (loop) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        } else {
            sprite->playAnimationVisible(false, false);
        }
        // Follows the same grid that RemoveSpecialBlockEffect clears. Form 1, layer 0 on side 2
        // gets the offset 2 + 5 * 3 = 17 from kTagCentreFirst.
        stage->addChild(sprite, zs[i], kTagCentreFirst + m_side + kCentreTagStep * (form * 3 + i));
    }
    if (form != 1) return;
    // The start form hands over to work when its front layer ends (the square waits its length).
    const float length = layers[2]->aniGetLength();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(std::max(length, 0.0f)),
        engine::CallFunc::create([this] { setSpecialBlockEffectWork(nullptr); }), nullptr));
}

void CWaterCannonBlock::setSpecialBlockEffectIdle(engine::Node*) { addCentreEffects(0); }
void CWaterCannonBlock::setSpecialBlockEffectStart(engine::Node*) { addCentreEffects(1); }
void CWaterCannonBlock::setSpecialBlockEffectWork(engine::Node*) { addCentreEffects(2); }
void CWaterCannonBlock::setSpecialBlockEffectEnd(engine::Node*) { addCentreEffects(3); }

void CWaterCannonBlock::BLOCK_WATERCANNON_BUILD_BASE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BUILD_BASE, NoArgs{});
    if (!IsSpecialRgn()) return;
    RemoveSpecialBlockEffect();
    setSpecialBlockEffectIdle(nullptr);
}

// ---- the jet ----

void CWaterCannonBlock::BLOCK_WATERCANNON_INSTALL(int delayMs, CStateMachine* sender, bool refresh) {
    int removalMs = 0;
    // The old jet is taken away at once, even if the install itself is delayed. An end animation
    // of 0.5 s gives 600 ms, so an install with delay 0 is posted for 600 ms later. On delivery
    // this method runs again from the top, so the end sprite has to be gone by then, or another
    // wait is added.
    BLOCK_WATERCANNON_REMOVE(0, this, &removalMs);
    if (delayMs + removalMs >= 1)
        return post(delayMs + removalMs, sender, TEL_INSTALL, InstallArgs{static_cast<uint8_t>(refresh ? 1 : 0)});
    installNow(refresh);
}

void CWaterCannonBlock::installNow(bool refresh) {
    CWaterCannonBoard* cannons = cannonBoard();
    engine::Node* stage = board();
    if (!cannons || !stage) return;
    RemoveSpecialBlockEffect();
    // Read at the moment of installing, so a change made during the wait is taken into account.
    const stWaterCannonInfo info = cannons->getCannonInfo(m_side);
    char base[24];
    std::snprintf(base, sizeof base, "work_L%d_%02d", m_side + 1, info.iEndPos - info.iStartPos);
    // The number in the scene name is the distance from start to end square: side 0 with a jet
    // from 3 to 8 uses work_L1_05.
    char name[40];
    std::snprintf(name, sizeof name, "%s_start", base);
    CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, name);
    std::snprintf(name, sizeof name, "%s_idle", base);
    CCZqSpriteACT* idle = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, name);
    std::snprintf(name, sizeof name, "%s_end", base);
    CCZqSpriteACT* end = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, name);
    if (start && idle && end) {
        // The jet is placed one below the highest piece order on the squares it covers. With an
        // own order of 10 and covered squares at 12 and 14 the search starts at 9, finds 14 and
        // ends at 13.
        int z = getPlayerZorder() - 1;
        const int count = static_cast<int>(CInGameData::sharedClass()->getObjectBlocks().size());
        for (int square = info.iStartPos; square >= 0 && square <= info.iEndPos && square < count; ++square)
            if (CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square))
                z = std::max(z, block->getPlayerZorder());
        --z;
        // The end sprite is added now but stays hidden and stopped; BLOCK_WATERCANNON_REMOVE later
        // finds it by its tag and plays it. Its presence is also how that method knows there is a
        // jet to close.
        end->setVisible(false);
        end->stopAnimation();
        // A refresh shows a jet that is already running: it skips the start animation and puts the
        // centre straight into work.
        if (refresh) {
            idle->aniSetPlayLoop(true);
            idle->playAnimation();
            stage->addChild(idle, z, kTagJet + m_side);
            stage->addChild(end, z, kTagJetEnd + m_side);
            setSpecialBlockEffectWork(nullptr);
            cannons->setBoardCoverEffectIdle(nullptr);
        } else {
            start->playAnimationVisible(false, false);
            idle->playAnimationVisible(false, true);
            // The start sprite carries the jet's tag and hands over to the looping idle sprite
            // when it ends.
            start->addNextSpr(idle, nullptr, 0);
            stage->addChild(start, z, kTagJet + m_side);
            stage->addChild(end, z, kTagJetEnd + m_side);
            setSpecialBlockEffectStart(nullptr);
            cannons->setBoardCoverEffectWork(nullptr);
        }
    }
    // From here on nothing depends on the sprites, so the pieces are updated and the server gets
    // its acknowledgement even if a scene failed to load.
    cannons->setBoardCoverSideEffectStart(nullptr);
    wetPieces();
    if (CWaterCannonMap* map = CWaterCannonMap::getMapProcess())
        map->SEND_NET_WATERCANNON_EFFECT_DONE(kInstallDoneDelayMs, this);
}

void CWaterCannonBlock::wetPieces() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < kSlots; ++slot) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
        if (!piece || !helper->CheckPlayer(slot, false)) continue;
        // The drawing order is worked out again for each checked piece, before the tests that
        // leave out protected and dry ones.
        piece->calZorder(nullptr);
        auto* wet = dynamic_cast<CWaterCannonPlayer*>(piece);
        // Protected pieces and those off the water line stay as they are; the others get the
        // emoticon and the cover and lose their activity.
        if (!wet || wet->isProtecting() || !wet->PlayerOnWaterLine()) continue;
        wet->PLAYER_WATERLINE_IMOTICON_ON(0, nullptr);
        wet->PLAYER_WATERLINE_COVER_ON(0, nullptr);
        wet->PLAYER_ACTIVITY_LOSE(0, nullptr);
    }
}

// Runs at once whatever delay is passed. The result matters to the caller: it tells how long the
// closing animation needs.
void CWaterCannonBlock::BLOCK_WATERCANNON_REMOVE(int, CStateMachine*, int* durationMs) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < kSlots; ++slot) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
        if (!piece || !helper->CheckPlayer(slot, false)) continue;
        piece->calZorder(nullptr);
        // No water-line test here: the marks are taken off wherever the piece stands, so one that
        // has moved away is cleared too.
        if (auto* wet = dynamic_cast<CWaterCannonPlayer*>(piece)) {
            wet->PLAYER_WATERLINE_IMOTICON_OFF(0, nullptr);
            wet->PLAYER_WATERLINE_COVER_OFF(0, nullptr);
        }
    }
    // Stays 0 if this side has no end sprite, which tells the install that it need not wait.
    if (durationMs) *durationMs = 0;
    engine::Node* stage = board();
    auto* end = stage ? dynamic_cast<CCZqSpriteACT*>(stage->getChildByTag(kTagJetEnd + m_side)) : nullptr;
    if (!end) return;
    // The running jet goes first and the hidden end sprite then takes its place.
    stage->removeChildByTag(kTagJet + m_side, true);
    const float length = end->aniGetLength();
    end->setVisible(true);
    end->playAnimationVisible(true, false);
    // Seconds become milliseconds plus the margin: 0.5 s gives 600.
    if (durationMs) *durationMs = static_cast<int>(length * 1000.0f) + kRemovalExtraMs;
    // Has an effect only on the cannon centre, since addCentreEffects returns on other squares.
    setSpecialBlockEffectEnd(nullptr);
    if (!IsSpecialRgn()) return;
    // The centre returns to idle when the jet's end animation is over.
    stage->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(length, 0.0f)),
                                              engine::CallFunc::create([this] { PlayInactiveEffect(nullptr); }),
                                              nullptr));
}

// ---- remote build and bonus ----

CCZqSpriteACT* CWaterCannonBlock::createRemoteBuildEffect() {
    return CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, "buildEff");
}

void CWaterCannonBlock::BLOCK_WATERCANNON_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender, int* durationMs) {
    // Filled in before the delay is looked at, so a caller that posts the effect still learns the
    // time at once. The probe sprite is created only to read when the "buildstart" point of the
    // scene comes.
    if (durationMs) {
        CCZqSpriteACT* probe = createRemoteBuildEffect();
        *durationMs = probe ? static_cast<int>(probe->getScriptDelay("buildEff", "buildstart") * 1000.0f) : 0;
    }
    if (delayMs >= 1) return post(delayMs, sender, TEL_REMOTE_BUILD_EFFECT, NoArgs{});
    CCZqSpriteACT* effect = createRemoteBuildEffect();
    if (!effect) return;
    effect->playAnimationVisible(true, false);
    BlockEffectNotLoop(kTagRemoteBuildEffect, kTagRemoteBuildEffect, getBlockCenterByBoard(), {effect});
}

int CWaterCannonBlock::GetAniTimeBonusGameBlockOpenEff() {
    // Creates a sprite just to read its length; 0 if the scene cannot be loaded.
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, "bonus_board");
    return effect ? static_cast<int>(effect->aniGetLength() * 1000.0f) : 0;
}

int CWaterCannonBlock::BLOCK_MINIGAME_OPEN_EFFECT() {
    engine::Node* stage = board();
    if (!stage) return 0;
    // A board that is already shown is replayed, so no second sprite gets the same tag. Either way
    // the length is returned in milliseconds.
    if (auto* shown = dynamic_cast<CCZqSpriteACT*>(stage->getChildByTag(kTagBonusBoard))) {
        shown->playAnimation();
        return static_cast<int>(shown->aniGetLength() * 1000.0f);
    }
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, "bonus_board");
    if (!effect) return 0;
    effect->playAnimation();
    effect->setPosition(getBlockOriginByBoard());
    stage->addChild(effect, getWaterPlayerZorder() + 1, kTagBonusBoard);
    return static_cast<int>(effect->aniGetLength() * 1000.0f);
}

// ---- the island ----

void CWaterCannonBlock::BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return CObjectBlock::BLOCK_EFFECT_ISLAND(delayMs, sender);
    // The two halves enclose the pieces: the back lies one below their order and the front one
    // above, with the order already lifted over a jet or arrow.
    const int z = getWaterPlayerZorder();
    showIslandLook(z - 1, kTagIslandBack, z + 1, kTagIslandFront);
}

void CWaterCannonBlock::BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return CObjectBlock::BLOCK_DELETE_EFFECT_ISLAND(delayMs, sender);
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The look stays as long as a seated piece is still on the island.
    if (!map || seatedPiecesOn(map->iIslandPos) > 0) return;
    const int z = getWaterPlayerZorder();
    closeShownIslandLook(z - 1, kTagIslandBack, z + 1, kTagIslandFront);
}

// ---- the piece z-order ----

int CWaterCannonBlock::getWaterPlayerZorder() const {
    int z = getPlayerZorder();
    CWaterCannonBoard* cannons = cannonBoard();
    engine::Node* stage = board();
    if (!cannons || !stage) return z;
    const stWaterCannonInfo info = cannons->getCannonInfo(m_side);
    engine::Node* jet = nullptr;
    // An end of -1 means this side has no jet. The jet matters for squares up to its end, and
    // square 15, when its own side has none, looks at the jet of side 2 instead.
    if (info.iEndPos != -1 && m_index <= info.iEndPos) jet = stage->getChildByTag(kTagJet + m_side);
    else if (info.iEndPos == -1 && m_index == 15 && cannons->getCannonInfo(2).iEndPos != -1)
        jet = stage->getChildByTag(kTagJet + 2);
    // Lifts the pieces just over the jet and then over the arrow. From 10, a jet at 13 gives 14,
    // and an arrow at 14 then gives 15; something lower changes nothing.
    if (jet && jet->getLocalZOrder() >= z) z = jet->getLocalZOrder() + 1;
    if (engine::Node* arrow = stage->getChildByTag(kTagArrow + m_side))
        if (arrow->getLocalZOrder() >= z) z = arrow->getLocalZOrder() + 1;
    return z;
}

// ---- the selection look ----

void CWaterCannonBlock::Enter() {
    CObjectBlock::Enter();
    const int state = getState();
    // In these three states the square can be tapped, so it is shown bright and raised.
    if (state == kStateRemoteBuild || state == kStateJetTarget || state == kStateRemoteCannon) {
        blockOpacityNormal(0.25f);
        blockTintNormal(0.25f);
        blockUp(true, false);
    }
    // The jet is dimmed for any state other than normal and dimmed. It is shared by the side, so
    // one such square is enough to change it.
    if (state != kStateNormal && state != kStateDimmed)
        if (engine::Node* jet = jetSprite()) jet->setOpacity(kJetChoiceOpacity);
}

void CWaterCannonBlock::Exit() {
    CObjectBlock::Exit();
    const int state = getState();
    // The arrow belongs to the side and not to the square, so the first square to leave this state
    // takes it away.
    if (state == kStateJetTarget)
        if (engine::Node* stage = board()) stage->removeChildByTag(kTagArrow + m_side, true);
    // Leaving the dimmed state writes the opacity as well, although Enter did not lower it.
    if (state != kStateNormal)
        if (engine::Node* jet = jetSprite()) jet->setOpacity(kJetOpacity);
}

void CWaterCannonBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    // The offsets are the three layers of idle (0, 5, 10) and of work (30, 35, 40), the two
    // looping forms. Start and end keep their colours. A change of kCentreTagStep has to be
    // carried over here and in blockTintNormal.
    if (IsSpecialRgn())
        if (engine::Node* stage = board())
            for (int offset : {0, 5, 10, 30, 35, 40})
                if (engine::Node* effect = stage->getChildByTag(kTagCentreFirst + m_side + offset))
                    effect->runAction(engine::TintTo::create(seconds, r, g, b));
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
}

void CWaterCannonBlock::blockTintNormal(float seconds) {
    if (IsSpecialRgn())
        if (engine::Node* stage = board())
            for (int offset : {0, 5, 10, 30, 35, 40})
                if (engine::Node* effect = stage->getChildByTag(kTagCentreFirst + m_side + offset))
                    effect->runAction(engine::TintTo::create(seconds, 255, 255, 255));
    // The base tint also stops the structure sprite's highlight action (tag 100).
    CObjectBlock::blockTintNormal(seconds);
}

void CWaterCannonBlock::SpecialBlockEffectPosUpDown(int tag, bool up) {
    engine::Node* stage = board();
    engine::Node* node = stage ? stage->getChildByTag(tag) : nullptr;
    if (!node) return;
    if (up) {
        engine::Action* raise = engine::MoveTo::create(0.3f, node->getPosition() + engine::Vec2(0, 10));
        // The tag lets the way down stop a raise that is still running; otherwise two moves would
        // pull at the sprite together.
        raise->setTag(kActionRaise);
        node->runAction(raise);
    } else {
        node->stopActionByTag(kActionRaise);
        // The way back aims at the fixed home position and does not subtract 10, so a raise broken
        // off halfway leaves no offset behind. The jet's home is the origin, that of the other
        // sprites the square's origin.
        const engine::Vec2 home = tag == kTagJet + m_side ? engine::Vec2(0, 0) : getBlockOriginByBoard();
        node->runAction(engine::MoveTo::create(0.25f, home));
    }
    adjustBlockPosForNextSpr(node, node->getPosition().x);
}

void CWaterCannonBlock::blockUp(bool raise, bool mark) {
    CObjectBlock::blockUp(raise, mark);
    if (!IsSpecialRgn()) return;
    // blockPosOrigin must go through the same three tags, or a sprite raised here would stay up.
    for (int tag : {getBaseZorder() + 12, getBaseZorder() + 11, kTagJet + m_side}) SpecialBlockEffectPosUpDown(tag, true);
}

void CWaterCannonBlock::blockPosOrigin() {
    CObjectBlock::blockPosOrigin();
    if (!IsSpecialRgn()) return;
    for (int tag : {getBaseZorder() + 12, getBaseZorder() + 11, kTagJet + m_side}) SpecialBlockEffectPosUpDown(tag, false);
}

// ---- taps and telegrams ----

void CWaterCannonBlock::clickBlock() {
    CObjectBlock::clickBlock();
    // While a script drives the match, a tap gets the base handling but sends none of the requests
    // below.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    CWaterCannonMap* map = CWaterCannonMap::getMapProcess();
    CWaterCannonBoard* cannons = cannonBoard();
    if (!map || !cannons) return;
    // Resets the squares of the whole board, this one included, so a second tap matches none of
    // the cases and the choice is sent once.
    auto allNormal = [] {
        for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
            if (square) square->changeState(kStateNormal);
    };
    switch (getState()) {
    case kStateRemoteBuild:
        map->SEND_NET_WATERCANNON_REMOTEBUILD(0, nullptr, m_index, 0);
        allNormal();
        // The remote build choice also has a popup on the board to close; the other two choices
        // just reset the squares.
        return cannons->removeChildWithZorderTag(kPopupZ, kTagRemoteBuild);
    case kStateJetTarget:
        map->SEND_NET_WATERCANNON_RANGE_SETTING(0, this, m_index, 0);
        return allNormal();
    case kStateRemoteCannon:
        map->SEND_NET_WATERCANNON_SELECT_REMOTE_BLOCK(0, this, m_index, 0);
        return allNormal();
    default: return;
    }
}

void CWaterCannonBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_BUILD_BASE: return BLOCK_WATERCANNON_BUILD_BASE(0, tel->sender);
    case TEL_INSTALL: {
        InstallArgs a{};
        tel->get(0, &a);
        // Delay 0 goes through the removal again and installs as soon as that reports no time
        // left. Arguments that could not be read count as no refresh.
        return BLOCK_WATERCANNON_INSTALL(0, tel->sender, a.refresh != 0);
    }
    // No length is asked for, because the caller received it when the effect was posted.
    case TEL_REMOTE_BUILD_EFFECT: return BLOCK_WATERCANNON_REMOTE_BUILD_EFFECT(0, tel->sender, nullptr);
    default: return;
    }
}
