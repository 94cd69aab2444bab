/*
 * Loads a table from a good file, replaces that file under the same path with one the loader
 * refuses, and checks that lookups still answer from the first load. The replacement often puts a
 * good row ahead of the bad one, so a loader that stored rows while still reading would be caught
 * by the new key turning up. Order matters where one table refers to another: types load before
 * skills, skills before private rows, and stores before card-grade rows.
 */
#include "model/Data/SkillManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/SkillRuleRecords.h"
#include "model/Data/cDataFileManager.h"

// A lucky-item table file refused part-way leaves the table as it was before that load.
namespace {

// Only effect[0] gets the given type; any further effect slot stays at type 0 from the zeroed
// record. That is why the type lists loaded ahead of these rows hold a row for 0 as well as for 1.
_SKILL_UID_INFO skill(int uid, int type1) {
    _SKILL_UID_INFO s = datatest::zeroed<_SKILL_UID_INFO>();
    s.skillUID = uid;
    s.effect[0].skillType = type1;
    s.growSkillType = -1;
    return s;
}

class SkillTablesChecks : public ::testing::Test {
protected:
    // The data-file manager is one shared object that outlives a test, so it is cleared here to
    // keep one case's tables out of the next. The fixture's own SkillManager is new for each test.
    void SetUp() override {
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->clearData();
    }
    datatest::ContentRoot root;
    SkillManager mgr;
};

TEST_F(SkillTablesChecks, ANegativeTypeKeepsTheEarlierTypeList) {
    root.putRecords("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{1, {0, 0, 0, 0}, 0}});
    ASSERT_TRUE(mgr.LoadSkillTypeList("Data/SkillTypeList.dat"));
    // Type 3 is valid and stands before the negative row, so finding it after the refusal would
    // mean that rows go live before the whole file has been checked.
    root.putRecords("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{3, {0, 0, 0, 0}, 0}, {-1, {0, 0, 0, 0}, 0}});
    EXPECT_FALSE(mgr.LoadSkillTypeList("Data/SkillTypeList.dat"));
    EXPECT_NE(nullptr, mgr.GetSkillTypeInfo(1));
    EXPECT_EQ(nullptr, mgr.GetSkillTypeInfo(3));
}

TEST_F(SkillTablesChecks, ATypeRuleAboveOneHundredKeepsTheEarlierRules) {
    root.putRecords("Data/skill_type.dat", std::vector<stSKILL_TYPE>{{5, 1, 10, 0, 0, 0}});
    ASSERT_TRUE(mgr.LoadstSKILL_TYPE("Data/skill_type.dat"));
    // The third value is 101, one past the limit of one hundred; the accepted row above had 10
    // there.
    root.putRecords("Data/skill_type.dat", std::vector<stSKILL_TYPE>{{6, 1, 101, 0, 0, 0}});
    EXPECT_FALSE(mgr.LoadstSKILL_TYPE("Data/skill_type.dat"));
    EXPECT_NE(nullptr, mgr.GetstSKILL_TYPE(static_cast<SKILL_TYPE>(5)));
    EXPECT_EQ(nullptr, mgr.GetstSKILL_TYPE(static_cast<SKILL_TYPE>(6)));
}

TEST_F(SkillTablesChecks, AnUnknownEffectTypeKeepsTheEarlierLuckyItems) {
    root.putRecords("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{0, {0, 0, 0, 0}, 0}, {1, {0, 0, 0, 0}, 0}});
    ASSERT_TRUE(mgr.LoadSkillTypeList("Data/SkillTypeList.dat"));
    root.putRecords("Data/SkillUIDList.dat", std::vector<_SKILL_UID_INFO>{skill(100, 1)});
    ASSERT_TRUE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    // Skill 101 uses the known type 1, while skill 102 uses type 9, which the list of types 0 and
    // 1 lacks. One bad row refuses the whole file, so 101 must not be found either.
    root.putRecords("Data/SkillUIDList.dat", std::vector<_SKILL_UID_INFO>{skill(101, 1), skill(102, 9)});
    EXPECT_FALSE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    EXPECT_NE(nullptr, mgr.GetSkillUIDInfo(100));
    EXPECT_EQ(nullptr, mgr.GetSkillUIDInfo(101));
}

TEST_F(SkillTablesChecks, APrivateRowOfGradeSixKeepsTheEarlierSets) {
    root.putRecords("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{0, {0, 0, 0, 0}, 0}, {1, {0, 0, 0, 0}, 0}});
    ASSERT_TRUE(mgr.LoadSkillTypeList("Data/SkillTypeList.dat"));
    // Both skills that the private rows exchange for, 100 and 200, are loaded first, so the later
    // refusal comes from the grade and not from an unknown skill.
    root.putRecords("Data/SkillUIDList.dat", std::vector<_SKILL_UID_INFO>{skill(100, 1), skill(200, 1)});
    ASSERT_TRUE(mgr.LoadSkillUIDList("Data/SkillUIDList.dat"));
    PRIVATE_CLASS_FILE_INFO row = datatest::zeroed<PRIVATE_CLASS_FILE_INFO>();
    row.iPrivateGroupID = 1;
    row.iLuckyItemGradeType = 0;
    row.iItemInfoUID = 20001;
    row.iItemGradeType = 2;
    row.iExchangeLuckyItemUID = 100;
    root.putRecords("Data/PrivateSkill.dat", std::vector<PRIVATE_CLASS_FILE_INFO>{row});
    ASSERT_TRUE(mgr.LoadPrivateClassInfo("Data/PrivateSkill.dat"));
    // The arguments are item UID, item grade, group and lucky-item grade, which is not the order
    // in which the row was filled in.
    ASSERT_EQ(100, mgr.GetPrivateGroupExpendLuckyItemUID(20001, 2, 1, 0));
    // This row has the same key as the loaded one but leads to skill 200. Were it applied before
    // the grade 6 row refused the file, the last lookup would no longer give 100.
    PRIVATE_CLASS_FILE_INFO other = row;
    other.iExchangeLuckyItemUID = 200;
    PRIVATE_CLASS_FILE_INFO bad = row;
    bad.iLuckyItemGradeType = 6;
    root.putRecords("Data/PrivateSkill.dat", std::vector<PRIVATE_CLASS_FILE_INFO>{other, bad});
    EXPECT_FALSE(mgr.LoadPrivateClassInfo("Data/PrivateSkill.dat"));
    EXPECT_EQ(100, mgr.GetPrivateGroupExpendLuckyItemUID(20001, 2, 1, 0));
}

TEST_F(SkillTablesChecks, RuleTablesRefusedByACutFileKeepTheEarlierRules) {
    root.putRecords("Data/LinkKill.dat", std::vector<SKILL_LINK_KILL_INFO>{{1, 10, 11}});
    ASSERT_TRUE(mgr.LoadstSKILL_LINK_KILL("Data/LinkKill.dat"));
    // Thirteen bytes do not divide into whole records, so the file counts as cut. The map is
    // looked up by 10, the record's second value, not by the leading 1.
    root.put("Data/LinkKill.dat", std::string(13, '\1'));
    EXPECT_FALSE(mgr.LoadstSKILL_LINK_KILL("Data/LinkKill.dat"));
    EXPECT_EQ(1u, mgr.GetNoDupSkillLinkKillMap().count(10));

    root.putRecords("Data/Change.dat", std::vector<SKILL_CHANGE_INFO>{{5, 6, 40}});
    ASSERT_TRUE(mgr.LoadstSKILL_CHANGE("Data/Change.dat"));
    // Each 2000000000 fits in a 32-bit int, but the two rows under key 7 add up to 4000000000,
    // beyond INT_MAX (2147483647). Key 7 must be absent afterwards, so the first of the two rows
    // may not stay behind.
    root.putRecords("Data/Change.dat", std::vector<SKILL_CHANGE_INFO>{{7, 8, 2000000000}, {7, 9, 2000000000}});
    EXPECT_FALSE(mgr.LoadstSKILL_CHANGE("Data/Change.dat"));
    EXPECT_EQ(1u, mgr.GetSkillChangeMap().count(5));
    EXPECT_EQ(0u, mgr.GetSkillChangeMap().count(7));
}

TEST_F(SkillTablesChecks, TriggersWithARefusedActiveFileKeepTheEarlierTriggers) {
    stSKILL_TRIGGER_Dat trigger = datatest::zeroed<stSKILL_TRIGGER_Dat>();
    trigger.trigger_group = 3;
    root.putRecords("Data/Trigger.dat", std::vector<stSKILL_TRIGGER_Dat>{trigger});
    stSKILL_TRIGGER_ACTIVE_ROW active = datatest::zeroed<stSKILL_TRIGGER_ACTIVE_ROW>();
    active.trigger_group = 3;
    active.active.skillType = 12;
    root.putRecords("Data/Active.dat", std::vector<stSKILL_TRIGGER_ACTIVE_ROW>{active});
    ASSERT_TRUE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/Trigger.dat", "Data/Active.dat"));
    ASSERT_EQ(1u, mgr.GetstSkillTriggerActiveMap().at(3)._vSkill.size());
    // The trigger file is now well formed and names group 4; only the active file is bad. The two
    // files are accepted or refused as a pair, so group 4 must not appear although its own file
    // could be read.
    trigger.trigger_group = 4;
    root.putRecords("Data/Trigger.dat", std::vector<stSKILL_TRIGGER_Dat>{trigger});
    root.put("Data/Active.dat", std::string(27, '\0'));
    EXPECT_FALSE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/Trigger.dat", "Data/Active.dat"));
    // An assertion, because at(3) on the next line would throw if the group had gone. The size of
    // 1 then shows that the group's skill was neither dropped nor added twice.
    ASSERT_EQ(1u, mgr.GetstSkillTriggerActiveMap().count(3));
    EXPECT_EQ(1u, mgr.GetstSkillTriggerActiveMap().at(3)._vSkill.size());
    EXPECT_EQ(0u, mgr.GetstSkillTriggerActiveMap().count(4));
}

TEST_F(SkillTablesChecks, CardGradeSkillsAndEnchantRatesRefusedKeepTheEarlierRows) {
    _SKILL_STORE_INFO store = datatest::zeroed<_SKILL_STORE_INFO>();
    store.storeIndex = 8;
    // Store 8 has to be loaded before the card-grade rows, whose last value names a store.
    root.putRecords("Data/SkillStoreList.dat", std::vector<_SKILL_STORE_INFO>{store});
    ASSERT_TRUE(mgr.LoadSkillStoreList("Data/SkillStoreList.dat"));
    root.putRecords("Data/GradeSkill.dat", std::vector<CARD_ITEMGRADE_TO_SKILL_INFO>{{7, 2, 0, 8}});
    ASSERT_TRUE(mgr.LoadGetCardItemGradeToSkill("Data/GradeSkill.dat"));
    // The first row names the loaded store 8, the second names store 99, which does not exist. The
    // lookups below take the grade first and then the card value, the reverse of the record's
    // order: row {9, 3, ...} is asked for as (3, 9).
    root.putRecords("Data/GradeSkill.dat", std::vector<CARD_ITEMGRADE_TO_SKILL_INFO>{{9, 3, 0, 8}, {10, 3, 0, 99}});
    EXPECT_FALSE(mgr.LoadGetCardItemGradeToSkill("Data/GradeSkill.dat"));
    EXPECT_NE(nullptr, mgr.GetCardItemGradeToSkill(2, 7));
    EXPECT_EQ(nullptr, mgr.GetCardItemGradeToSkill(3, 9));

    std::vector<_SKILL_ENCHANT_RATE_INFO> rates(6, _SKILL_ENCHANT_RATE_INFO{{40, 30, 20, 10, 5, 1}});
    root.putRecords("Data/SkillEnchantRate.dat", rates);
    ASSERT_TRUE(mgr.LoadSkillEnchantRate("Data/SkillEnchantRate.dat"));
    ASSERT_EQ(40, mgr.GetSkillEnchantRateValue(0, 0));
    // One whole record plus two bytes, all zero. If even the complete record were copied in before
    // the size was refused, rate (0, 0) would read 0 instead of 40.
    root.put("Data/SkillEnchantRate.dat", std::string(sizeof(_SKILL_ENCHANT_RATE_INFO) + 2, '\0'));
    EXPECT_FALSE(mgr.LoadSkillEnchantRate("Data/SkillEnchantRate.dat"));
    EXPECT_EQ(40, mgr.GetSkillEnchantRateValue(0, 0));
}

}  // namespace
