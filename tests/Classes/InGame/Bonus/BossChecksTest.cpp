// The adventure boss in a match: what creation sets, the dimming the fight call-up holds back,
// and HP changes that arrive as the boss's own delayed telegrams.
#include <gtest/gtest.h>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/Framework/CMessenger.h"

namespace {

using namespace bonustest;

using BossChecks = Betting;

TEST_F(BossChecks, CreationSetsTheBossUp) {
    CBossMonster* boss = CBossMonster::createBossMonster(5, 1, 700, 1000);
    ASSERT_NE(nullptr, boss);
    stageNode->addChild(boss);
    EXPECT_EQ("spr/AdventureBoss_02.zqspr", boss->getSprFileName());
    EXPECT_EQ(5, boss->getBlockIndex());
    EXPECT_EQ(1, boss->getBossKind());
    EXPECT_EQ(700, boss->getHp());
    EXPECT_EQ(1000, boss->getMaxHp());
    EXPECT_EQ(-1.0f, boss->getBackUpVolume());
    EXPECT_FALSE(boss->getActive());
    EXPECT_FALSE(boss->getIsAppear());
    EXPECT_FALSE(boss->isVisible());
    EXPECT_EQ(0, boss->getDiceNum());
    EXPECT_EQ(0, boss->getPendingHp());
    // A boss kind without its sprite file makes no boss.
    EXPECT_EQ(nullptr, CBossMonster::createBossMonster(5, 40, 700, 1000));
}

// Dimming waits while the boss is called up for a fight.
TEST_F(BossChecks, DimmingWaitsForTheFight) {
    CBossMonster* boss = CBossMonster::createBossMonster(5, 0, 1000, 1000);
    ASSERT_NE(nullptr, boss);
    stageNode->addChild(boss);
    boss->BOSS_MONSTER_ACTIVE(0, nullptr);
    EXPECT_TRUE(boss->getActive());
    boss->setIsShow(true);
    boss->BOSS_MONSTER_DEACTIVE(0, nullptr);
    EXPECT_TRUE(boss->getActive());
    boss->setIsShow(false);
    boss->BOSS_MONSTER_DEACTIVE(0, nullptr);
    EXPECT_FALSE(boss->getActive());
}

// A delayed HP change is the boss's telegram 42; when it falls due the gauge takes the HP and
// forgets the announced one.
TEST_F(BossChecks, DelayedHpChangesArriveAsTelegrams) {
    CBossMonster* boss = CBossMonster::createBossMonster(5, 0, 1000, 1000);
    ASSERT_NE(nullptr, boss);
    stageNode->addChild(boss);
    CMessenger* messenger = CMessenger::sharedClass();
    boss->BOSS_MONSTER_HP_CHANGE(500, nullptr, 640, false, true);
    EXPECT_TRUE(messenger->isExistMessage(42));
    EXPECT_EQ(1000, boss->getHp());
    run(0.6f);
    EXPECT_FALSE(messenger->isExistMessage(42));
    EXPECT_EQ(640, boss->getHp());
    EXPECT_EQ(0, boss->getPendingHp());
    boss->BOSS_MONSTER_DECREASE_HP_GAUGE(0, nullptr, 40);
    EXPECT_EQ(600, boss->getHp());
}

}  // namespace
