// A variant table refused part-way stays as it was; the tables before it stay loaded, those after it empty.
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/RgnFileNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataTestSupport.h"

namespace {

TEST(RgnVariantChecks, ARefusedStructureTableStaysAsItWasAndStopsTheLaterTables) {
    datatest::ContentRoot root;
    root.putRecords("Data/Option.dat", std::vector<int64_t>(258, 0));
    std::vector<stOption_Group> groups;
    for (int i = 0; i < 142; ++i) groups.push_back({1, static_cast<int16_t>(i), 0});
    root.putRecords("Data/Option_Group.dat", groups);
    root.putRecords("Data/SeedCfg.dat", std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, -5}));
    GlobalDataManager global;
    ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"), nullptr);
    std::vector<stGoldenKeyInfo> keys(44, datatest::zeroed<stGoldenKeyInfo>());
    for (int i = 0; i < 44; ++i) keys[i].iType = i;
    root.putRecords("Data/GoldenKey.dat", keys);
    root.putRecords<stBossAttInfo>("Data/BossAtt.dat", {{{3, 1}}});
    root.putRecords<_STRUCT_ATTACK>("Data/StructAttack.dat", {{1, 2, {3, 4, 5}}, {2, 6, {7, 8, 9}}, {1, 9, {9, 9, 9}}});
    root.putRecords<_BOMBER_ATTACK>("Data/BomberAttack.dat", {{3, 30}});
    const char* names[RGN_FILE_COUNT] = {};
    std::copy(kRgnFileNames, kRgnFileNames + RGN_FILE_COUNT, names);
    CRgnInfo rgn;
    rgn.SetGlobalDataManager(&global);
    EXPECT_STREQ(rgn.LoadRgnInfo(names), "Data/StructAttack.dat");
    EXPECT_NE(rgn.GetBossAtt(3), nullptr);
    // The refused table stays as it was before the load (empty), none of its records is filed.
    EXPECT_EQ(rgn.GetStructAttack(1), nullptr);
    EXPECT_EQ(rgn.GetStructAttack(2), nullptr);
    EXPECT_EQ(rgn.GetTopBomberLevel(), 0);
}

}  // namespace
