// The card sale popup driven as the player meets it in the card scene: manual picks and their
// refusals, automatic selection by class, the refusal to sell every ordinary card, the one
// request and its answer (CardSceneFixture.h).
#include "CardSceneFixture.h"

#include <fstream>
#include <sstream>

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/Card/cItemListLayer.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cMessageBox.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace cardscenetest {
namespace {

// Runs the sale popup over real inventory cards and checks its picks, its refusals and its request
// to the peer. SetUp puts in the card kinds, short message texts and the guide layout, so a
// refusal can be recognised by its text. Tests then follow one path: own adds cards, showCards
// brings up the card scene, open attaches the popup, and SwapSelectItem or AutoSelect changes the
// picks. A sale goes out through the yes button, sales reads it back, and deliver plays the
// answer. The sale limit and selection flags outlive a test, so TearDown sets them back.
class CardSale : public CardSceneTest {
protected:
    void SetUp() override {
        CardSceneTest::SetUp();
        // The guide notice's layout: a frame and its text.
        root.put("spr/lobby_bg.zqspr",
                 R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 10, "height": 10}],)"
                 R"("sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [0, 0]}], "scenes": [],)"
                 R"("multiScenes": [{"name": "guide_1", "playTime": 500, "tracks": [)"
                 R"({"name": "<bound>", "kind": "script", "script": {"text": "<bound>", "rect": [0, 60, 200, 0]}},)"
                 R"({"name": "<text>body", "kind": "text", "label": "-", "textData": {"rect": [0, 20, 200, 0], "size": 12}}]}]})");
        std::vector<accounttest::CardKind> kinds;
        for (int g = 0; g < 6; ++g) kinds.push_back({7, g, 0});
        putCardKinds(kinds);
        // The texts are made up so that guideText tells the refusals apart; ##COUNT## is filled in
        // with the limit, so a limit of 3 reads as "auto stops at 3".
        cStringTable::sharedClass()->setEntries({{"s3933", "too many"}, {"v61_1157", "auto stops at ##COUNT##"}, {"s3932", "worn"},
                                                 {"v59_1404", "keep one"}});
        // No card is worn at the start, so only a test that sets this uid meets the refusal for a
        // worn card.
        me()->stCharInfo.ownedItemUID = 0;
    }
    void TearDown() override {
        cGlobal::sharedClass()->setMaxResellCard(50);
        for (int c = 0; c < 8; ++c) inv->setSelectOptionFlag(c, 0);
        CardSceneTest::TearDown();
    }
    void own(int64_t uid, int grade) {
        stRONDEL_ITEM r = card(uid, kCardItem, grade);
        inv->AddItem(&r, false);
    }
    cCharacterCardSellPopup* open() {
        cCharacterCardSellPopup* popup = cCharacterCardSellPopup::node();
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cCharacterCardSellPopup::kTag, true);
        return popup;
    }
    std::string guideText() {
        auto* guide = dynamic_cast<CCZqResizablePopupEx*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cUtil::kGuideNoticeTag));
        CCZqFont* body = guide ? guide->getControlAsCCZqFont("<text>body") : nullptr;
        return body ? body->getText().c_str() : "(none)";
    }
    std::vector<std::vector<char>> sales() { return link.bodies(5001); }
    static std::vector<char> saleBody(const std::vector<int64_t>& uids) { return popuptest::PeerLink::countedUids(uids); }
};

TEST_F(CardSale, ManualPicksTakeOutAgainAndStopAtTheLimit) {
    cGlobal::sharedClass()->setMaxResellCard(2);
    for (int64_t uid : {31, 32, 33, 34}) own(uid, 1);
    me()->stCharInfo.ownedItemUID = 34;
    showCards();
    cCharacterCardSellPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>bg"));  // no cell: nothing
    EXPECT_TRUE(popup->getSelected().empty());
    // 34 is the worn card; it is refused while the selection is still empty, so the limit of 2
    // cannot be the cause.
    EXPECT_EQ(popup->SwapSelectItem(34, true), cCharacterCardSellPopup::Swap_Refused);
    EXPECT_EQ(guideText(), "worn");
    inv->GetItem(33)->setIsLock(true);
    EXPECT_EQ(popup->SwapSelectItem(33, true), cCharacterCardSellPopup::Swap_Refused);
    // Unlocked again, so that the refusal of 33 further down can only come from the limit.
    inv->GetItem(33)->setIsLock(false);
    EXPECT_EQ(popup->SwapSelectItem(31, true), cCharacterCardSellPopup::Swap_Added);
    EXPECT_EQ(popup->SwapSelectItem(32, true), cCharacterCardSellPopup::Swap_Added);
    EXPECT_EQ(popup->SwapSelectItem(33, true), cCharacterCardSellPopup::Swap_Refused);
    EXPECT_EQ(guideText(), "too many");
    // Picking a chosen card again takes it out, even with the selection full: 31 leaves and 32
    // stays.
    EXPECT_EQ(popup->SwapSelectItem(31, true), cCharacterCardSellPopup::Swap_Removed);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{32}));
}

TEST_F(CardSale, AReconnectStartsTheOpenSaleOverAndLeavesTheTab) {
    for (int64_t uid : {31, 32}) own(uid, 1);
    showCards();
    cards->UpdateState(cCharacterCardScene::kTabEnchant, false);
    cCharacterCardSellPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // A pick has to be there before the reconnect, or the empty selection afterwards would prove
    // nothing.
    ASSERT_EQ(popup->SwapSelectItem(31, true), cCharacterCardSellPopup::Swap_Added);
    cards->ReconnectAfterProcess();
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cCharacterCardSellPopup::kTag), popup);
    EXPECT_TRUE(popup->getSelected().empty()) << "the picks start over";
    EXPECT_EQ(cards->getCurrentTab(), cCharacterCardScene::kTabEnchant);
}

TEST_F(CardSale, TheAutomaticSelectionRowCountsThePickedCardsByClass) {
    std::ifstream layout(testsupport::fixturePath("/commonpopups/spr/lobby_auto_pop.zqspr"));
    std::stringstream bytes;
    bytes << layout.rdbuf();
    root.put("spr/lobby_auto_pop.zqspr", bytes.str());
    own(61, 1);
    own(62, 1);
    own(63, 2);
    showCards();
    cCharacterCardSellPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    for (int64_t uid : {61, 62, 63}) ASSERT_EQ(popup->SwapSelectItem(uid, true), cCharacterCardSellPopup::Swap_Added);
    popup->ShowAutoSelecter();
    auto* row = dynamic_cast<cAutoSelectPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Auto_Select_Popup));
    ASSERT_NE(row, nullptr);
    // Recounts from the sale popup's picks: the two cards of grade 1 appear under B, the one of
    // grade 2 under A.
    row->SetSelectedCountPerClass();
    auto count = [row](const char* label) { return std::string(row->getControlAsCCZqFont(label)->getText().c_str()); };
    EXPECT_EQ(count("<_text>class_B_count"), "2");
    EXPECT_EQ(count("<_text>class_A_count"), "1");
    EXPECT_EQ(count("<_text>class_A+_count"), "0");
    EXPECT_EQ(count("<_text>class_S_count"), "0");
}

TEST_F(CardSale, AutomaticSelectionNeverTakesSPlusAndTakesSocketedCardsOnlyWithTheirClass) {
    // Leaving out 41 and 43, four cards qualify (42, 44, 45 and 46), one more than the limit, so
    // the automatic selection has to stop.
    cGlobal::sharedClass()->setMaxResellCard(3);
    own(41, 5);  // S+
    own(42, 1);
    own(43, 1);  // socketed
    own(44, 2);
    own(45, 1);
    own(46, 3);
    stRONDEL_ITEM_SOCKET socket = socketOf(43, 3);
    cJewelManager::sharedClass()->AddJewelBindItem(&socket);
    showCards();
    cCharacterCardSellPopup* popup = open();
    // Flag 7 stays off, which keeps 43 out because of its socket, while 41 is left out with flags
    // 0 to 6 all on.
    for (int c = 0; c < 7; ++c) inv->setSelectOptionFlag(c, 1);  // all but the socket class
    popup->AutoSelect(0, cCharacterCardSellPopup::AutoSelect_All);
    EXPECT_EQ(popup->getSelected().size(), 3u);
    EXPECT_FALSE(popup->IsSelectedCard(41));
    EXPECT_FALSE(popup->IsSelectedCard(43));
    EXPECT_EQ(guideText(), "auto stops at 3");

    popup->AutoSelect(0, cCharacterCardSellPopup::AutoSelect_None);
    EXPECT_TRUE(popup->getSelected().empty());
    inv->setSelectOptionFlag(7, 1);
    // Flags 0 to 6 are still on, but this mode touches only the class it is given, so 42, 44, 45
    // and 46 are not added.
    popup->AutoSelect(7, cCharacterCardSellPopup::AutoSelect_Type);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{43})) << "the socket class takes socketed cards only";
    inv->setSelectOptionFlag(7, 0);
    // The same call with the flag off takes the class's cards out again.
    popup->AutoSelect(7, cCharacterCardSellPopup::AutoSelect_Type);
    EXPECT_TRUE(popup->getSelected().empty());
    cJewelManager::sharedClass()->ClearJewelBindItemList();
}

TEST_F(CardSale, SellingEveryOrdinaryCardIsRefusedAndTheSaleGoesOutOnce) {
    for (int64_t uid : {51, 52, 53}) own(uid, 1);
    showCards();
    cCharacterCardSellPopup* popup = open();
    for (int64_t uid : {51, 52, 53}) popup->SwapSelectItem(uid, false);
    // All three ordinary cards are picked, so the yes button must send nothing; taking 53 out
    // leaves one card and lifts the block.
    EXPECT_TRUE(popup->_IsCannotSellCard());
    popup->OnCommandAutoSelectResult(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(sales().empty());
    popup->SwapSelectItem(53, false);
    EXPECT_FALSE(popup->_IsCannotSellCard());
    popup->OnCommandAutoSelectResult(nullptr, const_cast<char*>("<btn>yesBtn"));
    // A second send before the answer arrives must add no packet, which is why exactly one body is
    // expected.
    popup->_SendPacket_CSResell();
    EXPECT_EQ(sales(), std::vector<std::vector<char>>{saleBody({51, 52})});

    // The answer holds the money 300, a count of 2 and the two sold uids; it empties the picks and
    // removes the cards from the inventory.
    deliver(7010, Body().put<int64_t>(300).put<int32_t>(2).put<int64_t>(51).put<int64_t>(52));
    EXPECT_TRUE(popup->getSelected().empty());
    EXPECT_FALSE(owned(51));
    // The sale is over: picks are taken again.
    popup->SwapSelectItem(53, false);
    EXPECT_EQ(popup->getSelected(), (std::vector<int64_t>{53}));
}

}  // namespace
}  // namespace cardscenetest
