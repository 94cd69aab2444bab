/*
 * Exercises the item, roulette, buff and furniture tables of a client-side item manager through
 * real files. A test builds zeroed records, writes them under a temporary content root, has the
 * manager load them by relative path and then checks its lookups. The file must be written before
 * the load that reads it, and loading the item list also pulls in the roulette table that a
 * roulette item names by number. The default-item test also depends on options held by the global
 * data-file manager, not by the manager under test.
 */
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/Log.h"

namespace {

// Starts from a zeroed record, so fields not passed here, such as rouletteProbability and
// iFurnitureID, are 0 until a test sets them. A plain type 1 row loads without any further table.
_ITEM_INFO item(int id, int type = 1, int character = 0, int64_t duration = 0, int exp = 0) {
    _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
    r.itemInfoUID = id;
    r.itemType = type;
    r.characterType = character;
    r.duration = duration;
    r.rewardSPointEXP = exp;
    return r;
}

class RondelItemManagerTest : public ::testing::Test {
protected:
    // The data-file manager is shared between tests, unlike root and mgr, which are new for each
    // one; clearing it here gives every test the same start.
    void SetUp() override {
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->clearData();
    }
    datatest::ContentRoot root;
    RondelItemManagerClient mgr;
};

// All cases go through one manager and one path, each overwriting the previous file. The third
// case therefore also shows that two refused loads do not block a later good one.
TEST_F(RondelItemManagerTest, ItemListFailureRules) {
    struct Case {
        const char* why;
        std::vector<_ITEM_INFO> rows;
        bool ok;
    } cases[] = {
        {"two rows share an id", {item(20001), item(20001)}, false},
        {"a negative duration", {item(20001), item(20002, 1, 0, -1)}, false},
        {"duration 0 is fine", {item(20001, 1, 0, 0)}, true},
        {"a roulette without its table", {item(20003, ITEM_TYPE_ROULETTE)}, false},
    };
    for (const Case& c : cases) {
        root.putRecords("Data/ItemList.dat", c.rows);
        EXPECT_EQ(mgr.LoadItemInfoList("Data/ItemList.dat"), c.ok) << c.why;
    }
}

// Each row's probability is replaced by the sum up to and including it: 10, 0, 5 become 10, 10,
// 15. The last row thus equals the total, and index 3 is past the end.
TEST_F(RondelItemManagerTest, RouletteTablesHoldRunningSums) {
    _ITEM_INFO roulette = item(20003, ITEM_TYPE_ROULETTE);
    roulette.rouletteProbability = 7;
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat", {roulette});
    std::vector<ROULETTE_REWARD> rows(3, datatest::zeroed<ROULETTE_REWARD>());
    rows[0].probability = 10;
    rows[1].probability = 0;
    rows[2].probability = 5;
    // The 7 in the file name matches rouletteProbability above; the item list load finds the table
    // by that number.
    root.putRecords("ServerData/RouletteProbability_7.dat", rows);
    ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(mgr.GetRouletteTotal(7), 15);
    EXPECT_EQ(mgr.GetRouletterReward(7, 2)->probability, 15);
    EXPECT_EQ(mgr.GetRouletterReward(7, 3), nullptr);
    ASSERT_NE(mgr.GetRouletter(7), nullptr);
    EXPECT_EQ(mgr.GetRouletter(8), nullptr);
}

// The weights 5 and -5 sum to 0. The item list still loads, but the table answers like a missing
// one: total 0, no draw and no row even at index 0.
TEST_F(RondelItemManagerTest, RouletteWithoutWeightYieldsNoRow) {
    _ITEM_INFO roulette = item(20003, ITEM_TYPE_ROULETTE);
    roulette.rouletteProbability = 4;
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat", {roulette});
    std::vector<ROULETTE_REWARD> rows(2, datatest::zeroed<ROULETTE_REWARD>());
    rows[0].probability = 5;
    rows[1].probability = -5;
    root.putRecords("ServerData/RouletteProbability_4.dat", rows);
    ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(mgr.GetRouletteTotal(4), 0);
    EXPECT_EQ(mgr.GetRouletter(4), nullptr);
    EXPECT_EQ(mgr.GetRouletterReward(4, 0), nullptr);
}

// Both rows belong to character 9 and the larger id comes first in the file, so 5001 wins by its
// id and not by its position.
TEST_F(RondelItemManagerTest, CharacterIndexKeepsTheSmallerIdAndFollowsModifications) {
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat",
                                {item(5002, ITEM_TYPE_CHARACTERCARD, 9, 0, 2), item(5001, ITEM_TYPE_CURRENCY, 9, 0, 1)});
    ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    // Held by reference, so the checks below see the index change along with the item map after a
    // modification and after the restore.
    const auto& index = mgr.GetCharacterTypeToItemInfoMap();
    ASSERT_EQ(index.count(9), 1u);
    EXPECT_EQ(index.at(9).itemInfoUID, 5001);
    // Pairs of item id and new rewardSPointEXP. Id 4242 is not in the list, and its entry does not
    // disturb the others.
    mgr.SetItemModifyInfo({{5001, 30}, {5001, 99}, {4242, 5}});
    EXPECT_EQ(mgr.GetItemInfoMap().at(5001).rewardSPointEXP, 30);  // a repeated id keeps its first value
    EXPECT_EQ(index.at(9).rewardSPointEXP, 30);
    // Brings back the loaded value 1, in the index as well as in the map.
    mgr.RestoreItemModifyInfo();
    EXPECT_EQ(mgr.GetItemInfoMap().at(5001).rewardSPointEXP, 1);
    EXPECT_EQ(index.at(9).rewardSPointEXP, 1);
}

// The fallback serves ids missing from the table: 65000 gets the item set with 55, and 70000 the
// one set with 54. An id that is present, such as 20500, answers itself. Id 10000 stays null
// although the file has a row for it.
TEST_F(RondelItemManagerTest, ClientFallsBackToDefaultItemsOnlyWhenSwitchedOn) {
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat", {item(10000), item(60500), item(20500)});
    ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    gDataFileMan->setClientOption(20500, 54);
    gDataFileMan->setClientOption(60500, 55);
    EXPECT_EQ(mgr.GetItemInfo(10000), nullptr);  // ids up to 10000 are never items
    EXPECT_EQ(mgr.GetItemInfo(65000), nullptr);
    mgr.SetUseDefaultItem(true);
    EXPECT_EQ(mgr.GetItemInfo(10000), nullptr);
    EXPECT_EQ(mgr.GetItemInfo(65000)->itemInfoUID, 60500);
    EXPECT_EQ(mgr.GetItemInfo(70000)->itemInfoUID, 20500);
    EXPECT_EQ(mgr.GetItemInfo(20500)->itemInfoUID, 20500);
}

// Type 1 is a percentage rounded down: 15% of 1000 is 150, and 15% of 7 is 1.05, giving 1. Type 3
// multiplies, here past the 32-bit range, so the amount must stay 64-bit. Type 2 gives its value
// whatever the amount, and an unknown id gives -1.
TEST_F(RondelItemManagerTest, BuffValuesByValueType) {
    auto buff = [](int id, int valueType, int value) {
        _BUFF_SYSTEM_DATA_INFO b = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
        b.BuffCD = id;
        b.BuffValueType = valueType;
        b.BuffValue = value;
        return b;
    };
    root.putRecords<_BUFF_SYSTEM_DATA_INFO>("Data/BuffTable.dat", {buff(1, 1, 15), buff(2, 3, 4), buff(3, 2, 77)});
    ASSERT_TRUE(mgr.LoadBuffTable("Data/BuffTable.dat"));
    struct { int id; int64_t amount, expected; } cases[] = {
        {1, 1000, 150}, {1, 7, 1}, {2, 5000000000LL, 20000000000LL}, {3, 9, 77}, {4, 9, -1},
    };
    for (auto& c : cases) EXPECT_EQ(mgr.GetBuffTypeToValue(c.id, c.amount), c.expected) << c.id << " " << c.amount;
}

TEST_F(RondelItemManagerTest, FurnitureGroupsAndStockIds) {
    auto furniture = [](int id) {
        FAMILY_FURNITURE_INFO f = datatest::zeroed<FAMILY_FURNITURE_INFO>();
        f.iFurnitureID = id;
        return f;
    };
    root.putRecords<FAMILY_FURNITURE_INFO>("Data/FamilyFurniture.dat", {furniture(2999), furniture(3000), furniture(3999), furniture(4000)});
    ASSERT_TRUE(mgr.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat"));
    // Group 3 covers ids 3000 to 3999; the neighbours 2999 and 4000 check both edges.
    auto list = mgr.getFurnitureList(3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].iFurnitureID, 3000);
    EXPECT_EQ(list[1].iFurnitureID, 3999);
    _ITEM_INFO a = item(20001), b = item(20002), c = item(20003);
    a.iFurnitureID = 3000;
    c.iFurnitureID = 3000;
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat", {a, b, c});
    ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    // The first argument is the item id to search from: from 0 the first match is 20001, from
    // 20002 it is 20003. Furniture that no item carries gives 0.
    EXPECT_EQ(mgr.GetFurnitureToStockID(0, 3000), 20001);
    EXPECT_EQ(mgr.GetFurnitureToStockID(20002, 3000), 20003);
    EXPECT_EQ(mgr.GetFurnitureToStockID(0, 5000), 0);
}

// 0x7ffffff0 + 0xf is exactly 0x7fffffff, the largest int, and adding 0 keeps it there, so table 7
// loads. With 1 in the last row the sum no longer fits, and table 8 is refused.
TEST_F(RondelItemManagerTest, ARouletteWhoseRunningSumPassesTheIntRangeIsRefused) {
    _ITEM_INFO roulette = item(20003, ITEM_TYPE_ROULETTE);
    roulette.rouletteProbability = 7;
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat", {roulette});
    std::vector<ROULETTE_REWARD> rows(3, datatest::zeroed<ROULETTE_REWARD>());
    rows[0].probability = 0x7ffffff0;
    rows[1].probability = 0xf;
    rows[2].probability = 0;
    root.putRecords("ServerData/RouletteProbability_7.dat", rows);
    ASSERT_TRUE(mgr.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(mgr.GetRouletteTotal(7), 0x7fffffff);
    rows[2].probability = 1;
    root.putRecords("ServerData/RouletteProbability_8.dat", rows);
    // Capturing starts right before the refused load, so the single line counted below comes from
    // that load.
    engine::ScopedLogCapture log;
    EXPECT_FALSE(mgr.LoadRouletteProbability("ServerData/RouletteProbability_8.dat", 8));
    EXPECT_EQ(log.lines(), 1) << log.text();
    EXPECT_TRUE(log.contains("RouletteProbability_8.dat")) << log.text();
    EXPECT_EQ(mgr.GetRouletteTotal(8), 0);
    EXPECT_EQ(mgr.GetRouletter(8), nullptr);
    EXPECT_EQ(mgr.GetRouletterReward(8, 0), nullptr);
    // A refused roulette table also fails the item list that refers to it.
    roulette.rouletteProbability = 8;
    root.putRecords<_ITEM_INFO>("Data/ItemList.dat", {roulette});
    EXPECT_FALSE(mgr.LoadItemInfoList("Data/ItemList.dat"));
}

}  // namespace
