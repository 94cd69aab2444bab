#include <gtest/gtest.h>

#include "Scene/Shop/cEventStoreData.h"
#include "Scene/Shop/cNewPieceShop.h"

namespace {

// A packed field copied out: no reference may bind to it.
template <typename T>
T Val(T v) {
    return v;
}

struct EventStoreData : ::testing::Test {
    void TearDown() override {
        cEventStoreData::purgeSharedClassNull();
        cNewPieceShop::purgeSharedClass();
    }
};

TEST_F(EventStoreData, BuyCountsOfBothStoresAreOverwrittenBySeqAndEmptiedApart) {
    cEventStoreData* data = cEventStoreData::sharedClass();
    EVENT_STORE_BUY_COUNT ev{};
    ev.eventStoreSeq = 10;
    ev.BuyCount = 1;
    data->AddEventStoreBuyCount(ev);
    ev.BuyCount = 4;
    data->AddEventStoreBuyCount(ev);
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
    data->AddEventStoreBuyCount(ev);
    int before = data->getInitCount();
    data->Init();
    EXPECT_EQ(data->getInitCount(), before + 1);
    EXPECT_FALSE(data->GetEventStoreBuyCount(10, got));
    EXPECT_FALSE(data->GetMileageStoreBuyCount(10, gotMileage));
}

TEST_F(EventStoreData, PieceShopInitForgetsTheWish) {
    cNewPieceShop* shop = cNewPieceShop::sharedClass();
    shop->setShopPieceZzimIndex(12);
    shop->Init();
    EXPECT_EQ(shop->getShopPieceZzimIndex(), 0);
    EXPECT_GT(shop->getInitStamp(), 0);
}

}  // namespace
