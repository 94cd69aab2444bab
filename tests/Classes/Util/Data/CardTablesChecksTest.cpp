/*
 * Checks that the card tables load as a whole or not at all. Each test writes record files, in
 * several cases one for each of six grades, and loads them through the shared mgr. It then makes
 * one file or record unusable and confirms that the load reports failure. Afterwards the lookups
 * must show either empty tables, if nothing was loaded before, or exactly what the earlier good
 * load left.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "ItemTablesTestSupport.h"

namespace {

using itemtest::item;

// expTable picks the experience file by number, so 5 needs Data/E_5.dat, and that file must hold a
// threshold for each level up to maxLevel.
CARD_ABILITY_INFO cardRow(int type, int maxLevel, int expTable) {
    CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
    r.characterType = type;
    r.maxEnchantLevel = maxLevel;
    r.expTableIndex = expTable;
    std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
    return r;
}

// All 30 weights are equal, so the sum is 30 times the weight and tells which load a row came
// from.
CARD_LEVEL_RATE_ROW rateRow(int key, int weight) {
    CARD_LEVEL_RATE_ROW row = datatest::zeroed<CARD_LEVEL_RATE_ROW>();
    row.key = key;
    for (int i = 0; i < 30; ++i) row.rate[i] = weight;
    return row;
}

// A card table file refused part-way leaves the tables as they were before that load.
class CardTablesChecks : public itemtest::ItemTablesTest {};

TEST_F(CardTablesChecks, AbilityFilesRefusedAtOneGradeLeaveNoGradeFilled) {
    // Grades 0 to 2 are valid and are read before the gap at grade 3, so rows stored too early
    // would show up in the lookups below.
    for (int g = 0; g < 3; ++g) {
        root.putRecords("Data/B_" + std::to_string(g) + ".dat", std::vector<CARD_ABILITY_INFO>{cardRow(g + 1, 1, 5)});
    }
    root.putRecords("Data/E_5.dat", std::vector<int32_t>{0});
    EXPECT_FALSE(mgr.LoadCreateCardAbility("Data/B_", "Data/E_"));  // grade 3 is missing
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(-1, mgr.GetCharacterTypeMaxLevel(g, g + 1)) << "grade " << g;
    }
    EXPECT_EQ(nullptr, mgr.GetCharacterCardAbilityInfo(1, 0));
}

TEST_F(CardTablesChecks, ARefusedExperienceTableLeavesNoAbilityRows) {
    for (int g = 0; g < 6; ++g) {
        root.putRecords("Data/B_" + std::to_string(g) + ".dat",
                        g == 2 ? std::vector<CARD_ABILITY_INFO>{cardRow(7, 3, 1)} : std::vector<CARD_ABILITY_INFO>{});
    }
    root.putRecords("Data/E_1.dat", std::vector<int32_t>{0, 100});  // three levels need three thresholds
    EXPECT_FALSE(mgr.LoadCreateCardAbility("Data/B_", "Data/E_"));
    EXPECT_EQ(nullptr, mgr.GetCharacterCardAbilityInfo(7, 2));
    // With no ability row left there is no experience table to consult, so the level is -1 for any
    // experience.
    EXPECT_EQ(-1, mgr.GetCharacterCardLevel(7, 2, 150));
}

TEST_F(CardTablesChecks, LevelRatesRefusedAtOneGradeKeepTheEarlierLoad) {
    for (int g = 0; g < 6; ++g) {
        root.putRecords("Data/Rate" + std::to_string(g) + ".dat", std::vector<CARD_LEVEL_RATE_ROW>{rateRow(3, 1)});
    }
    ASSERT_TRUE(mgr.LoadCardLevelRate("Data/Rate"));
    for (int g = 0; g < 6; ++g) {
        // The new files differ in both key and weight. A replaced grade would show key 4, and a
        // merged one would show both keys.
        root.putRecords("Data/Rate" + std::to_string(g) + ".dat", std::vector<CARD_LEVEL_RATE_ROW>{rateRow(4, 2)});
    }
    // Grades 0 to 2 are already readable in their new form when this one is refused.
    root.put("Data/Rate3.dat", std::string(123, '\0'));
    EXPECT_FALSE(mgr.LoadCardLevelRate("Data/Rate"));
    for (int g = 0; g < 6; ++g) {
        ASSERT_NE(nullptr, mgr.GetCardLevelRate(g, 3)) << "grade " << g;
        // 30 weights of 1; the refused files would have given 60. The unary plus passes a copy, so
        // the check does not bind a reference to the record's field.
        EXPECT_EQ(30, +mgr.GetCardLevelRate(g, 3)->rateSum) << "grade " << g;
        EXPECT_EQ(nullptr, mgr.GetCardLevelRate(g, 4)) << "grade " << g;
    }
}

TEST_F(CardTablesChecks, FirstCardsNamingAnUnknownItemKeepTheEarlierList) {
    // The item has to be known before the card list is loaded, because each card is looked up by
    // its item number.
    putItems({item(20001, ITEM_TYPE_CHARACTERCARD, 7)});
    _FIRST_CREATE_CARD_INFO row = datatest::zeroed<_FIRST_CREATE_CARD_INFO>();
    row.itemInfoUID = 20001;
    root.putRecords("Data/FirstCreateCardInfo.dat", std::vector<_FIRST_CREATE_CARD_INFO>{row});
    ASSERT_TRUE(mgr.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    _FIRST_CREATE_CARD_INFO unknown = row;
    unknown.itemInfoUID = 20002;
    // The valid row comes first, so a list filled row by row would already have been changed when
    // the unknown item is met.
    root.putRecords("Data/FirstCreateCardInfo.dat", std::vector<_FIRST_CREATE_CARD_INFO>{row, unknown});
    EXPECT_FALSE(mgr.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    ASSERT_EQ(1u, mgr.GetFirstCharacterCardInfoVector().size());
    EXPECT_EQ(20001, mgr.GetFirstCharacterCardInfoVector()[0].itemInfoUID);
}

TEST_F(CardTablesChecks, CreationWeightsPastThirtyTwoBitsKeepTheEarlierTable) {
    CREATE_CARD_PROBABILITY_ROW p = {5, 9, {1, 2, 3, 4, 5, 6}};
    root.putRecords("Data/GetCardProbability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{p});
    ASSERT_TRUE(mgr.LoadCreateCardProbability("Data/GetCardProbability.dat"));
    // The two weights add up to 4,000,000,000, above the signed 32-bit limit of 2,147,483,647,
    // although each one fits.
    CREATE_CARD_PROBABILITY_ROW huge = {6, 0, {2000000000, 2000000000, 0, 0, 0, 0}};
    root.putRecords("Data/GetCardProbability.dat", std::vector<CREATE_CARD_PROBABILITY_ROW>{huge});
    EXPECT_FALSE(mgr.LoadCreateCardProbability("Data/GetCardProbability.dat"));
    ASSERT_NE(nullptr, mgr.GetCreateCardProbability(5));
    // 1 + 2 + 3 + 4 + 5 + 6 from the first load.
    EXPECT_EQ(21, +mgr.GetCreateCardProbability(5)->rateSum);
    EXPECT_EQ(nullptr, mgr.GetCreateCardProbability(6));
}

}  // namespace
