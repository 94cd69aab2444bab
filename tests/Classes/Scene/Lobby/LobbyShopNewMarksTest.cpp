// The shop pages' new marks are read again whenever the store's entries or its limited sales
// arrive.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "model/Account/cInventory.h"
#include "model/CNewSignManager.h"
#include "model/Data/ItemRecords.h"

namespace {

using lobbynotice::LobbyNoticeTest;
using lobbypanel::put;

constexpr int kOnSale = 7301;

// The marks come from the shared CNewSignManager, the item table and the inventory's store
// entries. SetUp prepares the first two, and each test supplies the entry in its own way and then
// looks at page 0.
class ShopNewMarksTest : public LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        CNewSignManager::purgeSharedClass();
        std::vector<_ITEM_INFO> rows(1);
        std::memset(rows.data(), 0, sizeof(_ITEM_INFO));
        rows[0].itemInfoUID = kOnSale;
        rows[0].category = 0;  // the first shop page
        rows[0].isOnSale = 1;
        extra.write("Data/ItemList.dat",
                    std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_ITEM_INFO)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        inventory = g->getInventory();
        savedItems = inventory->getRondelItemManager();
        // The previous table went into savedItems one line earlier. Swapping the two lines would
        // save this fixture's own table as the one to put back.
        inventory->setRondelItemManager(&items);
    }
    void TearDown() override {
        LobbyNoticeTest::TearDown();
    }
    static _EVENT_STORE_INFO entry() {
        _EVENT_STORE_INFO e{};
        e.eventStoreSeq = 21;
        e.iteminfoUID = kOnSale;
        // The sale window runs from 10 seconds before kNow to 4321 seconds after it, so the entry
        // counts as on sale at kNow.
        e.start_DateTime = kNow - 10;
        e.end_DateTime = kNow + 4321;
        return e;
    }
    static const std::vector<int32_t>& firstPage() { return CNewSignManager::sharedClass()->shopPage(0); }
};

TEST_F(ShopNewMarksTest, TheEventStoreMarksAnItemWhoseEndIsUnseen) {
    enterLobby();
    ASSERT_TRUE(firstPage().empty());
    const _EVENT_STORE_INFO e = entry();
    std::vector<char> body;
    put<int32_t>(body, 0, 1);
    put(body, 4, e);
    receive(4234, body);
    ASSERT_EQ(firstPage().size(), 1u);
    EXPECT_EQ(firstPage()[0], kOnSale);
}

TEST_F(ShopNewMarksTest, LimitedSalesReadTheMarksAgain) {
    enterLobby();
    const _EVENT_STORE_INFO e = entry();
    inventory->AddEventStoreInfo(&e);
    // Adding the entry straight to the inventory marks nothing, so the mark found below can only
    // come from message 8195, even though that message carries zero sales.
    ASSERT_TRUE(firstPage().empty());
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    receive(8195, body);
    ASSERT_EQ(firstPage().size(), 1u);
    EXPECT_EQ(firstPage()[0], kOnSale);
}

TEST_F(ShopNewMarksTest, ABrokenLimitedSalesListChangesNoMark) {
    enterLobby();
    const _EVENT_STORE_INFO e = entry();
    inventory->AddEventStoreInfo(&e);
    std::vector<char> body;
    put<int32_t>(body, 0, 3);  // claims three entries, holds none
    receive(8195, body);
    // The inventory already holds an entry that a reread would mark, so an empty page shows that
    // the broken list stopped before the reread.
    EXPECT_TRUE(firstPage().empty());
}

}  // namespace
