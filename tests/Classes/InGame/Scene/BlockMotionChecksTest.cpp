// The squares of a running match: raising, returning, highlighting and bouncing a square.
#include <gtest/gtest.h>

#include <cstring>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectBlock.h"
#include "ui/CCZqSprite.h"

namespace ingamescene {
namespace {

class BlockMotionChecks : public RegionSceneGame {
protected:
    // Frames of 50 ms for the given time.
    void run(int ms) {
        for (int t = 0; t < ms; t += 50) advance(50);
    }
};

// Two raises lift the square by 20 and count 2; the return brings it to rest and the count to 0.
TEST_F(BlockMotionChecks, RaisesAddUpAndTheReturnRestsTheSquare) {
    startMatch();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    ASSERT_NE(nullptr, block);
    CCZqSprite* sprite = block->getBlockSprite();
    ASSERT_NE(nullptr, sprite);
    const float rest = sprite->getPositionY();
    block->blockUp(false, false);
    run(400);
    block->blockUp(false, false);
    run(400);
    EXPECT_EQ(2, block->getUpCount());
    EXPECT_NEAR(rest + 20.0f, sprite->getPositionY(), 0.01f);
    block->blockPosOrigin();
    run(400);
    EXPECT_EQ(0, block->getUpCount());
    EXPECT_NEAR(rest, sprite->getPositionY(), 0.01f);
}

// The highlight cycle runs four half-second steps once, or forever with the loop flag.
TEST_F(BlockMotionChecks, TheHighlightLoopsOnlyWhenAsked) {
    startMatch();
    CObjectBlock* once = CInGameData::sharedClass()->getObjectBlock(5);
    CObjectBlock* looped = CInGameData::sharedClass()->getObjectBlock(6);
    once->blockUp(true, false);
    looped->blockUp(true, true);
    run(1000);
    EXPECT_NE(nullptr, once->getBlockSprite()->getActionByTag(100));
    run(1200);
    EXPECT_EQ(nullptr, once->getBlockSprite()->getActionByTag(100));
    EXPECT_NE(nullptr, looped->getBlockSprite()->getActionByTag(100));
    looped->blockTintNormal(0.1f);
    EXPECT_EQ(nullptr, looped->getBlockSprite()->getActionByTag(100));
}

// A bounce during a bounce does nothing; after the last move another can start.
TEST_F(BlockMotionChecks, BounceOnlyOnceAtATime) {
    startMatch();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    const float rest = block->getBlockSprite()->getPositionY();
    block->blockBounce();
    EXPECT_TRUE(block->isBouncing());
    run(100);
    block->blockBounce();
    run(400);
    EXPECT_FALSE(block->isBouncing());
    EXPECT_NEAR(rest, block->getBlockSprite()->getPositionY(), 0.01f);
    block->blockBounce();
    EXPECT_TRUE(block->isBouncing());
    // A disabled square does not bounce.
    run(400);
    CObjectBlock* off = CInGameData::sharedClass()->getObjectBlock(6);
    stSTRUCT_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.bDisable = 1;
    off->setStructInfo(info);
    off->blockBounce();
    EXPECT_FALSE(off->isBouncing());
}

}  // namespace
}  // namespace ingamescene
