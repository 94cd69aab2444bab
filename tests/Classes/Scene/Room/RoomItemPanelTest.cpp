/*
 * Drives the room's item panel by button commands and direct calls, then checks its labels and
 * ticks, the choices stored on g, the reserved cost, the popups and the bytes sent. Building the
 * panel reads gold, buffs, channel and stored choices, so a test that depends on them sets them
 * before makePanel; later changes reach the panel through a press, an update call or a money
 * check. Purchases are followed by clearing the sent messages, pressing, and reading what went
 * out. The last tests cover the deck view, the trip to the deck editor and the tooltip.
 */
#include <cmath>
#include <limits>

#include "RoomFixture.h"
#include "screens/Deck/DeckViews.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/Room/cDualDeckPopup.h"
#include "screens/Room/cMagicItemPopup.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/GlobalTags.h"
#include "engine/Scene.h"

namespace roomtest {
namespace {

constexpr int kBuyInstantItem = 2812;

// Alert marks are looked up on the layer that getAlert returns, while buttons, ticks and price
// labels are looked up on the panel itself.
class RoomItemPanelTest : public RoomTest {
protected:
    CCZqUILayer* alert(cRoomItemScene* panel) { return panel->getAlert(); }
    bool goldAlertShown(cRoomItemScene* panel) { return visible(alert(panel), "<scene>goldlack"); }
};

TEST_F(RoomItemPanelTest, ATickThatCannotBePaidIsRefusedWithTheGoldAlert) {
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<_text>itemcost1"), "1,200") << "the odd-even item's price";
    EXPECT_FALSE(goldAlertShown(panel));
    panel->sendCommand("<btn>item1");  // 1000 gold, nothing ticked, price 1200
    EXPECT_FALSE(visible(panel, "<scene>check1"));
    // -1 is the stored value for no choice, so a refused tick leaves nothing behind for a later
    // rebuild to pick up.
    EXPECT_EQ(g->getUseODDItem(), -1);
    EXPECT_TRUE(goldAlertShown(panel));
    EXPECT_FALSE(visible(panel, "<scene>check1"));
    // Affordable: ticked, stored and reserved.
    panel->sendCommand("<btn>item3");
    EXPECT_TRUE(visible(panel, "<scene>check3"));
    EXPECT_EQ(g->getUseDiceBooster(), kDouble);
    EXPECT_TRUE(visible(panel, "<scene>check3"));
    EXPECT_EQ(panel->GetCheckCost(), 300);
    // The two costs have opposite signs: GetCheckCost sums the ticked prices as 300, while the
    // reserved amount is the change to the money held, -300.
    EXPECT_EQ(panel->getReservedCoinCost(), -300);
    // The second press unticks.
    panel->sendCommand("<btn>item3");
    EXPECT_FALSE(visible(panel, "<scene>check3"));
    EXPECT_EQ(g->getUseDiceBooster(), -1);
}

TEST_F(RoomItemPanelTest, AFreeItemTicksReservesNothingButCountsForTheNextCheck) {
    // This buff makes the first item free: its price label changes to another text and its own
    // buff icon shows, while the bonus icon stays hidden.
    buffs({buff(6)});
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<_text>itemcost1"), "v59_1400");
    EXPECT_TRUE(visible(panel, "<scene>icon_buff_sopping"));
    EXPECT_FALSE(visible(panel, "<scene>icon_buff_bonus"));
    panel->sendCommand("<btn>item1");
    EXPECT_TRUE(visible(panel, "<scene>check1"));
    EXPECT_FALSE(goldAlertShown(panel));
    EXPECT_EQ(g->getUseODDItem(), kOddEven);
    EXPECT_EQ(panel->getReservedCoinCost(), 0);
    EXPECT_EQ(panel->GetCheckCost(), 1200);
    // 1000 gold less the free item's 1200 cannot pay the withdraw booster's 1000.
    EXPECT_TRUE(panel->CheckMoney(1));
    // CheckMoney answers true when the money is lacking, so the true above foretells that this
    // press is refused: 1000 - 1200 leaves -200 against a price of 1000.
    panel->sendCommand("<btn>item2");
    EXPECT_FALSE(visible(panel, "<scene>check2"));
    EXPECT_TRUE(goldAlertShown(panel));
}

TEST_F(RoomItemPanelTest, TheChampionChannelTakesItsOwnItemsAtTheEventDiscount) {
    g->setSelectSeedType(6);
    // The entry takes 15 percent off the item at index 1: 1000 becomes 850, and 999 becomes
    // 849.15, which is cut to 849 further down. It is set before makePanel so that the labels are
    // built with it.
    g->setChampionLeagueEventValue(0, stChampionLeagueEventValue{{0, 5, 15}});
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<_text>itemcost2"), "850");
    // The tick chooses the channel's own withdraw booster.
    panel->sendCommand("<btn>item2");
    EXPECT_TRUE(visible(panel, "<scene>check2"));
    // The stored value is the item id of the current channel, not the button's index, so the same
    // button stores kChampWithdraw here and kWithdraw in the ordinary channel.
    EXPECT_EQ(g->getUseWithDrawBooster(), kChampWithdraw);
    EXPECT_EQ(label(panel, "<text>info"), "s5345");
    // No event of kinds 4 and 6: full prices.
    EXPECT_EQ(label(panel, "<_text>itemcost1"), "1,200");
    EXPECT_EQ(label(panel, "<_text>itemcost3"), "300");
    // The discount truncates; other indices and channels keep the price.
    EXPECT_EQ(cRoomItemScene::getInstantItemDiscountMoney(1, 999.0), 849);
    EXPECT_EQ(cRoomItemScene::getInstantItemDiscountMoney(3, 999.0), 999);
    // The same index and amount now come back whole, which shows that the channel is read at the
    // call and that the event entry alone gives no discount.
    g->setSelectSeedType(0);
    EXPECT_EQ(cRoomItemScene::getInstantItemDiscountMoney(1, 999.0), 999);
}

// The counterpart of the champion channel test: without an event the second price stays at 1,000
// and the info label holds a different text.
TEST_F(RoomItemPanelTest, WithoutEventsTheChannelInfoIsThePlainText) {
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<text>info"), "s1866");
    EXPECT_EQ(label(panel, "<_text>itemcost2"), "1,000");
}

TEST_F(RoomItemPanelTest, AStoredChoiceNoLongerAffordableIsUntickedAndTheAlertFolds) {
    g->setUseDiceBooster(999);  // a choice of another channel follows this channel's item
    g->setUseWithDrawBooster(5);
    // 1300 is exactly the withdraw booster's 1000 plus the dice booster's 300, so both stored
    // choices survive the build; a balance equal to the cost is enough.
    me()->Gold = 1300;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(visible(panel, "<scene>check2"));
    EXPECT_TRUE(visible(panel, "<scene>check3"));
    EXPECT_EQ(g->getUseDiceBooster(), kDouble);
    EXPECT_EQ(g->getUseWithDrawBooster(), kWithdraw);
    // 200 is below even the cheaper item's 300, so UpdateBuyItem has to drop both ticks, whichever
    // one it looks at first.
    me()->Gold = 200;
    panel->UpdateBuyItem();
    EXPECT_FALSE(visible(panel, "<scene>check2"));
    EXPECT_FALSE(visible(panel, "<scene>check3"));
    EXPECT_EQ(g->getUseWithDrawBooster(), -1);
    engine::Node* lack = alert(panel)->getControl("<scene>goldlack");
    ASSERT_NE(lack, nullptr);
    EXPECT_TRUE(lack->isVisible());
    // The alert holds its full height for 2.9 seconds and is folded by 3.2, so the fold falls
    // between these two checks. Changing the delay or the length of the fold means changing both
    // frame counts.
    frames(29, 0.1f);
    EXPECT_FLOAT_EQ(lack->getScaleY(), 1.0f);
    frames(3, 0.1f);
    EXPECT_FLOAT_EQ(lack->getScaleY(), 0.0f);
}

TEST_F(RoomItemPanelTest, ReadyLocksThePanelAndTheAngelCardStaysLocked) {
    me()->RandomGoldCardID = 17;
    // Ready is set before the panel exists, so the lock and its two alert marks have to come from
    // the build and not from a call to SetReady.
    setReady(true);
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    auto enabled = [&](const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(panel->getControl(name));
        return item && item->isEnabled();
    };
    EXPECT_TRUE(visible(alert(panel), "<scene>itemalert"));
    EXPECT_TRUE(visible(alert(panel), "<scene>itemalert2"));
    // The lock covers the deck buttons as well as the items, so the list holds some of each kind.
    for (const char* name : {"<btn>item1", "<btn>item4", "<btn>item5", "<btn>idchange", "<btn>change"})
        EXPECT_FALSE(enabled(name)) << name;
    panel->SetReady(false);
    EXPECT_FALSE(visible(alert(panel), "<scene>itemalert"));
    EXPECT_TRUE(enabled("<btn>item1"));
    EXPECT_TRUE(enabled("<btn>change"));
    // Leaving ready unlocks the rest, but the gold card held since the start keeps the angel
    // card's button disabled.
    EXPECT_FALSE(enabled("<btn>item5"));
    EXPECT_EQ(label(panel, "<text>card"), "s1893");
}

// The card's text follows the kind held, and the price has two steps: 500 while no card is held
// (kind 0) and 800 for each of the three held kinds.
TEST_F(RoomItemPanelTest, TheGoldCardShowsByKind) {
    struct Case {
        int kind;
        const char* text;
    } cases[] = {{0, "s1868"}, {16, "s1892"}, {17, "s1893"}, {20, "s1894"}};
    for (const Case& c : cases) {
        me()->RandomGoldCardID = c.kind;
        cRoomItemScene* panel = makePanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(label(panel, "<text>card"), c.text) << c.kind;
        // The first draw (500) or the rebuy (800) at its price.
        EXPECT_EQ(label(panel, "<_text>itemcost4"), c.kind == 0 ? "500" : "800") << c.kind;
        // Takes this round's panel out of the tree before the next one is made with another card.
        panel->removeFromParent();
    }
}

TEST_F(RoomItemPanelTest, TheAngelCardPurchaseSendsTwentySixBytes) {
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    // Neither balance pays the price of 50 alone, but 20 + 40 = 60 does, so the request goes out
    // only if both are added up.
    me()->Coin = 20;
    me()->Coin_P = 40;  // the panel counts paid coins too
    clearSent();
    panel->sendCommand("<btn>item5");
    auto bodies = sent(kBuyInstantItem);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<char>& body = bodies[0];
    // The first 12 bytes are three 32-bit values (5, the angel item's id and 1); the remaining 14
    // have to be present and zero, since the length belongs to the format.
    ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(read<int32_t>(body, 0), 5);
    EXPECT_EQ(read<int32_t>(body, 4), kAngel);
    EXPECT_EQ(read<int32_t>(body, 8), 1);
    for (size_t i = 12; i < 26; ++i) EXPECT_EQ(body[i], 0) << i;
    // A sent request also raises this flag on g; a press that ends in the shop offer leaves it
    // down.
    EXPECT_TRUE(g->getIsAngelCardResult());
}

TEST_F(RoomItemPanelTest, AnAngelCountBuffAtZeroChargesCoins) {
    // A count buff with nothing left has to act like no buff at all: the price is shown as 50, no
    // free count appears, and 10 coins lead to the shop popup instead of a request.
    buffs({buff(12, 0)});
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<_text>itemcost5"), "50");
    EXPECT_FALSE(visible(panel, "<scene>free_count"));
    me()->Coin = 10;
    clearSent();
    panel->sendCommand("<btn>item5");
    EXPECT_TRUE(sent(kBuyInstantItem).empty());
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag), nullptr);
    EXPECT_FALSE(g->getIsAngelCardResult());
}

TEST_F(RoomItemPanelTest, FreeAngelCardsAreBoughtWithoutCoins) {
    struct Case {
        BUFF_SYSTEM_INFO buff;
        // Both buffs bring the price to 0, but only the counted one, with 2 left, shows how many
        // free cards remain.
        bool countShown;
    } cases[] = {{buff(5), false}, {buff(12, 2), true}};
    for (const Case& c : cases) {
        buffs({c.buff});
        cRoomItemScene* panel = makePanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(label(panel, "<_text>itemcost5"), "0");
        EXPECT_TRUE(visible(panel, "<scene>icon_buff_angel"));
        EXPECT_EQ(visible(panel, "<scene>free_count"), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(label(panel, "<_text>free_count"), "free 2");
        }
        // Coin is emptied so that the request that still goes out rests on the buff and not on
        // this balance.
        me()->Coin = 0;
        clearSent();
        panel->sendCommand("<btn>item5");
        EXPECT_EQ(sent(kBuyInstantItem).size(), 1u);
        panel->removeFromParent();
    }
}

TEST_F(RoomItemPanelTest, AnExpiredFreeAngelBuffIsFoundOnThePurchaseAndCharged) {
    // The buff ended one unit before the present time. The build still shows the price as 0, so
    // the expiry only comes to light at the press, which charges the normal price and finds no
    // coins for it.
    buffs({buff(5, 0, kNow - 1)});
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<_text>itemcost5"), "0");
    me()->Coin = 0;
    clearSent();
    panel->sendCommand("<btn>item5");
    EXPECT_TRUE(sent(kBuyInstantItem).empty());
    EXPECT_EQ(label(panel, "<_text>itemcost5"), "50");  // the buttons were refreshed
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag), nullptr);
}

TEST_F(RoomItemPanelTest, TheGoldCardButtonOpensThePurchaseOrTheHeldCard) {
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    panel->sendCommand("<btn>item4");
    // The purchase popup and the popup of the held card share one tag, so finding something under
    // the tag is not enough; the cast tells which of the two opened. Each is removed before the
    // next press for the same reason.
    EXPECT_NE(dynamic_cast<cMagicItemPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup)),
              nullptr);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup);
    me()->RandomGoldCardID = 16;
    // The player's card was changed behind the panel's back, so the panel is told to read it again
    // before the button is pressed.
    panel->UpdateGoldCard();
    panel->sendCommand("<btn>item4");
    EXPECT_NE(
        dynamic_cast<cMagicItemResultPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup)),
        nullptr);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup);
    // Gold held (free and paid) less the ticks below the rebuy's 800: the message instead.
    me()->Gold = 900;
    panel->sendCommand("<btn>item3");  // 300 ticked
    ASSERT_TRUE(visible(panel, "<scene>check3"));
    // 900 gold less the 300 ticked leaves 600, short of 800, so the check reports a lack. With 300
    // paid gold added below, 900 is left and the check passes.
    EXPECT_TRUE(panel->CheckMoney(4));
    panel->sendCommand("<btn>item4");
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup), nullptr);
    me()->Gold_P = 300;
    EXPECT_FALSE(panel->CheckMoney(4));
}

TEST_F(RoomItemPanelTest, UnusablePricesCountAsMissingRecords) {
    // Not a number, infinity and 1e19 in either sign cannot be held in a 64-bit integer, whose
    // largest value is about 9.2e18; converting them unchecked would be undefined in C++.
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e19, -1e19}) {
        // A fresh manager for each bad price, so that no record carries over from the round
        // before.
        RondelItemManager other;
        {
            datatest::ContentRoot root;
            // Only the odd-even item gets the bad price. The good record beside it shows that one
            // unusable price does not cost the table its other items.
            root.putRecords("Data/ItemList.dat",
                            std::vector<_ITEM_INFO>{item(kOddEven, bad), item(kDouble, 300)});
            ASSERT_TRUE(other.LoadItemInfoList("Data/ItemList.dat"));
            root.putRecords("Data/InstantPrice.dat",
                            std::vector<INSTANT_PRICE_INFO>{row(0, kOddEven, kWithdraw, kDouble)});
            ASSERT_TRUE(other.LoadInstantPriceInfo("Data/InstantPrice.dat"));
        }
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        g->getInventory()->setRondelItemManager(&other);
        EXPECT_EQ(cRoomItemScene::pricedItem(kOddEven), nullptr) << bad;
        ASSERT_NE(cRoomItemScene::pricedItem(kDouble), nullptr);
        cRoomItemScene* panel = cRoomItemScene::node();
        ASSERT_NE(panel, nullptr);
        // Without a usable price the item counts as costing nothing: the check reports no lack and
        // the tick adds 0 to the cost.
        EXPECT_FALSE(panel->CheckMoney(0));
        panel->SetCheck(0, true);
        EXPECT_EQ(panel->GetCheckCost(), 0) << bad;
        // The inventory holds a pointer to the local manager, so the shared tables go back in
        // before that manager is destroyed at the end of the round.
        g->getInventory()->setRondelItemManager(&tables);
        g->setUseODDItem(-1);
    }
    // The largest price that fits is kept.
    EXPECT_EQ(cRoomItemScene::wholePrice(cRoomItemScene::pricedItem(kDouble)), 300);
}

TEST_F(RoomItemPanelTest, TheMoneyChecksDoNotWrap) {
    buffs({buff(7)});
    // The ticked 300 taken from a balance only 100 above the smallest value would fall 200 below
    // the range and wrap to a huge positive amount, making a debtor look rich. The lack must still
    // be reported.
    me()->Gold = std::numeric_limits<int64_t>::min() + 100;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    panel->SetCheck(2, true);  // free, yet its 300 counts
    ASSERT_TRUE(visible(panel, "<scene>check3"));
    EXPECT_TRUE(panel->CheckMoney(1));
    // The other end of the range: adding any paid gold to this balance would overflow, and the
    // check must still find enough money.
    me()->Gold = std::numeric_limits<int64_t>::max();
    EXPECT_FALSE(panel->CheckMoney(1));
}

TEST_F(RoomItemPanelTest, TheDeckViewFollowsTheControlModeAndTheSwapFlipsTheMainDeck) {
    addDualDecks();
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    engine::Node* deck = panel->getControl("<layer>deck");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getChildByTag(0), nullptr);  // no main single deck
    // Dual mode is stored on g as well as shown, and the deck view is rebuilt for it under the
    // same tag 0 that was empty a moment ago.
    panel->VisibleDualConvert(true);
    EXPECT_TRUE(g->getDualMode());
    auto* view = dynamic_cast<CCZqUILayer*>(deck->getChildByTag(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(label(view, "<text>deckname"), "my deck");
    EXPECT_EQ(panel->getDualMainSlot(), 0);
    view->sendCommand("<btn>ch_chang");
    // The press does not flip the slot at once. The change comes within the next 0.6 seconds of
    // frames, so code that reads the slot directly after the press still sees the old one.
    EXPECT_EQ(panel->getDualMainSlot(), 0);
    frames(6, 0.1f);
    EXPECT_EQ(panel->getDualMainSlot(), 1);
    ASSERT_NE(deck->getChildByTag(0), nullptr);
}

TEST_F(RoomItemPanelTest, TheDeckEditorTripKeepsTheMainSlot) {
    writeDeckSceneLayouts(dir);
    addDualDecks();
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    // Called directly, the change takes effect without any frames being run, so the trip below
    // starts from slot 1.
    panel->callbackChangeDualDeckMainSlot(nullptr);
    EXPECT_FALSE(panel->moveDeckScene(EDECK_TYPE_SINGLE, DECK_INVEN_KIND_CARD));  // no single deck
    EXPECT_FALSE(panel->moveDeckScene(EDECK_TYPE_DUAL, static_cast<DECK_INVEN_KIND>(3)));
    ASSERT_TRUE(panel->moveDeckScene(EDECK_TYPE_DUAL, DECK_INVEN_KIND_DICE));
    // The slot and the return type are kept on the room, where a panel built after the trip can
    // read them.
    EXPECT_EQ(room->getDualDeckMainSlot(), 1);
    EXPECT_EQ(room->getDeckEditReturnType(), 2);
    EXPECT_TRUE(g->getIsRoomMove());
    // The current scene can be asked for only once the transition has ended.
    testsupport::finishSceneTransition();
    ASSERT_NE(cDeckScene::getCurrent(), nullptr);
    // The deck scene opens on the editor of dual deck 12 with the dice inventory.
    auto* edit = dynamic_cast<DeckEditLayer*>(cDeckScene::getCurrent()->getMainUILayer());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getDeckType(), 1);
    EXPECT_EQ(edit->getDeckNum(), 12);
    EXPECT_EQ(edit->getInvenKind(), 2);
}

TEST_F(RoomItemPanelTest, BackFromTheDualDeckPopupsEditorItReopensOnTheNextFrame) {
    addDualDecks();
    g->setDualMode(true);
    // Slot and return type are placed on the room before the panel is built, standing in for a
    // trip to the editor that began in the popup.
    room->setDualDeckMainSlot(1);
    room->setDeckEditReturnType(1);
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDualMainSlot(), 1);
    // The build uses up the return type, so the popup opens once and not again with each new
    // panel.
    EXPECT_EQ(room->getDeckEditReturnType(), 0);
    EXPECT_EQ(room->getChildByTag(tagROOM_instant_EQUIP_DETAIL_VIEW_Layer), nullptr);
    // Frames of zero length are enough, so the popup waits for a frame to pass and not for time to
    // run.
    frames(2, 0.0f);
    EXPECT_NE(dynamic_cast<cDualDeckPopup*>(room->getChildByTag(tagROOM_instant_EQUIP_DETAIL_VIEW_Layer)),
              nullptr);
}

TEST_F(RoomItemPanelTest, TheToolTipNamesTheTickedItem) {
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    panel->SetCheck(2, true);
    auto* tip = dynamic_cast<CCZqUILayer*>(panel->getChildByTag(cRoomItemScene::kToolTipTag));
    ASSERT_NE(tip, nullptr);
    // SetCheck counts from 0 and the arrows from 1, so ticking index 2 points arrow 3 at the item.
    EXPECT_TRUE(visible(tip, "<scene>iteminfo_arrow3"));
    EXPECT_FALSE(visible(tip, "<scene>iteminfo_arrow1"));
    // Hiding removes the whole tip from the panel, even when the index passed is not that of the
    // ticked item.
    panel->ShowToolTip(0, false);
    EXPECT_EQ(panel->getChildByTag(cRoomItemScene::kToolTipTag), nullptr);
}

}  // namespace
}  // namespace roomtest
