/*
 * Writes continent and region rows as table files, loads them through the item tables, and then
 * gives the shared tour manager its start state. SetUp runs in a fixed order: the base fixture
 * first, then items, rows, options and texts, and Init last, so that Init finds all of them in
 * place. The row vectors stay members, so a test can change a row and call putTables again.
 * Options and events reach the code under test through the base fixture's inventory object, which
 * holds a pointer to this fixture's own option data until TearDown.
 */
#pragma once
// A fresh client state with small world tour tables: continents 1 and 2 (and the final reward
// row 1000), regions 101..103 on continent 1 and 201 on continent 2, the world tour options
// and the texts the tour writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "model/WorldTour/WorldTourRecords.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/MissionTableRecords.h"
#include "ui/Text/cStringTable.h"

namespace worldtourtest {

class WorldTourTables : public accounttest::AccountTables {
protected:
    static constexpr int kFinalItem = 9101;  // a character card
    static constexpr int kPlainItem = 9102;

    void SetUp() override {
        AccountTables::SetUp();
        putItems({itemRow(kFinalItem, 2, 7), itemRow(kPlainItem, 1, 0)});
        continents = {continent(1, "ct_1", 100, 200), continent(2, "ct_2", 400, 200),
                      continent(WORLD_TOUR_FINAL_REWARD_KEY, "ct_final", 0, 0)};
        // Index 2 is the final reward row. Both ordinary continents keep item id 0 from the zeroed
        // record.
        continents[2].ConquestRewardItemUID = kFinalItem;
        // The second argument numbers regions within their continent, so it starts again at 1 for
        // continent 2.
        regions = {region(1, 1, "rg_a", 0, 0), region(1, 2, "rg_b", 100, 100), region(1, 3, "rg_c", 250, 30),
                   region(2, 1, "rg_d", 10, 10)};
        putTables();
        setOptions({{206, 3}, {207, 180}, {208, 10}, {209, 40}, {210, 2}, {211, 30}});
        cStringTable::sharedClass()->setEntries({{"v57_1341", "##Hour##:##Min##:##Sec##"},
                                                 {"v57_1329", "##HourValue## h"},
                                                 {"v57_1347", "##HourValue## h ##MinValue## m"},
                                                 {"v58_1194", "##YY##.##MM##.##DD##-##ENDYY##.##ENDMM##.##ENDDD##"},
                                                 {"ct_1", "Asia"}, {"ct_2", "Europe"}, {"rg_a", "Seoul"},
                                                 {"rg_b", "Tokyo"}, {"rg_c", "Beijing"}, {"rg_d", "Paris"}});
        tour = cWorldTourDataManager::sharedClass();
        tour->Init();
    }
    void TearDown() override {
        // The option data is a member of this fixture, so the pointer is withdrawn before the base
        // teardown and before the member is destroyed.
        inv->setGlobalDataManager(nullptr);
        AccountTables::TearDown();
    }

    static _WORLD_TOUR_CONTINENT continent(int idx, const char* name, int x, int y) {
        _WORLD_TOUR_CONTINENT r{};
        r.ContinentIdx = idx;
        std::snprintf(r.ContinentNameKey, sizeof r.ContinentNameKey, "%s", name);
        r.XPos = x;
        r.YPos = y;
        // Continent 1 alone carries the flag, while region() sets it on every region.
        r.TutorialFlag = idx == 1 ? 1 : 0;
        std::snprintf(r.ConquestRewardMsg, sizeof r.ConquestRewardMsg, "%s", "-1");
        return r;
    }
    static _WORLD_TOUR_REGION region(int c, int n, const char* name, int x, int y) {
        _WORLD_TOUR_REGION r{};
        r.ContinentIdx = c;
        r.RegionIdx = n;
        std::snprintf(r.RegionNameKey, sizeof r.RegionNameKey, "%s", name);
        r.XPos = x;
        r.YPos = y;
        r.RewardItemUID = kPlainItem;
        r.TutorialFlag = 1;
        return r;
    }
    // Must stay void, because ASSERT_TRUE returns from the function without a value.
    void putTables() {
        root.putRecords("Data/WorldTour_Continents.dat", continents);
        root.putRecords("Data/WorldTour_Regions.dat", regions);
        ASSERT_TRUE(items->LoadWorldTourContinents("Data/WorldTour_Continents.dat"));
        ASSERT_TRUE(items->LoadWorldTourRegions("Data/WorldTour_Regions.dat"));
    }
    // Replaces the whole option table and does not merge: indexes not listed become 0. For example
    // {206, 3} stores 3 at all[206]. Indexes must lie within 0..kOptionCount-1, as the write is
    // unchecked.
    void setOptions(const std::vector<std::pair<int, int64_t>>& values) {
        std::vector<int64_t> all(GlobalDataManager::kOptionCount, 0);
        for (const auto& v : values) all[static_cast<size_t>(v.first)] = v.second;
        root.putRecords("Data/Option.dat", all);
        root.putRecords("Data/SeedCfg.dat", std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, 0}));
        std::vector<stOption_Group> groups;
        for (int c = 0; c < 142; ++c) groups.push_back({1, static_cast<int16_t>(c), 0});
        root.putRecords("Data/Option_Group.dat", groups);
        // A null answer means that the load succeeded.
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"), nullptr);
        inv->setGlobalDataManager(&global);
    }
    // Only the given times and state differ between events; the kind is fixed to the world tour
    // and the remaining fields are zero.
    void addEvent(int64_t seq, int64_t start, int64_t end, int state = 1) {
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = seq;
        e.KIND = EVENT_KIND_WORLD_TOUR;
        e.STATE = state;
        e.START_DATETIME = start;
        e.END_DATETIME = end;
        inv->AddEventInfo(&e);
    }
    static WORLD_TOUR_INFO record(int key, int state, int64_t landing = 0) { return WORLD_TOUR_INFO{key, state, landing}; }

    std::vector<_WORLD_TOUR_CONTINENT> continents;
    std::vector<_WORLD_TOUR_REGION> regions;
    GlobalDataManager global;
    cWorldTourDataManager* tour = nullptr;
};

}  // namespace worldtourtest
