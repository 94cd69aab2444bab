/*
 * Checks the shop side of the item manager by writing small binary tables into a content root,
 * loading them through mgr and comparing what the getters return. Records go in with
 * root.putRecords, a Load call turns them into lookups and running totals, and the assertions read
 * those back. Some steps depend on an earlier one: random box rates can be loaded once the item
 * list has set how many boxes exist, and the daily limits are built from global constants set
 * beforehand. Missing files are tested too, because some loaders fail on them while others succeed
 * and leave an empty table.
 */
#include <climits>
#include <cstring>
#include <list>
#include <string>

#include "ItemTablesTestSupport.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "support/ScopedRestore.h"

namespace {

using itemtest::item;

class ShopTablesTest : public itemtest::ItemTablesTest {
protected:
    // Gives the items ascending ids from 20001 and one box number each, then loads them as the
    // item list. Call it before LoadRandomBoxProbability or SetRandomBoxProbabilityFromDB, since
    // those refuse a box number beyond the count taken from this list.
    void putBoxItems(std::vector<int> boxNumbers) {
        std::vector<_ITEM_INFO> items;
        int id = 20001;
        for (int n : boxNumbers) {
            _ITEM_INFO i = item(id++, 1);
            i.randomBoxIndex = n;
            items.push_back(i);
        }
        putItems(items);
    }
    // After a load rateValue no longer holds the weight from the file but the running sum up to
    // that row, so weights 10 and 30 come back as 10 and 40.
    static std::vector<int> sums(const std::vector<RANDOM_BOX_INFO>& rows) {
        std::vector<int> out;
        for (const RANDOM_BOX_INFO& r : rows) out.push_back(r.rateValue);
        return out;
    }
};

ROULETTE_REWARD rouletteRow(int index, int probability) {
    ROULETTE_REWARD r = datatest::zeroed<ROULETTE_REWARD>();
    r.index = index;
    r.probability = probability;
    return r;
}

TEST_F(ShopTablesTest, RouletteDrawsTheFirstRowReachingTheDraw) {
    root.putRecords("Data/Roulette_3.dat", std::vector<ROULETTE_REWARD>{rouletteRow(1, 10), rouletteRow(2, 30), rouletteRow(3, 60)});
    ASSERT_TRUE(mgr.LoadRouletteProbability("Data/Roulette_3.dat", 3));
    // The weights 10, 30, 60 give the bounds 10, 40, 100, and a bound belongs to its own row: draw
    // 10 gives row 1, 11 gives row 2, 100 gives row 3 and 1 gives row 1 again.
    fixDraws({10, 11, 100, 1});
    // EXPECT_EQ takes its arguments by reference; the unary plus makes a temporary value, so no
    // reference to the record's field is formed. The same form is used for other record fields
    // below.
    EXPECT_EQ(+mgr.GetRouletter(3)->index, 1);
    EXPECT_EQ(+mgr.GetRouletter(3)->index, 2);
    EXPECT_EQ(+mgr.GetRouletter(3)->index, 3);
    EXPECT_EQ(+mgr.GetRouletter(3)->index, 1);
    // The draw runs from 1 to the total weight, both ends included. Starting at 0 would give the
    // first row one chance too many.
    EXPECT_EQ(drawRanges().back(), std::make_pair(1, 100));
    // Weights that pass 32 bits are refused whole; the roulette keeps what it had.
    root.putRecords("Data/Roulette_3.dat", std::vector<ROULETTE_REWARD>{rouletteRow(4, INT_MAX)});
    // INT_MAX fits a 32-bit int by itself, but not on top of the 100 already held for roulette 3.
    EXPECT_FALSE(mgr.LoadRouletteProbability("Data/Roulette_3.dat", 3));
    EXPECT_EQ(mgr.GetRouletteTotal(3), 100);
    // The second argument is a position counted from zero, not the row's index field: a row with
    // index 3 exists, yet position 3 is one past the three rows. A result here would mean the
    // refused row had been appended.
    EXPECT_EQ(mgr.GetRouletterReward(3, 3), nullptr);
}

TEST_F(ShopTablesTest, RandomBoxCountFollowsTheItemList) {
    EXPECT_EQ(mgr.GetMaxRandomBoxProbabilityIndex(), 0);
    putBoxItems({0, 3, 1});
    // The count is the highest box number plus one, not the number of items: 0, 3, 1 gives 4, so
    // that box 3 can index the vector of totals. Box 2 gets a slot although no item names it.
    EXPECT_EQ(mgr.GetMaxRandomBoxProbabilityIndex(), 4);
    EXPECT_EQ(mgr.GetRandomBoxProbabilityRateSumVector().size(), 4u);
    // A box number no table could be sized for is refused rather than allocated.
    RondelItemManager other;
    // A fresh manager is used so that the count of 4 above cannot hide the result. INT_MAX would
    // need INT_MAX + 1 slots, which overflows an int. The item list itself still loads; the box
    // count stays 0 and a message is logged.
    _ITEM_INFO huge = item(20001, 1);
    huge.randomBoxIndex = INT_MAX;
    root.putRecords("Data/ItemList.dat", std::vector<_ITEM_INFO>{huge});
    ASSERT_TRUE(other.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(other.GetMaxRandomBoxProbabilityIndex(), 0);
    EXPECT_TRUE(quiet.contains("out of range"));
}

TEST_F(ShopTablesTest, RandomBoxRatesFromFileServerAndRestore) {
    putBoxItems({0, 1});
    ASSERT_EQ(mgr.GetMaxRandomBoxProbabilityIndex(), 2);
    // The first value of a row is its weight, so box 1 ends with the sums 10 and 10 + 30 = 40, and
    // the last sum is also stored as the box total that the draw range depends on.
    root.putRecords("Data/RandomBoxProbability_1.dat", std::vector<RANDOM_BOX_INFO>{{10, 0, 1}, {30, 0, 2}});
    ASSERT_TRUE(mgr.LoadRandomBoxProbability(1, "Data/RandomBoxProbability_1.dat"));
    EXPECT_EQ(sums(mgr.GetRandomBoxProbabilityInfoMap().at(1)), (std::vector<int>{10, 40}));
    EXPECT_EQ(mgr.GetRandomBoxProbabilityRateSumVector()[1], 40);
    EXPECT_FALSE(mgr.LoadRandomBoxProbability(2, "Data/RandomBoxProbability_1.dat"));  // beyond the count
    EXPECT_FALSE(mgr.LoadRandomBoxProbability(-1, "Data/RandomBoxProbability_1.dat"));
    EXPECT_FALSE(mgr.LoadRandomBoxProbability(0, "Data/RandomBoxProbability_0.dat"));  // missing

    // Rates from the server replace those from the file: three weights of 5 become 5, 10, 15 with
    // a total of 15. An empty list and a box number beyond the count are refused.
    const std::list<RANDOM_BOX_INFO> server = {{5, 0, 1}, {5, 0, 2}, {5, 0, 3}};
    ASSERT_TRUE(mgr.SetRandomBoxProbabilityFromDB(1, server));
    EXPECT_EQ(sums(mgr.GetRandomBoxProbabilityInfoMap().at(1)), (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(mgr.GetRandomBoxProbabilityRateSumVector()[1], 15);
    EXPECT_FALSE(mgr.SetRandomBoxProbabilityFromDB(1, {}));
    EXPECT_FALSE(mgr.SetRandomBoxProbabilityFromDB(5, server));
    // Restore brings back the rates read from the file, and the total must go back with them. A
    // total left at 15 beside the sums 10 and 40 would make most of the second row unreachable.
    mgr.RestoreRandomboxProbability();
    EXPECT_EQ(sums(mgr.GetRandomBoxProbabilityInfoMap().at(1)), (std::vector<int>{10, 40}));
    EXPECT_EQ(mgr.GetRandomBoxProbabilityRateSumVector()[1], 40);

    // Loading a box that already has its rates keeps them and their total together.
    root.putRecords("Data/Other.dat", std::vector<RANDOM_BOX_INFO>{{99, 0, 1}});
    // The load reports success although the new row is ignored. If one of the two were replaced
    // without the other, the total would be 99 beside sums ending at 40.
    ASSERT_TRUE(mgr.LoadRandomBoxProbability(1, "Data/Other.dat"));
    EXPECT_EQ(sums(mgr.GetRandomBoxProbabilityInfoMap().at(1)), (std::vector<int>{10, 40}));
    EXPECT_EQ(mgr.GetRandomBoxProbabilityRateSumVector()[1], 40);
}

TEST_F(ShopTablesTest, MileageStoreSkipsInactiveRows) {
    auto row = [](int id, uint8_t active) {
        stMILEAGE_STORE m = datatest::zeroed<stMILEAGE_STORE>();
        m.StoreID = id;
        m.bActive = active;
        m.SellFromDT = 20260301120000LL;
        return m;
    };
    // Store id 2 appears twice, but both rows are inactive and are dropped before they can count
    // as duplicates. Two active rows with one id, as in the next file, make the load fail.
    root.putRecords("Data/MileageStore.dat", std::vector<stMILEAGE_STORE>{row(1, 1), row(2, 0), row(2, 0)});
    ASSERT_TRUE(mgr.LoadMileageStore("Data/MileageStore.dat"));
    ASSERT_NE(mgr.GetMileageStore(1), nullptr);
    // The start time is written as a decimal date-and-time number and must come back converted to
    // epoch time.
    EXPECT_EQ(+mgr.GetMileageStore(1)->SellFromDT, timeValueToEpoch(20260301120000LL));
    EXPECT_EQ(mgr.GetMileageStore(2), nullptr);
    root.putRecords("Data/MileageStore.dat", std::vector<stMILEAGE_STORE>{row(1, 1), row(1, 1)});
    EXPECT_FALSE(mgr.LoadMileageStore("Data/MileageStore.dat"));
    // A missing store file counts as a successful load of an empty table, so store 1 is gone
    // afterwards.
    EXPECT_TRUE(mgr.LoadMileageStore("Data/Missing.dat"));
    EXPECT_EQ(mgr.GetMileageStore(1), nullptr);  // emptied

    // Six values are too few and refuse the file. With eight, options 0 to 6 can be read, so
    // option 6 is 7, while index 7 gives -1 although the file holds an eighth value. Unlike the
    // store table, this one must exist.
    root.putRecords("Data/MileageOption.dat", std::vector<int32_t>{1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(mgr.LoadMileageOption("Data/MileageOption.dat"));
    root.putRecords("Data/MileageOption.dat", std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(mgr.LoadMileageOption("Data/MileageOption.dat"));
    EXPECT_EQ(mgr.GetMileageOption(6), 7);
    EXPECT_EQ(mgr.GetMileageOption(7), -1);
    EXPECT_FALSE(mgr.LoadMileageOption("Data/Missing.dat"));

    EXPECT_TRUE(mgr.LoadMileageGradeDiff("Data/Missing.dat"));
    // The values are taken in threes. Grade 0 gives 1 + 2 + 3 = 6 and grade 1 gives 4 + 5 + 6 =
    // 15, so the leading triple of zeros belongs to neither sum. Two values do not fill a triple
    // and are refused.
    root.putRecords("Data/MileageGradeDiff.dat", std::vector<int32_t>{0, 0, 0, 1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(mgr.LoadMileageGradeDiff("Data/MileageGradeDiff.dat"));
    EXPECT_EQ(mgr.GetMileageGradeDiffSum(0), 6);
    EXPECT_EQ(mgr.GetMileageGradeDiffSum(1), 15);
    root.putRecords("Data/MileageGradeDiff.dat", std::vector<int32_t>{0, 0});
    EXPECT_FALSE(mgr.LoadMileageGradeDiff("Data/MileageGradeDiff.dat"));
}

TEST_F(ShopTablesTest, ShopPackagesKeepOnlyStateOne) {
    // The last value is the state, and rows with 0 or 2 are dropped. Packages are keyed by
    // 200000000 plus the store index, so row 11 is found under 200000011 and not under 11.
    root.putRecords("Data/ShopPackage.dat", std::vector<_SHOP_PACKAGE>{{10, 0, 0, 0}, {11, 0, 0, 1}, {12, 0, 0, 2}});
    ASSERT_TRUE(mgr.LoadShopPackages("Data/ShopPackage.dat"));
    EXPECT_EQ(mgr.GetShopPackage(200000010), nullptr);
    ASSERT_NE(mgr.GetShopPackage(200000011), nullptr);
    EXPECT_EQ(+mgr.GetShopPackage(200000011)->iStoreIndex, 11);
    EXPECT_EQ(mgr.GetShopPackage(200000012), nullptr);
    EXPECT_EQ(mgr.GetShopPackage(11), nullptr);
}

TEST_F(ShopTablesTest, CubeTimesByRewardType) {
    auto cube = [](int id, int stock, int type) {
        _CUBE_DATA_INFO c = datatest::zeroed<_CUBE_DATA_INFO>();
        c.cubeID = id;
        c.cubeStockId = stock;
        c.cubeRewardType = type;
        return c;
    };
    // Cubes 1 and 2 share stock id 500 on purpose: the lookup by stock id must return the first of
    // them in the file.
    root.putRecords("Data/CubeData.dat", std::vector<_CUBE_DATA_INFO>{cube(1, 500, 1), cube(2, 500, 3), cube(3, 600, 2)});
    ASSERT_TRUE(mgr.LoadCubeDataInfo("Data/CubeData.dat"));
    // Names the four fields that matter here; the others stay 0.
    auto time = [](int index, int cube, int bonus, int percent) { return _CUBE_TIME_INFO{index, cube, 0, 0, bonus, 0, 0, percent}; };
    root.putRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{time(7, 1, 0, 30), time(8, 2, 1, 20), time(9, 1, 1, 50)});
    ASSERT_TRUE(mgr.LoadCubeTimeInfo("Data/CubeTime.dat"));
    EXPECT_EQ(+mgr.GetCubeDataInfo(500)->cubeID, 1);
    EXPECT_EQ(mgr.GetCubeDataInfo(700), nullptr);
    // Cube 1 has the time rows 7 and 9, and the one outside the bonus set is returned. The group
    // totals cover both: 30 + 50 = 80 per cent overall, of which 50 comes from the bonus row.
    EXPECT_EQ(+mgr.GetCubeTimeInfoWithCubeIndex(1)->Index, 7);
    EXPECT_EQ(mgr.GetCubeTimeInfoWithCubeIndex(2), nullptr);  // reward type 3
    EXPECT_EQ(mgr.GetCubeTimeInfoWithCubeIndex(3), nullptr);  // no time row
    EXPECT_EQ(+mgr.GetCubeTimeInfo(8)->cubuIndex, 2);
    EXPECT_EQ(mgr.GetCubeTimeGroup(1)->totalPercent, 80);
    EXPECT_EQ(mgr.GetCubeTimeGroup(1)->bonusPercent, 50);
    EXPECT_EQ(mgr.GetCubeTimeGroup(1)->cubeTimeVector.size(), 2u);

    // Three rows go in and two are held; the one that differs is the row whose last value is 0.
    root.putRecords("Data/CubeReward.dat", std::vector<CubeRewardInfo>{{4, 1, 100, 0, 5}, {4, 2, 101, 0, 0}, {4, 3, 102, 0, 1}});
    ASSERT_TRUE(mgr.LoadCubeReward("Data/CubeReward.dat"));
    EXPECT_EQ(mgr.GetCubeGroupReward().at(4).size(), 2u);
    // The older reward table is keyed by group and reward type together, and its weights add up to
    // 5 + 7 = 12.
    root.putRecords("Data/OldCubeReward.dat", std::vector<_CUBE_REWARD_INFO>{{4, 2, 100, 0, 5}, {4, 2, 101, 0, 7}});
    ASSERT_TRUE(mgr.LoadCubeRewardInfo("Data/OldCubeReward.dat"));
    EXPECT_EQ(mgr.GetCubeRewardGroup(4, 2)->totalPercent, 12);

    // The cube lookup checks the item type, so a dice item is not found although its id is in the
    // list.
    putItems({item(26001, ITEM_TYPE_CUBE), item(26002, ITEM_TYPE_DICE)});
    EXPECT_NE(mgr.GetCubeInfo(26001), nullptr);
    EXPECT_EQ(mgr.GetCubeInfo(26002), nullptr);
}

TEST_F(ShopTablesTest, InstantPricesAndDailyLimits) {
    EXPECT_EQ(mgr.GetInstantPriceInGame(2, 1), nullptr);
    // The two rows share their first value and differ in the second, so both values must be part
    // of the key or one row would hide the other.
    root.putRecords("Data/InstantPrice.dat", std::vector<INSTANT_PRICE_INFO>{{2, 1, 5, 6, 7, 8, 9, 10}, {2, 0, 1, 1, 1, 1, 1, 1}});
    ASSERT_TRUE(mgr.LoadInstantPriceInfo("Data/InstantPrice.dat"));
    EXPECT_EQ(+mgr.GetInstantPriceInGame(2, 1)->DoubleUID, 5);
    EXPECT_EQ(+mgr.GetInstantPriceInGame(2, 0)->DoubleUID, 1);
    EXPECT_EQ(mgr.GetGroupItemVector(1), nullptr);

    // These globals must be set before LoadDailyLimitBuyItem, which builds its table from them.
    // Each guard puts the old value back at the end of the scope, so other tests in the process do
    // not see the changed ids and limits.
    testsupport::ScopedRestore<decltype(STOCKID_CHAMPION_MODE_TICKET)> ticket(STOCKID_CHAMPION_MODE_TICKET, 70001);
    testsupport::ScopedRestore<decltype(MAX_BUY_CHAMPION_MODE_TICKET)> ticketMax(MAX_BUY_CHAMPION_MODE_TICKET, 3);
    testsupport::ScopedRestore<decltype(STOCKID_CHAMPION_MODE_TICKET_GOLD)> goldTicket(STOCKID_CHAMPION_MODE_TICKET_GOLD,
                                                                                        70002);
    testsupport::ScopedRestore<decltype(MAX_BUY_CHAMPION_MODE_TICKET_GOLD)> goldTicketMax(MAX_BUY_CHAMPION_MODE_TICKET_GOLD, 5);
    EXPECT_EQ(mgr.GetDailyLimitBuyItem(70001), nullptr);
    ASSERT_TRUE(mgr.LoadDailyLimitBuyItem());
    EXPECT_EQ(mgr.GetDailyLimitBuyItem(70001)->limitedCount, 3);
    EXPECT_EQ(mgr.GetDailyLimitBuyItem(70002)->uid, 1);

    _NEW_PIECE_STORE store = datatest::zeroed<_NEW_PIECE_STORE>();
    store.iStore_Index = 12;
    // 2 to the power 40 does not fit 32 bits; a price cut to an int anywhere on the way would come
    // back as 0.
    store.iStore_Price = 1LL << 40;
    root.putRecords("Data/StoreList.dat", std::vector<_NEW_PIECE_STORE>{store});
    ASSERT_TRUE(mgr.LoadPieceStoreList("Data/StoreList.dat"));
    EXPECT_EQ(+mgr.GetPieceStore(12)->iStore_Price, 1LL << 40);
    EXPECT_TRUE(mgr.LoadPieceStoreList("Data/Missing.dat"));
    EXPECT_EQ(mgr.GetPieceStore(12), nullptr);  // emptied first
}

TEST_F(ShopTablesTest, ClearEmptiesEveryFamily) {
    putBoxItems({0});
    ASSERT_EQ(mgr.GetMaxRandomBoxProbabilityIndex(), 1);
    // The tables are filled first, since empty results after Clear would otherwise prove nothing.
    root.putRecords("Data/RandomBoxProbability_0.dat", std::vector<RANDOM_BOX_INFO>{{10, 0, 1}});
    ASSERT_TRUE(mgr.LoadRandomBoxProbability(0, "Data/RandomBoxProbability_0.dat"));
    root.putRecords("Data/Reselling.dat", std::vector<RESELLING_PRICE>{{{10, 20, 30, 40, 50, 60}, {}}});
    ASSERT_TRUE(mgr.LoadReSelling("Data/Reselling.dat"));
    mgr.Clear();
    EXPECT_TRUE(mgr.GetRandomBoxProbabilityInfoMap().empty());
    EXPECT_TRUE(mgr.GetRandomBoxProbabilityRateSumVector().empty());
    EXPECT_EQ(mgr.GetReSellingPrice(0, 1), 0);
    // Restore copies the saved file rates back, so a saved copy that survived Clear would bring
    // box 0 back to life here.
    mgr.RestoreRandomboxProbability();  // the saved copy is gone too
    EXPECT_TRUE(mgr.GetRandomBoxProbabilityInfoMap().empty());
}

}  // namespace
