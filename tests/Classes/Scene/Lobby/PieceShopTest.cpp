// The puzzle shop page over the lobby: the list by layout and side menu, banners, the wish and
// its clearing, the buy popup and the end of a purchase, the slots' limits, and the notice of the
// wished item. Offers, wishes, buy counts and purchase answers come through the message road.
#include <cstdio>
#include <string>
#include <vector>

#include "PieceShopFixture.h"
#include "screens/Script/CScriptMgr.h"
#include "support/GuideLua.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/cImgNumber.h"
#include "model/Shop/cEventStoreData.h"
#include "screens/Shop/cPieceZzimItemNoticePopup.h"
#include "screens/Shop/cShopPieceItemBuyPopup.h"
#include "screens/Shop/cShopPuzzleInfoPopups.h"
#include "screens/Shop/cShopPuzzleSideMenuSlot.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cOption.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "support/ScopedRestore.h"

namespace {

using puzzleshop::PieceShopTest;
using lobbypanel::put;
using lobbypanel::read;

// Shared helpers for the page tests below. Most tests enter the lobby, install their tables and
// offers, open the shop, press controls by name and then look at the page or at the requests sent.
// The helpers look up popups and layouts afresh on each call, because a press or a server message
// may have closed or replaced them.
class PieceShopPageTest : public PieceShopTest {
protected:
    // Moves the server clock and the frames together.
    void step(int seconds) {
        // One frame runs for each second, so a timer that compares times sees each second in turn
        // instead of one large jump. Tests that need the clock and the frames apart change clock
        // or call frames directly.
        for (int i = 0; i < seconds; ++i) {
            clock += 1;
            frames(1, 1.0f);
        }
    }
    // Delivers message 4208 with the new piece total. Only the 8 bytes at offset 128 of the
    // 136-byte body are filled, the rest stay zero. The value is the whole amount held and not a
    // gain, so a test for a gain of 10 after 50 passes 60.
    void piecesArrive(int64_t pieces) {
        std::vector<char> body(136, 0);
        put<int64_t>(body, 128, pieces);
        receive(4208, body);
    }
    // Null when the popup is closed, so the tests use it both to reach the popup and to check that
    // it has gone.
    cShopPieceItemBuyPopup* buyPopup() {
        return dynamic_cast<cShopPieceItemBuyPopup*>(popup(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp));
    }
    // The buy popup of a listed product, opened by its slot's buy button.
    cShopPieceItemBuyPopup* openBuy(int index) {
        press(slotOf(index), "<_btn>buy");
        return buyPopup();
    }
    // An empty string stands for no notice, a popup of another type under that tag or a notice
    // without a body text.
    std::string guideNotice() {
        auto* notice = dynamic_cast<CCZqResizablePopupEx*>(popup(cUtil::kGuideNoticeTag));
        return notice && notice->getBodyTextControl() ? notice->getBodyTextControl()->getText().c_str() : std::string();
    }
    // The layout of the page that shows (1-4), 0 when none does.
    int shownLayout() {
        // The layouts are children of the page tagged 1 to 4, and the first visible one wins.
        // Hidden layouts may stay attached, so visibility is tested as well as presence.
        for (int kind = 1; kind <= 4; ++kind)
            if (engine::Node* layout = page()->getChildByTag(kind); layout && layout->isVisible()) return kind;
        return 0;
    }
    // The slide number of the side menu's highlighted entry, 0 when none is.
    int highlightedSlide() {
        // An entry counts as highlighted when its selected button, the one with the _s suffix, is
        // visible. A missing layout or menu leaves the loop without a pass and gives 0, the same
        // answer as a menu with nothing selected.
        CCZqUILayerEx* layout = page()->getLayoutLayer();
        CCZqScrollLayer* menu = layout ? layout->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category") : nullptr;
        for (int i = 0; menu && i < menu->getItemCount(); ++i)
            if (auto* entry = dynamic_cast<cShopPuzzleSideMenuSlot*>(menu->getItemByIndex(i)))
                if (visible(entry, "<btn>item_piece_s")) return entry->GetSildeNumber();
        return 0;
    }
    // False also when the button is missing, so a false result alone does not prove that the
    // button was found and disabled.
    static bool buyEnabled(cShopPieceItemBuyPopup* buy) {
        auto* button = dynamic_cast<engine::MenuItem*>(buy->getContent()->getControl("<btn>piece_buy"));
        return button && button->isEnabled();
    }
};

// ---------------------------------------------------------------------------------------------
// The list, the side menu and banners

TEST_F(PieceShopPageTest, TheListFollowsTheLayoutsSideMenuAndTheDisplayOrder) {
    enterLobby();
    // Each pair is a category and its layout: category 1 uses layout 2 and category 2 uses layout
    // 3.
    useCategories({{1, 2}, {2, 3}});
    // The two slides of category 2 are given in the order 3, 1 on purpose. The menu has to sort
    // them, and the banner has to be found by slide number and not by position.
    useThirdLevel(2, {{3, "banner_a"}, {1, "-1"}});
    // In category 1, rows 103 (side menu 2) and 104 (side menu -1) must drop out, and 102 with
    // display order 1 must come before 101 with order 3. In category 2, slide 1 holds 201, and
    // slide 3 holds 203 (order 4) before 202 (order 5).
    useRows({row(101, 1, 0, 3, 0, 10), row(102, 1, 0, 1, 0, 10), row(103, 1, 2, 2, 0, 10), row(104, 1, -1, 0, 0, 10),
             row(201, 2, 1, 0, 0, 10), row(202, 2, 3, 5, 0, 10), row(203, 2, 3, 4, 0, 10)});
    std::vector<_EVENT_STORE_INFO> entries;
    for (int index : {101, 102, 103, 104, 201, 202, 203}) entries.push_back(sale(index, index, kNow - 10, kNow + 1000));
    receiveStore(entries);
    ASSERT_NE(openShop(1), nullptr);
    ASSERT_NE(page(), nullptr);
    // Layout 2 without second-level rows: no slide is selected, only side menu 0 is listed.
    EXPECT_EQ(shownLayout(), 2);
    EXPECT_EQ(highlightedSlide(), 0);
    EXPECT_EQ(listed(), (std::vector<int>{102, 101}));

    // Switches the open shop to category 2. Its layout 3 has a side menu, and the entry with the
    // lowest slide number starts out selected.
    cItemShopTabPopup::getCurrentScenePopup()->UpdateTab(3, 2);
    EXPECT_EQ(shownLayout(), 3);
    CCZqScrollLayer* menu = page()->getLayoutLayer()->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getItemCount(), 2);
    auto* first = dynamic_cast<cShopPuzzleSideMenuSlot*>(menu->getItemByIndex(0));
    auto* second = dynamic_cast<cShopPuzzleSideMenuSlot*>(menu->getItemByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetSildeNumber(), 1) << "sorted by slide number";
    EXPECT_EQ(label(first, "<_text>tab_text"), "First");
    EXPECT_EQ(highlightedSlide(), 1);
    EXPECT_EQ(listed(), (std::vector<int>{201}));
    EXPECT_EQ(page()->GetPuzzleScrollLayer()->getItemByTag(cShopPuzzleLayer::kBannerItemTag), nullptr) << "its banner is -1";

    press(second, "<btn>item_piece");
    EXPECT_EQ(highlightedSlide(), 3);
    EXPECT_TRUE(visible(second, "<btn>item_piece_s"));
    EXPECT_FALSE(visible(first, "<btn>item_piece_s"));
    EXPECT_EQ(listed(), (std::vector<int>{203, 202}));
    // The banner row is the one of slide 3, although it is the second row.
    engine::Node* banner = page()->GetPuzzleScrollLayer()->getItemByTag(cShopPuzzleLayer::kBannerItemTag);
    ASSERT_NE(banner, nullptr);
    // The banner shares the scroll layer with the products and takes the first place, so item
    // positions there are one ahead of the product list while a banner shows.
    EXPECT_EQ(page()->GetPuzzleScrollLayer()->getItemByIndex(0), banner);
    EXPECT_NE(banner->getChildByTag(0), nullptr);
    EXPECT_EQ(page()->GetPuzzleScrollLayer()->getItemCount(), 3) << "two products and the banner";
}

// The banner names form a ring of steps in which "-1" means an empty step. A category whose steps
// are all empty must not start the timer at all, while one with some empty steps must never show a
// blank.
TEST_F(PieceShopPageTest, BannersRotateEveryThreeSecondsSkippingEmptyStepsAndNoneRunWithoutScenes) {
    enterLobby();
    // Both categories use layout 1, so the banner area fetched below is still the one on show
    // after the switch to category 2.
    useCategories({{1, 1}, {2, 1}});
    useBanners({{1, {"-1", "-1", "-1"}}, {2, {"banner_a", "-1", "banner_b"}}});
    useRows({row(101, 1, 0, 0, 0, 10), row(201, 2, 0, 0, 0, 10)});
    receiveStore({sale(101, 1, kNow - 10, kNow + 1000), sale(201, 2, kNow - 10, kNow + 1000)});
    ASSERT_NE(openShop(1), nullptr);
    engine::Node* area = page()->getLayoutLayer()->getControl("<layer>event_normal");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getChildByTag(0), nullptr);
    EXPECT_FALSE(page()->isScheduled(&cShopPuzzleLayer::UpdateBanner));
    EXPECT_EQ(listed(), (std::vector<int>{101}));

    cItemShopTabPopup::getCurrentScenePopup()->UpdateTab(3, 2);
    // Tells the two pictures apart by the scene that each one contains. "none" means that the area
    // is empty, and "?" that it holds some other picture.
    auto shownBanner = [&]() -> std::string {
        auto* picture = dynamic_cast<CCZqUILayer*>(area->getChildByTag(0));
        if (!picture) return "none";
        return picture->getControl("<scene>a") ? "a" : picture->getControl("<scene>b") ? "b" : "?";
    };
    EXPECT_EQ(shownBanner(), "a");
    // The second step of banner_a, -1, banner_b is empty, so after three seconds the third must
    // already show. Three seconds later the ring starts again at the first.
    step(3);
    EXPECT_EQ(shownBanner(), "b") << "the -1 step is skipped";
    step(3);
    EXPECT_EQ(shownBanner(), "a");
}

// ---------------------------------------------------------------------------------------------
// The wish

TEST_F(PieceShopPageTest, AWishWhoseSaleEndsIsGivenUpOnceAtItsEnd) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(301, 1, 0, 0, 2, 500)});
    // The sale ends 90 seconds from now. After 89 steps it still runs and nothing may be sent. Two
    // more steps bring the clock to kNow + 91, past the end.
    receiveStore({sale(301, 31, kNow - 10, kNow + 90)});
    ASSERT_NE(openShop(1), nullptr);
    receiveWish(301);
    EXPECT_TRUE(visible(page()->getTabBar(), "<btn>go"));
    clearSent();
    step(89);
    EXPECT_TRUE(sent(6165).empty());
    step(2);
    ASSERT_EQ(sent(6165).size(), 1u);
    // Message 6165 sets the wish on the server, and -1 in place of a product index gives it up.
    EXPECT_EQ(read<int32_t>(sent(6165)[0], 0), -1);
    // Each piece total redraws the gauge while the wish is still set on the client, since no
    // answer has come. Without a memory of the request already sent, each redraw would send
    // another.
    for (int i = 0; i < 3; ++i) piecesArrive(10 + i);
    EXPECT_EQ(sent(6165).size(), 1u) << "the redraws wait for the server's answer";
}

// The shop opens on category 1 while the wish lies in category 2 under the second side menu entry.
// One press therefore has to change the layout, the selected slide and the list before it can
// scroll to the slot.
TEST_F(PieceShopPageTest, GoingToTheWishSwitchesCategoryAndSideMenuAndScrollsToItWithinRange) {
    enterLobby();
    useCategories({{1, 4}, {2, 3}});
    useThirdLevel(2, {{1, "-1"}, {3, "-1"}});
    std::vector<_NEW_PIECE_STORE> rows = {row(101, 1, 0, 0, 0, 10)};
    std::vector<_EVENT_STORE_INFO> entries = {sale(101, 1, kNow - 10, kNow + 1000)};
    // Products 210 to 221 get display orders 0 to 11, so 221 is the last in the list. Scrolling to
    // the last slot is the case in which a computed position could run past the end, which is 1.0.
    for (int i = 0; i < 12; ++i) {
        rows.push_back(row(210 + i, 2, 3, i, 0, 10));
        entries.push_back(sale(210 + i, 20 + i, kNow - 10, kNow + 1000));
    }
    useRows(rows);
    receiveStore(entries);
    ASSERT_NE(openShop(1), nullptr);
    receiveWish(221);  // the last of slide 3 in category 2
    press(page()->getTabBar(), "<btn>go");
    EXPECT_EQ(shownLayout(), 3) << "category 2's layout";
    EXPECT_EQ(highlightedSlide(), 3);
    EXPECT_TRUE(visible(page()->getTabBar(), "<scene>piece_item_d"));
    EXPECT_EQ(listed().size(), 12u);
    EXPECT_NE(slotOf(221), nullptr);
    EXPECT_LE(page()->GetPuzzleScrollLayer()->getScrollPos(), 1.0f);
}

TEST_F(PieceShopPageTest, AnInvalidWishIsClearedOnceHoweverOftenTheGaugeRedraws) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(302, 1, 0, 0, 3, 500)});
    // The sale allows one purchase. The buy count that follows is filed under the store entry 32
    // and not under the product 302, and it uses up that one purchase.
    receiveStore({sale(302, 32, kNow - 10, kNow + 1000, 1)});
    receiveBuyCount(32, 1);
    ASSERT_NE(openShop(1), nullptr);
    clearSent();
    receiveWish(302);  // bought out
    // The wish was found invalid when it arrived, and these five redraws meet it again. One
    // request in total is allowed.
    for (int i = 0; i < 5; ++i) piecesArrive(20 + i);
    ASSERT_EQ(sent(6165).size(), 1u);
    EXPECT_EQ(read<int32_t>(sent(6165)[0], 0), -1);
    EXPECT_FALSE(visible(page()->getTabBar(), "<layer>gauge"));
    EXPECT_TRUE(visible(page()->getTabBar(), "<scene>piece_bg_non"));
    // The server's answer empties the wish, and the answer itself must not set off another
    // clearing request.
    receiveWish(-1);
    EXPECT_EQ(sent(6165).size(), 1u);
}

// Three slots side by side: one whose limit has just been reset, one bought out and one wished.
// The first shows that the client resets an outdated count by itself, without waiting for a new
// count from the server.
TEST_F(PieceShopPageTest, SlotsShowTheirWishButtonsLimitsAndAPeriodicResetBeforeTheServerCounts) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(501, 1, 0, 0, 4, 10), row(502, 1, 0, 1, 3, 10), row(503, 1, 0, 2, 0, 10)});
    // Offer 51 began 150 seconds ago, allows 3 purchases and repeats every 100 seconds. Its turns
    // fall at kNow - 50 and kNow + 50.
    receiveStore({sale(501, 51, kNow - 150, kNow + 1000, 3, 100), sale(502, 52, kNow - 10, kNow + 1000, 1),
                  sale(503, 53, kNow - 10, kNow + 1000)});
    receiveBuyCount(51, 3, kNow - 1);  // the cycle turned a second ago
    receiveBuyCount(52, 1);
    ASSERT_NE(openShop(1), nullptr);
    receiveWish(503);
    ASSERT_EQ(listed(), (std::vector<int>{501, 502, 503}));

    cShopPuzzleSlot* periodic = slotOf(501);
    EXPECT_EQ(label(periodic, "<text>numbers"), "0/3");
    // The reset has to reach the stored record and not just the label. The count becomes 0, and
    // the next time is worked out from the start of the sale: kNow - 150 plus two cycles of 100
    // gives kNow + 50.
    EVENT_STORE_BUY_COUNT record{};
    ASSERT_TRUE(cEventStoreData::sharedClass()->GetEventStoreBuyCount(51, record));
    EXPECT_EQ(record.BuyCount, 0);
    EXPECT_EQ(record.NextBuyTime, kNow + 50) << "the next reset of the cycle";
    EXPECT_TRUE(visible(periodic, "<_btn>poke"));
    EXPECT_FALSE(visible(periodic, "<scene>dim"));

    cShopPuzzleSlot* boughtOut = slotOf(502);
    EXPECT_TRUE(visible(boughtOut, "<scene>dim"));
    // The disabled wish button appears for two separate reasons: here because the offer is bought
    // out, and on slot 503 because it is already the wished one. Only the bought-out slot is
    // dimmed in this test.
    EXPECT_TRUE(visible(boughtOut, "<_btn>poke_d"));
    EXPECT_FALSE(visible(boughtOut, "<_btn>poke"));
    EXPECT_EQ(label(boughtOut, "<text>numbers"), "1/1");

    cShopPuzzleSlot* wished = slotOf(503);
    EXPECT_TRUE(visible(wished, "<_btn>poke_d"));
    EXPECT_FALSE(visible(wished, "<_btn>poke"));
    EXPECT_FALSE(visible(wished, "<text>numbers2")) << "no limit, no labels";
    EXPECT_FALSE(visible(wished, "<_btn>guid_normal"));
    EXPECT_EQ(label(wished, "<_imgNum>num"), "10");
}

// A wish passes through three stages: the slot's button opens a confirmation, the confirmation
// sends a request, and the server's answer changes the panel. The client's own index has to stay 0
// until that answer.
TEST_F(PieceShopPageTest, TheWishButtonAsksTheServerAndOnlyItsAnswerFillsThePanel) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(311, 1, 0, 0, 0, 200)});
    receiveStore({sale(311, 41, kNow - 10, kNow + 1000)});
    me()->newPiece = 50;
    ASSERT_NE(openShop(1), nullptr);
    EXPECT_TRUE(visible(page()->getTabBar(), "<scene>piece_bg_non"));
    press(slotOf(311), "<_btn>poke");
    auto* confirm = dynamic_cast<CCZqUILayer*>(popup(tagPOPMGR_instant_cPieceZzimConnectPopup));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(label(confirm, "<text>item_name"), "Piece Pack");
    EXPECT_EQ(label(confirm, "<text>num"), "50/200");
    clearSent();
    press(confirm, "<btn>okBtn");
    ASSERT_EQ(sent(6165).size(), 1u);
    EXPECT_EQ(read<int32_t>(sent(6165)[0], 0), 311);
    EXPECT_EQ(cNewPieceShop::sharedClass()->getShopPieceZzimIndex(), 0) << "the server holds the wish";
    EXPECT_TRUE(visible(page()->getTabBar(), "<scene>piece_bg_non"));
    receiveWish(311);
    EXPECT_FALSE(visible(page()->getTabBar(), "<scene>piece_bg_non"));
    // The label is the pieces held over the price of the wished product, here 50 of 200, the same
    // figures that the confirmation showed.
    EXPECT_EQ(label(page()->getTabBar(), "<text>num"), "50/200");
    EXPECT_TRUE(visible(slotOf(311), "<_btn>poke_d"));
    clearSent();
    // Cancelling takes the same road as wishing, with -1 as the index, and asks for no
    // confirmation first.
    press(page()->getTabBar(), "<btn>poke_cancel");
    ASSERT_EQ(sent(6165).size(), 1u);
    EXPECT_EQ(read<int32_t>(sent(6165)[0], 0), -1);
}

// The script function takes no argument and works on the control last handed to OnCommand. The
// test therefore reports a press first and then calls the function, once with a plain node and
// once with a real slot.
TEST_F(PieceShopPageTest, TheStarCandyGuideOpensTheWishConfirmationOfThePressedSlot) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(311, 1, 0, 0, 0, 200)});
    receiveStore({sale(311, 41, kNow - 10, kNow + 1000)});
    ASSERT_NE(openShop(1), nullptr);
    testsupport::GuideLua lua;
    // A pressed control that is no puzzle slot gives nothing.
    engine::Node* other = engine::Node::create();
    page()->addChild(other);
    CScriptMgr::sharedClass()->OnCommand(other, "<btn>x", nullptr);
    // The first member of the result is the number of values returned. It is 0 for the plain node.
    // For the slot below it is 1, and the value is the product index 311.
    EXPECT_EQ(lua.call("return Vk.STAR_CANDY_TUTORIAL_SHOW_ZZIM_CHECK_POPUP()").first, 0);
    EXPECT_EQ(popup(tagPOPMGR_instant_cPieceZzimConnectPopup), nullptr);
    CScriptMgr::sharedClass()->OnCommand(slotOf(311), "<_btn>poke", nullptr);
    EXPECT_EQ(lua.call("return Vk.STAR_CANDY_TUTORIAL_SHOW_ZZIM_CHECK_POPUP()"), (std::pair<int, double>{1, 311}));
    auto* confirm = dynamic_cast<CCZqUILayer*>(popup(tagPOPMGR_instant_cPieceZzimConnectPopup));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(label(confirm, "<text>item_name"), "Piece Pack");
    ASSERT_TRUE(lua.run("Vk.STAR_CANDY_TUTORIAL_CLOSE_ZZIM_CHECK_POPUP()"));
    EXPECT_EQ(popup(tagPOPMGR_instant_cPieceZzimConnectPopup), nullptr);
}

// The guide needs two conditions: the tutorial is cleared and the option's first-visit flag is
// still set. Showing the guide drops the flag, so the second opening stays quiet.
TEST_F(PieceShopPageTest, TheFirstVisitAfterThePieceTutorialShowsTheGuideOnce) {
    enterLobby();
    useCategories({{1, 4}});
    TUTORIAL_REWARD_INFO tutorial{};
    tutorial.tutorialIndex = TUTORIAL_STAR_CANDY;  // no clear check: done once the group is
    writeTable("Data/TutorialReward.dat", std::vector<TUTORIAL_REWARD_INFO>{tutorial});
    ASSERT_TRUE(items.LoadTutorialReward("Data/TutorialReward.dat"));
    useRows({row(321, 1, 0, 0, 0, 200)});
    cTutorialManager::sharedClass()->insertClearTutorial(TUTORIAL_STAR_CANDY);
    // The tutorial manager and the option outlive this test. The scope guards put both back even
    // when an ASSERT leaves the function early.
    testsupport::AtScopeEnd unclear([] { cTutorialManager::sharedClass()->removeClearTutorial(TUTORIAL_STAR_CANDY); });
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    const bool first = option->getFirstPieceStoreIn();
    testsupport::AtScopeEnd restore([option, first] { option->setFirstPieceStoreIn(first); });
    option->setFirstPieceStoreIn(true);
    ASSERT_NE(openShop(1), nullptr);
    EXPECT_NE(popup(tagPOPMGR_instant_cPieceGuidePopup), nullptr);
    EXPECT_FALSE(option->getFirstPieceStoreIn());
    // Both popups have to go before the shop opens again. A guide left from the first visit would
    // still be found under its tag and would look like a second showing.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPieceGuidePopup);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagItemShopPopup);
    ASSERT_NE(openShop(1), nullptr);
    EXPECT_EQ(popup(tagPOPMGR_instant_cPieceGuidePopup), nullptr);
}

TEST_F(PieceShopPageTest, GuideAndDetailButtonsOpenTheirPopupsAndTheGuideViewOpensNothing) {
    enterLobby();
    useCategories({{1, 4}});
    _NEW_PIECE_STORE guided = row(331, 1, 0, 0, 0, 200);
    // The guide fields of the row decide whether the slot has guide buttons. Rows without them,
    // such as 503 in the slot test above, hide the button.
    std::strncpy(guided.cStore_Guide_Spr, "guide_a", sizeof guided.cStore_Guide_Spr - 1);
    std::strncpy(guided.iStore_Guide_index, "7", sizeof guided.iStore_Guide_index - 1);
    useRows({guided});
    receiveStore({sale(331, 43, kNow - 10, kNow + 1000)});
    ASSERT_NE(openShop(1), nullptr);
    cShopPuzzleSlot* slot = slotOf(331);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(visible(slot, "<_btn>guid_normal"));
    EXPECT_TRUE(visible(slot, "<_btn>guid_view"));
    // Comparing the number of open popups catches a popup of any kind, which a lookup by a single
    // tag would miss.
    const int before = cPopUpManager::sharedClass()->getInstantPopupCount();
    press(slot, "<_btn>guid_view");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupCount(), before);
    press(slot, "<_btn>guid_normal");
    EXPECT_NE(popup(tagPOPMGR_instant_cPuzzleHelpInfoPopUp), nullptr);
    press(slot, "<_btn>item");
    auto* details = dynamic_cast<CCZqUILayer*>(popup(tagPOPMGR_instant_cPieceNormalItemInfoPopup));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(label(details, "<text>popTitle"), "Piece Pack");
    press(page()->getTabBar(), "<btn>books");
    EXPECT_NE(popup(tagPOPMGR_instant_cPieceGuidePopup), nullptr);
}

// The lucky-item popup shows the dictionary row's name and information keys, each read over its
// whole field.
TEST_F(PieceShopPageTest, TheLuckyItemPopupShowsTheDictionarysNameAndInformation) {
    _LuckyItemDictionary entry{};
    entry.id = 651;
    std::snprintf(entry.nameKey, sizeof entry.nameKey, "%s", "lucky_name_of_651");
    std::snprintf(entry.infoKey, sizeof entry.infoKey, "%s", "lucky_info_of_651");
    gDataFileMan->setLuckItemDictionary({{651, entry}});
    cStringTable* t = cStringTable::sharedClass();
    // The dictionary row holds only keys. The labels must show these texts, so a key that was cut
    // short would find neither of them.
    t->setText("lucky_name_of_651", "Clover");
    t->setText("lucky_info_of_651", "Adds a die");
    cShopPuzzleLuckyItemInfo* info = cShopPuzzleLuckyItemInfo::node();
    ASSERT_NE(info, nullptr);
    info->InitLuckyItemInfo(651);
    EXPECT_EQ(label(info, "<text>itemname"), "Clover");
    EXPECT_EQ(label(info, "<text>iteminfo"), "Adds a die");
    gDataFileMan->setLuckItemDictionary({});
}

// ---------------------------------------------------------------------------------------------
// Buying

TEST_F(PieceShopPageTest, OnePressSendsOnePurchaseAndACountLimitedProductClosesWhenItsCountsArrive) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(401, 1, 0, 0, 1, 50), row(402, 1, 0, 1, 0, 30)});
    receiveStore({sale(401, 41, kNow - 10, kNow + 1000, 2), sale(402, 42, kNow - 10, kNow + 1000)});
    ASSERT_NE(openShop(1), nullptr);
    cShopPieceItemBuyPopup* buy = openBuy(401);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(label(buy->getContent(), "<text>buy_number"), "bought 0 of 2");
    EXPECT_EQ(label(buy->getContent(), "<text>buy_time"), "no limit");
    clearSent();
    // The first press disables the button until an answer arrives, so the second one must send
    // nothing.
    press(buy->getContent(), "<btn>piece_buy");
    press(buy->getContent(), "<btn>piece_buy");
    ASSERT_EQ(sent(2811).size(), 1u) << "one purchase per press";
    const std::vector<char> body = sent(2811)[0];
    // The fields are packed without padding: three 32-bit values, two single bytes at 12 and 13,
    // then three more 32-bit values from offset 14, which makes 26 bytes. The product index 401
    // goes out, not the store entry 41.
    ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(read<int32_t>(body, 0), 5);
    EXPECT_EQ(read<int32_t>(body, 4), 401);
    EXPECT_EQ(read<int32_t>(body, 8), 1);
    EXPECT_EQ(read<uint8_t>(body, 12), 0);
    EXPECT_EQ(read<uint8_t>(body, 13), 0);
    EXPECT_EQ(read<int32_t>(body, 14), cShopPieceItemBuyPopup::GST_PIECE_STORE);
    EXPECT_EQ(read<int32_t>(body, 18), 0);
    EXPECT_EQ(read<int32_t>(body, 22), 0);

    receiveNewMail();  // the purchase answer
    EXPECT_EQ(buyPopup(), buy) << "a count-limited product waits for its counts";
    EXPECT_TRUE(buyEnabled(buy));
    // The counts finish the purchase of a limited product. The buy popup closes, the result popup
    // opens and the slot shows the new count, 1 of 2.
    receiveBuyCount(41, 1);
    EXPECT_EQ(buyPopup(), nullptr);
    CCZqUILayer* result = dynamic_cast<CCZqUILayer*>(popup(tagPOPMGR_instant_cShopPopUp));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(label(result, "<text>popInfor_1"), "Piece Pack");
    EXPECT_EQ(label(slotOf(401), "<text>numbers2"), "1/2");
    // The result popup is removed so that the last check of this test can only find the one opened
    // by the purchase of 402.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cShopPopUp);

    ASSERT_NE(openBuy(402), nullptr);
    press(buyPopup()->getContent(), "<btn>piece_buy");
    receiveNewMail();
    EXPECT_EQ(buyPopup(), nullptr) << "an unlimited product closes at the answer";
    EXPECT_NE(popup(tagPOPMGR_instant_cShopPopUp), nullptr);
}

// Buy counts that use up the wished offer clear the wish on the server; every count ends the
// shop's purchase, which closes the count-limited product's buy popup.
TEST_F(PieceShopPageTest, BuyingOutTheWishedOfferClearsTheWishAndEndsTheShopsPurchase) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(401, 1, 0, 0, 1, 50)});
    receiveStore({sale(401, 41, kNow - 10, kNow + 1000, 2)});
    // The wish is set directly on the client here, so no wish message takes part.
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(401);
    ASSERT_NE(openShop(1), nullptr);
    ASSERT_NE(openBuy(401), nullptr);
    clearSent();
    // No buy button was pressed in this test. The arrival of the counts alone is enough to close
    // the popup.
    receiveBuyCount(41, 1);
    EXPECT_TRUE(sent(6165).empty()) << "one of two bought";
    EXPECT_EQ(buyPopup(), nullptr);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cShopPopUp);
    ASSERT_NE(openBuy(401), nullptr);
    receiveBuyCount(41, 2);
    ASSERT_EQ(sent(6165).size(), 1u);
    EXPECT_EQ(read<int32_t>(sent(6165)[0], 0), -1);
    EXPECT_EQ(buyPopup(), nullptr);
}

// A lucky-item box bought from the puzzle shop is answered to the lucky-item scene, which ends the
// shop's purchase: an unlimited product's buy popup closes, a count-limited one waits for its
// counts with its button free again.
TEST_F(PieceShopPageTest, ABoxAnswerEndsThePieceShopsPurchase) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(401, 1, 0, 0, 1, 50), row(402, 1, 0, 1, 0, 30)});
    receiveStore({sale(401, 41, kNow - 10, kNow + 1000, 2), sale(402, 42, kNow - 10, kNow + 1000)});
    _SKILL_STORE_INFO store{};
    store.storeIndex = 12;
    // The manager is loaded from a file holding the raw bytes of this one record. Its index 12 is
    // the store that the box answer names.
    store.probabilityIndex = -1;  // no draw result to show
    extra.write("Data/SkillStore.dat", std::string(reinterpret_cast<const char*>(&store), sizeof store));
    ZqFileUtils::ClearSearchPath();
    SkillManager skills;
    ASSERT_TRUE(skills.LoadSkillStoreList("Data/SkillStore.dat"));
    SkillManager* kept = inventory->getSkillManager();
    inventory->setSkillManager(&skills);
    // The inventory points at a manager on this function's stack. The guard is declared after it
    // and so runs before it is destroyed, which means the inventory never keeps a pointer to a
    // dead object.
    testsupport::AtScopeEnd restore([this, kept] { inventory->setSkillManager(kept); });
    auto boxAnswer = [this] {
        std::vector<char> body(12, 0);
        put<int32_t>(body, 4, 12);  // the store, no records
        receive(4223, body);
    };
    ASSERT_NE(openShop(1), nullptr);
    cShopPieceItemBuyPopup* buy = openBuy(401);
    ASSERT_NE(buy, nullptr);
    press(buy->getContent(), "<btn>piece_buy");
    EXPECT_FALSE(buyEnabled(buy));
    boxAnswer();
    EXPECT_EQ(buyPopup(), buy) << "a count-limited product waits for its counts";
    EXPECT_TRUE(buyEnabled(buy));
    buy->closePopup(nullptr);
    ASSERT_NE(openBuy(402), nullptr);
    // Nothing was bought from this popup, yet the answer closes it: an unlimited product needs no
    // counts, so the end of the purchase is the end of the popup.
    boxAnswer();
    EXPECT_EQ(buyPopup(), nullptr);
}

// Three ways for a purchase to end without goods: a refusal that keeps the popup open, no answer
// at all, and a refusal that closes it. The first two must leave the button usable again.
TEST_F(PieceShopPageTest, ARefusedOrUnansweredPurchaseLetsTheButtonGoAndTheClientGrantsNothing) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(401, 1, 0, 0, 0, 50)});
    receiveStore({sale(401, 41, kNow - 10, kNow + 1000)});
    me()->newPiece = 80;
    ASSERT_NE(openShop(1), nullptr);
    cShopPieceItemBuyPopup* buy = openBuy(401);
    ASSERT_NE(buy, nullptr);
    clearSent();
    press(buy->getContent(), "<btn>piece_buy");
    EXPECT_FALSE(buyEnabled(buy));
    receiveResult(1276);  // not enough puzzle pieces
    EXPECT_TRUE(buyEnabled(buy));
    EXPECT_EQ(buyPopup(), buy);
    // The price is 50 and 80 pieces are held. The total has to stay at 80, because it changes only
    // when the server sends a new one and not when the button is pressed.
    const int64_t held = me()->newPiece;
    EXPECT_EQ(held, 80);
    press(buy->getContent(), "<btn>piece_buy");
    EXPECT_EQ(sent(2811).size(), 2u);
    // Only frames pass here and the clock stands still, so the sale has not moved closer to its
    // end and the time-out alone frees the button.
    frames(26, 1.0f);  // no answer: the reply time-out lets the button go
    EXPECT_TRUE(buyEnabled(buy));
    receiveResult(17);  // a full inventory closes the popup
    EXPECT_EQ(buyPopup(), nullptr);
}

// Both popups open normally, and the refusal comes when the buy button is pressed. The client
// checks the offer at that moment and sends no purchase.
TEST_F(PieceShopPageTest, BoughtOutAndExpiredProductsAreRefusedWithoutARequest) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(601, 1, 0, 0, 3, 50), row(602, 1, 0, 1, 2, 50)});
    receiveStore({sale(601, 61, kNow - 10, kNow + 1000, 1), sale(602, 62, kNow - 10, kNow + 5)});
    receiveBuyCount(61, 1);
    ASSERT_NE(openShop(1), nullptr);
    clearSent();
    ASSERT_NE(openBuy(601), nullptr);
    press(buyPopup()->getContent(), "<btn>piece_buy");
    EXPECT_EQ(guideNotice(), "sold out");
    buyPopup()->closePopup(nullptr);
    frames(2, 1.0f);
    ASSERT_NE(openBuy(602), nullptr);
    // The popup opened while the sale had 5 seconds left. The clock now jumps 10 seconds without a
    // frame, so no timer can act first and the press itself has to notice that the sale is over.
    clock += 10;
    press(buyPopup()->getContent(), "<btn>piece_buy");
    EXPECT_EQ(guideNotice(), "sale over");
    EXPECT_TRUE(sent(2811).empty());
}

// The number of entries present picks the arrangement. Five go into the scroll list, while three
// or two go to fixed places named after their number, and the scroll list then stays empty.
TEST_F(PieceShopPageTest, TheBuyPopupShowsEveryPresentEntryInItsPlaces) {
    enterLobby();
    useCategories({{1, 4}});
    // Product 703 has zeros in its first and third positions. They count as absent, so its two
    // real entries must take places 0 and 1 of the arrangement for two, without gaps.
    useRows({row(701, 1, 0, 0, 0, 50, {10001, 10002, 10003, 10001, 10002}), row(702, 1, 0, 1, 0, 50, {10001, 10002, 10003}),
             row(703, 1, 0, 2, 0, 50, {0, 10001, 0, 10002})});
    receiveStore({sale(701, 71, kNow - 10, kNow + 1000), sale(702, 72, kNow - 10, kNow + 1000),
                  sale(703, 73, kNow - 10, kNow + 1000)});
    ASSERT_NE(openShop(1), nullptr);
    struct Case {
        int index;
        int scrolled;
        std::vector<std::string> places;
    };
    const Case cases[] = {{701, 5, {}},
                          {702, 0, {"<layer>item_list3_0", "<layer>item_list3_1", "<layer>item_list3_2"}},
                          {703, 0, {"<layer>item_list2_0", "<layer>item_list2_1"}}};
    for (const Case& c : cases) {
        cShopPieceItemBuyPopup* buy = openBuy(c.index);
        ASSERT_NE(buy, nullptr) << c.index;
        CCZqScrollLayer* scroll = buy->getContent()->getControlAsCCZqScrollLayer("<scroll>Item");
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->getItemCount(), c.scrolled) << c.index;
        for (const std::string& place : c.places)
            EXPECT_NE(buy->getContent()->getControl(place.c_str())->getChildByTag(0), nullptr) << c.index << " " << place;
        // Each popup is removed before the next product is opened, so a lookup by tag cannot
        // return the one from the case before.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp);
    }
}

TEST_F(PieceShopPageTest, OpeningThePieceTabAtTheMaximumTellsThePlayer) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(801, 1, 0, 0, 0, 50)});
    // The maximum is the game-rule value the option data sets: 10000 until then, here 500 after.
    testsupport::ScopedRestore<decltype(MAX_NEW_PIECE_NOMAL)> savedMax{MAX_NEW_PIECE_NOMAL};
    struct Case {
        int64_t maximum, pieces;
        bool told;
    };
    // The cases sit on both sides of the limit: one piece below it is quiet, and the exact maximum
    // already tells the player. The second pair repeats this with 500 to show that the limit is
    // read from the variable and is not fixed.
    for (const Case& c : {Case{10000, 9999, false}, Case{10000, 10000, true}, Case{500, 499, false}, Case{500, 500, true}}) {
        // Both the maximum and the pieces have to be set before the shop opens, because the check
        // runs as the piece tab opens.
        MAX_NEW_PIECE_NOMAL = c.maximum;
        const int64_t pieces = c.pieces;
        const bool told = c.told;
        me()->newPiece = pieces;
        ASSERT_NE(openShop(1), nullptr);
        auto* notice = dynamic_cast<CCZqUILayer*>(popup(tagPOPMGR_instant_cPieceCountMaxPopup));
        EXPECT_EQ(notice != nullptr, told) << pieces;
        if (notice) { EXPECT_EQ(label(notice, "<text>title"), "Pieces full"); }
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPieceCountMaxPopup);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagItemShopPopup);
    }
}

// ---------------------------------------------------------------------------------------------
// The notice of the wished item

TEST_F(PieceShopPageTest, ACoinPurchaseOfABoxLetsOneGainPassAndTwoGainsUpdateTheOpenNotice) {
    enterLobby();
    useCategories({{1, 4}});
    useRows({row(901, 1, 0, 0, 0, 500)});
    receiveStore({sale(901, 91, kNow - 10, kNow + 1000)});
    receiveWish(901);
    // The static flag outlives the test and is therefore put back at its end.
    testsupport::ScopedRestore<bool> savedShow{cPieceZzimItemNoticePopup::s_isShow};
    me()->newPiece = 40;
    cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(0, 5, 10001, 1, false, false, 0, false);  // a lucky box for coins
    // The first gain after the box purchase, from 40 to 50, must pass without a notice. It still
    // counts as the new base, as the next gain shows.
    piecesArrive(50);
    EXPECT_EQ(popup(tagPOPMGR_instant_cPieceZzimItemPopup), nullptr);

    piecesArrive(60);
    auto* notice = dynamic_cast<cPieceZzimItemNoticePopup*>(popup(tagPOPMGR_instant_cPieceZzimItemPopup));
    ASSERT_NE(notice, nullptr);
    // Walks from the notice to its effect, to the point layer and to the first child there, which
    // is the number. A missing link gives an empty string, which is also the answer before the
    // number has appeared.
    auto gain = [&]() -> std::string {
        auto* effect = dynamic_cast<CCZqUILayer*>(notice->getChildByTag(cPieceZzimItemNoticePopup::kEffectTag));
        engine::Node* point = effect ? effect->getControl("<_layer>point_num") : nullptr;
        auto* number = point && !point->getChildren().empty() ? dynamic_cast<cImgNumber*>(point->getChildren().front()) : nullptr;
        return number ? number->getText().c_str() : std::string();
    };
    EXPECT_EQ(gain(), "");
    frames(3, 0.1f);  // the gain shows 0.2 s on
    // The gain is 60 less the 50 that arrived silently, and not less the 40 held before the
    // purchase.
    EXPECT_EQ(gain(), "+10");
    piecesArrive(100);
    // The second gain must reuse the open notice. The same pointer is expected, with the total
    // updated at once and the gain again after its delay: 100 less 60 is 40.
    EXPECT_EQ(popup(tagPOPMGR_instant_cPieceZzimItemPopup), notice);
    EXPECT_EQ(label(notice, "<text>num"), "100/500");
    frames(3, 0.1f);
    EXPECT_EQ(gain(), "+40") << "against the amount before the second gain";
}

}  // namespace
