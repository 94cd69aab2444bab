/*
 * Runs one square of the board as a state machine: its art, structures, ownership tests and
 * lasting effects. State 0 sets the square up through initBlock, raises it and goes on to state 1;
 * later states tint, fade or move it. m_structInfo is the record that the picture follows: Execute
 * compares it at intervals with what is already shown and changes the difference, while refresh
 * tears the structures down and builds them again. Structures and many effects are found again by
 * tags derived from m_baseZorder and m_frontZorder, so those two values must not change while such
 * children exist.
 */
#include "CObjectBlock.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/ZqSprite.h"

int CObjectBlock::m_AttackerSvrPNum = 0;
int CObjectBlock::m_AttackGKNum = 0;
int CObjectBlock::m_AttackUserNum = 0;
int CObjectBlock::m_MyRgnNum = 0;
int CObjectBlock::m_TargetRgnNum = 0;
int CObjectBlock::m_targetServerPNum = 0;
uint8_t CObjectBlock::m_AttackFlag = 0;
uint8_t CObjectBlock::m_bChangeCity = 0;

namespace {

constexpr int kSelectActionTag = 100;

const stMapRgnInfo* mapRgn(int mapKind) {
    cGlobal* global = gGlobal;
    const CRgnInfo* rgn = global ? global->getRgnInfo() : nullptr;
    return rgn ? rgn->GetMapRgnInfo(mapKind) : nullptr;
}

// The square's region record for the room's seed, or null.
const stRgnInfo* rgnRecord(int mapKind, int index) {
    const stMapRgnInfo* map = mapRgn(mapKind);
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    if (!map || !room) return nullptr;
    const int seed = room->seedType;
    if (seed < 0 || seed >= RGN_SEED_COUNT || index < 0 || index >= RGN_MAX_SQUARES) return nullptr;
    return &map->stBlock[seed][index];
}

// Max_PosType stands for "no record", so a missing region table, room or square simply fails the
// comparisons with real types in the callers.
int posTypeOf(int mapKind, int index) {
    const stRgnInfo* record = rgnRecord(mapKind, index);
    return record ? record->iPosType : Max_PosType;
}

std::string trimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The map kind and index are set after init, so init cannot use them. Whatever depends on them
// waits for initBlock, which state 0 runs.
CObjectBlock* CObjectBlock::createBlock(int mapKind, int index) {
    auto* block = new CObjectBlock();
    if (!block->init()) {
        block->release();
        return nullptr;
    }
    block->m_mapKind = mapKind;
    block->m_index = index;
    block->autorelease();
    return block;
}

bool CObjectBlock::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(engine::Size(1280, 825));
    setTouchEnabled(true);
    setTouchMode(TouchMode::ONE_BY_ONE);
    m_decoEnabled = false;
    m_blackHoleOffset = engine::Vec2();
    m_whiteHoleOffset = engine::Vec2();
    return true;
}

CObjectBlock::~CObjectBlock() { engine::safeRelease(m_blockSprite); }

// ---- index rules ----

const char* CObjectBlock::multiSceneName(int index, int bpl) {
    static const char* const corners[4] = {"nObjBlockB", "nObjBlockL", "nObjBlockT", "nObjBlockR"};
    static const char* const sides[4] = {"nObjBlockLB", "nObjBlockLT", "nObjBlockRT", "nObjBlockRB"};
    // The side picks the entry and the corner test picks the table: side 1 gives "nObjBlockL" for
    // a corner and "nObjBlockLT" otherwise. A side outside 0-3 gives null, which the caller turns
    // into an empty scene name.
    const int side = sideOf(index, bpl);
    if (side < 0 || side > 3) return nullptr;
    return isCorner(index, bpl) ? corners[side] : sides[side];
}

engine::Vec2 CObjectBlock::sideOffset(int side) {
    static const engine::Vec2 offsets[4] = {{54, 45}, {54, 60}, {79, 61}, {79, 49}};
    return side >= 0 && side < 4 ? offsets[side] : engine::Vec2();
}

void CObjectBlock::setBlockSprite(CCZqSprite* sprite) {
    // Setting the same sprite again must do nothing: the steps below would remove and release it
    // before it is retained, which could destroy it. The square holds a reference of its own
    // besides the one it has as parent.
    if (sprite == m_blockSprite) return;
    if (m_blockSprite) {
        m_blockSprite->removeFromParentAndCleanup(true);
        m_blockSprite->release();
    }
    m_blockSprite = sprite;
    if (!sprite) return;
    sprite->retain();
    if (!sprite->getParent()) addChild(sprite);
}

engine::Vec2 CObjectBlock::getBlockCenterByBlock() {
    engine::Vec2 base = m_blockSprite ? m_blockSprite->getPosition() : engine::Vec2();
    // Squares along a side use a fixed offset, but a corner is measured from its art. After
    // initBlock the sprite stands at minus the box's origin, so the two cancel out: origin (300,
    // 200) and size 160 by 120 give -300 + 300 + 80 = 80 and -200 + 200 + 60 = 60. A corner
    // without a box falls back to the sprite's position.
    if (!isCorner(m_index, m_lineBlockNum)) return base + sideOffset(m_side);
    engine::Rect box;
    if (m_blockSprite && m_blockSprite->aniGetBoundingRect(&box, false))
        return engine::Vec2(base.x + box.origin.x + box.size.width / 2, base.y + box.origin.y + box.size.height / 2);
    return base;
}

engine::Vec2 CObjectBlock::getBlockCenterByBoard() { return getPosition() + getBlockCenterByBlock(); }

// Pieces stand on the centre of the art's "<bound>character" rectangle; art without one puts
// them on the square's centre.
engine::Vec2 CObjectBlock::getBlockPositionByPlayer() {
    const engine::Vec2& character = m_anchors[kAnchorCharacter];
    if (character == engine::Vec2()) return getBlockCenterByBoard();
    return getPosition() + character;
}

engine::Vec2 CObjectBlock::getBlockPositionByPlayerOrigin() {
    const engine::Vec2& character = m_anchors[kAnchorCharacter];
    // Where a piece stands while the square rests (not raised).
    if (character == engine::Vec2()) return getPosition() + getBlockCenterByBlock();
    return m_anchors[kAnchorBase] + character;
}


// ---- life cycle ----

void CObjectBlock::GetInitBlockMultiSceneSprInfo(ZqString& file, ZqString& multiScene) {
    file = ZqString(kSprFile);
    const char* name = multiSceneName(m_index, m_lineBlockNum);
    multiScene = ZqString(name ? name : "");
}

void CObjectBlock::initBlock() {
    m_disease = m_blackOut = m_yellowSand = m_sandStorm = CounterEffect();
    m_festivalKeep = nullptr;
    m_festivalOff = false;
    m_tollText = m_multiText = nullptr;
    m_toll = 0;
    m_multiple = 1.0f;
    m_saveTax = 0;
    m_resortLevel = 0;
    m_baseCampHp = 0;
    m_selected = false;
    m_mustSellPopup = nullptr;
    m_pressed = false;
    m_frameCounter = 0;
    m_gateKeep = nullptr;
    m_paintType = m_paintOwner = m_paintCount = 0;
    std::memset(&m_structInfo, 0, sizeof(m_structInfo));

    // The user data, when set, points to an int with the blocks per line. It has to be read first,
    // because the side, the corner test and the scene name below all depend on it.
    if (const void* data = getUserData()) m_lineBlockNum = *static_cast<const int*>(data);
    m_side = sideOf(m_index, m_lineBlockNum);

    ZqString file, multiScene;
    GetInitBlockMultiSceneSprInfo(file, multiScene);
    m_multiScene = multiScene;
    if (activityFromMultiScene(file.c_str(), multiScene.c_str())) {
        if (CCZqSpriteACT* sprite = getActivitySpr(ZqString("activity_Idle"))) {
            sprite->setScene(m_index, true);
            setBlockSprite(sprite);
            engine::Rect box;
            // The art is drawn where its scene places it on the board: the sprite moves back
            // by the box's origin and the square node takes that place (150 below, until raised).
            if (sprite->aniGetBoundingRect(&box, false)) {
                // With a box origin of (300, 400) the sprite goes to (-300, -400) and the node to
                // (300, 250), as kRaise is 150. State 0 then adds kRaise again, which brings the
                // node to 400 and the art to its drawn place.
                sprite->setPosition(-box.origin.x, -box.origin.y);
                setPosition(box.origin.x, box.origin.y - kRaise);
            }
        }
    } else {
        engine::logError("CObjectBlock %d: no square art \"%s\" in %s", m_index, multiScene.c_str(), file.c_str());
    }
    initBlockObjPosition();

    const int posType = posTypeOf(m_mapKind, m_index);
    // These are the defaults by square type. SetTextColor has to come after them, since it
    // overwrites the colour just when a valid record exists.
    const uint8_t grey[4] = {142, 145, 145, 255}, warm[4] = {255, 240, 195, 255};
    std::memcpy(m_textColor, posType == PosType_Tour || posType == PosType_Beach ? grey : warm, 4);
    SetTextColor(m_mapKind, m_index);
}

bool CObjectBlock::parseTextColor(const char* text, uint8_t out[4]) {
    if (!text) return false;
    const std::string all(text);
    int values[5];
    int count = 0;
    size_t start = 0;
    // The limit includes the end of the text, so that a trailing comma still yields an empty
    // token: "1,2,3," reaches start 6, equal to its size, and is refused. "255, 240,195,255" gives
    // four trimmed tokens and passes. Four numbers from 0 to 255 are required, and out is not
    // written until all have been checked.
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        const std::string token = trimBlanks(all.substr(start, comma - start));
        if (count == 5) return false;
        char* end = nullptr;
        const long v = std::strtol(token.c_str(), &end, 10);
        if (token.empty() || *end != '\0' || v < 0 || v > 255) return false;
        values[count++] = int(v);
        start = comma + 1;
    }
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(values[i]);
    return true;
}

void CObjectBlock::SetTextColor(int mapKind, int index) {
    // The in-game helper holds the region colour records; a square without one keeps its colour.
    applyTextColorRecord(cInGameHelper::sharedClass()->GetRgnColorInfo(mapKind, index));
}

void CObjectBlock::applyTextColorRecord(const stRgnColorInfo* record) {
    if (!record) return;
    // One byte longer than the field and zeroed, so a field filled to its last byte without a
    // terminator still ends properly.
    char text[sizeof(record->szTextColor) + 1] = {};
    std::memcpy(text, record->szTextColor, sizeof(record->szTextColor));
    uint8_t colour[4];
    if (parseTextColor(text, colour)) std::memcpy(m_textColor, colour, 4);
}

void CObjectBlock::Enter() {
    const int state = getState();
    switch (state) {
    case 0:
        initBlock();
        setPositionY(getPositionY() + kRaise);
        changeState(1);
        if (m_mapKind == 4 && posTypeOf(m_mapKind, m_index) == PosType_Gate) {
            if (CCZqSpriteACT* gate = getEffectKeepSpr(ZqString("gate"), 0, -1)) addChild(gate, m_baseZorder);
        }
        return;
    case 1:
        // State 1 is the resting state and undoes what others did to tint, opacity and position. A
        // square that is not on a board yet skips this.
        if (!hasParentBoard()) return;
        blockOpacityNormal(0.25f);
        blockTintNormal(0.25f);
        if (m_festivalKeep) m_festivalKeep->runAction(engine::FadeTo::create(0.5f, 255));
        blockPosOrigin();
        return;
    case 19:
        // The must-sell bubble over the square shows its sell price until the state ends.
        m_selected = false;
        rebuildMustSellPopup();
        blockUp(true, false);
        return;
    case 20:
        if (m_blockSprite) m_blockSprite->stopActionByTag(kSelectActionTag);
        // The square is greyed and lowered in emphasis: the festival effect drops to opacity 64
        // here and gets back to 255 when state 1 is entered.
        blockTint(0.25f, 128, 128, 128, true);
        blockPosOrigin();
        if (m_festivalKeep) m_festivalKeep->runAction(engine::FadeTo::create(0.5f, 64));
        return;
    case 22:
    case 23:
    case 27:
    case 30:
        blockOpacityNormal(0.25f);
        blockTintNormal(0.25f);
        blockUp(true, false);
        return;
    case 3:
    case 10:
    case 11:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
        blockUp(false, false);
        return;
    case 14:
        blockUp(true, true);
        return;
    case 31:
    case 32:
        return;
    default:
        // States without a case of their own, such as 2 or 36, end here; a number outside 0-36
        // leaves the square as it is.
        if (state >= 0 && state <= 36) blockUp(true, false);
        return;
    }
}

void CObjectBlock::Exit() {
    // The bubble belongs to state 19 alone, so it is removed on the way out and the pointer
    // cleared, ready for the next entry to build a new one.
    if (getState() == 19) {
        if (m_mustSellPopup) {
            m_mustSellPopup->removeFromParentAndCleanup(true);
            m_mustSellPopup = nullptr;
        }
        m_selected = false;
    }
    if (GetIsShowPossibleSelectBlockMark()) BLOCK_DELETE_EFFECT_POSSIBLE_SELECT_MARK();
}

void CObjectBlock::Execute() {
    if (++m_frameCounter > kFrameWrap) m_frameCounter = 0;
    // The work below is done on one call in ten: after initBlock has zeroed the counter, on calls
    // 10, 20 and so on. It is also limited to five states, so a change of the record during
    // another state shows once the square is back in one of these.
    if (m_frameCounter % 10 != 0) return;
    const int state = getState();
    if (state != 1 && state != 3 && state != 24 && state != 31 && state != 32) return;

    checkPaint();
    const stMapRgnInfo* map = mapRgn(m_mapKind);
    if (map && map->iTravelPos == m_index) removeIdleSpaceship();
    if (map && map->iIslandPos == m_index) BLOCK_DELETE_EFFECT_ISLAND(0, this);
    const int posType = posTypeOf(m_mapKind, m_index);
    if ((posType == PosType_Tour || posType == PosType_Beach) && board()) {
        if (m_structInfo.bOwnerFlag != 0) {
            if (!board()->getChildByTag(kTagResortWave)) {
                char scene[32];
                // Scene numbers start at 1 while sides start at 0: side 0 plays "wave_1" on a Tour
                // square and "wave_1_p" on a Beach square.
                std::snprintf(scene, sizeof scene, posType == PosType_Tour ? "wave_%d" : "wave_%d_p", m_side + 1);
                if (auto* wave = CCZqSpriteACT::spriteWithFile("spr/GameStructResort0.zqspr")) {
                    wave->setSceneWithName(scene, true);
                    wave->setOpacity(0);
                    wave->runAction(engine::FadeTo::create(0.5f, 255));
                    board()->addChild(wave, m_baseZorder, kTagResortWave);
                }
            }
        } else {
            board()->removeChildByTag(kTagResortWave, true);
        }
    }
    if (m_structInfo.bFestivalFlag == 0 && m_structInfo.bMonopolyFlag == 0) removeChildByTag(kTagFestivalKeep, true);
    if (map && map->iTaxPos == m_index) updateSaveTax();
    updateBlockTollsText();
    updateBlockMultiplesText();
    // The pointer keeps the effect from being created again on each pass, and m_festivalOff holds
    // it back while the flag is set. Removal waits until both the festival and the monopoly flag
    // are zero, because m_festivalKeep can also hold the monopoly's sprite.
    if (m_structInfo.bFestivalFlag != 0 && !m_festivalOff) {
        if (!m_festivalKeep) {
            m_festivalKeep = GetFestivalKeepSprite();
            if (m_festivalKeep) addChild(m_festivalKeep, m_frontZorder + 2, m_frontZorder + 2);
        }
    } else if (m_structInfo.bFestivalFlag == 0 && m_structInfo.bMonopolyFlag == 0) {
        RemoveFestivalEffect();
    }
    updateCounterEffect(m_disease, m_structInfo.cDiseaseWideCnt, "Buff_Sickness", "sickness", 156, 206, 140, 30);
    updateCounterEffect(m_blackOut, m_structInfo.cBlackOutCnt, "Buff_BlackOut", "blackout", 90, 90, 90, 28);
    updateCounterEffect(m_yellowSand, m_structInfo.cYellowSandCnt, "Buff_YellowDust", "Yellow", 198, 156, 8, 29);
    // On map kind 5 the boss counter borrows the art, tint and alarm of the yellow sand. It has
    // its own CounterEffect, so the two counts start and end independently.
    if (m_mapKind == 5)
        updateCounterEffect(m_sandStorm, m_structInfo.cBossCounterCnt, "Buff_YellowDust", "Yellow", 198, 156, 8, 29);
}

// The spaceship waits on the space-travel square only while a piece stands there or travels.
void CObjectBlock::removeIdleSpaceship() {
    engine::Node* parent = board();
    if (!parent) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
        if (!piece) continue;
        if (helper->CheckPlayer(slot, false) && piece->getCurBlockNum() == m_index) return;
        // A piece whose current square differs from its walk target is still on the move, so the
        // ship stays. The front and back parts are removed once no slot gives a reason to keep
        // them.
        if (piece->getCurBlockNum() != piece->getWalkTarget()) return;
    }
    parent->removeChildByTag(GetTagSpaceTravelFront(), true);
    parent->removeChildByTag(GetTagSpaceTravelBack(), true);
}

// The tax saved on the tax square shows as the board's bubble and a pile of money there.
void CObjectBlock::updateSaveTax() {
    auto* stage = dynamic_cast<CObjectBoard*>(board());
    const int64_t saved = m_structInfo.tSaveTaxMoney;
    // m_saveTax is the amount last shown. It is left alone while the bubble is suppressed, so the
    // difference remains and a later pass shows the new amount.
    if (!stage || saved == m_saveTax || stage->getSaveTaxBubbleSuppressed()) return;
    m_saveTax = saved;
    const int flyTag = m_frontZorder;
    stage->removeChildByTag(flyTag, true);
    if (saved <= 0) {
        stage->closeSaveTaxBubble();
        return;
    }
    if (CCZqSpriteACT* bubble = stage->openSaveTaxBubble(getBlockCenterByBoard()))
        if (CCZqFont* money = bubble->getControlAsCCZqFont("<text>money"))
            money->setText(cUtil::NumToMoney(saved).c_str());
    if (CCZqSpriteACT* fly = CCZqSpriteACT::spriteWithFile("spr/GameEffectFlyMoneyAni.zqspr")) {
        fly->setScene(CObjectBoard::GetEffectFlyMoneySprClass5(saved, true) + 238, true);
        fly->setPosition(getBlockCenterByBoard() + engine::Vec2(0, 25));
        stage->addChild(fly, m_baseZorder, flyTag);
    }
}

void CObjectBlock::updateCounterEffect(CounterEffect& effect, int counter, const char* keepName, const char* aniPrefix,
                                       uint8_t r, uint8_t g, uint8_t b, int alarmKind) {
    // Work is done on a change of the count. From 0 to 3 the square is tinted, gets its lasting
    // effect and plays the opening scenes; from 3 to 2 it is just tinted again; from 1 to 0 the
    // lasting effect fades, the closing scene plays, the tint goes back to white and an alarm is
    // raised. On side 1 the opening scenes of "sickness" are "sickness_2_a" and "sickness_2_b".
    if (counter == effect.last) return;
    const int was = effect.last;
    effect.last = counter;
    char scene[48];
    auto play = [&](const char* suffix) {
        std::snprintf(scene, sizeof scene, "%s_%d_%s", aniPrefix, m_side + 1, suffix);
        if (auto* sprite = CCZqSpriteACT::spriteWithFile("spr/GameEffectBlackOut.zqspr")) {
            sprite->setSceneWithName(scene, true);
            addChild(sprite, m_frontZorder);
        }
    };
    if (counter != 0) {
        blockTint(0.5f, r, g, b, true);
        if (!effect.keep) {
            effect.keep = getEffectKeepSpr(ZqString(keepName), 0, -1);
            if (effect.keep) addChild(effect.keep, m_frontZorder + 1);
        }
        if (was == 0) {
            play("a");
            play("b");
            if (std::strcmp(aniPrefix, "Yellow") == 0) play("on");
        }
        return;
    }
    if (effect.keep) {
        // The node fades and removes itself. The pointer is dropped at once, so a count that
        // starts again during the fade gets a new effect instead of the dying one.
        effect.keep->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 0), engine::DelayTime::create(0.1f),
                                                        engine::RemoveSelf::create(true), nullptr));
        effect.keep = nullptr;
    }
    play("c");
    blockTint(0.5f, 255, 255, 255, true);
    BLOCK_ALARM(0, this, alarmKind, 4000);
}

void CObjectBlock::refresh() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int ownerSlot = helper ? helper->GetPNum_ByServPN(m_structInfo.OwnerServPNum) : -1;
    cPlayer* owner = helper && helper->CheckPlayer(ownerSlot, false) ? helper->GetPlayerInfo(ownerSlot) : nullptr;
    // Mode 4 takes the structures away without an end effect, and they come back at once from the
    // record in the owner's colour. If the owner cannot be found, the structures stay as they are;
    // the square goes to state 1 in both cases.
    if (owner) {
        for (int offset : {kTagLand, kTagVilla, kTagBuilding, kTagHotel, kTagLandmark})
            manageStruct("", m_baseZorder + offset, 0, false, 4, -1);
        rebuildFromRecord(owner->GetPlayerColorIndex());
    }
    changeState(1);
}

void CObjectBlock::rebuildFromRecord(int colour) {
    const stSTRUCT_INFO& s = m_structInfo;
    // A landmark stands alone. Otherwise hotel, building and villa can stand together, and the
    // plain land marker is built when none of the three is there.
    if (IsStructBuild(s, PROPERTY_LANDMARK)) {
        BLOCK_BUILD_LANDMARK(GetRefreshLandMarkDelay(), this, colour, 4);
    } else {
        const bool hotel = IsStructBuild(s, PROPERTY_HOTEL), building = IsStructBuild(s, PROPERTY_BUILDING),
                   villa = IsStructBuild(s, PROPERTY_VILLA);
        if (hotel) BLOCK_BUILD_HOTEL(0, this, colour, 4);
        if (building) BLOCK_BUILD_BUILDING(0, this, colour, 4);
        if (villa) BLOCK_BUILD_VILLA(0, this, colour, 4);
        if (!hotel && !building && !villa && IsStructBuild(s, PROPERTY_LAND)) BLOCK_BUILD_LAND(0, this, colour, 4);
    }
    // These nodes hang on the board, not on the square, so the tag carries the index: square 5
    // owns 5583, 5616, 5649 and 5682. The bases are 33 apart, which keeps the four ranges separate
    // for indices 0-32.
    if (engine::Node* b = board())
        for (int base : {5578, 5611, 5644, 5677}) b->removeChildByTag(m_index + base, true);
    removeChildByTag(kTagFestivalKeep, true);
    m_festivalKeep = nullptr;
    CCZqSpriteACT* keep = nullptr;
    if (s.bFestivalFlag != 0) keep = s.bMonopolyFlag != 0 ? GetMonopolyWithFestivalKeepSprite() : GetFestivalKeepSprite();
    else if (s.bMonopolyFlag != 0) keep = GetMonopolyKeepSprite();
    if (keep) {
        addChild(keep, m_frontZorder + 2, kTagFestivalKeep);
        m_festivalKeep = keep;
    }
    BLOCK_DELETE_FESTIVAL_OLYMPIC(0, this);
    if (s.bFestivalFlag != 0 && s.cOlympicCnt != 0) BLOCK_OPEN_BIGFESTIVAL(0, this);
    else if (s.bFestivalFlag != 0) BLOCK_OPEN_FESTIVAL(0, this);
    else if (s.cOlympicCnt != 0) BLOCK_OPEN_OLYMPIC(0, this);
    BlockEffectTollMultiStealLockLogic(3);
    if (s.cLandMarkLevel != 0) {
        if (s.bFestivalFlag != 0) BLOCK_OPEN_ATTACK_AND_FESTIVAL(0, this, s.cLandMarkLevel);
        else BLOCK_OPEN_ATTACK_INCREASE(0, this, s.cLandMarkLevel);
    }
    if (m_mapKind == 5 && posTypeOf(m_mapKind, m_index) == PosType_Top) {
        manageStruct("Tower", m_baseZorder + kTagTower, 0, false, 4, -1);
        manageStruct("Tower", m_baseZorder + kTagTower, 0, true, 4, s.bOwnerFlag != 0 ? colour : -1);
    }
}

// ---- ownership ----

bool CObjectBlock::isSrvPNumProperty(int serverPnum) const {
    // The flag has to be tested as well, because a zeroed record holds owner number 0, which would
    // otherwise match the player with server number 0.
    return m_structInfo.bOwnerFlag != 0 && m_structInfo.OwnerServPNum == serverPnum;
}

namespace {
// slot is a local seat 0-3 and ownerServ a server number, so the owner is translated to a seat
// first. The same seat counts as the same side; different seats do so just when the room's team
// flag is 1 and the team numbers agree. With needRecords set, both player records and the room
// must exist, even for the player's own seat.
bool sameSideOf(int slot, int ownerServ, bool needRecords) {
    if (slot < 0 || slot > 3) return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper) return false;
    const int ownerSlot = helper->GetPNum_ByServPN(ownerServ);
    if (ownerSlot < 0 || ownerSlot > 3) return false;
    cPlayer* mine = helper->CheckPlayer(slot, false) ? helper->GetPlayerInfo(slot) : nullptr;
    cPlayer* theirs = helper->CheckPlayer(ownerSlot, false) ? helper->GetPlayerInfo(ownerSlot) : nullptr;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    if (needRecords && (!mine || !theirs || !room)) return false;
    if (ownerSlot == slot) return true;
    return room && room->cTeamFlag == 1 && mine && theirs && mine->GetTeamNum() == theirs->GetTeamNum();
}
}  // namespace

bool CObjectBlock::isPumProperty_IncludeTeam(int slot) const {
    if (m_structInfo.bOwnerFlag == 0) return false;
    return sameSideOf(slot, m_structInfo.OwnerServPNum, false);
}

// Back-owner types 1, 3 and 4 replace the recorded owner. With owner 0 and back owner 2, type 3
// gives 2, while type 2 gives 0.
int CObjectBlock::getEffectiveOwnerServPNum() const {
    const uint8_t kind = m_structInfo.bBackOwnerType;
    return kind == 1 || kind == 3 || kind == 4 ? m_structInfo.bBackOwnerPNum : m_structInfo.OwnerServPNum;
}

bool CObjectBlock::isPumProperty_IncludeTeam_Paint(int slot) const {
    if (m_structInfo.bOwnerFlag == 0) return false;
    return sameSideOf(slot, getEffectiveOwnerServPNum(), true);
}

// ---- structures ----

void CObjectBlock::manageStruct(const char* name, int tag, int scene, bool add, int mode, int colour) {
    engine::Node* old = getChildByTag(tag);
    const bool landmark = name && std::strcmp(name, "LandMark") == 0;
    if (!add) {
        if (!old) return;
        // The position is read before the removal, which may destroy the node, so that the end
        // effect can play in the same place.
        const engine::Vec2 where = old->getPosition();
        removeChild(old, true);
        // Mode 4 or an empty name removes silently. Mode 1 plays the end effect and other modes
        // the release effect, which mode 3 runs at speed 0.3.
        if (mode != 4 && name && name[0]) {
            CCZqSpriteACT* end =
                mode == 1 ? getEffectEndSpr(ZqString(name), scene, colour) : getEffectReleaseSpr(ZqString(name), scene, colour);
            if (end) {
                if (mode == 3) end->aniSetSpeed(0.3f);
                end->setPosition(where);
                addChild(end, tag);
            }
        }
        if (m_structInfo.bOwnerFlag == 0) RemoveFestivalEffect();
        return;
    }
    // Adding replaces whatever has the tag, and it does so before the name is checked, so an empty
    // name leaves the place empty.
    if (old) removeChild(old, true);
    if (!name || !name[0]) return;
    int useScene = scene;
    if (landmark && m_mapKind == 4 && m_nightLandmark) useScene = scene + 97;
    CCZqSpriteACT* sprite = nullptr;
    // Modes 4, 7 and 8 show the standing art at once. Other modes play the start effect and fall
    // back to the standing art when there is none.
    if (mode == 4 || mode == 7 || mode == 8) {
        sprite = getEffectKeepSpr(ZqString(name), useScene, colour);
    } else {
        sprite = getEffectStartSpr(ZqString(name), useScene, colour);
        if (!sprite) sprite = getEffectKeepSpr(ZqString(name), useScene, colour);
    }
    if (!sprite) return;
    const bool resort = std::strncmp(name, "Resort", 6) == 0;
    sprite->setScale(!landmark && !resort && m_mapKind == 0 ? 1.3f : 1.0f);
    sprite->setPosition(onSquare(getAnchor(0)));
    addChild(sprite, tag, tag);
    if (landmark) {
        setLandMarkColor(sprite, colour, MAX_BLOCK_MUM_REAL);
        if (getState() == 20 || m_structInfo.bDisable != 0) sprite->runAction(engine::TintTo::create(0.25f, 128, 128, 128));
        else sprite->runAction(engine::TintTo::create(0.25f, 255, 255, 255));
    }
    if (m_structInfo.bFestivalFlag != 0 && !getChildByTag(m_frontZorder + 2)) BLOCK_OPEN_FESTIVAL(0, this);
}

void CObjectBlock::changeStructColor(int colour) {
    struct Kind {
        int offset;
        const char* name;
        int scene;
    };
    // The scene depends on the kind: colour 2 gives scene 4 for land and 12 for villa, building
    // and hotel. The landmark's scene follows the square instead, index 5 giving 4, so its colour
    // is applied separately after the swap.
    const Kind kinds[] = {{kTagLand, "Land", colour * 2},
                          {kTagVilla, "Villa", colour * 6},
                          {kTagBuilding, "Building", colour * 6},
                          {kTagHotel, "Hotel", colour * 6},
                          {kTagLandmark, "LandMark", m_index - 1}};
    for (const Kind& kind : kinds) {
        engine::Node* old = getChildByTag(m_baseZorder + kind.offset);
        if (!old) continue;
        const engine::Vec2 where = old->getPosition();
        CCZqSpriteACT* fresh = getEffectKeepSpr(ZqString(kind.name), kind.scene, colour);
        // Without new art the old structure stays in its old colour instead of vanishing.
        if (!fresh) continue;
        removeChild(old, true);
        fresh->setPosition(where);
        addChild(fresh, m_baseZorder + kind.offset, m_baseZorder + kind.offset);
        if (kind.offset == kTagLandmark) setLandMarkColor(fresh, colour, MAX_BLOCK_MUM_REAL);
    }
    m_lastColour = colour;
}

namespace {
// The word has to end at a blank, an underscore or the end of the name: "base" and "base_2" match
// "base", but "basement" does not.
bool firstWordIs(const char* name, const char* word) {
    const size_t n = std::strlen(word);
    return name && std::strncmp(name, word, n) == 0 && (name[n] == '\0' || name[n] == ' ' || name[n] == '_');
}
}  // namespace

// Landmark art either paints a "tcv" track in the player's colour or holds one run of frames
// per colour, one frame per square: then every "base" layer of every "base" track shows the
// frame of the colour's run.
void CObjectBlock::setLandMarkColor(CCZqSpriteACT* sprite, int colour, int squareCount) {
    if (!sprite || colour < 0) return;
    if (sprite->setTrackColor("tcv", colour)) return;
    ZqSprite* art = sprite->getSprite();
    if (sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeMultiScene || !art) {
        engine::logError("CObjectBlock: landmark without a colour track, drawn in its art colours");
        return;
    }
    ZqXSprAni* ani = art->GetXSprAni();
    const XMSceneData* mscene = ani->GetMScenePt(sprite->aniGetDrawingNo());
    if (!mscene) return;
    for (int t = 0; t < mscene->GetTrackCount(); ++t) {
        const XTrackData* track = mscene->GetTrackPt(t);
        const XTrackSceneData* shows = track ? track->GetDataAsScene() : nullptr;
        if (!shows || !firstWordIs(track->GetName(), "base")) continue;
        const XSceneData* scene = ani->GetScenePt(shows->nScene);
        for (int l = 0; scene && l < scene->GetLayerCount(); ++l) {
            if (!firstWordIs(scene->GetLayerPt(l)->GetName(), "base")) continue;
            if (XOVERRIDELAYERINFO* over = sprite->getOverrideLayerInfo(shows->nScene, l)) {
                over->byFlags |= kOverrideReplace;
                // The key is where the colour's run begins: with a squareCount of 32, colour 2
                // starts at 64. Colour 0 gives 0, so the art's first run is used.
                over->nKey = static_cast<int16_t>(colour * squareCount);
            }
        }
    }
}

void CObjectBlock::addEffectToLandMark(engine::Node* sender) {
    if (sender) sender->removeFromParentAndCleanup(true);
    auto* landmark = dynamic_cast<CCZqSpriteACT*>(getChildByTag(m_baseZorder + kTagLandmark));
    // The switch to the night scene happens once. Without a landmark the flag stays false, so a
    // later call can still make it; once set, the flag also makes manageStruct pick night scenes
    // on map kind 4.
    if (!landmark || m_nightLandmark) return;
    m_nightLandmark = true;
    const std::string night = landmark->getMultiSceneNameSlot() + "_Night";
    landmark->setMultiSceneWithName(night.c_str(), true);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int ownerSlot = helper ? helper->GetPNum_ByServPN(m_structInfo.OwnerServPNum) : -1;
    // The colour is applied again because setLandMarkColor works on the multi-scene being drawn,
    // which has just changed.
    if (cPlayer* owner = helper ? helper->GetPlayerInfo(ownerSlot) : nullptr)
        setLandMarkColor(landmark, owner->GetPlayerColorIndex(), MAX_BLOCK_MUM_REAL);
}

// ---- slots filled by the effect layer ----

CCZqSpriteACT* CObjectBlock::GetFestivalKeepSprite() { return getEffectKeepSpr(ZqString("Festival"), 0, -1); }
CCZqSpriteACT* CObjectBlock::GetMonopolyKeepSprite() { return getEffectKeepSpr(ZqString("Monopoly"), 0, -1); }
// One sprite shows both marks, so rebuildFromRecord adds this instead of stacking the two single
// ones.
CCZqSpriteACT* CObjectBlock::GetMonopolyWithFestivalKeepSprite() {
    return getEffectKeepSpr(ZqString("MonopolyFestival"), 0, -1);
}
