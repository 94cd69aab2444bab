// Enchant experience and cost, period items, event marks, select kinds, the private-group
// choice and the small table rules.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "model/Card/cAlbumManager.h"
#include "UtilRulesFixture.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/cUtil.h"

namespace {

// The helpers each write a table of a single row and load it, so a test sees only the row it asked
// for. Loading again replaces the row before, which lets the period test change one rule in the
// middle of its run.
class UtilEnchant : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The album manager is shared by the whole process. Dropping it here keeps albums set up
        // by an earlier test from counting cards in this one.
        cAlbumManager::purgeSharedClass();
    }
    void TearDown() override {
        RulesTest::TearDown();
    }
    // An album not finished with one member card at a grade.
    void putAlbum(int itemId, int grade) {
        // One array carries both ids and grades: entry 0 is the card's id and entry 4 the grade
        // that goes with it. The manager's Init comes after the load, so that the new row is there
        // when it is set up.
        ALBUM_REWARD_INFO album = datatest::zeroed<ALBUM_REWARD_INFO>();
        album.albumNum = 1;
        album.card[0] = itemId;
        album.card[4] = grade;
        album.onoffFlag = 1;
        root.putRecords("Data/AlbumReward.dat", std::vector<ALBUM_REWARD_INFO>{album});
        ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
        cAlbumManager::sharedClass()->Init();
    }
    void putPeriod(int stock, int grade, int periodType, int enchant) {
        stPERIOD_ITEM p = datatest::zeroed<stPERIOD_ITEM>();
        p.stockID = stock;
        // These fields are one byte wide, so values above 255 would be cut off by the casts.
        p.grade = static_cast<uint8_t>(grade);
        p.PeriodType = static_cast<uint8_t>(periodType);
        p.bEnchant = static_cast<uint8_t>(enchant);
        root.putRecords("Data/PeriodItem.dat", std::vector<stPERIOD_ITEM>{p});
        ASSERT_TRUE(items.LoadPeriodItemTables("Data/PeriodItem.dat"));
    }
};

TEST_F(UtilEnchant, ACardAtItsMaximumAddsNothingAndCostsNothing) {
    putItems({rulestest::item(20001, 2, 7), rulestest::item(20002, 2, 7)});
    // The steps are the experience needed for levels 1, 2 and 3. Card 1 has 300, past the last
    // step of 250, so it is at its maximum.
    putCards({rulestest::cardRow(7, 3)}, {0, 100, 250});
    cRondelItem* top = addCard(1, 20001, 2, 300, 3);
    addCard(2, 20002, 2, 50, 3);
    // Card 2 is an owned card that could serve as material. The zeros below therefore come from
    // the full target card and not from an empty or unknown list.
    std::vector<int64_t> materials{2};
    EXPECT_EQ(cUtil::CalcCardEnchantAddExp(top, 7, materials, true), 0);
    EXPECT_EQ(cUtil::CalcCardEnchantCost(top, 7, materials), 0);
    std::vector<int64_t> none;
    EXPECT_EQ(cUtil::CalcCardEnchantAddExp(top, 7, none, true), 0);
    EXPECT_TRUE(cUtil::isMaxEnchantCard(top));
    EXPECT_EQ(cUtil::GetCharacterCardEnchantNum(1), 3);
    // A card uid that nobody owns gives 0.
    EXPECT_EQ(cUtil::GetCharacterCardEnchantNum(99), 0);
}

TEST_F(UtilEnchant, PeriodRuleByEnchantFlag) {
    // With flag 2 the answer depends on what is left: 2 once the count is 0, and 1 while 4 remain.
    // Flag 1 gives 1 and flag 0 gives 0, both tried with the count at 0.
    putPeriod(500, 0, 3, 2);
    _SKILL_UID_INFO s = rulestest::skill(500, 1, 1, 1, 1);
    putSkills({s});
    cSkillItem* item = addLucky(10, 500, 0);
    item->GetSkillItem()->RemainCount = 0;
    EXPECT_EQ(cUtil::isPeriodItemEnchant(item), 2);
    item->GetSkillItem()->RemainCount = 4;
    EXPECT_EQ(cUtil::isPeriodItemEnchant(item), 1);
    putPeriod(500, 0, 3, 1);
    item->GetSkillItem()->RemainCount = 0;
    EXPECT_EQ(cUtil::isPeriodItemEnchant(item), 1);  // whatever its count
    EXPECT_EQ(cUtil::getPeriodComposeType(item), 1);
    putPeriod(500, 0, 3, 0);
    EXPECT_EQ(cUtil::isPeriodItemEnchant(item), 0);
    // Time-limited: over once the end lies before now.
    gGlobal->setDeviceClock([] { return int64_t(1000); });
    // Period type 1 goes by the end date. With the clock at 1000, an end at 999 is over and one at
    // 1001 is not. RemainCount is still 0 from above and no longer matters.
    putPeriod(500, 0, 1, 2);
    item->GetSkillItem()->ExpireDate = 999;
    EXPECT_EQ(cUtil::isPeriodItemEnchant(item), 2);
    item->GetSkillItem()->ExpireDate = 1001;
    EXPECT_EQ(cUtil::isPeriodItemEnchant(item), 1);
    // A missing item gets the same answer as one that still has time left.
    EXPECT_EQ(cUtil::isPeriodItemEnchant(static_cast<const cSkillItem*>(nullptr)), 1);
}

TEST_F(UtilEnchant, EventAndCollectionMarks) {
    std::vector<stNoneTableEventItemInfo> list(2);
    // Each record is three 32-bit values, 12 bytes in all: a kind, the id that goes with that
    // kind, and a second id. The first record matches 20001 only together with kind 4.
    int32_t a[3] = {4, 20001, 0};
    int32_t b[3] = {9, 1, 777};
    std::memcpy(list[0].raw, a, 12);
    std::memcpy(list[1].raw, b, 12);
    root.putRecords("Data/OnEventItemStock.dat", list);
    ASSERT_TRUE(gDataFileMan->LoadEventOnStockUIDList("Data/OnEventItemStock.dat"));
    EXPECT_TRUE(cUtil::CheckOnEventItem(20001, 4));
    EXPECT_FALSE(cUtil::CheckOnEventItem(20001, 3));
    // The record's kind is 9 and the call passes 0, yet it matches.
    EXPECT_TRUE(cUtil::CheckOnEventItem(777, 0));  // the second id matches any kind

    NEW_COLLECTION_INFO c = datatest::zeroed<NEW_COLLECTION_INFO>();
    c.collectID = 1;
    c.onoff = 1;
    c.achieveType = 3;
    // The material sits in slot 4 behind empty slots, so the search must not stop at the first
    // zero id. The first two values are the id and the grade, and both have to match: grade 1 is
    // refused below.
    c.collectItem[4] = {30005, 2, 1, 0};
    root.putRecords("Data/NEW_COLLECTION_EVENT.dat", std::vector<NEW_COLLECTION_INFO>{c});
    ASSERT_TRUE(items.LoadNewCollection("Data/NEW_COLLECTION_EVENT.dat"));
    EXPECT_TRUE(cUtil::CheckCollectionMaterial(30005, 2, false));
    EXPECT_FALSE(cUtil::CheckCollectionMaterial(30005, 2, true));  // achieve type 3
    EXPECT_FALSE(cUtil::CheckCollectionMaterial(30005, 1, false));
    // Item 30005 is not in the event list loaded above, so the mark comes from the collection
    // alone.
    EXPECT_EQ(cUtil::CheckAllTypeEventItemCard(30005, 2, 1, false, false), 1);
}

TEST_F(UtilEnchant, SelectKindsOfPickedCards) {
    putItems({rulestest::item(20001, 2, 7)});
    CARD_ABILITY_INFO row = rulestest::cardRow(7, 3);
    putCards({row}, {0, 100, 250});
    addCard(1, 20001, 3, 100);  // grade 3, level 2
    addCard(2, 20001, 4, 0);    // S-class, level 1
    addCard(3, 20001, 1, 0);    // plain
    // The uid 99 belongs to no card. It is skipped, and the three owned cards are counted once
    // each across the six kinds.
    std::vector<int64_t> picked{1, 2, 3, 99};
    const int expected[6] = {1, 0, 0, 0, 1, 1};
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(cUtil::getResellOrEnchantSelectTypeCount(kind, picked), expected[kind]) << kind;
    // Belonging to an album moves the card from kind 0 to kind 2, so the first count drops to 0 as
    // the other rises to 1.
    putAlbum(20001, 1);  // card 3 belongs to an album now
    EXPECT_EQ(cUtil::getResellOrEnchantSelectTypeCount(0, picked), 0);
    EXPECT_EQ(cUtil::getResellOrEnchantSelectTypeCount(2, picked), 1);
    cInventory* inv = gGlobal->getInventory();
    // All eight flags are set first, so that a flag which gets cleared can be told from one that
    // was never on. After the call for kind 4, flag 5 is off and flag 4 still on.
    for (int f = 0; f < 8; ++f) inv->setSelectOptionFlag(f, 1);
    // The 42 is there to show that the list is emptied before it is filled. A call that only
    // appended would leave it in front.
    std::vector<int64_t> out{42};
    cUtil::getResellOrEnchantReleaseList(4, out, picked);
    EXPECT_EQ(out, (std::vector<int64_t>{1}));
    EXPECT_EQ(inv->getSelectOptionFlag(5), 0);
    EXPECT_EQ(inv->getSelectOptionFlag(4), 1);
}

TEST_F(UtilEnchant, TheScriptDummyUIDStaysAboveTheOwnedItems) {
    // With no lucky item owned, both forms of the call stay 100 below the largest 64-bit value.
    EXPECT_EQ(cUtil::getScriptDummyItemUID(true), std::numeric_limits<int64_t>::max() - 100);
    EXPECT_EQ(cUtil::getScriptDummyItemUID(false), std::numeric_limits<int64_t>::max() - 100);
    _SKILL_UID_INFO a = rulestest::skill(601, 1, 1, 1, 5);
    _SKILL_UID_INFO b = a;
    b.skillUID = 602;
    _SKILL_UID_INFO low = a;
    low.skillUID = 603;
    putSkills({a, b, low});
    addLucky(1000, 601, 3);
    addLucky(1001, 603, 9);
    addLucky(1002, 602, 3);
    // The distance is now 1002, the uid added last and also the highest of the three. The result
    // stays far above every owned uid.
    EXPECT_EQ(cUtil::getScriptDummyItemUID(true), std::numeric_limits<int64_t>::max() - 1002);
}

TEST_F(UtilEnchant, SmallTableRules) {
    // Grades 0 to 5 have a name. Grade 6 and -1 lie just outside and give an empty string, not a
    // read past the names.
    const char* grades[] = {"C", "B", "A", "A+", "S", "S+", ""};
    for (int g = 0; g <= 6; ++g) EXPECT_STREQ(cUtil::GetGradeString(g).c_str(), grades[g]);
    EXPECT_STREQ(cUtil::GetGradeString(-1).c_str(), "");
    const int probs[][2] = {{10, 0}, {11, 1}, {18, 2}, {19, 3}, {14, 4}, {22, 5}, {12, -1}};
    for (const auto& p : probs) EXPECT_EQ(cUtil::ProbabilityToGrade(p[0]), p[1]);
    _ITEM_INFO pack = rulestest::item(40001, 1, 7);
    pack.ProbabilityType = 14;
    _ITEM_INFO card = rulestest::item(20001, 2, 7);
    _ITEM_INFO priced = rulestest::item(20002, 2, 8);
    priced.sellPrice = 12345.9;
    _ITEM_INFO huge = rulestest::item(20003, 2, 8);
    huge.sellPrice = 1e30;
    putItems({card, priced, huge, pack});
    EXPECT_TRUE(cUtil::IsFixedCardPack(&pack));
    // The pack and card 20001 share the last value, 7, while the two priced cards have 8. That
    // leads the lookup to the one card that fits.
    EXPECT_EQ(cUtil::GetCardItemInfoByFixedCardPack(&pack)->itemInfoUID, 20001);
    pack.ProbabilityType = 12;
    EXPECT_FALSE(cUtil::IsFixedCardPack(&pack));
    // The price 12345.9 is cut to a whole number, not rounded.
    EXPECT_EQ(cUtil::GetItemInfoSellPrice(20002), 12345);
    EXPECT_EQ(cUtil::GetItemInfoSellPrice(20003), 0);  // out of range: refused, not wrapped
    // An unknown item gives 0 too, so a caller cannot tell it from a refused price.
    EXPECT_EQ(cUtil::GetItemInfoSellPrice(1), 0);
}

}  // namespace
