/*
 * Checks how CRgnInfo loads its board and rule tables and what its lookups and price calculations
 * answer. Each test writes small record files under a content root, calls LoadRgnInfo with a list
 * of file names and then queries the loaded object. The shared fixture first loads the options and
 * seeds into a GlobalDataManager and hands it to the object, since prices and rates depend on
 * them. A load answers nullptr or the name of what stopped it, and the failure tests compare that
 * name. Tests that need several loads mostly use a new object for each, so that one result cannot
 * colour the next.
 */
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/PosType.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "DataTestSupport.h"
#include "model/Data/RgnFileNames.h"
#include "engine/Log.h"

namespace {

// Gives every property kind the same prices, with sell at half and take at double the construction
// price, so a result shows which column was read: for con = 1000, sell is 500 and take is 2000.
stRgnInfo square(int posType, int64_t con = 0, int64_t toll = 0) {
    stRgnInfo s = datatest::zeroed<stRgnInfo>();
    s.iPosType = posType;
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
        s.i64Price[k][RGN_PRICE_CON] = con;
        s.i64Price[k][RGN_PRICE_SELL] = con / 2;
        s.i64Price[k][RGN_PRICE_TOLL] = toll;
        s.i64Price[k][RGN_PRICE_TAKE] = con * 2;
    }
    return s;
}

// Sets each listed kind to 1 and leaves the rest of the record zero; an empty list gives a square
// with nothing built and no flags.
stSTRUCT_INFO built(std::initializer_list<int> kinds) {
    stSTRUCT_INFO s = datatest::zeroed<stSTRUCT_INFO>();
    for (int k : kinds) s.stStruct[k] = 1;
    return s;
}

// Writes the tables nearly every test needs and leaves the rest absent, which the load accepts.
// Tests add their own files before calling LoadRgnInfo, as the tables are read at that point.
class CRgnInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<int64_t> options(258, 0);
        // Read back as the tax rate: 25 hundredths, 0.25.
        options[13] = 25;
        root.putRecords("Data/Option.dat", options);
        std::vector<stOption_Group> groups;
        for (int i = 0; i < 142; ++i) groups.push_back({1, static_cast<int16_t>(i), 0});
        root.putRecords("Data/Option_Group.dat", groups);
        // The last value, -5, is the seed's money limit; being negative it must read as 0. Only
        // seed 2 departs from the 100 % ratios, so a test can compare it with seed 0.
        std::vector<stSEED_CFG> seeds(7, stSEED_CFG{100, 100, 100, 0, -5});
        seeds[2].iStructRatio = 150;
        seeds[2].iTollRatio = 50;
        seeds[2].iGameDealRatio = 7;
        root.putRecords("Data/SeedCfg.dat", seeds);
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"), nullptr);
        // The chance-card table has to be there with types 0 to 43 in order, otherwise every load
        // in these tests would be refused.
        std::vector<stGoldenKeyInfo> keys(44, datatest::zeroed<stGoldenKeyInfo>());
        for (int i = 0; i < 44; ++i) keys[i].iType = i;
        root.putRecords("Data/GoldenKey.dat", keys);
        rgn.SetGlobalDataManager(&global);
        // A copy for each test, so that a single entry can be swapped for a null, missing or
        // overlong name without touching the shared list.
        std::copy(kRgnFileNames, kRgnFileNames + RGN_FILE_COUNT, names);
    }
    // Writes the board of one map kind; the number is part of the file name, so map kind 3 is read
    // from Data/RgnInfo3.dat.
    void putBoard(int mapKind, std::vector<stRgnInfo> squares) {
        root.putRecords("Data/RgnInfo" + std::to_string(mapKind) + ".dat", squares);
    }
    datatest::ContentRoot root;
    GlobalDataManager global;
    CRgnInfo rgn;
    const char* names[RGN_FILE_COUNT] = {};
};

// Covers the outcomes by record count: 40 or more give a board of 40, 32 give a board with sides
// of 8, no file gives an empty board of 40, and 38 are refused.
TEST_F(CRgnInfoTest, RegionFileSizesDecideTheBoard) {
    putBoard(1, std::vector<stRgnInfo>(41, square(PosType_State)));
    putBoard(2, std::vector<stRgnInfo>(32, square(PosType_State)));
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    EXPECT_EQ(rgn.GetMapRgnInfo(1)->i64BlockCount, 40);  // records past the 40th are ignored
    EXPECT_EQ(rgn.GetMapRgnInfo(2)->iLineBlockCount, 8);
    const stMapRgnInfo* empty = rgn.GetMapRgnInfo(5);     // no file: 40 empty squares
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->i64BlockCount, 40);
    EXPECT_EQ(empty->iLineBlockCount, 10);
    EXPECT_EQ(empty->iStartPos, -1);
    // 18 is one past the last map kind, which is answered with null and not with an empty board.
    EXPECT_EQ(rgn.GetMapRgnInfo(18), nullptr);
    CRgnInfo again;
    again.SetGlobalDataManager(&global);
    // 38 records are more than the small board and fewer than the large one, so the load stops and
    // names this file.
    putBoard(3, std::vector<stRgnInfo>(38, square(PosType_State)));
    EXPECT_STREQ(again.LoadRgnInfo(names), "Data/RgnInfo3.dat");
}

// The positions are worked out from the square types at load time; a type that is not on the board
// leaves -1.
TEST_F(CRgnInfoTest, DerivedSquareIndexesUseTheirFallbacks) {
    std::vector<stRgnInfo> board(32, square(PosType_State));
    board[0] = square(PosType_Start);
    board[8] = square(PosType_Prison);
    board[10] = square(PosType_GoldenKey);
    board[20] = square(PosType_GoldenKey);
    board[16] = square(PosType_Kangwon);
    board[17] = square(PosType_Macau);
    board[24] = square(PosType_TrainTravel);
    putBoard(0, board);
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    const stMapRgnInfo* m = rgn.GetMapRgnInfo(0);
    EXPECT_EQ(m->iStartPos, 0);
    EXPECT_EQ(m->iIslandPos, 8);   // no deserted island: the first prison
    EXPECT_EQ(m->iMacauPos, 17);   // Macau wins over Kangwon
    EXPECT_EQ(m->iTravelPos, 24);
    // The card squares are listed in board order: 10 in slot 0, 20 in slot 1, and -1 in the slots
    // left over.
    EXPECT_EQ(m->iGoldenKeyPos[1], 20);
    EXPECT_EQ(m->iGoldenKeyPos[2], -1);
    EXPECT_EQ(m->iTaxPos, -1);
    EXPECT_EQ(rgn.GetPosTypeBlockNum(m, 3, PosType_GoldenKey, 1), 20);
    // Occurrence 0 would be square 10, so the -1 comes from the second argument, 7, being out of
    // range.
    EXPECT_EQ(rgn.GetPosTypeBlockNum(m, 7, PosType_GoldenKey, 0), -1);
}

// Land and hotel are built, so each sum has two equal terms, which are then scaled by the struct
// or toll ratio of the seed.
TEST_F(CRgnInfoTest, PricesAreScaledPerSeedAndSummedOverBuiltKinds) {
    std::vector<stRgnInfo> board(32, square(PosType_State, 1000, 300));
    putBoard(0, board);
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    stSTRUCT_INFO s = built({PROPERTY_LAND, PROPERTY_HOTEL});
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 3, &s, nullptr, 0, false), 2000);
    EXPECT_EQ(rgn.GetRealConPrice(0, 2, 3, &s, nullptr, 0, false), 3000);  // 150 %
    // With the last argument true the sum stops at the first built kind: 1000 at 150 %.
    EXPECT_EQ(rgn.GetRealConPrice(0, 2, 3, &s, nullptr, 0, true), 1500);
    int64_t discount = 0;
    // A quarter of the 2000 is taken off and also reported through the pointer.
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 3, &s, &discount, 0.25, false), 1500);
    EXPECT_EQ(discount, 500);
    // Starts at -1 to show that this output is overwritten; adding to it would give 199.
    int64_t extra = -1;
    // The two sell prices make 1000. The extra is a tenth of the construction price of 2000, not
    // of the sell price, so it is 200 and not 100.
    EXPECT_EQ(rgn.GetRealSellPrice(0, 0, 3, &s, &extra, 0, 0.1), 1000 + 200);
    EXPECT_EQ(extra, 200);
    // Two kinds at a take price of 2000 each.
    EXPECT_EQ(rgn.GetRealTakePrice(0, 0, 3, &s), 4000);
    EXPECT_EQ(rgn.GetRealTollPrice(0, 2, 3, &s, 0, false), 300);  // 2 × 300 at 50 %
    EXPECT_EQ(rgn.GetRealTollPrice(0, 0, 32, &s, 0, false), 0);  // beyond the square count
    EXPECT_EQ(rgn.GetRealTollPrice(0, 7, 3, &s, 0, false), 0);
    EXPECT_EQ(rgn.GetRealTollPrice(0, 0, 3, nullptr, 0, false), 0);
    EXPECT_EQ(rgn.GetLimitBuild(0, 4), 0);
}

// Prices come from the region files: sums over several built kinds hold at the 64-bit limit.
TEST_F(CRgnInfoTest, PriceSumsHoldAtTheLimitInsteadOfWrapping) {
    stRgnInfo huge = datatest::zeroed<stRgnInfo>();
    huge.iPosType = PosType_State;
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
        // This is 2^62, so one kind still fits but two already make 2^63, one more than INT64_MAX.
        huge.i64Price[k][RGN_PRICE_CON] = INT64_MAX / 2 + 1;
        huge.i64Price[k][RGN_PRICE_SELL] = INT64_MAX / 2 + 1;
    }
    putBoard(0, std::vector<stRgnInfo>(32, huge));
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    stSTRUCT_INFO s = built({PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_HOTEL});
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 3, &s, nullptr, 0, false), INT64_MAX);
    EXPECT_EQ(rgn.GetRealSellPrice(0, 0, 3, &s, nullptr, 0, 0), INT64_MAX);
    int64_t extra = 0;
    // The extra is capped on its own and the total is capped again after adding it, so both come
    // out at the limit.
    EXPECT_EQ(rgn.GetRealSellPrice(0, 0, 3, &s, &extra, 0, 1.0), INT64_MAX);
    EXPECT_EQ(extra, INT64_MAX);
}

// The toll is the base price times a ratio picked by the paid count. Counts past the third entry
// keep using the third, and a count of zero or less gives no toll.
TEST_F(CRgnInfoTest, TouristSpotTollsUseTheWholeRatioOfThePaidCount) {
    std::vector<stRgnInfo> board(32, square(PosType_State));
    board[5] = square(PosType_Tour, 0, 100);
    board[6] = square(PosType_Beach, 0, 100);
    putBoard(0, board);
    // Ratios are percentages cut down to whole multiples: 150 counts as 1, 250 as 2 and 399 as 3,
    // so a base of 100 gives 100, 200 and 300.
    root.putRecords<stTOUR_BEACH_PRICE_RATIO>("Data/TourPrice.dat", {{{150, 250, 399}}});
    root.putRecords<stTOUR_BEACH_PRICE_RATIO>("Data/BeachPrice.dat", {{{100, 200, 300}}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    stSTRUCT_INFO s = built({PROPERTY_LAND});
    struct { int square, paid; int64_t toll; } cases[] = {
        {5, 0, 0}, {5, 1, 100}, {5, 2, 200}, {5, 5, 300}, {6, 3, 300}, {6, -2, 0},
    };
    for (auto& c : cases) {
        s.iPayTollCnt = c.paid;
        EXPECT_EQ(rgn.GetRealTollPrice(0, 0, c.square, &s, 0, false), c.toll) << c.square << " paid " << c.paid;
    }
}

// The server's flag bytes are not guaranteed to be 0 or 1. Read as bool, 0x02 or 0xFF would be
// undefined behaviour (UBSan stops the suite); read as a byte they simply count as set.
TEST_F(CRgnInfoTest, FlagBytesOtherThanOneCountAsSet) {
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    for (unsigned char raw : {0x02, 0xFF}) {
        // The raw value is put into the record's bytes and copied back, because assigning it to a
        // flag field might turn it into 1 and hide the case under test.
        stSTRUCT_INFO plain = built({});
        unsigned char bytes[sizeof(stSTRUCT_INFO)];
        std::memcpy(bytes, &plain, sizeof bytes);
        bytes[offsetof(stSTRUCT_INFO, bFestivalFlag)] = raw;
        bytes[offsetof(stSTRUCT_INFO, bOpenNight)] = raw;
        stSTRUCT_INFO s;
        std::memcpy(&s, bytes, sizeof s);
        // The festival and open-night flags double the toll once each, 2 × 2 = 4, whatever
        // non-zero value the bytes hold.
        EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(&s), 4) << "flag byte " << int(raw);
    }
}

// The first part checks the multiplier alone for several combinations, each on a fresh empty
// square; the second applies it to an actual toll.
TEST_F(CRgnInfoTest, TollMultiplierRules) {
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*set)(stSTRUCT_INFO&);
        double multiplier;
    } cases[] = {
        {"nothing", [](stSTRUCT_INFO&) {}, 1},
        {"olympic 3 and a festival", [](stSTRUCT_INFO& s) { s.cOlympicCnt = 3; s.bFestivalFlag = 1; }, 8},
        {"plus one chance doubling", [](stSTRUCT_INFO& s) { s.cOlympicCnt = 3; s.bFestivalFlag = 1; s.cChanceMyLandPassMoneyToX2 = 1; }, 32},
        {"olympic 9 counts as 5", [](stSTRUCT_INFO& s) { s.cOlympicCnt = 9; }, 5},
        {"landmark value multiplies", [](stSTRUCT_INFO& s) { s.cLandMarkPassMoneyx2 = 3; }, 3},
        {"never past 80", [](stSTRUCT_INFO& s) { s.cOlympicCnt = 4; s.bMonopolyFlag = 1; s.ucPassMoneyMultiCnt = 200; }, 80},
    };
    for (const Case& c : cases) {
        stSTRUCT_INFO s = built({});
        c.set(s);
        EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(&s), c.multiplier) << c.what;
    }
    // No square at all gives 0, unlike an empty square, which gives the neutral 1.
    EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(nullptr), 0);
    stSTRUCT_INFO s = built({});
    s.cOlympicCnt = 1;
    // An odd amount shows the order of the steps. Doubling to 2002 and then halving for the yellow
    // sand gives back 1001; halving first and dropping the fraction would end at 1000.
    int64_t toll = 1001;
    rgn.GetOptionTollMoney(&toll, &s, 0);
    EXPECT_EQ(toll, 2002);
    s.cYellowSandCnt = 1;
    // The toll is changed in place, so it has to be set again before the next call.
    toll = 1001;
    rgn.GetOptionTollMoney(&toll, &s, 0);
    EXPECT_EQ(toll, 1001);
    // A blackout takes the whole toll, even with the doubling and the halving still set on the
    // square.
    s.cBlackOutCnt = 1;
    rgn.GetOptionTollMoney(&toll, &s, 0);
    EXPECT_EQ(toll, 0);
}

// The toll rises only when the square's own counter is running and the boss has a matching record.
TEST_F(CRgnInfoTest, BossCounterScalesTheTollWhileCounting) {
    // Both rows belong to boss 7. The expected 150 shows that the row with 150 is the one used and
    // that the row with 999 is passed over.
    root.putRecords<BOSS_SKILL>("Data/BossSkill.dat", {{0, 7, 2, 0, 150, 0, 1}, {0, 7, 2, 1, 999, 0, 1}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    stSTRUCT_INFO s = built({});
    int64_t toll = 100;
    rgn.GetOptionTollMoney(&toll, &s, 7);
    EXPECT_EQ(toll, 100);  // the square is not counting
    s.cBossCounterCnt = 1;
    rgn.GetOptionTollMoney(&toll, &s, 7);
    // 100 at 150 %.
    EXPECT_EQ(toll, 150);
    // Boss 7 has records for 2 only, so asking for 3 finds nothing.
    EXPECT_EQ(rgn.GetBossAttackCounter(7, 3), nullptr);
}

// Goes through the small lookup tables in one load, mostly at the edges of their ranges.
TEST_F(CRgnInfoTest, ChanceCardsFreeChargeLevelsAndSeedValues) {
    stFreeChargeInfo free = {{1, 2, 3, 4}, 30, {6, 7}};
    root.putRecords<stFreeChargeInfo>("Data/FreeTicket.dat", {free});
    std::vector<stLevelTableInfo> levels(3, datatest::zeroed<stLevelTableInfo>());
    levels[1].iExp = 100;
    levels[2].iExp = 300;
    root.putRecords("Data/PlayerLv.dat", levels);
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    const int interval = rgn.GetFreeChargeInfo().iFreeChargeInterval;  // a packed field: read by value
    // The file holds 30 minutes and the load turns them into milliseconds: 30 × 60 × 1000.
    EXPECT_EQ(interval, 1800000);
    // The highest level follows from the number of level records.
    EXPECT_EQ(MAX_PLAYER_LEVEL, 3);
    // The thresholds are 0, 100 and 300. Reaching one exactly gives the new level, and experience
    // beyond the last stays at level 3.
    struct { int exp, level; } cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}};
    for (auto& c : cases) EXPECT_EQ(rgn.GetExpToLevel(c.exp), c.level) << c.exp;
    // Levels count from 1 and records from 0, so level 2 reads record 1; level 4 has no record and
    // answers 0.
    EXPECT_EQ(rgn.GetLevelToMaxExp(2), 100);
    EXPECT_EQ(rgn.GetLevelToMaxExp(4), 0);
    stLevelTableInfo row;
    // This lookup takes a record index, not a level, so with records 0 to 2 the index 3 fails.
    EXPECT_FALSE(rgn.GetLevelTableInfo(3, row));
    // 43 is the last card; 44 is out of range and answers with type 0.
    const int gk43 = rgn.GetGkTypeData(43).iType, gk0 = rgn.GetGkTypeData(0).iType, gk44 = rgn.GetGkTypeData(44).iType;
    EXPECT_EQ(gk43, 43);
    EXPECT_EQ(gk0, 0);
    EXPECT_EQ(gk44, 0);
    // With 8 squares to a side, square 31 is on side 4, square 8 opens side 2, and 32 wraps round
    // to side 1.
    EXPECT_EQ(CRgnInfo::GetLineNum(31), 4);
    EXPECT_EQ(CRgnInfo::GetLineNum(32), 1);
    EXPECT_EQ(CRgnInfo::GetLineNum(8), 2);
    EXPECT_DOUBLE_EQ(rgn.GetTaxRate(1), 0.25);
    EXPECT_DOUBLE_EQ(rgn.GetLoanFee(1), 0.0);
    // The 258 options end at index 257, so 258 reads 0.
    EXPECT_DOUBLE_EQ(rgn.GetOptionDataRate(1, 258), 0.0);
    EXPECT_DOUBLE_EQ(rgn.GetGameChargeRate(2), 0.07);
    EXPECT_EQ(rgn.GetSeedLimitMoney(2), 0);  // a negative limit reads 0
    EXPECT_EQ(rgn.GetSeedLimitMoney(-1), 0);
}

// Each case uses an object that has not been loaded before, so the returned name comes from that
// case's file alone.
TEST_F(CRgnInfoTest, LoadFailuresNameTheirFile) {
    root.put("Data/GoldenKey.dat", "");
    EXPECT_STREQ(rgn.LoadRgnInfo(names), "Data/GoldenKey.dat");
    std::vector<stGoldenKeyInfo> keys(44, datatest::zeroed<stGoldenKeyInfo>());
    for (int i = 0; i < 44; ++i) keys[i].iType = i;
    // Card 12 now claims type 13, and one type out of place is enough to refuse the whole table.
    keys[12].iType = 13;
    root.putRecords("Data/GoldenKey.dat", keys);
    CRgnInfo b;
    b.SetGlobalDataManager(&global);
    EXPECT_STREQ(b.LoadRgnInfo(names), "Data/GoldenKey.dat");
    CRgnInfo c;
    c.SetGlobalDataManager(&global);
    names[RGN_FILE_GOLDENKEY] = "Data/none.dat";  // a missing chance-card file fails its type check
    EXPECT_STREQ(c.LoadRgnInfo(names), "Data/none.dat");
    CRgnInfo d;
    d.SetGlobalDataManager(&global);
    names[RGN_FILE_TOURPRICE] = nullptr;
    // The chance-card entry still names a missing file, so this answer shows that the null name is
    // found before that failure.
    EXPECT_STREQ(d.LoadRgnInfo(names), "clpTourPriceFileName is null");
}

TEST_F(CRgnInfoTest, AnOverlongBaseNameIsRefusedInsteadOfCut) {
    // names keeps only the pointer, so this string has to live until the load has returned.
    std::string longName = "Data/" + std::string(300, 'x');
    names[RGN_FILE_RGNINFO] = longName.c_str();
    const char* failed = rgn.LoadRgnInfo(names);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(std::string(failed).size(), 259u);  // the bounded name, not a buffer overrun
    // The load stopped before any board was stored, so even map kind 0 is absent.
    EXPECT_EQ(rgn.GetMapRgnInfo(0), nullptr);
}

}  // namespace

namespace {

// Uses the same set-up under its own name, to group the tests of the remaining tables.
class CRgnVariantTest : public CRgnInfoTest {};

// Repeated keys are treated in two ways: the boss table keeps the first record and loads, while
// the structure table refuses the file.
TEST_F(CRgnVariantTest, OwnReadersSkipRepeatsWhileMapReadersFailOnThem) {
    root.putRecords<stBossAttInfo>("Data/BossAtt.dat", {{{3, 1}}, {{3, 2}}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    EXPECT_EQ(rgn.GetBossAtt(3)->iValue[1], 1);  // the first one stays
    root.putRecords<_STRUCT_ATTACK>("Data/StructAttack.dat", {{1, 2, {3, 4, 5}}, {1, 9, {9, 9, 9}}});
    CRgnInfo b;
    b.SetGlobalDataManager(&global);
    // The boss table on disk still has its repeated key, so the failure is due to the structure
    // table alone.
    EXPECT_STREQ(b.LoadRgnInfo(names), "Data/StructAttack.dat");
    root.put("Data/BossAtt.dat", "");
    CRgnInfo c;
    c.SetGlobalDataManager(&global);
    // The bad structure table is still there too; naming the boss file shows that it is read
    // earlier.
    EXPECT_STREQ(c.LoadRgnInfo(names), "Data/BossAtt.dat");
}

TEST_F(CRgnVariantTest, OptionalTablesSkipANullNameButMandatoryOnesFail) {
    names[RGN_FILE_FLYINGITEMINFO] = nullptr;
    EXPECT_EQ(rgn.LoadRgnInfo(names), nullptr);
    CRgnInfo b;
    b.SetGlobalDataManager(&global);
    names[RGN_FILE_FLYINGITEMINFO] = "";
    EXPECT_STREQ(b.LoadRgnInfo(names), "");
    CRgnInfo c;
    c.SetGlobalDataManager(&global);
    names[RGN_FILE_ZOMBI] = nullptr;
    EXPECT_NE(c.LoadRgnInfo(names), nullptr);
}

// The table values are chosen so that a result points to the record and column it came from.
TEST_F(CRgnVariantTest, LookupsOfTheVariantTables) {
    root.putRecords<stZombiAttackMulti>("Data/ZombiAttackMulti.dat", {{{10, 11, 12, 13, 14, 15}}});
    std::vector<stCraneOption> crane(17);
    for (int i = 0; i < 17; ++i) crane[i] = {{i * 10, i * 10 + 1, i * 10 + 2, i * 10 + 3}};
    root.putRecords("Data/CraneOption.dat", crane);
    root.putRecords<ZOMBI_PLUS_DAMAGE>("Data/ZombiPlusDamage.dat", {{1, 5}, {2, 6}, {1, 7}});
    root.putRecords<stUserAttInfo>("Data/UserAtt.dat", {{{0, 4, 2, 99}}});
    root.putRecords<_BOMBER_ATTACK>("Data/BomberAttack.dat", {{3, 30}, {1, 10}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    // The six values are two groups of three, the second one for true. The other argument counts
    // from 1, so true with 1 is the fourth value, and 4 lies outside a group and gives 0.
    EXPECT_EQ(rgn.GetZombiAttackMulti(true, 1), 13);
    EXPECT_EQ(rgn.GetZombiAttackMulti(false, 3), 12);
    EXPECT_EQ(rgn.GetZombiAttackMulti(false, 4), 0);
    // 163 is record 16, column 3, and the 161 below is column 1 of the same record. Record 17 does
    // not exist and reads 0.
    EXPECT_EQ(rgn.GetCraneOption(16, 2, 1), 163);
    EXPECT_EQ(rgn.GetCraneOption(16, 3, 0), 161);
    EXPECT_EQ(rgn.GetCraneOption(17, 1, 0), 0);
    EXPECT_EQ(rgn.GetZombiPlusDamage(1), 7);  // searched from the last record
    // The load replaces the first value with a key built from the next two: 2 × 1000 + 4.
    EXPECT_EQ(rgn.GetUserAtt(4, 2)->iValue[0], 2004);
    // The highest level is found although its record comes first in the file.
    EXPECT_EQ(rgn.GetTopBomberLevel(), 3);
    stSTRUCT_INFO s = built({});
    s.cBomb = 3;
    EXPECT_EQ(rgn.GetBomberAttack(s), 30);
    // Level 2 lies between the two records, and no neighbour stands in for it, so the attack is 0.
    s.cBomb = 2;
    EXPECT_EQ(rgn.GetBomberAttack(s), 0);
}

TEST_F(CRgnVariantTest, ConquestComputationsCountThePlayersSquares) {
    std::vector<stRgnInfo> board(40, square(PosType_State));
    board[3] = square(PosType_Tour);
    board[5] = square(PosType_Tour);
    board[20] = square(PosType_Beach);
    board[30] = square(PosType_Beach);
    board[33] = square(PosType_BaseCamp);
    putBoard(6, board);
    root.putRecords<_STRUCT_ATTACK>("Data/StructAttack.dat", {{1, 2, {0, 0, 0}}, {2, 3, {10, 20, 30}}});
    root.putRecords<_TOUR_SHIELD>("Data/TourShield.dat", {{1, 100}, {2, 7}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    std::vector<stSTRUCT_INFO> squares(40, built({}));
    // Replaces the whole record before marking it as owned by player 2, so other fields of a
    // square must be set after this call.
    auto own = [&](int i, std::initializer_list<int> kinds) {
        squares[i] = built(kinds);
        squares[i].bOwnerFlag = 1;
        squares[i].OwnerServPNum = 2;
    };
    own(12, {PROPERTY_LANDMARK});
    squares[12].cLandMarkLevel = 2;
    own(8, {PROPERTY_HOTEL});                         // a corner counts nowhere
    own(1, {PROPERTY_VILLA, PROPERTY_BUILDING});      // side 1: two structures
    own(3, {}); squares[3].iPayTollCnt = 1;
    own(5, {}); squares[5].iPayTollCnt = 1;
    own(20, {}); squares[20].iPayTollCnt = 2;
    own(30, {}); squares[30].iPayTollCnt = 1;
    own(33, {}); squares[33].bTempBaseCamp = 1; squares[33].iBaseCampAttack = 40;
    int landmark = 1, structure = 0;
    // Side 1 has two structures at 2 each, making 4; the landmark on side 2 adds 30 to the 1
    // passed in.
    EXPECT_EQ(rgn.GetOwendStructAttack(squares.data(), 0, 2, landmark, structure), 31 + 4);
    EXPECT_EQ(landmark, 31);   // level-2 landmark of side 2, on top of the 1 passed in
    EXPECT_EQ(structure, 4);
    // Squares 3 and 5 are both owned tourist spots with a count of 1, yet only one adds its 100.
    // Beach 20 has a count of 2 and adds 7, and beach 30 adds 100.
    EXPECT_EQ(rgn.GetOwendTourBeachReduce(squares.data(), 0, 2), 100 + 7 + 100);  // one tourist spot, both beaches
    // The camp's own attack of 40 plus the 5 passed in.
    EXPECT_EQ(rgn.GetTempBaseCampAttack(squares.data(), 0, 2, 5), 45);
    EXPECT_EQ(rgn.GetOwendTourBeachReduce(nullptr, 0, 2), 0);
}

// Table values near the int limit over many squares: the sums are held to the int range
// instead of wrapping (UBSan stops on a signed overflow).
TEST_F(CRgnVariantTest, ConquestSumsPastTheIntRangeHoldAtItsLimits) {
    std::vector<stRgnInfo> board(40, square(PosType_State));
    for (int i : {10, 11}) board[i] = square(PosType_BaseCamp);
    putBoard(6, board);
    // Already the largest int, so adding a second such value would overflow.
    const int32_t big = std::numeric_limits<int32_t>::max();
    root.putRecords<_STRUCT_ATTACK>("Data/StructAttack.dat", {{1, big, {big, big, big}}, {2, big, {big, big, big}}});
    root.putRecords<_TOUR_SHIELD>("Data/TourShield.dat", {{1, big}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    std::vector<stSTRUCT_INFO> squares(40, built({}));
    // Five squares with three structures each, so the clamp is needed again and again while
    // summing and not just once.
    for (int i : {1, 2, 3, 9, 13}) {
        squares[i] = built({PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL});
        squares[i].bOwnerFlag = 1;
        squares[i].OwnerServPNum = 2;
    }
    for (int i : {10, 11}) {
        squares[i] = built({});
        squares[i].bOwnerFlag = 1;
        squares[i].OwnerServPNum = 2;
        squares[i].bTempBaseCamp = 1;
        squares[i].iBaseCampAttack = big;
    }
    int landmark = 0, structure = 0;
    EXPECT_EQ(rgn.GetOwendStructAttack(squares.data(), 0, 2, landmark, structure), big);
    EXPECT_EQ(structure, big);
    // No landmark is built, so the landmark output stays 0 while the structure output is at its
    // limit.
    EXPECT_EQ(landmark, 0);
    EXPECT_EQ(rgn.GetTempBaseCampAttack(squares.data(), 0, 2, big), big);
    // The camps' sum is held at big, and adding -big brings it to 0; without the limit, two camps
    // would leave big.
    EXPECT_EQ(rgn.GetTempBaseCampAttack(squares.data(), 0, 2, -big), 0);
}

TEST_F(CRgnVariantTest, DiceAndBossSkillWeightSumsPastTheIntRangeRefuseTheirTable) {
    // Leaves room for 0xff: 0x7fffff00 + 0xff is 0x7fffffff, the largest 32-bit value, while 0x100
    // takes the sum one past it.
    const int32_t big = 0x7fffff00;
    // At the limit the sums hold.
    root.putRecords<BOSS_DICE>("Data/BossDice.dat", {{1, big, 5}, {2, 0xff, 6}});
    root.putRecords<BASECAMP_DICE>("Data/BaseCampDice.dat", {{1, big, 5}, {2, 0xff, 6}});
    root.putRecords<BOSS_SKILL>("Data/BossSkill.dat", {{0, 9, 1, 0, 10, 0, big}, {0, 9, 2, 0, 10, 0, 0xff}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    EXPECT_EQ(rgn.GetBossDiceWeightSum(), 0x7fffffff);
    EXPECT_EQ(rgn.GetBaseCampDiceWeightSum(), 0x7fffffff);
    ASSERT_NE(rgn.GetBossAttackCounter(9, 2), nullptr);
    // One more, and each table is refused by name (in load order).
    struct Case {
        const char* file;
    } cases[] = {{"Data/BossSkill.dat"}, {"Data/BossDice.dat"}, {"Data/BaseCampDice.dat"}};
    // The cases follow the load order, and each bad table is replaced by a good one afterwards;
    // otherwise the earlier failure would hide the later ones.
    for (const Case& c : cases) {
        const std::string file = c.file;
        if (file == "Data/BossSkill.dat")
            root.putRecords<BOSS_SKILL>(c.file, {{0, 9, 1, 0, 10, 0, big}, {0, 9, 2, 0, 10, 0, 0x100}});
        else if (file == "Data/BossDice.dat")
            root.putRecords<BOSS_DICE>(c.file, {{1, big, 5}, {2, 0x100, 6}});
        else
            root.putRecords<BASECAMP_DICE>(c.file, {{1, big, 5}, {2, 0x100, 6}});
        // A new object in each round, so that the empty results checked below cannot come from an
        // earlier load.
        CRgnInfo fresh;
        fresh.SetGlobalDataManager(&global);
        engine::ScopedLogCapture log;
        EXPECT_STREQ(fresh.LoadRgnInfo(names), c.file);
        EXPECT_TRUE(log.contains(std::string(c.file) + "\" add up beyond 32 bits")) << log.text();
        if (file == "Data/BossDice.dat") {
            // The refused table leaves no partial sum behind.
            EXPECT_EQ(fresh.GetBossDiceWeightSum(), 0);
        }
        if (file == "Data/BossSkill.dat") {
            EXPECT_EQ(fresh.GetBossAttackCounter(9, 2), nullptr);
        }
        // Put the good table back for the next case.
        if (file == "Data/BossSkill.dat")
            root.putRecords<BOSS_SKILL>(c.file, {{0, 9, 1, 0, 10, 0, 1}});
        else if (file == "Data/BossDice.dat")
            root.putRecords<BOSS_DICE>(c.file, {{1, 1, 5}});
    }
    // Negative weights are summed the same way: far below the range is refused too.
    root.putRecords<BASECAMP_DICE>("Data/BaseCampDice.dat", {{1, -big, 5}, {2, -0x102, 6}});
    CRgnInfo low;
    low.SetGlobalDataManager(&global);
    engine::ScopedLogCapture log;
    EXPECT_STREQ(low.LoadRgnInfo(names), "Data/BaseCampDice.dat");
}

TEST_F(CRgnInfoTest, RipoffPercentagesAnswerTheFirstMatchingCountAndKeepTheirTableOnABadFile) {
    // Count 5 appears twice, and the expected 50 shows that the first match wins. A count without
    // a record answers 0 and does not use the nearest one.
    root.putRecords("Data/FrozenRipoffPrices.dat", std::vector<stRipoffPrices>{{2, 20}, {5, 50}, {5, 70}});
    ASSERT_EQ(rgn.LoadRgnInfo(names), nullptr);
    struct Case {
        int count, percent;
    } cases[] = {{2, 20}, {5, 50}, {3, 0}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(rgn.GetRipoffPrices(c.count), c.percent) << c.count;
    engine::ScopedLogCapture log;
    // The same object is loaded again on purpose: a file of 12 bytes and an empty one are both
    // refused, and the percentages read before must survive.
    for (const std::string& bad : {std::string(12, '\1'), std::string()}) {
        root.put("Data/FrozenRipoffPrices.dat", bad);
        EXPECT_STREQ(rgn.LoadRgnInfo(names), "Data/FrozenRipoffPrices.dat") << bad.size();
        EXPECT_EQ(rgn.GetRipoffPrices(5), 50) << "the table read before stays after " << bad.size() << " bytes";
    }
}

}  // namespace
