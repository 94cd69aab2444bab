// The dice's odd/even buttons: a choice takes one use and tells the server, a second press of
// the same button gives it back, the other button lets go through its own press, the reachable
// squares are marked, and without uses the buttons sell more (the offer, its refusal and its
// decline), re-armed when the server sends the new play state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Popup/CNoticePopUp.h"
#include "screens/InGame/Popup/COddEvenBuyPopUp.h"
#include "ui/CCZqFont.h"
#include "TurnPopupFixture.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "support/ScopedRestore.h"

namespace ingamepopup {
namespace {

// Plays one client's turn on the board: showing the dice buttons picks their look and what a tap
// does, and presses change the seat's count, the marks on the match scene and the messages at the
// peer. The tests put counts, coins and the decline flag in place first and then call
// BOARD_VISIBLE_DICE_BTN, because the looks are picked at that moment. Uses and purchases are set
// on the seat's record, coins on the client's own player. Each test starts with 3 uses of 5, and
// no item is on sale until sellOffer loads one.
class OddEvenChoice : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/oddeven"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        // Two is the number of purchases at which the buttons stop selling, as the "all bought"
        // row shows. The member savedMax took the earlier value when the fixture was constructed,
        // before this write.
        MAX_AVAILABLE_DICE_COUNT = 2;
        seatRecord = helper->GetMyControlPlayerInfoByNowTurn();
        ASSERT_NE(seatRecord, nullptr);
        seatRecord->SetOddEvenRemain(3);
        seatRecord->SetOddEvenTotal(5);
        match->addChild(board);  // its popups open on its parent
        board->initDiceButtons();
        ASSERT_NE(board->getOddButton(), nullptr);
        // Squares spaced apart so that a mark's place names its square.
        const std::vector<CObjectBlock*>& blocks = CInGameData::sharedClass()->getObjectBlocks();
        // Square i lands at x = 10 * i, and marked() divides by 10 to get i back: a mark at x 70
        // means square 7.
        for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->setPosition(engine::Vec2(10.0f * i, 0));
    }
    // The inventory holds a pointer to the items member, which dies with the fixture, so the
    // pointer is cleared here while the member still exists. The board leaves the match before the
    // base class takes the rest down; it may be null if SetUp stopped early.
    void TearDown() override {
        if (board) board->removeFromParent();
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        TurnPopups::TearDown();
    }
    // Names a button's look by the scene its normal sprite is drawing now. A missing button,
    // sprite or name gives an empty string, so a comparison fails with a readable message instead
    // of crashing.
    static std::string face(CCZqMenuItemSprite* button) {
        CCZqSprite* normal = button ? button->getNormalSprite() : nullptr;
        const char* name = normal ? normal->getMultiSceneName(normal->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    static std::string badgeText(CCZqMenuItemSprite* button) {
        auto* badge = dynamic_cast<CCZqSpriteACT*>(button->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE));
        CCZqFont* text = badge ? badge->getControlAsCCZqFont("<text>odd_count") : nullptr;
        if (badge && !text) text = badge->getControlAsCCZqFont("<text>even_count");
        return text ? text->getText().c_str() : "<none>";
    }
    // The squares marked now, by their place.
    std::set<int> marked() {
        // A set gives sorted squares for the comparison, but it also means that two marks on one
        // square count as one.
        std::set<int> squares;
        for (engine::Node* child : match->getChildren())
            if (child->getTag() == CObjectBlock::kTagPointSelect) squares.insert(static_cast<int>(child->getPositionX() / 10));
        return squares;
    }
    // Every choice the peer received, in order.
    std::vector<int> choices() {
        EXPECT_TRUE(flushed());
        std::vector<int> out;
        for (const gamepeer::PeerMessage& m : peer.Received()) {
            // A choice is a 12-byte message 3214 holding the user number, the choice and the
            // server number. The choice is 1 for odd, 2 for even and 0 for one taken back. Nothing
            // is cleared between calls, so a test reads the whole history at its end.
            if (m.id != 3214 || m.body.size() != 12) continue;
            int32_t field[3];
            std::memcpy(field, m.body.data(), sizeof(field));
            EXPECT_EQ(field[0], kUNum);
            EXPECT_EQ(field[2], kServer);
            out.push_back(field[1]);
        }
        return out;
    }
    // The offer item of the first purchase (type 34, first in the sequence) at its price.
    void sellOffer(int currency, double price) {
        _ITEM_INFO item;
        // Fields not set below must be zero, since the record is written to the file as raw bytes.
        std::memset(static_cast<void*>(&item), 0, sizeof(item));
        item.itemInfoUID = kOfferItem;
        item.itemType = CObjectBoard::kOddEvenItemType;
        item.displayOrder = 1;
        item.currencyType = currency;
        item.sellPrice = price;
        // The duration is the number of throws on sale: the offer's text later reads "Buy 3
        // odd-even throws?".
        item.duration = 3;
        data.write("Data/ItemList.dat", bytesOf(std::vector<_ITEM_INFO>{item}));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    }
    static constexpr int kOfferItem = 70031;
    cPlayer* seatRecord = nullptr;
    testsupport::ScopedRestore<decltype(MAX_AVAILABLE_DICE_COUNT)> savedMax{MAX_AVAILABLE_DICE_COUNT};
    RondelItemManager items;
};

// The buttons are shown for a player this client controls only, not for any server number.
TEST_F(OddEvenChoice, TheButtonsOfAnotherPlayersTurnStayOff) {
    piece->setCurBlockNum(0);
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer + 1);
    EXPECT_FALSE(board->getOddButton()->isEnabled());
    EXPECT_FALSE(board->getEvenButton()->isEnabled());
    // The same call with the client's own number turns the buttons on, which shows that they
    // stayed off above because of the number and not for lack of setup.
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    EXPECT_TRUE(board->getOddButton()->isEnabled());
    EXPECT_TRUE(board->getDiceButton()->isEnabled());
}

TEST_F(OddEvenChoice, OddThenEvenTakesOneUseAndTheServerHearsEachChoice) {
    piece->setCurBlockNum(0);
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    CCZqMenuItemSprite* odd = board->getOddButton();
    CCZqMenuItemSprite* even = board->getEvenButton();
    EXPECT_TRUE(odd->isEnabled());
    EXPECT_TRUE(even->isEnabled());
    EXPECT_EQ(face(odd), "Odd");

    board->pressOddButton(odd);
    EXPECT_EQ(seatRecord->GetOddEvenRemain(), 2);
    EXPECT_EQ(face(odd), "Odd_s");  // the selected look as its normal picture
    EXPECT_EQ(face(board->getDiceButton()), "odd_roll");
    EXPECT_EQ(badgeText(odd), "2/5");
    // The piece stands on square 0, so the marks are the squares an odd number of steps ahead, up
    // to 12; the even choice marks the other six.
    EXPECT_EQ(marked(), (std::set<int>{1, 3, 5, 7, 9, 11}));

    board->pressEvenButton(even);
    // Switching costs nothing more: the count stays at 2 instead of falling to 1, and the badge
    // moves to the even button.
    EXPECT_EQ(seatRecord->GetOddEvenRemain(), 2);
    EXPECT_EQ(odd->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
    EXPECT_EQ(badgeText(even), "2/5");
    EXPECT_EQ(face(odd), "Odd");
    EXPECT_EQ(face(board->getDiceButton()), "even_roll");
    EXPECT_EQ(marked(), (std::set<int>{2, 4, 6, 8, 10, 12}));
    // The odd button, released by the even press, reports the even choice too.
    EXPECT_EQ(choices(), (std::vector<int>{1, 2, 2}));
}

TEST_F(OddEvenChoice, TheSameButtonTwiceGivesTheUseBackAndTheRollItsOwnLook) {
    struct Case {
        int boosters;
        const char* roll;
    } cases[] = {{0, "Roll"}, {2, "booster_roll"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        seatRecord->GetUserInfo()->DiceBoosterCount = c.boosters;
        // Showing the buttons again makes the roll button take up the booster count just set; with
        // 2 boosters it must return to "booster_roll", not to "Roll", once the choice is taken
        // back.
        board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        EXPECT_EQ(face(board->getDiceButton()), c.roll);
        board->pressEvenButton(board->getEvenButton());
        board->pressEvenButton(board->getEvenButton());
        // The first press takes the count from 3 to 2 and the second brings it back to 3, so the
        // next row starts from the same number.
        EXPECT_EQ(seatRecord->GetOddEvenRemain(), 3);
        EXPECT_EQ(face(board->getDiceButton()), c.roll);
        EXPECT_EQ(board->getEvenButton()->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
        EXPECT_TRUE(marked().empty());
    }
    // Two rows of press and take back, in one history: 2, 0 for each.
    EXPECT_EQ(choices(), (std::vector<int>{2, 0, 2, 0}));
}

TEST_F(OddEvenChoice, WithoutUsesTheButtonsWearTheBuySkinsWhileAPurchaseIsPossible) {
    struct Case {
        const char* name;
        int purchased;
        int64_t coins;
        bool declined;
        const char* odd;
        const char* even;
        bool enabled;
    } cases[] = {
        {"affordable", 0, 1500, false, "Odd_empty", "Even_empty", true},
        {"short of coins", 0, 1499, false, "Odd_empty2", "Even_empty2", true},
        {"declined before", 0, 1500, true, "Odd_empty2", "Even_empty2", true},
        {"no offer for the next purchase", 1, 1500, false, "Odd_empty2", "Even_empty2", true},
        {"all bought", 2, 1500, false, "Odd", "Even", false},
    };
    sellOffer(2, 1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatRecord->SetOddEvenRemain(0);
        seatRecord->SetOddEvenPurchased(c.purchased);
        me->GetUserInfo()->Coin = c.coins;
        board->setOddEvenDeclined(c.declined);
        board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        EXPECT_EQ(face(board->getOddButton()), c.odd);
        EXPECT_EQ(face(board->getEvenButton()), c.even);
        EXPECT_EQ(board->getOddButton()->isEnabled(), c.enabled);
        EXPECT_EQ(board->getEvenButton()->isEnabled(), c.enabled);
    }
    // With uses left the plain skins call the choice again.
    seatRecord->SetOddEvenRemain(1);
    // The last row left two purchases on the record, which would keep the buttons off.
    seatRecord->SetOddEvenPurchased(0);
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    EXPECT_EQ(face(board->getOddButton()), "Odd");
    // Goes through the button's own callback instead of calling pressOddButton, so it also shows
    // that the tap no longer leads to the offer.
    board->getOddButton()->activate();
    EXPECT_EQ(choices(), (std::vector<int>{1}));
    EXPECT_EQ(seatRecord->GetOddEvenRemain(), 0);
}

TEST_F(OddEvenChoice, ATapOnABuySkinOpensTheOfferOrRefusesWithoutTheMoney) {
    cStringTable::sharedClass()->setEntries(
        {{"s5580", "Buy ##ODDCOUNT## odd-even throws?"}, {"s5581", "Buy for ##ODDPRICE##"}});
    sellOffer(2, 1500);
    seatRecord->SetOddEvenRemain(0);
    me->GetUserInfo()->Coin = 1499;
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    board->getEvenButton()->activate();
    EXPECT_EQ(match->getChildWithZorderTag(0x4000, COddEvenBuyPopUp::kKind), nullptr);
    // Kind 30 is the plain notice that stands in for the offer when the coins fall short.
    EXPECT_NE(dynamic_cast<CNoticePopUp*>(match->getChildWithZorderTag(0x4000, 30)), nullptr);

    me->GetUserInfo()->Coin = 1500;
    // The coins changed after the buttons were last shown, so they are shown again before the tap.
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    board->getEvenButton()->activate();
    auto* offer = dynamic_cast<COddEvenBuyPopUp*>(match->getChildWithZorderTag(0x4000, COddEvenBuyPopUp::kKind));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(textOf(offer, "<text>body"), "Buy 3 odd-even throws?");
    EXPECT_EQ(textOf(offer, "<_text>buy"), "Buy for " + money(1500));
    EXPECT_EQ(offer->getCurrencyType(), 2);
    EXPECT_EQ(offer->getItemId(), kOfferItem);
    // A tap on a buy skin opens the offer but makes no odd/even choice, so the server hears
    // nothing yet.
    EXPECT_TRUE(nothingSent(3214));

    // Declining greys the dice's buttons (the offer's set); hiding the dice takes the offer away.
    command(offer, "<btn>noBtn");
    EXPECT_EQ(face(board->getOddButton()), "Odd_empty2");
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    // A decline changes the look but does not lock the offer: with enough coins, a tap on the grey
    // button opens it again.
    board->getOddButton()->activate();
    ASSERT_NE(match->getChildWithZorderTag(0x4000, COddEvenBuyPopUp::kKind), nullptr);
    board->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    EXPECT_EQ(match->getChildWithZorderTag(0x4000, COddEvenBuyPopUp::kKind), nullptr);
}

TEST_F(OddEvenChoice, ANewPlayStateClearsTheDeclineAndReArmsTheButtons) {
    sellOffer(2, 1500);
    me->GetUserInfo()->Coin = 1500;
    seatRecord->SetOddEvenRemain(0);
    board->setOddEvenDeclined(true);
    board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    ASSERT_EQ(face(board->getOddButton()), "Odd_empty2");
    // Builds a play-state body: 8 bytes in front with the server number at offset 4, then the
    // match state, where the three counts are single bytes. The rest stays zero.
    auto playState = [](int remain, int total, int purchased) {
        std::vector<char> body(8 + cPlayer::kMatchStateSize, 0);
        int32_t server = kServer;
        std::memcpy(body.data() + 4, &server, 4);
        body[8 + cPlayer::kPlayStateOddEvenRemain] = static_cast<char>(remain);
        body[8 + cPlayer::kPlayStateOddEvenTotal] = static_cast<char>(total);
        body[8 + cPlayer::kPlayStateOddEvenPurchased] = static_cast<char>(purchased);
        return body;
    };
    // Any play state forgets the decline: still without uses, the plain buy skin is back.
    std::vector<char> body = playState(0, 5, 0);
    // The buttons are not shown again by the test, so the new look must come from handling the
    // message.
    map->RECV_SC_UPDATE_PLAYSTATE(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(face(board->getOddButton()), "Odd_empty");
    // The server's play state after a purchase: three uses bought.
    body = playState(3, 3, 1);
    map->RECV_SC_UPDATE_PLAYSTATE(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(seatRecord->GetOddEvenRemain(), 3);
    EXPECT_EQ(face(board->getOddButton()), "Odd");
    board->getOddButton()->activate();
    EXPECT_EQ(choices(), (std::vector<int>{1}));
}

}  // namespace
}  // namespace ingamepopup
