/*
 * Checks the card mixing and enchanting tables by writing small binary files, loading them into
 * the fixture's item manager and comparing lookups with values worked out by hand. Experience
 * lookups depend on several tables at once, so one helper writes and loads that set together; the
 * other tests load just the table they query. Refusals matter as much as results: out-of-range
 * grades or columns mostly answer -1, while a missing file and an empty file can have different
 * outcomes. Several tests rewrite a file under the same name and load it again, so their steps
 * depend on order.
 */
#include <climits>
#include <string>

#include "ItemTablesTestSupport.h"

namespace {

using itemtest::item;

class EnchantTablesTest : public itemtest::ItemTablesTest {
protected:
    void putMixRates(const char* name, const std::vector<CARD_MIX_RATE_ROW>& rows) { root.putRecords(name, rows); }

    // Target card 20001 (character 7) and material cards; grade 2 table of character 7 and 8.
    void putEnchantTables(int materialExtendSocket = 0) {
        // Characters 7 and 8 are the target and the material. The dice is a known item that is not
        // a character card, which lets a test tell a wrong item type from an unknown id.
        putItems({item(20001, ITEM_TYPE_CHARACTERCARD, 7), item(20002, ITEM_TYPE_CHARACTERCARD, 8),
                  item(30001, ITEM_TYPE_DICE)});
        CARD_ABILITY_INFO row = datatest::zeroed<CARD_ABILITY_INFO>();
        row.maxEnchantLevel = 2;
        // Index 1 selects CardLevelExpTable_1.dat, written below with two values to go with the
        // maximum level of 2.
        row.expTableIndex = 1;
        std::vector<CARD_ABILITY_INFO> rows;
        row.characterType = 7;
        rows.push_back(row);
        row.characterType = 8;
        // Set after the row of character 7 has been pushed, so the flag applies to the material's
        // character 8 alone.
        row.mixExtendSocket = materialExtendSocket;
        rows.push_back(row);
        // The loader is given just the name's prefix and reads a file for each grade from 0 to 5,
        // so all six must exist.
        for (int g = 0; g < 6; ++g) root.putRecords("Data/GetCardAbility_" + std::to_string(g) + ".dat", rows);
        root.putRecords("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0, 500});
        ASSERT_TRUE(mgr.LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
        // Two rate rows of seven values: six numerators picked by column, then the divisor. Row 0
        // divides by 10; row 1 has the divisor 0, which the tests use for a refused rate.
        root.putRecords("Data/GetCardExpRaito.dat", std::vector<int32_t>{1, 2, 3, 4, 5, 6, 10, 1, 1, 1, 1, 1, 1, 0});
        ASSERT_TRUE(mgr.LoadCardEnchantExpRatio("Data/GetCardExpRaito.dat"));
        // Base experience by grade: index 2 holds 300 and index 4 holds 500. These are the figures
        // behind the expected results below.
        root.putRecords("Data/GetCardExp.dat", std::vector<int32_t>{100, 200, 300, 400, 500, 600, 1, 1, 1, 1, 1, 1});
        ASSERT_TRUE(mgr.LoadCardEnchantDefaultExp("Data/GetCardExp.dat"));
    }
    static stRONDEL_ITEM card(int id, int grade, int exp = 0) {
        stRONDEL_ITEM c = datatest::zeroed<stRONDEL_ITEM>();
        c.ItemInfoUID = id;
        c.gradeType = grade;
        c.EnchantExp = exp;
        return c;
    }
};

TEST_F(EnchantTablesTest, MixRatesInterpolateBetweenRows) {
    putMixRates("Data/CardMixRate.dat", {{0, {100, 0, 0, 0, 0, 0}}, {100, {0, 100, 0, 0, 0, 0}}});
    ASSERT_TRUE(mgr.LoadCardMixRate("Data/CardMixRate.dat"));
    // Between rows the rates are blended by distance: point 33 gives 100 - 33 = 67 and 33. Above
    // the last row its values are kept, so 150 answers like 100, while a point below the first row
    // is refused.
    const struct {
        int point;
        bool ok;
        int r0, r1, total;
    } cases[] = {{50, true, 50, 50, 100}, {100, true, 0, 100, 100}, {150, true, 0, 100, 100}, {0, true, 100, 0, 100},
                 {33, true, 67, 33, 100}, {-1, false, 0, 0, 0}};
    for (const auto& c : cases) {
        int out[6] = {};
        int total = -1;
        ASSERT_EQ(mgr.GetCharacterCardMixRate(false, c.point, out, &total), c.ok) << c.point;
        if (!c.ok) continue;
        EXPECT_EQ(out[0], c.r0) << c.point;
        EXPECT_EQ(out[1], c.r1) << c.point;
        EXPECT_EQ(total, c.total) << c.point;
    }
    int out[6];
    // The total is optional, and a null pointer for it is accepted.
    EXPECT_TRUE(mgr.GetCharacterCardMixRate(false, 50, out, nullptr));
    // The lucky table loads only on request; until then it has no rows.
    EXPECT_FALSE(mgr.GetCharacterCardMixRate(true, 50, out, nullptr));
    EXPECT_FALSE(mgr.LoadCardMixRateLucky("Data/Missing.dat"));
}

TEST_F(EnchantTablesTest, FindNearIsTheLastRowNotAboveTheValue) {
    std::vector<CREATE_CARD_RATE> rates(3, CREATE_CARD_RATE{});
    rates[0].sumMixPoint = 0;
    rates[1].sumMixPoint = 100;
    rates[2].sumMixPoint = 200;
    const struct {
        int value, index;
    } cases[] = {{199, 1}, {200, 2}, {-5, -1}, {0, 0}, {100, 1}, {5000, 2}, {INT_MIN, -1}};
    // Rows start at 0, 100 and 200, so 199 still belongs to index 1 and a value below the first
    // row gives -1. INT_MIN needs a plain comparison, since a difference such as INT_MIN - 100
    // overflows int.
    for (const auto& c : cases) EXPECT_EQ(RondelItemManager::findNear(rates, 0, 3, c.value), c.index) << c.value;
    // The search stays inside the range it is given: 150 would belong to index 1, but with one row
    // in range the answer is 0.
    EXPECT_EQ(RondelItemManager::findNear(rates, 0, 1, 150), 0);
    EXPECT_EQ(RondelItemManager::findNear(rates, 0, 4, 150), -1);  // a range past the rows finds nothing
}

TEST_F(EnchantTablesTest, EnchantExperienceFromRatioAndDefaultRows) {
    putEnchantTables();
    const stRONDEL_ITEM target = card(20001, 2);
    stRONDEL_ITEM material = card(20002, 2, 50);
    // Both cards have grade 2, so the rate is 3/10 and the base 300, which gives 90. With the
    // material's own 50 experience counted it is 3/10 × (300 + 50) = 105.
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &material, eEnchantRateType_Normal, false), 90);
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &material, eEnchantRateType_Normal, true), 105);
    // Rate type 2 lies past the two loaded rows. Like the null material, the dice and grade 6
    // below, it yields -1, a value distinct from an experience of 0.
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &material, static_cast<eEnchantRateType>(2), false), -1);
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, nullptr, eEnchantRateType_Normal, false), -1);
    const stRONDEL_ITEM dice = card(30001, 2);
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &dice, eEnchantRateType_Normal, false), -1);
    const stRONDEL_ITEM badGrade = card(20002, 6);
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &badGrade, eEnchantRateType_Normal, false), -1);
    // Rate row 1 has the divisor 0: no experience value instead of an undefined conversion.
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &material, eEnchantRateType_Different, false), -1);
}

TEST_F(EnchantTablesTest, ExtendSocketMaterialReadsColumnOne) {
    putEnchantTables(1);
    const stRONDEL_ITEM target = card(20001, 2);
    const stRONDEL_ITEM material = card(20002, 4, 50);
    // The flag comes from the ability row of character 8. The material has grade 4 here, so a rate
    // or base taken by its grade differs visibly from one taken from column one.
    EXPECT_TRUE(mgr.IsMixExtendSocket(8, 4));
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &material, eEnchantRateType_Normal, false), 40);  // 2/10 × 200
    // With its own experience the base takes the material's grade: 2/10 × (500 + 50).
    EXPECT_EQ(mgr.GetCharacterCardEnchantExp(&target, &material, eEnchantRateType_Normal, true), 110);
}

TEST_F(EnchantTablesTest, FixedTablesAndTheirLookups) {
    root.putRecords("Data/CardMixPoint.dat", std::vector<int32_t>{1, 2, 3, 4, 5});
    EXPECT_FALSE(mgr.LoadCardGradeMixPoint("Data/CardMixPoint.dat"));  // five values are too few
    root.putRecords("Data/CardMixPoint.dat", std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(mgr.LoadCardGradeMixPoint("Data/CardMixPoint.dat"));
    EXPECT_EQ(mgr.GetCardGradeMixPoint(5), 6);
    // The file holds a seventh value, yet grade 6 is refused: the lookup goes by the grade range 0
    // to 5 and not by the length of the file.
    EXPECT_EQ(mgr.GetCardGradeMixPoint(6), -1);
    EXPECT_TRUE(mgr.LoadCardGradeMixPoint("Data/Missing.dat"));  // a missing file keeps the table
    EXPECT_EQ(mgr.GetCardGradeMixPoint(0), 1);
    // An empty file is an error, unlike a missing one, which is accepted and leaves the loaded
    // table alone.
    root.put("Data/CardMixPoint.dat", "");
    EXPECT_FALSE(mgr.LoadCardGradeMixPoint("Data/CardMixPoint.dat"));

    // Grade differences: three apply rates, then rows for differences 0-4.
    std::vector<int32_t> diff = {7, 8, 9};
    // Cell values spell out their position, row × 10 + column, so a result such as 41 shows row 4,
    // column 1.
    for (int row = 0; row < 5; ++row)
        for (int c = 0; c < 3; ++c) diff.push_back(row * 10 + c);
    EXPECT_TRUE(mgr.LoadCardEnchantGradediff("Data/Missing.dat"));
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiffTotalProbability(0), 0);
    root.putRecords("Data/GradeDiff.dat", diff);
    ASSERT_TRUE(mgr.LoadCardEnchantGradediff("Data/GradeDiff.dat"));
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiffApplyRate(2), 9);
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiffApplyRate(3), -1);
    // Differences outside 0 to 4 are clamped to the nearest row: 7 reads row 4 and -3 reads row 0.
    // The column is not clamped, so 3 gives -1.
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiff(7, 1), 41);
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiff(-3, 2), 2);
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiff(1, 3), -1);
    // Difference 9 is clamped to row 4 as well, and its three values add up to 40 + 41 + 42 = 123.
    EXPECT_EQ(mgr.GetCharacterCardEnchantGradeDiffTotalProbability(9), 123);

    MIX_CARD_PRICE price = {3, {10, 20, 30, 40, 50, 60}};
    root.putRecords("Data/CardMixLuckyPrice.dat", std::vector<MIX_CARD_PRICE>{price});
    ASSERT_TRUE(mgr.LoadCardMixLuckyPrice("Data/CardMixLuckyPrice.dat"));
    // The price is found by the row's key 3 and then by grade, index 4 being 50. A grade of 6 or
    // an unknown key gives -1.
    EXPECT_EQ(mgr.GetCardGradeMixLuckyPrice(3, 4), 50);
    EXPECT_EQ(mgr.GetCardGradeMixLuckyPrice(3, 6), -1);
    EXPECT_EQ(mgr.GetCardGradeMixLuckyPrice(4, 0), -1);
}

TEST_F(EnchantTablesTest, EnchantPriceIsFormedIn64Bits) {
    root.putRecords("Data/EnchantRate.dat", std::vector<int32_t>{1000, 2000000000, 3, 4, 5, 6});
    ASSERT_TRUE(mgr.LoadCardEnchantRate("Data/EnchantRate.dat"));
    EXPECT_EQ(mgr.GetCharacterCardEnchantPrice(0, 3), 3000);
    // 2000000000 × 5 does not fit in 32 bits, so a factor must be widened before the
    // multiplication; widening the product afterwards would be too late.
    EXPECT_EQ(mgr.GetCharacterCardEnchantPrice(1, 5), 10000000000LL);
    EXPECT_EQ(mgr.GetCharacterCardEnchantPrice(0, INT_MAX), 2147483647000LL);
    EXPECT_EQ(mgr.GetCharacterCardEnchantPrice(6, 1), -1);
}

TEST_F(EnchantTablesTest, SpecialEnchantAcceptsNamedMaterials) {
    CLASS_ENCHANT_INFO row = datatest::zeroed<CLASS_ENCHANT_INFO>();
    row.iItemInfoUID = 20001;
    row.iItemGradeType = 3;
    row.iMat1_ItemUID = 20005, row.iMat1_GradeType = ITEM_GRADE_ANY;
    row.iMat2_ItemUID = 0, row.iMat2_GradeType = 99;  // an empty slot adds nothing and is not checked
    row.iMat3_ItemUID = 20004, row.iMat3_GradeType = 1;
    row.iUse = 1;
    CLASS_ENCHANT_INFO unused = row;
    unused.iItemInfoUID = 20009;
    // iUse 0 keeps the row out of the table, so card 20009 is not a special card although its data
    // is otherwise a copy of the valid row.
    unused.iUse = 0;
    root.putRecords("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{row, unused});
    ASSERT_TRUE(mgr.LoadClassEnchant("Data/ClassEnchant.dat"));
    EXPECT_TRUE(mgr.IsSpecialEnchantCard(20001, 3));
    EXPECT_FALSE(mgr.IsSpecialEnchantCard(20009, 3));
    for (int g = 0; g < 6; ++g) EXPECT_TRUE(mgr.IsSpecialEnchantCardMat(20001, 3, 20005, g)) << g;
    EXPECT_TRUE(mgr.IsSpecialEnchantCardMat(20001, 3, 20004, 1));
    EXPECT_FALSE(mgr.IsSpecialEnchantCardMat(20001, 3, 20004, 2));
    EXPECT_FALSE(mgr.IsSpecialEnchantCardMat(20001, 2, 20004, 1));
    const auto list = mgr.GetSpecialEnchantCardMatList(20001, 3);
    // The any-grade slot expands to grades 0 to 5, six entries, and slot 3 adds one, which makes
    // seven. They come out ordered by item and then grade, so 20004 leads although 20005 holds the
    // first slot.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list.front(), std::make_pair(20004, 1));
    EXPECT_EQ(list.back(), std::make_pair(20005, 5));

    // An occupied slot has its grade checked, and 6 refuses the whole file. Below, item -1 is
    // refused even with a valid grade; 0 is the value that marks an empty slot.
    row.iMat4_ItemUID = 20006, row.iMat4_GradeType = 6;
    root.putRecords("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{row});
    EXPECT_FALSE(mgr.LoadClassEnchant("Data/ClassEnchant.dat"));
    row.iMat4_ItemUID = -1, row.iMat4_GradeType = 1;
    root.putRecords("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{row});
    EXPECT_FALSE(mgr.LoadClassEnchant("Data/ClassEnchant.dat"));

    // The key is item × 1000 + grade, so 5 and 3 make 5003, and parsing has to undo exactly that.
    EXPECT_EQ(RondelItemManager::ParseSpecialEnchantCardKey(5003), std::make_pair(5, 3));
    EXPECT_EQ(RondelItemManager::GetSpecialEnchantCardSearchKey(5, 3), 5003);
    EXPECT_TRUE(RondelItemManager::CheckSpecialCardSupportGrade(100));
    EXPECT_FALSE(RondelItemManager::CheckSpecialCardSupportGrade(6));
    EXPECT_FALSE(RondelItemManager::IsCardPropertyMaterial(0));
    EXPECT_FALSE(RondelItemManager::IsCardPropertyMaterial(4));
    EXPECT_TRUE(RondelItemManager::IsCardPropertyMaterial(2));
}

TEST_F(EnchantTablesTest, EventClassEnchantKeepsActiveRows) {
    auto row = [](int activation, int source, int grade, int group, int rate) {
        EVENT_CLASS_ENCHANT_ROW r = datatest::zeroed<EVENT_CLASS_ENCHANT_ROW>();
        r.source.Activation = activation;
        r.source.Source_1 = source;
        r.source.Grade_1 = grade;
        r.source.ResultGroup = group;
        r.result.ResultRate = rate;
        return r;
    };
    // Just activation 1 counts, so the third row adds neither a source nor its rate of 99. The
    // second row has source 0 and contributes a result alone: one source, two results and a total
    // rate of 30 + 70 = 100.
    root.putRecords("Data/ClassEnchant_SP.dat",
                    std::vector<EVENT_CLASS_ENCHANT_ROW>{row(1, 20001, 2, 5, 30), row(1, 0, 0, 5, 70), row(2, 20002, 1, 5, 99)});
    ASSERT_TRUE(mgr.LoadClassEnchantSPData("Data/ClassEnchant_SP.dat"));
    EXPECT_EQ(mgr.GetClassEnchantSourceVec().size(), 1u);
    ASSERT_EQ(mgr.GetClassEnchantResultMap().count(5), 1u);
    EXPECT_EQ(mgr.GetClassEnchantResultMap().at(5).TotalRate, 100);
    EXPECT_EQ(mgr.GetClassEnchantResultMap().at(5).results.size(), 2u);
    EXPECT_TRUE(mgr.LoadClassEnchantSPData("Data/Missing.dat"));  // read as empty
    // A missing file empties this table, whereas the mix points keep their old values in the same
    // case.
    EXPECT_TRUE(mgr.GetClassEnchantSourceVec().empty());
    root.put("Data/ClassEnchant_SP.dat", "");
    EXPECT_FALSE(mgr.LoadClassEnchantSPData("Data/ClassEnchant_SP.dat"));
}

}  // namespace
