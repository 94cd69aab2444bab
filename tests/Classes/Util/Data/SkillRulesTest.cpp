/*
 * Covers the rule tables of the skill manager: weighted draws, enchant refunds, tutorial rewards,
 * triggers and the lists of skills that exclude or change one another. Tables are written to a
 * content root and loaded, and the results are checked through getters. Draws use the real random
 * generator: the tests seed it, take the number it gives, seed it again with the same value and
 * let the manager draw that same number. Many cases sit just inside or just outside a limit, to
 * fix which rows are skipped and which refuse the whole file.
 */
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "model/Data/SkillManager.h"
#include "model/MathUtil.h"

namespace {

using Merged = _SKILL_PROBABILITY_MERGED_READ;

// The value the next GetBigRandomValue(1, total) gives after srand48(seed).
int drawnAfter(long seed, int total) {
    // The generator is shared by the process, so this call uses up a number. Seed again with the
    // same value right before the manager draws, with the same total and no other draw in between;
    // otherwise the expected row is worked out from a different number.
    srand48(seed);
    return GetBigRandomValue(1, total);
}

class SkillRulesTest : public ::testing::Test {
protected:
    datatest::ContentRoot root;
    SkillManager mgr;
};

TEST_F(SkillRulesTest, MergedDrawGroupsMustBeContiguousAndHoldRunningSums) {
    // Zero uid or rate rows are skipped, so they neither break a run nor start one.
    root.putRecords<Merged>("Data/merged.dat",
                            {{2, 11, 5}, {2, 0, 9}, {2, 12, 3}, {4, 21, 0}, {5, 31, 7}, {5, 32, 1}});
    ASSERT_TRUE(mgr.LoadSkillProbability_Merged("Data/merged.dat"));
    // In group 2 the row with uid 0 is left out, so its 9 does not enter the sums: 5, then 5 + 3 =
    // 8. Group 4 disappears because its single row has rate 0, which leaves groups 2 and 5.
    const auto& groups = mgr.GetSkillProbabilityInfoMap();
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups.at(2).size(), 2u);
    EXPECT_EQ(groups.at(2)[1].skillUID, 12);
    EXPECT_EQ(groups.at(2)[1].rateSum, 8);
    EXPECT_EQ(groups.at(5)[1].rateSum, 8);
    EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(4), -1);  // its only row was skipped
    EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(9), -1);
    // Both groups total 8, so one draw from 1 to 8 serves for the two checks. Group 2 changes rows
    // after 5 and group 5 after 7, and the bound itself still belongs to the first row.
    for (long seed : {1L, 2L, 3L, 4L, 5L}) {
        const int r = drawnAfter(seed, 8);
        srand48(seed);
        EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(2), r <= 5 ? 11 : 12) << "r = " << r;
        srand48(seed);
        EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(5), r <= 7 ? 31 : 32) << "r = " << r;
    }

    // Each refused file leaves the tables of the last good load.
    const std::vector<std::vector<Merged>> refused = {
        {{3, 1, 1}, {4, 2, 1}, {3, 3, 1}},         // group 3 in two runs
        {{1, 1, 1}, {-1, 2, 1}},                   // a negative group would index below the totals
        {{SkillManager::kMaxSkillProbabilityGroup + 1, 1, 1}},  // past the cap on the totals vector
        {{1, 1, 2147483647}, {1, 2, 1}},           // a running sum beyond 32 bits
    };
    // The group count alone would miss damage to the totals kept beside the map, so a draw from
    // group 5 is repeated after each refusal and must still behave as with the sums 7 and 8.
    for (const auto& rows : refused) {
        root.putRecords("Data/merged.dat", rows);
        EXPECT_FALSE(mgr.LoadSkillProbability_Merged("Data/merged.dat"));
        EXPECT_EQ(mgr.GetSkillProbabilityInfoMap().size(), 2u);
        const int r = drawnAfter(3, 8);
        srand48(3);
        EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(5), r <= 7 ? 31 : 32) << "r = " << r;
    }
    // The highest allowed group number is itself accepted; one more was refused above.
    root.putRecords<Merged>("Data/merged.dat", {{SkillManager::kMaxSkillProbabilityGroup, 7, 1}});
    EXPECT_TRUE(mgr.LoadSkillProbability_Merged("Data/merged.dat"));
    EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(SkillManager::kMaxSkillProbabilityGroup), 7);
    EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(2), -1);  // replaced, not appended
    // A trailing partial record is not a record; a missing file fails.
    root.put("Data/merged.dat", datatest::ContentRoot::bytesOf(std::vector<Merged>{{1, 5, 1}}) + "xyz");
    // The three stray bytes after the last whole row are ignored, and the row before them loads.
    EXPECT_TRUE(mgr.LoadSkillProbability_Merged("Data/merged.dat"));
    EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(1), 5);
    EXPECT_FALSE(mgr.LoadSkillProbability_Merged("Data/absent.dat"));
}

TEST_F(SkillRulesTest, ScriptPathsOutsideTheContentFolderAreRefused) {
    // A readable file outside the content folder: none of the loaders may reach it.
    root.putRecords<Merged>("Data/merged.dat", {{1, 5, 1}});
    root.putRecords<Merged>("outside.dat", {{1, 5, 1}});
    // This names the good file itself, so a refusal is due to the form of the path and not to
    // absent or broken data.
    const std::string absolute = root.path() + "/Data/merged.dat";
    using Loader = std::function<bool(SkillManager&, const char*)>;
    // The lambdas give loaders with different signatures one shape. The trigger loader is listed
    // twice because it takes two paths, and each must be tried with the bad one.
    const Loader loaders[] = {
        [](SkillManager& m, const char* p) { return m.LoadRewardTutorialSkill(p); },
        [](SkillManager& m, const char* p) { return m.LoadFailedRewardSPointExp(p); },
        [](SkillManager& m, const char* p) { return m.LoadMixProbability(p); },
        [](SkillManager& m, const char* p) { return m.LoadFirstSubAbility(p); },
        [](SkillManager& m, const char* p) { return m.LoadstSKILL_MAP_METHOD(p); },
        [](SkillManager& m, const char* p) { return m.LoadstSKILL_NO_DUP(p); },
        [](SkillManager& m, const char* p) { return m.LoadstSKILL_LINK_KILL(p); },
        [](SkillManager& m, const char* p) { return m.LoadstSKILL_CHANGE(p); },
        [](SkillManager& m, const char* p) { return m.LoadstSKILL_TRIGGER_ACTIVE(p, "Data/active.dat"); },
        [](SkillManager& m, const char* p) { return m.LoadstSKILL_TRIGGER_ACTIVE("Data/none.dat", p); },
        [](SkillManager& m, const char* p) { return m.LoadSkillProbability_Merged(p); },
    };
    // The four forms are an absolute path, a leading parent step, a parent step hidden behind a
    // valid folder, and the same with backslashes.
    for (const char* path : {absolute.c_str(), "../outside.dat", "Data/../../outside.dat", "Data\\..\\x.dat"}) {
        for (size_t i = 0; i < sizeof loaders / sizeof loaders[0]; ++i)
            EXPECT_FALSE(loaders[i](mgr, path)) << "loader " << i << " with " << path;
    }
    // No row may have been taken in before the refusals. A single dot does not leave the folder,
    // so the same table then loads through such a path.
    EXPECT_TRUE(mgr.GetSkillProbabilityInfoMap().empty());
    EXPECT_TRUE(mgr.LoadSkillProbability_Merged("Data/./merged.dat"));
}

TEST_F(SkillRulesTest, FailedEnchantRefundsAndTheTutorialRewards) {
    std::vector<_FAILED_SKILL_ENCHANT_REWARD_INFO> rows(7);
    // Row g, column i holds g * 100 + i, so a result shows which cells were read.
    for (int g = 0; g < 7; ++g)
        for (int i = 0; i < 8; ++i) rows[g].reward[i] = g * 100 + i;
    root.putRecords("Data/failed.dat", rows);
    EXPECT_EQ(mgr.GetFailedEnchantReward(0, 0, 0, 0), -1);  // nothing loaded
    ASSERT_TRUE(mgr.LoadFailedRewardSPointExp("Data/failed.dat"));
    // The refund is the sum of two cells, with both row numbers first and both column numbers
    // after them. Here row 6, column 7 gives 607 and row 0, column 0 adds 0. The next call adds
    // 201 and 304.
    EXPECT_EQ(mgr.GetFailedEnchantReward(6, 0, 7, 0), 607);
    EXPECT_EQ(mgr.GetFailedEnchantReward(2, 3, 1, 4), 201 + 304);
    // One argument is out of range in each set: rows run from 0 to 6 and columns from 0 to 7.
    for (auto args : {std::vector<int>{7, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 8, 0}, {0, 0, 0, -1}})
        EXPECT_EQ(mgr.GetFailedEnchantReward(args[0], args[1], args[2], args[3]), -1);
    // The call below reads this cell for both halves, so the plain sum would be twice the largest
    // int. The result stops at 2147483647.
    rows[0].reward[0] = 2147483647;
    root.putRecords("Data/failed.dat", rows);
    ASSERT_TRUE(mgr.LoadFailedRewardSPointExp("Data/failed.dat"));
    EXPECT_EQ(mgr.GetFailedEnchantReward(0, 0, 0, 0), 2147483647);  // kept in range, never wrapped

    root.put("Data/tutorial.dat", std::string(15, '\0'));
    EXPECT_FALSE(mgr.LoadRewardTutorialSkill("Data/tutorial.dat"));
    EXPECT_FALSE(mgr.LoadRewardTutorialSkill("Data/absent.dat"));
    // Position decides the meaning: the first row is the skill to buy and the second the one to
    // enchant. The extra third row does no harm and is returned by neither getter. The second
    // value of a row comes back through the pointer.
    root.putRecords<REWARD_TUTORIAL_SKILL>("Data/tutorial.dat", {{501, 2}, {502, 3}, {999, 9}});
    ASSERT_TRUE(mgr.LoadRewardTutorialSkill("Data/tutorial.dat"));
    int enchant = 0;
    EXPECT_EQ(mgr.GetRewardTutorialBuySkillStoreIndex(&enchant), 501);
    EXPECT_EQ(enchant, 2);
    EXPECT_EQ(mgr.GetRewardTutorialEnchantSkillStoreIndex(&enchant), 502);
    EXPECT_EQ(enchant, 3);
}

TEST_F(SkillRulesTest, MixProbabilitiesByGradeAndTheirDraw) {
    // An empty file, one of 11 bytes and one of 13 are all refused, because none holds a whole
    // number of rows.
    for (size_t bytes : {0u, 11u, 13u}) {
        root.put("Data/mix.dat", std::string(bytes, '\0'));
        EXPECT_FALSE(mgr.LoadMixProbability("Data/mix.dat")) << bytes;
    }
    EXPECT_FALSE(mgr.LoadMixProbability("Data/absent.dat"));
    // The first value is the grade, from 1 to 5. Grade 1 has the weights 0, 4 and 6, so its bounds
    // are 0, 4 and 10, and a draw that starts at 1 can never stop at the zero row.
    root.putRecords<SKILL_MIX_PROBABILITY_INFO>("Data/mix.dat", {{1, 10, 0}, {1, 11, 4}, {1, 12, 6}, {5, 50, 1}});
    ASSERT_TRUE(mgr.LoadMixProbability("Data/mix.dat"));
    EXPECT_EQ(mgr.GetRandSkillMixProbability(0), nullptr);
    EXPECT_EQ(mgr.GetRandSkillMixProbability(6), nullptr);
    // Each call draws anew, so checking one result for null and reading another works here just
    // because grade 5 has a single row.
    ASSERT_NE(mgr.GetRandSkillMixProbability(5), nullptr);
    EXPECT_EQ(+mgr.GetRandSkillMixProbability(5)->skillUID, 50);
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
        const int r = drawnAfter(seed, 10);
        srand48(seed);
        const SKILL_MIX_PROBABILITY_INFO* row = mgr.GetRandSkillMixProbability(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(+row->skillUID, r <= 4 ? 11 : 12) << "r = " << r;  // the zero-rate row is never drawn
    }
    // The row for grade 2 is good, but grade 6 is out of range and refuses the file as a whole.
    root.putRecords<SKILL_MIX_PROBABILITY_INFO>("Data/mix.dat", {{2, 20, 1}, {6, 60, 1}});
    EXPECT_FALSE(mgr.LoadMixProbability("Data/mix.dat"));
}

TEST_F(SkillRulesTest, FirstSubAbilitiesNeedAnActiveRowOfAnotherTypeGroup) {
    // Types 11 and 12 share group 1, 21 is in group 2; item 1 has effect type 11.
    std::vector<_SKILL_TYPE_INFO> types;
    for (int t : {0, 11, 12, 21}) types.push_back({t, {0, 0, 0, 0}, t / 10});
    root.putRecords("Data/types.dat", types);
    // Types and then skills must be loaded before the sub ability file, since its rows are checked
    // against the skill's own effect type and that type's group.
    ASSERT_TRUE(mgr.LoadSkillTypeList("Data/types.dat"));
    _SKILL_UID_INFO item = datatest::zeroed<_SKILL_UID_INFO>();
    item.skillUID = 1;
    item.effect[0].skillType = 11;
    root.putRecords<_SKILL_UID_INFO>("Data/uids.dat", {item});
    ASSERT_TRUE(mgr.LoadSkillUIDList("Data/uids.dat"));
    // A row holds the skill, rate, active flag, ability type and value. The first four are dropped
    // without failing the load, which leaves two for skill 1 with rates 3 and 4.
    root.putRecords<FIRST_FIXED_SUB_ABILITY_INFO>("Data/first.dat", {
                                                                        {1, 5, 1, 12, 90},  // same group: skipped
                                                                        {1, 5, 0, 21, 91},  // not active
                                                                        {1, 0, 1, 21, 92},  // no rate
                                                                        {2, 5, 1, 21, 93},  // no such item
                                                                        {1, 3, 1, 21, 94},
                                                                        {1, 4, 1, 21, 95},
                                                                    });
    ASSERT_TRUE(mgr.LoadFirstSubAbility("Data/first.dat"));
    int type = 0, value = 0;
    EXPECT_FALSE(mgr.GetFirstSubAbility(2, type, value));
    for (long seed : {1L, 2L, 3L, 4L, 5L}) {
        // The total is 3 + 4 = 7: draws 1 to 3 give value 94 and 4 to 7 give 95. Both rows have
        // type 21, so just the value tells them apart.
        const int r = drawnAfter(seed, 7);
        srand48(seed);
        ASSERT_TRUE(mgr.GetFirstSubAbility(1, type, value));
        EXPECT_EQ(type, 21);
        EXPECT_EQ(value, r <= 3 ? 94 : 95) << "r = " << r;
    }
    // Emptied on every load: a file without usable rows leaves nothing.
    root.putRecords<FIRST_FIXED_SUB_ABILITY_INFO>("Data/first.dat", {{1, 5, 1, 12, 90}});
    // The load succeeds although its one row is in the skill's own type group and is skipped. The
    // lookup then returns false, so callers must check the result before using type and value.
    ASSERT_TRUE(mgr.LoadFirstSubAbility("Data/first.dat"));
    EXPECT_FALSE(mgr.GetFirstSubAbility(1, type, value));
}

TEST_F(SkillRulesTest, NoDupLinkKillAndChangeTables) {
    // The values are the in-use flag, the skill, the target kind, the target and two settings. The
    // result is nested by skill, target kind and target. Rows with the flag, skill or target at 0
    // are skipped rather than refusing the file.
    root.putRecords<stSKILL_NO_DUP>("Data/nodup.dat", {
                                                          {1, 7, 2, 9, 1, 0},
                                                          {1, 7, 2, 9, 5, 5},  // the first entry stays
                                                          {1, 7, 3, 8, 2, 2},
                                                          {0, 7, 1, 9, 1, 1},  // not in use
                                                          {1, 0, 1, 9, 1, 1},
                                                          {1, 7, 1, 0, 1, 1},
                                                          {1, 7, 4, 9, 1, 1},  // target kind past 3
                                                      });
    ASSERT_TRUE(mgr.LoadstSKILL_NO_DUP("Data/nodup.dat"));
    const SKILL_NO_DUP_MAP& noDup = mgr.GetNoDupSkillSetMap();
    ASSERT_EQ(noDup.size(), 1u);
    ASSERT_EQ(noDup.at(7).size(), 2u);
    // 1 comes from the first of the two rows with the same keys; the repeat would have made it 5.
    EXPECT_EQ(noDup.at(7).at(2).at(9).cCheckStateBegin, 1);
    EXPECT_EQ(noDup.at(7).at(3).at(8).cExtra, 2);

    // Links from one skill are gathered into a set, so 5 holds 6 and 7. The row not in use is
    // dropped, and the row with target 0 leaves no empty entry for skill 6.
    root.putRecords<SKILL_LINK_KILL_INFO>("Data/link.dat", {{1, 5, 6}, {1, 5, 7}, {0, 5, 8}, {1, 6, 0}});
    ASSERT_TRUE(mgr.LoadstSKILL_LINK_KILL("Data/link.dat"));
    EXPECT_EQ(mgr.GetNoDupSkillLinkKillMap().size(), 1u);
    EXPECT_EQ(mgr.GetNoDupSkillLinkKillMap().at(5), (std::set<int>{6, 7}));

    // The values are the original skill, the new skill and the rate. The original must lie between
    // 1 and 2000, and a rate of 0 drops the row.
    root.putRecords<SKILL_CHANGE_INFO>("Data/change.dat", {
                                                              {10, 20, 30},
                                                              {10, 20, 99},  // repeated pair: ignored
                                                              {10, 21, 5},
                                                              {0, 22, 5},
                                                              {2001, 22, 5},
                                                              {2000, 22, 0},
                                                              {2000, 23, 1},
                                                          });
    ASSERT_TRUE(mgr.LoadstSKILL_CHANGE("Data/change.dat"));
    const auto& changes = mgr.GetSkillChangeMap();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.at(10).origin_skill, 10);
    // 30 + 5 = 35. The repeated pair must stay out of this sum as well as out of the map;
    // otherwise the total would be 134 and most draws would hit no entry.
    EXPECT_EQ(changes.at(10).probSum, 35);
    EXPECT_EQ(changes.at(10).changeItemMap.at(20), 30);
    EXPECT_EQ(changes.at(2000).probSum, 1);

    // Missing: an empty table that loads; empty or ragged: refused.
    EXPECT_TRUE(mgr.LoadstSKILL_CHANGE("Data/absent.dat"));
    EXPECT_TRUE(mgr.GetSkillChangeMap().empty());
    EXPECT_TRUE(mgr.LoadstSKILL_LINK_KILL("Data/absent.dat"));
    EXPECT_TRUE(mgr.GetNoDupSkillLinkKillMap().empty());
    // The 13 bytes are not zero, so the refusal comes from the size not matching whole rows and
    // not from empty-looking values.
    for (size_t bytes : {0u, 13u}) {
        root.put("Data/ragged.dat", std::string(bytes, '\1'));
        EXPECT_FALSE(mgr.LoadstSKILL_CHANGE("Data/ragged.dat"));
        EXPECT_FALSE(mgr.LoadstSKILL_LINK_KILL("Data/ragged.dat"));
    }
}

TEST_F(SkillRulesTest, TriggersCollectTheirActiveRowsInFileOrder) {
    root.putRecords<stSKILL_TRIGGER_Dat>("Data/trigger.dat", {{1, 1, 0, 0, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0, 0}});
    // The first value names the trigger, and the braces hold the row with its skill type first.
    // Skill types from 1 to 2000 are kept; rows outside that range or for an unknown trigger are
    // skipped without failing the load.
    root.putRecords<stSKILL_TRIGGER_ACTIVE_ROW>("Data/active.dat", {
                                                                       {1, {30, 1, 0, 0, 0, 0}},
                                                                       {1, {0, 1, 0, 0, 0, 0}},     // type 0
                                                                       {1, {2001, 1, 0, 0, 0, 0}},  // past 2000
                                                                       {3, {31, 1, 0, 0, 0, 0}},    // no such trigger
                                                                       {2, {2000, 2, 0, 0, 0, 0}},
                                                                       {1, {1, 3, 0, 0, 0, 0}},
                                                                   });
    ASSERT_TRUE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/trigger.dat", "Data/active.dat"));
    const auto& triggers = mgr.GetstSkillTriggerActiveMap();
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(+triggers.at(2).trigger.initType, 2);
    ASSERT_EQ(triggers.at(1)._vSkill.size(), 2u);
    // 30 comes before 1, which shows that the rows keep file order and are not sorted by type.
    EXPECT_EQ(+triggers.at(1)._vSkill[0].skillType, 30u);
    EXPECT_EQ(+triggers.at(1)._vSkill[1].skillType, 1u);
    ASSERT_EQ(triggers.at(2)._vSkill.size(), 1u);

    // A missing active file leaves the triggers without rows; an empty path or a ragged file fails.
    ASSERT_TRUE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/trigger.dat", "Data/absent.dat"));
    EXPECT_TRUE(mgr.GetstSkillTriggerActiveMap().at(1)._vSkill.empty());
    // No path at all is a failure, unlike a path to a file that does not exist.
    EXPECT_FALSE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/trigger.dat", ""));
    EXPECT_FALSE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/trigger.dat", nullptr));
    root.put("Data/active.dat", std::string(27, '\0'));
    EXPECT_FALSE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/trigger.dat", "Data/active.dat"));
    // The two rows differ in their second value but share group 1. As the map is keyed by group,
    // one would hide the other, so the file is refused.
    root.putRecords<stSKILL_TRIGGER_Dat>("Data/trigger.dat", {{1, 1, 0, 0, 0, 0, 0, 0}, {1, 9, 0, 0, 0, 0, 0, 0}});
    EXPECT_FALSE(mgr.LoadstSKILL_TRIGGER_ACTIVE("Data/trigger.dat", "Data/absent.dat"));  // repeated group
}

TEST_F(SkillRulesTest, MapMethodsAreKeyedBySkillTypeAndClearEmptiesEveryRuleTable) {
    SKILL_MAP_REMOTE_TURN_METHOD m = datatest::zeroed<SKILL_MAP_REMOTE_TURN_METHOD>();
    m.skill_type = 1500;
    m.values[17] = 4;
    root.putRecords("Data/method.dat", std::vector<SKILL_MAP_REMOTE_TURN_METHOD>{m});
    ASSERT_TRUE(mgr.LoadstSKILL_MAP_METHOD("Data/method.dat"));
    ASSERT_EQ(mgr.GetMapMethodMap().size(), 1u);
    // The number from the file is cast to the enum type to serve as the key, so the test casts it
    // in the same way.
    EXPECT_EQ(+mgr.GetMapMethodMap().at(static_cast<SKILL_TYPE>(1500)).values[17], 4);
    // The skill-type rules share the key type.
    stSKILL_TYPE rule{7, 1, 0, 0, 0, 0};
    root.putRecords("Data/skill_type.dat", std::vector<stSKILL_TYPE>{rule});
    ASSERT_TRUE(mgr.LoadstSKILL_TYPE("Data/skill_type.dat"));
    EXPECT_NE(mgr.GetstSKILL_TYPE(static_cast<SKILL_TYPE>(7)), nullptr);

    // Two more tables are filled so that the checks after Clear start from tables known to hold
    // data.
    root.putRecords<Merged>("Data/merged.dat", {{1, 5, 1}});
    ASSERT_TRUE(mgr.LoadSkillProbability_Merged("Data/merged.dat"));
    root.putRecords<SKILL_CHANGE_INFO>("Data/change.dat", {{10, 20, 30}});
    ASSERT_TRUE(mgr.LoadstSKILL_CHANGE("Data/change.dat"));
    mgr.Clear();
    EXPECT_TRUE(mgr.GetMapMethodMap().empty());
    EXPECT_TRUE(mgr.GetSkillChangeMap().empty());
    // Group 1 could be drawn from before Clear. The -1 shows that a draw on the emptied tables
    // fails cleanly instead of using an old total.
    EXPECT_EQ(mgr.GetSkillProbabilitySkillUID(1), -1);
}

}  // namespace
