// The room's item panel: free buffs against the gold check, the angel card button and its
// purchase, as the panel shows and sends them.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "engine/MenuItem.h"
#include "screens/Room/cRoomItemScene.h"

namespace {

using roomtest::RoomTest;

// The helpers read what the panel shows through its controls; the player, the buffs and g come
// from the room fixture and are set before makePanel where the build has to see them.
class RoomItemPanelChecks : public RoomTest {
protected:
    bool goldAlert(cRoomItemScene* panel) { return visible(panel->getAlert(), "<scene>goldlack"); }
    // False also stands for a name that is missing or is no menu item, so a disabled answer tells
    // about the button only when the name exists.
    bool enabled(cRoomItemScene* panel, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(panel->getControl(name));
        return item && item->isEnabled();
    }
};

TEST_F(RoomItemPanelChecks, AFreeItemNeverAlertsButCountsForTheNextCheck) {
    buffs({buff(6)});
    me()->Gold = 1000;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    panel->SetCheck(0, true);  // 1200 gold, free by the buff
    EXPECT_FALSE(goldAlert(panel));
    EXPECT_EQ(g->getUseODDItem(), roomtest::kOddEven);
    // A free item splits the two sums: nothing is reserved, yet its 1200 stays in the check cost
    // and leaves -200 for the next tick.
    EXPECT_EQ(panel->getReservedCoinCost(), 0);
    EXPECT_EQ(panel->GetCheckCost(), 1200);
    panel->SetCheck(2, true);  // 300 gold: 1000 - 1200 is below it
    EXPECT_TRUE(goldAlert(panel));
    EXPECT_EQ(g->getUseDiceBooster(), -1);
}

TEST_F(RoomItemPanelChecks, AnUnaffordableStoredChoiceIsUntickedOnRebuildWithTheAlert) {
    me()->Gold = 100;
    // The choice has to be stored before makePanel, because building the panel is what weighs it
    // against the gold and puts it back to -1.
    g->setUseWithDrawBooster(roomtest::kWithdraw);
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(g->getUseWithDrawBooster(), -1);
    EXPECT_TRUE(goldAlert(panel));
    EXPECT_FALSE(visible(panel, "<scene>check2"));
    // Forty frames of 0.1 make four seconds, by which time the alert has folded to almost no
    // height.
    frames(40, 0.1f);
    EXPECT_TRUE(panel->getAlert()->getControl("<scene>goldlack")->getScaleY() < 0.01f);
}

TEST_F(RoomItemPanelChecks, AHeldAngelCardKeepsItsButtonDisabledAfterReady) {
    me()->RandomGoldCardID = 17;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(enabled(panel, "<btn>item5"));
    // Leaving ready enables the buttons again, so the held card must be weighed once more at that
    // point; item1 shows that the others did come back.
    panel->SetReady(true);
    panel->SetReady(false);
    EXPECT_FALSE(enabled(panel, "<btn>item5"));
    EXPECT_TRUE(enabled(panel, "<btn>item1"));
}

TEST_F(RoomItemPanelChecks, AngelCardWithAnEmptyFreeCountIsPaidWithCoins) {
    // The second argument is the count left: at 0 the buff gives no free card and the purchase
    // falls back to coins.
    buffs({buff(12, 0)});
    me()->Coin = 100;
    me()->Coin_P = 0;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    clearSent();
    EXPECT_TRUE(panel->sendCommand("<btn>item5"));
    const auto buys = sent(2812);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(roomtest::read<int32_t>(buys[0], 0), 5);
    EXPECT_EQ(roomtest::read<int32_t>(buys[0], 4), roomtest::kAngel);
    EXPECT_EQ(roomtest::read<int32_t>(buys[0], 8), 1);
    EXPECT_TRUE(g->getIsAngelCardResult());
    // Without the coins the shop is offered and nothing is sent.
    g->setIsAngelCardResult(false);
    me()->Coin = 10;
    clearSent();
    EXPECT_TRUE(panel->sendCommand("<btn>item5"));
    EXPECT_TRUE(sent(2812).empty());
    EXPECT_FALSE(g->getIsAngelCardResult());
}

}  // namespace
