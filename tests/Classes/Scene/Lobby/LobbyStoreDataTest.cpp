// The store data as the lobby's shop answers fill it: limited sales, package tickets, piece
// offers and buy counts, read back through the stores' queries.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "sdk/QuillstarSDK.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Shop/ItemShopSortMenu.h"
#include "support/ShopSortMenu.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cFreeBuy.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "screens/Shop/cVipManager.h"
#include "screens/Shop/cVipPopups.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Scene/cLayerLinks.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "engine/MenuItem.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"

namespace {

using lobbynotice::LobbyNoticeTest;
using lobbypanel::put;

// Returns a copy, so the expectation macros, which take their arguments by reference, get an
// aligned temporary instead of a reference into a wire or table record.
template <typename T>
T Val(T v) {
    return v;
}

constexpr int kLimitedA = 7001;  // category 16, display order 5
constexpr int kLimitedB = 7002;  // category 16, display order 5
constexpr int kPackage = 7003;   // category 15
constexpr int kPlain = 7004;     // category 0
constexpr int kTicketA = 7101;
constexpr int kTicketB = 7102;
constexpr int kPiece = 7201;  // a piece-store index
// Ticket rows carry this largest 64-bit time as their end, meaning no end; a hidden ticket row
// carries 0 instead.
constexpr int64_t kForever = std::numeric_limits<int64_t>::max();

// The login scene as the current one, for the reward-day notice's queue.
class LoginNavigator : public cSceneManagerNavigator {
public:
    SCENE getCurSceneID() const override { return SCENE_LOGIN; }
};

// Gives the rows' raw memory back to back, the form in which the tests write table files. Row must
// be trivially copyable, and padding goes in too, which is why many records are cleared with
// memset before their fields are set.
template <class Row>
std::string bytes(const std::vector<Row>& rows) {
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(Row));
}

// Loads small item, ticket and piece tables into a manager of its own, hands that to the
// inventory, and offers helpers that pack server answers byte by byte. The tests then send answers
// through receive and read the result from the stores, which are shared singletons.
class StoreDataTest : public LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        std::vector<_ITEM_INFO> rows(4);
        // Clears whole rows, so a field that a test doesn't name reads as 0 instead of leftover
        // memory.
        std::memset(rows.data(), 0, rows.size() * sizeof(_ITEM_INFO));
        const int ids[] = {kLimitedA, kLimitedB, kPackage, kPlain};
        const int categories[] = {16, 16, 15, 0};
        for (int i = 0; i < 4; ++i) {
            rows[i].itemInfoUID = ids[i];
            rows[i].category = categories[i];
            rows[i].displayOrder = 5;
        }
        // The last number is the ticket's purchase limit and the one before it the reward item. A
        // limit of 0 turns into -1 in the package row, while 3 stays 3.
        std::vector<PackageTicketInfo> tickets = {{kTicketA, 1, 31, 0}, {kTicketB, 1, 32, 3}};
        std::vector<_NEW_PIECE_STORE> pieces(1);
        std::memset(pieces.data(), 0, sizeof(_NEW_PIECE_STORE));
        pieces[0].iStore_Index = kPiece;
        // The files must be written before the loads below, which read them back under the same
        // names.
        extra.write("Data/ItemList.dat", bytes(rows));
        extra.write("Data/Tickets.dat", bytes(tickets));
        extra.write("Data/Pieces.dat", bytes(pieces));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(items.LoadFixPackageInfo("Data/Tickets.dat"));
        ASSERT_TRUE(items.LoadPieceStoreList("Data/Pieces.dat"));
        inventory = g->getInventory();
        // Keeps the former manager before the next line replaces it; afterwards the getter would
        // return the test's own table.
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
        // The package list is a shared singleton. Rows left in it by an earlier test would upset
        // the checks on its size and order.
        cPackageShop::sharedClass()->clearPackageSellList();
    }
    void TearDown() override {
        cLayerLinks::Connect();
        LobbyNoticeTest::TearDown();
    }
    // Builds one store row around kNow-based times. The stock left is max minus sold, so max 4 and
    // sold 1 leave 3, and max 0 means no limited sale. Fields not set here, such as buyLimit and
    // FreeBuyTime, stay 0 until a test fills them in.
    static _EVENT_STORE_INFO row(int64_t seq, int item, int64_t start, int64_t end, int max = 0, int sold = 0) {
        _EVENT_STORE_INFO r;
        std::memset(&r, 0, sizeof r);
        r.eventStoreSeq = seq;
        r.iteminfoUID = item;
        r.start_DateTime = start;
        r.end_DateTime = end;
        r.limitSellMaxCount = max;
        r.limitSellCount = sold;
        r.HiddenIDX = -1;
        return r;
    }
    // Sends message 4234: a 4-byte row count, then the rows without gaps, row i starting at 4 + i
    // * sizeof(row). An empty vector sends a count of 0 and no rows.
    void storeList(const std::vector<_EVENT_STORE_INFO>& rows) {
        std::vector<char> body;
        put<int32_t>(body, 0, static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) put(body, 4 + i * sizeof(_EVENT_STORE_INFO), rows[i]);
        receive(4234, body);
    }
    // Sends message 8137. Its count takes 2 bytes, not 4 as in the store list, so the first record
    // starts at offset 2. A record holds the store sequence first, the number bought third, the
    // next free time fourth and the next buy time last.
    void buyCounts(const std::vector<EVENT_STORE_BUY_COUNT>& counts) {
        std::vector<char> body;
        put<uint16_t>(body, 0, static_cast<uint16_t>(counts.size()));
        for (size_t i = 0; i < counts.size(); ++i) put(body, 2 + i * sizeof(EVENT_STORE_BUY_COUNT), counts[i]);
        receive(8137, body);
    }
    // Sends message 8294, laid out like the buy counts with a 2-byte count in front.
    void tickets(const std::vector<stPackageInfo>& infos) {
        std::vector<char> body;
        put<uint16_t>(body, 0, static_cast<uint16_t>(infos.size()));
        for (size_t i = 0; i < infos.size(); ++i) put(body, 2 + i * sizeof(stPackageInfo), infos[i]);
        receive(8294, body);
    }
    // Finds a row by its item id, or gives null. The pointer refers to an element of the package
    // list, so the tests look the row up again after an answer instead of keeping it.
    const _EVENT_STORE_INFO* ticketRow(int id) {
        for (const _EVENT_STORE_INFO& r : cPackageShop::sharedClass()->GetPackageItemVector())
            if (r.iteminfoUID == id) return &r;
        return nullptr;
    }
};

// One answer carries a row for each route: limited sale, ended sale, general list and package
// list. The checks then ask the stores where each row went and, for rows that must not be stored,
// where it didn't go.
TEST_F(StoreDataTest, TheEventStoreListSortsItsRowsIntoTheStores) {
    enterLobby();
    storeList({row(1, kLimitedA, kNow - 10, kNow + 100, 4, 5),  // sold beyond its stock
               row(2, kLimitedB, kNow - 10, kNow + 200, 9),    // same display order: not shown
               row(3, kLimitedA, kNow - 20, kNow, 4),           // ends now: taken, not stored
               row(4, kLimitedB, kNow - 10, kNow + 50),         // stock 0: no limited sale
               row(5, kPackage, kNow - 10, kNow + 50), row(6, kPlain, kNow - 10, kNow + 50)});
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    EXPECT_EQ(limited->getRestCount(kLimitedB), 9) << "row 2 is kept beside row 1";
    const auto shown = limited->getItemList();
    // The shown list is keyed by display order. Both limited items have order 5, so they compete
    // for one place and the earlier row keeps it, though both keep their rest counts.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Val(shown.at(5)->itemInfoUID), kLimitedA);
    // Row 1 ends at kNow + 100 and row 2 at kNow + 200, so the later end counts. The sale is still
    // on in the very second of that end and off one second later.
    clock = kNow + 200;
    EXPECT_TRUE(limited->isOn()) << "on until the latest end of a row on sale";
    clock = kNow + 201;
    EXPECT_FALSE(limited->isOn());
    // Back inside the sale, since the stock checks below are about rows that are still running.
    clock = kNow;
    // 4 in stock minus 5 sold would be -1, but the rest count stops at 0. That matters because -1
    // is the answer for an item without a limited sale, as the next check shows.
    EXPECT_EQ(limited->getRestCount(kLimitedA), 0);
    EXPECT_EQ(limited->getRestCount(kPlain), -1);
    EXPECT_EQ(limited->isSoldOut(kLimitedA, false), cShopLimitedSell::kSoldOut);
    EXPECT_EQ(limited->isSoldOut(kPlain, true), cShopLimitedSell::kMayBuy);
    // The stock-0 row and the package reached the inventory's or the package list; the ended
    // limited row reached neither.
    EXPECT_NE(inventory->GetEventStoreInfoBySeq(4), nullptr);
    EXPECT_NE(inventory->GetEventStoreInfoBySeq(6), nullptr);
    EXPECT_EQ(inventory->GetEventStoreInfoBySeq(3), nullptr);
    EXPECT_EQ(inventory->GetEventStoreInfoBySeq(5), nullptr);
    const _EVENT_STORE_INFO* package = cPackageShop::sharedClass()->getEventStoreInfo(kPackage);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(Val(package->eventStoreSeq), 5);

    // The ticket rows lead the package list, made from the ticket table.
    const auto& packages = cPackageShop::sharedClass()->GetPackageItemVector();
    // Two rows come from the ticket table and one from row 5 of the answer.
    ASSERT_EQ(packages.size(), 3u);
    const struct {
        int id;
        int limit;
        int reward;
    } made[] = {{kTicketA, -1, 31}, {kTicketB, 3, 32}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Val(packages[i].iteminfoUID), made[i].id);
        // A ticket row has no sequence from the server. Its own is the ticket id plus a large
        // base, far above the sequences 1 to 6 sent here, so a lookup by sequence can't confuse
        // them.
        EXPECT_EQ(Val(packages[i].eventStoreSeq), made[i].id + 0x7000000000000000LL);
        EXPECT_EQ(Val(packages[i].end_DateTime), kForever);
        EXPECT_EQ(Val(packages[i].ProductType), -1);
        EXPECT_EQ(Val(packages[i].buyLimit), made[i].limit);
        EXPECT_EQ(Val(packages[i].rewardItemInfoUID[0]), made[i].reward);
    }
}

// Two different reasons stop a purchase, each with its own message: the stock is gone (item A, 4
// minus 5) or the player has reached the personal limit (item B). An item without a limited sale
// goes through without a box.
TEST_F(StoreDataTest, LimitedPurchaseChecksTellWhyThePurchaseStops) {
    enterLobby();
    _EVENT_STORE_INFO limitedB = row(2, kLimitedB, kNow - 10, kNow + 200, 9);
    limitedB.buyLimit = 2;
    storeList({row(1, kLimitedA, kNow - 10, kNow + 100, 4, 5), limitedB});
    // Sequence 2 is item B, and two buys meet its buyLimit of 2. Its stock of 9 is untouched, so
    // the personal limit is what stops it.
    buyCounts({{2, 0, 2, 0, 0}});
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    const _ITEM_INFO* a = items.GetItemInfo(kLimitedA);
    const _ITEM_INFO* b = items.GetItemInfo(kLimitedB);
    const _ITEM_INFO* plain = items.GetItemInfo(kPlain);
    ASSERT_TRUE(a && b && plain);
    const struct {
        const _ITEM_INFO* item;
        int64_t at;
        bool stops;
        const char* text;
    } cases[] = {{a, kNow, true, "gs3192"}, {b, kNow, true, "gs3235"}, {plain, kNow, false, nullptr}};
    for (const auto& c : cases) {
        // Without clearing popups and the tagged box, the lookup below could find the message of
        // the case before.
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        lobby->removeChildByTag(cMessageBox::kMessageBoxTag);
        EXPECT_EQ(limited->btnClickBuy(*c.item), c.stops) << c.item->itemInfoUID;
        auto* box = dynamic_cast<cMessageBox*>(lobby->getChildByTag(cMessageBox::kMessageBoxTag));
        EXPECT_EQ(box != nullptr, c.text != nullptr);
        if (box && c.text) { EXPECT_EQ(box->getBodyText(), cStringTable::sharedClass()->getText(c.text).c_str()); }
    }
    // A sale whose end has passed: the first row decides.
    buyCounts({{2, 0, 0, 0, 0}});
    // Both ends, kNow + 100 and kNow + 200, now lie in the past. The count sent just above sets
    // the player's buys back to 0, so the personal limit no longer explains the stop.
    clock = kNow + 250;
    lobby->removeChildByTag(cMessageBox::kMessageBoxTag);
    EXPECT_EQ(limited->isSoldOut(kLimitedB, true), cShopLimitedSell::kSaleOver);
    EXPECT_TRUE(limited->btnClickBuy(*b));
    EXPECT_FALSE(limited->btnClickCategory());
}

// 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05. Negative time shows as zero, and hours
// aren't wrapped into days: 100 hours and 59 seconds give 100:00:59.
TEST_F(StoreDataTest, CountdownTextsKeepTwoDigitsAndLetHoursGrow) {
    const struct {
        int64_t left;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {0, "00:00:00"}, {-5, "00:00:00"}, {100 * 3600 + 59, "100:00:59"}};
    for (const auto& c : cases) EXPECT_EQ(cShopLimitedSell::countdownText(c.left), c.text);
}

// The countdown runs while the shop is open: on the limited tab it asks for the list again every
// option-195 seconds; at the sale's end it empties the rows and stops.
TEST_F(StoreDataTest, TheSaleCountdownAsksForTheListOnTheLimitedTabUntilTheSaleEnds) {
    enterLobby();
    std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
    // A value of 1 makes the countdown ask once a second, which is four frames of 0.25 seconds
    // below.
    options[195] = 1;
    extra.write("Data/Option.dat", bytes(options));
    ZqFileUtils::ClearSearchPath();
    GlobalDataManager data;
    ASSERT_TRUE(data.LoadOptionData("Data/Option.dat"));
    data.RestoreOptionData();
    // The inventory now points at a local object, so the pointer is set back to null at the end of
    // the test, before that object goes away.
    inventory->setGlobalDataManager(&data);
    // The sale ends three seconds after kNow. The test moves the clock there by hand; running
    // frames drives the timer but not this end.
    storeList({row(1, kLimitedA, kNow - 10, kNow + 3, 4)});
    ASSERT_TRUE(cShopLimitedSell::sharedClass()->isOn());
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    // A popup that fails to initialise is treated like one that couldn't be made, so a single
    // assertion covers both.
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(shop, tagItemShopPopup, true);
    // Main tab 4 is the limited tab, the one on which the countdown sends its requests.
    shop->setTabInfo(4, 0);
    engine::Node* timer = engine::Node::create();
    shop->addChild(timer);
    // Opening the shop may already have asked for the list. Clearing here makes the counts below
    // belong to the timer alone.
    clearSent();
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    limited->setTimer(timer, true);
    EXPECT_TRUE(timer->isVisible());
    frames(4, 0.25f);
    EXPECT_EQ(sent(6108).size(), 1u);
    frames(4, 0.25f);
    EXPECT_EQ(sent(6108).size(), 2u);
    // Another tab asks for nothing.
    shop->setTabInfo(0, 4);
    frames(8, 0.25f);
    // Eight frames are two seconds and would have brought two more requests on the limited tab.
    EXPECT_EQ(sent(6108).size(), 2u);
    clock = kNow + 3;
    // One frame is enough for the countdown to notice the end, even though another tab is showing.
    frames(1, 0.25f);
    shop->setTabInfo(4, 0);
    // Counted after the switch back to the limited tab, so a request made by the switch itself
    // wouldn't be taken for one by the timer.
    const size_t asked = sent(6108).size();
    frames(8, 0.25f);
    EXPECT_EQ(sent(6108).size(), asked) << "the countdown stopped at the sale's end";
    // -1 means that the row is gone; a row that was still stored would give its rest count, here
    // 4.
    EXPECT_EQ(limited->getRestCount(kLimitedA), -1) << "the rows went with the sale's end";
    inventory->setGlobalDataManager(nullptr);
    cPopUpManager::sharedClass()->removeAllInstantPopup();
}

// Follows tickets through three answers: one held and risen to day 3, one that has run its 14
// days, and one that rises while the login scene is current. The ticket rows come from the ticket
// table, so the empty store list doesn't prevent them.
TEST_F(StoreDataTest, AHeldTicketHidesTheOtherTicketsAndARiseAnnouncesTheDay) {
    enterLobby();
    // The marker between the ## signs is replaced by the reward day, which lets the test compare
    // the whole finished sentence.
    cStringTable::sharedClass()->setText("v66_gsp0001", "day ##packticketday## of your ticket");
    storeList({});
    tickets({{kTicketA, 3, 2, 1}});
    ASSERT_NE(ticketRow(kTicketA), nullptr);
    // -2 marks the ticket the player holds; a row fresh from the ticket table has -1.
    EXPECT_EQ(Val(ticketRow(kTicketA)->ProductType), -2);
    EXPECT_EQ(Val(ticketRow(kTicketA)->end_DateTime), kForever);
    // The other ticket isn't removed from the list. Its end is set to 0, long past, while the held
    // ticket keeps its endless one.
    EXPECT_EQ(Val(ticketRow(kTicketB)->end_DateTime), 0);
    ASSERT_NE(cPackageShop::sharedClass()->getPackageTicketInfo(kTicketA), nullptr);
    EXPECT_EQ(Val(cPackageShop::sharedClass()->getPackageTicketInfo(kTicketA)->LastRewardTerm), 3);
    // Outside the login, reconnect and restart scenes the notice shows over the current scene.
    bool announced = false;
    for (engine::Node* child : lobby->getChildren())
        if (auto* box = dynamic_cast<cMessageBox*>(child))
            announced = announced || box->getBodyText() == "day 3 of your ticket";
    EXPECT_TRUE(announced);

    // Rewarded for 14 days and no longer selling: released.
    tickets({{kTicketB, 14, 14, 1}});
    // Released means that the row's type returns to -1 and the ticket's record is dropped, so the
    // lookup below gives null.
    EXPECT_EQ(Val(ticketRow(kTicketB)->ProductType), -1);
    EXPECT_EQ(cPackageShop::sharedClass()->getPackageTicketInfo(kTicketB), nullptr);

    // In the login scene a rise is queued for the lobby.
    LoginNavigator login;
    cSceneNavigator::set(&login);
    tickets({{kTicketA, 4, 3, 1}});
    // Asks the queue under the lobby's scene id, not the login's: the notice waits there until the
    // lobby can show it.
    auto* queued = dynamic_cast<cMessageBox*>(
        cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_fix_package_reward, SCENE_LOBBY));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getBodyText(), "day 4 of your ticket");
}

// Sends five lists in turn to show when a stored offer changes. A later offer on sale for the same
// index replaces it; a list that doesn't mention it or brings one not yet on sale leaves it alone,
// and Init empties the store.
TEST_F(StoreDataTest, PieceOffersStayUntilInitAndChangeOnlyByALaterOfferOfTheirIndex) {
    enterLobby();
    cNewPieceShop* pieces = cNewPieceShop::sharedClass();
    // The row's item field holds a piece-store index here instead of an item id. The offer goes to
    // the piece shop and stays out of the inventory's list.
    storeList({row(8, kPiece, kNow - 10, kNow + 100)});
    ASSERT_NE(pieces->getNewPieceEventStoreInfo(kPiece), nullptr);
    EXPECT_EQ(inventory->GetEventStoreInfoBySeq(8), nullptr);
    // The same index again overwrites the stored offer.
    storeList({row(9, kPiece, kNow - 10, kNow + 200)});
    ASSERT_NE(pieces->getNewPieceEventStoreInfo(kPiece), nullptr);
    // End time and sequence are checked together, to show that the whole row was replaced and not
    // just one field.
    EXPECT_EQ(pieces->getNewPieceEventStoreInfo(kPiece)->getEndTime(), kNow + 200);
    EXPECT_EQ(Val(pieces->getNewPieceEventStoreInfo(kPiece)->getEventStoreInfo().eventStoreSeq), 9);
    // A list without it, and one where it is no longer on sale, leave it in place.
    storeList({row(6, kPlain, kNow - 10, kNow + 50)});
    ASSERT_NE(pieces->getNewPieceEventStoreInfo(kPiece), nullptr);
    EXPECT_EQ(Val(pieces->getNewPieceEventStoreInfo(kPiece)->getEventStoreInfo().eventStoreSeq), 9);
    // This offer starts at kNow + 10, so it isn't on sale yet and must not push out sequence 9,
    // which still is.
    storeList({row(10, kPiece, kNow + 10, kNow + 300)});
    ASSERT_NE(pieces->getNewPieceEventStoreInfo(kPiece), nullptr);
    EXPECT_EQ(Val(pieces->getNewPieceEventStoreInfo(kPiece)->getEventStoreInfo().eventStoreSeq), 9);
    pieces->Init();
    EXPECT_EQ(pieces->getNewPieceEventStoreInfo(kPiece), nullptr);
}

// The first half asks for the free-buy state without a record, with one that lies ahead and with
// one that has come due. The second half shows that a mileage count is stored under its sequence
// and that a sequence of 0 is refused.
TEST_F(StoreDataTest, BuyCountsDecideFreeBuysAndMileageCountsNeedASeq) {
    enterLobby();
    _EVENT_STORE_INFO free = row(9, kPlain, kNow - 10, kNow + 50);
    free.FreeBuyTime = 5;
    storeList({free});
    // Never bought: free now from the entry alone, unless only records count.
    EXPECT_EQ(cFreeBuy::getFreeBuy(9, false, kPlain).state, cFreeBuy::kAvailable);
    // Sequence 9 belongs to kPlain, so asking for it with another item gives no free buy.
    EXPECT_EQ(cFreeBuy::getFreeBuy(9, false, kLimitedA).state, cFreeBuy::kNone);
    // With the second argument true the store entry isn't enough, and no buy count has arrived for
    // sequence 9 yet.
    EXPECT_EQ(cFreeBuy::getFreeBuy(9, true, kPlain).state, cFreeBuy::kNone);
    // The next free time is 3725 seconds ahead, which the checks below read back as 1 hour, 2
    // minutes and 5 seconds.
    buyCounts({{9, 0, 1, kNow + 3725, 0}});
    const cFreeBuy waiting = cFreeBuy::getFreeBuy(9, false, kPlain);
    EXPECT_EQ(waiting.state, cFreeBuy::kWaiting);
    EXPECT_EQ(waiting.hours, 1);
    EXPECT_EQ(waiting.minutes, 2);
    EXPECT_EQ(waiting.seconds, 5);
    // A new record for the same sequence replaces the old one. A next free time equal to the
    // present counts as reached.
    buyCounts({{9, 0, 1, kNow, 0}});
    EXPECT_EQ(cFreeBuy::getFreeBuy(9, true, kPlain).state, cFreeBuy::kAvailable);

    std::vector<char> mileage;
    put<uint16_t>(mileage, 0, 2);
    put(mileage, 2, BUY_ITEM_FOR_STORETYPE{1, 0, 3, 3});
    // The second record starts at 22, that is 2 bytes of count plus one record of 20 bytes.
    put(mileage, 22, BUY_ITEM_FOR_STORETYPE{1, 44, 0, 0});
    receive(8199, mileage);
    BUY_ITEM_FOR_STORETYPE got{};
    // The first record has counts of 3 but sequence 0, so it isn't kept. The second has sequence
    // 44 and counts of 0 and is found: the sequence decides, not the count.
    EXPECT_FALSE(cEventStoreData::sharedClass()->GetMileageStoreBuyCount(0, got));
    EXPECT_TRUE(cEventStoreData::sharedClass()->GetMileageStoreBuyCount(44, got));
}

}  // namespace

namespace {

// Subscriptions and period items: the time left from whole 64-bit times, and the expiry notice
// queued as order popup 37 for any scene.
class VipTest : public StoreDataTest {};

// First checks the time left of a subscription, then sends the expiry notice twice: once for an
// item without an expiry record and once for an item with one. Just the second queues a popup and
// clears the player's period item.
TEST_F(VipTest, TimeLeftUsesWholeTimesAndTheExpiryNoticeIsQueued) {
    enterLobby();
    // This switch sits in a shared manager, so the end of the test turns it off again.
    CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION, true);
    // An unsigned 32-bit time ends at 4294967295. Cut to 32 bits, this clock would read 705032704
    // and the time left would come out wrong.
    clock = int64_t{5000000000};  // past the 32-bit range
    OWNED_SUBSCRIPTION_INFO row{};
    row.SubscriptionID = 3;
    // One day, two hours, 30 minutes and 59 seconds ahead. The odd 59 seconds show that minutes
    // are rounded down: the result must be 30, not 31.
    row.SubscriptionExpireTime = clock + 86400 + 2 * 3600 + 30 * 60 + 59;
    std::vector<char> body;
    put<int32_t>(body, 0, 1);
    put(body, 4, row);
    receive(8075, body);
    stSubscriptionData data{};
    ASSERT_TRUE(cVipManager::sharedClass()->GetSubScriptionItemData(3, data));
    // The unary plus turns the field into a temporary value, for the same reason as Val.
    EXPECT_EQ(+data.remainDays, 1);
    EXPECT_EQ(+data.remainHours, 2);
    EXPECT_EQ(+data.remainMinutes, 30);

    extra.write("spr/vip.zqspr", lobbypanel::file({lobbypanel::multi("pop_ticket_end", {lobbypanel::scene("<btn>ok")})}));
    ZqFileUtils::ClearSearchPath();
    _TicketExpire expiry{};
    const int32_t id = 77;
    // The raw record starts with the 4-byte item id, and the name of the popup's scene follows at
    // offset 4. The record was zeroed first, so the name is terminated.
    std::memcpy(expiry.raw, &id, sizeof id);
    std::strncpy(reinterpret_cast<char*>(expiry.raw) + 4, "pop_ticket_end", 60);
    // Puts the global data manager pointer back when the test's scope ends, also when an assertion
    // leaves early.
    testsupport::ScopedRestore<cDataFileManager*> savedData{gDataFileMan};
    gDataFileMan = cDataFileManager::sharedClass();
    gDataFileMan->setTicketExpireData({{77, expiry}});
    // Builds the body of message 4227: three 4-byte numbers, with the expired item in the middle.
    auto expired = [](int32_t item) {
        std::vector<char> notice;
        put<int32_t>(notice, 0, 2);
        put<int32_t>(notice, 4, item);
        put<int32_t>(notice, 8, 0);
        return notice;
    };
    cVipManager* vip = cVipManager::sharedClass();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    ASSERT_NE(me, nullptr);
    // Gives the player a period item that ran out five seconds ago, so the notices below have
    // something to clear or leave alone.
    me->setVipPeriodItem(77);
    me->setVipPeriodItemExpireTime(clock - 5);
    // An id without an expiry record queues nothing and changes nothing.
    receive(4227, expired(78));
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_vip_grade_warning, -1), nullptr);
    // The id of the notice is remembered even when no popup can be made for it. With a usable
    // record it's back at 0 once the popup is queued, as the second notice shows.
    EXPECT_EQ(vip->getPeriodItemExpiredUID(), 78);
    EXPECT_EQ(me->getVipPeriodItem(), 77);
    EXPECT_EQ(me->getVipPeriodItemExpireTime(), clock - 5);
    receive(4227, expired(77));
    auto* queued = dynamic_cast<cVipGradePopup*>(
        cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_vip_grade_warning, -1));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getPopupType(), cVipGradePopup::kPeriodItemExpired);
    EXPECT_EQ(vip->getPeriodItemExpiredUID(), 0);
    EXPECT_EQ(me->getVipPeriodItem(), 0);
    EXPECT_EQ(me->getVipPeriodItemExpireTime(), 0);
    // The table belongs to a shared manager, so it's emptied for the tests that follow.
    cDataFileManager::sharedClass()->setTicketExpireData({});
    CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION, false);
}

}  // namespace

namespace {

using testsupport::sortList;
using testsupport::sortMenuOpen;

// The family tab's sort menu: choices keep each other, the list opens and closes through its
// two buttons, and the default set sorts once by new and all.
TEST_F(StoreDataTest, TheSortMenuKeepsOrderAndKindApartAndDefaultsToNewAndAll) {
    using lobbypanel::multi;
    using lobbypanel::scene;
    // Lays out the panel with the button names the menu looks up. The two list buttons share a
    // panel, and the choices sit in a second one that is shown and hidden as the list.
    extra.write("spr/lobby_bg.zqspr",
                lobbypanel::file({multi("shop_sorting", {scene("<btn>list_close"), scene("<btn>list_open", "panel", 80)}),
                                  multi("shop_sorting_tab", {scene("<btn>new"), scene("<btn>price", "panel", 60),
                                                             scene("<btn>all", "panel", 70), scene("<btn>stand", "panel", 80),
                                                             scene("<btn>sofa", "panel", 90), scene("<btn>tea_table", "panel", 100),
                                                             scene("<btn>drawer", "panel", 110)})}));
    ASSERT_TRUE(shopFrame.install());
    ItemShopSortMenu* menu = ItemShopSortMenu::create();
    ASSERT_NE(menu, nullptr);
    std::vector<std::vector<int>> sorts;
    // Records each sort as order, kind and click, so the test can check both the values and how
    // often a sort ran.
    menu->setSortCallback([&sorts](int order, int kind, int click) { sorts.push_back({order, kind, click}); });
    int opened = 0, closed = 0;
    menu->setOpenCallback([&opened](const engine::Rect&) { ++opened; });
    menu->setCloseCallback([&closed](const engine::Rect&) { ++closed; });
    menu->SetDefaultMenu();
    ASSERT_NE(sortList(menu), nullptr);
    EXPECT_FALSE(sortMenuOpen(menu));
    // The default choice sorts exactly once, although it sets two things, and also reports the
    // list as closed once.
    EXPECT_EQ(sorts, (std::vector<std::vector<int>>{{0, 0, 1}}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sortList(menu)->isVisible());
    // Calls the menu's command handler directly with a button's name. The handler takes a
    // non-const char pointer, hence the cast.
    auto press = [menu](const char* name) { menu->OnCommand(nullptr, const_cast<char*>(name)); };
    // The button is named for the state it's shown in: list_close is visible while the list is
    // closed, and pressing it opens the list. list_open works the other way round.
    press("<btn>list_close");
    EXPECT_TRUE(sortMenuOpen(menu));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(sortList(menu)->isVisible());
    EXPECT_TRUE(menu->getMainLayer()->getControl("<btn>list_open")->isVisible());
    EXPECT_FALSE(menu->getMainLayer()->getControl("<btn>list_close")->isVisible());
    // Drawer sets kind 4 and leaves the order at 0, giving {0, 4, 2}. Price then sets order 1 and
    // keeps kind 4, giving {1, 4, 0}.
    press("<btn>drawer");
    press("<btn>price");
    EXPECT_EQ(sorts.back(), (std::vector<int>{1, 4, 0}));
    EXPECT_EQ(sorts[1], (std::vector<int>{0, 4, 2}));
    press("<btn>list_open");
    EXPECT_FALSE(sortMenuOpen(menu));
    EXPECT_EQ(closed, 2);
    // The drawer kind keeps furniture 8000-8999 only.
    EXPECT_TRUE(ItemShopSortMenu::IsFurnitureOfKind(4, 8000));
    EXPECT_TRUE(ItemShopSortMenu::IsFurnitureOfKind(4, 8999));
    EXPECT_FALSE(ItemShopSortMenu::IsFurnitureOfKind(4, 9000));
    // The same id 8000 that passes for kind 4 fails for kind 1, so the ranges don't overlap there.
    // Kind 0, the default's all, has no range and takes an id such as 123.
    EXPECT_FALSE(ItemShopSortMenu::IsFurnitureOfKind(1, 8000));
    EXPECT_TRUE(ItemShopSortMenu::IsFurnitureOfKind(0, 123));
}

}  // namespace

namespace {

// The shop's receiver answers through the scene fan-out with no shop open: the furniture update
// reaches the family's furniture, the wish answer the piece shop, and an inventory-full result
// closes the piece buy popup at once.
TEST_F(StoreDataTest, TheShopsReceiverTakesFurnitureWishesAndInventoryFullResults) {
    enterLobby();
    cFamilyManager* family = cFamilyManager::sharedClass();
    // This piece is installed at home at first; the answer below names it as the one to take down.
    stFurniture old{};
    old.iFurnitureID = 4001;
    old.bInstallHome = 1;
    family->updateFurniture(&old);
    stFurniture bought{};
    bought.iFurnitureID = 4002;
    bought.bInstallHome = 1;
    std::vector<char> body;
    // The body is an 8-byte number, the new furniture's record at 8 and the id of the furniture it
    // replaces right behind.
    put<int64_t>(body, 0, 99);
    put(body, 8, bought);
    put<int32_t>(body, 8 + sizeof bought, 4001);
    // 8 + 29 + 4 bytes. A change in the size of stFurniture shows up here, before the receiver is
    // blamed for refusing the body.
    ASSERT_EQ(body.size(), 41u);
    receive(8242, body);
    ASSERT_NE(family->getInventoryFurniture(4002), nullptr);
    EXPECT_EQ(family->getInventoryFurniture(4001)->bInstallHome, 0);
    // One byte short: dropped.
    bought.iFurnitureID = 4003;
    put(body, 8, bought);
    // Leaves 40 bytes. The new id 4003 makes it visible whether anything was taken from the short
    // body.
    body.pop_back();
    receive(8242, body);
    EXPECT_EQ(family->getInventoryFurniture(4003), nullptr);

    std::vector<char> wish;
    put<int32_t>(wish, 0, 7201);
    receive(8275, wish);
    EXPECT_EQ(cNewPieceShop::sharedClass()->getShopPieceZzimIndex(), 7201);

    const struct {
        int32_t code;
        bool closes;
    } cases[] = {{17, true}, {103, true}, {5, false}};
    for (const auto& c : cases) {
        // The receiver finds the popup by its tag, so a simple popup under the piece popup's tag
        // is enough to see whether it gets closed.
        CCZqPopupEx* piecePopup = CCZqPopupEx::simplePopup("spr/lobby_main.zqspr", "Alert_infopop", true);
        ASSERT_NE(piecePopup, nullptr);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(piecePopup, tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp,
                                                                   true);
        std::vector<char> result;
        put<int32_t>(result, 0, c.code);
        receive(4100, result);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp) == nullptr,
                  c.closes)
            << c.code;
        // Code 5 leaves the popup open, so it's removed here and can't reach a later case.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp);
    }
}

}  // namespace

namespace {

// Tab switching: a sub tab of 0 picks the main tab's first, and only a change of main tab asks
// for the limited sale list.
TEST_F(StoreDataTest, TabsPickTheirFirstSubTabAndAMainTabChangeAsksForTheLimitedList) {
    // The shop starts on main tab 0, so the first step to tab 1 already counts as a change.
    enterLobby();
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    if (shop && !shop->initItemShopTabPopup(0, 4)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(shop, tagItemShopPopup, true);
    // Requests made while the shop opens must not count towards the totals in the steps.
    clearSent();
    // The request numbers are running totals. Going to main tab 1 asks once; moving to sub tab 7
    // within it leaves the total at 1; going back to main tab 0 makes it 2. The first sub tabs
    // differ: 6 for main tab 1, 4 for 0, 1 for 3 and 0 for 2.
    const struct {
        int main, sub;
        std::pair<int, int> shown;
        size_t requests;
    } steps[] = {{1, 0, {1, 6}, 1}, {1, 7, {1, 7}, 1}, {0, 0, {0, 4}, 2}, {3, 0, {3, 1}, 3}, {3, 2, {3, 2}, 3},
                 {2, 0, {2, 0}, 4}};
    for (const auto& s : steps) {
        shop->UpdateTab(s.main, s.sub);
        EXPECT_EQ(shop->getTabInfo(), s.shown) << s.main << "," << s.sub;
        EXPECT_EQ(sent(6108).size(), s.requests) << s.main << "," << s.sub;
    }
    cPopUpManager::sharedClass()->removeAllInstantPopup();
}

}  // namespace

namespace {

TEST_F(StoreDataTest, TheCouponButtonOpensTheSdksCouponViewOnce) {
    enterLobby();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
    ASSERT_TRUE(shopFrame.install());
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(shop, tagItemShopPopup, true);
    // The cast gives null both for a missing child and for one of another class, so the assertion
    // below covers the two.
    auto* buttons = dynamic_cast<CCZqUILayer*>(shop->getChildByTag(tagSHOP_CCZqUILayerEx_UI_BUTTON));
    ASSERT_NE(buttons, nullptr) << "the shop's button layer";
    CCZqMenuItemSprite* coupon = buttons->getControlAsCCZqMenuItemSprite("<btn>coupon");
    ASSERT_NE(coupon, nullptr);
    // Drops the calls made while the shop was being built, leaving those of the button press to be
    // counted.
    sdk::QuillstarSDK::instance().clearCalls();
    // Runs the menu item's callback just as a tap would, without needing a touch position.
    coupon->activate();
    const std::vector<std::string> calls = sdk::QuillstarSDK::instance().names();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("displayCouponView")), 1);
    cPopUpManager::sharedClass()->removeAllInstantPopup();
}

}  // namespace

namespace {

using lobbypanel::digitScene;
using lobbypanel::file;
using lobbypanel::imgnum;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;

constexpr int kCountOffer = 7301;   // kind 3: count and period
constexpr int kCycleOffer = 7302;   // kind 4: count per cycle
constexpr int kNamedOffer = 7303;   // named "-1": a card and a lucky item
constexpr int kLaterOffer = 7304;   // its sale starts later
constexpr int kCard = 123;
constexpr int kLuckyStore = 45;
constexpr int kLuckySkill = 450;

// Makes a piece row with one entry. A card id of -1 means that the entry names no card and its
// stock id is what counts; the stock id 10001 in the first entry keeps the row from being empty.
_NEW_PIECE_STORE pieceRow(int index, int kind, const char* name = "pc_name") {
    _NEW_PIECE_STORE r;
    std::memset(&r, 0, sizeof r);
    r.iStore_Index = index;
    r.iStore_Type = kind;
    // Copies one byte less than the field holds, so the zero left by memset ends even a name that
    // is too long.
    std::strncpy(r.cStore_Name, name, sizeof r.cStore_Name - 1);
    for (STORE_ITEM_INFO& entry : r.items) entry.iStore_Item_UID = -1;
    r.items[0].iStore_Item_StockID = 10001;
    return r;
}

// The lucky-item store entry 45, naming skill 450.
struct LuckyStore : SkillManager {
    // Returns a pointer to the member row, so a test can change the skill afterwards and the next
    // lookup sees it.
    const _SKILL_STORE_INFO* GetSkillStoreInfo(int store) override { return store == kLuckyStore ? &row : nullptr; }
    _SKILL_STORE_INFO row{};
};

// Piece offers: the kinds' sale states, the names built from the entries and the 64-bit next buy
// time, as the event-store list and the buy counts bring them.
class PieceOfferTest : public StoreDataTest {
protected:
    // Runs the base set-up first, then writes the item and piece files again with rows of its own
    // and loads them into the same manager. It also supplies the icon, skill and text data from
    // which the offers' names are built.
    void SetUp() override {
        StoreDataTest::SetUp();
        _ITEM_INFO card;
        std::memset(&card, 0, sizeof card);
        card.itemInfoUID = kCard;
        card.itemType = 2;
        std::strncpy(card.itemNameIndex, "it_card", sizeof card.itemNameIndex - 1);
        extra.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof card));
        _NEW_PIECE_STORE named = pieceRow(kNamedOffer, 0, "-1");
        // The first entry names the card by its id. The second has -1 there and names lucky store
        // entry 45 by its stock id.
        named.items[0] = {kCard, 1, 5, 0, {}};
        named.items[1] = {-1, 0, kLuckyStore, 0, {}};
        std::vector<_NEW_PIECE_STORE> pieces = {pieceRow(kCountOffer, 3), pieceRow(kCycleOffer, 4), named,
                                                pieceRow(kLaterOffer, 0)};
        extra.write("Data/Pieces.dat", bytes(pieces));
        _IconInfo icon;
        std::memset(&icon, 0, sizeof icon);
        icon.kind = 1;
        // The lucky item's name is found in steps: store entry 45 gives skill 450, this icon
        // record gives the key lk_name for 450, and the string table gives Lucky.
        icon.id = kLuckySkill;
        std::strncpy(icon.nameKey, "lk_name", sizeof icon.nameKey - 1);
        extra.write("Data/IconInfo.dat", std::string(reinterpret_cast<const char*>(&icon), sizeof icon));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(items.LoadPieceStoreList("Data/Pieces.dat"));
        gDataFileMan = cDataFileManager::sharedClass();
        ASSERT_TRUE(gDataFileMan->LoadIconInfo("Data/IconInfo.dat"));
        lucky.row.storeIndex = kLuckyStore;
        lucky.row.skillUID = kLuckySkill;
        savedSkills = inventory->getSkillManager();
        inventory->setSkillManager(&lucky);
        cStringTable::sharedClass()->setEntries({{"it_card", "Card"}, {"lk_name", "Lucky"}, {"pc_name", "Offer"}});
    }
    // The lucky manager is a member of this fixture and goes away with it, so the inventory gets
    // its former manager back first.
    void TearDown() override {
        inventory->setSkillManager(savedSkills);
        StoreDataTest::TearDown();
    }
    static _EVENT_STORE_INFO offer(int64_t seq, int item, int64_t start, int64_t end, int buyLimit) {
        _EVENT_STORE_INFO r = row(seq, item, start, end);
        r.buyLimit = buyLimit;
        return r;
    }
    const cNewPieceEventStoreInfo* stored(int index) { return cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(index); }

    // Takes the global pointer when the fixture is constructed, before SetUp changes it, and
    // restores it when the fixture is destroyed.
    testsupport::ScopedRestore<cDataFileManager*> savedData{gDataFileMan};
    LuckyStore lucky;
    SkillManager* savedSkills = nullptr;
};

// Four offers differ in kind, limit and start. The buy counts then bring two of them to their
// limit, and moving the clock past one end after the other shows how kind and end together decide
// the answer.
TEST_F(PieceOfferTest, KindsDecideTheSaleStateAndNamesComeFromTheEntries) {
    enterLobby();
    storeList({offer(21, kCountOffer, kNow - 10, kNow + 100, 2), offer(22, kCycleOffer, kNow - 10, kNow + 50, 1),
               offer(23, kNamedOffer, kNow - 10, kNow + 100, 0), offer(24, kLaterOffer, kNow + 10, kNow + 100, 0)});
    // Not on sale yet: declined from the offers, yet kept out of the general list.
    EXPECT_EQ(stored(kLaterOffer), nullptr);
    EXPECT_EQ(inventory->GetEventStoreInfoBySeq(24), nullptr);
    // The next buy time is 4294967301. Kept in 32 bits it would shrink to 5, which the check on
    // getNextBuyTime would catch.
    buyCounts({{21, 0, 2, 0, 0}, {22, 0, 1, 0, (int64_t{1} << 32) + 5}});

    const cNewPieceEventStoreInfo* count = stored(kCountOffer);
    ASSERT_NE(count, nullptr);
    // Bought to its limit: still on, but bought out.
    EXPECT_TRUE(count->getStateOnOff());
    EXPECT_EQ(cNewPieceShop::CheckPieceItemLimit(count), 1);
    const cNewPieceEventStoreInfo* cycle = stored(kCycleOffer);
    ASSERT_NE(cycle, nullptr);
    // Bought to its limit before its end: the screens' own test catches it.
    EXPECT_EQ(cNewPieceShop::CheckPieceItemLimit(cycle), 0);
    EXPECT_TRUE(cNewPieceShop::IsBoughtOut(*cycle));
    EXPECT_EQ(cycle->getNextBuyTime(), (int64_t{1} << 32) + 5);

    ASSERT_NE(stored(kNamedOffer), nullptr);
    // The stored name "-1" asks for a name made from the entries, in their order and joined by a
    // comma. A row with another name shows the text of that key, as the count offer does.
    EXPECT_EQ(stored(kNamedOffer)->getName(), "Card, Lucky");
    EXPECT_EQ(count->getName(), "Offer");
    // Two filled entries pass, while one entry or none fails. A null row passes too, so a true
    // result doesn't prove that there is a row.
    EXPECT_TRUE(cNewPieceShop::CheckPieceItemCount(&stored(kNamedOffer)->getPieceStore()));
    EXPECT_FALSE(cNewPieceShop::CheckPieceItemCount(&count->getPieceStore()));
    _NEW_PIECE_STORE empty = pieceRow(1, 0);
    empty.items[0].iStore_Item_StockID = 0;
    EXPECT_FALSE(cNewPieceShop::CheckPieceItemCount(&empty));
    EXPECT_TRUE(cNewPieceShop::CheckPieceItemCount(nullptr));
    EXPECT_EQ(cNewPieceShop::CheckPieceItemLimit(nullptr), 0);

    clock = kNow + 51;
    // One second past the cycle offer's end at kNow + 50 the answer changes from 0 to 4. The count
    // offer runs until kNow + 100 and still answers 1.
    EXPECT_EQ(cNewPieceShop::CheckPieceItemLimit(stored(kCycleOffer)), 4);
    EXPECT_EQ(cNewPieceShop::CheckPieceItemLimit(stored(kCountOffer)), 1);
    clock = kNow + 101;
    EXPECT_FALSE(stored(kCountOffer)->getStateOnOff());
}

// A single-item row's picture: a card or a lucky item with a skill becomes a touchable face; a
// lucky-item entry without a skill or a plain item is a picture only, and a missing record gives
// nothing.
TEST_F(PieceOfferTest, ARowsFirstEntryDecidesItsPicture) {
    enterLobby();
    // Draws a one-entry row into a fresh picture layer and hands back both the layer and whether
    // it can be touched. The lobby becomes the layer's parent and so keeps it alive while the test
    // looks at its children.
    auto drawn = [this](int card, int stock, bool& touchable) {
        _NEW_PIECE_STORE r = pieceRow(1, 0);
        r.items[0].iStore_Item_UID = card;
        r.items[0].iStore_Item_StockID = stock;
        CCZqLayer* picture = CCZqLayer::create();
        picture->setContentSize(engine::Size(100, 100));
        lobby->addChild(picture);
        touchable = cNewPieceShop::SetItemUI(lobby, &r, picture);
        return picture;
    };
    bool touchable = false;
    // The entry has a card id and a stock id; the card id comes first, so a card face is drawn.
    CCZqLayer* card = drawn(kCard, 20000, touchable);
    EXPECT_TRUE(touchable);
    ASSERT_EQ(card->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<cCardInfoScene*>(card->getChildren()[0]), nullptr);

    CCZqLayer* luckyFace = drawn(-1, kLuckyStore, touchable);
    EXPECT_TRUE(touchable);
    ASSERT_EQ(luckyFace->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<cLuckyItemInfoScene*>(luckyFace->getChildren()[0]), nullptr);

    // Changes the row that the skill manager hands out. The store entry is still found, but it
    // names no skill now.
    lucky.row.skillUID = 0;
    drawn(-1, kLuckyStore, touchable);
    EXPECT_FALSE(touchable);
    EXPECT_TRUE(drawn(-1, 46, touchable)->getChildren().empty());  // no store entry
    EXPECT_FALSE(touchable);
    EXPECT_TRUE(drawn(-1, 10001, touchable)->getChildren().empty());  // no item record
    EXPECT_FALSE(touchable);
    EXPECT_TRUE(drawn(kCard + 1, 20000, touchable)->getChildren().empty());  // a card id without its record
    EXPECT_FALSE(touchable);
}

// A list whose count is negative or larger than its body is refused whole: the stores keep what
// they held and take none of the records present.
TEST_F(StoreDataTest, StoreListsWithAnImpossibleCountChangeNothing) {
    enterLobby();
    // What the stores hold before the bad lists: 4 left of item A and sequence 6 in the general
    // list. After each case both must still be there.
    storeList({row(1, kLimitedA, kNow - 10, kNow + 100, 4), row(6, kPlain, kNow - 10, kNow + 50)});
    const _EVENT_STORE_INFO limitedRow = row(3, kLimitedB, kNow - 10, kNow + 100, 9);
    const EVENT_STORE_BUY_COUNT countRow{7, 0, 1, 0, 0};
    // The store lists are tried with -1 and 2, the buy counts with 2 alone, because their count is
    // an unsigned 16-bit number and can't be negative.
    const struct {
        int id;
        int64_t count;
    } cases[] = {{4234, -1}, {4234, 2}, {8195, -1}, {8195, 2}, {8137, 2}};
    for (const auto& c : cases) {
        std::vector<char> body;
        if (c.id == 8137) {
            put<uint16_t>(body, 0, static_cast<uint16_t>(c.count));
            put(body, 2, countRow);
        } else {
            put<int32_t>(body, 0, static_cast<int32_t>(c.count));
            // The body holds one complete, valid record. A reader that took records until the data
            // ran out would store it, and item B would then show 9 left instead of -1.
            put(body, 4, limitedRow);
        }
        receive(c.id, body);
        EXPECT_EQ(cShopLimitedSell::sharedClass()->getRestCount(kLimitedA), 4) << c.id << " " << c.count;
        EXPECT_EQ(cShopLimitedSell::sharedClass()->getRestCount(kLimitedB), -1) << c.id << " " << c.count;
        EXPECT_NE(inventory->GetEventStoreInfoBySeq(6), nullptr) << c.id << " " << c.count;
        EVENT_STORE_BUY_COUNT got{};
        EXPECT_FALSE(cEventStoreData::sharedClass()->GetEventStoreBuyCount(7, got)) << c.id << " " << c.count;
    }
}

// A shop slot of the limited sale: its stock number or "Available", the sold-out and personal
// marks, its disabled button and the looping effects while it may be bought; a free buy's
// waiting time in its event label.
class LimitedSlotTest : public StoreDataTest {
protected:
    // Writes a slot panel with the controls that the shop code fills in, the digits for the stock
    // number and two empty scenes for the looping effects.
    void SetUp() override {
        StoreDataTest::SetUp();
        extra.write("spr/test_slot.zqspr",
                    file({multi("slot", {scene("<btn>slotShop"), scene("<_scene>off"), scene("<_scene>off2"),
                                         scene("<_scene>Available"), layer("<_layer>slotshop_eft"),
                                         layer("<_layer>goods_eft", 40), imgnum("<_imgNum>num", 70),
                                         text("<text>event", 100)})}));
        // The stock number's digits: scene "main" of "spr/digits.zqspr".
        std::string digits = digitScene();
        // Renames the digit scene by replacing the quoted name, eight characters with its quotes,
        // so that nothing else in the text changes.
        digits.replace(digits.find("\"digits\""), 8, "\"main\"");
        extra.write("spr/digits.zqspr", file({}, {}, digits));
        extra.write("spr/lobby_shop.zqspr", file({multi("slotShop_limit_eft", {}), multi("slotShop_goods_eft", {})}));
        ZqFileUtils::ClearSearchPath();
    }
    CCZqUILayerEx* makeSlot() {
        CCZqUILayerEx* slot = CCZqUILayerEx::simpleUI("spr/test_slot.zqspr", "slot");
        if (slot) lobby->addChild(slot);
        return slot;
    }
    // A missing control counts as hidden, so a false result alone doesn't prove that the control
    // exists.
    static bool shown(CCZqUILayerEx* slot, const char* name) {
        engine::Node* node = slot->getControl(name);
        return node && node->isVisible();
    }
    // A running effect is a child with tag 159 on the effect's layer.
    static bool effect(CCZqUILayerEx* slot, const char* name) {
        engine::Node* node = slot->getControl(name);
        return node && node->getChildByTag(159) != nullptr;
    }
    static bool buttonEnabled(CCZqUILayerEx* slot) {
        auto* button = dynamic_cast<engine::MenuItem*>(slot->getControl("<btn>slotShop"));
        return button && button->isEnabled();
    }
};

// Draws slots for four situations: buyable, sold out, personal limit reached and without limited
// stock. The first slot is drawn again after its sale sells out, so marks and effects must change
// on a slot already in use.
TEST_F(LimitedSlotTest, SlotsShowStockMarksAndEffectsByTheSaleState) {
    enterLobby();
    _EVENT_STORE_INFO personal = row(2, kLimitedB, kNow - 10, kNow + 200, 9, 3);
    personal.buyLimit = 2;
    storeList({row(1, kLimitedA, kNow - 10, kNow + 100, 4, 1), personal});
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();

    CCZqUILayerEx* open = makeSlot();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->getControlAsImgNumber("<_imgNum>num"), nullptr);
    limited->setRestCount(open, kLimitedA);
    EXPECT_TRUE(buttonEnabled(open));
    EXPECT_FALSE(shown(open, "<_scene>off"));
    EXPECT_FALSE(shown(open, "<_scene>off2"));
    EXPECT_TRUE(effect(open, "<_layer>slotshop_eft"));
    EXPECT_TRUE(effect(open, "<_layer>goods_eft"));
    EXPECT_TRUE(shown(open, "<_imgNum>num"));
    // 4 in stock minus 1 sold.
    EXPECT_EQ(std::string(open->getControlAsImgNumber("<_imgNum>num")->getText().c_str()), "3");
    EXPECT_FALSE(shown(open, "<_scene>Available"));
    // Drawn again while still buyable: one effect, not two.
    limited->setSlodOutCheck(open, kLimitedA);
    int effects = 0;
    // Adds one for each child with the effect's tag, since the lookup by tag would find the first
    // one and miss a second.
    for (engine::Node* child : open->getControl("<_layer>slotshop_eft")->getChildren()) effects += child->getTag() == 159;
    EXPECT_EQ(effects, 1);

    // Sold out by everyone's purchases: mark "off", effects gone, the button disabled.
    storeList({row(1, kLimitedA, kNow - 10, kNow + 100, 4, 4), personal});
    limited->setRestCount(open, kLimitedA);
    EXPECT_FALSE(buttonEnabled(open));
    EXPECT_TRUE(shown(open, "<_scene>off"));
    EXPECT_FALSE(effect(open, "<_layer>slotshop_eft"));
    EXPECT_FALSE(effect(open, "<_layer>goods_eft"));
    EXPECT_EQ(std::string(open->getControlAsImgNumber("<_imgNum>num")->getText().c_str()), "0");

    // The player's own limit reached: mark "off2".
    buyCounts({{2, 0, 2, 0, 0}});
    CCZqUILayerEx* mine = makeSlot();
    ASSERT_NE(mine, nullptr);
    // Item B still has 9 - 3 = 6 in stock, so the disabled button comes from the player's two buys
    // against a limit of 2.
    limited->setRestCount(mine, kLimitedB);
    EXPECT_FALSE(shown(mine, "<_scene>off"));
    EXPECT_TRUE(shown(mine, "<_scene>off2"));
    EXPECT_FALSE(buttonEnabled(mine));

    // Unlimited stock: "Available" instead of a number.
    CCZqUILayerEx* unlimited = makeSlot();
    ASSERT_NE(unlimited, nullptr);
    // kPlain has no limited sale and its rest count is -1, which is shown as a word and not as a
    // number.
    limited->setRestCount(unlimited, kPlain);
    EXPECT_FALSE(shown(unlimited, "<_imgNum>num"));
    EXPECT_TRUE(shown(unlimited, "<_scene>Available"));

    // A free buy's waiting time, two digits each; hours past 99 grow.
    cStringTable::sharedClass()->setText("v61_gs0003", "free in ##Hour##:##Min##:##Sec##");
    cFreeBuy wait;
    wait.state = cFreeBuy::kWaiting;
    wait.hours = 1;
    wait.minutes = 2;
    wait.seconds = 5;
    // The finished text is returned and also written into the slot's event label, which the next
    // check reads.
    EXPECT_EQ(wait.updateNextTimeLayer(unlimited), "free in 01:02:05");
    EXPECT_EQ(std::string(unlimited->getControlAsCCZqFont("<text>event")->getText().c_str()), "free in 01:02:05");
    wait.hours = 100;
    EXPECT_EQ(wait.updateNextTimeLayer(unlimited), "free in 100:02:05");
}

}  // namespace
