// The map-variant functions of the script library called from Lua as a tutorial script calls
// them: the made-up server messages reach the match scene's message entry with their records
// laid out as the map expects, and the calls on the board, the squares, the pieces and the boss
// carry the values the script gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "MadeUpNoting.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"

namespace scripttest {
namespace {

// The board of the match noting the boss calls the adventure functions make.
class BossBoard : public moneytest::RecordingBoard {
public:
    static BossBoard* make(const int64_t* clock) {
        auto* board = new BossBoard();
        board->clock = clock;
        board->init();
        board->autorelease();
        return board;
    }
    void BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CStateMachine*, int piece, int ignored, int hp, bool weak) override {
        note("cast", delayMs, piece, hp, weak ? 1 : 0, std::to_string(ignored));
    }
    void BOARD_BOSS_APPEAR_PROCESS(int delayMs, CStateMachine*, int square, int hp, int maxHp, int d) override {
        note("appear", delayMs, square, hp, maxHp, std::to_string(d));
    }
    void BOARD_BOSS_WARNING_NOTICE(int delayMs, CStateMachine*, int kind, int bossKind) override {
        note("warning", delayMs, kind, bossKind);
    }
    void BOARD_BOSS_REGEN_UPDATE(int delayMs, CStateMachine*, int square, int hp, int maxHp) override {
        note("regen", delayMs, square, hp, maxHp);
    }
};

// A boss standing on the board without its sprites.
class StandingBoss : public CBossMonster {
public:
    static StandingBoss* make(int hp, int maxHp) {
        auto* boss = new StandingBoss;
        boss->init();
        boss->m_Hp = hp;
        boss->m_MaxHp = maxHp;
        return boss;
    }
};

// A piece noting the icon form at its level-up alarm (the alarm takes the form once).
class LevelPiece : public moneytest::RecordingPiece {
public:
    static LevelPiece* make(int slot) {
        auto* piece = new LevelPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_ADVENTURE_LEVELUP_ALARM(int delayMs, CStateMachine* sender, int level, int gain) override {
        note("levelup", delayMs, level, gain, getAdventureIcon() ? 1 : 0);
        CObjectPlayer::PLAYER_ADVENTURE_LEVELUP_ALARM(delayMs, sender, level, gain);
    }
};

class MapVariantLibChecks : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        process = Noting<cMapBase>::make();
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        gGlobal = cGlobal::sharedClass();
        bossBoard = BossBoard::make(&nowMs);
        stage->addChild(bossBoard);
        g_pObjBoard = bossBoard;
    }
    void TearDown() override {
        if (boss) {
            CInGameData::sharedClass()->setBossMonster(nullptr);
            boss->release();
        }
        gGlobal = nullptr;
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    void standBoss(int hp, int maxHp) {
        boss = StandingBoss::make(hp, maxHp);
        CInGameData::sharedClass()->setBossMonster(boss);
    }
    void setTowers(int square, int towers) {
        CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
        stSTRUCT_INFO info = block->getStructInfo();
        info.topCount = towers;
        block->setStructInfo(info);
    }

    CSceneGame* game = nullptr;
    Noting<cMapBase>* process = nullptr;
    BossBoard* bossBoard = nullptr;
    CBossMonster* boss = nullptr;
};

// The level-up's icon form is taken only for level-up type 0; the level and the max flag are
// the script's.
TEST_F(MapVariantLibChecks, AdventureLevelChangeTakesTheIconFormOnlyForTypeZero) {
    struct Case {
        const char* call;
        int level;
        bool max;
        bool icon;
    };
    const Case cases[] = {
        {"Vk.ADVENTURE_LEVEL_CHANGE(0, 3, false, 1)", 3, false, false},
        {"Vk.ADVENTURE_LEVEL_CHANGE(0, 4, true, 0)", 4, true, true},
        {"Vk.ADVENTURE_LEVEL_CHANGE(0, 5, false, 5)", 5, false, false},
    };
    LevelPiece* piece = LevelPiece::make(0);
    stage->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    int before = piece->getAdventureLevel();
    for (const Case& c : cases) {
        piece->calls.clear();
        runLua(c.call);
        const auto ups = piece->named("levelup");
        ASSERT_EQ(ups.size(), 1u) << c.call;
        EXPECT_EQ(ups[0].a, c.level) << c.call;
        EXPECT_EQ(ups[0].b, c.level - before) << c.call;
        EXPECT_EQ(ups[0].c, c.icon ? 1 : 0) << c.call;
        EXPECT_EQ(piece->getAdventureLevel(), c.level) << c.call;
        EXPECT_EQ(piece->getAdventureMax(), c.max) << c.call;
        before = c.level;
    }
}

// A weak-point attack takes twice the player's total damage whatever the dice; the boss's new HP
// never goes below 0, the boss keeps the dice total and the cast names the piece and the weak hit.
TEST_F(MapVariantLibChecks, AdventureTowerAttackOnTheWeakPointDoublesTheDamageDownToZero) {
    helper->getRoomInfoAdventure()->iValue[kServer + 5] = 40;
    const int damage = helper->GetTotalDemageValue(0);
    standBoss(100, 100);
    if (HasFatalFailure()) return;
    runLua("Vk.ADVENTURE_TOWER_ATTACK(0, 6, 7, true)");
    auto casts = bossBoard->named("cast");
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].delayMs, 0);
    EXPECT_EQ(casts[0].a, 0);
    EXPECT_EQ(casts[0].text, "6");
    EXPECT_EQ(casts[0].b, std::max(0, 100 - 2 * damage));
    EXPECT_EQ(casts[0].c, 1);
    EXPECT_EQ(boss->getDiceNum(), 7);

    bossBoard->calls.clear();
    CInGameData::sharedClass()->setBossMonster(nullptr);
    boss->release();
    standBoss(std::max(0, 2 * damage - 1), 100);
    if (HasFatalFailure()) return;
    runLua("Vk.ADVENTURE_TOWER_ATTACK(0, 0, 2, true)");
    casts = bossBoard->named("cast");
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].b, 0);
}

// The boss's regeneration keeps the money the receiver gets as the boss's attack reward, from
// no player, and appears with the script's HP on the square.
TEST_F(MapVariantLibChecks, AdventureBossRegenKeepsTheReceiversReward) {
    standBoss(100, 100);
    if (HasFatalFailure()) return;
    runLua("Vk.ADVENTURE_BOSS_REGEN(5, 800, 0, 50)");
    const auto appear = bossBoard->named("appear");
    ASSERT_EQ(appear.size(), 1u);
    EXPECT_EQ(appear[0].delayMs, 0);
    EXPECT_EQ(appear[0].a, 5);
    EXPECT_EQ(appear[0].b, 800);
    EXPECT_EQ(appear[0].c, 800);
    const SScPlayMoneyState reward = boss->getAttackRewordMoney();
    const int32_t source = reward.iSrcSvrPNum, receiver = reward.iDstSvrPNum, state = reward.iMoneyState;
    const int64_t changed = reward.tChangedPlayMoney, before = reward.tSrcPlayMoney, after = reward.tDstPlayMoney;
    EXPECT_EQ(source, -1);
    EXPECT_EQ(receiver, 0);
    EXPECT_EQ(changed, 50);
    EXPECT_EQ(state, 1);
    const cPlayer* own = helper->GetMyPlayerInfoInGame();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(before, own->GetPlayMoney());
    EXPECT_EQ(after, own->GetPlayMoney() + 50);
    EXPECT_EQ(helper->GetPlayerInfo(1)->GetPlayMoney(), after);  // the receiver, server 0, holds it
}

// The boss hides with the danger warning only at or below the danger share of its HP (a tenth
// without the client option).
TEST_F(MapVariantLibChecks, AdventureBossHideWarnsOnlyAtOrBelowTheDangerShare) {
    struct Case {
        int hp;
        bool warned;
    };
    for (const Case c : {Case{5, true}, Case{10, true}, Case{11, false}, Case{100, false}}) {
        bossBoard->calls.clear();
        if (boss) {
            CInGameData::sharedClass()->setBossMonster(nullptr);
            boss->release();
        }
        standBoss(c.hp, 100);
        boss->setActive(true);
        runLua("Vk.ADVENTURE_BOSS_HIDE()");
        const auto warnings = bossBoard->named("warning");
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.hp;
        if (c.warned) {
            EXPECT_EQ(warnings[0].a, 1) << c.hp;
            EXPECT_EQ(warnings[0].b, boss->getBossKind()) << c.hp;
        }
    }
}

// The boss shows by coming in 900 ms later, and only when it is not out already.
TEST_F(MapVariantLibChecks, AdventureBossShowComesInAfterNineHundredMsUnlessActive) {
    for (bool active : {false, true}) {
        CMessenger::sharedClass()->clear();
        if (boss) {
            CInGameData::sharedClass()->setBossMonster(nullptr);
            boss->release();
        }
        standBoss(100, 100);
        boss->setActive(active);
        runLua("Vk.ADVENTURE_BOSS_SHOW()");
        EXPECT_EQ(pending(CBossMonster::TEL_ACTIVITY_IN), !active) << active;
    }
}

// The weak-point hide takes the weak-point popup and the kill guide off the boss, nothing else.
TEST_F(MapVariantLibChecks, AdventureWeakHideTakesOffOnlyTheWeakPointAndTheKillGuide) {
    standBoss(100, 100);
    for (int tag : {CBossMonster::tagWEAK_POINT, CBossMonster::tagKILL_GUIDE, 10003}) {
        engine::Node* child = engine::Node::create();
        child->setTag(tag);
        boss->addChild(child);
    }
    runLua("Vk.ADVENTURE_WEAK_HIDE()");
    EXPECT_EQ(boss->getChildByTag(CBossMonster::tagWEAK_POINT), nullptr);
    EXPECT_EQ(boss->getChildByTag(CBossMonster::tagKILL_GUIDE), nullptr);
    EXPECT_NE(boss->getChildByTag(10003), nullptr);
}

// The conquest functions lay the conquest server messages with the client player's server
// number first and every argument in its field.
TEST_F(MapVariantLibChecks, ConquestMadeUpMessagesPutEachArgumentInItsField) {
    const Made cases[] = {
        {"Vk.DOMI_MAP_REPAIR_POPUP(1, 0, 3)", 8088, {0, 0, 1}, 12},
        {"Vk.DOMI_MAP_SUPRISE_ATTACK(1, 7, 33, 400)", 8082, {0, 7, 33, 400}, 48},
        {"Vk.DOMI_MAP_BASECAMP_REPAIR(2, 5, 300, 9)", 8083, {1, 5, 300, 9}, 48},
        {"Vk.DOMI_MAP_BONUS_ATTACK(0, 4, 60)", 8085, {kServer, 4, 60, 60}, 16},
        {"Vk.DOMI_MAP_BOMB_SELECT(0, 3)", 8084, {kServer}, 5},
        {"Vk.DOMI_MAP_TEMP_OWNER_CHANGE(1, 9)", 8092, {0, 9}, 8},
    };
    for (const Made& c : cases) {
        expectMade(process->got, c);
        if (HasFatalFailure()) return;
        const std::vector<char>& body = process->got[0].second;
        if (c.id == 8084) {
            EXPECT_EQ(body.back(), 1) << c.call;
        }
        if (c.size == 48) {
            ACTIVE_SKILL_INFO cleared;
            cleared.Clear();
            EXPECT_EQ(std::memcmp(body.data() + c.size - 32, &cleared, sizeof cleared), 0) << c.call;
        }
    }
}

// The square steps of the frozen map set the square to tap and take the choice guide away on any
// match; those of the planet map do nothing off the planet map.
TEST_F(MapVariantLibChecks, SquareStepsNeedTheirMapOnlyWhereTheirMapIsNamed) {
    struct Case {
        const char* call;
        int tappable;    // -99: left as it was
        bool guideGone;  // the choice guide 0x4000/72 removed
    };
    const Case cases[] = {
        {"Vk.FROZEN_BUILD_CHOICE(0, 2, 13)", 13, true},
        {"Vk.FROZEN_FROZEN_BROKEN_ICE(0, 14)", 14, false},
        {"Vk.PLANET_CHOICE_ORBIT_RGN(0, 0, 15)", -99, false},
        {"Vk.PLANET_CHOICE_REMOTEBUILD_RGN(0, 16)", -99, false},
    };
    for (const Case& c : cases) {
        script.setOwnSquare(-5);
        game->removeChildWithZorderTag(0x4000, 72);
        engine::Node* guide = engine::Node::create();
        game->addChildWithZorderTag(guide, 0x4000, 72);
        runLua(c.call);
        EXPECT_EQ(script.getOwnSquare(), c.tappable == -99 ? -5 : c.tappable) << c.call;
        EXPECT_EQ(game->getChildWithZorderTag(0x4000, 72) == nullptr, c.guideGone) << c.call;
    }
}

// The end of the taxi map's target choice takes both target popups away and leaves the other
// turn popups.
TEST_F(MapVariantLibChecks, TaxiTargetClickRemovesBothTargetPopupsOnly) {
    for (int tag : {77, 78, 79}) game->addChildWithZorderTag(engine::Node::create(), 0x4000, tag);
    runLua("Vk.LUA_TAXI_CHANCE_CARD_TARGET_HUD_CLICK()");
    EXPECT_EQ(game->getChildWithZorderTag(0x4000, 77), nullptr);
    EXPECT_EQ(game->getChildWithZorderTag(0x4000, 78), nullptr);
    EXPECT_NE(game->getChildWithZorderTag(0x4000, 79), nullptr);
}

}  // namespace
}  // namespace scripttest
