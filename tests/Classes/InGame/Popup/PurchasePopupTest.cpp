// The purchase offers on a match: rows, lap limits, money tests and the price panel of the
// city offer, the landmark and tourist offers, and their answers to the game peer.
#include <gtest/gtest.h>

#include "DecisionFixture.h"
#include "screens/InGame/Popup/CPurchaseLandMarkPopUp.h"
#include "screens/InGame/Popup/CPurchasePopUp.h"
#include "screens/InGame/Popup/CPurchaseTouristPopUp.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cTutorialManager.h"
#include "ui/CCZqSprite.h"

#include <algorithm>

namespace ingamepopup {
namespace {

// Opens the city, landmark and tourist offers on squares of the fixture's match and checks their
// rows, amounts and refusals. Built pieces, cash, lap limits and map kind have to be set before a
// popup is opened, because init works out from them which rows are greyed and which are ticked in
// advance. Button commands then change the ticks, and with them the money left and the price
// panel, until ok or cancel turns the choice into an answer with one flag per structure. Most
// tests use this one square.
constexpr int kSquare = 3;

class Purchase : public Decision {
protected:
    // Returns null when init refuses the square or the player, so callers assert the pointer
    // before they use it. The popup is already shown on the match when it comes back.
    CPurchasePopUp* open(int square = kSquare) {
        CPurchasePopUp* popup = CPurchasePopUp::node();
        if (!popup || !popup->initPurchasePopUp(square, kServer)) return nullptr;
        show(popup, 0);
        return popup;
    }
    static CCZqMenuItemSprite* button(CUIPopUp* popup, const char* name) {
        return popup->getControlAsCCZqMenuItemSprite(name);
    }
    static std::vector<uint8_t> cellOf(const std::vector<char>& body) {
        // 3114: UNum, square, yes flag, five structure flags, server number.
        std::vector<uint8_t> cell;
        // The flags start behind two 4-byte integers and the yes byte, 4 + 4 + 1 = 9. A short body
        // gives a shorter list, so the comparison fails instead of reading past the end.
        for (size_t i = 9; i < 14 && i < body.size(); ++i) cell.push_back(static_cast<uint8_t>(body[i]));
        return cell;
    }
};

TEST_F(Purchase, LapLimitsGreyTheUpperRowsAndAnOwnedLandLeavesTheCashWhole) {
    build(kSquare, {PROPERTY_LAND});
    // The amount shows that owned land is not charged again: 2500 - 2000 leaves 500, whereas after
    // paying 1000 for the land the remaining 1500 could not cover the villa.
    setCash(2500);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopupKind(), 0);
    // The villa (2,000) was ticked in advance from the whole cash.
    EXPECT_TRUE(shown(popup, "<_scene>villaCheck1"));
    EXPECT_EQ(textOf(popup, "<text>balanceValue"), money(500));
    // Each row has two lap-limit marks and shows one of them: the plain one for the building, with
    // one lap to go, and the one ending in 1 for the hotel, with two.
    EXPECT_TRUE(shown(popup, "<_scene>limitBuilding"));
    EXPECT_FALSE(shown(popup, "<_scene>limitBuilding1"));
    EXPECT_TRUE(shown(popup, "<_scene>limitHotel1"));
    EXPECT_FALSE(shown(popup, "<_scene>limitHotel"));
    EXPECT_EQ(textOf(popup, "<text>buildingdisable_turn"), "1 more laps");
    EXPECT_EQ(textOf(popup, "<text>hoteldisable_turn"), "2 more laps");
    for (const char* name : {"<btn>building", "<btn>hotel"}) {
        SCOPED_TRACE(name);
        CCZqMenuItemSprite* b = button(popup, name);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->getDisabledColor(), engine::Color3B(128, 128, 128));
        EXPECT_NE(b->getDisabledSprite(), nullptr);
    }
    // Owned land shows the label ending in b in place of the one ending in y, and its button is
    // off because it cannot be bought twice. Its price stays readable.
    EXPECT_TRUE(shown(popup, "<_text>landtext_b"));
    EXPECT_FALSE(shown(popup, "<_text>landtext_y"));
    EXPECT_FALSE(button(popup, "<btn>land")->isEnabled());
    EXPECT_TRUE(shown(popup, "<_text>landCost_b"));
    EXPECT_EQ(textOf(popup, "<_text>landCost_b"), money(1000));
    EXPECT_EQ(textOf(popup, "<text>blockName"), "city3");
}

TEST_F(Purchase, ALapLimitTextThatIsNoSingleIntegerFormatShowsTheNumberAlone) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 6;
    CPurchasePopUp* popup = open(31);  // side 4: "%s laps%n"
    ASSERT_NE(popup, nullptr);
    // In printf terms %s would take the integer as a pointer and %n would write through one, so
    // this format is not applied and the lap count stands alone.
    EXPECT_EQ(textOf(popup, "<text>hoteldisable_turn"), "2");
    EXPECT_EQ(textOf(popup, "<text>buildingdisable_turn"), "1");
}

TEST_F(Purchase, MoneyDecidesWhatIsTickedAndThePanelSumsTheChoice) {
    // Zero limits take the lap rule out of play, so that in this test only money decides which
    // rows are open.
    limits = {0, 0, 0, 0};
    loadTables();
    setCash(4000);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // Land 1,000 is part of every purchase; the villa 2,000 fits, the building 3,000 then not.
    EXPECT_TRUE(shown(popup, "<_text>landtext_y"));
    EXPECT_TRUE(shown(popup, "<_scene>villaCheck1"));
    EXPECT_FALSE(shown(popup, "<_scene>buildingCheck1"));
    EXPECT_TRUE(shown(popup, "<text>buildingdisable_money"));
    EXPECT_TRUE(shown(popup, "<text>hoteldisable_money"));
    // Cash of 4000 less 1000 for the land and 2000 for the villa leaves 1000.
    EXPECT_EQ(textOf(popup, "<text>balanceValue"), money(1000));
    EXPECT_EQ(textOf(popup, "<text>buildcostValue"), money(3000));
    EXPECT_EQ(textOf(popup, "<text>costdiscountValue"), money(0));
    EXPECT_EQ(textOf(popup, "<_text>buyCost"), money(3000));
    EXPECT_EQ(textOf(popup, "<text>balanceValue"), money(1000));
    // The toll is the sum over the chosen structures: 100 for the land and 200 for the villa.
    EXPECT_EQ(textOf(popup, "<text>tollsValue"), money(100 + 200));

    // Unticking the villa gives its money back; the building then fits.
    command(popup, "<btn>villa");
    EXPECT_FALSE(shown(popup, "<_scene>villaCheck1"));
    // The 3000 left now equals the building's price exactly, and that is enough to enable its row.
    EXPECT_EQ(textOf(popup, "<text>balanceValue"), money(3000));
    EXPECT_FALSE(shown(popup, "<text>buildingdisable_money"));
    EXPECT_TRUE(shown(popup, "<_scene>buildingCheck"));
    EXPECT_TRUE(button(popup, "<btn>building")->isEnabled());
    EXPECT_EQ(textOf(popup, "<text>buildcostValue"), money(1000));

    // Ticks the villa again, so that the answer below must carry both the land flag and the villa
    // flag.
    command(popup, "<btn>villa");
    audio->clear();
    command(popup, "<btn>ok");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{7});
    std::vector<char> body = sent(3114);
    // The 18 bytes are two integers, the yes byte, five flags and the server number: 4 + 4 + 1 + 5
    // + 4.
    ASSERT_EQ(body.size(), 18u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(netclient::readI32(body, 4), kSquare);
    EXPECT_EQ(body[8], 1);
    EXPECT_EQ(cellOf(body), (std::vector<uint8_t>{1, 1, 0, 0, 0}));
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(Purchase, PricePanelTakesTheBuildDiscountOffTheTablePrices) {
    // The rate counts in thousandths: 3000 * 150 / 1000 = 450 off, 2550 to pay, and 3000 - 2550 =
    // 450 left. A discount below one is cut to 0, as for 999 at rate 1. The balance may go
    // negative, here 0 - 999, and the toll passes through unchanged.
    struct Case {
        int64_t full;
        int rate;
        int64_t cash;
        CPurchasePopUp::PricePanel panel;
    } cases[] = {{3000, 150, 3000, {3000, 450, 2550, 450, 300}},
                 {3000, 0, 5000, {3000, 0, 3000, 2000, 300}},
                 {999, 1, 0, {999, 0, 999, -999, 300}},
                 {0, 1000, 10, {0, 0, 0, 10, 300}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        const CPurchasePopUp::PricePanel p = CPurchasePopUp::pricePanel(c.full, c.rate, c.cash, 300);
        EXPECT_EQ(p.full, c.panel.full);
        EXPECT_EQ(p.discount, c.panel.discount);
        EXPECT_EQ(p.pay, c.panel.pay);
        EXPECT_EQ(p.balance, c.panel.balance);
        EXPECT_EQ(p.toll, c.panel.toll);
    }
}

TEST_F(Purchase, CancelAnswersNoUnlessATutorialRunsThenItOnlyReports124) {
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    raiseScriptLayer();
    command(popup, "<btn>cancel");
    EXPECT_EQ(script.getButtonClick(false), 124) << "the script sees it clicked, not pressed";
    EXPECT_FALSE(popup->getIsClosingPopup());
    // During the tutorial the refusal stays with the script: the offer remains open and no answer
    // goes out.
    EXPECT_TRUE(nothingSent(3114));
    script.setIsScriptLayer(false);
    // The capitalised name is taken as a refusal just like the lower-case one above.
    command(popup, "<btn>CANCEL");
    std::vector<char> body = sent(3114);
    ASSERT_EQ(body.size(), 18u);
    EXPECT_EQ(body[8], 0);
    // A refusal clears the flags: the rows ticked in advance do not reach the answer.
    EXPECT_EQ(cellOf(body), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(Purchase, ConfirmingNothingOnAnOwnedSquareAnswersYesWithNoFlags) {
    build(kSquare, {PROPERTY_LAND});
    // With 100 in cash even the villa is out of reach, so no row can be ticked and the purchase
    // stays empty.
    setCash(100);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // Nothing to buy: the panel stays as the layout has it.
    EXPECT_EQ(textOf(popup, "<text>buildcostValue"), "");
    command(popup, "<btn>ok");
    std::vector<char> body = sent(3114);
    ASSERT_EQ(body.size(), 18u);
    // The yes flag says only that the player confirmed. It can come with no structure flag set, so
    // the two have to be read separately.
    EXPECT_EQ(body[8], 1);
    EXPECT_EQ(cellOf(body), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
}

TEST_F(Purchase, RepeatedLandCommandsCountTheLandOnce) {
    setCash(1500);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getLeftMoney(), 500);
    for (int i = 0; i < 3; ++i) command(popup, "<btn>land");
    // The land's 1000 comes back once, 500 + 1000 = 1500, however often the command was repeated.
    // Adding it each time would show 3500.
    EXPECT_EQ(popup->getLeftMoney(), 1500);
}

TEST_F(Purchase, ASquareOffTheMapOrWithoutAPlayerOpensNoPopup) {
    // The values lie just below the first square, one past 31, the highest square opened in these
    // tests, and further out. All three kinds of offer must refuse them.
    for (int square : {-1, 32, 40}) {
        SCOPED_TRACE(square);
        EXPECT_FALSE(CPurchasePopUp::node()->initPurchasePopUp(square, kServer));
        EXPECT_FALSE(CPurchaseLandMarkPopUp::node()->initPurchaseLandMarkPopUp(square, kServer, 1, 0));
        EXPECT_FALSE(CPurchaseTouristPopUp::node()->initPurchaseTouristPopUp(square, kServer));
    }
    // A map without squares per side: the conquest map's side would divide by it.
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 6;
    // The map data is handed out as const, so the cast is needed to change the shared record in
    // place.
    auto* map6 = const_cast<stMapRgnInfo*>(CInGameData::getMapData());
    ASSERT_NE(map6, nullptr);
    map6->iLineBlockCount = 0;
    EXPECT_FALSE(CPurchasePopUp::node()->initPurchasePopUp(kSquare, kServer));
    EXPECT_FALSE(CPurchaseTouristPopUp::node()->initPurchaseTouristPopUp(tourSquare, kServer));
    // Goes back to an intact map, so that the refusal below comes from the missing player and not
    // from the zero side length.
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;

    cInGameHelper::purgeSharedClass();
    // The purge destroys the old helper, so the fixture's pointer has to be fetched again. The new
    // helper knows no player yet.
    helper = cInGameHelper::sharedClass();
    EXPECT_FALSE(CPurchasePopUp::node()->initPurchasePopUp(kSquare, kServer));
}

TEST_F(Purchase, TheConquestMapPicksTheSceneOfTheSquaresSide) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 6;
    // The side is the square divided by the squares per side, plus one. Eight to a side fits the
    // cases: 9 / 8 = 1 gives side 2, and 23 / 8 = 2 makes 23 the last square of side 3.
    struct Case {
        int square;
        const char* scene;
    } cases[] = {{0, "popBuyCity1"}, {9, "popBuyCity2"}, {23, "popBuyCity3"}, {31, "popBuyCity4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        CPurchasePopUp* popup = CPurchasePopUp::node();
        ASSERT_TRUE(popup->initPurchasePopUp(c.square, kServer));
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
    }
}

TEST_F(Purchase, BuildPermissionNeedsAnUnbuiltKindWithinTheLaps) {
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // On an empty square a single permitted kind is enough for a yes, even though the building and
    // the hotel still wait for laps.
    EXPECT_TRUE(popup->getIsCanBuild(kSquare, 0));
    build(kSquare, {PROPERTY_LAND, PROPERTY_VILLA});  // building and hotel wait for laps
    EXPECT_FALSE(popup->getIsCanBuild(kSquare, 0));
    // With all four kinds standing nothing is left to build, so the laps no longer matter.
    build(kSquare, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL});
    EXPECT_FALSE(popup->getIsCanBuild(kSquare, 0));
    EXPECT_FALSE(popup->getIsCanBuild(kSquare, 2));  // no piece there
    // A square off the map gives a plain no instead of a lookup outside the board.
    EXPECT_FALSE(popup->getIsCanBuild(99, 0));
}

TEST_F(Purchase, DuringTutorial48TheLapTableStaysAsItIs) {
    cTutorialManager::sharedClass()->setCurrentTutorial(CPurchasePopUp::kTutorialKeepsLimits);
    int kept[4] = {0, 0, 0, 0};
    // The zeros differ from the fixture's limits of 1 and 2, so a refill while the popup opens
    // would show up as a greyed building row.
    std::copy(kept, kept + 4, PurchaseLimit);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // No lap limit, and the cash suffices: the building is ticked in advance.
    EXPECT_FALSE(shown(popup, "<_scene>limitBuilding"));
    EXPECT_TRUE(shown(popup, "<_scene>buildingCheck1"));
    // Outside that tutorial, opening an offer fills the table again, and the limits 1 and 2 return
    // in the entries for building and hotel.
    cTutorialManager::sharedClass()->setCurrentTutorial(0);
    CPurchasePopUp* refilled = open();
    ASSERT_NE(refilled, nullptr);
    EXPECT_EQ(PurchaseLimit[2], 1);
    EXPECT_EQ(PurchaseLimit[3], 2);
    EXPECT_TRUE(shown(refilled, "<_scene>limitBuilding"));
    // The table is global and outlives this test, so the fixture's limits are put back.
    std::copy(limits.begin(), limits.end(), PurchaseLimit);
}

TEST_F(Purchase, DuringATutorialScriptATickedStructureStaysTicked) {
    setCash(10000);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(shown(popup, "<_scene>villaCheck1"));
    // Keeps the shown balance from before the press. An equal text afterwards proves that no money
    // was given back.
    const std::string left = textOf(popup, "<text>balanceValue");
    // While the script layer is up, a press on a ticked row does not untick it, so the scripted
    // purchase keeps its choice.
    raiseScriptLayer();
    command(popup, "<btn>villa");
    EXPECT_TRUE(shown(popup, "<_scene>villaCheck1"));
    EXPECT_EQ(textOf(popup, "<text>balanceValue"), left);
    command(popup, "<btn>ok");
    EXPECT_EQ(script.getButtonClick(true), 100) << "the script sees it pressed";
}

TEST_F(Purchase, TheCountdownRunsOutWithoutAnAnswer) {
    match->setTurnStateTime(15);
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // The 300 frames of 0.1 s make 30 s, twice the allowance. The popup stays open and sends
    // nothing: the countdown is only a display, and the answer is left to the player.
    for (int i = 0; i < 300; ++i) frame(0.1f);
    EXPECT_EQ(popup->getParent(), match);
    EXPECT_FALSE(popup->getIsClosingPopup());
    ASSERT_NE(popup->getControl(CUIPopUp::kTimerLayer), nullptr);
    EXPECT_EQ(popup->getControl(CUIPopUp::kTimerLayer)->getChildrenCount(), 1u);
    EXPECT_TRUE(nothingSent(3114));
}

TEST_F(Purchase, SquareNameTitleAndClipFollowTheSquare) {
    cStringTable::sharedClass()->setEntries({{"city2", "Busan"}});
    BarePopup* popup = BarePopup::make("titled");
    ASSERT_NE(popup, nullptr);
    popup->setCityName(2);
    EXPECT_EQ(textOf(popup, "<text>blockName"), "Busan");
    CCZqSprite* title = popup->getControlAsCCZqSprite("<scene>title");
    CCZqSprite* clip = popup->getControlAsCCZqSprite("<scene>clip");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(clip, nullptr);
    // The title scene and the clip scene are numbered differently for the same square: square 2
    // uses titlebar2 but clip3.
    EXPECT_EQ(title->aniGetDrawingNo(), title->getSceneNo("titlebar2"));
    EXPECT_EQ(clip->aniGetDrawingNo(), clip->getSceneNo("clip3"));
    popup->setCityName(-3);  // off the map: nothing changes
    EXPECT_EQ(textOf(popup, "<text>blockName"), "Busan");
}

TEST_F(Purchase, TollSumFollowsTheVisibleChoiceControls) {
    CPurchasePopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // Hides the three controls per structure that count as a choice: the tick and both label
    // variants. The sum therefore starts from nothing.
    for (int k = 0; k < 4; ++k)
        for (int c : {PURCHASE_COL_CHECKED, PURCHASE_COL_LABEL_LIGHT, PURCHASE_COL_LABEL_DARK})
            popup->setSceneCtrlisVisible(PurchaseCtrl[k][c], false);
    // The toll is summed from what is visible, not from a stored choice, so code that shows or
    // hides these controls also changes the amount.
    EXPECT_EQ(popup->getTollPrice(kSquare), 0);
    popup->setSceneCtrlisVisible("<_text>landtext_y", true);
    EXPECT_EQ(popup->getTollPrice(kSquare), 100);
    // The darker label counts like the light one, so the hotel adds 400 to the land's 100.
    popup->setSceneCtrlisVisible("<_text>hoteltext_b", true);
    EXPECT_EQ(popup->getTollPrice(kSquare), 100 + 400);
}

TEST_F(Purchase, LandmarkPriceByRequestFlagsAndTheLandmarkSkill) {
    cStringTable::sharedClass()->setEntries({{"s10431", "Free"}, {"v68_1093", "Doubled"}});
    // Flag bit 2 sets the price to 0. The word "Free" replaces the amount only when the flags are
    // exactly 2; with 3 the button shows a zero amount.
    struct Case {
        int flags;
        const char* ok;
    } cases[] = {{0, nullptr}, {1, nullptr}, {2, "Free"}, {3, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        CPurchaseLandMarkPopUp* popup = CPurchaseLandMarkPopUp::node();
        ASSERT_TRUE(popup->initPurchaseLandMarkPopUp(kSquare, kServer, c.flags, 0));
        EXPECT_EQ(popup->getPopupKind(), 1);
        const int64_t p = (c.flags & 2) ? 0 : 5000;
        EXPECT_EQ(textOf(popup, "<text>buildcostValue"), money(p));
        EXPECT_EQ(textOf(popup, "<_text>okValue"), c.ok ? std::string(c.ok) : money(p));
        // A landmark's toll takes in all five structures, 100 + 200 + 300 + 400 + 500 = 1500, even
        // when the landmark itself is free.
        EXPECT_EQ(textOf(popup, "<text>tollsValue"), money(100 + 200 + 300 + 400 + 500));
        EXPECT_FALSE(shown(popup, "<scene>tag"));
    }

    // Skill 179 multiplies by its record's value / 100; without the record nothing opens.
    EXPECT_FALSE(CPurchaseLandMarkPopUp::node()->initPurchaseLandMarkPopUp(kSquare, kServer, 0, 179));
    // The value 250 shows that the division is whole: 250 / 100 = 2, so the tag reads 2 and the
    // price is 5000 * 2 = 10000, not 12500.
    stSKILL_TYPE record{179, 1, 0, 250, 0, 0};
    data.write("Data/SkillType.dat", bytesOf(std::vector<stSKILL_TYPE>{record}));
    ZqFileUtils::ClearSearchPath();
    SkillManager skills;
    ASSERT_TRUE(skills.LoadstSKILL_TYPE("Data/SkillType.dat"));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    ASSERT_NE(inventory, nullptr);
    inventory->setSkillManager(&skills);
    CPurchaseLandMarkPopUp* skilled = CPurchaseLandMarkPopUp::node();
    ASSERT_TRUE(skilled->initPurchaseLandMarkPopUp(kSquare, kServer, 0, 179));
    EXPECT_TRUE(shown(skilled, "<scene>tag"));
    EXPECT_EQ(textOf(skilled, "<_text>tag_num"), "2");
    EXPECT_EQ(textOf(skilled, "<text>toolTip_1"), "Doubled");
    EXPECT_EQ(textOf(skilled, "<text>buildcostValue"), money(10000));
    show(skilled, 0);
    command(skilled, "<btn>ok");
    EXPECT_TRUE(skilled->getIsClosingPopup());
    // With a skill the answer is the cost choice (yes, the skill), not a structure request.
    EXPECT_EQ(sent(21022), netclient::Bytes().i32(kServer).i32(1).i32(179).get());
    EXPECT_TRUE(nothingSent(3114));
    // The inventory holds a plain pointer to the local skill manager, so it must be cleared before
    // that object goes out of scope.
    inventory->setSkillManager(nullptr);
}

TEST_F(Purchase, LandmarkAnswerSendsTheLandmarkFlagOnly) {
    CPurchaseLandMarkPopUp* popup = CPurchaseLandMarkPopUp::node();
    ASSERT_TRUE(popup->initPurchaseLandMarkPopUp(kSquare, kServer, 1, 0));
    show(popup, 0);
    command(popup, "<btn>ok");
    std::vector<char> body = sent(3114);
    ASSERT_EQ(body.size(), 18u);
    // Only the fifth flag is set. The land and the buildings under the landmark are not requested
    // again.
    EXPECT_EQ(cellOf(body), (std::vector<uint8_t>{0, 0, 0, 0, 1}));
}

TEST_F(Purchase, TouristSquareShowsThreeVisitsAndBuysTheLand) {
    // The base toll of 100 doubles with each visit, which gives the 100, 200 and 400 checked
    // below.
    toll[0] = 100;
    for (int square : {tourSquare, beachSquare}) {
        SCOPED_TRACE(square);
        CPurchaseTouristPopUp* popup = CPurchaseTouristPopUp::node();
        ASSERT_TRUE(popup->initPurchaseTouristPopUp(square, kServer));
        EXPECT_EQ(popup->getPopupKind(), 2);
        // The two special squares differ only in the scene they use. Prices, tolls and answer must
        // be the same for both.
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), square == tourSquare ? "popBuyTourist" : "popBuyTourist_pink");
        EXPECT_EQ(textOf(popup, "<text>1visit"), money(100));
        EXPECT_EQ(textOf(popup, "<text>2visit"), money(200));
        EXPECT_EQ(textOf(popup, "<text>3visit"), money(400));
        EXPECT_EQ(textOf(popup, "<text>balanceValue"), money(10000 - 1000));
        show(popup, 0);
        command(popup, "<btn>ok");
        std::vector<char> body = sent(3114);
        ASSERT_EQ(body.size(), 18u);
        EXPECT_EQ(netclient::readI32(body, 4), square);
        // A tourist square has no buildings to choose, so the answer carries the land flag alone.
        EXPECT_EQ(cellOf(body), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
    }
}

}  // namespace
}  // namespace ingamepopup
