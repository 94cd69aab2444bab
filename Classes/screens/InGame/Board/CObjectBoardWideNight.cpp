// Board-wide effects, part four: the night over the board, the protection domes on squares, the
// private-airplane flag and the magnet marks.
#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "model/Data/PosType.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr const char* kWarningFile = "spr/GameEffectWarning.zqspr";
// User value that marks a dome as the active flash, so activeRgnProtection can tell it from a
// start dome under the same tag.
constexpr int kDomeActive = 2;

int roomMapKind() {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

int posTypeOf(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    // Seed type and square are both checked against the array bounds before the lookup; -1 stands
    // for no known type.
    if (!map || !room || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return -1;
    return map->stBlock[room->seedType][square].iPosType;
}

// A fade of a node and everything under it.
void fadeRecursive(engine::Node* node, float seconds, uint8_t opacity) {
    if (!node) return;
    node->runAction(engine::FadeTo::create(seconds, opacity));
    for (engine::Node* child : node->getChildren()) fadeRecursive(child, seconds, opacity);
}

// A warning banner played once at the middle of the match scene.
void sceneBanner(CStateMachine* scene, const char* name) {
    // A null scene is accepted and simply shows nothing, so callers can pass stageScene() straight
    // in.
    CCZqSpriteACT* banner = scene ? boardwide::playOnce(kWarningFile, name) : nullptr;
    if (!banner) return;
    banner->setPosition(engine::Vec2(scene->getContentSize().width / 2, scene->getContentSize().height / 2));
    scene->addChildWithZorderTag(banner, CObjectBoard::LAYER_WARNING, 0);
}

// Counts the players who protect a square. The dome belongs to the square and not to a player, so
// the install and uninstall calls use this count to decide when it appears and when it goes.
int protectCount(const CObjectBlock* block) {
    int n = 0;
    for (int slot = 0; slot < CObjectBoard::kSlots; ++slot)
        if (block->isProtectedFor(slot)) ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// night

void CObjectBoard::BOARD_BEFORE_OPENNIGHT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_BEFORE_OPENNIGHT, BoardArgsNone{});
    renderNightOpenWarning();
}

void CObjectBoard::renderNightOpenWarning() { sceneBanner(stageScene(), "Text_NightComing"); }

void CObjectBoard::BOARD_OPENNIGHT(int delayMs, CStateMachine* sender, bool a, bool b) {
    if (delayMs > 0) {
        BoardArgs_OPENNIGHT r{};
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        r.b = static_cast<uint8_t>(b ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_OPENNIGHT, r);
    }
    openNight(a, b);
}

void CObjectBoard::openNight(bool noBanner, bool night) {
    m_nightOpen = night;
    // The two flags change places here: this method takes noBanner first, changeBoardBg takes
    // night first. Both are bool, so a mix-up would compile without complaint.
    changeBoardBg(night, noBanner, true);
}

// Switches the board between day and night by tinting the background and laying an animated
// overlay on it. Day removes the overlay and tints back to white; night may add the banner and the
// landmark effects.
void CObjectBoard::changeBoardBg(bool night, bool noBanner, bool withBanner) {
    engine::Node* background = getChildByTag(tagBACKGROUND);
    CCZqSpriteACT* overlay = CCZqSpriteACT::spriteSceneWithFile(kBlockSprFile, "game_bg_night");
    // The scene is tried as a single scene first and as a multi scene if that gives nothing.
    if (!overlay) overlay = CCZqSpriteACT::spriteMultiSceneWithFile(kBlockSprFile, "game_bg_night");
    if (!background || !overlay) return;
    if (!night) {
        background->removeChildByTag(tagNIGHT_OVERLAY, true);
        background->runAction(engine::TintTo::create(0.5f, 255, 255, 255));
        return;
    }
    background->runAction(engine::TintTo::create(0.5f, 120, 120, 120));
    // An earlier overlay is removed first, so opening the night twice does not stack two of them.
    background->removeChildByTag(tagNIGHT_OVERLAY, true);
    overlay->aniSetPlayLoop(true);
    overlay->setVisible(false);
    overlay->setAnchorPoint(engine::Vec2(0, 0));
    // The overlay begins hidden and fully transparent. It is shown after 0.3 s and fades in over
    // another 0.3 s, so it is complete at 0.6 s, shortly after the 0.5 s tint of the background.
    overlay->setOpacity(0);
    background->addChild(overlay, 0, tagNIGHT_OVERLAY);
    overlay->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f), engine::Show::create(),
        engine::CallFunc::create([overlay] {
            overlay->playAnimation();
            fadeRecursive(overlay, 0.3f, 255);
        }),
        nullptr));
    // Everything below is only for the announced night; a silent switch stops here with the
    // background already changed.
    if (noBanner || !withBanner) return;
    sceneBanner(stageScene(), "Text_Night");
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
        if (block && CObjectBlock::IsStructBuild(block->getStructInfo(), PROPERTY_LANDMARK))
            block->BLOCK_LANDMARK_NIGHTOPEN(block->getBlockIndex() * 100, this);
}

// ---------------------------------------------------------------------------------------------
// protection domes

namespace {

CCZqSpriteACT* domeSprite(const char* scene, CObjectBlock* block) {
    CCZqSpriteACT* dome = CCZqSpriteACT::spriteMultiSceneWithFile(CObjectBoard::kLuckyItemSprFile, scene);
    if (!dome) return nullptr;
    dome->setPosition(block->getBlockPositionByPlayer());
    return dome;
}

// The dome followed by its idle loop.
CCZqSpriteACT* domeWithIdle(const char* scene, CObjectBlock* block) {
    CCZqSpriteACT* dome = domeSprite(scene, block);
    if (!dome) return nullptr;
    dome->setVolatilize(true);
    dome->aniSetPlayLoop(false);
    dome->setHandOverPosition(true);
    if (CCZqSpriteACT* idle = domeSprite("protection_idle", block)) {
        idle->aniSetPlayLoop(true);
        dome->addNextSpr(idle, nullptr, 0);
    }
    return dome;
}

}  // namespace

// Registers a protecting player and shows the dome for the first one. The delay is not posted as a
// message: the slot is recorded at once and only the dome's appearance waits.
void CObjectBoard::BOARD_INSTALL_RGN_PROTECTION(int delayMs, CStateMachine* sender, int square, int slot) {
    (void)sender;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectBlock* block = helper->GetBlock(square);
    if (!block || !helper->CheckPlayer(slot, false)) return;
    // The slot has to be added before counting. A count of 1 then means this player is the only
    // protector and the dome must be built; 2 or more means another player's dome already stands.
    block->addProtectSlot(slot);
    if (protectCount(block) > 1) return;
    // Each square has its own tag, tagPROTECTION plus its number, so one dome per square can be
    // found and replaced.
    const int tag = tagPROTECTION + square;
    removeChildByTag(tag, true);
    CCZqSpriteACT* dome = domeWithIdle("protection_start", block);
    if (!dome) return;
    addChild(dome, block->getPlayerZorder() + 2, tag);
    // A negative delay shows the protection as already in place: the start animation is set to its
    // end instead of being played.
    if (delayMs < 0) {
        dome->playAnimationVisible();
        dome->aniSetCurrentTime(dome->aniGetLength());
        return;
    }
    dome->setVisible(false);
    dome->stopAnimation();
    // A delay of 1500 becomes 1.5 s. The wait is an action on the dome, so removing the dome by
    // its tag, as the uninstall does, also cancels the appearance.
    dome->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(delayMs) / 1000.0f),
        engine::CallFunc::create([dome] { dome->playAnimationVisible(); }), nullptr));
}

void CObjectBoard::BOARD_UNINSTALL_RGN_PROTECTION(int delayMs, CStateMachine* sender, int square, int slot) {
    (void)delayMs;
    (void)sender;
    CObjectBlock* block = cInGameHelper::sharedClass()->GetBlock(square);
    if (!block) return;
    block->removeProtectSlot(slot);
    // While another player still protects the square the dome stays; only the last one to leave
    // ends it.
    if (protectCount(block) > 0) return;
    const int tag = tagPROTECTION + square;
    removeChildByTag(tag, true);
    CCZqSpriteACT* end = domeSprite("protection_end", block);
    if (!end) return;
    end->playAnimationVisible(true, false);
    // The closing animation takes over the dome's tag, so a new installation on the same square
    // replaces it even if it is still playing.
    addChild(end, block->getPlayerZorder() + 2, tag);
}

void CObjectBoard::BOARD_ACTIVE_RGN_PROTECTION_PLAYER(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_ACTIVE_RGN_PROTECTION_PLAYER r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_ACTIVE_RGN_PROTECTION_PLAYER, r);
    }
    activeRgnProtection(a, b);
}

// Replaces the square's dome with the active flash, which returns to the idle loop by itself. A
// start or idle dome is replaced at once, while a recent flash is left to run so that quick
// repeats do not restart it.
void CObjectBoard::activeRgnProtection(int square, int slot) {
    (void)slot;
    CObjectBlock* block = cInGameHelper::sharedClass()->GetBlock(square);
    if (!block) return;
    const int tag = tagPROTECTION + square;
    if (auto* shown = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tag))) {
        // An active flash that has not yet reached its overlap mark runs on.
        if (shown->getUserValue() == kDomeActive &&
            shown->aniGetCurrentTime() < shown->getScriptDelay("protection_active", "overlap"))
            return;
        shown->removeFromParentAndCleanup(true);
    }
    CCZqSpriteACT* dome = domeWithIdle("protection_active", block);
    if (!dome) return;
    dome->setUserValue(kDomeActive);
    dome->playAnimationVisible();
    addChild(dome, block->getPlayerZorder() + 2, tag);
}

// ---------------------------------------------------------------------------------------------
// private-airplane flag

void CObjectBoard::BOARD_PRIVATE_AIRPLANE_MARK(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) {
        BoardArgs_PRIVATE_AIRPLANE_MARK r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_PRIVATE_AIRPLANE_MARK, r);
    }
    privateAirplaneMark(a, b != 0);
}

// The board has a single flag, made on first use and then reused. Hiding it only makes it
// invisible, and showing it for another square moves it there.
void CObjectBoard::privateAirplaneMark(int square, bool show) {
    CObjectBlock* block = boardwide::square(square);
    auto* flag = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tagPRIVATE_AIRPLANE));
    if (!flag) {
        flag = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckyItemSprFile, "flag");
        if (!flag) return;
        flag->aniSetPlayLoop(false);
        addChild(flag, 8, tagPRIVATE_AIRPLANE);
    }
    if (show) flag->playAnimationVisible();
    else flag->setVisible(false);
    // Without a valid square the visibility still changes, but the flag keeps its last place and
    // order.
    if (!block) return;
    flag->setPosition(block->getBlockCenterByBoard());
    // The order used at creation is provisional; the flag is sorted again each time, because upper
    // and lower squares use different effect orders.
    reorderChild(flag, block->isTopBlock() ? m_blockEffectTopZorder : m_blockEffectLowerZorder);
}

// ---------------------------------------------------------------------------------------------
// magnets

std::string CObjectBoard::magnetSceneName(CObjectBlock* block, int skill) const {
    const bool ex = skill == 64 || skill == 117 || skill == 119 || skill == 137 || skill == 138;
    std::string name = ex ? "magnetEX" : "magnet";
    name += boardwide::sceneName("_bg%d", boardwide::sideOrCorner(block));
    if (roomMapKind() == 13 && posTypeOf(block->getBlockIndex()) == PosType_FlyingCenter) name += "_slime";
    return name;
}

CCZqSpriteACT* CObjectBoard::GetMagnetBlockSpr(CObjectBlock* block, int skill) {
    return block ? boardwide::playOnce(kLuckyItemSprFile, magnetSceneName(block, skill)) : nullptr;
}

engine::Vec2 CObjectBoard::GetMagnetBlocPos(CObjectBlock* block, const engine::Vec2& at) {
    (void)block;
    return at;
}

// Marks the squares a magnet reaches, in one of two ways. A range of -1 takes the whole line on
// which the square lies, any other range asks GetPlayerMovableBlockByRange from that square. A
// square of -1 or a range of 0 shows nothing.
void CObjectBoard::showMagnetLine(int squareOrLine, int range, SKILL_TYPE skill) {
    if (squareOrLine == -1 || range == 0) return;
    std::vector<int> squares;
    if (range == -1) {
        const int line = CRgnInfo::GetLineNum(squareOrLine);
        // The line is gathered by testing every square of the board, and squares that are missing
        // or disabled are left out.
        for (int i = 0; i < boardwide::squareCount(); ++i)
            if (CInGameData::checkBlockNumInLineNum(i, line) && boardwide::square(i) &&
                boardwide::square(i)->getStructInfo().bDisable == 0)
                squares.push_back(i);
    } else {
        GetPlayerMovableBlockByRange(&squares, false, squareOrLine, range, range);
    }
    for (int index : squares) {
        CObjectBlock* block = boardwide::square(index);
        // A square whose sprite cannot be made is skipped and the rest are still marked. The marks
        // are created to play once, so no list of them is kept here.
        CCZqSpriteACT* mark = block ? GetMagnetBlockSpr(block, skill) : nullptr;
        if (!mark) continue;
        mark->setPosition(GetMagnetBlocPos(block, block->getBlockOriginByBoard()));
        addChild(mark, m_blockEffectLowerZorder);
    }
}
