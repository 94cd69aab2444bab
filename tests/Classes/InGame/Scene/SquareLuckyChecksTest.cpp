// The squares of a running match: the steal-lock change a new record brings and the stage of
// an event currency amount.
#include <gtest/gtest.h>

#include <cstring>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectBlock.h"

namespace ingamescene {
namespace {

using SquareLuckyChecks = RegionSceneGame;

// Compares the record a square holds with a new one, and checks the static functions that turn an
// amount into a stage and scene names. The steal-lock answer depends on both records: 0 when the
// lock stays the same, 1 when the new record brings it, 2 when the new record drops it.
TEST_F(SquareLuckyChecks, StealLockChangeTypes) {
    startMatch();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(3);
    ASSERT_NE(nullptr, block);
    stSTRUCT_INFO off, on;
    // Both records are zeroed so that they differ in bMultiStealLock alone.
    std::memset(&off, 0, sizeof(off));
    std::memset(&on, 0, sizeof(on));
    on.bMultiStealLock = 1;
    block->setStructInfo(off);
    EXPECT_EQ(0, block->checkTollMultiStealLockChangeType(off));
    EXPECT_EQ(1, block->checkTollMultiStealLockChangeType(on));
    block->setStructInfo(on);
    EXPECT_EQ(0, block->checkTollMultiStealLockChangeType(on));
    EXPECT_EQ(2, block->checkTollMultiStealLockChangeType(off));
}

TEST_F(SquareLuckyChecks, CurrencyStages) {
    struct Case {
        long long n;
        int stage;
    } cases[] = {{0, 1}, {99, 1}, {100, 1}, {101, 2}, {150, 2}, {151, 3}, {300, 5}, {1000000000000LL, 5}};
    for (const Case& c : cases) {
        // With 100 and 50 as limits, amounts up to 100 are stage 1 and each further 50 begun adds
        // one: 150 gives 2, 151 gives 3. The huge amount stays at 5, the highest stage.
        EXPECT_EQ(c.stage, CObjectBlock::currencyLevel(c.n, 100, 50)) << c.n;
    }
    EXPECT_EQ("coin_3", CObjectBlock::currencySceneName("coin", 3));
    EXPECT_EQ("coin_3_idle_2", CObjectBlock::currencyIdleSceneName("coin", 3, 2));
    EXPECT_EQ("coin_3_end", CObjectBlock::currencyEndSceneName("coin", 3));
    // Both conditions are needed; the two lines below each miss one of them by one.
    EXPECT_TRUE(CObjectBlock::currencyIsBig(10000, 5));
    EXPECT_FALSE(CObjectBlock::currencyIsBig(9999, 5));
    EXPECT_FALSE(CObjectBlock::currencyIsBig(10000, 4));
}

}  // namespace
}  // namespace ingamescene
