/*
 * Runs the slime map's board on top of the shared board code, acting on squares by changing their
 * state or starting their effects. An aim begins in ThrowBlockUp, which stores the launcher and
 * range and marks the squares that pass the item's rule. UpdateSelectRgnNo then moves a cursor
 * inside that stored range and answers -1 until an aim has set it. A move preview looks along the
 * ring for the king slime and greys squares behind it. Structure changes and hole sprites come
 * here before the base code, which gives remote builds an extra effect and launchers their own
 * hole art.
 */
#include "CSlimeBoard.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/ClawCrane/CCShakeLayerAction.h"
#include "CSlimeBlock.h"
#include "CSlimeCityInfoPopUp.h"
#include "CSlimeMap.h"
#include "CSlimePlayer.h"
#include "CSlimeUIHud.h"
#include "SlimeRecords.h"
#include "screens/InGame/Popup/CSlimeWarningPopup.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/PosType.h"
#include "engine/Director.h"

using namespace slime;

namespace {

constexpr int8_t kHoleBlack = 1, kHoleWhite = 2;
constexpr int kHoleArt = 6;
constexpr int kLauncherHoleZ = 10;
constexpr SKILL_TYPE kNoPreviewSkill = static_cast<SKILL_TYPE>(99);

// The cast gives null for a square of another class, just as missing game data does, so callers
// cover both cases with one pointer test.
CSlimeBlock* slimeSquare(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSlimeBlock*>(data->getObjectBlock(index)) : nullptr;
}

// Missing game data counts as a board of 0 squares. Callers leave early on that, so the count is
// not used as a divisor while it is zero.
int boardSquares() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? static_cast<int>(data->getObjectBlocks().size()) : 0;
}

// Slots that CheckPlayer turns down are passed over, so a piece object left in such a slot does
// not occupy its square.
bool pieceOn(int square) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CObjectPlayer* piece = g_pObjPlayer ? g_pObjPlayer[slot] : nullptr;
        if (piece && helper->CheckPlayer(slot, false) && piece->getCurBlockNum() == square) return true;
    }
    return false;
}

}  // namespace

CSlimeBoard* CSlimeBoard::node() { return mapfactory::initialised(new (std::nothrow) CSlimeBoard()); }

CSlimeBoard* CSlimeBoard::createBoard(int kind) {
    CSlimeBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(kind)) {
        engine::logError("CSlimeBoard: the board of map kind %d was not built", kind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CSlimeBoard::~CSlimeBoard() = default;

CUIHud* CSlimeBoard::createUIHudByMap() { return CSlimeUIHud::creatUIHud(); }
CObjectPlayer* CSlimeBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CSlimePlayer::createPlayer(item, colour, slot);
}
CObjectBlock* CSlimeBoard::createObjectBlock(int mapKind, int index) { return CSlimeBlock::createBlock(mapKind, index); }
CCityInfoPopUp* CSlimeBoard::createCityInfoPopUp() { return CSlimeCityInfoPopUp::node(); }

// With -1 in these members UpdateSelectRgnNo gives up early, so the cursor cannot move before the
// first aim.
void CSlimeBoard::resetRange() { m_aimingLauncher = m_selectedSquare = m_rangeStart = m_rangeEnd = -1; }

bool CSlimeBoard::initBoard(int mapKind) {
    if (!CObjectBoard::initBoard(mapKind)) return false;
    // The squares exist once the base setup has succeeded, so this loop has to follow it.
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (auto* block = dynamic_cast<CSlimeBlock*>(square)) block->BLOCK_SLIME_BUILD_BASE(0, this);
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(kBoardFile, "game_bg_effect")) {
        glow->setPosition(engine::Vec2(0, 0));
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        // The order of -100 puts the backdrop behind the board's other children that have a higher
        // order. If the sprite cannot be loaded, setup still succeeds without it.
        addChild(glow, -100);
    }
    resetRange();
    return true;
}

void CSlimeBoard::BOARD_SET_STARTINFO(int, CStateMachine*, bool) {
    // The caller's arguments are dropped. The base runs with no delay and with this board as
    // sender, so the launchers can be set up right after it in the same call.
    CObjectBoard::BOARD_SET_STARTINFO(0, this, true);
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        auto* block = dynamic_cast<CSlimeBlock*>(square);
        if (block && block->IsSpecialRgn()) block->BLOCK_SLIME_LAUNCHER_INIT(0, this);
    }
}

// ---- the throw targets ----

CSlimeBoard::ThrowRule CSlimeBoard::throwRule(int itemType, int value) {
    // A building item is split by its value: 0 to 3 need unowned land, 4 needs land without a
    // landmark, and other values give RULE_NONE, which no square passes. An item type without a
    // case gets RULE_DEFAULT, which accepts any square.
    switch (itemType) {
    case FLYING_TYPE_BUILD_LANDMARK:
        if (value >= 0 && value <= 3) return RULE_BUILD;
        return value == 4 ? RULE_LANDMARK : RULE_NONE;
    case FLYING_TYPE_KINGSLIME: return RULE_KINGSLIME;
    case FLYING_TYPE_PWERFULMAGNET: return RULE_MAGNET;
    case FLYING_TYPE_PAINT_BOLL: return RULE_PAINT;
    default: return RULE_DEFAULT;
    }
}

bool CSlimeBoard::passesRule(ThrowRule rule, CObjectBlock* block) const {
    const stSTRUCT_INFO& info = block->getStructInfo();
    const bool land = block->getRgnType() == PosType_State;
    switch (rule) {
    case RULE_DEFAULT: return true;
    case RULE_BUILD: return land && info.bOwnerFlag == 0;
    case RULE_LANDMARK: return land && !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK);
    // The magnet may land on any square that is not a launcher.
    case RULE_MAGNET: return block->getRgnType() != PosType_FlyingCenter;
    // Paint needs a square owned by an enemy of the local player. Without a player record there is
    // no side to compare with, so nothing qualifies.
    case RULE_PAINT: {
        const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        return me && info.bOwnerFlag != 0 &&
               cInGameHelper::sharedClass()->checkEnemyBySvrPnum(info.OwnerServPNum, me->GetPlayerNum());
    }
    // A square with a piece on it is turned down, whoever the piece belongs to.
    case RULE_KINGSLIME: return !pieceOn(block->getBlockIndex());
    default: return false;
    }
}

// Walks the whole ring once from start, so squares outside the range also lose a target mark from
// an earlier aim. The range includes both ends and may wrap: with 32 squares, start 30 and end 2,
// targets are sought on 30, 31, 0, 1 and 2. A start off the board makes the walk begin at 0 with
// no target at all.
bool CSlimeBoard::ThrowBlockUp(int start, int end, int launcherSquare, int, int itemType, int value) {
    const int count = boardSquares();
    if (!CInGameData::getMapData() || count <= 0) return false;
    m_aimingLauncher = launcherSquare;
    m_rangeStart = start;
    m_rangeEnd = end;
    const ThrowRule rule = throwRule(itemType, value);
    bool inRange = start >= 0 && start < count;
    int square = inRange ? start : 0;
    for (int step = 0; step < count; ++step, square = square + 1 >= count ? 0 : square + 1) {
        CSlimeBlock* block = slimeSquare(square);
        const bool target = inRange && block && passesRule(rule, block);
        if (block) block->changeState(target ? kStateTarget : kStateNotTarget);
        // The range closes after the end square has been judged. Closing it earlier would leave
        // that square out.
        if (square == end) inRange = false;
    }
    // A building item of no known kind can never be aimed: the aim is answered as cancelled.
    return rule != RULE_NONE;
}

// ---- king slime ----

void CSlimeBoard::kingSlimeNextblockTint(int square) {
    const int count = boardSquares();
    if (count <= 0 || square < 0 || square >= count) return;
    bool past = false;
    for (int step = 0; step < count; ++step) {
        CSlimeBlock* block = slimeSquare((square + step) % count);
        if (!block) continue;
        // The dimming comes before the king slime test, so the marked square is not dimmed by its
        // own mark. From square 10 of 32 with the mark on 13, squares 14 to 31 and then 0 to 9 are
        // dimmed.
        if (past) block->changeState(kStateBeyondKing);
        if (block->getSlimeLevel() == kMarkKingSlime) {
            block->BLOCK_GAMEOVER_WARNING(0, this, 1);
            past = true;
        }
    }
}

void CSlimeBoard::BOARD_ARRIVAL_POSISTION(int delayMs, CStateMachine* sender, bool on, int square, bool reverse,
                                         bool extended, SKILL_TYPE skill) {
    CObjectBoard::BOARD_ARRIVAL_POSISTION(delayMs, sender, on, square, reverse, extended, skill);
    // The base has already had the call, delayed or not. The preview itself needs a call without
    // delay that switches the display on.
    if (delayMs > 0 || !on || skill == kNoPreviewSkill) return;
    const int count = boardSquares();
    CSlimeBlock* from = slimeSquare(square);
    // The ring arithmetic below uses the constant 32, so a board of another size gets no preview.
    if (!from || count != kBoardSquares) return;
    // iGateBlock counts from 1 and holds 0 for no gate: a value of 9 makes a forward preview start
    // from square 8. A reverse preview keeps the given square.
    if (!reverse && from->getStructInfo().iGateBlock != 0) square = from->getStructInfo().iGateBlock - 1;
    const int steps = extended ? 2 * kPreviewSteps : kPreviewSteps;
    bool metKing = false;
    for (int i = 1; i <= steps; ++i) {
        // Adding the ring size and taking the remainder again lifts a negative result back onto
        // the ring. Five steps back from square 3 give -2, whose remainder in C++ stays -2, and
        // adding 32 makes it 30.
        const int at = ((square + (reverse ? -i : i)) % kBoardSquares + kBoardSquares) % kBoardSquares;
        CSlimeBlock* block = slimeSquare(at);
        if (!block) continue;
        // An extended preview looks 24 steps ahead and greys just the even ones. The test stands
        // before the mark check, so the king slime's own square is not greyed.
        if (metKing && (!extended || i % 2 == 0)) block->changeState(kStatePreviewGrey);
        if (block->getSlimeLevel() != kMarkKingSlime) continue;
        metKing = true;
        block->BLOCK_GAMEOVER_WARNING(0, this, 1);
        CStateMachine* scene = stageScene();
        CSlimeWarningPopup* popup = scene ? CSlimeWarningPopup::node() : nullptr;
        if (popup && popup->initSlimeWarningPopup(2)) scene->addChildWithZorderTag(popup, kPopupZ, kTagWarning);
    }
}

// ---- launcher-wide operations ----

void CSlimeBoard::BOARD_CHAGE_RULE_EFFECT() {
    if (!CSlimeMap::getMapProcess()) return;
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        auto* block = dynamic_cast<CSlimeBlock*>(square);
        if (block && block->IsSpecialRgn()) block->BLOCK_CHANGE_RULE_EFFECT();
    }
}

void CSlimeBoard::updateTurnChange(int) { deleteTourEffect(); }

void CSlimeBoard::deleteTourEffect() {
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (auto* block = dynamic_cast<CSlimeBlock*>(square)) block->BLOCK_SLIME_EFFECT_WORLDTOUR_DELETE();
}

void CSlimeBoard::deleteUseItemEffect(int itemType) {
    for (int i = 0; i < kBoardSquares; ++i) {
        CSlimeBlock* block = slimeSquare(i);
        if (!block || block->getItemType() != itemType || !getChildByTag(kTagEquip + block->getSide())) continue;
        block->BLOCK_SLIME_USE_EFFECT();
    }
}

int CSlimeBoard::buildingCount(int square) const {
    CInGameData* data = CInGameData::instanceIfAny();
    CObjectBlock* block = data && CInGameData::getMapData() ? data->getObjectBlock(square) : nullptr;
    if (!block) return -1;
    const stSTRUCT_INFO& info = block->getStructInfo();
    if (info.bOwnerFlag == 0) return 0;
    // A landmark is answered before the count, so the kinds below it do not affect the result.
    if (CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK)) return 5;
    int built = 0;
    for (int kind = 0; kind < PROPERTY_LANDMARK; ++kind)
        if (CObjectBlock::IsStructBuild(info, kind)) ++built;
    return built;
}

int CSlimeBoard::UpdateSelectRgnNo(int a, int b, int count) {
    CSlimeBlock* launcher = slimeSquare(m_aimingLauncher);
    if (!launcher || count <= 0 || m_rangeStart < 0 || m_rangeEnd < 0) return -1;
    const int side = launcher->getSide();
    // Sides 0 and 3 turn the direction round: there b >= a moves the cursor back by one, while on
    // the other sides it moves forward.
    const bool backSide = side == 0 || side == 3;
    const int step = ((b >= a) == backSide) ? -1 : 1;
    // The first move counts from the range start, as no square has been selected yet.
    const int from = m_selectedSquare < 0 ? m_rangeStart : m_selectedSquare;
    const int next = ((from + step) % count + count) % count;
    const bool wraps = m_rangeStart > m_rangeEnd;
    // A range that passes square 0 is made of two stretches, hence the "or". For 30 to 2 on 32
    // squares, square 0 is inside because it is not above 2. A step out of the range stops at the
    // end it was heading for: from 2 forward gives 3, which is outside, so the cursor stays on 2.
    const bool inside = wraps ? (next >= m_rangeStart || next <= m_rangeEnd) : (next >= m_rangeStart && next <= m_rangeEnd);
    m_selectedSquare = inside ? next : (step > 0 ? m_rangeEnd : m_rangeStart);
    return m_selectedSquare;
}

void CSlimeBoard::shakeBoard() {
    const engine::Size size = engine::Director::getInstance()->getLogicalWorldSize();
    if (engine::Sequence* shake = CCShakeLayerAction::action(engine::Vec2(size.width / 2, size.height / 2 - 10), 10, 3))
        runAction(shake);
}

// ---- structures and holes ----

void CSlimeBoard::changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) {
    CSlimeMap* map = CSlimeMap::getMapProcess();
    if (map && map->getRemoteBuildBlock() == square) {
        // The note is cleared before the effect starts, so a later change of the same square takes
        // the normal path.
        map->setRemoteBuildBlock(-1);
        if (CSlimeBlock* block = slimeSquare(square)) {
            int startMs = 0;
            block->BLOCK_REMOTE_BUILD_EFFECT(delayMs, this, &startMs);
            // The effect's start time is added to the caller's delay, so the structure changes
            // when the effect has reached that point: 200 and a startMs of 300 make 500.
            delayMs += startMs;
        }
    }
    CObjectBoard::changeStructMsg(square, unused, newInfo, delayMs, cause);
}

// Returns false for a square that is not a launcher, and the caller then leaves the sprite to the
// base. The square's hole state picks the file and the sprite's tag picks the scene, so
// tagBLACKHOLE_LOOP leads to blackhole_6_b. If either finds no match, or the art cannot be loaded,
// the given sprite is shown instead.
bool CSlimeBoard::launcherHole(CCZqSpriteACT* sprite, int square, bool black) {
    CSlimeBlock* block = slimeSquare(square);
    if (!block || !block->IsSpecialRgn()) return false;
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int8_t state = black ? kHoleBlack : kHoleWhite;
    const char* file = info.cBlackHole == state ? kLuckyItemSprFile : info.cSandHell == state ? kBlackOutSprFile : nullptr;
    const int tag = sprite->getTag();
    const char* pattern = nullptr;
    if (tag == tagBLACKHOLE_START) pattern = "blackhole_%d_a";
    else if (tag == tagBLACKHOLE_LOOP) pattern = "blackhole_%d_b";
    else if (tag == tagWHITEHOLE_START) pattern = "whitehole_%d_a";
    else if (tag == tagWHITEHOLE_LOOP) pattern = "whitehole_%d_b";
    char scene[32];
    std::snprintf(scene, sizeof scene, pattern ? pattern : "", kHoleArt);
    CCZqSpriteACT* art = file && pattern ? CCZqSpriteACT::spriteMultiSceneWithFile(file, scene) : nullptr;
    CCZqSpriteACT* shown = art ? art : sprite;
    if (art) {
        art->setPosition(block->getBlockPositionByPlayer());
        art->setVisible(sprite->isVisible());
        if (tag == tagBLACKHOLE_START) {
            // Played once; its end hands over to the loop as the base's start does.
            art->playEndTarget(this, &CObjectBoard::callbackBlackholeEffchange);
            art->playAnimation();
        } else {
            art->aniSetPlayLoop(true);
            // Hidden art is set to loop but is not started here.
            if (sprite->isVisible()) art->playAnimation();
            if (tag == tagWHITEHOLE_START) art->playEndTarget(this, &CObjectBoard::callbackWhiteholeEffchange);
        }
    }
    // The art takes over the sprite's tag, so a lookup by that tag finds whichever of the two is
    // shown.
    addChild(shown, block->getBaseZorder() + kLauncherHoleZ, tag);
    block->reOrderBlockEffect(shown);
    // The order is set once more after reOrderBlockEffect, so the launcher's value is the one that
    // stands.
    shown->setLocalZOrder(block->getBaseZorder() + kLauncherHoleZ);
    return true;
}

void CSlimeBoard::AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) {
    if (!sprite) return;
    if (launcherHole(sprite, square, true)) return;
    CObjectBoard::AddBlackHoleEffect(sprite, square);
}

void CSlimeBoard::AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) {
    if (!sprite) return;
    if (launcherHole(sprite, square, false)) return;
    CObjectBoard::AddWhiteHoleEffect(sprite, square);
}
