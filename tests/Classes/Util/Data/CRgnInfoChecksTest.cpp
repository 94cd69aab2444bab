// The board tables as the match reads them: the construction price of the first built kind,
// the answers to squares and seeds outside the board, and a load without its chance cards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/PosType.h"
#include "model/Data/RgnFileNames.h"
#include "support/ScopedRestore.h"
#include "wire/StructInfo.h"

namespace {

using datatest::ContentRoot;

// Only land and villa carry prices, so a sum over built kinds has at most two terms. The villa is
// fixed at 1000 to build and 100 in toll; the arguments set the land.
stRgnInfo square(int posType, int64_t landCon, int64_t landToll) {
    auto rec = datatest::zeroed<stRgnInfo>();
    rec.iPosType = posType;
    rec.cOwnClass = 2;
    rec.i64Price[PROPERTY_LAND][RGN_PRICE_CON] = landCon;
    rec.i64Price[PROPERTY_LAND][RGN_PRICE_TOLL] = landToll;
    rec.i64Price[PROPERTY_VILLA][RGN_PRICE_CON] = 1000;
    rec.i64Price[PROPERTY_VILLA][RGN_PRICE_TOLL] = 100;
    return rec;
}

// Land and villa are both standing, which lets a test tell the first built kind from the sum of
// the two.
stSTRUCT_INFO built(int payTolls = 0) {
    auto s = datatest::zeroed<stSTRUCT_INFO>();
    s.stStruct[PROPERTY_LAND] = 1;
    s.stStruct[PROPERTY_VILLA] = 1;
    s.iPayTollCnt = payTolls;
    return s;
}

// Writes a full set of small tables before each test, so a test can spoil or replace one file and
// load again. The declaration order matters: rgn is given a pointer to global, so global is built
// first and destroyed after it.
class CRgnInfoChecks : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed 4 builds at 150 % and takes tolls at 250 %; every other seed at 100 %.
        std::vector<int64_t> options(258, 0);
        root.putRecords("Data/Option.dat", options);
        std::vector<stSEED_CFG> seeds(7, datatest::zeroed<stSEED_CFG>());
        for (auto& s : seeds) s.iSeedRatio = s.iStructRatio = s.iTollRatio = 100;
        seeds[4].iStructRatio = 150;
        seeds[4].iTollRatio = 250;
        root.putRecords("Data/SeedCfg.dat", seeds);
        std::vector<stOption_Group> groups;
        // Group and code together number the records: i = 0 gives 20/0, and from i = 100 the group
        // moves to 21 while the code starts again at 0, so no pair repeats.
        for (int i = 0; i < OptionGroupDefineCount; ++i) {
            auto g = datatest::zeroed<stOption_Group>();
            g.option_group = static_cast<int16_t>(20 + i / 100);
            g.option_code = static_cast<int16_t>(i % 100);
            groups.push_back(g);
        }
        root.putRecords("Data/Option_Group.dat", groups);
        // Data/None.dat is not written, and the load still has to succeed without it. A failure
        // here ends SetUp, and the test body is then not run.
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/None.dat", "Data/Option_Group.dat"), nullptr);

        std::vector<stGoldenKeyInfo> cards(RGN_GOLDENKEY_COUNT, datatest::zeroed<stGoldenKeyInfo>());
        // Each card must carry its own index as type, because the load refuses a table whose types
        // do not match their places.
        for (int i = 0; i < RGN_GOLDENKEY_COUNT; ++i) cards[i].iType = i, cards[i].iGrade = i % 3;
        root.putRecords("Data/GoldenKey.dat", cards);
        root.putRecords("Data/TourPrice.dat", std::vector<stTOUR_BEACH_PRICE_RATIO>{{{100, 150, 250}}});
        root.putRecords("Data/BeachPrice.dat", std::vector<stTOUR_BEACH_PRICE_RATIO>{{{40, 50, 60}}});
        auto freeCharge = datatest::zeroed<stFreeChargeInfo>();
        freeCharge.iFreeChargeInterval = 30;
        root.putRecords("Data/FreeTicket.dat", std::vector<stFreeChargeInfo>{freeCharge});
        std::vector<stLevelTableInfo> levels(3, datatest::zeroed<stLevelTableInfo>());
        levels[1].iExp = 100;
        levels[2].iExp = 300;
        root.putRecords("Data/PlayerLv.dat", levels);
        // 32 squares give valid indexes 0 to 31, so 32 is the first one outside.
        std::vector<stRgnInfo> board(32, square(PosType_State, 0, 0));
        board[0].iPosType = PosType_Start;
        board[1] = square(PosType_Tour, 0, 1000);
        board[2] = square(PosType_State, 200, 30);
        board[3] = square(PosType_Beach, 0, 1000);
        root.putRecords("Data/RgnInfo0.dat", board);
    }
    // Returns nullptr on success, otherwise the name of the file that failed. The manager is set
    // first because the prices are scaled with its seed ratios.
    const char* load() {
        rgn.SetGlobalDataManager(&global);
        return rgn.LoadRgnInfo(kRgnFileNames);
    }

    ContentRoot root;
    GlobalDataManager global;
    CRgnInfo rgn;
    // Loading the player levels changes the global MAX_PLAYER_LEVEL, which would otherwise carry
    // over into later tests.
    testsupport::ScopedRestore<int> maxLevel{MAX_PLAYER_LEVEL};
};

// With firstOnly the price is that of the first built kind, discounted; the seed scales it.
TEST_F(CRgnInfoChecks, FirstBuiltKindOnlyAndAnswersOutsideTheBoard) {
    ASSERT_EQ(load(), nullptr);
    stSTRUCT_INFO s = built();
    EXPECT_EQ(rgn.GetRealConPrice(0, 4, 2, &s, nullptr, 0.0, false), 1800);  // (200 + 1000) × 1.5
    int64_t discount = 7;
    // Only the land counts: 200 at 100 %, less a quarter (50), leaves 150. The villa's 1000 is not
    // reached.
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 2, &s, &discount, 0.25, true), 150);
    EXPECT_EQ(discount, 57);  // added to what the output held
    EXPECT_EQ(rgn.GetRealTollPrice(0, 4, 2, &s, 0, false), 325);  // trunc(30 × 2.5) + 100 × 2.5
    // Seven seeds are loaded, 0 to 6, so 7 is the first one outside and prices at 0.
    EXPECT_EQ(rgn.GetRealTollPrice(0, 7, 2, &s, 0, false), 0);
    EXPECT_EQ(rgn.GetRealTollPrice(0, 0, 32, &s, 0, false), 0);
    EXPECT_EQ(rgn.GetRealTollPrice(0, 0, -1, &s, 0, false), 0);
    // 18 is one past the last map kind.
    EXPECT_EQ(rgn.GetRealTollPrice(18, 0, 2, &s, 0, false), 0);
    EXPECT_EQ(rgn.GetRealTollPrice(0, 0, 2, nullptr, 0, false), 0);
    EXPECT_EQ(rgn.GetRealSellPrice(0, 0, 40, &s, nullptr, 0.0, 0.5), 0);
    EXPECT_EQ(rgn.GetRealTakePrice(0, 0, 2, nullptr), 0);
}

// A missing chance-card file is the one missing file that refuses the load: its types cannot match.
TEST_F(CRgnInfoChecks, AMissingChanceCardFileRefusesTheLoad) {
    std::remove((root.path() + "Data/GoldenKey.dat").c_str());
    ZqFileUtils::ClearSearchPath();
    EXPECT_STREQ(load(), "Data/GoldenKey.dat");
}

// The per-seed values read the option each name stands for, scaled for the seed where the option
// is a scaled one.
TEST_F(CRgnInfoChecks, PerSeedValuesReadTheirOptions) {
    std::vector<int64_t> options(258, 0);
    // Each option holds 1000 plus its index, so a result shows which option was read: 2006 at 200
    // % is 1003, option 3.
    for (int i = 0; i < 258; ++i) options[i] = 1000 + i;
    options[18] = -5;
    root.putRecords("Data/Option.dat", options);
    std::vector<stSEED_CFG> seeds(7, datatest::zeroed<stSEED_CFG>());
    for (auto& s : seeds) s.iSeedRatio = s.iStructRatio = s.iTollRatio = 100;
    seeds[4].iSeedRatio = 200;
    seeds[4].iGameDealRatio = 7;
    root.putRecords("Data/SeedCfg.dat", seeds);
    // The fixture's manager still holds the values read in SetUp, so a second one reads the
    // rewritten files and rgn is pointed at it before its own load.
    GlobalDataManager scaled;
    ASSERT_EQ(scaled.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/None.dat", "Data/Option_Group.dat"), nullptr);
    rgn.SetGlobalDataManager(&scaled);
    ASSERT_EQ(rgn.LoadRgnInfo(kRgnFileNames), nullptr);
    EXPECT_EQ(rgn.GetWithdrawInitMoney(4), 2000);
    EXPECT_EQ(rgn.GetWithdrawMoney(4), 2002);
    EXPECT_EQ(rgn.GetEscapeCharge(4), 2004);
    EXPECT_EQ(rgn.GetSpaceTravelPrice(4), 2006);
    EXPECT_EQ(rgn.GetEventCreatePrice(4), 2018);
    EXPECT_EQ(rgn.GetDonation(4), 2032);
    // The same option 16 at seed 0, whose ratio is 100 %, stays 1016.
    EXPECT_EQ(rgn.GetDonation(0), 1016);
    // Option 13 holds 1013, read as hundredths. The 200 % of seed 4 is not applied, or this would
    // be 20.26.
    EXPECT_DOUBLE_EQ(rgn.GetTaxRate(4), 10.13);
    EXPECT_DOUBLE_EQ(rgn.GetLoanFee(4), 0.0);  // a negative value reads 0
    // 257 is the last of the 258 options; the -1 below falls outside and reads 0.
    EXPECT_DOUBLE_EQ(rgn.GetOptionDataRate(4, 257), 12.57);
    EXPECT_DOUBLE_EQ(rgn.GetOptionDataRate(4, -1), 0.0);
    // The ratio comes from the seed record, not from an option: 7 hundredths for seed 4, none for
    // seed 0, and 0 for seed 7, which has no record.
    EXPECT_DOUBLE_EQ(rgn.GetGameChargeRate(4), 0.07);
    EXPECT_DOUBLE_EQ(rgn.GetGameChargeRate(0), 0.0);
    EXPECT_DOUBLE_EQ(rgn.GetGameChargeRate(7), 0.0);
}

}  // namespace
