/*
 * Fills dice, skin, jewel and jewel box tables from records written to a temporary content folder
 * and checks prices, abilities and load refusals. SetUp lists the items first, because the dice
 * and skin loaders check their ids against that list. The dice loader then joins two files,
 * enchant rows and ability rows, through a group number. Some tests reload changed records into
 * the same manager, while others use a new one so that earlier data cannot answer.
 */
#include <cmath>
#include <limits>
#include <string>

#include "ItemTablesTestSupport.h"

namespace {

using itemtest::item;

// Enchant prices run from 100 at level 0 to 900 at level 8. Resell prices exist for the first two
// entries and are 0 after that.
DICE_ENCHANT_INFO diceRow(int id, int group) {
    DICE_ENCHANT_INFO r = datatest::zeroed<DICE_ENCHANT_INFO>();
    r.itemInfoUID = id;
    r.abilityFileIndex = group;
    for (int i = 0; i < 9; ++i) r.enchantPrice[i] = 100 * (i + 1);
    r.enchantResellPrice[0] = 100;
    r.enchantResellPrice[1] = 200;
    r.resellPriceRate = 30;
    r.resellPriceRateUpgrade = 50;
    return r;
}

// Ability rows are numbered from 1, so the default skipLevel of 0 leaves none out. The value level
// × 10 tells which row a lookup used.
std::vector<DICE_ABILITY_ALL> abilityGroup(int group, int skipLevel = 0) {
    std::vector<DICE_ABILITY_ALL> rows;
    for (int level = 1; level <= 10; ++level) {
        if (level == skipLevel) continue;
        DICE_ABILITY_ALL r = datatest::zeroed<DICE_ABILITY_ALL>();
        r.ablity_Group = group;
        r.ablity_level = level;
        r.ability[0] = level * 10;
        rows.push_back(r);
    }
    return rows;
}

class DiceJewelTablesTest : public itemtest::ItemTablesTest {
protected:
    void SetUp() override {
        _ITEM_INFO dice = item(30001, ITEM_TYPE_DICE);
        // The two dice share a price and differ in currency, so the 0 resell price of 30002 comes
        // from its currency alone.
        dice.currencyType = 5;
        dice.sellPrice = 1000.0;
        _ITEM_INFO cashDice = item(30002, ITEM_TYPE_DICE);
        cashDice.currencyType = 1;
        cashDice.sellPrice = 1000.0;
        // The card and the skin supply ids of the wrong kind for the dice and skin loaders.
        putItems({item(20001, ITEM_TYPE_CHARACTERCARD), dice, cashDice, item(40001, ITEM_TYPE_SKIN)});
    }
    bool loadDice(const std::vector<DICE_ENCHANT_INFO>& rows, const std::vector<DICE_ABILITY_ALL>& abilities) {
        root.putRecords("Data/DiceEnchantInfo.dat", rows);
        root.putRecords("Data/DiceAbility_all.dat", abilities);
        return mgr.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat");
    }
};

TEST_F(DiceJewelTablesTest, ResellPriceTakesTheSingleAndDoublePrecisionSteps) {
    ASSERT_TRUE(loadDice({diceRow(30001, 7), diceRow(30002, 7)}, abilityGroup(7)));
    // The 450 matches 30% of 1000 plus 50% of the first two resell prices: 300 + (100 + 200) / 2.
    // At level 0 the 300 stands alone.
    EXPECT_EQ(mgr.GetResellDicePrice(mgr.GetItemInfo(30001), 2), 450);
    EXPECT_EQ(mgr.GetResellDicePrice(mgr.GetItemInfo(30001), 0), 300);
    EXPECT_EQ(mgr.GetResellDicePrice(mgr.GetItemInfo(30001), 10), 0);  // level 9 has no resell price
    EXPECT_EQ(mgr.GetResellDicePrice(mgr.GetItemInfo(30002), 2), 0);   // not sold for gold
    EXPECT_EQ(mgr.GetResellDicePrice(nullptr, 2), 0);
    // A copy lets the price change without touching the loaded table. It keeps the id 30001, so
    // the dice row is still found.
    _ITEM_INFO copy = *mgr.GetItemInfo(30001);
    // A price with no integer value gives the failure value instead of undefined behaviour.
    copy.sellPrice = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(mgr.GetResellDicePrice(&copy, 2), 0);
    // 1e300 is finite but far beyond a 64-bit integer, so it takes the same way out as the NaN.
    copy.sellPrice = 1e300;
    EXPECT_EQ(mgr.GetResellDicePrice(&copy, 2), 0);
    copy.sellPrice = 1e15;
    // The rate is a single-precision 0.3, slightly above 0.3, which shows at this size: the result
    // is 300000011920928, not 300000000000000.
    EXPECT_EQ(mgr.GetResellDicePrice(&copy, 0), static_cast<int64_t>(1e15 * static_cast<double>(0.3f)));
}

TEST_F(DiceJewelTablesTest, PricesAndAbilitiesByLevel) {
    ASSERT_TRUE(loadDice({diceRow(30001, 7)}, abilityGroup(7)));
    // Levels count from 0 here: the last of the nine prices is at 8, and 9 gives -1, as does the
    // unlisted dice 30009.
    EXPECT_EQ(mgr.GetDiceEnchantPrice(30001, 8), 900);
    EXPECT_EQ(mgr.GetDiceEnchantPrice(30001, 9), -1);
    EXPECT_EQ(mgr.GetDiceEnchantPrice(30009, 0), -1);
    EXPECT_EQ(mgr.GetDiceEnchantResellPrice(30001, 1), 200);
    EXPECT_EQ(mgr.GetDiceResellPriceRate(30001), 30);
    EXPECT_EQ(mgr.GetDiceResellPriceRateUpgrade(30009), -1);
    int out[13] = {};
    // Level 0 maps to the ability row numbered 1. The next call returns 100, not 110, so dice
    // abilities overwrite the array and are not added to it.
    ASSERT_TRUE(mgr.GetDiceAbilityInfo(30001, 0, out));
    EXPECT_EQ(out[0], 10);
    ASSERT_TRUE(mgr.GetDiceMaxAbilityInfo(30001, out));
    EXPECT_EQ(out[0], 100);
    // Level 10 would need an ability row numbered 11, and the group ends at 10.
    EXPECT_FALSE(mgr.GetDiceAbilityInfo(30001, 10, out));
    EXPECT_EQ(mgr.GetDiceEnchantInfo(20001), nullptr);
}

TEST_F(DiceJewelTablesTest, DiceLoadRefusesWrongItemsAndGaps) {
    EXPECT_FALSE(loadDice({diceRow(20001, 7)}, abilityGroup(7)));     // a card is not a dice
    EXPECT_FALSE(loadDice({diceRow(30001, 7)}, abilityGroup(7, 7)));  // level 7 is missing
    // The dice asks for group 8 while the ability file holds group 7.
    EXPECT_FALSE(loadDice({diceRow(30001, 8)}, abilityGroup(7)));
    // A second row for the same dice does not refuse the file; its rate of 99 is dropped in favour
    // of the first row's 30.
    DICE_ENCHANT_INFO second = diceRow(30001, 7);
    second.resellPriceRate = 99;
    ASSERT_TRUE(loadDice({diceRow(30001, 7), second}, abilityGroup(7)));
    EXPECT_EQ(mgr.GetDiceResellPriceRate(30001), 30);  // the first entry of an id stays
    root.put("Data/DiceAbility_all.dat", "bad");
    EXPECT_FALSE(mgr.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
    // Absent files are a failure for this loader, whereas LoadJewelTradeInfo below reports success
    // for one.
    EXPECT_FALSE(mgr.LoadDiceEnchantInfo("Data/Missing.dat", "Data/Missing2.dat"));
}

TEST_F(DiceJewelTablesTest, SkinsCarryTheirOwnAbilityFile) {
    SKIN_INFO skin = datatest::zeroed<SKIN_INFO>();
    skin.itemInfoUID = 40001;
    skin.baseItemInfoUID = 20001;
    skin.abilityFileIndex = 3;
    root.putRecords("Data/SkinInfo.dat", std::vector<SKIN_INFO>{skin});
    // One value per ability slot, thirteen in all; the 3 in the file name is the skin's
    // abilityFileIndex.
    std::vector<int32_t> abilities(13, 2);
    root.putRecords("Data/SkinAbility_3.dat", abilities);
    ASSERT_TRUE(mgr.LoadSkinInfo("Data/SkinInfo.dat", "Data/SkinAbility_"));
    // The arguments are card and then skin. The overload with one argument takes the skin and
    // returns its base card, or 0 when the skin is unknown.
    EXPECT_TRUE(mgr.GetEquipAbleSkin(20001, 40001));
    EXPECT_FALSE(mgr.GetEquipAbleSkin(20002, 40001));
    EXPECT_EQ(mgr.GetEquipAbleSkin(40001), 20001);
    EXPECT_EQ(mgr.GetEquipAbleSkin(40002), 0);
    int out[13] = {};
    ASSERT_TRUE(mgr.GetSkinAbilityInfo(40001, out));
    EXPECT_EQ(out[12], 2);
    // Twelve values leave one slot without a number, so the skin load is refused. The new manager
    // has no earlier skins.
    root.putRecords("Data/SkinAbility_3.dat", std::vector<int32_t>(12, 2));
    RondelItemManager shortAbility;
    EXPECT_FALSE(shortAbility.LoadSkinInfo("Data/SkinInfo.dat", "Data/SkinAbility_"));
    skin.itemInfoUID = 20001;
    root.putRecords("Data/SkinInfo.dat", std::vector<SKIN_INFO>{skin});
    EXPECT_FALSE(mgr.LoadSkinInfo("Data/SkinInfo.dat", "Data/SkinAbility_"));
}

TEST_F(DiceJewelTablesTest, JewelsGrantASkillOrAbilities) {
    JEWEL_INFO jewel = datatest::zeroed<JEWEL_INFO>();
    jewel.JewelID = 5;
    jewel.ability[0] = 3;
    JEWEL_INFO skill = datatest::zeroed<JEWEL_INFO>();
    skill.JewelID = 6;
    skill.SkillType = 3;
    // A jewel that grants a skill may hold a negative ability, as here, but the positive 1 set
    // further down refuses the file.
    skill.ability[4] = -1;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{jewel, skill});
    ASSERT_TRUE(mgr.LoadJewelInfo("Data/JewelInfo.dat"));
    // The jewel's bonus is added to what the array already holds: 1 + 3 = 4.
    int values[13] = {1};
    ASSERT_TRUE(mgr.GetCharacterTypeAbilityInfo(5, values));
    EXPECT_EQ(values[0], 4);
    EXPECT_FALSE(mgr.GetCharacterTypeAbilityInfo(7, values));
    skill.ability[4] = 1;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{jewel, skill});
    EXPECT_FALSE(mgr.LoadJewelInfo("Data/JewelInfo.dat"));
}

TEST_F(DiceJewelTablesTest, JewelBoxesGroupPositiveWeights) {
    root.putRecords("Data/jewelboxprobability.dat",
                    std::vector<JewelProbabilityInfo>{{1, 100, 5}, {2, 200, 0}, {1, 101, 7}, {2, 201, -3}});
    ASSERT_TRUE(mgr.LoadJewlboxProbability("Data/jewelboxprobability.dat"));
    // Rows are grouped by their first number. Box 1 keeps rewards 100 and 101 in file order, since
    // both weights are above 0.
    const auto box = mgr.GetJewelProbabilityReward(1);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(+box[1].reward, 101);
    // Box 2 occurs in the file but loses both rows to weights of 0 and -3, and then looks the same
    // as box 9, which never occurs.
    EXPECT_TRUE(mgr.GetJewelProbabilityReward(2).empty());
    EXPECT_TRUE(mgr.GetJewelProbabilityReward(9).empty());
    root.putRecords("Data/jeweltrade.dat", std::vector<JEWEL_TRADE_INFO>{{4, 0, 0, 0, {}}});
    ASSERT_TRUE(mgr.LoadJewelTradeInfo("Data/jeweltrade.dat"));
    EXPECT_NE(mgr.GetJewelTradeInfo(4), nullptr);
    // Unlike the generic map loader, which keeps the table when a file is missing, this one
    // reports success and leaves no trades behind.
    EXPECT_TRUE(mgr.LoadJewelTradeInfo("Data/Missing.dat"));  // emptied first
    EXPECT_EQ(mgr.GetJewelTradeInfo(4), nullptr);
}

}  // namespace
