// The package popups over the channel screen: a package slot's buy button opens the product
// popup with its rewards and row tooltips, the popup's answers for limited sales without rows
// and for rewards the sale does not list, the ticket popup's day tooltips and its check box
// that stops the automatic opening for the day, and the family tab's sort by kind and price.
#include "ShopPackageFixture.h"

namespace {

using namespace shoppackage;

TEST_F(ShopPackagePopupTest, ThePackageSlotsBuyButtonListsTheRewardsAndARowsTooltip) {
    cShopItemScene* slot = cShopItemScene::node();
    ASSERT_NE(slot, nullptr);
    // The slot joins the screen before it is set up, and its buy command then opens the popup
    // through the popup manager, where shownPopup finds it.
    screen->addChild(slot);
    slot->InitItemShop(0, cGlobal::sharedClass()->GetItemInfo(kPackage), screen, false, false);
    ASSERT_NE(slot->getUILayer(), nullptr);
    EXPECT_TRUE(slot->getUILayer()->getControl("<scene>Package_A")) << "the first row names the slot's layout";
    ASSERT_TRUE(slot->getUILayer()->sendCommand("<btn>buy"));

    cShopPackageProductPopup* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemId(), kPackage);
    EXPECT_EQ(label(popup, "<text>title"), "Starter pack");
    CCZqScrollLayerEx* rows = popup->getControlAsCCZqScrollLayerEx("<scroll>Item");
    ASSERT_NE(rows, nullptr);
    // Only the two rows with key 77 count; the row with key 78 belongs to the stray package.
    ASSERT_EQ(rows->getItemCount(), 2);
    auto* first = dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(0));
    auto* second = dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(label(first, "<_text>name1"), "Ruby");
    EXPECT_EQ(label(second, "<_text>name1"), "Pearl");
    EXPECT_TRUE(visible(first, "<btn>item"));
    EXPECT_FALSE(visible(second, "<btn>item")) << "no information button and no description";

    ASSERT_TRUE(first->sendCommand("<btn>item"));
    auto* tooltip = dynamic_cast<cShopPackageTooltipPopup*>(popup->getChildByTag(tagSHOP_CCZqPopupEx_Package_Tooltip_Popup));
    ASSERT_NE(tooltip, nullptr);
    // The title is the reward item's name, looked up through "it_a", while the description comes
    // from the package row's own key "pk_desc".
    EXPECT_EQ(label(tooltip, "<text>title"), "Ruby");
    EXPECT_EQ(label(tooltip, "<text>desc"), "A red stone");
}

TEST_F(ShopPackagePopupTest, CreatePopupBuysALimitedSaleWithoutRowsDirectlyAndRefusesAStrayReward) {
    struct Case {
        int item;
        int result;
        bool refusal;
    };
    // The limited sale has no rows to show, so it is bought directly. The stray package is refused
    // with a message because 9999 is not among its sale's rewards. Item 9302 is only a reward and
    // has no sale of its own, so nothing happens and no message appears. The package itself is
    // shown.
    const Case cases[] = {{kLimited, cShopPackageProductPopup::kBuyDirectly, false},
                          {kStray, cShopPackageProductPopup::kNothing, true},
                          {kRewardA, cShopPackageProductPopup::kNothing, false},
                          {kPackage, cShopPackageProductPopup::kShow, false}};
    for (const Case& c : cases) {
        cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->createPopup(c.item, false), c.result) << c.item;
        const std::vector<std::string> boxes = boxTexts();
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), std::string("Not on sale")), c.refusal ? 1 : 0) << c.item;
        // Popups and message boxes are removed after each case; otherwise the refusal's text would
        // still be counted in the cases after it.
        popups()->removeAllInstantPopup();
        // The loop walks a copy of the child list, because removeFromParent changes the list it
        // would otherwise be iterating.
        for (engine::Node* child : std::vector<engine::Node*>(screen->getChildren().begin(), screen->getChildren().end()))
            if (dynamic_cast<cMessageBox*>(child)) child->removeFromParent();
    }
}

TEST_F(ShopPackagePopupTest, TicketDayTooltipsPointFromTheDaysIcon) {
    cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->createPopup(kTicket, false), cShopPackageProductPopup::kShow);
    // createPopup only prepares the popup; this call puts it on the current scene, and the test
    // takes -1 as failure.
    ASSERT_NE(popups()->instantPopupCurSceneAddChild(popup, tagSHOP_CCZqPopupEx_PackagePopup, true), -1);
    struct Case {
        int day;
        const char* arrow;
        float widths;  // x = the day's x + this many widths
    };
    // Days 1 and 8 have the tooltip start at the icon's right edge, days 7 and 14 at its left
    // edge, and day 3 at its middle. For an icon at x 200 that is 100 wide, the tooltip's x is
    // 300, 200 and 250 in turn.
    const Case cases[] = {{1, "<scene>arrow1", 1}, {8, "<scene>arrow1", 1}, {7, "<scene>arrow2", 0},
                          {14, "<scene>arrow2", 0}, {3, "<scene>arrow3", 0.5f}};
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.day);
        ASSERT_TRUE(popup->sendCommand(("<btn>item" + n).c_str())) << c.day;
        engine::Node* day = popup->getControl(("<layer>item" + n).c_str());
        ASSERT_NE(day, nullptr);
        int tooltips = 0;
        // One popup serves all the cases, so from the second press on an older tooltip could still
        // be there. Counting the children by name shows that a press replaces it and does not
        // stack another.
        for (engine::Node* child : day->getParent()->getChildren()) tooltips += child->getName() == "tooltip";
        EXPECT_EQ(tooltips, 1) << "the earlier tooltip made way";
        auto* tooltip = dynamic_cast<CCZqUILayer*>(day->getParent()->getChildByName("tooltip"));
        ASSERT_NE(tooltip, nullptr);
        // All three arrows are checked each time, so a tooltip showing the right arrow together
        // with a wrong one fails too.
        for (const char* arrow : {"<scene>arrow1", "<scene>arrow2", "<scene>arrow3"})
            EXPECT_EQ(visible(tooltip, arrow), std::strcmp(arrow, c.arrow) == 0) << c.day << " " << arrow;
        const engine::Size size = day->getContentSize();
        EXPECT_FLOAT_EQ(tooltip->getPosition().x, day->getPosition().x + c.widths * size.width) << c.day;
        EXPECT_FLOAT_EQ(tooltip->getPosition().y, day->getPosition().y + size.height / 2) << c.day;
        EXPECT_EQ(label(tooltip, "<_text>item"), "Day reward");
        EXPECT_EQ(label(tooltip, "<_text>info"), "One a day");
    }
}

TEST_F(ShopPackagePopupTest, TheCheckBoxStopsTheAutomaticTicketPopupForTheDay) {
    cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
    ASSERT_NE(popup, nullptr);
    // The second argument tells an automatic opening (true) from a player's press (false); only
    // the automatic one obeys the check box.
    ASSERT_EQ(popup->createPopup(kTicket, true), cShopPackageProductPopup::kShow);
    ASSERT_TRUE(popup->sendCommand("<btn>checkbox"));
    cShopPackageProductPopup* again = cShopPackageProductPopup::node();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->createPopup(kTicket, true), cShopPackageProductPopup::kNothing);
    cShopPackageProductPopup* pressed = cShopPackageProductPopup::node();
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->createPopup(kTicket, false), cShopPackageProductPopup::kShow) << "a press still opens it";
    // One day in seconds is enough, since the clock set in SetUp reads this member. The ticket's
    // sale lasts ten days from the old time, so it is still open and only the check box's date has
    // run out.
    now += 86400;
    EXPECT_FALSE(cUtil::CheckLastDateIsToday(cShopPackageProductPopup::kTicketPopupKey));
    cShopPackageProductPopup* tomorrow = cShopPackageProductPopup::node();
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(tomorrow->createPopup(kTicket, true), cShopPackageProductPopup::kShow);
}

using testsupport::sortList;
using testsupport::sortMenuOpen;

TEST_F(ShopPackagePopupTest, TheFamilyTabSortsByKindAndPriceKeepingEachOther) {
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    // A failed setup is turned into null, so the one ASSERT below covers both creation and setup.
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(popups()->instantPopupCurSceneAddChild(shop, tagItemShopPopup, true), -1);
    shop->UpdateTab(5, 0);
    auto* menu = dynamic_cast<ItemShopSortMenu*>(shop->getChildByTag(ItemShopSortMenu::kTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(sortMenuOpen(menu));
    // Reads the slots' tags, which are item ids, row by row in the order of the list. The list is
    // looked up at every call, so a sort that rebuilds it cannot leave an old pointer here, and a
    // missing list gives an empty result.
    auto order = [shop] {
        std::vector<int> ids;
        auto* list = shop->getScrollUILayer();
        CCZqScrollLayerEx* scroll = list ? list->getControlAsCCZqScrollLayerEx("<scroll>scroll_layer") : nullptr;
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            for (engine::Node* slot : scroll->getItemByIndex(i)->getChildren()) ids.push_back(slot->getTag());
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int>{9401, 9402, 9403})) << "all, in display order";
    CCZqUILayer* list = sortList(menu);
    ASSERT_NE(list, nullptr);
    // Furniture 8001 and 8003 fall in the drawer range and 4001 does not, so item 9402 drops out.
    ASSERT_TRUE(list->sendCommand("<btn>drawer"));
    EXPECT_EQ(order(), (std::vector<int>{9401, 9403})) << "drawers are furniture 8000-8999";
    // Price sorts upwards: 9403 at 100 comes before 9401 at 300, and 9402 stays out because the
    // drawer filter still holds.
    ASSERT_TRUE(list->sendCommand("<btn>price"));
    EXPECT_EQ(order(), (std::vector<int>{9403, 9401})) << "the kind stays as the order changes";
    // Going back to all kinds keeps the price order, so the list reads 100, 200, 300 and not the
    // display order it began with.
    ASSERT_TRUE(list->sendCommand("<btn>all"));
    EXPECT_EQ(order(), (std::vector<int>{9403, 9402, 9401}));
    shop->UpdateTab(0, 0);
    EXPECT_FALSE(menu->isVisible());
}

// A held ticket's slot counts the days left and names today's reward; its popup sells again only
// once the ticket's days are over and while the buy limit allows.
TEST_F(ShopPackagePopupTest, AHeldTicketCountsItsDaysAndSellsAgainOnlyAfterItsDaysWithinTheLimit) {
    // The loop takes each sale by reference, so the limit of 2 is written into the stored sale and
    // not into a copy.
    for (_EVENT_STORE_INFO& r : cPackageShop::sharedClass()->GetPackageItemVector())
        if (r.iteminfoUID == kTicket) r.buyLimit = 2;
    // The last number is how often the ticket was bought. With 3 of the 14 days used, the slot
    // shows 14 - 3 = 11 days left.
    cPackageShop::sharedClass()->setPackageTicketInfo(stPackageInfo{kTicket, 3, 3, 1});
    cShopItemScene* slot = cShopItemScene::node();
    ASSERT_NE(slot, nullptr);
    screen->addChild(slot);
    slot->InitItemShop(0, cGlobal::sharedClass()->GetItemInfo(kTicket), screen, false, false);
    ASSERT_NE(slot->getUILayer(), nullptr);
    EXPECT_EQ(label(slot->getUILayer(), "<text>day"), "11 days left");
    // Each day's first item is 9302, so the name is Ruby whichever day counts as today.
    EXPECT_EQ(label(slot->getUILayer(), "<text>item"), "Ruby");

    struct Case {
        int lastTerm;
        int bought;
        bool buyable;
    };
    // On day 3 the ticket is still running, so one purchase out of two does not help. On day 14
    // the days are over: two purchases have used up the limit, while one leaves room for another.
    for (const Case& c : {Case{3, 1, false}, Case{14, 2, false}, Case{14, 1, true}}) {
        cPackageShop::sharedClass()->setPackageTicketInfo(stPackageInfo{kTicket, c.lastTerm, c.lastTerm, c.bought});
        cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->createPopup(kTicket, false), cShopPackageProductPopup::kShow) << c.lastTerm;
        // The dim layer and the button's enabled state must always be opposites, so both are
        // checked for every case.
        EXPECT_EQ(visible(popup, "<scene>dim"), !c.buyable) << c.lastTerm << " " << c.bought;
        auto* buy = dynamic_cast<engine::MenuItem*>(popup->getControl("<btn>buy"));
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->isEnabled(), c.buyable) << c.lastTerm << " " << c.bought;
    }
}

// The product popup's buy button opens the buy popup when the player holds the price, else the
// go-to-shop prompt for the currency.
TEST_F(ShopPackagePopupTest, TheProductPopupsBuyButtonOpensTheBuyPopupOnlyWithThePrice) {
    // The package costs 100, the default price of row(), so 0 gold is too little and 1000 is
    // enough.
    for (const int64_t gold : {int64_t{0}, int64_t{1000}}) {
        me()->Gold = gold;
        cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->createPopup(kPackage, false), cShopPackageProductPopup::kShow);
        ASSERT_NE(popups()->instantPopupCurSceneAddChild(popup, tagSHOP_CCZqPopupEx_PackagePopup, true), -1);
        ASSERT_TRUE(popup->sendCommand("<btn>buy"));
        auto* buy = dynamic_cast<cShopPopUp*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
        // Both popups are looked up before the branch, so each case also proves that the other one
        // did not open.
        const bool prompt = popups()->getInstantPopupByTag(cSceneManager::kGotoShopTag) != nullptr;
        if (gold == 0) {
            EXPECT_EQ(buy, nullptr);
            EXPECT_TRUE(prompt);
        } else {
            ASSERT_NE(buy, nullptr);
            EXPECT_EQ(buy->getItemId(), kPackage);
            EXPECT_EQ(buy->getPopupType(), 1);
            EXPECT_FALSE(prompt);
        }
        // Clears the product popup and whatever it opened, so the second pass cannot find the
        // first pass's prompt.
        popups()->removeAllInstantPopup();
    }
}

}  // namespace
