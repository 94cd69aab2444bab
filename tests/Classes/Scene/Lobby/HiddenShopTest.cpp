// The hidden shop over the lobby: its offers of the active index in their places, the fading
// row, the countdown, the closing with and without the lobby's effect, the request for the next
// shop, and a bought offer's slot reading its counts. The shop's state comes as answer 8278.
#include "HiddenShopFixture.h"

namespace {

using namespace hiddenshop;  // the fixture, its constants and the layout helpers

// One or two offers sit in fixed layers named by the count, while three or more go into the
// scrolling row. The loop rebuilds offers, shop and popup for each count, so a case does not
// depend on the one before.
TEST_F(HiddenShopTest, OffersTakeThePlacesOfTheirCountAndMoreThanThreeFadeAtTheRowsEnd) {
    enterLobby();
    struct Case {
        int count;
        std::vector<std::string> places;
        int rowItems;
        bool fadeShown;
    };
    // Each case gives the offer count, the fixed places expected to be filled, the number of items
    // in the row and whether the fade control is visible. Three offers hide it and five show it.
    const Case cases[] = {{1, {"<layer>Packagecenterlayer_1"}, 0, true},
                          {2, {"<layer>Packagecenterlayer_2_1", "<layer>Packagecenterlayer_2_2"}, 0, true},
                          {3, {}, 3, false},
                          {5, {}, 5, true}};
    for (const Case& c : cases) {
        // The fixture adds one offer of another index on top of the count, so a row of exactly 3
        // or 5 items also proves that the foreign offer is left out.
        offers(c.count);
        shopOpens(kNow + 600);
        cHiddenShopPopup* shop = openHidden();
        ASSERT_NE(shop, nullptr) << c.count;
        for (size_t i = 0; i < c.places.size(); ++i)
            EXPECT_NE(slotIn(shop->getControl(c.places[i].c_str()), kFirstPackage + static_cast<int>(i)), nullptr)
                << c.count << " " << c.places[i];
        CCZqScrollLayer* row = shop->getControlAsCCZqScrollLayer("<scroll>scroll_layer");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getItemCount(), c.rowItems) << c.count;
        // A slot is found by its item id used as tag, so this also fixes the order: the first row
        // entry holds item 600.
        if (c.rowItems > 0) { EXPECT_NE(slotIn(row->getItemByIndex(0), kFirstPackage), nullptr); }
        EXPECT_EQ(shop->getControl("<scene>fade_out")->isVisible(), c.fadeShown) << c.count;
        // The scroll update is scheduled only when the row has more than three offers to move
        // through.
        EXPECT_EQ(shop->isScheduled(&cHiddenShopPopup::UpdateScroll), c.count > 3);
        if (c.count > 3) {
            // Five offers fade over the last half of the row: half-way through it, half strength.
            row->setScrollPos(0.75f);
            // Position 0.75 leaves 0.25 of the fading half of 0.5, so the strength is 0.25 / 0.5 *
            // 255 = 127.5; the tolerance of 1 allows for rounding either way.
            shop->UpdateScroll(0.1f);
            EXPECT_NEAR(shop->getControl("<scene>fade_out")->getOpacity(), 127, 1);
        }
        // The popup is looked up by its tag, so the old one must go before the next case opens its
        // own.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_HiddenShop);
    }
}

TEST_F(HiddenShopTest, TheCountdownShowsMinutesAndSecondsWithoutTheHour) {
    enterLobby();
    offers(1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The fixture's text has places for minutes
    // and seconds only, so the hour drops out and 02:05 remains.
    shopOpens(kNow + 3725);
    cHiddenShopPopup* shop = openHidden();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(label(shop, "<_text>time"), "02:05");
    // The clock now stands exactly on the end time: the label is empty there, and closing is
    // checked only one second later.
    clock += 3725;
    shop->UpdateRemainTime();
    EXPECT_EQ(label(shop, "<_text>time"), "");
    clock += 1;
    shop->UpdateRemainTime();
    EXPECT_TRUE(shop->getIsClosingPopup()) << "past the end it closes";
}

TEST_F(HiddenShopTest, ClosingOverTheItemShopSkipsTheEffectAndAsksForTheNextShop) {
    enterLobby();
    offers(1);
    shopOpens(kNow + 600);
    cItemShopTabPopup* itemShop = cItemShopTabPopup::node();
    // A failed init is turned into a null pointer, so the one assertion below covers both a
    // missing popup and one that did not initialise.
    if (itemShop && !itemShop->initItemShopTabPopup(1, 6)) itemShop = nullptr;
    ASSERT_NE(itemShop, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(itemShop, tagItemShopPopup, true);
    cHiddenShopPopup* shop = openHidden();
    ASSERT_NE(shop, nullptr);
    // Two further shop popups are stacked under their own tags, since closing the hidden shop is
    // expected to take them along.
    for (int tag : {tagSHOP_CCZqPopupEx_PackagePopup, tagPOPMGR_instant_cShopPopUp}) {
        CCZqPopupEx* other = CCZqPopupEx::simplePopup(cHiddenShopPopup::kFile, "Package_no", false);
        ASSERT_NE(other, nullptr);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(other, tag, true);
    }
    clearSent();
    // Moving the clock by 42 seconds tells the moment of closing from the moment of opening in the
    // request time checked at the end.
    clock += 42;
    press(shop, "<btn>close");
    EXPECT_EQ(lobby->getChildByTag(cHiddenShopPopup::kCloseEffectTag), nullptr);
    frames(10, 0.5f);
    EXPECT_EQ(popup(tagPOPMGR_HiddenShop), nullptr);
    EXPECT_EQ(popup(tagSHOP_CCZqPopupEx_PackagePopup), nullptr);
    EXPECT_EQ(popup(tagPOPMGR_instant_cShopPopUp), nullptr);
    EXPECT_EQ(sent(6181).size(), 1u);
    EXPECT_EQ(g->getHiddenShopRequestTime(), kNow + 42);
}

TEST_F(HiddenShopTest, ClosingInTheLobbyPlaysTheEffectOnceAndLaterBackKeysDoNothing) {
    enterLobby();
    offers(1);
    shopOpens(kNow + 600);
    cHiddenShopPopup* shop = openHidden();
    ASSERT_NE(shop, nullptr);
    clearSent();
    press(shop, "<btn>close");
    engine::Node* effect = lobby->getChildByTag(cHiddenShopPopup::kCloseEffectTag);
    ASSERT_NE(effect, nullptr);
    // A second close attempt arrives by key while the effect is still on the lobby. The same node
    // must remain under the tag, and the single 6181 at the end shows that the request was not
    // repeated either.
    shop->onKeyReleased(static_cast<engine::EventKeyboard::KeyCode>(6), nullptr);
    EXPECT_EQ(lobby->getChildByTag(cHiddenShopPopup::kCloseEffectTag), effect) << "no second effect";
    frames(10, 0.5f);
    EXPECT_EQ(popup(tagPOPMGR_HiddenShop), nullptr);
    EXPECT_EQ(sent(6181).size(), 1u);
}

TEST_F(HiddenShopTest, ABoughtPackageRefreshesItsRowInAnOpenHiddenShop) {
    enterLobby();
    // The second argument is a purchase limit of 1. The fixture gives the first offer the sequence
    // number 60, which is the number the buy counts below refer to.
    offers(1, 1);
    shopOpens(kNow + 600);
    cHiddenShopPopup* shop = openHidden();
    ASSERT_NE(shop, nullptr);
    cShopItemScene* slot = slotIn(shop->getControl("<layer>Packagecenterlayer_1"), kFirstPackage);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getUILayer(), nullptr);
    // A count of 0 is still below the limit of 1, so the slot stays undimmed; the same sequence
    // with count 1 reaches it.
    receiveBuyCount(60, 0);
    EXPECT_FALSE(visible(slot->getUILayer(), "<scene>dim"));
    receiveBuyCount(999, 1);  // another seq
    EXPECT_FALSE(visible(slot->getUILayer(), "<scene>dim"));
    receiveBuyCount(60, 1);
    EXPECT_TRUE(visible(slot->getUILayer(), "<scene>dim")) << "bought up to its limit";
}

}  // namespace
