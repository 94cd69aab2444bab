// The toll shortfall popups: the sell popup's totals and recommendation over the squares
// offered for sale, its answer to the game peer, the bank loan and bankruptcy popups and the
// way each leads back to the sell popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "ChoiceFixture.h"
#include "screens/InGame/Popup/CBankLoanPopUp.h"
#include "screens/InGame/Popup/CBankruptPopUp.h"
#include "screens/InGame/Popup/CMustSelForTollPopUp.h"
#include "model/Account/PlayerRecords.h"

namespace ingamepopup {
namespace {

// The square state that offer() sets to put a square up for sale. Other states seen in these tests
// are 20, when the offered squares cannot cover the debt, and 1, once the sell popup has closed.
constexpr int kSellable = 19;

// Lets a test put squares up for sale at chosen prices and then open the sell popup for a debt.
// Offers have to come before open(), because the popup decides on opening whether the squares can
// cover the debt at all.
class Shortfall : public Choice {
protected:
    void SetUp() override {
        Choice::SetUp();
        if (HasFatalFailure()) return;
        // The marker is replaced by the formatted amount, so a debt of 1000 reads "Owe " followed
        // by money(1000).
        cStringTable::sharedClass()->setEntries({{"tr1015", "Owe ##MONEY##"}});
    }
    // Offers a square for sale at a sale price: the player's land there, sold for the price.
    void offer(int index, int64_t price) {
        // The sale price comes from the shared map data, which is handed out as const, so the cast
        // writes into the very table the squares read. The final check proves that the square
        // really yields this price, since the totals in the tests depend on it.
        const stMapRgnInfo* map = CInGameData::getMapData();
        ASSERT_NE(map, nullptr);
        const_cast<stMapRgnInfo*>(map)->stBlock[0][index].i64Price[PROPERTY_LAND][RGN_PRICE_SELL] = price;
        build(index, {PROPERTY_LAND});
        square(index)->changeState(kSellable);
        ASSERT_EQ(square(index)->getBlockRealSellPrice(), price);
    }
    // Null means that the popup refused to open. The debtor is this client's own player, and the
    // popup hangs on the board itself, unlike the loan popup, which is found on the match.
    CMustSelForTollPopUp* open(long long due, int loanCount = 1) {
        CMustSelForTollPopUp* popup = CMustSelForTollPopUp::node();
        if (!popup || !popup->initMustSelForTollPopUp(kServer, due, loanCount)) return nullptr;
        board->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_TURN, CMustSelForTollPopUp::kTag);
        return popup;
    }
    // Collects square numbers in a set, so the order of marking plays no part in a comparison.
    std::set<int> marked() {
        std::set<int> out;
        for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks())
            if (s->isSelectedForSale()) out.insert(s->getBlockIndex());
        return out;
    }
    void setGold(int64_t gold) {
        // Both gold fields are set, so that nothing left in Gold_P can add to the amount a test
        // asks for.
        me->GetUserInfo()->Gold = gold;
        me->GetUserInfo()->Gold_P = 0;
    }
    void TearDown() override {
        // Some tests put the board under the match and others do not, so it is taken out only if
        // it has a parent.
        if (board && board->getParent()) board->removeFromParent();
        Choice::TearDown();
    }
};

TEST_F(Shortfall, TheRecommendationTakesTheCheapestCoverAndDropsWhatIsNotNeeded) {
    struct Case {
        std::vector<int64_t> prices;
        std::vector<int> premarked;
        std::set<int> chosen;
        int64_t surplus;
    } cases[] = {
        {{100, 200, 900}, {}, {2, 3}, 100},
        {{300, 400, 500, 900}, {}, {1, 2, 3}, 200},
        {{600, 700}, {}, {1, 2}, 300},
        {{100, 200, 900}, {1, 3}, {2, 3}, 100},  // marked before: unmarked first
        {{500, 500}, {}, {1, 2}, 0},
    };
    // The sets fit taking prices upwards until the debt is covered, then dropping squares that are
    // not needed, cheapest first. For 100, 200 and 900 the sum is 1200; without the 100 it is
    // 1100, which still covers 1000, and the 200 must stay. The exact pair 100 and 900 is
    // therefore not the answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prices.size() << " squares, " << c.premarked.size() << " marked");
        for (size_t i = 0; i < c.prices.size(); ++i) offer(static_cast<int>(i) + 1, c.prices[i]);
        CMustSelForTollPopUp* popup = open(1000);
        ASSERT_NE(popup, nullptr);
        // In the row with marks, squares 1 and 3 already add up to exactly 1000, yet the
        // recommendation must still arrive at 2 and 3.
        for (int i : c.premarked) square(i)->clickBlock();
        command(popup, "<btn>Tax_1");
        EXPECT_EQ(marked(), c.chosen);
        EXPECT_EQ(textOf(popup, "<text>subNum_1"), money(0));
        EXPECT_EQ(textOf(popup, "<text>subNum_2"), money(c.surplus));
        EXPECT_TRUE(enabled(popup, "<btn>taxOk"));
        EXPECT_NE(popup->getControl("<layer>recom_ok")->getChildByTag(CMustSelForTollPopUp::kTagRecommendOk), nullptr);
        popup->removeFromParent();
        // Puts every square back to state 1, so that squares offered by a longer row do not count
        // in the next one, such as the 900 on square 4 before the row with two prices.
        for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks()) s->changeState(1);
    }
}

TEST_F(Shortfall, RecommendationOfCandidates) {
    using V = std::vector<SELL_BLOCK_TYP>;
    // Only the chosen squares matter, not their order, so they are sorted before comparing.
    auto squares = [](const V& v) {
        std::vector<int> out;
        for (const SELL_BLOCK_TYP& c : v) out.push_back(c.square);
        std::sort(out.begin(), out.end());
        return out;
    };
    // 300 and 600 make 900, so no selection covers the debt and the result is empty instead of a
    // partial one.
    EXPECT_TRUE(CMustSelForTollPopUp::recommend(V{{1, 300}, {2, 600}}, 1000).empty());
    // The candidates come unsorted, so the result must not depend on their order. In the last of
    // these calls 50 and 2000 cover the debt together, and the 50 is then dropped.
    EXPECT_EQ(squares(CMustSelForTollPopUp::recommend(V{{4, 900}, {5, 100}, {6, 200}}, 1000)), (std::vector<int>{4, 6}));
    EXPECT_EQ(squares(CMustSelForTollPopUp::recommend(V{{1, 1000}}, 1000)), (std::vector<int>{1}));
    EXPECT_EQ(squares(CMustSelForTollPopUp::recommend(V{{1, 50}, {2, 2000}}, 1000)), (std::vector<int>{2}));
    // Orders by price, strictly: equal prices give false both ways, which std::sort requires of a
    // comparison.
    EXPECT_TRUE(compare_SellBlock({1, -5}, {2, 3}));
    EXPECT_FALSE(compare_SellBlock({1, 3}, {2, 3}));
}

TEST_F(Shortfall, OpeningShowsTheDebtAndTheLoanChoice) {
    offer(1, 600);
    offer(2, 700);
    // The second value is what the loan costs in gold. The rows below stand on both sides of it:
    // 300 is just enough and 299 is not, while with no loans left even 5000 gold does not enable
    // the button.
    g_pObjBoard->setLoanOffer(2500000, 300, ACTIVE_SKILL_INFO{});
    struct Case {
        int loans;
        int64_t gold;
        bool loanButton;
    } cases[] = {{1, 300, true}, {2, 299, false}, {0, 5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loans << " loans, gold " << c.gold);
        setGold(c.gold);
        CMustSelForTollPopUp* popup = open(1000, c.loans);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getPopupKind(), 35);
        EXPECT_EQ(sceneOf(popup), "popBankrupt");
        EXPECT_EQ(textOf(popup, "<text>subNum_1"), "Owe " + money(1000));
        EXPECT_EQ(textOf(popup, "<text>subNum_2"), money(0));
        EXPECT_EQ(textOf(popup, "<_text>subTitle_2"), std::to_string(c.loans));
        EXPECT_EQ(enabled(popup, "<btn>Tax_2"), c.loanButton);
        EXPECT_TRUE(enabled(popup, "<btn>Tax_1"));
        // The confirm button is visible from the start but disabled, because nothing is marked yet
        // although the two squares together would be enough.
        EXPECT_TRUE(shown(popup, "<btn>taxOk"));
        EXPECT_FALSE(enabled(popup, "<btn>taxOk"));
        EXPECT_FALSE(shown(popup, "<text>the sale of"));
        popup->removeFromParent();
    }
}

TEST_F(Shortfall, SquaresWorthLessThanTheDebtLeaveOnlyLoanAndBankruptcy) {
    offer(1, 300);
    offer(2, 400);
    CMustSelForTollPopUp* popup = open(1000);
    ASSERT_NE(popup, nullptr);
    // 300 and 400 fall short of 1000 even together, so confirming is hidden and recommending
    // disabled, and the squares change from state 19 to 20.
    EXPECT_FALSE(shown(popup, "<btn>taxOk"));
    EXPECT_FALSE(enabled(popup, "<btn>Tax_1"));
    EXPECT_TRUE(shown(popup, "<text>the sale of"));
    EXPECT_EQ(square(1)->getState(), 20);
    EXPECT_EQ(square(2)->getState(), 20);
    // The command reaches the popup although its button is disabled, so the popup itself has to
    // ignore it.
    command(popup, "<btn>Tax_1");
    EXPECT_TRUE(marked().empty());
}

TEST_F(Shortfall, TheMarkedTotalShowsTheShortfallOrTheSurplus) {
    offer(1, 600);
    offer(2, 400);
    offer(3, 300);
    CMustSelForTollPopUp* popup = open(1000);
    ASSERT_NE(popup, nullptr);
    // A click on a square switches its mark, and the popup's totals follow at once. The first
    // field shows the shortfall with a minus sign, the second the surplus; with 600 marked, 400 is
    // missing.
    square(1)->clickBlock();
    EXPECT_EQ(textOf(popup, "<text>subNum_1"), "-" + money(400));
    EXPECT_EQ(textOf(popup, "<text>subNum_2"), money(0));
    EXPECT_FALSE(enabled(popup, "<btn>taxOk"));
    square(2)->clickBlock();  // exactly the debt
    EXPECT_EQ(textOf(popup, "<text>subNum_1"), money(0));
    EXPECT_EQ(textOf(popup, "<text>subNum_2"), money(0));
    EXPECT_TRUE(enabled(popup, "<btn>taxOk"));
    // Now 1300 is marked, 300 more than the debt.
    square(3)->clickBlock();
    EXPECT_EQ(textOf(popup, "<text>subNum_2"), money(300));
    square(2)->clickBlock();  // 900 marked: 100 short
    EXPECT_EQ(textOf(popup, "<text>subNum_1"), "-" + money(100));
    EXPECT_EQ(textOf(popup, "<text>subNum_2"), money(0));
    EXPECT_FALSE(enabled(popup, "<btn>taxOk"));
}

TEST_F(Shortfall, ConfirmingSendsTheMarkedSquares) {
    // Any two of the three squares make exactly 1000. Square 5 stays unmarked, so the answer must
    // show it as 0 although it was offered.
    for (int i : {3, 5, 7}) offer(i, 500);
    CMustSelForTollPopUp* popup = open(1000);
    ASSERT_NE(popup, nullptr);
    square(3)->clickBlock();
    square(7)->clickBlock();
    command(popup, "<btn>taxOk");
    std::vector<char> body = sent(3203);
    // The 49 bytes are a four-byte user number, one byte that is 1, forty bytes with one flag per
    // square, and the four-byte server number at offset 45.
    ASSERT_EQ(body.size(), 49u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(body[4], 1);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(body[5 + i], (i == 3 || i == 7) ? 1 : 0) << i;
    EXPECT_EQ(netclient::readI32(body, 45), kServer);
    // Closing resets every square, including square 5, which was offered but not marked.
    for (CObjectBlock* s : CInGameData::sharedClass()->getObjectBlocks()) EXPECT_EQ(s->getState(), 1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(Shortfall, SquaresBeyondFortyAreLeftOutOfTheAnswer) {
    // The answer has room for squares 0 to 39. A flag written for square 40 would land on offset
    // 45, the first byte of the server number, which is why that number is checked again at the
    // end.
    for (int i : {40, 41}) {
        TestBlock* extra = TestBlock::make(i);
        match->addChild(extra);
        CInGameData::sharedClass()->addObjectBlock(extra);
        extra->changeState(kSellable);
        extra->clickBlock();
        EXPECT_TRUE(extra->isSelectedForSale());
    }
    // Square 2 covers the debt alone, so the confirm button works whatever the two extra squares
    // count for.
    offer(2, 2000);
    CMustSelForTollPopUp* popup = open(1000);
    ASSERT_NE(popup, nullptr);
    square(2)->clickBlock();
    command(popup, "<btn>taxOk");
    std::vector<char> body = sent(3203);
    ASSERT_EQ(body.size(), 49u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(body[5 + i], i == 2 ? 1 : 0) << i;
    EXPECT_EQ(netclient::readI32(body, 45), kServer);
}

TEST_F(Shortfall, ADebtorNoLongerControlledGetsNoAnswer) {
    offer(3, 2000);
    CMustSelForTollPopUp* popup = open(1000);
    ASSERT_NE(popup, nullptr);
    square(3)->clickBlock();
    // The change comes after the popup is open and a square is marked, so the check has to happen
    // on confirming. The popup still closes and resets the squares; only the message is left out.
    helper->InitMyPlayerInfoInGame();  // this client no longer plays that seat
    command(popup, "<btn>taxOk");
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(square(3)->getState(), 1);
    EXPECT_TRUE(nothingSent(3203));
}

TEST_F(Shortfall, TheLoanPopupShowsTheOfferInMillionsAndGoesBackToTheSellPopup) {
    setGold(1234567);
    // The amount in words is rounded up to whole millions: 2,500,000 becomes 3, 2,000,000 stays 2,
    // and even 1 becomes 1. The other field keeps the exact amount.
    for (const std::pair<long long, const char*>& c : {std::pair<long long, const char*>{2500000, "3 million"},
                                                        {2000000, "2 million"}, {1, "1 million"}}) {
        SCOPED_TRACE(c.first);
        g_pObjBoard->setLoanOffer(c.first, 50000, ACTIVE_SKILL_INFO{});
        CBankLoanPopUp* loan = CBankLoanPopUp::node();
        ASSERT_TRUE(loan->initBankLoanPopUp(kServer, 1000, 2));
        EXPECT_EQ(loan->getPopupKind(), 37);
        EXPECT_EQ(textOf(loan, "<text>subNum_2"), money(c.first));
        EXPECT_EQ(textOf(loan, "<text>subNum_3"), c.second);
        EXPECT_EQ(textOf(loan, "<_text>okCost"), cUtil::NumToMoney(50000, -1, "_").c_str());
        EXPECT_EQ(textOf(loan, "<text>goldvalue"), cUtil::NumToMoney(1234567, -1, "_").c_str());
    }
    offer(4, 5000);
    // The board needs a parent here because the loan popup is shown on the match and leads back to
    // a popup on the board.
    match->addChild(board);
    CBankLoanPopUp* loan = CBankLoanPopUp::node();
    ASSERT_TRUE(loan->initBankLoanPopUp(kServer, 1500, 2));
    show(loan, CBankLoanPopUp::kKind);
    // An unknown command leaves the loan popup open, unlike the bankruptcy popup, which closes on
    // any.
    command(loan, "<btn>other");
    EXPECT_FALSE(loan->getIsClosingPopup());
    command(loan, "<btn>closeBtn");
    EXPECT_TRUE(loan->getIsClosingPopup());
    auto* sell = dynamic_cast<CMustSelForTollPopUp*>(
        board->getChildWithZorderTag(INGAME_POPUP_LAYER_TURN, CMustSelForTollPopUp::kTag));
    ASSERT_NE(sell, nullptr);
    // The debt, the number of loans left and the player must survive the way back, as the new sell
    // popup is built from what the loan popup kept.
    EXPECT_EQ(textOf(sell, "<text>subNum_1"), "Owe " + money(1500));
    EXPECT_EQ(textOf(sell, "<_text>subTitle_2"), "2");
    EXPECT_EQ(sell->getServerPnum(), kServer);
}

TEST_F(Shortfall, TakingTheLoanAndGoingBankruptReachThePeer) {
    CBankLoanPopUp* loan = CBankLoanPopUp::node();
    ASSERT_TRUE(loan->initBankLoanPopUp(kServer, 1000, 1));
    show(loan, CBankLoanPopUp::kKind);
    command(loan, "<btn>ok");
    std::vector<char> body = sent(3204);
    // Nine bytes: the user number, one byte that is 1 for taking the loan, and the server number.
    ASSERT_EQ(body.size(), 9u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(body[4], 1);
    EXPECT_EQ(netclient::readI32(body, 5), kServer);
    EXPECT_TRUE(loan->getIsClosingPopup());

    // The bankruptcy popup shows this amount from the player's match state, not the debt of 1000
    // passed to it. Offset 13 is not aligned for an eight-byte integer, so the value is copied
    // bytewise.
    const int64_t withdrawn = 777000;
    std::memcpy(me->GetMatchState() + 13, &withdrawn, sizeof(withdrawn));
    CBankruptPopUp* bankrupt = CBankruptPopUp::node();
    ASSERT_TRUE(bankrupt->initBankruptPopUp(kServer, 1000, 1));
    EXPECT_EQ(bankrupt->getPopupKind(), 36);
    EXPECT_EQ(textOf(bankrupt, "<text>subNum_1"), money(withdrawn));
    show(bankrupt, CBankruptPopUp::kKind);
    command(bankrupt, "<btn>ok");
    body = sent(3208);
    ASSERT_EQ(body.size(), 9u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(netclient::readI32(body, 5), kServer);
    EXPECT_TRUE(bankrupt->getIsClosingPopup());

    // A player this client does not control gets no bankruptcy popup here.
    EXPECT_FALSE(CBankruptPopUp::node()->initBankruptPopUp(kServer + 1, 1000, 1));

    // A fresh popup is needed, since the one before is already closing.
    CBankruptPopUp* other = CBankruptPopUp::node();
    ASSERT_TRUE(other->initBankruptPopUp(kServer, 1000, 1));
    show(other, CBankruptPopUp::kKind);
    command(other, "<btn>whatever");
    EXPECT_TRUE(other->getIsClosingPopup());  // every command closes it
}

TEST_F(Shortfall, TheSellPopupHandsOverToTheLoanPopup) {
    offer(1, 5000);
    match->addChild(board);
    // The loan costs no gold, so the loan button does not depend on what the player owns.
    g_pObjBoard->setLoanOffer(1000000, 0, ACTIVE_SKILL_INFO{});
    CMustSelForTollPopUp* popup = open(1000, 1);
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>Tax_2");
    // The sell popup must be gone from the board before the loan popup takes over on the match.
    // Its squares are reset as well, just as when the sale is confirmed.
    EXPECT_EQ(board->getChildWithZorderTag(INGAME_POPUP_LAYER_TURN, CMustSelForTollPopUp::kTag), nullptr);
    auto* loan = dynamic_cast<CBankLoanPopUp*>(match->getChildWithZorderTag(INGAME_POPUP_LAYER_TURN, 37));
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(square(1)->getState(), 1);
    // The loan keeps the debt and the loans left: closing it brings the same sell popup back.
    command(loan, "<btn>closeBtn");
    auto* back = dynamic_cast<CMustSelForTollPopUp*>(
        board->getChildWithZorderTag(INGAME_POPUP_LAYER_TURN, CMustSelForTollPopUp::kTag));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(textOf(back, "<text>subNum_1"), "Owe " + money(1000));
    EXPECT_EQ(textOf(back, "<_text>subTitle_2"), "1");
}

}  // namespace
}  // namespace ingamepopup
