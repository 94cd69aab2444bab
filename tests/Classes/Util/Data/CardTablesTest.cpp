/*
 * Builds small binary tables in a temporary content folder, loads them through the manager the
 * fixture supplies and checks what its lookups answer. Card tests go through putCards, which
 * writes the grade files and a threshold file and then runs the loader, so items or records a test
 * needs must be in place before that call. Other tests write a table with root, load it and then
 * often overwrite the same file with a refused one, to see what the manager still answers.
 * Expected numbers follow from the rows written in the same test.
 */
#include <cstdio>
#include <string>

#include "ItemTablesTestSupport.h"

namespace {

using itemtest::item;

// The row starts zeroed, so abilities and the property stay 0 unless a test sets them. For the
// type to have a level, maxLevel must equal the number of thresholds in the file that expTable
// names.
CARD_ABILITY_INFO cardRow(int type, int maxLevel, int expTable) {
    CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
    r.characterType = type;
    r.maxEnchantLevel = maxLevel;
    r.expTableIndex = expTable;
    // The caption "0" reads back as no caption: GetCharacterTypePropertyString gives nullptr for
    // such a row.
    std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
    return r;
}

// root, mgr, quiet and putItems are inherited from the base fixture. Tests that need a manager
// with nothing loaded earlier declare their own.
class CardTablesTest : public itemtest::ItemTablesTest {
protected:
    // Grade files 0-5 (grade 2 holds the rows), one experience table of the given thresholds.
    bool putCards(const std::vector<CARD_ABILITY_INFO>& grade2Rows, const std::vector<int32_t>& thresholds, int table = 1) {
        // Grades without rows still get a file, because a missing grade file refuses the load. A
        // file of zero bytes is accepted here, unlike in the generic loaders, which refuse it.
        for (int g = 0; g < 6; ++g) {
            const std::string name = "Data/GetCardAbility_" + std::to_string(g) + ".dat";
            root.putRecords(name, g == 2 ? grade2Rows : std::vector<CARD_ABILITY_INFO>{});
        }
        // The number in the file name is what a row's expTableIndex refers to; the default 1 fits
        // the rows built with cardRow(..., 1).
        root.putRecords("Data/CardLevelExpTable_" + std::to_string(table) + ".dat", thresholds);
        return mgr.LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_");
    }
};

TEST_F(CardTablesTest, LevelComesFromThresholdsAboveTheFirst) {
    // Type 7 has three levels, and the file has one threshold for each of them: level 1 at 0,
    // level 2 at 100, level 3 at 250.
    ASSERT_TRUE(putCards({cardRow(7, 3, 1)}, {0, 100, 250}));
    const struct {
        // The level is 1 plus the number of later thresholds reached: 249 reaches 100 but not 250,
        // so it gives 2. The first threshold is not compared, so -5 still gives level 1, and
        // experience past the last threshold stays at level 3.
        int exp, level;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {100000, 3}, {-5, 1}};
    for (const auto& c : cases) EXPECT_EQ(mgr.GetCharacterCardLevel(7, 2, c.exp), c.level) << c.exp;
    EXPECT_EQ(mgr.GetCharacterCardLevel(7, 3, 0), -1);  // no row in that grade
    EXPECT_EQ(mgr.GetCharacterCardLevel(7, 6, 0), -1);  // no such grade
    // This overload turns a level into its threshold: level 2 is the second entry, 100. Levels 4
    // and 0 lie outside 1 to 3 and give -1.
    EXPECT_EQ(mgr.GetCharacterCardLevelToExp(7, 2, 2), 100);
    EXPECT_EQ(mgr.GetCharacterCardLevelToExp(7, 2, 4), -1);
    EXPECT_EQ(mgr.GetCharacterCardLevelToExp(7, 2, 0), -1);
    // The arguments here are grade and then type, the reverse of GetCharacterCardLevel. Both are
    // plain integers, so swapping them would still compile.
    EXPECT_EQ(mgr.GetCharacterTypeMaxLevelExp(2, 7), 250);
    int inLevel = -1, toNext = -1;
    // Experience 130 is level 2: 130 - 100 = 30 inside the level. toNext receives the width of the
    // whole level, 250 - 100 = 150, not the 120 still to be earned.
    ASSERT_TRUE(mgr.GetCharacterCardLevelToExp(7, 2, 130, inLevel, toNext));
    EXPECT_EQ(inLevel, 30);
    EXPECT_EQ(toNext, 150);
    // The top level has no following threshold, so toNext is 0, while the surplus 300 - 250 = 50
    // is still reported.
    ASSERT_TRUE(mgr.GetCharacterCardLevelToExp(7, 2, 300, inLevel, toNext));
    EXPECT_EQ(inLevel, 50);
    EXPECT_EQ(toNext, 0);
}

TEST_F(CardTablesTest, OneLevelTableComparesItsOnlyThreshold) {
    CARD_ABILITY_INFO row = cardRow(7, 1, 1);
    row.baseAbility[0] = 10;
    row.topAbility[0] = 40;
    // With a single threshold the first one does count: 49 is below 50 and gives level 0, a result
    // that longer tables do not produce.
    ASSERT_TRUE(putCards({row}, {50}));
    EXPECT_EQ(mgr.GetCharacterCardLevel(7, 2, 49), 0);
    EXPECT_EQ(mgr.GetCharacterCardLevel(7, 2, 50), 1);
    // Level 0 has no threshold of its own and no interpolation step.
    int inLevel = 0, toNext = 0;
    EXPECT_FALSE(mgr.GetCharacterCardLevelToExp(7, 2, 10, inLevel, toNext));
    int out[13] = {};
    // Below the threshold the base value 10 comes back, and on reaching it the top value 40. One
    // level leaves nothing to interpolate, since the divisor maxLevel - 1 would be 0.
    ASSERT_TRUE(mgr.GetCharacterTypeAbilityInfo(7, 2, 10, out));
    EXPECT_EQ(out[0], 10);
    ASSERT_TRUE(mgr.GetCharacterTypeAbilityInfo(7, 2, 50, out));
    EXPECT_EQ(out[0], 40);
}

TEST_F(CardTablesTest, ARowWhoseTopLevelDiffersFromItsTableHasNoLevel) {
    CARD_ABILITY_INFO other = cardRow(8, 4, 1);  // shares the three-threshold table
    // The pair (table 1, 3) is recorded last, so the table loads; row 8 then disagrees with it.
    ASSERT_TRUE(putCards({other, cardRow(7, 3, 1)}, {0, 100, 250}));
    // Row 8 claims four levels while its table has three thresholds, so it gets -1. Experience 150
    // would otherwise be level 2, as row 7 shows on the same table.
    EXPECT_EQ(mgr.GetCharacterCardLevel(8, 2, 150), -1);
    // Left uninitialised because the call has to fail and nothing is read from it.
    int out[13];
    EXPECT_FALSE(mgr.GetCharacterTypeAbilityInfo(8, 2, 150, out));
    EXPECT_EQ(mgr.GetCharacterCardLevel(7, 2, 150), 2);
}

TEST_F(CardTablesTest, AbilitiesInterpolateInSinglePrecision) {
    // Ten levels make nine steps between the base and top values, so a card of level n has taken n
    // - 1 of them.
    CARD_ABILITY_INFO row = cardRow(7, 10, 1);
    row.baseAbility[0] = 10, row.topAbility[0] = 40;
    row.baseAbility[1] = 0, row.topAbility[1] = 0;
    // A top value below its base gives 0 at level 4, not a value falling from 50 towards 40.
    row.baseAbility[2] = 50, row.topAbility[2] = 40;
    row.baseAbility[3] = -9, row.topAbility[3] = 0;
    ASSERT_TRUE(putCards({row}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    int out[13];
    // Experience 35 has reached 0, 10, 20 and 30, so three steps apply: 10 + (int)(30 / 9 × 3) =
    // 20. Integer division would give 10 + 3 × 3 = 19. A single-precision quotient multiplied in
    // wider precision would give just under 10 and also truncate to 19, so the product has to be
    // rounded to single precision first.
    ASSERT_TRUE(mgr.GetCharacterTypeAbilityInfo(7, 2, 35, out));  // level 4
    EXPECT_EQ(out[0], 20);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], -6);  // -9 + (int)(9 / 9 × 3)
    ASSERT_TRUE(mgr.GetCharacterTypeAbilityInfo(7, 2, 95, out));  // level 10
    EXPECT_EQ(out[0], 40);
}

TEST_F(CardTablesTest, AbilityLoadRules) {
    // Two rows of the same type and grade differ in their property alone, so the value read back
    // tells which one was kept. The repeat does not refuse the file.
    CARD_ABILITY_INFO first = cardRow(7, 3, 1);
    first.cardProperty = 4;
    CARD_ABILITY_INFO second = cardRow(7, 3, 1);
    second.cardProperty = 9;
    ASSERT_TRUE(putCards({first, second}, {0, 100, 250}));
    EXPECT_EQ(mgr.GetCharacterTypePropertyInfo(7, 2), 4);  // the first row of a type stays
    EXPECT_EQ(mgr.GetCharacterTypePropertyString(7, 2), nullptr);  // caption "0"

    // A manager with no earlier load is used, so the -1 answers below can't come from older rows.
    RondelItemManager fresh;
    // Grades 0 to 2 and the one-threshold table 5 fit together, which leaves the absent grade 3 as
    // the reason for the refusal.
    root.putRecords("Data/B_0.dat", std::vector<CARD_ABILITY_INFO>{cardRow(1, 1, 5)});
    root.putRecords("Data/B_1.dat", std::vector<CARD_ABILITY_INFO>{cardRow(2, 1, 5)});
    root.putRecords("Data/B_2.dat", std::vector<CARD_ABILITY_INFO>{cardRow(3, 1, 5)});
    root.putRecords("Data/E_5.dat", std::vector<int32_t>{0});
    EXPECT_FALSE(fresh.LoadCreateCardAbility("Data/B_", "Data/E_"));  // grade 3 is missing
    // Grade 2 with type 3 was present in B_2.dat, yet it must not be visible after the refusal.
    EXPECT_EQ(fresh.GetCharacterTypeMaxLevel(2, 3), -1);           // a refused load keeps no grade
    EXPECT_EQ(fresh.GetCharacterTypeMaxLevel(3, 3), -1);
    // A missing experience table is an empty one, which no row of count 1 accepts.
    for (int g = 3; g < 6; ++g) root.putRecords("Data/B_" + std::to_string(g) + ".dat", std::vector<CARD_ABILITY_INFO>{});
    RondelItemManager noTable;
    EXPECT_FALSE(noTable.LoadCreateCardAbility("Data/B_", "Data/Missing_"));
    // Three bytes are not a whole 32-bit threshold, so the table is refused even though the six
    // grade files are now present.
    root.put("Data/E_5.dat", "abc");
    RondelItemManager badTable;
    EXPECT_FALSE(badTable.LoadCreateCardAbility("Data/B_", "Data/E_"));
}

TEST_F(CardTablesTest, CorrectedAbilityIsCappedAt1000) {
    // Thirteen doubles make one row of 104 bytes; the eleven factors not listed are 0.
    double factors[13] = {0.8, 0.25};
    root.put("Data/AbilityCorrect.dat", std::string(reinterpret_cast<const char*>(factors), sizeof(factors)));
    ASSERT_TRUE(mgr.LoadAbilityCorrect("Data/AbilityCorrect.dat"));
    // The result is value × factor × 10, capped and truncated: 150 × 0.8 × 10 = 1200 becomes 1000,
    // and 50 × 0.8 × 10 = 400 stays.
    EXPECT_EQ(mgr.GetCorrectAbility(0, 150), 1000);
    EXPECT_EQ(mgr.GetCorrectAbility(0, 50), 400);
    EXPECT_EQ(mgr.GetCorrectAbility(1, 3), 7);  // 7.5 truncated
    // The product is 16000000000, more than a 32-bit int holds, so the cap has to act before the
    // value is narrowed.
    EXPECT_EQ(mgr.GetCorrectAbility(0, 2000000000), 1000);
    // A missing file keeps the factors; another size than whole 104-byte rows fails.
    EXPECT_TRUE(mgr.LoadAbilityCorrect("Data/None.dat"));
    EXPECT_EQ(mgr.GetCorrectAbility(0, 50), 400);
    root.put("Data/AbilityCorrect.dat", std::string(100, '\0'));
    EXPECT_FALSE(mgr.LoadAbilityCorrect("Data/AbilityCorrect.dat"));
}

TEST_F(CardTablesTest, CardBuffAppliesFromItsMinimumLevel) {
    // The card is looked up through its item: item 20001 leads to type 7, which must match the
    // card row written next.
    putItems({item(20001, ITEM_TYPE_CHARACTERCARD, 7)});
    ASSERT_TRUE(putCards({cardRow(7, 10, 1)}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    BUFF_ABILITY_INFO buffRow = datatest::zeroed<BUFF_ABILITY_INFO>();
    buffRow.index = 3;
    // Each pair is a minimum level and the bonus granted from that level on.
    buffRow.ability[0] = {5, 11};
    buffRow.ability[1] = {-1, 99};
    buffRow.ability[2] = {0, 4};
    root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{buffRow});
    ASSERT_TRUE(mgr.LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));

    ITEM_BUFF_INFO buff = {};
    buff.BuffUID = 3;
    stRONDEL_ITEM card = datatest::zeroed<stRONDEL_ITEM>();
    card.ItemInfoUID = 20001;
    // putCards places its rows in grade 2, so a card of another grade would find none.
    card.gradeType = 2;
    const struct {
        // Both the buff's ApplyLevel and the card's level must reach the minimum of 5. Experience
        // 45 gives card level 5, so ApplyLevel 5 grants 11 but 4 does not; with ApplyLevel 9,
        // experience 35 gives card level 4 and again nothing.
        int applyLevel, exp, slot0;
    } cases[] = {{5, 45, 11}, {4, 45, 0}, {9, 35, 0}};  // card level 5, 5, 4
    for (const auto& c : cases) {
        buff.ApplyLevel = c.applyLevel;
        card.EnchantExp = c.exp;
        // Cleared for each case. The card row's own abilities are 0, so the array shows the buff's
        // bonuses alone.
        int out[13] = {};
        ASSERT_TRUE(mgr.GetCharacterTypeAbilityInfo(&buff, &card, out));
        EXPECT_EQ(out[0], c.slot0) << c.applyLevel << " " << c.exp;
        EXPECT_EQ(out[1], 0);  // minimum -1 never applies
        EXPECT_EQ(out[2], 4);
    }
    // No buff row has index 4, and an unknown buff makes the call fail instead of returning the
    // card's plain abilities.
    buff.BuffUID = 4;
    int out[13] = {};
    EXPECT_FALSE(mgr.GetCharacterTypeAbilityInfo(&buff, &card, out));
    // A repeated index fails the buff ability load.
    root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{buffRow, buffRow});
    EXPECT_FALSE(mgr.LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
}

TEST_F(CardTablesTest, FirstCardsMustNameListedItems) {
    putItems({item(20001, ITEM_TYPE_CHARACTERCARD, 7)});
    _FIRST_CREATE_CARD_INFO row = datatest::zeroed<_FIRST_CREATE_CARD_INFO>();
    row.itemInfoUID = 20001;
    root.putRecords("Data/FirstCreateCardInfo.dat", std::vector<_FIRST_CREATE_CARD_INFO>{row});
    EXPECT_TRUE(mgr.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    // Item 20002 was not passed to putItems, so the same row with this id refuses the file.
    row.itemInfoUID = 20002;
    root.putRecords("Data/FirstCreateCardInfo.dat", std::vector<_FIRST_CREATE_CARD_INFO>{row});
    EXPECT_FALSE(mgr.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
}

TEST_F(CardTablesTest, WeightTablesHoldRunningSums) {
    // The six weights are separate columns, and the mix table sums down a column from row to row:
    // column 0 becomes 10, then 30, and column 1 becomes 0, then 3.
    CHARACTER_SKIN_RATE a = {1, 0, {10, 0, 5, 0, 0, 1}};
    CHARACTER_SKIN_RATE b = {2, 0, {20, 3, 0, 0, 0, 1}};
    root.putRecords("Data/GetCardSkinMix.dat", std::vector<CHARACTER_SKIN_RATE>{a, b});
    ASSERT_TRUE(mgr.LoadCharacterCardSkinMix("Data/GetCardSkinMix.dat"));
    ASSERT_EQ(mgr.getCharacterSkinVector_Random_Mix().size(), 2u);
    // The unary plus yields a temporary value, so the macro does not bind a reference to a record
    // field, which a packed struct would not allow.
    EXPECT_EQ(+mgr.getCharacterSkinVector_Random_Mix()[1].rate[0], 30);
    EXPECT_EQ(mgr.GetCharacterSkinMixTotal(0), 30);
    EXPECT_EQ(mgr.GetCharacterSkinMixTotal(1), 3);

    // Here the sum runs along the row: 1, 3, 6, 10, 15, 21, so the last entry equals rateSum. The
    // second row with key 5 is ignored, which the kept value 9 shows.
    CREATE_CARD_PROBABILITY_ROW p = {5, 9, {1, 2, 3, 4, 5, 6}};
    CREATE_CARD_PROBABILITY_ROW repeated = {5, 0, {9, 9, 9, 9, 9, 9}};
    root.putRecords("Data/GetCardProbability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{p, repeated});
    ASSERT_TRUE(mgr.LoadCreateCardProbability("Data/GetCardProbability.dat"));
    const CREATE_CARD_PROBABILITY* prob = mgr.GetCreateCardProbability(5);
    ASSERT_NE(prob, nullptr);
    EXPECT_EQ(+prob->value, 9);
    EXPECT_EQ(+prob->rate[5], 21);
    EXPECT_EQ(+prob->rateSum, 21);

    // Weights whose sum passes 32 bits are refused instead of wrapping.
    CHARACTER_SKIN_RATE huge = {1, 0, {2000000000, 0, 0, 0, 0, 0}};
    // Two such rows bring column 0 to 4000000000, past the signed 32-bit maximum of 2147483647.
    root.putRecords("Data/GetCardSkinMix.dat", std::vector<CHARACTER_SKIN_RATE>{huge, huge});
    EXPECT_FALSE(mgr.LoadCharacterCardSkinMix("Data/GetCardSkinMix.dat"));
    EXPECT_EQ(mgr.getCharacterSkinVector_Random_Mix().size(), 2u) << "the refused file leaves the earlier list";
    EXPECT_EQ(mgr.GetCharacterSkinMixTotal(0), 30);
    EXPECT_TRUE(quiet.contains("beyond 32 bits"));

    CHARACTER_SKIN_GROUP_ROW g = {4, a};
    root.putRecords("Data/GetCardSkin.dat", std::vector<CHARACTER_SKIN_GROUP_ROW>{g, g});
    ASSERT_TRUE(mgr.LoadCharacterCardSkin("Data/GetCardSkin.dat"));
    // A repeated group key adds to the group here, so both rows are found under 4.
    EXPECT_EQ(mgr.GetCharacterSkinMapRandom().at(4).size(), 2u);
    root.put("Data/GetCardSkin.dat", std::string(35, '\0'));
    EXPECT_FALSE(mgr.LoadCharacterCardSkin("Data/GetCardSkin.dat"));
}

TEST_F(CardTablesTest, LevelRatesNeedEveryGradeFile) {
    CARD_LEVEL_RATE_ROW row = datatest::zeroed<CARD_LEVEL_RATE_ROW>();
    row.key = 3;
    // Thirty weights of 1 make the running sum at index i equal to i + 1, hence 30 at index 29 and
    // in rateSum.
    for (int i = 0; i < 30; ++i) row.rate[i] = 1;
    // Grades 0 to 4 are written and grade 5 is held back; its absence refuses the load, and adding
    // it is enough to make the next load pass.
    for (int g = 0; g < 5; ++g) root.putRecords("Data/Rate" + std::to_string(g) + ".dat", std::vector<CARD_LEVEL_RATE_ROW>{row});
    EXPECT_FALSE(mgr.LoadCardLevelRate("Data/Rate"));
    root.putRecords("Data/Rate5.dat", std::vector<CARD_LEVEL_RATE_ROW>{row});
    ASSERT_TRUE(mgr.LoadCardLevelRate("Data/Rate"));
    ASSERT_NE(mgr.GetCardLevelRate(5, 3), nullptr);
    EXPECT_EQ(+mgr.GetCardLevelRate(5, 3)->rate[29], 30);
    EXPECT_EQ(+mgr.GetCardLevelRate(5, 3)->rateSum, 30);
}

TEST_F(CardTablesTest, ScriptPathsStayInsideTheContentFolder) {
    // The list has an absolute path, two that climb above the content folder, one that resolves to
    // the folder itself and an empty one.
    const char* refused[] = {"/etc/passwd", "../Data/GetCardSkin.dat", "Data/../../x.dat", "Data/..", ""};
    // A loadable file is put in place so that the "Data/./" form below can succeed; a "." segment
    // does not leave the folder.
    root.putRecords("Data/GetCardSkin.dat", std::vector<CHARACTER_SKIN_GROUP_ROW>{{4, {}}});
    for (const char* path : refused) {
        EXPECT_FALSE(mgr.LoadCharacterCardSkin(path)) << path;
        // This loader takes a prefix that it completes with the grade and ".dat", and the same
        // rule applies to that prefix.
        EXPECT_FALSE(mgr.LoadCardLevelRate(path)) << path;
    }
    EXPECT_TRUE(mgr.LoadCharacterCardSkin("Data/./GetCardSkin.dat"));
    EXPECT_TRUE(quiet.contains("outside the content folder"));
}

// The running sum ends at 30 × weight, so rows of different weight can be told apart by rateSum.
CARD_LEVEL_RATE_ROW rateRow(int key, int weight) {
    CARD_LEVEL_RATE_ROW row = datatest::zeroed<CARD_LEVEL_RATE_ROW>();
    row.key = key;
    for (int i = 0; i < 30; ++i) row.rate[i] = weight;
    return row;
}

// A card table file refused part-way leaves the tables as they were before that load.

TEST_F(CardTablesTest, ARefusedExperienceTableLeavesNoAbilityRows) {
    for (int g = 0; g < 6; ++g) {
        root.putRecords("Data/B_" + std::to_string(g) + ".dat",
                        g == 2 ? std::vector<CARD_ABILITY_INFO>{cardRow(7, 3, 1)} : std::vector<CARD_ABILITY_INFO>{});
    }
    // The six grade files are valid on their own; the refusal comes from the row's three levels
    // meeting two thresholds. Nothing was loaded before, so both lookups must come back empty.
    root.putRecords("Data/E_1.dat", std::vector<int32_t>{0, 100});  // three levels need three thresholds
    EXPECT_FALSE(mgr.LoadCreateCardAbility("Data/B_", "Data/E_"));
    EXPECT_EQ(nullptr, mgr.GetCharacterCardAbilityInfo(7, 2));
    EXPECT_EQ(-1, mgr.GetCharacterCardLevel(7, 2, 150));
}

TEST_F(CardTablesTest, LevelRatesRefusedAtOneGradeKeepTheEarlierLoad) {
    for (int g = 0; g < 6; ++g) {
        root.putRecords("Data/Rate" + std::to_string(g) + ".dat", std::vector<CARD_LEVEL_RATE_ROW>{rateRow(3, 1)});
    }
    ASSERT_TRUE(mgr.LoadCardLevelRate("Data/Rate"));
    // The second set uses another key and weight, so a grade taken from it would show key 4 and a
    // sum of 60.
    for (int g = 0; g < 6; ++g) {
        root.putRecords("Data/Rate" + std::to_string(g) + ".dat", std::vector<CARD_LEVEL_RATE_ROW>{rateRow(4, 2)});
    }
    // Grades 0 to 2 of the new set are valid and precede this one. Their rows must still not
    // replace the earlier ones, which is why the loop below checks all six grades.
    root.put("Data/Rate3.dat", std::string(123, '\0'));
    EXPECT_FALSE(mgr.LoadCardLevelRate("Data/Rate"));
    for (int g = 0; g < 6; ++g) {
        ASSERT_NE(nullptr, mgr.GetCardLevelRate(g, 3)) << "grade " << g;
        EXPECT_EQ(30, +mgr.GetCardLevelRate(g, 3)->rateSum) << "grade " << g;
        EXPECT_EQ(nullptr, mgr.GetCardLevelRate(g, 4)) << "grade " << g;
    }
}

TEST_F(CardTablesTest, FirstCardsNamingAnUnknownItemKeepTheEarlierList) {
    putItems({item(20001, ITEM_TYPE_CHARACTERCARD, 7)});
    _FIRST_CREATE_CARD_INFO row = datatest::zeroed<_FIRST_CREATE_CARD_INFO>();
    row.itemInfoUID = 20001;
    root.putRecords("Data/FirstCreateCardInfo.dat", std::vector<_FIRST_CREATE_CARD_INFO>{row});
    ASSERT_TRUE(mgr.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    _FIRST_CREATE_CARD_INFO unknown = row;
    unknown.itemInfoUID = 20002;
    // The valid entry comes first, so the refusal happens after one entry has already passed.
    // Appending it to the earlier list would give two entries instead of one.
    root.putRecords("Data/FirstCreateCardInfo.dat", std::vector<_FIRST_CREATE_CARD_INFO>{row, unknown});
    EXPECT_FALSE(mgr.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    ASSERT_EQ(1u, mgr.GetFirstCharacterCardInfoVector().size());
    EXPECT_EQ(20001, mgr.GetFirstCharacterCardInfoVector()[0].itemInfoUID);
}

TEST_F(CardTablesTest, CreationWeightsPastThirtyTwoBitsKeepTheEarlierTable) {
    CREATE_CARD_PROBABILITY_ROW p = {5, 9, {1, 2, 3, 4, 5, 6}};
    root.putRecords("Data/GetCardProbability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{p});
    ASSERT_TRUE(mgr.LoadCreateCardProbability("Data/GetCardProbability.dat"));
    // One row is enough to overflow, since the sum runs along it: 2000000000 + 2000000000. Its key
    // 6 is new, so finding it later would mean part of the refused file was kept.
    CREATE_CARD_PROBABILITY_ROW huge = {6, 0, {2000000000, 2000000000, 0, 0, 0, 0}};
    root.putRecords("Data/GetCardProbability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{huge});
    EXPECT_FALSE(mgr.LoadCreateCardProbability("Data/GetCardProbability.dat"));
    ASSERT_NE(nullptr, mgr.GetCreateCardProbability(5));
    EXPECT_EQ(21, +mgr.GetCreateCardProbability(5)->rateSum);
    EXPECT_EQ(nullptr, mgr.GetCreateCardProbability(6));
}

}  // namespace
