// The event badges of the new-mark manager and the collection check run when the inventory is
// initialised.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "OptionStoreFixture.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/CNewSignManager.h"
#include "Util/Data/EventTableRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "engine/Log.h"

namespace {

class NewSignManager : public ::testing::Test {
protected:
    void SetUp() override {
        signs = CNewSignManager::sharedClass();
        signs->setStore(&store);
    }
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        CNewSignManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
    }
    optiontest::MemoryStore store;
    CNewSignManager* signs = nullptr;
};

TEST_F(NewSignManager, EventSequencesSetTheBadgeUntilSavedAndIgnoreNonPositiveOnes) {
    signs->SavePlayEvent(false, 0);
    signs->SavePlayEvent(false, -3);
    EXPECT_FALSE(signs->getNewPlayEvent());
    EXPECT_EQ(store.writes, 0);

    signs->SavePlayEvent(false, 41);  // nothing seen yet (-1)
    EXPECT_TRUE(signs->getNewPlayEvent());
    EXPECT_EQ(store.writes, 0);
    signs->SavePlayEvent(true, 41);
    EXPECT_FALSE(signs->getNewPlayEvent());
    EXPECT_EQ(store.values["Play_Event_Seq"], "41");
    EXPECT_EQ(store.flushes, 1);
    signs->setNewPlayEvent(true);
    signs->SavePlayEvent(false, 41);  // the stored one: the badge clears
    EXPECT_FALSE(signs->getNewPlayEvent());

    signs->SaveCharacterEvent(true, 7);
    signs->SaveLuckyItemEvent(false, 9);
    EXPECT_EQ(store.values["Character_Event_Seq"], "7");
    EXPECT_FALSE(signs->getNewCharacterEvent());
    EXPECT_TRUE(signs->getNewLuckyItemEvent());
    EXPECT_EQ(store.values.count("Luckyitem_Event_Seq"), 0u);
}

TEST_F(NewSignManager, InventoryInitComparesTheHighestSwitchedOnCollectionOfEachKind) {
    datatest::ContentRoot root;
    engine::ScopedLogCapture quiet;
    auto collection = [](int id, int type, int onoff) {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = type;
        r.onoff = onoff;
        return r;
    };
    root.putRecords("Data/NewCollection.dat",
                    std::vector<NEW_COLLECTION_INFO>{collection(3, 1, 1), collection(8, 1, 0), collection(5, 1, 1),
                                                     collection(4, 2, 1)});
    RondelItemManager items;
    ASSERT_TRUE(items.LoadNewCollection("Data/NewCollection.dat"));
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    store.values["Character_Event_Seq"] = "5";  // collection 8 is switched off: 5 is the highest
    store.values["Luckyitem_Event_Seq"] = "2";
    signs->setNewCharacterEvent(true);
    signs->InitNewEvent();
    EXPECT_FALSE(signs->getNewCharacterEvent());
    EXPECT_TRUE(signs->getNewLuckyItemEvent());
    EXPECT_EQ(store.values["Luckyitem_Event_Seq"], "2");  // only compared, never stored here
}

}  // namespace
