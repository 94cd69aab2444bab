// Checks of the crane centre's lever looks as a player meets them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ClawCraneFixture.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapUIHud.h"

namespace cranetest {
namespace {

class CraneLeverChecks : public Crane {
protected:
    // The scenes the sprites under a node show, the node included.
    static void shownUnder(engine::Node* node, std::set<std::string>& out) {
        if (!node || !node->isVisible()) return;
        if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) {
            const int n = sprite->aniGetDrawingNo();
            const char* name = sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                                   ? sprite->getMultiSceneName(n)
                                   : sprite->getSceneName(n);
            if (name) out.insert(name);
        }
        for (engine::Node* child : node->getChildren()) shownUnder(child, out);
    }
    std::set<std::string> lever() {
        std::set<std::string> out;
        CClawCraneMapBlock* centre = blocks[kCraneCenter];
        shownUnder(craneBoard->getChildByTag(centre->getBaseZorder() + 9), out);
        return out;
    }
    void runFor(int64_t ms) { runTo(nowMs, ms); }
};

// The gold lever's look goes with the jackpot: raised gold, lowered without the jackpot it drops
// the gold look and the next raising is the plain one.
TEST_F(CraneLeverChecks, GoldLeverLooksFollowTheJackpot) {
    CClawCraneMapBlock* centre = blocks[kCraneCenter];  // side 0 of the fixture board
    centre->BLOCK_CRANECENTER_BUILD_BASE(0, nullptr);
    centre->BLOCK_CRANECENTER_APPEAR_GOLD_LEVER(0, nullptr);
    runFor(2000);
    EXPECT_EQ(lever(), std::set<std::string>{"gold_idle_01"});
    centre->BLOCK_CRANECENTER_LEVER_UP(0, nullptr, false);
    EXPECT_TRUE(lever().count("gold_turnon_01")) << "a gold lever switches on gold";
    runFor(2000);
    EXPECT_EQ(lever(), std::set<std::string>{"gold_idle_01"});
    centre->BLOCK_CRANECENTER_LEVER_DOWN(0, nullptr);
    EXPECT_TRUE(lever().count("gold_turnoff_01"));
    runFor(4000);
    EXPECT_EQ(lever(), std::set<std::string>{"idle_01"}) << "out of gold, then the plain idle";
    centre->BLOCK_CRANECENTER_LEVER_UP(0, nullptr, false);
    EXPECT_TRUE(lever().count("turnon_01")) << "the gold look is gone with the jackpot off";
    EXPECT_FALSE(lever().count("gold_turnon_01"));
}

// Lever operations on a square that is not a crane centre do nothing.
TEST_F(CraneLeverChecks, LeverOnAPlainSquareDoesNothing) {
    CClawCraneMapBlock* plain = blocks[3];
    const size_t before = craneBoard->getChildren().size();
    plain->BLOCK_CRANECENTER_BUILD_BASE(0, nullptr);
    plain->BLOCK_CRANECENTER_APPEAR_GOLD_LEVER(0, nullptr);
    plain->BLOCK_CRANECENTER_LEVER_UP(0, nullptr, true);
    plain->BLOCK_CRANECENTER_LEVER_DOWN(0, nullptr);
    EXPECT_EQ(craneBoard->getChildren().size(), before);
}

}  // namespace
}  // namespace cranetest
