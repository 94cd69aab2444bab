// The channel ticket popup (the ticket of each seed, the gold ticket's event price, the free entry
// after its buff ended, a seed without ticket), the jackpot ranking popup's throttle release and
// the reward tooltip's place on the screen.
#include "SeedTicketFixture.h"

#include "wire/NetProtocol.h"
#include "screens/League/cJackpotLeagueRankViews.h"
#include "screens/League/cJackpotLeagueRankingInfoPopup.h"
#include "screens/League/cSeedTicketPopup.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"

namespace roomtest {
namespace {

TEST_F(SeedTicketPopupTest, EachSeedOffersItsTicket) {
    struct Case {
        int seed, ticket, gold;
    };
    // Seed 6 is the one with a second, gold ticket. Seed 3 has no ticket at all and has to leave
    // the selection at 0.
    for (const Case& c : {Case{1, 70005, 0}, Case{2, 70006, 0}, Case{4, 71000, 0}, Case{5, 71001, 0}, Case{6, 70025, 70026}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.seed);
        // Clears what the previous case selected; otherwise the ticket of seed 6 would still be
        // selected when seed 3 is checked for 0.
        g->setSelectItemInfoUID(0);
        cSeedTicketPopup* popup = cSeedTicketPopup::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->InitSeedTicket(c.seed, false));
        // The ticket is the selected item its buttons buy; a gold ticket shows its price.
        EXPECT_EQ(g->getSelectItemInfoUID(), c.ticket);
        // The gold price has to be empty exactly when the case has no gold ticket, so this covers
        // both directions.
        EXPECT_EQ(label(popup, "<_text>popBtnTextGold").empty(), c.gold == 0);
        EXPECT_EQ(visible(popup, "<btn>okBtnGold"), c.seed == 6);
        EXPECT_EQ(label(popup, "<text>popBtnText"), c.ticket ? "100" : "");
    }
}

TEST_F(SeedTicketPopupTest, TheGoldTicketShowsAndCostsTheEventPrice) {
    // The event values are kept in the shared game object, so they are set before the popup is
    // opened and put back to zeros at the end of the test.
    g->setChampionLeagueEventValue(0, stChampionLeagueEventValue{{0, 7, 20}});
    cSeedTicketPopup* popup = open(6);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<_text>popBtnTextGold"), "800");
    EXPECT_TRUE(visible(popup, "<scene>champion_sale"));
    const _ITEM_INFO* gold = g->GetItemInfo(70026);
    ASSERT_NE(gold, nullptr);
    EXPECT_DOUBLE_EQ(cSeedTicketPopup::goldPrice(*gold), 800.0) << "the price the holdings are compared with";
    g->setChampionLeagueEventValue(0, stChampionLeagueEventValue{{0, 0, 0}});
}

TEST_F(SeedTicketPopupTest, TheFreeButtonAfterTheBuffEndedBuysNothingAndCloses) {
    buffs({buff(2)});
    cSeedTicketPopup* popup = open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(visible(popup, "<btn>freeBtn"));
    EXPECT_FALSE(visible(popup, "<btn>okBtn"));
    // The buff ends while the popup still shows the free button, so the press has to look at the
    // buff again instead of relying on what was visible when it opened.
    buffs({});
    clearSent();
    press(popup, "<btn>freeBtn");
    EXPECT_TRUE(sent(netid::CS_BUY_RONDEL_ITEM).empty());
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(SeedTicketPopupTest, AJackpotTicketBoughtFromTheChannelsKeepsThePopupOpen) {
    // Covers the ticket's price of 100, so the purchase is not refused for lack of coins.
    me()->Coin = 500;
    me()->Coin_P = 0;
    cSeedTicketPopup* popup = open(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<text>popTitle"), "VVIP");
    clearSent();
    press(popup, "<btn>okBtn");
    const auto buy = sent(netid::CS_BUY_RONDEL_ITEM);
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup = open(3);
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>okBtn");
    // The sent messages were not cleared after the first purchase, so a count that stays at 1
    // means seed 3 added none.
    EXPECT_EQ(sent(netid::CS_BUY_RONDEL_ITEM).size(), 1u) << "seed 3 buys nothing";
}

TEST(JackpotTooltip, TheTooltipStaysTenPointsInsideAndItsArrowInsideTheTooltip) {
    struct Case {
        float buttonX, width, arrow, screen, x, arrowX;
    };
    // Centred on the button at 400, the tooltip starts at 350 with its arrow at 50. At 780 it
    // would start at 730 and end at 830, so it moves to 800 - 10 - 100 = 690; the arrow would be
    // at 90 but stops at 84. At 20 it starts at 10 instead of -30, and the arrow moves from 10 to
    // 16. Both arrow limits lie 16 from the tooltip's edge.
    for (const Case& c : {Case{400, 100, 20, 800, 350, 50}, Case{780, 100, 20, 800, 690, 84},
                          Case{20, 100, 20, 800, 10, 16}}) {
        SCOPED_TRACE(c.buttonX);
        const jackpotrank::TooltipPlace place = jackpotrank::placeTooltip(c.buttonX, c.width, c.arrow, c.screen);
        EXPECT_FLOAT_EQ(place.x, c.x);
        EXPECT_FLOAT_EQ(place.arrowX, c.arrowX);
    }
}

}  // namespace
}  // namespace roomtest
