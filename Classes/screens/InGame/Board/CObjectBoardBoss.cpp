// Board-wide effects of the boss map: the boss's appearance with its timeline, the towers it
// knocks down and rebuilds, the attack spots and the players' attacks on it.
#include <cmath>

#include "screens/InGame/Bonus/CBossMonster.h"
#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "model/Data/PosType.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr const char* kCircleFile = "spr/AdventureMagicalCircleEffect.zqspr";
constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";
constexpr const char* kAdventureHudFile = "spr/AdventureHud.zqspr";
// createBoss compares this with the room's mapKind; on any other kind it makes no boss.
constexpr int kBossMapKind = 5;
constexpr int kStateTowerSpot = 12;
constexpr int kStateOther = 20;

// Gives -1 when there is no global object or no room, which can never equal kBossMapKind, so
// callers need no separate null check.
int roomMapKind() {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

// Asks the map data for the room's seed type, not the block's present building, so a square still
// counts as a tower after bossDestroyAllTower has knocked it down. Both indexes are range-checked
// before stBlock is read; missing data or a bad index gives false.
bool isTower(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    if (!map || !room || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return false;
    return map->stBlock[room->seedType][square].iPosType == PosType_Top;
}

// Null means no game data or no boss yet, so each caller tests the result before using it.
CBossMonster* boss() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getBossMonster() : nullptr;
}

// A missing block gives side 0, the same as a real side 0; the scene names add 1, so both lead to
// the "_01" scene.
int sideOf(int square) {
    CObjectBlock* block = boardwide::square(square);
    return block ? block->getSide() : 0;
}

}  // namespace

// Does nothing off the boss map or when a boss is already registered, so a repeated call cannot
// make a second one. Note the swap: createBoss(8, 100, 60) asks for a boss on square 8 with 60 hp
// of at most 100.
void CObjectBoard::createBoss(int square, int b, int c) {
    if (roomMapKind() != kBossMapKind || boss()) return;
    CBossMonster* made = CBossMonster::createBossMonster(square, sideOf(square), c, b);  // hp c of max b
    if (!made) return;
    // Registering the boss is what makes boss() find it from here on; addChild only puts it on the
    // board.
    CInGameData::sharedClass()->setBossMonster(made);
    addChild(made, ZORDER_BOSS);
}

// A positive delay only packs the arguments and posts them to run later; zero or less acts at
// once. The other BOARD_ methods here follow the same pattern.
void CObjectBoard::BOARD_BOSS_REGEN_UPDATE(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) {
        BoardArgs_BOSS_REGEN_UPDATE r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_BOSS_REGEN_UPDATE, r);
    }
    createBoss(a, b, c);
    // Looked up again rather than returned by createBoss, so a boss that existed before this call
    // is marked as appeared too.
    if (CBossMonster* made = boss()) made->setIsAppear(true);
}

void CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_BOSS_APPEAR_PROCESS r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_BOSS_APPEAR_PROCESS, r);
    }
    bossAppearProcess(a);
}

// Runs the whole appearance as a timeline of delays counted from now. With a 3000 ms warning
// animation: circle at 0, boss and link effect at 750, towers fall at 1750, notice at 2250, attack
// spots at 3750, money and regen effect at 5250, just as the notice's length has run out.
void CObjectBoard::bossAppearProcess(int square) {
    removeEmoticonPopup();
    removeAttackUI();
    BOARD_BOSS_MAGICAL_CIRCLE_GENERATE(0, this, square);
    if (CBossMonster* made = boss()) {
        made->BOSS_MONSTER_ACTIVITY_IN(750, this, 1);
        made->setIsAppear(true);
    }
    BOARD_BOSS_MAGICAL_CIRCLE_LINK_EFFECT(750, this);
    BOARD_BOSS_DESTROY_ALL_TOWER(1750, this, square);
    const int side = sideOf(square);
    const float seconds =
        CCZqSpriteACT::getAniLengthZqUILayer(kWarningFile, boardwide::sceneName("Appear_Boss_%02d", side + 1).c_str());
    const int lengthMs = static_cast<int>(seconds * 1000.0f);
    BOARD_BOSS_WARNING_NOTICE(2250, this, 0, side);
    // The last argument is a further delay, not a square: with a 3000 ms warning the blocks change
    // state at 3750 and get their idle call with 2000 ms more, at 5750.
    BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(3750, this, lengthMs - 1000);
    if (CBossMonster* made = boss()) made->BOSS_MONSTER_MONEY_FLY(lengthMs + 2250, this, 0);
    CSceneGame* scene = dynamic_cast<CSceneGame*>(stageScene());
    // Only an adventure map gets the regen effect; with another scene or map process the casts
    // give null and the step is skipped.
    if (auto* adventure = scene ? dynamic_cast<cAdventureMap*>(scene->getMapProcess()) : nullptr)
        adventure->NET_BOSS_REGEN_EFFECT(lengthMs + 2250, this);
}

void CObjectBoard::BOARD_BOSS_MAGICAL_CIRCLE_GENERATE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_BOSS_MAGICAL_CIRCLE_GENERATE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_BOSS_MAGICAL_CIRCLE_GENERATE, r);
    }
    CCZqSpriteACT* circle = boardwide::playOnce(kCircleFile, boardwide::sceneName("BossAppear_%02d", sideOf(a) + 1));
    if (circle) addChild(circle, ZORDER_MAGICAL_CIRCLE);
}

void CObjectBoard::BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        BoardArgs_BOSS_DESTROY_ALL_TOWER r{};
        r.square = square;
        return post(delayMs, sender, BOARD_TEL_BOSS_DESTROY_ALL_TOWER, r);
    }
    bossDestroyAllTower(square);
}

// Knocks down each tower square except the kept one, which is the boss's square during the
// appearance. The rebuild is set 2000 ms later, so a fall at 1750 is rebuilt at 3750, when the
// attack spots are shown.
void CObjectBoard::bossDestroyAllTower(int kept) {
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks()) {
        if (!block || block->getBlockIndex() == kept || !isTower(block->getBlockIndex())) continue;
        block->BLOCK_DESTROY_TOWER(0, this, 0, -1);
        // info is a local copy, so the zeroed topCount takes effect only through setStructInfo.
        stSTRUCT_INFO info = block->getStructInfo();
        info.topCount = 0;
        block->setStructInfo(info);
        block->BLOCK_BUILD_TOWER(2000, this, 0, -1);
    }
}

void CObjectBoard::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_BOSS_DESCRIPTION_ATTACK_SPOT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_BOSS_DESCRIPTION_ATTACK_SPOT, r);
    }
    bossDescriptionAttackSpot(a);
}

// Each block gets a state, tower squares one and the rest another, at once; delayMs holds back
// only the idle call.
void CObjectBoard::bossDescriptionAttackSpot(int delayMs) {
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks()) {
        if (!block) continue;
        block->changeState(isTower(block->getBlockIndex()) ? kStateTowerSpot : kStateOther);
        block->BLOCK_IDLE(delayMs, this);
    }
}

// Returns how many milliseconds the attack should wait for the cast, or 0 when the block or its
// sprite is missing.
int CObjectBoard::showBossAttackCastEffect(int slot, int square, bool twice) {
    (void)slot;
    (void)twice;
    CObjectBlock* block = boardwide::square(square);
    CCZqSpriteACT* cast =
        block ? boardwide::playOnce(kAdventureHudFile, boardwide::sceneName("cast_effect_%02d", block->getSide() + 1))
              : nullptr;
    if (!cast) return 0;
    // A non-null cast implies a non-null block, so block needs no second test here.
    cast->setPosition(block->getBlockOriginByBoard());
    addChild(cast, ZORDER_BOSS_EFFECT);
    // Whole seconds only: a 1.9 s cast lets the attack follow after 1 s.
    return static_cast<int>(std::trunc(cast->aniGetLength())) * 1000;
}

// Returns the start time of the "pang" track, which the caller uses as the boss's reaction delay
// so that the hit and the reaction coincide. Without a sprite or that track it is 0 and the boss
// reacts at once.
int CObjectBoard::playBossAttackEffect(int slot, int square, bool twice) {
    (void)slot;
    (void)twice;
    CObjectBlock* block = boardwide::square(square);
    const std::string name = block ? boardwide::sceneName("attack_effect_%02d", block->getSide() + 1) : std::string();
    CCZqSpriteACT* attack = block ? boardwide::playOnce(kAdventureHudFile, name) : nullptr;
    if (!attack) return 0;
    attack->setPosition(block->getBlockOriginByBoard());
    addChild(attack, ZORDER_BOSS_EFFECT);
    const XTrackData* pang = attack->getTrack(name.c_str(), "<scene>pang");
    return pang ? static_cast<int>(pang->GetStartTime()) : 0;
}

void CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, bool d) {
    if (delayMs > 0) {
        BoardArgs_BOSS_ATTACK_CAST_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = static_cast<uint8_t>(d ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_BOSS_ATTACK_CAST_EFFECT, r);
    }
    int wait = 0;
    // Each matching tower plays its cast, and the last one visited sets wait. With no match wait
    // stays 0 and the attack runs immediately.
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
        if (block && isTower(block->getBlockIndex()) && block->isPNumPropertyTower_IncludeTeam(a))
            wait = showBossAttackCastEffect(a, block->getBlockIndex(), d);
    BOARD_BOSS_ATTACK_EFFECT(wait, this, a, b, c, d);
}

void CObjectBoard::BOARD_BOSS_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, bool d) {
    if (delayMs > 0) {
        BoardArgs_BOSS_ATTACK_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = static_cast<uint8_t>(d ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_BOSS_ATTACK_EFFECT, r);
    }
    CBossMonster* target = boss();
    // c below 1 means the blow is fatal. The flag is set before the damage effect and the
    // encounter activity are started, so both find it already in place.
    if (c < 1 && target) target->setIsDie(true);
    int wait = 0;
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
        if (block && isTower(block->getBlockIndex()) && block->isPNumPropertyTower_IncludeTeam(a))
            wait = playBossAttackEffect(a, block->getBlockIndex(), d);
    // Without a boss the tower effects above still play; only the boss's own response is left out.
    if (!target) return;
    // The damage effect starts now, while the encounter activity waits for the hit moment; d
    // chooses its double form.
    target->BOSS_MONSTER_DEMAGE_EFFECT(0, this, a, c, d);
    if (d) target->BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(wait, this);
    else target->BOSS_MONSTER_ACTIVITY_ENCOUNTER(wait, this);
}

// Takes the weak point child off the boss by its tag, with cleanup; when no boss exists by the
// time it runs, nothing happens.
void CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_BOSS_WEAKPOINT_DELETE, BoardArgsNone{});
    if (CBossMonster* target = boss()) target->removeChildByTag(CBossMonster::tagWEAK_POINT, true);
}
