// The reward texts of the client state (event-store rewards, level-ups, win streaks) over small
// item, lucky-item store, icon and dictionary tables, the free-charge count of the board tables and
// the squares' colours that the board tables' load brings.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AccountTablesFixture.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "ui/Text/cStringTable.h"
#include "screens/InGame/cInGameHelper.h"
#include "support/ScopedRestore.h"

namespace {

using accounttest::AccountTables;

class RewardTexts : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        _ITEM_INFO nine = itemRow(9, 3);
        std::snprintf(nine.itemNameIndex, sizeof nine.itemNameIndex, "%s", "n9");
        _ITEM_INFO twelve = itemRow(12, 3);
        std::snprintf(twelve.itemNameIndex, sizeof twelve.itemNameIndex, "%s", "n12");
        putItems({nine, twelve});
        // Store 40 sells skill 900 (named by its icon), 41 skill 901 (no name anywhere), 42 skill
        // 902 (named by its dictionary row only).
        std::vector<_SKILL_STORE_INFO> stores;
        for (int i = 0; i < 3; ++i) {
            _SKILL_STORE_INFO s = datatest::zeroed<_SKILL_STORE_INFO>();
            s.storeIndex = 40 + i;
            s.skillUID = 900 + i;
            stores.push_back(s);
        }
        root.putRecords("Data/SkillStoreList.dat", stores);
        ASSERT_TRUE(skills->LoadSkillStoreList("Data/SkillStoreList.dat"));
        root.putRecords("Data/IconInfo.dat", std::vector<_IconInfo>{icon(1, 900, "ic900"), icon(2, 2, "icdia"),
                                                                     icon(2, 5, "icgold"), icon(2, 3, "iclv")});
        ASSERT_TRUE(gDataFileMan->LoadIconInfo("Data/IconInfo.dat"));
        _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
        const int32_t id = 902;
        d.id = id;
        std::snprintf(d.nameKey, sizeof d.nameKey, "%s", "d902");
        root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{d});
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
        gStrTable = cStringTable::sharedClass();
        gStrTable->setEntries({{"n9", "Nine"},
                               {"n12", "Twelve"},
                               {"ic900", "Lucky"},
                               {"d902", "Dict"},
                               {"icdia", "##COMMA_AMOUNT## dia"},
                               {"icgold", "##COMMA_AMOUNT## gold"},
                               {"iclv", "##AMOUNT## coins (##COMMA_AMOUNT##)"}});
    }
    void TearDown() override {
        inv->setGlobalDataManager(nullptr);
        g->ClearRgnInfo();
        gStrTable = nullptr;
        AccountTables::TearDown();
    }
    static _IconInfo icon(int kind, int id, const char* nameKey) {
        _IconInfo r = datatest::zeroed<_IconInfo>();
        r.kind = kind;
        r.id = id;
        std::snprintf(r.nameKey, sizeof r.nameKey, "%s", nameKey);
        return r;
    }
    // The board tables with the given levels and a free-charge interval in minutes.
    void putBoardTables(const std::vector<stLevelTableInfo>& levels, int intervalMinutes) {
        root.putRecords("Data/Option.dat", std::vector<int64_t>(258, 0));
        std::vector<stOption_Group> groups;
        groups.reserve(142);
        for (int i = 0; i < 142; ++i) groups.push_back({1, static_cast<int16_t>(i), 0});
        root.putRecords("Data/Option_Group.dat", groups);
        root.putRecords("Data/SeedCfg.dat", std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, 0}));
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"),
                  nullptr);
        std::vector<stGoldenKeyInfo> keys(44, datatest::zeroed<stGoldenKeyInfo>());
        for (int i = 0; i < 44; ++i) keys[i].iType = i;  // one chance card of each type
        root.putRecords("Data/GoldenKey.dat", keys);
        stFreeChargeInfo free = {{0, 0, 0, 0}, intervalMinutes, {0, 0}};
        root.putRecords<stFreeChargeInfo>("Data/FreeTicket.dat", {free});
        root.putRecords("Data/PlayerLv.dat", levels);
        inv->setGlobalDataManager(&global);
        g->LoadRgnInfo();
        ASSERT_NE(g->getRgnInfo(), nullptr) << quiet.text();
    }
    static stLevelTableInfo level(int icon, int amount, int first, int second, int store) {
        stLevelTableInfo r = datatest::zeroed<stLevelTableInfo>();
        r.iRewardIcon = icon;
        r.iRewardCount = amount;
        const int32_t ids[3] = {first, second, store};
        std::memcpy(r.cReward, ids, sizeof ids);
        return r;
    }
    static _EVENT_STORE_INFO rewards(const std::vector<int>& ids) {
        _EVENT_STORE_INFO r = datatest::zeroed<_EVENT_STORE_INFO>();
        for (size_t i = 0; i < ids.size() && i < 10; ++i) {
            r.rewardItemInfoUID[i] = ids[i];
            r.rewardItemCount[i] = 1;
        }
        return r;
    }

    GlobalDataManager global;
    testsupport::ScopedRestore<decltype(MAX_PLAYER_LEVEL)> savedMaxLevel{MAX_PLAYER_LEVEL};
};

TEST_F(RewardTexts, EventStoreRewardsNameItemsAndLuckyItemsWithThreeSpaces) {
    const struct {
        std::vector<int> ids;
        const char* text;
    } cases[] = {
        {{9, 12}, "Nine   Twelve"},
        {{9, 40, 12}, "Nine   Lucky   Twelve"},
        {{42}, "Dict"},
        // A nameless lucky item adds nothing but still counts: the reward before it keeps its separator.
        {{9, 41}, "Nine   "},
        {{41, 9}, "Nine"},
    };
    for (const auto& c : cases) {
        _EVENT_STORE_INFO r = rewards(c.ids);
        EXPECT_EQ(cEventStoreInfo::getRewardItemText(&r), c.text) << c.ids.size();
    }
    // A reward without a count is named but not counted in n: the separator is left out after the
    // n-th reward with an id, not after the last name.
    _EVENT_STORE_INFO r = rewards({9, 12});
    r.rewardItemCount[1] = 0;
    EXPECT_EQ(cEventStoreInfo::getRewardItemText(&r), "NineTwelve   ");
    EXPECT_EQ(cEventStoreInfo::getRewardItemText(nullptr), "");
}

TEST_F(RewardTexts, LuckyItemStoreNamesPreferTheIconRow) {
    EXPECT_EQ(g->GetSkillNameFromSkillStoreList(40), "Lucky");
    EXPECT_EQ(g->GetSkillNameFromSkillStoreList(42), "Dict");
    EXPECT_EQ(g->GetSkillNameFromSkillStoreList(41), "");
    EXPECT_EQ(g->GetSkillNameFromSkillStoreList(77), "");
}

TEST_F(RewardTexts, LevelUpRewardJoinsAmountItemsAndLuckyItemWithCommas) {
    putBoardTables({level(3, 1500, 9, 12, 40), level(3, 0, 0, 12, 41), level(99, 5, 0, 0, 42),
                    level(3, 0, 0, 0, 0)},
                   30);
    EXPECT_EQ(g->GetLevelUpItemText(1), "1500 coins (1,500), Nine, Twelve, Lucky");
    EXPECT_EQ(g->GetLevelUpItemText(2), "Twelve");  // no amount, a nameless lucky item
    EXPECT_EQ(g->GetLevelUpItemText(3), "Dict");    // an icon the table lacks shows no amount
    EXPECT_EQ(g->GetLevelUpItemText(4), "");
    EXPECT_EQ(g->GetLevelUpItemText(5), "");        // no such row
    EXPECT_EQ(g->GetLevelUpItemText(0), "");
}

TEST_F(RewardTexts, StreakRewardPutsEachPartOnItsOwnLine) {
    _CONWIN_MODE_STOCK_REWARD reward = datatest::zeroed<_CONWIN_MODE_STOCK_REWARD>();
    reward.rewardDia = 30;
    reward.rewardGold = 2000;
    const int32_t ids[3] = {40, 9, 12};
    std::memcpy(reward.reserved12, ids, sizeof ids);
    EXPECT_EQ(g->GetConWinModeStockRewardText(reward), "30 dia\n2000 gold\nLucky\nNine\nTwelve");
    reward.rewardDia = 0;
    const int32_t some[3] = {41, 0, 12};
    std::memcpy(reward.reserved12, some, sizeof some);
    EXPECT_EQ(g->GetConWinModeStockRewardText(reward), "2000 gold\nTwelve");
    reward.rewardGold = 0;
    const int32_t onlyItem[3] = {0, 9, 0};
    std::memcpy(reward.reserved12, onlyItem, sizeof onlyItem);
    EXPECT_EQ(g->GetConWinModeStockRewardText(reward), "Nine");  // no line break before the first part
}

TEST_F(RewardTexts, FreeChargesCountWholeIntervalsUpToFive) {
    EXPECT_EQ(g->GetFreeChargeCount(), 0);  // no board tables yet
    EXPECT_EQ(g->GetFreeChargeLeftTime(), 0);
    putBoardTables({level(0, 0, 0, 0, 0)}, 30);  // 30 minutes: 1,800 s
    const int64_t last = now;
    me()->FreeChargedDay = last;
    const struct {
        int64_t elapsed;
        int count;
        int64_t left;
    } cases[] = {
        {0, 0, 1800},    {1799, 0, 1},   {1800, 1, 1800},      {5399, 2, 1},
        {9000, 5, 0},    {9001, 5, 0},   {1000000, 5, 0},      {-60, 0, 1800},  // a last charge in the future
    };
    for (const auto& c : cases) {
        now = last + c.elapsed;
        EXPECT_EQ(g->GetFreeChargeCount(), c.count) << c.elapsed;
        EXPECT_EQ(g->GetFreeChargeLeftTime(), c.left) << c.elapsed;
    }
}

// The board tables' load reads the squares' colours after them, one file a map kind, each with one
// record a square (a kind without its own region file has 40 squares); a later load starts from no
// colours, so a colour file that no longer matches leaves none of the old ones behind.
TEST_F(RewardTexts, TheBoardTablesBringTheSquaresColours) {
    auto putColours = [this](int kind, int squares) {
        std::vector<stRgnColorInfo> rows;
        for (int i = 0; i < squares; ++i) {
            stRgnColorInfo row = datatest::zeroed<stRgnColorInfo>();
            row.iBlockIndex = i;
            std::snprintf(row.szTextColor, sizeof row.szTextColor, "%d,0,0,255", kind);
            row.iColorVariant = kind;
            rows.push_back(row);
        }
        root.putRecords("Data/RgnColor" + std::to_string(kind) + ".dat", rows);
    };
    for (int kind = 0; kind < cInGameHelper::kRgnColorKinds; ++kind) putColours(kind, RGN_MAX_SQUARES);
    putBoardTables({level(0, 0, 0, 0, 0)}, 30);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int kind : {0, 9, cInGameHelper::kRgnColorKinds - 1}) {
        const stRgnColorInfo* colour = helper->GetRgnColorInfo(kind, RGN_MAX_SQUARES - 1);
        ASSERT_NE(colour, nullptr) << kind;
        EXPECT_EQ(colour->iColorVariant, kind);
        EXPECT_EQ(std::string(colour->szTextColor), std::to_string(kind) + ",0,0,255");
    }
    EXPECT_EQ(helper->GetRgnColorInfo(0, RGN_MAX_SQUARES), nullptr);

    putColours(0, 1);
    putBoardTables({level(0, 0, 0, 0, 0)}, 30);
    EXPECT_EQ(helper->GetRgnColorInfo(0, 0), nullptr);
    EXPECT_EQ(helper->GetRgnColorInfo(9, 0), nullptr);
    EXPECT_TRUE(quiet.contains("RgnColor0.dat does not hold one record per square")) << quiet.text();
}

TEST_F(RewardTexts, AZeroIntervalNeverCounts) {
    putBoardTables({level(0, 0, 0, 0, 0)}, 0);
    me()->FreeChargedDay = now - 100000;
    EXPECT_EQ(g->GetFreeChargeCount(), 0);
    EXPECT_EQ(g->GetFreeChargeLeftTime(), 0);
}

}  // namespace
