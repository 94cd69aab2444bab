// The enabled-map lists, map texts, the random map and the channel entry rules.
#include <cstdlib>

#include "AccountTablesFixture.h"
#include "model/Account/CEnableMapInfo.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/cStringTable.h"
#include "support/ScopedRestore.h"

namespace {

using accounttest::AccountTables;

// Builds one display row through its raw bytes: kind at 0, display order at 8, name key at 12,
// icon at 44 and escape card key at 124. The key "0" stands for no text, so a row made without a
// name has an empty map name.
_stMapDisplayInfo display(int kind, int order, const char* name = "0") {
    _stMapDisplayInfo r = datatest::zeroed<_stMapDisplayInfo>();
    std::memcpy(r.raw, &kind, 4);
    std::memcpy(r.raw + 8, &order, 4);
    std::snprintf(reinterpret_cast<char*>(r.raw + 12), 16, "%s", name);
    std::snprintf(reinterpret_cast<char*>(r.raw + 44), 16, "icon_%d", kind);
    std::snprintf(reinterpret_cast<char*>(r.raw + 124), 16, "0");
    return r;
}

// Reduces a map list to its kinds in list order, so that one comparison checks both content and
// sorting.
std::vector<int> kinds(const std::vector<_stMapEnable>& list) {
    std::vector<int> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(e.kind);
    return out;
}

TEST(RingArrayIdx, WrapsEitherWay) {
    // A negative index counts back from the end: -11 in a ring of 5 leaves -1, which becomes 4. An
    // exact multiple such as -10 gives 0, and a ring of zero or negative size answers 0 instead of
    // dividing by it.
    const struct {
        int i, n, want;
    } cases[] = {{-1, 5, 4}, {12, 5, 2}, {3, 0, 0}, {-10, 5, 0}, {-11, 5, 4}, {4, 5, 4}, {5, 5, 0}, {0, -3, 0}};
    for (const auto& c : cases) EXPECT_EQ(GetRingArrayIdx(c.i, c.n), c.want) << c.i << " " << c.n;
}

TEST(EnableMapInfo, AddingKeepsRotationOrderAndSkipsMapThree) {
    CEnableMapInfo maps;
    // Map 3 is dropped on adding, so even the full list stays empty.
    maps.AddMap(3, 1);
    EXPECT_TRUE(maps.getMapList().empty());
    // Map 18 enters the full list but not the selectable one, so CanSelectMap stays false until
    // map 7 is added.
    maps.AddMap(18, 1);
    EXPECT_EQ(kinds(maps.getMapList()), std::vector<int>{18});
    EXPECT_TRUE(maps.getSelectableMapList().empty());
    EXPECT_FALSE(maps.CanSelectMap());
    maps.AddMap(7, 1);
    EXPECT_TRUE(maps.CanSelectMap());
    maps.AddMap(5, 2);
    maps.AddMap(9, 0);
    maps.AddMap(2, 1);
    // Inactive first, then by kind; 18 last. The selectable list keeps adding order.
    EXPECT_EQ(kinds(maps.getMapList()), (std::vector<int>{9, 2, 5, 7, 18}));
    EXPECT_EQ(kinds(maps.getSelectableMapList()), (std::vector<int>{7, 5, 9, 2}));
    EXPECT_EQ(maps.getUnActiveMapList(), std::vector<int>{9});
    EXPECT_TRUE(maps.IsActive(5));
    EXPECT_FALSE(maps.IsActive(9));
    EXPECT_FALSE(maps.IsActive(4));
    // The index counts in the sorted list {9, 2, 5, 7, 18}, not in adding order, where 7 came
    // second.
    EXPECT_EQ(maps.FindIdx(7), 3);
    // Stepping follows the sorted list and wraps at both ends: one past 18, the last, is 9, and
    // one before 9 is 18. A kind that is not listed, such as 4, answers 0.
    EXPECT_EQ(maps.GetNextMapKind(18, 1), 9);
    EXPECT_EQ(maps.GetNextMapKind(9, -1), 18);
    EXPECT_EQ(maps.GetNextMapKind(2, 1), 5);
    EXPECT_EQ(maps.GetNextMapKind(4, 1), 0);
    maps.Clear();
    EXPECT_TRUE(maps.getMapList().empty());
    EXPECT_EQ(maps.getCounter(), 0);
}

TEST(EnableMapInfo, RandomMapNeedsAnActiveMapOtherThanEighteen) {
    CEnableMapInfo maps;
    // Neither entry can be drawn: 18 is barred from the random choice and 4 is out of its rotation
    // day. The answer is then 0, not one of the listed kinds.
    maps._addMap(18, eMAP_ROTATION_IN_DAY);
    maps._addMap(4, eMAP_ROTATION_NO_DAY);
    EXPECT_EQ(maps.GetRandomMapKind(), 0);
    maps._addMap(6, eMAP_ROTATION_DISABLE);
    // The fixed seed makes the drand48 family repeat its sequence in each run. With 6 as the sole
    // candidate all twenty draws must give it, which also shows that eMAP_ROTATION_DISABLE does
    // not bar a map.
    srand48(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(maps.GetRandomMapKind(), 6);
    CEnableMapInfo one;
    one._addMap(6, eMAP_ROTATION_IN_DAY);
    EXPECT_EQ(one.GetRandomMapKind(), 0);  // fewer than two entries
}

// Adds a small string table to the account tables. "s2259" and "s1891" supply the general match
// and escape texts that the tests expect for maps without a text of their own.
class MapChoice : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        gStrTable = cStringTable::sharedClass();
        gStrTable->setEntries({{"name_5", "Five"}, {"s2259", "Any map"}, {"s1891", "Escape"},
                               {"v66_1044", "Macau"}});
    }
    void TearDown() override {
        gStrTable = nullptr;
        AccountTables::TearDown();
    }
    // Writes the rows as the display file and loads them through the shared file manager. A failed
    // ASSERT_TRUE returns from this helper only, so the calling test is marked as failed but runs
    // on.
    void putDisplays(const std::vector<_stMapDisplayInfo>& rows) {
        root.putRecords("Data/MapDisplayInfo.dat", rows);
        ASSERT_TRUE(gDataFileMan->LoadMapDisplayInfoData("Data/MapDisplayInfo.dat"));
    }
};

TEST_F(MapChoice, DisplayOrderAndTheAIMapList) {
    // The rows are given out of order on purpose. Sorted by display order they read 18 (5), 1
    // (10), 8 (20), 5 (30), and the selectable list is the same without 18.
    putDisplays({display(5, 30, "name_5"), display(1, 10), display(8, 20), display(18, 5)});
    CEnableMapInfo* maps = g->getEnableMapInfo();
    maps->settingForAIMode();
    EXPECT_EQ(kinds(maps->getMapList()), (std::vector<int>{18, 1, 8, 5}));
    EXPECT_EQ(kinds(maps->getSelectableMapList()), (std::vector<int>{1, 8, 5}));

    CEnableMapInfo mixed;
    mixed._addMap(2, eMAP_ROTATION_IN_DAY);  // no display record
    mixed._addMap(5, eMAP_ROTATION_NO_DAY);
    mixed._addMap(8, eMAP_ROTATION_IN_DAY);
    // _addMap alone is followed here by an explicit _sort before the order is checked. Map 2 has
    // no display row and still keeps a place, after 8 and before 5.
    mixed._sort();
    EXPECT_EQ(kinds(mixed.getMapList()), (std::vector<int>{8, 2, 5}));

    EXPECT_EQ(g->getMapNameString(5), "Five");
    EXPECT_EQ(g->getMapNameString(1), "");   // key "0"
    EXPECT_EQ(g->getMapNameString(19), "");  // past the named maps
    EXPECT_EQ(g->getMapInfoStringForMatch(5), "Any map");
    EXPECT_EQ(g->getMapIconSceneName(8), "icon_8");
    // Map 4 has no display row, so its icon falls back to map_1.
    EXPECT_EQ(g->getMapIconSceneName(4), "map_1");
    EXPECT_EQ(g->getMapScrollIconSceneName(5), "Map_02_World");
    EXPECT_EQ(g->getEscapeIslandCardSceneName(5), "ChanceCard_1");
    // Map 20 has no row either, and its card shows the general text "s1891".
    EXPECT_EQ(g->getMapEscapeIslandCardString(20), "Escape");

    // With false the stored choice comes back as it is. With true 18 must not come back, and ten
    // calls are made because a single one could miss it by chance.
    g->setSelectMapKind(18);
    EXPECT_EQ(g->getSelectMapKind(false), 18);
    for (int i = 0; i < 10; ++i) EXPECT_NE(g->getSelectMapKind(true), 18);
}

TEST_F(MapChoice, TicketRulesUseTheEntranceCostRecord) {
    // Three ticket items cover the price cases: 100 in gold, 50 in coins through currencyType 2,
    // and one without a price.
    _ITEM_INFO paid = itemRow(70, 13);
    paid.sellPrice = 100.0;
    _ITEM_INFO coinTicket = itemRow(71, 13);
    coinTicket.sellPrice = 50.0;
    coinTicket.currencyType = 2;
    _ITEM_INFO freeTicket = itemRow(72, 13);
    putItems({paid, coinTicket, freeTicket});
    GlobalDataManager data;
    // In each row the first number is the class, the second matches the bool argument of the
    // checks, the third is the ticket item and the fourth tells whether a ticket is asked for.
    // Item 999 in the last row is not in the item table.
    root.putRecords("Data/ClassEntranceCost.dat",
                    std::vector<AUTO_MATCH_CLASS_ENTER_COST>{{1, 0, 70, 1, 1}, {2, 0, 71, 1, 0}, {3, 0, 70, 1, 0},
                                                             {4, 0, 72, 1, 0}, {0, 0, 70, 0, 1}, {5, 1, 999, 1, 0}});
    ASSERT_TRUE(data.LoadAutoMatchClassEnterCostData("Data/ClassEntranceCost.dat"));
    // The inventory gets a pointer to a local object, so it is detached again before the test
    // ends.
    inv->setGlobalDataManager(&data);

    // Both gold parts count together: 60 + 40 is exactly the price of 100, and 41 in the second
    // part brings the sum to 101.
    me()->Gold = 60;
    me()->Gold_P = 40;
    EXPECT_FALSE(g->CheckBuyTicket(1, false));  // gold equal to the price is not enough
    me()->Gold_P = 41;
    EXPECT_TRUE(g->CheckBuyTicket(1, false));
    me()->Coin = 50;
    me()->Coin_P = 0;
    EXPECT_TRUE(g->CheckBuyTicket(2, false));  // coins equal to a coin price are
    me()->Coin = 49;
    me()->Coin_P = 100;
    EXPECT_FALSE(g->CheckBuyTicket(2, false));  // the _P part does not count
    EXPECT_TRUE(g->CheckBuyTicket(5, true));     // no item row for the ticket
    EXPECT_FALSE(g->CheckBuyTicket(6, false));   // no cost record

    EXPECT_FALSE(g->CheckHaveTicket(1, false));
    // One held ticket is enough for class 1, which was refused just before with none.
    me()->BusinessTicketCount = 1;
    EXPECT_TRUE(g->CheckHaveTicket(1, false));
    EXPECT_TRUE(g->CheckHaveTicket(3, false));  // class 3 needs no ticket
    EXPECT_TRUE(g->CheckHaveTicket(4, false));  // a free ticket is bought on the spot
    EXPECT_TRUE(g->CheckHaveTicket(0, false));  // tickets off for the class
    EXPECT_FALSE(g->CheckHaveTicket(6, false));

    me()->sPoint = 0;
    me()->sPoint_P = 0;
    EXPECT_FALSE(g->CheckPlaySPoint(1, false));  // class 0's record asks for clovers
    me()->sPoint_P = 1;
    EXPECT_TRUE(g->CheckPlaySPoint(1, false));
    EXPECT_TRUE(g->CheckPowder(0));
    EXPECT_FALSE(g->CheckPowder(1));
    inv->setGlobalDataManager(nullptr);
    // With no global data attached the cost record can't be found, so the ticket still held no
    // longer helps.
    EXPECT_FALSE(g->CheckHaveTicket(1, false));
}

TEST_F(MapChoice, InstantItemsChampionTicketsAndShopTabs) {
    // The second number is the item type that selects the counter: 9 the dice boosters, 16 the
    // friend play tickets, 46 the champion tickets. Type 5 has no counter and 84 has no row, so
    // neither is ever at its maximum.
    putItems({itemRow(80, 9), itemRow(81, 16), itemRow(82, 46), itemRow(83, 5)});
    // The maxima are globals shared by all tests, so the guards set small values here and put the
    // old ones back on leaving.
    testsupport::ScopedRestore<decltype(MAX_INSTANT_ITEM)> instantMax(MAX_INSTANT_ITEM, 3);
    testsupport::ScopedRestore<decltype(MAX_CHANGE_FRIEND_PLAY_TICKET)> friendTicketMax(MAX_CHANGE_FRIEND_PLAY_TICKET, 2);
    me()->DiceBoosterCount = 2;
    EXPECT_FALSE(g->CheckInstantItemMaxCount(80));
    me()->DiceBoosterCount = 3;
    EXPECT_TRUE(g->CheckInstantItemMaxCount(80));
    me()->friendPlayTicketCount = 2;
    EXPECT_TRUE(g->CheckInstantItemMaxCount(81));
    // Both champion ticket counters are added: 1 + 1 stays under the maximum of 3, and 1 + 2
    // reaches it.
    me()->iChampionTicketCount = 1;
    me()->iChampionTicketCount_Gold = 1;
    EXPECT_FALSE(g->CheckInstantItemMaxCount(82));
    me()->iChampionTicketCount_Gold = 2;
    EXPECT_TRUE(g->CheckInstantItemMaxCount(82));
    EXPECT_FALSE(g->CheckInstantItemMaxCount(83));
    EXPECT_FALSE(g->CheckInstantItemMaxCount(84));

    EXPECT_FALSE(g->CheckBuyChampionTicket(48));
    EXPECT_EQ(g->GetChannelSeedName(1), "Macau");
    EXPECT_EQ(g->GetChannelSeedName(3), "");
    // An unlisted kind falls back to a tab of its shop: 0 in shops 0 and 1, but 1 in shop 3. Shops
    // 2 and 9 answer 0.
    const struct {
        int shop, kind, tab;
    } tabs[] = {{0, 0, 4}, {0, 1, 5}, {0, 2, 0}, {1, 2, 8}, {1, 5, 0}, {3, 0, 1}, {3, 2, 3}, {3, 7, 1}, {2, 0, 0}, {9, 1, 0}};
    for (const auto& t : tabs) EXPECT_EQ(cGlobal::GetShopSubTab(t.shop, t.kind), t.tab) << t.shop << "/" << t.kind;
}

TEST_F(MapChoice, MatchingPercentTakesThisWeeksRankAfterEnoughPlays) {
    // This week gives 30 of 120, or 25 percent, while last week's 1 of 3 would give about 33, so
    // the result shows which week was used.
    g->setMyCurrentAllRank(30);
    g->setMyCurrentAllRankTotalUser(120);
    g->setMyLastWeekAllRank(1);
    g->setMyLastWeekAllRankTotalUser(3);
    g->setMywinNum(0);
    g->setMyloseNum(0);
    // Without option data the threshold is -1: any play count is above it.
    EXPECT_EQ(g->GetAutoMatchingPercent(), 25);
    // With no ranked users there is nothing to divide by, and the answer is 100.
    g->setMyCurrentAllRankTotalUser(0);
    EXPECT_EQ(g->GetAutoMatchingPercent(), 100);
    EXPECT_EQ(g->GetCurrentWeekPlayCount(), 0);
    // The vector starts with two entries to show that the call empties it when there are no dates.
    std::vector<AUTO_MATCH_DATE> out(2);
    EXPECT_EQ(g->GetCurrentAutoMatchDateInDay(out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(g->CheckAutoMatchOn());
}

}  // namespace
