// The inventory's shop views: the limited-sale tab, sale records seen from a shop tab, the
// piece-store reset time and the card skin mix step.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ShopFrame.h"

namespace {

_ITEM_INFO itemRow(int id, int category, int displayOrder, int type = 0, int character = 0) {
    _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
    r.itemInfoUID = id;
    r.category = category;
    r.displayOrder = displayOrder;
    r.itemType = type;
    r.characterType = character;
    return r;
}

_EVENT_STORE_INFO sale(int itemId, int64_t start, int64_t end, int maxCount = 5, int sold = 0) {
    _EVENT_STORE_INFO r;
    std::memset(&r, 0, sizeof(r));
    r.iteminfoUID = itemId;
    r.start_DateTime = start;
    r.end_DateTime = end;
    r.limitSellMaxCount = maxCount;
    r.limitSellCount = sold;
    r.HiddenIDX = -1;
    return r;
}

class InventoryShop : public ::testing::Test {
protected:
    void SetUp() override {
        g = cGlobal::sharedClass();
        g->setDeviceClock([this] { return now; });
        inv = g->getInventory();
    }
    void TearDown() override {
        inv->setRondelItemManager(nullptr);
    }
    void loadItems(const std::vector<_ITEM_INFO>& rows) {
        root.putRecords("Data/ItemList.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        inv->setRondelItemManager(&items);
    }
    datatest::ContentRoot root;
    RondelItemManager items;
    cGlobal* g = nullptr;
    cInventory* inv = nullptr;
    int64_t now = 1700000000;
    engine::ScopedLogCapture quiet;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(InventoryShop, LimitedSaleTakesOnlyCategorySixteenRowsAndKeepsThoseSellingNow) {
    loadItems({itemRow(10, 16, 3), itemRow(11, 16, 1), itemRow(12, 5, 2), itemRow(13, 16, 3)});
    cShopLimitedSell* shop = cShopLimitedSell::sharedClass();
    EXPECT_FALSE(shop->checkLimitedSell(sale(12, now - 10, now + 10)));     // not a limited-sale item
    EXPECT_FALSE(shop->checkLimitedSell(sale(10, now - 10, now + 10, 0)));  // no stock limit: not a limited sale
    EXPECT_FALSE(shop->checkLimitedSell(sale(99, now - 10, now + 10)));     // no item row
    EXPECT_TRUE(shop->checkLimitedSell(sale(11, now, now)));                // taken, but its sale has ended
    EXPECT_EQ(shop->getRestCount(11), -1) << "nothing kept";
    EXPECT_TRUE(shop->checkLimitedSell(sale(10, now - 10, now + 10, 5, 1)));
    EXPECT_TRUE(shop->checkLimitedSell(sale(10, now - 10, now + 50, 5, 7)));  // the same item: overwritten
    EXPECT_TRUE(shop->checkLimitedSell(sale(13, now - 10, now + 20, -1)));
    EXPECT_TRUE(shop->checkLimitedSell(sale(11, now - 10, now + 30)));
    ASSERT_NE(shop->getEventStoreInfo(13), nullptr) << "the unlimited row is kept too";
    EXPECT_EQ(shop->getRestCount(10), 0);  // more sold than stocked: never below 0
    EXPECT_EQ(shop->getRestCount(13), -1);
    EXPECT_EQ(shop->getRestCount(11), 5);
    EXPECT_EQ(shop->getRestCount(77), -1);

    shop->initDisplayItemList();
    now += 50;
    EXPECT_TRUE(shop->isOn()) << "on until the latest end, now + 50";
    now += 1;
    EXPECT_FALSE(shop->isOn());
    now -= 51;
    EXPECT_TRUE(shop->isOn());
    // One row per display order, the first row offered wins (item 10 over 13 at order 3).
    std::vector<const _ITEM_INFO*> shown;
    inv->GetShopItemListForDisplayShop(16, shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->itemInfoUID, 11);
    EXPECT_EQ(shown[1]->itemInfoUID, 10);

    now += 40;  // item 11 and 13 have ended
    EXPECT_EQ(shop->getEventStoreInfo(11), nullptr);
    ASSERT_NE(shop->getEventStoreInfo(10), nullptr);
    shop->initDisplayItemList();
    EXPECT_EQ(shop->getItemList().size(), 1u);
    now += 20;
    EXPECT_FALSE(shop->isOn());
    shop->Init();
    EXPECT_EQ(shop->getRestCount(11), -1) << "Init empties the rows";
    now -= 60;
    EXPECT_FALSE(shop->isOn()) << "Init forgets the sale's end";
}

TEST_F(InventoryShop, SaleRecordOfAnItemDependsOnTheShopTab) {
    loadItems({itemRow(20, 16, 1), itemRow(21, 15, 1)});
    _EVENT_STORE_INFO package = sale(20, now - 10, now + 10);
    package.EventStoreDataUID = 1;
    cPackageShop::sharedClass()->GetPackageItemVector().push_back(package);
    _EVENT_STORE_INFO limited = sale(20, now - 10, now + 10);
    limited.EventStoreDataUID = 2;
    ASSERT_TRUE(cShopLimitedSell::sharedClass()->checkLimitedSell(limited));
    _EVENT_STORE_INFO stored = sale(20, now - 10, now + 10);
    stored.EventStoreDataUID = 3;
    inv->AddEventStoreInfo(&stored);

    struct Case {
        int tab;
        int source;
    } cases[] = {{2, 1}, {4, 2}, {-2, 1}, {0, 3}, {1, 3}, {3, 3}};
    for (const Case& c : cases) {
        const _EVENT_STORE_INFO* r = cEventStoreInfo::getEventStoreInfo(20, c.tab);
        ASSERT_NE(r, nullptr) << c.tab;
        EXPECT_EQ(static_cast<int>(r->EventStoreDataUID), c.source) << c.tab;
    }
    // Tab -2 falls through to the limited-sale shop and then the inventory.
    cPackageShop::sharedClass()->GetPackageItemVector().clear();
    EXPECT_EQ(static_cast<int>(cEventStoreInfo::getEventStoreInfo(20, -2)->EventStoreDataUID), 2);
    cShopLimitedSell::sharedClass()->Init();
    EXPECT_EQ(static_cast<int>(cEventStoreInfo::getEventStoreInfo(20, -2)->EventStoreDataUID), 3);
    EXPECT_EQ(cEventStoreInfo::getEventStoreInfo(20, 4), nullptr);
    EXPECT_EQ(cEventStoreInfo::getEventStoreInfo(21, 0), nullptr);
}

TEST_F(InventoryShop, PieceStoreResetTimeFollowsTheCycleWithinTheSale) {
    struct Case {
        int kind;
        int64_t start, end, cycle;
        int64_t want;
    } cases[] = {
        {3, now - 100, now + 100, 60, -2},
        {4, now - 100, now - 1, 60, -4},
        {4, now - 100, now + 100, 60, now + 20},   // 100 s into the sale: the second cycle ends at 120
        {4, now - 120, now + 100, 60, now + 60},   // exactly on a reset: the next one
        {4, now - 100, now + 20, 60, -3},          // the next reset would fall on the end
        {4, now - 5, now + 100, 0, now + 1},       // a cycle of 0 counts as 1 second
    };
    for (const Case& c : cases) {
        cNewPieceEventStoreInfo entry(c.kind, c.start, c.end, c.cycle);
        EXPECT_EQ(inv->GetPieceItemResetTime(&entry), c.want) << c.kind << " " << c.start - now << " " << c.cycle;
    }
    EXPECT_EQ(inv->GetPieceItemResetTime(nullptr), -1);
}

TEST_F(InventoryShop, CardMixStepAdvancesWhileTheSkinListHasWeightsAndSkipsCreateTypes) {
    EXPECT_EQ(inv->findMaxItemGradeTypeByCardMIX(), 0);  // no item table
    loadItems({itemRow(1, 0, 0, 2, 100), itemRow(2, 0, 0, 2, 200), itemRow(3, 0, 0, 3, 300), itemRow(4, 0, 0, 2, 400)});
    // The file's own weights (kept as running sums down the list): type 100 in columns 1 and 2,
    // type 200 (a create type, skipped) in every column, type 400 in columns 3 and 5 only.
    std::vector<CHARACTER_SKIN_RATE> skin = {
        {100, 0, {0, 5, 5, 0, 0, 0}},
        {200, 1, {1, 1, 1, 1, 1, 1}},
        {400, 0, {0, 0, 0, 3, 0, 8}},
    };
    root.putRecords("Data/GetCardSkinMix.dat", skin);
    ASSERT_TRUE(items.LoadCharacterCardSkinMix("Data/GetCardSkinMix.dat"));
    EXPECT_TRUE(g->GetCardSkinMixCheck(100, 1));
    EXPECT_FALSE(g->GetCardSkinMixCheck(100, 3));
    EXPECT_FALSE(g->GetCardSkinMixCheck(100, 6));
    EXPECT_EQ(g->GetCardSkinMixCreateType(200), 1);
    EXPECT_EQ(g->GetCardSkinMixCreateType(999), 0);
    // Type 100 takes n to 2; type 400 adds column 3 but not 4: n stays 3.
    EXPECT_EQ(inv->findMaxItemGradeTypeByCardMIX(), 3);
}

class LobbyScene : public cSceneBase {
public:
    static LobbyScene* make() {
        auto* scene = new LobbyScene();
        scene->init();
        scene->autorelease();
        return scene;
    }

private:
    LobbyScene() : cSceneBase(SCENE_LOBBY) {}
};

TEST_F(InventoryShop, AnOpenItemShopFiltersPackagesAndRedrawsOnNewBuyCounts) {
    loadItems({itemRow(30, 15, 2), itemRow(31, 15, 1), itemRow(32, 15, 3)});
    // Three ticket-less packages with package records; 31 sells no more, 32 only in the piece shop.
    root.putRecords("Data/EventStoreClient.dat", std::vector<SHOP_PACKAGE_ITEM>{datatest::zeroed<SHOP_PACKAGE_ITEM>()});
    gDataFileMan = cDataFileManager::sharedClass();
    gDataFileMan->clearData();
    ASSERT_TRUE(gDataFileMan->LoadEventStoreClient("Data/EventStoreClient.dat"));
    auto package = [this](int item, int64_t end) {
        _EVENT_STORE_INFO r = sale(item, now - 10, end);
        r.EventStoreDataUID = 0;
        return r;
    };
    cPackageShop::sharedClass()->GetPackageItemVector() = {package(30, now + 10), package(31, now - 1), package(32, now - 1)};
    cNewPieceShop::sharedClass()->setNewPieceEventStoreInfo(32, cNewPieceEventStoreInfo(4, now - 5, now + 5, 0));

    std::vector<const _ITEM_INFO*> shown;
    inv->GetShopItemListForDisplayShop(15, shown);
    EXPECT_EQ(shown.size(), 3u);  // no shop open: every package with a record

    cSceneManager* scenes = cSceneManager::sharedClass();
    LobbyScene* lobby = LobbyScene::make();
    scenes->AddScene(lobby);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    shop->setTabInfo(2, 1);
    lobby->addChild(shop, 0, 156);
    shown.clear();
    inv->GetShopItemListForDisplayShop(15, shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->itemInfoUID, 30);
    EXPECT_EQ(shown[1]->itemInfoUID, 32);

    // The package tab hides the tab line: a line shown again tells whether the shop was redrawn.
    engine::Node* line = shop->getControl("<scene>line");
    ASSERT_NE(line, nullptr);
    line->setVisible(true);
    EVENT_STORE_BUY_COUNT count{};
    count.eventStoreSeq = 5;
    inv->UpdateEventStoreBuyCount(&count);
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(shop->getTabInfo(), std::make_pair(2, 1));
    line->setVisible(true);
    inv->AddEventStoreBuyCount(count);  // only the update redraws
    EXPECT_TRUE(line->isVisible());

    shop->removeFromParent();
}

}  // namespace
