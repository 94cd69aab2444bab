// The squares of a running match: the highlight of a raise, once or looping.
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

}  // namespace
}  // namespace ingamescene
