// The shop's buy popup opened over the channel screen: its texts, prices, icon and dice level
// lock, the event bonus in the name, and the purchase requests seen at the loopback peer.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ClassSelectFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "screens/Shop/PopupItemList.h"
#include "ItemListRows.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Mail/cGiftInfoScene.h"
#include "screens/Shop/cShopPopUp.h"
#include "model/Account/OwnedItemRecords.h"
#include "screens/Common/cMessageBox.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/cDataFileManager.h"
#include "support/ScopedRestore.h"
#include "support/ShopFrame.h"
#include "ui/cImgNumber.h"

namespace classselect {
namespace {

// Runs the shop popups against small record tables instead of full game data. Each fixture writes
// its rows into a temporary content root, loads them, sets the texts its labels need and then
// opens popups over the channel screen. Tests read labels, visibility and icons back from the
// popup's controls, and send button commands straight to its handler. A purchase or mail request
// is then caught at the link and decoded by byte offset. The later fixtures build on the first one
// and add tables for card packs, cubes, lucky items and jewel boxes, so base set-up has to run
// before their own.
constexpr int kBuy = 2811;
constexpr int kSword = 9001;
constexpr int kDice = 9002;
constexpr int kMailedCube = 9004;

// A body too short for the field reads as 0, the same value as a field that was sent as 0. An
// expectation of 0 therefore proves something only when the body's size is checked too, as the
// first purchase test does with 26 bytes.
int32_t at(const std::vector<char>& body, size_t offset) {
    int32_t v = 0;
    // Copied byte by byte because the purchase request has two one-byte flags at 12 and 13, so the
    // integers that follow sit at 14 and 18, which are not multiples of four.
    if (body.size() >= offset + 4) std::memcpy(&v, body.data() + offset, 4);
    return v;
}

// Builds an item row whose unset fields are all zero. The fixed values are the ones the tests
// count with: 30 is the dia price, 25 the dia price on sale, and 7 the duration from which an
// event's bonus is measured.
_ITEM_INFO row(int id, const char* name, int itemType, int currency, double sellPrice) {
    _ITEM_INFO r{};
    r.itemInfoUID = id;
    // Copying one byte less than the array keeps the last zero of the cleared row as the
    // terminator, even for a name that fills the field.
    std::strncpy(r.itemNameIndex, name, sizeof r.itemNameIndex - 1);
    r.itemType = itemType;
    r.currencyType = currency;
    r.sellPrice = sellPrice;
    r.directBuyPrice = 30;
    r.directBuyPrice_Sale = 25;
    r.duration = 7;
    return r;
}

class ShopPopUpTest : public ClassSelectTest {
protected:
    // The item table is loaded first, then texts and skill manager are set, and the channel screen
    // is entered last, so that everything a popup looks up is in place before one can be opened.
    void SetUp() override {
        ClassSelectTest::SetUp();
        {
            datatest::ContentRoot root;
            _ITEM_INFO dice = row(kDice, "it_dice", 3, 2, 800);
            dice.limitLevel = 25;  // above the table-less level of 20
            root.putRecords("Data/ItemList.dat",
                            std::vector<_ITEM_INFO>{row(kSword, "it_sword", 1, 5, 1500), dice, row(kMailedCube, "it_cube", 26, 5, 10)});
            // The load has to stay inside this block, while the content root that holds the
            // written file still exists.
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        }
        // These two calls follow each use of a content root in these fixtures, before a popup is
        // built from its layout. Keep them in this order and after the block when adding a new
        // table set.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
        // The keys are what the item rows carry as names, the values what the labels show. The
        // last entry builds a name with a bonus: with Sword and 3 it gives "Sword +3".
        cStringTable::sharedClass()->setEntries({{"it_sword", "Sword"},
                                                 {"it_dice", "Dice"},
                                                 {"s3251", "Get %s"},
                                                 {"s3358", "Get %s and %d clovers"},
                                                 {"s3540", "A card pack"},
                                                 {"v58_1206", "From level ##level##"},
                                                 {"v61_gs0002", "Free"},
                                                 {"gs1181", "##PURCHASE_NAME## +##BONUS##"}});
        cGlobal::sharedClass()->getInventory()->setSkillManager(&skills);
        screen = enterChannels();
        ASSERT_NE(screen, nullptr);
    }
    const _ITEM_INFO* item(int id) const { return cGlobal::sharedClass()->GetItemInfo(id); }
    // Returns null when the popup cannot be created or refuses its kind, which is how a test sees
    // a kind without a layout. The hidden flag comes last here but first in InitShopPopUp, so take
    // care with the order of the three booleans.
    cShopPopUp* open(int kind, int id, bool sale = false, bool freeBuy = false, bool hidden = false) {
        cShopPopUp* popup = cShopPopUp::node();
        if (!popup || !popup->InitShopPopUp(hidden, screen, kind, item(id), sale, freeBuy)) return nullptr;
        // Popups opened here go under tag 265, while the screen's own ShowPopUp uses 284. A test
        // that looks a popup up by tag has to use the tag of the route it took.
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 265, true);
        return popup;
    }
    // Calls the handler directly, without going through the button control. A disabled button does
    // not stop this press, so a request that stays away was held back further on than the button.
    static void press(cShopPopUp* popup, const char* name) { popup->OnCommand(nullptr, const_cast<char*>(name)); }
    static std::string iconOf(cShopPopUp* popup) {
        CCZqSprite* icon = popup->getControlAsCCZqSprite("<_scene>icon_");
        const char* name = icon ? icon->getSceneName(icon->aniGetDrawingNo()) : nullptr;
        return name ? name : "<none>";
    }
    // Adds an event entry that is running now, from 60 before to 60 after the fixture's time. The
    // bonus is not passed in: it follows from the duration, so 10 against an item's own 7 means
    // +3, and 7 means no bonus.
    void putSale(int id, int price, int64_t duration, std::vector<std::pair<int, int>> rewards = {}) {
        _EVENT_STORE_INFO entry{};
        // Reward slots are filled from index 0, while the popup's controls count from 1, so the
        // first pair given belongs to info_1. Pairs after the tenth are ignored.
        for (size_t i = 0; i < rewards.size() && i < 10; ++i) {
            entry.rewardItemInfoUID[i] = rewards[i].first;
            entry.rewardItemCount[i] = rewards[i].second;
        }
        entry.iteminfoUID = id;
        entry.sellPriceValue = price;
        entry.durationValue = duration;
        entry.start_DateTime = now - 60;
        entry.end_DateTime = now + 60;
        entry.HiddenIDX = -1;
        cGlobal::sharedClass()->getInventory()->AddEventStoreInfo(&entry);
    }

    cClassSelectScene* screen = nullptr;
    SkillManager skills;
};

TEST_F(ShopPopUpTest, TheChannelScreenOpensTheBuyPopupUnder284AndOkSendsThePurchase) {
    // Goes through the screen instead of the open helper, so this test also covers the tag and the
    // parent that the screen gives the popup.
    screen->ShowPopUp(cShopPopUp::kKindBuy, item(kSword), false);
    auto* popup = dynamic_cast<cShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(284));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemId(), kSword);
    EXPECT_EQ(popup->getParentScene(), screen);
    EXPECT_EQ(label(popup, "<text>popTitle"), "Buy Sword");
    EXPECT_EQ(label(popup, "<text>popInfor"), "Get Sword");
    // The price of 1500 is shown with a thousands separator.
    EXPECT_EQ(label(popup, "<text>popBtnText"), "1,500");
    EXPECT_EQ(label(popup, "<text>dia"), "Sword");
    EXPECT_EQ(iconOf(popup), "icon_Money");
    EXPECT_TRUE(visible(popup, "<scene>closeevent"));
    EXPECT_FALSE(visible(popup, "<scene>badge"));

    press(popup, "<btn>okBtn");
    const std::vector<char> body = link.waitFor(kBuy);
    // The fields checked below end at byte 21: three integers, two single bytes and two more
    // integers. The size check also makes the zeros below real values and not reads past a short
    // body.
    ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(at(body, 0), 5);       // UNum
    EXPECT_EQ(at(body, 4), kSword);  // item
    EXPECT_EQ(at(body, 8), 1);       // count
    EXPECT_EQ(body[12], 0);          // not a sale
    EXPECT_EQ(body[13], 0);          // not paid in dia
    EXPECT_EQ(at(body, 14), 0);      // ordinary store
    EXPECT_EQ(at(body, 18), 0);      // not a free buy
}

// A slot's event start or end refreshes the open popup: the title is made again from the
// layout's own format, the name follows the event's bonus.
TEST_F(ShopPopUpTest, ARefreshFormatsTheLayoutsTitleAgain) {
    cShopPopUp* popup = open(cShopPopUp::kKindBuy, kSword);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(label(popup, "<text>popTitle"), "Buy Sword");
    // A duration of 9 against the item's own 7 gives the +2 expected after the refresh.
    putSale(kSword, 20, 9);
    popup->UpdatePopUpInfo();
    EXPECT_EQ(label(popup, "<text>popTitle"), "Buy Sword +2");
    // A second refresh must give the same title. The shown text "Buy Sword +2" has no place left
    // for a name, so it can't serve as the format for the next one.
    popup->UpdatePopUpInfo();
    EXPECT_EQ(label(popup, "<text>popTitle"), "Buy Sword +2");
}

TEST_F(ShopPopUpTest, FreeBuyAndHiddenShopReachTheRequest) {
    // The flags are, in order, not a sale, a free buy, and the hidden shop.
    cShopPopUp* popup = open(cShopPopUp::kKindBuy, kSword, false, true, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<text>popBtnText"), "Free");
    press(popup, "<btn>okBtn");
    const std::vector<char> body = link.waitFor(kBuy);
    EXPECT_EQ(at(body, 14), 3);       // the hidden shop
    EXPECT_EQ(at(body, 18), kSword);  // the item again in the free-buy field
}

TEST_F(ShopPopUpTest, DiceBelowTheirLevelAreLockedInTheDiceLayoutAndPricedInDiaElsewhere) {
    struct Case {
        int kind;
        bool sale;
        std::string price;
        std::string price2;
        std::string icon;
    };
    // The dice row has 800 as its sell price, 30 as its dia price and 25 as its dia price on sale.
    // The dice layout shows both of the first two; the plain buy layout has a single price label,
    // which takes 30 or, with the sale flag, 25. The player's level of 20 is below the 25 the dice
    // need in all three cases.
    for (const Case& c : {Case{cShopPopUp::kKindBuyDice, false, "800", "30", "icon_Money"},
                          Case{cShopPopUp::kKindBuy, false, "30", "<missing>", "icon_zam"},
                          Case{cShopPopUp::kKindBuy, true, "25", "<missing>", "icon_zam"}}) {
        SCOPED_TRACE(c.kind);
        cShopPopUp* popup = open(c.kind, kDice, c.sale);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(label(popup, "<text>popBtnText"), c.price);
        EXPECT_EQ(label(popup, "<text>popBtnText2"), c.price2);
        EXPECT_EQ(iconOf(popup), c.icon);
        if (c.kind == cShopPopUp::kKindBuyDice) {
            EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn")->isEnabled());
            EXPECT_TRUE(visible(popup, "<scene>level_lock"));
            EXPECT_EQ(label(popup, "<text>level"), "From level 25");
        }
    }
    // At the limit the lock goes and both prices show.
    MAX_PLAYER_LEVEL = 25;
    // A level of 25 against a limit of 25 already unlocks, so the limit itself counts as reached.
    cShopPopUp* unlocked = open(cShopPopUp::kKindBuyDice, kDice);
    ASSERT_NE(unlocked, nullptr);
    EXPECT_TRUE(unlocked->getControlAsCCZqMenuItemSprite("<btn>okBtn")->isEnabled());
    EXPECT_FALSE(visible(unlocked, "<scene>level_lock"));
    EXPECT_FALSE(visible(unlocked, "<text>level"));
    // With the lock gone the sell price is on the first button and the dia price on the second.
    // Below the level this same kind shows the dia price on the first button instead.
    cShopPopUp* two = open(cShopPopUp::kKindBuyTwoPrices, kDice);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(label(two, "<text>popBtnText"), "800");
    EXPECT_EQ(label(two, "<text>popBtnText2"), "30");
    EXPECT_EQ(iconOf(two), "icon_Money");
}

TEST_F(ShopPopUpTest, AnEventEntryOnSaleAddsItsBonusToTheNameAndSetsTheDiaPrice) {
    putSale(kSword, 12, 10);  // 3 more than the item's own duration of 7
    cShopPopUp* popup = open(cShopPopUp::kKindSuccess, kSword);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<text>popInfor_1"), "Sword +3");
    cShopPopUp* dice = open(cShopPopUp::kKindBuyTwoPrices, kDice);
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(label(dice, "<text>popBtnText"), "30");  // still locked: the dia price alone
    // 7 against the item's own 7 leaves a bonus of 0, so the title stays "Buy Dice" without a
    // suffix, while the entry's price of 12 replaces the row's 30.
    putSale(kDice, 12, 7);                               // no bonus, but its own price
    cShopPopUp* sale = open(cShopPopUp::kKindBuyTwoPrices, kDice);
    EXPECT_EQ(label(sale, "<text>popBtnText"), "12");
    EXPECT_EQ(label(sale, "<text>popTitle"), "Buy Dice");
}

TEST_F(ShopPopUpTest, AnEventEntrysRewardsAreListedWithTheirCountsAndTheBonusBadge) {
    // The duration of 10 gives the +3 on the badge. The first reward has a count of 3 and the
    // second a count of 1, to show both looks of the count; the last pair names no item.
    putSale(kSword, 12, 10, {{kDice, 3}, {kSword, 1}, {0, 5}});
    cShopPopUp* popup = open(cShopPopUp::kKindBuy, kSword);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(visible(popup, "<scene>closeevent"));
    EXPECT_TRUE(visible(popup, "<scene>badge"));
    EXPECT_EQ(label(popup, "<_text>badgeInfor"), "+3");
    // A count of 1 is not written out: the number and its backing scene stay hidden, though the
    // reward's button and text still show. The number's text is compared only where it is visible.
    const struct {
        int slot;
        bool number;
        std::string count;
    } cases[] = {{1, true, "3"}, {2, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string n = std::to_string(c.slot);
        EXPECT_TRUE(visible(popup, ("<btn>info_" + n).c_str()));
        cImgNumber* number = popup->getControlAsImgNumber(("<_imgNum>event_num_" + n).c_str());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->isVisible(), c.number);
        EXPECT_EQ(visible(popup, ("<scene>count_" + n).c_str()), c.number);
        if (c.number) { EXPECT_EQ(std::string(number->getText().c_str()), c.count); }
        EXPECT_NE(label(popup, ("<text>list_info_" + n).c_str()), "<missing>");
    }

    // Without a running entry the closed-event look shows and the reward controls hide.
    cShopPopUp* plain = open(cShopPopUp::kKindBuy, kDice);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(visible(plain, "<scene>closeevent"));
    EXPECT_FALSE(visible(plain, "<scene>badge"));
    EXPECT_FALSE(visible(plain, "<btn>info_1"));
    EXPECT_FALSE(visible(plain, "<_imgNum>event_num_1"));
}

TEST_F(ShopPopUpTest, TheDiaButtonAsksForTheShopWhenShortAndSendsADirectPurchaseOtherwise) {
    // One short of the dia price of 30, so the press must lead to the prompt for currency 2 and
    // not to a request.
    me()->Coin = 29;
    cShopPopUp* popup = open(cShopPopUp::kKindBuyTwoPrices, kDice);
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>okBtn2");
    auto* shop = dynamic_cast<cGotoShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 2);
    // The link has to be flushed before counting; a count of 0 taken earlier could only mean that
    // a request had not arrived yet.
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kBuy), 0);

    // Exactly the price is enough. The popup is opened as a free buy this time, so that the 0 in
    // the last checked field shows the dia button leaving that flag out.
    me()->Coin = 30;
    cShopPopUp* again = open(cShopPopUp::kKindBuyTwoPrices, kDice, false, true);
    ASSERT_NE(again, nullptr);
    press(again, "<btn>okBtn2");
    const std::vector<char> body = link.waitFor(kBuy);
    EXPECT_EQ(at(body, 4), kDice);
    EXPECT_EQ(body[13], 1);     // paid in dia
    EXPECT_EQ(at(body, 18), 0);  // the dia button never sends a free buy
    EXPECT_EQ(again->getParent(), screen);  // stays open
}

TEST_F(ShopPopUpTest, TheGoldButtonOfTwoPriceKindsChecksTheGold) {
    // One below the sell price of 800; the second half of the test repeats the press with exactly
    // 800, which is enough.
    me()->Gold = 799;
    cShopPopUp* popup = open(cShopPopUp::kKindBuyTwoPrices, kDice);
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>okBtn");
    auto* shop = dynamic_cast<cGotoShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 2);  // the item's own currency
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kBuy), 0);
    me()->Gold = 800;
    press(open(cShopPopUp::kKindBuyTwoPrices, kDice), "<btn>okBtn");
    EXPECT_EQ(at(link.waitFor(kBuy), 4), kDice);
}

TEST_F(ShopPopUpTest, KindsWithoutALayoutFailAndCloverRewardsNameTheirCount) {
    // A kind without a layout makes InitShopPopUp fail, so the helper returns null before anything
    // is added to the scene.
    EXPECT_EQ(open(0, kSword), nullptr);
    EXPECT_EQ(open(5, kSword), nullptr);
    cStringTable::sharedClass()->setEntries({{"it_sword", "Sword"}, {"s3358", "Get %s and %d clovers"}});
    _ITEM_INFO clover = row(9003, "it_sword", 1, 5, 10);
    // A reward count other than 0 moves the info text from "Get %s" to the format with a number,
    // so 4 gives "Get Sword and 4 clovers".
    clover.rewardSPointEXP = 4;
    {
        datatest::ContentRoot root;
        root.putRecords("Data/ItemList.dat", std::vector<_ITEM_INFO>{clover});
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
    }
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
    ZqFileUtils::ClearSearchPath();
    cShopPopUp* popup = open(cShopPopUp::kKindBuy, 9003);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<text>popInfor"), "Get Sword and 4 clovers");
}

}  // namespace
}  // namespace classselect

namespace classselect {
namespace {

// The go-to-shop prompt's OK opens the shop on the tab that sells the currency: family rings
// (15) have no goods tab and lead to the card packs.
TEST_F(ShopPopUpTest, TheGoToShopPromptOpensTheShopOnTheCurrencysTab) {
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    // Each case pairs a currency with the two tab numbers the shop must report once it is open,
    // main tab first.
    const struct {
        int kind;
        std::pair<int, int> tabs;
    } cases[] = {{15, {0, 4}}, {3, {1, 7}}, {2, {1, 6}}, {4, {1, 8}}};
    for (const auto& c : cases) {
        // Every round starts without popups, so the prompt and the shop found below belong to this
        // currency and are not left over from the round before.
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        cSceneManager::sharedClass()->BuildGotoShop(c.kind, true);
        auto* prompt = dynamic_cast<cGotoShopPopUp*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
        ASSERT_NE(prompt, nullptr) << c.kind;
        prompt->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
        // OK must also close the prompt itself, or it would stay over the shop it has just opened.
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag), nullptr);
        cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
        ASSERT_NE(shop, nullptr) << c.kind;
        EXPECT_EQ(shop->getTabInfo(), c.tabs) << c.kind;
    }
}

// A purchase press sends one request: the buttons wait for the answer (or the reply time-out),
// so a second tap on the dia button, which keeps the popup open, buys nothing twice.
TEST_F(ShopPopUpTest, ThePurchaseButtonsWaitForTheAnswerBeforeASecondPurchase) {
    // Enough for several purchases at 30, so when the second press sends nothing, a lack of dia
    // cannot be the cause.
    me()->Coin = 100;
    cShopPopUp* popup = open(cShopPopUp::kKindBuyTwoPrices, kDice);
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>okBtn2");
    ASSERT_FALSE(link.waitFor(kBuy).empty());
    EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn")->isEnabled());
    EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn2")->isEnabled());
    // The press reaches the handler although the button is disabled, so the count of 1 below shows
    // that the wait holds for the command too and not just for the button's look.
    press(popup, "<btn>okBtn2");
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kBuy), 1);

    // The answer, even one cut short (a record counted, none sent), frees the buttons.
    std::vector<char> cut(12, 0);
    // The count is written at byte 8 of a 12-byte body, so the message ends exactly where its
    // first record would begin. The popup has to free its buttons without reading that record.
    const int32_t one = 1;
    std::memcpy(cut.data() + 8, &one, sizeof one);
    ASSERT_TRUE(link.deliver(4102, cut.data(), static_cast<int>(cut.size())));
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn")->isEnabled());
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn2")->isEnabled());
    press(popup, "<btn>okBtn2");
    // Waits for the second purchase request on this link; the first is the one already counted
    // above.
    ASSERT_FALSE(link.waitFor(kBuy, 2).empty());

    // Without an answer the reply time-out frees them.
    EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn2")->isEnabled());
    // The main loop is stepped by hand, 26 steps of 1.0 each, so the reply time-out passes without
    // the test really waiting. A time-out longer than that would need more steps here.
    for (int i = 0; i < 26; ++i) engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn")->isEnabled());
    EXPECT_TRUE(popup->getControlAsCCZqMenuItemSprite("<btn>okBtn2")->isEnabled());
}

}  // namespace
}  // namespace classselect

namespace classselect {
namespace {

constexpr int kPack = 9100;      // a card pack
constexpr int kFixed18 = 9101;   // a pack fixed to its character at grade 2
constexpr int kCube = 9102;      // a cube
constexpr int kBlocked = 9103;   // an item whose list is blocked
constexpr int kCardA = 9110;     // character cards of types 1 to 3
constexpr int kCardB = 9111;
constexpr int kCardC = 9112;

// Adds to the plain row what the list needs: the character type that ties a card to its skins,
// with -1 for items without one, and the block text. "0" leaves an item's list open, while a text
// key such as "blk" blocks it.
_ITEM_INFO listed(int id, int itemType, int characterType, const char* block = "0") {
    _ITEM_INFO r = row(id, "it_sword", itemType, 5, 10);
    r.characterType = characterType;
    std::strncpy(r.szBlockMsg, block, sizeof r.szBlockMsg - 1);
    return r;
}

// The item list: card packs by the grades their rates allow, cube rewards, enchant results.
class ItemListTest : public ShopPopUpTest {
protected:
    // The base set-up runs first for the screen and its texts; the tables and the search path then
    // follow in the same order as there.
    void SetUp() override {
        ShopPopUpTest::SetUp();
        loadTables();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"it_sword", "Sword"}, {"blk", "Not listed"}});
    }
    void loadTables() {
        datatest::ContentRoot root;
        _ITEM_INFO pack = listed(kPack, 1, -1);
        // The value 50 leads to the probability row that starts with 50, and that row names skin
        // group 7, so the pack's cards come from the three skins of group 7.
        pack.ProbabilityType = 50;
        _ITEM_INFO fixed = listed(kFixed18, 1, 2);
        // This pack carries character type 2 itself, so the card it shows is the type 2 card,
        // kCardB, at grade 2.
        fixed.ProbabilityType = 18;
        std::vector<_ITEM_INFO> items = {pack, fixed, listed(kCube, 26, -1), listed(kBlocked, 2, 9, "blk"),
                                         listed(kCardA, 2, 1), listed(kCardB, 2, 2), listed(kCardC, 2, 3),
                                         row(kSword, "it_sword", 1, 5, 1500)};
        root.putRecords("Data/ItemList.dat", items);
        // Pack 50 gives grades 2 and 3 only, from skin group 7.
        root.putRecords("Data/Probability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{{50, 7, {0, 0, 5, 5, 0, 0}}});
        // The six flags stand for grades 0 to 5, and only grades the pack also gives count. Type 1
        // has 0, 1 and 3, which meets the pack's 2 and 3 at 3; type 2 has 0, 1 and 2, which gives
        // 2; type 3 has 0 and 1, so it has nothing to list.
        root.putRecords("Data/Skin.dat", std::vector<CHARACTER_SKIN_GROUP_ROW>{{7, {1, 0, {1, 1, 0, 1, 0, 0}}},
                                                                                {7, {2, 0, {1, 1, 1, 0, 0, 0}}},
                                                                                {7, {3, 0, {1, 1, 0, 0, 0, 0}}}});
        _CUBE_DATA_INFO cube{};
        cube.cubeID = 1;
        cube.cubeStockId = kCube;
        cube.cubeRewardType = 1;
        root.putRecords("Data/Cube.dat", std::vector<_CUBE_DATA_INFO>{cube});
        root.putRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{{1, 1, 60, 5, 0, 1, 1, 100}});
        // Both rows start with 5, the number also held by the cube's time row, and they name the
        // fixed card pack and the sword. The cube's list is therefore expected to have two rows.
        root.putRecords("Data/CubeReward.dat", std::vector<CubeRewardInfo>{{5, 1, kFixed18, 0, 10}, {5, 2, kSword, 0, 10}});
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(tables.LoadCreateCardProbability("Data/Probability.dat"));
        ASSERT_TRUE(tables.LoadCharacterCardSkin("Data/Skin.dat"));
        ASSERT_TRUE(tables.LoadCubeDataInfo("Data/Cube.dat"));
        ASSERT_TRUE(tables.LoadCubeTimeInfo("Data/CubeTime.dat"));
        ASSERT_TRUE(tables.LoadCubeReward("Data/CubeReward.dat"));
    }
    // The card faces the rows draw: item id and grade.
    static std::vector<std::pair<int, int>> rowsOf(PopupItemList* list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& r : itemlistrows::drawnRows(list)) out.emplace_back(r.card, r.grade);
        return out;
    }
};

TEST_F(ItemListTest, ABuyPopupsRewardOpensItsListAndACardPackListsTheFirstAllowedGrades) {
    putSale(kSword, 20, 7, {{kPack, 1}, {kBlocked, 1}});
    cShopPopUp* popup = open(cShopPopUp::kKindBuy, kSword);
    ASSERT_NE(popup, nullptr);
    // The blocked reward is pressed first, while no list is open yet. In the other order the list
    // of the first reward would be found under the same tag.
    press(popup, "<btn>info_2");  // blocked: nothing opens
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(PopupItemList::kTag), nullptr);
    press(popup, "<btn>info_1");
    auto* list = dynamic_cast<PopupItemList*>(cPopUpManager::sharedClass()->getInstantPopupByTag(PopupItemList::kTag));
    ASSERT_NE(list, nullptr);
    // Display orders all 0: highest grade first; the type-3 skin allows no grade the pack gives.
    EXPECT_EQ(rowsOf(list), (std::vector<std::pair<int, int>>{{kCardA, 3}, {kCardB, 2}}));
    CCZqScrollLayer* scroll = list->getControlAsCCZqScrollLayer("<scroll>item_list");
    ASSERT_NE(scroll, nullptr);
    // The scroll layer must count the same rows as are drawn, so the type 3 card leaves no empty
    // place behind.
    EXPECT_EQ(scroll->getItemCount(), 2);
}

TEST_F(ItemListTest, ACubesFixedCardPackShowsTheCardAtThePacksGrade) {
    _ITEM_LIST_REWARD reward;
    reward.itemInfoUID = kCube;
    PopupItemList* list = PopupItemList::create(reward);
    ASSERT_NE(list, nullptr);
    const std::vector<itemlistrows::DrawnRow> rows = itemlistrows::drawnRows(list);
    ASSERT_EQ(rows.size(), 2u);
    // The order of the two rows is not part of this test, so the card's row is picked by having a
    // card at all; the sword's row draws none.
    const itemlistrows::DrawnRow& card = rows[0].card != 0 ? rows[0] : rows[1];
    EXPECT_EQ(card.card, kCardB);  // the fixed card of character type 2
    EXPECT_EQ(card.grade, 2);
}

TEST_F(ItemListTest, ABlockedEnchantResultOpensNoListAtAll) {
    // Given with the lower grade first, so the expected order below shows that the list sorts them
    // by grade.
    std::vector<EVENT_CLASS_ENCHANT_RESULT_INFO> results = {{10, kCardA, 1}, {10, kCardB, 2}};
    PopupItemList* list = PopupItemList::create(results);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowsOf(list), (std::vector<std::pair<int, int>>{{kCardB, 2}, {kCardA, 1}}));
    // One blocked result is not just left out: the whole list is refused, even though the other
    // two could be shown.
    results.push_back({10, kBlocked, 3});
    EXPECT_EQ(PopupItemList::create(results), nullptr);
}

constexpr int kLuckyPack = 31;    // a lucky-item store entry that is a pack (no skill of its own)
constexpr int kLuckySingle = 32;  // a store entry of one lucky item
constexpr int kJewelBox = 9120;
constexpr int kJewelA = 9121;
constexpr int kJewelB = 9122;

// Lucky items 301 (grade 2), 302 (grade 4) and 304 (grade 1, no dictionary entry); the pack draws
// from probability group 8.
struct LuckyTables : SkillManager {
    // Answers from the map the fixture fills, with null for an unknown store number. The pointer
    // leads into the map itself, so it holds only until that entry is removed or the map is
    // assigned again.
    const _SKILL_STORE_INFO* GetSkillStoreInfo(int store) override {
        auto found = stores.find(store);
        return found == stores.end() ? nullptr : &found->second;
    }
    const _SKILL_UID_INFO* GetSkillUIDInfo(int uid) override {
        auto found = skills.find(uid);
        return found == skills.end() ? nullptr : &found->second;
    }
    std::map<int, _SKILL_STORE_INFO> stores;
    std::map<int, _SKILL_UID_INFO> skills;
};

// Clears the whole record before filling it, so fields the tests do not set are zero and the
// shortened name copy always ends in a terminator.
_LuckyItemDictionary dictionaryRow(int skillUID, const char* nameKey, int32_t order) {
    _LuckyItemDictionary d;
    std::memset(&d, 0, sizeof d);
    d.id = skillUID;
    std::strncpy(d.nameKey, nameKey, sizeof d.nameKey - 1);
    d.order = order;
    return d;
}

class LuckyListTest : public ItemListTest {
protected:
    // Sets up the lucky items on top of the card tables. The store entries and skill records are
    // put straight into the maps, while probabilities, items and jewels go through the loaders.
    void SetUp() override {
        ItemListTest::SetUp();
        _SKILL_STORE_INFO pack{};
        pack.storeIndex = kLuckyPack;
        pack.probabilityIndex = 8;
        std::strncpy(pack.szBlockMsg, "0", sizeof pack.szBlockMsg - 1);
        // Copies the pack, probability group 8 included, and adds a skill of its own. That skill
        // alone is what makes the list show one row instead of the group's items.
        _SKILL_STORE_INFO single = pack;
        single.storeIndex = kLuckySingle;
        single.skillUID = 301;
        lucky.stores = {{kLuckyPack, pack}, {kLuckySingle, single}};
        for (const auto& g : std::vector<std::pair<int, int>>{{301, 2}, {302, 4}, {304, 1}}) {
            _SKILL_UID_INFO info{};
            info.skillUID = g.first;
            info.itemGrade = g.second;
            std::strncpy(info.itemSceneName, "lucky", sizeof info.itemSceneName - 1);
            lucky.skills[g.first] = info;
        }
        {
            datatest::ContentRoot root;
            // Four candidates for group 8, of which two can be listed: 303 has a rate of 0 and no
            // skill record, and 304 has a record but no dictionary entry. That leaves 301 and 302.
            root.putRecords("Data/SkillProbability.dat",
                            std::vector<_SKILL_PROBABILITY_MERGED_READ>{{8, 301, 5}, {8, 302, 5}, {8, 303, 0}, {8, 304, 5}});
            ASSERT_TRUE(lucky.LoadSkillProbability("Data/SkillProbability.dat"));
            _ITEM_INFO box = listed(kJewelBox, 40, -1);
            // The box's reward key: it matches the leading 3 of the jewel rows written below.
            box.saveRate = 3;
            _ITEM_INFO a = listed(kJewelA, 39, -1);
            std::strncpy(a.itemNameIndex, "jw_a", sizeof a.itemNameIndex - 1);
            _ITEM_INFO b = listed(kJewelB, 39, -1);
            std::strncpy(b.itemNameIndex, "jw_missing", sizeof b.itemNameIndex - 1);
            b.displayOrder = 0;
            root.putRecords("Data/ItemList.dat", std::vector<_ITEM_INFO>{box, a, b});
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
            // The third row names item 1, which is not in the item table above, so the box is left
            // with two jewels.
            root.putRecords("Data/JewelBox.dat", std::vector<JewelProbabilityInfo>{{3, kJewelA, 1}, {3, kJewelB, 1}, {3, 1, 1}});
            ASSERT_TRUE(tables.LoadJewlboxProbability("Data/JewelBox.dat"));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
        // Takes the place of the skill manager set by the base fixture, so the popups now look
        // lucky items up in the maps above.
        cGlobal::sharedClass()->getInventory()->setSkillManager(&lucky);
        // Has to come before setDictionary, which works through this global pointer.
        gDataFileMan = cDataFileManager::sharedClass();
        setDictionary(0, 0);
        cStringTable::sharedClass()->setEntries({{"lk_a", "Lucky A"}, {"lk_b", "Lucky B"}, {"jw_a", "Ruby"}});
    }
    void setDictionary(int32_t orderA, int32_t orderB) {
        gDataFileMan->setLuckItemDictionary({{301, dictionaryRow(301, "lk_a", orderA)}, {302, dictionaryRow(302, "lk_b", orderB)}});
    }
    // Give either an item id or a store number and 0 for the other. Null comes back when neither
    // leads to something to list.
    static PopupItemList* listOf(int itemId, int storeIndex) {
        _ITEM_LIST_REWARD reward;
        reward.itemInfoUID = itemId;
        reward.skillStoreIndex = storeIndex;
        return PopupItemList::create(reward);
    }
    // Keeps the order in which the rows are drawn, since most callers test that order; the jewel
    // test sorts the names itself.
    static std::vector<std::string> namesOf(PopupItemList* list) {
        std::vector<std::string> out;
        for (const auto& r : itemlistrows::drawnRows(list)) out.push_back(r.name);
        return out;
    }

    // Bound when the fixture is constructed, and so before SetUp points the global at the shared
    // data manager.
    testsupport::ScopedRestore<cDataFileManager*> savedData{gDataFileMan};
    LuckyTables lucky;
};

// A pack entry lists the lucky items it can give (those with a record and a dictionary entry),
// highest grade first while the display orders are 0; one order in the first row switches the
// list to display order. An entry of one lucky item shows that one row.
TEST_F(LuckyListTest, APackListsItsLuckyItemsAndAnEntryOfOneShowsOneRow) {
    PopupItemList* pack = listOf(0, kLuckyPack);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(namesOf(pack), (std::vector<std::string>{"Lucky B", "Lucky A"}));
    EXPECT_EQ(itemlistrows::drawnRows(pack)[0].lucky, 302);

    // Gives only Lucky A an order. By grade alone Lucky B, with 4 against 2, would stay first, so
    // Lucky A at the top shows that the grade no longer decides.
    setDictionary(5, 0);
    pack = listOf(0, kLuckyPack);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(namesOf(pack), (std::vector<std::string>{"Lucky A", "Lucky B"}));

    PopupItemList* single = listOf(0, kLuckySingle);
    ASSERT_NE(single, nullptr);
    const std::vector<itemlistrows::DrawnRow> rows = itemlistrows::drawnRows(single);
    ASSERT_EQ(rows.size(), 1u);
    // A single entry's row carries the store number, 32, and not the skill number 301 behind it.
    // Rows of a pack carry the skill number, as the 302 above shows.
    EXPECT_EQ(rows[0].lucky, kLuckySingle);
    EXPECT_EQ(rows[0].name, "Lucky A");

    // Neither an item nor a store entry: nothing opens.
    EXPECT_EQ(listOf(0, 99), nullptr);
}

// A jewel box lists the jewels of its reward key that have an item row; a name missing from the
// text table shows its key.
TEST_F(LuckyListTest, AJewelBoxListsItsJewelsByName) {
    PopupItemList* box = listOf(kJewelBox, 0);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> names = namesOf(box);
    // Sorted because this test is about which jewels are listed, not in what order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ruby", "jw_missing"}));
    for (const auto& r : itemlistrows::drawnRows(box)) {
        EXPECT_EQ(r.card, 0);
        EXPECT_EQ(r.lucky, 0);
    }
}

}  // namespace
}  // namespace classselect

namespace classselect {
namespace {

// A special pack names the cards its skin group can give: fewer than six one per line, twelve
// two per line.
class SpecialPackTest : public ShopPopUpTest {
protected:
    // Writes a pack and the given number of cards, each with its own character type and name: card
    // 3 is item 9203 of type 103, with the key c3 and the text N3. It can be called again in the
    // same test for another size.
    void load(int cards) {
        {
            datatest::ContentRoot root;
            std::vector<_ITEM_INFO> items;
            _ITEM_INFO pack = row(kSword, "it_sword", 1, 5, 10);
            pack.ProbabilityType = 60;
            items.push_back(pack);
            std::vector<CHARACTER_SKIN_GROUP_ROW> skins;
            std::vector<std::pair<std::string, std::string>> texts = {{"it_sword", "Pack"}, {"s3542", "Cards: %s"}};
            for (int i = 0; i < cards; ++i) {
                const std::string key = "c" + std::to_string(i);
                _ITEM_INFO card = row(9200 + i, key.c_str(), 2, 5, 10);
                card.characterType = 100 + i;
                items.push_back(card);
                // Each skin is in group 8 and allows grade 0 only, the one grade that pack 60 can
                // give, so every card written here ends up among the names.
                skins.push_back({8, {100 + i, 0, {1, 0, 0, 0, 0, 0}}});
                texts.emplace_back(key, "N" + std::to_string(i));
            }
            root.putRecords("Data/ItemList.dat", items);
            root.putRecords("Data/Probability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{{60, 8, {1, 0, 0, 0, 0, 0}}});
            root.putRecords("Data/Skin.dat", skins);
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
            ASSERT_TRUE(tables.LoadCreateCardProbability("Data/Probability.dat"));
            ASSERT_TRUE(tables.LoadCharacterCardSkin("Data/Skin.dat"));
            cStringTable::sharedClass()->setEntries(std::map<std::string, std::string>(texts.begin(), texts.end()));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
    }
};

TEST_F(SpecialPackTest, CardNamesRunOnePerLineUnderSixAndSeveralPerLineFromTwelve) {
    load(5);
    cShopPopUp* popup = open(cShopPopUp::kKindSpecialPack, kSword);
    ASSERT_NE(popup, nullptr);
    // Five names are below the limit of six, so each has its own line, with no line break after
    // the last.
    EXPECT_EQ(label(popup, "<text>cardInfo"), "Cards: N0\nN1\nN2\nN3\nN4");
    load(12);
    // The open popup is asked again after the tables were reloaded, and the item is looked up anew
    // instead of using a pointer from before the load. Twelve names make six lines of two.
    EXPECT_EQ(popup->GetNamesSpecialCardPack(item(kSword)), "N0, N1\nN2, N3\nN4, N5\nN6, N7\nN8, N9\nN10, N11");
    // A text that is not a format for the names shows the names alone.
    cStringTable::sharedClass()->setText("s3542", "Cards: %d");
    cShopPopUp* plain = open(cShopPopUp::kKindSpecialPack, kSword);
    ASSERT_NE(plain, nullptr);
    // The names contain no number for the %d, so the label must equal the bare list, without the
    // "Cards: " in front.
    EXPECT_EQ(label(plain, "<text>cardInfo"), popup->GetNamesSpecialCardPack(item(kSword)));
}

// The mailed item's popup names the sender and the reward and takes the mail; a cube past the
// limit or a currency past its maximum asks or refuses instead.
TEST_F(ShopPopUpTest, TheMailedItemPopupTakesTheChosenMail) {
    cGlobal* g = cGlobal::sharedClass();
    auto* mail = new cMailBoxInfo();
    _MailBoxInfo info{};
    info.uID = 4321;
    // The sender's name is given as a text key here, and the label below shows its text, Sword.
    std::strncpy(info.nickName, "it_sword", sizeof info.nickName - 1);
    std::strncpy(info.message, "for you", sizeof info.message - 1);
    mail->setinfo(info);
    (*g->getMailBoxList())[4321] = mail;
    // The popup gets no item of its own; this choice is what leads it to the mail, so it has to be
    // made before InitShopPopUp.
    g->setSelectGiftOwnedMailUid(4321);
    cShopPopUp* popup = cShopPopUp::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitShopPopUp(false, screen, cShopPopUp::kKindGiftAccept, nullptr, false, false));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 269, true);
    EXPECT_EQ(label(popup, "<text>popInfor_2"), "Sword");
    EXPECT_EQ(label(popup, "<text>popInfor_3"), "for you");
    press(popup, "<btn>okBtn");
    const std::vector<char> body = link.waitFor(netid::CS_RECEIVED_MAILBOX);
    // The request is nothing but the 64-bit number of the mail, hence eight bytes.
    ASSERT_EQ(body.size(), 8u);
    int64_t uid = 0;
    std::memcpy(&uid, body.data(), sizeof uid);
    EXPECT_EQ(uid, 4321);
    // The list is emptied before the test gives up its own reference, so it never holds a pointer
    // to a mail that may be gone.
    g->getMailBoxList()->clear();
    mail->release();
}

// A mailed cube with the cube inventory full asks first; with no mail row behind the popup the
// box itself takes the chosen mail on yes.
TEST_F(ShopPopUpTest, AMailedCubePastTheLimitAsksAndItsYesTakesTheMail) {
    cGlobal* g = cGlobal::sharedClass();
    // Seven cubes with different numbers, 700 to 706, bring the cube inventory to the limit, so
    // the mailed cube would be one too many.
    for (int i = 0; i < 7; ++i) {
        _CUBE_INFO cube{};
        cube.cubeUID = 700 + i;
        cube.cubeStockID = 1;
        cube.slotNum = -1;
        g->getInventory()->AddCubeItem(&cube);
    }
    auto* mail = new cMailBoxInfo();
    _MailBoxInfo info{};
    info.uID = 4322;
    // This item has the cube type 26 in the base item table, which is what brings the cube limit
    // into play for the mail.
    info.itemInfoUID = kMailedCube;
    mail->setinfo(info);
    (*g->getMailBoxList())[4322] = mail;
    g->setSelectGiftOwnedMailUid(4322);
    cShopPopUp* popup = cShopPopUp::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitShopPopUp(false, screen, cShopPopUp::kKindGiftAccept, nullptr, false, false));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 269, true);
    // With the inventory full this press has to open the question box; the request is expected
    // only after its yes button.
    press(popup, "<btn>okBtn");
    auto* box = dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cGiftInfoScene::kCubeLimitBoxTag));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));  // the yes button as the box's layout built it
    const std::vector<char> body = link.waitFor(netid::CS_RECEIVED_MAILBOX);
    ASSERT_EQ(body.size(), 8u);
    int64_t uid = 0;
    std::memcpy(&uid, body.data(), sizeof uid);
    EXPECT_EQ(uid, 4322);
    // The yes must close the box as well as send the request.
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cGiftInfoScene::kCubeLimitBoxTag), nullptr);
    g->getMailBoxList()->clear();
    mail->release();
}

}  // namespace
}  // namespace classselect
