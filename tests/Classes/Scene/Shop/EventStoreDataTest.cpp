/*
 * Checks three kinds of shop data: buy counts looked up by sequence number, the wish index of the
 * piece shop, and the row the package shop picks for an item. Each test fills a shared object,
 * reads it back through its getters and then empties it or changes the state it depends on. Those
 * objects outlive a single test and the fixture adds no reset of its own, so a new test has to set
 * the state it reads.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "model/Account/cGlobal.h"

namespace {

// A packed field copied out: no reference may bind to it.
template <typename T>
T Val(T v) {
    return v;
}

struct EventStoreData : ::testing::Test {
};

TEST_F(EventStoreData, BuyCountsOfBothStoresAreOverwrittenBySeqAndEmptiedApart) {
    cEventStoreData* data = cEventStoreData::sharedClass();
    EVENT_STORE_BUY_COUNT ev{};
    ev.eventStoreSeq = 10;
    ev.BuyCount = 1;
    data->AddEventStoreBuyCount(ev);
    // The second add with seq 10 replaces the first: counts 1 and then 4 read back as 4, not 5.
    ev.BuyCount = 4;
    data->AddEventStoreBuyCount(ev);
    // The mileage record uses the same seq 10 with count 7, so a container shared by both stores
    // would show up as a wrong 4 or 7 below.
    BUY_ITEM_FOR_STORETYPE mileage{2, 10, 0, 7};
    data->AddMileageStoreBuyCount(mileage);

    EVENT_STORE_BUY_COUNT got{};
    ASSERT_TRUE(data->GetEventStoreBuyCount(10, got));
    EXPECT_EQ(Val(got.BuyCount), 4);
    BUY_ITEM_FOR_STORETYPE gotMileage{};
    ASSERT_TRUE(data->GetMileageStoreBuyCount(10, gotMileage));
    EXPECT_EQ(Val(gotMileage.iBuyCount), 7);

    // An absent seq: false, the record zeroed with the seq asked for.
    got.BuyCount = 99;
    EXPECT_FALSE(data->GetEventStoreBuyCount(11, got));
    EXPECT_EQ(Val(got.BuyCount), 0);
    EXPECT_EQ(Val(got.eventStoreSeq), 11);

    data->InitEventStoreBuyCount();
    EXPECT_FALSE(data->GetEventStoreBuyCount(10, got));
    EXPECT_TRUE(data->GetMileageStoreBuyCount(10, gotMileage));
    // Put back after the clearing above, so that the next check proves Init itself empties the
    // event counts too.
    data->AddEventStoreBuyCount(ev);
    data->Init();
    EXPECT_FALSE(data->GetEventStoreBuyCount(10, got));
    EXPECT_FALSE(data->GetMileageStoreBuyCount(10, gotMileage));
}

TEST_F(EventStoreData, PieceShopInitForgetsTheWish) {
    cNewPieceShop* shop = cNewPieceShop::sharedClass();
    shop->setShopPieceZzimIndex(12);
    shop->Init();
    EXPECT_EQ(shop->getShopPieceZzimIndex(), 0);
}

TEST_F(EventStoreData, PackageShopAnswersCurrentRowsAndTheOpenHiddenShopsRows) {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t now = 1700000000;
    // A fixed clock makes the window limits exact to the second. The lambda needs no capture
    // because now is a constant.
    g->setDeviceClock([] { return now; });
    auto row = [](int item, int64_t start, int64_t end, int product, int hidden, int mark) {
        _EVENT_STORE_INFO r;
        std::memset(&r, 0, sizeof(r));
        r.iteminfoUID = item;
        r.start_DateTime = start;
        r.end_DateTime = end;
        r.ProductType = product;
        r.HiddenIDX = hidden;
        r.EventStoreDataUID = mark;
        return r;
    };
    cPackageShop* shop = cPackageShop::sharedClass();
    // All three rows carry item 5 and the current one stands last, so a lookup that took the first
    // match would answer mark 1 or 2 instead of 3. The first row shows that the end time is
    // exclusive.
    shop->GetPackageItemVector() = {row(5, now - 9, now, 0, -1, 1),        // ends now: not current
                                    row(5, now - 9, now - 1, 3, 2, 2),     // hidden shop 2, sale over
                                    row(5, now - 9, now + 9, 0, -1, 3)};
    const _EVENT_STORE_INFO* found = shop->getEventStoreInfo(5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<int>(found->EventStoreDataUID), 3);
    g->setHiddenProductIndex(2);  // the hidden shop is open: its row answers whatever its window
    found = shop->getEventStoreInfo(5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<int>(found->EventStoreDataUID), 2);
    EXPECT_EQ(shop->getEventStoreInfo(6), nullptr);
}

}  // namespace
