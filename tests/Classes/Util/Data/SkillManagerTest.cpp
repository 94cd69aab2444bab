/*
 * Tests the client's skill manager: small tables are written to a content root, loaded, and read
 * back through its getters. Load order matters, because a skill list is checked against the type
 * table, private rows against the skill list and card grade rows against the store list. The
 * client options live in a shared data file manager, which is emptied before each test. Bad rows
 * refuse their whole file, and the last test shows that the tables held before then stay.
 */
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/Log.h"

namespace {

// Builds a skill with up to two effect types. growSkillType is set to -1 for no growth, because
// the 0 left by zeroing is a real growth type.
_SKILL_UID_INFO skill(int uid, int type1, int type2 = 0) {
    _SKILL_UID_INFO s = datatest::zeroed<_SKILL_UID_INFO>();
    s.skillUID = uid;
    s.effect[0].skillType = type1;
    s.effect[1].skillType = type2;
    s.growSkillType = -1;
    return s;
}

class SkillManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // sharedClass hands out one object for the whole process, so options set by an earlier
        // test must be cleared or the fallback lookups would depend on test order.
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->clearData();
    }
    void putTypes(std::vector<int> types) {
        std::vector<_SKILL_TYPE_INFO> rows;
        // The group is the type divided by ten: 11 and 12 fall in group 1, 21 in group 2 and 0 in
        // group 0.
        for (int t : types) rows.push_back({t, {0, 0, 0, 0}, t / 10});
        root.putRecords("Data/SkillTypeList.dat", rows);
        // A failed ASSERT returns from this helper only; the calling test goes on with whatever
        // types were held.
        ASSERT_TRUE(mgr.LoadSkillTypeList("Data/SkillTypeList.dat"));
    }
    datatest::ContentRoot root;
    SkillManagerClient mgr;
};

TEST_F(SkillManagerTest, LuckyItemsNeedKnownEffectTypesIncludingZero) {
    putTypes({11, 12});
    // The unused second effect is stored as type 0 and is looked up like the first. Type 0 must
    // therefore be in the type table; the same file loads once it is.
    root.putRecords<_SKILL_UID_INFO>("Data/SkillUIDList.dat", {skill(1, 11, 0)});
    EXPECT_FALSE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    putTypes({0, 11, 12});
    EXPECT_TRUE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    root.putRecords<_SKILL_TYPE_INFO>("Data/SkillTypeList.dat", {{-3, {}, 0}});
    EXPECT_FALSE(mgr.LoadSkillTypeList("Data/SkillTypeList.dat"));
}

TEST_F(SkillManagerTest, SlotsRatesAndPricesAreBoundsChecked) {
    // The row position is the slot and its first value the bound to reach. Slot 1 needs 2 and gets
    // it, slot 2 needs 4 and 3 is too low, slot 3 has no row, and -1 is refused before it can
    // index anything.
    root.putRecords<_SKILL_SLOT_INFO>("Data/SkillSlotInfo.dat", {{0, 1}, {2, 5}, {4, 9}});
    ASSERT_TRUE(mgr.LoadSkillSlotLoad("Data/SkillSlotInfo.dat"));
    EXPECT_TRUE(mgr.CheckSkillSlotEnable(1, 2));
    EXPECT_FALSE(mgr.CheckSkillSlotEnable(2, 3));
    EXPECT_FALSE(mgr.CheckSkillSlotEnable(3, 5));
    EXPECT_FALSE(mgr.CheckSkillSlotEnable(-1, 5));
    std::vector<_SKILL_ENCHANT_PRICE_INFO> prices(7);
    // Each price encodes its row and column, so a wrong index shows in the number. Levels count
    // from 1 and columns from 0: grade 6 at level 7 reads column 6 and gives 66. Level 0, level 8
    // and grade 7 give -1.
    for (int g = 0; g < 7; ++g)
        for (int l = 0; l < 7; ++l) prices[g].price[l] = g * 10 + l;
    root.putRecords("Data/SkillEnchantPrice.dat", prices);
    ASSERT_TRUE(mgr.LoadSkillEnchantPrice("Data/SkillEnchantPrice.dat"));
    EXPECT_EQ(mgr.GetSkillEnchantPrice(6, 7), 66);
    EXPECT_EQ(mgr.GetSkillEnchantPrice(6, 0), -1);
    EXPECT_EQ(mgr.GetSkillEnchantPrice(6, 8), -1);
    EXPECT_EQ(mgr.GetSkillEnchantPrice(7, 1), -1);
    // A missing rate file still loads. Grade 5 therefore gives a real 0, while grade 6 is past the
    // rows and gives -1.
    EXPECT_TRUE(mgr.LoadSkillEnchantRate("Data/none.dat"));  // six zero rows
    EXPECT_EQ(mgr.GetSkillEnchantRateValue(5, 5), 0);
    EXPECT_EQ(mgr.GetSkillEnchantRateValue(6, 0), -1);
}

TEST_F(SkillManagerTest, GrowValuesAsWritten) {
    auto grow = [](int uid, int type, int turn, int value) {
        _SKILL_UID_INFO s = skill(uid, 0);
        s.growSkillType = type;
        s.growApplyTurn = turn;
        s.growValue = value;
        return s;
    };
    putTypes({0});
    root.putRecords<_SKILL_UID_INFO>("Data/SkillUIDList.dat",
                                     {grow(1, 0, 3, 10), grow(2, 5, 3, 10), grow(3, 1, 3, 10), grow(4, -1, 3, 10), grow(5, 2, 3, 10)});
    ASSERT_TRUE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    // With turn 3 and value 10, type 0 starts at level 3: level 2 gives nothing and level 5 gives
    // 10 * (5 - 3 + 1) = 30. Type 5 grows from the start and stops at the turn, so level 1 gives
    // 10 and level 9 gives 30. Type 1 gives 10 * (3 - 5 - 1) = -30. Type -1 and the unknown uid 99
    // do not grow.
    struct { int uid, level, value; bool grows; } cases[] = {
        {1, 2, 0, false}, {1, 5, 30, true}, {2, 1, 10, true}, {2, 9, 30, true},
        {3, 5, -30, true},  // a − level − 1, as the server computes it
        {4, 9, 0, false}, {5, 3, 10, true}, {99, 5, 0, false},
    };
    for (auto& c : cases) {
        // The flag starts false in each round, so a true result must have been set by the call.
        bool grows = false;
        EXPECT_EQ(mgr.GetSkillGrowValue(c.uid, c.level, grows), c.value) << c.uid << "@" << c.level;
        EXPECT_EQ(grows, c.grows) << c.uid << "@" << c.level;
    }
}

TEST_F(SkillManagerTest, PrivateLuckyItemsByCardAndGroup) {
    putTypes({0, 11});
    root.putRecords<_SKILL_UID_INFO>("Data/SkillUIDList.dat", {skill(700, 11), skill(701, 11)});
    ASSERT_TRUE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    auto row = [](int group, int luckyGrade, int card, int cardGrade, int uid) {
        PRIVATE_CLASS_FILE_INFO r = datatest::zeroed<PRIVATE_CLASS_FILE_INFO>();
        r.iPrivateGroupID = group;
        r.iLuckyItemGradeType = luckyGrade;
        r.iItemInfoUID = card;
        r.iItemGradeType = cardGrade;
        r.iExchangeLuckyItemUID = uid;
        return r;
    };
    // Groups 1 and 2 both belong to card 5001 at grade 2. The count below is 2 because it counts
    // groups, not the three rows.
    root.putRecords<PRIVATE_CLASS_FILE_INFO>("Data/PrivateSkill.dat", {row(1, 0, 5001, 2, 700), row(1, 3, 5001, 2, 701), row(2, 5, 5001, 2, 700)});
    ASSERT_TRUE(mgr.LoadPrivateClassInfo("Data/PrivateSkill.dat"));
    EXPECT_EQ(mgr.GetMaxPrivateLuckyItemCount(5001, 2), 2);
    EXPECT_EQ(mgr.GetPrivateGroupExpendLuckyItemUID(5001, 2, 1, 3), 701);
    EXPECT_EQ(mgr.GetPrivateGroupExpendLuckyItemUID(5001, 2, 1, 4), -1);  // none for that grade
    EXPECT_EQ(mgr.GetMaxPrivateLuckyItemCount(5001, 3), -1);
    // Lucky grade 5 was accepted above and 6 is refused. The next file fails for another reason:
    // uid 999 is not in the skill list loaded at the start.
    root.putRecords<PRIVATE_CLASS_FILE_INFO>("Data/PrivateSkill.dat", {row(1, 6, 5001, 2, 700)});
    EXPECT_FALSE(mgr.LoadPrivateClassInfo("Data/PrivateSkill.dat"));
    root.putRecords<PRIVATE_CLASS_FILE_INFO>("Data/PrivateSkill.dat", {row(1, 0, 5001, 2, 999)});
    EXPECT_FALSE(mgr.LoadPrivateClassInfo("Data/PrivateSkill.dat"));
}

TEST_F(SkillManagerTest, TypeGroupsDecideSameGroup) {
    putTypes({0, 11, 12, 21});
    // Both skills have the same two effects. SkillLink_Type 1 is the one difference, and it leaves
    // the second effect out of the comparison.
    _SKILL_UID_INFO both = skill(1, 11, 21), firstOnly = skill(2, 11, 21);
    firstOnly.SkillLink_Type = 1;
    EXPECT_TRUE(mgr.IsSameTypeGroup(&both, 99));   // an unknown type counts as the same group
    EXPECT_TRUE(mgr.IsSameTypeGroup(&both, 12));   // 11 and 12 share group 1
    EXPECT_TRUE(mgr.IsSameTypeGroup(&both, 21));
    EXPECT_FALSE(mgr.IsSameTypeGroup(&firstOnly, 21));  // only the first effect counts
    _SKILL_UID_INFO other = skill(3, 21);
    // Comparing two skills follows the same rule: the second effect 21 matches the other skill's
    // first, unless the link type hides it.
    EXPECT_TRUE(mgr.IsSameTypeGroup(&both, &other));
    EXPECT_FALSE(mgr.IsSameTypeGroup(&firstOnly, &other));
}

TEST_F(SkillManagerTest, ClientDefaultsUseOptions56And57) {
    putTypes({0, 11});
    root.putRecords<_SKILL_UID_INFO>("Data/SkillUIDList.dat", {skill(700, 11)});
    ASSERT_TRUE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    _SKILL_STORE_INFO store = datatest::zeroed<_SKILL_STORE_INFO>();
    store.storeIndex = 40;
    root.putRecords<_SKILL_STORE_INFO>("Data/SkillStoreList.dat", {store});
    ASSERT_TRUE(mgr.LoadSkillStoreList("Data/SkillStoreList.dat"));
    // The value comes first and the option number second. Option 57 names the fallback skill and
    // option 56 the fallback store row.
    gDataFileMan->setClientOption(700, 57);
    gDataFileMan->setClientOption(40, 56);
    EXPECT_EQ(mgr.GetSkillStoreInfo(41), nullptr);
    // From here an unknown id gives the fallback row: 555 gives skill 700 and 41 gives store row
    // 40. Skill id 0 and a negative store index still give null, so callers must keep their null
    // checks.
    mgr.SetUseDefaultItem(true);
    EXPECT_EQ(mgr.GetSkillUIDInfo(0), nullptr);
    EXPECT_EQ(mgr.GetSkillUIDInfo(555)->skillUID, 700);
    EXPECT_EQ(mgr.GetSkillStoreInfo(41)->storeIndex, 40);
    EXPECT_EQ(mgr.GetSkillStoreInfo(-2), nullptr);
}

TEST_F(SkillManagerTest, CardGradeSkillsNeedKnownStoreRows) {
    _SKILL_STORE_INFO store = datatest::zeroed<_SKILL_STORE_INFO>();
    store.storeIndex = 40;
    root.putRecords<_SKILL_STORE_INFO>("Data/SkillStoreList.dat", {store});
    ASSERT_TRUE(mgr.LoadSkillStoreList("Data/SkillStoreList.dat"));
    EXPECT_FALSE(mgr.LoadGetCardItemGradeToSkill("Data/none.dat"));  // a missing file fails here
    root.putRecords<CARD_ITEMGRADE_TO_SKILL_INFO>("Data/G.dat", {{9, 2, 1, 40}, {9, 2, 7, 40}});
    ASSERT_TRUE(mgr.LoadGetCardItemGradeToSkill("Data/G.dat"));
    // The file has the card before the grade, while the getter takes the grade first.
    EXPECT_EQ(mgr.GetCardItemGradeToSkill(2, 9)->limitLevel, 1);  // a repeat keeps the first row
    // Store index 41 is not in the store list, so the file is refused. The last file names a known
    // store row but has grade 6, which is out of range.
    root.putRecords<CARD_ITEMGRADE_TO_SKILL_INFO>("Data/G.dat", {{9, 2, 1, 41}});
    EXPECT_FALSE(mgr.LoadGetCardItemGradeToSkill("Data/G.dat"));
    root.putRecords<CARD_ITEMGRADE_TO_SKILL_INFO>("Data/G.dat", {{9, 6, 1, 40}});
    EXPECT_FALSE(mgr.LoadGetCardItemGradeToSkill("Data/G.dat"));
}

TEST_F(SkillManagerTest, SubAbilityRatesAndEnchantTotalsPastTheIntRangeRefuseTheirTable) {
    // 0x7ffffff0 + 0xf is exactly 0x7fffffff, the largest int, and still loads. One more row with
    // rate 1 passes it.
    std::vector<_SKILL_SUB_ABILITY_INFO> sub = {{1, 5, 0x7ffffff0, 0, 0}, {2, 6, 0xf, 0, 0}};
    root.putRecords("Data/SubAbility.dat", sub);
    ASSERT_TRUE(mgr.LoadSubAbility("Data/SubAbility.dat"));
    EXPECT_EQ(mgr.GetSubAbilityTotalRate(), 0x7fffffff);
    sub.push_back({3, 7, 1, 0, 0});
    root.putRecords("Data/SubAbility.dat", sub);
    // The capture must exist before the refused load, which has to log exactly one line naming the
    // file.
    engine::ScopedLogCapture log;
    EXPECT_FALSE(mgr.LoadSubAbility("Data/SubAbility.dat"));
    EXPECT_EQ(log.lines(), 1) << log.text();
    EXPECT_TRUE(log.contains("SubAbility.dat")) << log.text();
    EXPECT_EQ(mgr.GetSubAbilityTotalRate(), 0x7fffffff);  // the table held before stays
    EXPECT_EQ(mgr.GetSkillSubAbilityVector().size(), 2u);

    std::vector<EVENT_SKILL_ENCHANT_ROW> rows(2, datatest::zeroed<EVENT_SKILL_ENCHANT_ROW>());
    for (auto& r : rows) {
        r.source.Activation = 1;
        r.source.ResultGroup = 4;
    }
    // Both rows go to result group 4, so their rates add up. The largest int plus 0 is accepted;
    // raising the second rate to 1 overflows the total.
    rows[0].result.ResultRate = 0x7fffffff;
    rows[1].result.ResultRate = 0;
    root.putRecords("Data/SkillEnchantSP.dat", rows);
    ASSERT_TRUE(mgr.LoadSkillMixFixData("Data/SkillEnchantSP.dat"));
    EXPECT_EQ(mgr.GetSkillEnchantResultGroupMap().at(4).TotalRate, 0x7fffffff);
    rows[1].result.ResultRate = 1;
    root.putRecords("Data/SkillEnchantSP.dat", rows);
    EXPECT_FALSE(mgr.LoadSkillMixFixData("Data/SkillEnchantSP.dat"));
    EXPECT_TRUE(log.contains("SkillEnchantSP.dat")) << log.text();
    // This must stop the test if the group is gone, since at() would throw.
    ASSERT_EQ(mgr.GetSkillEnchantResultGroupMap().count(4), 1u);  // the table held before stays
    EXPECT_EQ(mgr.GetSkillEnchantResultGroupMap().at(4).TotalRate, 0x7fffffff);
}

}  // namespace
