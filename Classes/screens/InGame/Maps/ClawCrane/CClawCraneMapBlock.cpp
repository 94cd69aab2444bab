/*
 * Draws the crane-specific looks of one board square: the lever and gate of the crane centre, the
 * money bomb and its blast, and the marks on a drop target. Each BLOCK_ method has two modes: with
 * a delay of 1 ms or more it only posts a telegram to this square, and OnMessage later calls the
 * same method with delay 0 to do the work. Sprites mostly go on the board under tags, so a later
 * step can find and replace them. Jackpot state and the bomb record live in the map process and
 * are read when the step runs, not when it is posted.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "CClawCraneMapBlock.h"

#include <cstdio>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CClawCraneMap.h"
#include "ClawCraneTel.h"
#include "cClawCranBoard.h"
#include "model/Data/PosType.h"
#include "model/Data/RgnRecords.h"

using namespace skillmsg;

namespace {

// Payload shared by the telegrams of this class. It carries an owner number or a flag as 0 or 1,
// and stays 0 for steps that need no argument.
struct BlockArgs {
    int32_t value = 0;
};

// Fills one number into an animation name, so named("idle_%02d", 1) gives "idle_01". The format
// must take exactly one int, and a result over 63 characters is cut off.
std::string named(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

CCZqSpriteACT* sprite(const char* file, const std::string& name) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(file, name.c_str());
}

// Looks the square up in the map table of the room's seed type. Both indexes are range-checked
// before the table is touched, and -1 stands for no map, no room or a bad index.
int posTypeOf(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* info = room();
    if (!map || !info || info->seedType < 0 || info->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return -1;
    return map->stBlock[info->seedType][square].iPosType;
}

}  // namespace

CClawCraneMapBlock* CClawCraneMapBlock::node() { return mapfactory::initialised(new (std::nothrow) CClawCraneMapBlock()); }

// The kind and index are set only after node() has returned, so nothing that runs during
// initialisation may rely on them. Returns null when node() does.
CClawCraneMapBlock* CClawCraneMapBlock::createBlock(int mapKind, int index) {
    CClawCraneMapBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

CClawCraneMapBlock::~CClawCraneMapBlock() = default;

bool CClawCraneMapBlock::isCraneCenter() const { return posTypeOf(m_index) == PosType_CraneCenter; }

void CClawCraneMapBlock::OnMessage(defaulTel* tel) {
    // The base class sees the telegram first, even a null one; the null check below protects only
    // the crane steps.
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    // Read as BlockArgs whatever the id, so a new crane telegram must be posted with this same
    // struct.
    const BlockArgs args = clawcrane::telArgs<BlockArgs>(tel);
    switch (tel->msgId) {
    case TEL_CRANECENTER_BUILD_BASE: return BLOCK_CRANECENTER_BUILD_BASE(0, tel->sender);
    case TEL_CRANECENTER_LEVER_UP: return BLOCK_CRANECENTER_LEVER_UP(0, tel->sender, false);
    case TEL_CRANECENTER_LEVER_DOWN: return BLOCK_CRANECENTER_LEVER_DOWN(0, tel->sender);
    case TEL_CRANECENTER_APPEAR_GOLD_LEVER: return BLOCK_CRANECENTER_APPEAR_GOLD_LEVER(0, tel->sender);
    case TEL_BOMB_CREATE: return BLOCK_BOMB_CREATE(0, tel->sender, args.value);
    case TEL_BOMB_DELETE: return BLOCK_BOMB_DELETE(0, tel->sender);
    case TEL_BOME_EXPLOSION: return BLOCK_BOME_EXPLOSION(0, tel->sender, args.value != 0);
    case TEL_GOODS_DROP_POSITION_ARROW_EFFECT: return BLOCK_GOODS_DROP_POSITION_ARROW_EFFECT(0, tel->sender);
    case TEL_FLOOR_EMPHASIS_EFFECT: return BLOCK_FLOOR_EMPHASIS_EFFECT(0, tel->sender, args.value != 0);
    default: return;
    }
}

void CClawCraneMapBlock::BLOCK_CRANECENTER_BUILD_BASE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANECENTER_BUILD_BASE, BlockArgs{});
    if (!isCraneCenter() || !board()) return;
    // m_side counts from 0 while the animation names count from 1, hence the + 1 here and in the
    // other steps.
    if (CCZqSprite* main = getBlockSprite()) {
        if (CCZqSpriteACT* gate = getActivitySpr("activity_Idle")) {
            gate->setMultiSceneWithName(named("Gate_%d", m_side + 1).c_str(), true);
            main->removeChildByTag(9);
            main->addChild(gate, 9, 9);
        }
    }
    if (CCZqSpriteACT* lever = sprite(kLeverFile, named("idle_%02d", m_side + 1))) {
        lever->setPosition(getPosition());
        lever->aniSetPlayLoop(false);
        lever->playAnimation();
        // Clearing the tag first keeps a repeated build from stacking a second lever on the board.
        board()->removeChildByTag(leverTag());
        board()->addChild(lever, leverTag(), leverTag());
    }
}

void CClawCraneMapBlock::BLOCK_CRANECENTER_LEVER_UP(int delayMs, CStateMachine* sender, bool startLook) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANECENTER_LEVER_UP, BlockArgs{0});
    if (!isCraneCenter()) return;
    const int side = m_side + 1;
    // The start look wins over the gold lever. With m_side 1 and a gold lever, a normal raise uses
    // "gold_turnon_02" followed by "gold_idle_02".
    const char* on = startLook ? "start_turnon_%02d" : m_goldLever ? "gold_turnon_%02d" : "turnon_%02d";
    const char* idle = startLook || m_goldLever ? "gold_idle_%02d" : "idle_%02d";
    BlockEffectEndAniLoop(leverTag(), leverTag(), getPosition(),
                          {sprite(kLeverFile, named(on, side)), sprite(kLeverFile, named(idle, side))});
    m_leverUp = true;
}

// Picks the closing animations from three facts: whether the lever is up, whether it is gold now,
// and whether the map reports a jackpot. For m_side 0, a raised gold lever without a jackpot gets
// "gold_turnoff_01", "out_gold_01", "idle_01"; with a jackpot it gets "gold_turnoff_01" and then
// stays on "gold_idle_01".
void CClawCraneMapBlock::BLOCK_CRANECENTER_LEVER_DOWN(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANECENTER_LEVER_DOWN, BlockArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!isCraneCenter() || !map) return;
    const int side = m_side + 1;
    const bool jackpot = map->getJackpot();
    if (m_leverUp) {
        CCZqSpriteACT* off = sprite(kLeverFile, named(m_goldLever ? "gold_turnoff_%02d" : "turnoff_%02d", side));
        if (jackpot)
            BlockEffectEndAniLoop(leverTag(), leverTag(), getPosition(), {off, sprite(kLeverFile, named("gold_idle_%02d", side))});
        else if (m_goldLever)
            BlockEffectEndAniLoop(leverTag(), leverTag(), getPosition(),
                                  {off, sprite(kLeverFile, named("out_gold_%02d", side)), sprite(kLeverFile, named("idle_%02d", side))});
        else
            BlockEffectEndAniLoop(leverTag(), leverTag(), getPosition(), {off, sprite(kLeverFile, named("idle_%02d", side))});
    } else if (m_goldLever && !jackpot) {
        // The lever is already down, so there is no turn-off to show, only the change from gold
        // back to plain.
        BlockEffectEndAniLoop(leverTag(), leverTag(), getPosition(),
                              {sprite(kLeverFile, named("out_gold_%02d", side)), sprite(kLeverFile, named("idle_%02d", side))});
    }
    // Updated last because the choices above depend on the old gold and raised states.
    m_goldLever = jackpot;
    m_leverUp = false;
}

void CClawCraneMapBlock::BLOCK_CRANECENTER_APPEAR_GOLD_LEVER(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANECENTER_APPEAR_GOLD_LEVER, BlockArgs{});
    if (!isCraneCenter()) return;
    // Remembered so that the next raise and lowering use the gold animations.
    m_goldLever = true;
    const int side = m_side + 1;
    BlockEffectEndAniLoop(leverTag(), leverTag(), getPosition(),
                          {sprite(kLeverFile, named("in_gold_%02d", side)), sprite(kLeverFile, named("gold_idle_%02d", side))});
}

void CClawCraneMapBlock::tintBomb(engine::Node* node, int ownerServer) const {
    // The cast makes this a no-op for null or for a node of another sprite type.
    if (auto* bomb = dynamic_cast<CCZqSpriteACT*>(node)) bomb->setTrackColor("tcv", helper()->GetColorBySvrPNum(ownerServer));
}

// Damage and jackpot come from the map's bomb record, so that record must be filled before this
// step runs; only the owner travels in the telegram. Damage 2 with a jackpot gives
// "Bomb_2_idle_jackpot".
void CClawCraneMapBlock::BLOCK_BOMB_CREATE(int delayMs, CStateMachine* sender, int ownerServer) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_BOMB_CREATE, BlockArgs{ownerServer});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map || !board()) return;
    const stMoneyBombInfo& info = map->getBomb().info;
    std::string name = named("Bomb_%d_idle", info.m_iDamage);
    if (info.m_iJackPot != 0) name += "_jackpot";
    // The tag includes the square index, so a square holds at most one bomb sprite and bombs on
    // other squares are untouched.
    board()->removeChildByTag(m_index + kTagBombBase);
    CCZqSpriteACT* bomb = sprite(kBombFile, name);
    if (!bomb) return;
    bomb->setPosition(getBlockPositionByPlayer());
    bomb->aniSetPlayLoop(true);
    bomb->playAnimation();
    tintBomb(bomb, ownerServer);
    board()->addChild(bomb, getBaseZorder() + 21, m_index + kTagBombBase);
}

// Removes only the sprites, including a blast still playing. The map's bomb record is left as it
// is.
void CClawCraneMapBlock::BLOCK_BOMB_DELETE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_BOMB_DELETE, BlockArgs{});
    if (!board()) return;
    board()->removeChildByTag(m_index + kTagBombBase);
    board()->removeChildByTag(m_index + kTagExplosionBase);
}

void CClawCraneMapBlock::BLOCK_BOME_EXPLOSION(int delayMs, CStateMachine* sender, bool ownLook) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_BOME_EXPLOSION, BlockArgs{ownLook ? 1 : 0});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    const stCRANE_MAP_BOMB_INFO bomb = map->getBomb();
    if (board()) {
        board()->removeChildByTag(m_index + kTagBombBase);
        std::string name = named("Bomb_%d_explosion", bomb.info.m_iDamage);
        // The suffix order is part of the animation name: damage 2, own look and jackpot give
        // "Bomb_2_explosion_me_jackpot".
        if (ownLook || !bomb.bEnemyBomb) name += "_me";
        if (bomb.info.m_iJackPot != 0) name += "_jackpot";
        board()->removeChildByTag(m_index + kTagExplosionBase);
        if (CCZqSpriteACT* blast = sprite(kBombFile, name)) {
            blast->setPosition(getBlockPositionByPlayer());
            blast->aniSetPlayLoop(false);
            blast->playAnimation();
            tintBomb(blast, bomb.info.iOwner);
            // The blast plays once and removes itself after its own length, so no later step has
            // to clear it.
            blast->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(blast->aniGetLength()),
                                                                    engine::RemoveSelf::create()));
            board()->addChild(blast, getBaseZorder() + 21, m_index + kTagExplosionBase);
        }
    }
    // Clears the shared record even when there is no board to draw on. It has to come after the
    // name and tint are worked out, and a new bomb needs the record filled again.
    map->getBomb().init();
}

void CClawCraneMapBlock::BLOCK_GOODS_DROP_POSITION_ARROW_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_GOODS_DROP_POSITION_ARROW_EFFECT, BlockArgs{});
    // Sides outside 0 to 3 get no arrow. Sides 0 and 2 use "TargetPos1", sides 1 and 3 use
    // "TargetPos2".
    if (!board() || m_side < 0 || m_side > 3) return;
    CCZqSpriteACT* arrow = sprite(cClawCranBoard::kCraneFile, m_side % 2 == 1 ? "TargetPos2" : "TargetPos1");
    if (!arrow) return;
    arrow->setPosition(getBlockCenterByBoard());
    arrow->aniSetPlayLoop(true);
    arrow->playAnimation();
    // Shares its tag with the floor emphasis, so the tag alone does not tell the two marks apart.
    board()->addChild(arrow, CObjectBoard::m_blockEffectTopZorder, cClawCranBoard::kTagDropMarks);
}

void CClawCraneMapBlock::BLOCK_FLOOR_EMPHASIS_EFFECT(int delayMs, CStateMachine* sender, bool magnet) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_FLOOR_EMPHASIS_EFFECT, BlockArgs{magnet ? 1 : 0});
    if (!board()) return;
    std::string name = named("Block_Emphasis_%d", m_side + 1);
    // The crane centre is tested before the corner, so a square that is both takes "_sp". A corner
    // on m_side 2 with the magnet gives "Block_Emphasis_3_cn_mgn".
    if (isCraneCenter()) name += "_sp";
    else if (isCorner(m_index, blocksPerSide())) name += "_cn";
    if (magnet) name += "_mgn";
    CCZqSpriteACT* floor = sprite(cClawCranBoard::kCraneFile, name);
    if (!floor) return;
    floor->setPosition(getPosition());
    floor->aniSetPlayLoop(true);
    floor->playAnimation();
    board()->addChild(floor, getBaseZorder() + 2, cClawCranBoard::kTagDropMarks);
}

// Adds the crane looks after the base class has entered the state: a selectable square is raised,
// a dimmed one is darkened and put back at its original position. Other states get nothing extra.
void CClawCraneMapBlock::Enter() {
    CObjectBlock::Enter();
    if (getState() == kStateSelectable) {
        blockTintNormal(0.25f);
        blockUp(true, false);
    } else if (getState() == kStateDimmed) {
        if (CCZqSprite* main = getBlockSprite()) main->stopActionByTag(100);
        blockTint(0.25f, 80, 80, 80, false);
        blockPosOrigin();
        // Opacity 64 of 255 leaves the festival sprite at about a quarter strength, to match the
        // darkened square.
        if (m_festivalKeep) m_festivalKeep->runAction(engine::FadeTo::create(0.5f, 64));
    }
}

void CClawCraneMapBlock::clickBlock() {
    CObjectBlock::clickBlock();
    // Only a selectable square answers the server; a click in another state ends with the base
    // handling.
    if (getState() != kStateSelectable) return;
    if (CClawCraneMap* map = CClawCraneMap::getMapProcess()) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE(0, this, m_index);
}

engine::Vec2 CClawCraneMapBlock::getBuildTypeDropPosByBoard() {
    static const char* kScenes[4] = {"nObjBlockLB", "nObjBlockLT", "nObjBlockRT", "nObjBlockRB"};
    const engine::Vec2 origin = getPosition();
    if (m_side < 0 || m_side > 3) return origin;
    // The width and height of the script's rectangle serve as an x and y offset, not as an area. A
    // square at (100, 200) with a 30 by 40 rectangle gives (130, 240).
    const engine::Rect box = CCZqSpriteACT::getTrigerRectFromScriptTrack(kSprFile, kScenes[m_side], "BuildDropPos");
    return origin + engine::Vec2(box.size.width, box.size.height);
}
