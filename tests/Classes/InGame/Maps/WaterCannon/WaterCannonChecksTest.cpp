// The water cannon map as the server and the player meet it: the popups each turn message
// takes down.
#include "WaterCannonFixture.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "ui/CCZqMenuItemSprite.h"

namespace watertest {
namespace {

class WaterChecks : public WaterCannon {
protected:
    void SetUp() override {
        WaterCannon::SetUp();
        // A failed ASSERT returns from the base SetUp alone, so this check keeps the next line off
        // a half-built match.
        if (HasFatalFailure()) return;
        helper->setNowTurnPNum(0);
    }
};

TEST_F(WaterChecks, TurnMessagesTakeDownTheirPopups) {
    // Bare nodes are enough here because the popups are looked up by z-order and tag. The turn
    // state takes down 74 and 63 but must leave 34, which goes with the turn change.
    for (int tag : {74, 63, 34}) stageNode->addChildWithZorderTag(engine::Node::create(), 0x4000, tag);
    Bytes turn;
    turn.i32(kMine).i32(1).i32(30).u8(0).i32(0);
    receive(netid::SC_TURN_STATE, turn);
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 74), nullptr);
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 63), nullptr);
    EXPECT_NE(stageNode->getChildWithZorderTag(0x4000, 34), nullptr);
    receive(netid::SC_TURN_CHANGED, ints({kMine, 0, 0, 0}));
    EXPECT_EQ(stageNode->getChildWithZorderTag(0x4000, 34), nullptr);
}

TEST_F(WaterChecks, TheFunctionChoiceProbesTheRemoteBuildAheadAndOneSquareBehind) {
    waterPieces[0]->setCurBlockNum(11);
    // From 11 with a build range of 2, the probe covers 12 and 13 ahead and 10 behind. Square 9,
    // two behind, stays free, so a probe reaching too far back would enable the button.
    for (int s = 0; s < 32; ++s) {
        if (s != 9) own(s, kRival, false);
    }
    receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 2, 2, 0, 1}));
    auto* popup = dynamic_cast<CUIPopUp*>(stageNode->getChildWithZorderTag(0x4000, 72));
    ASSERT_NE(popup, nullptr);
    auto* build = dynamic_cast<CCZqMenuItemSprite*>(popup->getControl("<btn>btn1"));
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->isEnabled());
    stageNode->removeChildWithZorderTag(0x4000, 72);
    // The player's own square without a landmark is buildable, so 10 alone turns the button on.
    own(10, kMine, false);
    receive(netid::SC_CANNON_FUNCTION_CHOICE, ints({kMine, 2, 2, 0, 1}));
    popup = dynamic_cast<CUIPopUp*>(stageNode->getChildWithZorderTag(0x4000, 72));
    ASSERT_NE(popup, nullptr);
    build = dynamic_cast<CCZqMenuItemSprite*>(popup->getControl("<btn>btn1"));
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(build->isEnabled());
}

}  // namespace
}  // namespace watertest
