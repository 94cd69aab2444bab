// The lucky-item rule tables that only scripts load. Scripts pass their own paths, so every
// loader here accepts only a relative path inside the content folder (datafile::validPath).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "SkillManager.h"
#include "model/MathUtil.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// A content file's bytes read whole through the render library; not found when the path is
// refused or the file is absent.
datafile::FileBytes readContentFile(const char* path) {
    return datafile::FileBytes(datafile::validPath(path) ? path : nullptr);
}

// The result is false in every case, so a loader can log and refuse in a single return statement.
bool refuseSum(const char* path) {
    engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path);
    return false;
}

}  // namespace

// Rows and their totals are reset together. A total left behind for emptied rows would describe
// weights that are gone.
void SkillManager::clearRuleTables() {
    m_tutorialBuyReward = REWARD_TUTORIAL_SKILL{};
    m_tutorialEnchantReward = REWARD_TUTORIAL_SKILL{};
    m_failedEnchantRewards.clear();
    for (auto& v : m_mixProbability) v.clear();
    for (int& t : m_mixProbabilityTotal) t = 0;
    m_firstSubAbility.clear();
    m_mapMethods.clear();
    m_noDup.clear();
    m_linkKill.clear();
    m_skillChange.clear();
    m_triggers.clear();
    _skillProbabilityInfoMap.clear();
    _skillProbabilityRateSumVector.clear();
}

// ---- loaders ----

bool SkillManager::LoadRewardTutorialSkill(const char* path) {
    // Checked before opening, so a refused path leaves both rewards as they were.
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // Two records are required, the buying reward first and the enchant reward second; anything
    // after them is ignored. Neither member is written before this test, so a short file cannot
    // replace one reward and not the other.
    if (!file.found() || file.size() < 2 * sizeof(REWARD_TUTORIAL_SKILL)) return false;
    m_tutorialBuyReward = file.record<REWARD_TUTORIAL_SKILL>(0);
    m_tutorialEnchantReward = file.record<REWARD_TUTORIAL_SKILL>(1);
    return true;
}

bool SkillManager::LoadFailedRewardSPointExp(const char* path) {
    return LoadExcelDataToVector(&m_failedEnchantRewards, path);
}

bool SkillManager::LoadMixProbability(const char* path) {
    const datafile::FileBytes file = readContentFile(path);
    const size_t rec = sizeof(SKILL_MIX_PROBABILITY_INFO);
    // A file whose size is not a whole number of records is refused before any row is read.
    if (!file.found() || !file.wholeRecords(rec)) return false;
    // Built aside: a row of another grade or weights past 32 bits leave the earlier tables.
    std::vector<SKILL_MIX_PROBABILITY_INFO> grades[6];
    // Running totals that go with the local rows, one for each grade.
    int totals[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < file.count(rec); ++i) {
        const auto r = file.record<SKILL_MIX_PROBABILITY_INFO>(i);
        // The grade is used as an array index on the next line, so it has to be tested first. One
        // bad row refuses the whole file.
        if (r.mixGrade < 0 || r.mixGrade > 5) return false;
        grades[r.mixGrade].push_back(r);
        if (!datafile::addToSum(totals[r.mixGrade], r.mixRate)) return refuseSum(path);
    }
    // Reached only when all rows passed. All six grades are replaced, so a grade with no rows in
    // the new file ends up empty with total 0.
    for (int g = 0; g < 6; ++g) {
        m_mixProbability[g] = std::move(grades[g]);
        m_mixProbabilityTotal[g] = totals[g];
    }
    return true;
}

bool SkillManager::LoadFirstSubAbility(const char* path) {
    std::vector<FIRST_FIXED_SUB_ABILITY_INFO> rows;
    // The raw rows go to a local vector first, because they still have to be filtered and grouped
    // by item.
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_firstSubAbility) groups;  // built aside: rates past 32 bits leave the earlier groups
    for (const FIRST_FIXED_SUB_ABILITY_INFO& r : rows) {
        // Only rows with activate equal to 1 and a positive rate count. GetFirstSubAbility relies
        // on the positive rates when it subtracts them one after another.
        if (r.activate != 1 || r.rate <= 0) continue;
        const _SKILL_UID_INFO* item = GetSkillUIDInfo(r.skillUID);
        // The item table must already be loaded, or rows are dropped here for want of their item.
        // A row whose ability belongs to the item's own type group is dropped too, so that ability
        // is not drawn as the item's first sub-ability.
        if (!item || IsSameTypeGroup(item, r.skillType)) continue;
        const int uid = r.skillUID;  // copied: no reference to a packed field
        FIRST_FIXED_SUB_ABILITY_GROUP& group = groups[uid];
        // Summed after the filters, so SumRate matches the rows in List. Counting a dropped row
        // would let a draw run past the end of the list.
        if (!datafile::addToSum(group.SumRate, r.rate)) return refuseSum(path);
        group.List.push_back(r);
    }
    m_firstSubAbility = std::move(groups);
    return true;
}

bool SkillManager::LoadstSKILL_MAP_METHOD(const char* path) {
    // Cleared before reading, unlike the tables built aside: after a failed load the earlier
    // entries are gone.
    m_mapMethods.clear();
    return LoadExcelDataToMap(&m_mapMethods, path);
}

bool SkillManager::LoadstSKILL_NO_DUP(const char* path) {
    std::vector<stSKILL_NO_DUP> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // Cleared only once the file has been read, so a failed read keeps the earlier table.
    m_noDup.clear();
    for (const stSKILL_NO_DUP& r : rows) {
        const uint32_t sk1 = r.sk1, type = r.type, sk2 = r.sk2;  // copied out of the packed row
        // Zero in isUse or in either skill marks a row to ignore. type is unsigned here, so a
        // single upper bound limits it to 0 to 3.
        if (r.isUse == 0 || sk1 == 0 || sk2 == 0 || type > 3) continue;
        // emplace keeps the first entry at every level.
        m_noDup[sk1][type].emplace(sk2, SKILL_NO_DUP_CHECK{r.cCheckStateBegin, r.cExtra});
    }
    return true;
}

bool SkillManager::LoadstSKILL_LINK_KILL(const char* path) {
    // Tested apart from found(), because the two outcomes differ: a refused path fails and keeps
    // the table, while an absent file is accepted as an empty table.
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) {
        m_linkKill.clear();
        return true;
    }
    if (!file.wholeRecords(sizeof(SKILL_LINK_KILL_INFO))) return false;  // the earlier table stays
    decltype(m_linkKill) links;
    for (size_t i = 0; i < file.count(sizeof(SKILL_LINK_KILL_INFO)); ++i) {
        const SKILL_LINK_KILL_INFO r = file.record<SKILL_LINK_KILL_INFO>(i);
        const int type = r.skillType, linked = r.linkSkillType;
        // Rows 5 to 7, 5 to 9 and 5 to 7 again give type 5 the set 7, 9. Nothing is entered under
        // 7 or 9.
        if (r.flag != 0 && type != 0 && linked != 0) links[type].insert(linked);
    }
    m_linkKill = std::move(links);
    return true;
}

bool SkillManager::LoadstSKILL_CHANGE(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // An absent file means there are no changes: the table is emptied and the load succeeds.
    if (!file.found()) {
        m_skillChange.clear();
        return true;
    }
    // Built aside: a cut file or probabilities past 32 bits leave the earlier table.
    if (!file.wholeRecords(sizeof(SKILL_CHANGE_INFO))) return false;
    decltype(m_skillChange) changes;
    for (size_t i = 0; i < file.count(sizeof(SKILL_CHANGE_INFO)); ++i) {
        const SKILL_CHANGE_INFO r = file.record<SKILL_CHANGE_INFO>(i);
        const int origin = r.originSkillType, changed = r.changeSkillType, probability = r.probability;
        // Skipped before the map is touched, so an origin whose rows are all unusable gets no
        // entry.
        if (origin < 1 || origin > 2000 || probability <= 0) continue;
        SKILL_CHANGE& change = changes[origin];
        change.origin_skill = origin;
        // This test must come before the sum. If change 8 is listed with 30 and again with 50, the
        // map keeps 30 and probSum grows by 30 only; adding first would give 80 for a single
        // entry.
        if (change.changeItemMap.count(changed)) continue;  // the first probability stays
        if (!datafile::addToSum(change.probSum, probability)) return refuseSum(path);
        change.changeItemMap.emplace(changed, probability);
    }
    m_skillChange = std::move(changes);
    return true;
}

bool SkillManager::LoadstSKILL_TRIGGER_ACTIVE(const char* triggerPath, const char* activePath) {
    std::map<int, stSKILL_TRIGGER_Dat> triggers;
    if (!LoadExcelDataToMap(&triggers, triggerPath)) return false;
    // Both files are read aside: a refused active file leaves the earlier triggers too.
    decltype(m_triggers) table;
    // Each trigger starts with an empty skill list, which the active file fills below.
    for (const auto& kv : triggers) table.emplace(kv.first, stSKILL_TRIGGER{kv.second, {}});

    // A missing or refused active path fails the load, but a valid path whose file is absent does
    // not: the triggers are then taken over with empty lists.
    if (!activePath || !*activePath || !datafile::validPath(activePath)) return false;
    datafile::FileBytes file(activePath);
    if (file.found()) {
        if (!file.wholeRecords(sizeof(stSKILL_TRIGGER_ACTIVE_ROW))) return false;
        for (size_t i = 0; i < file.count(sizeof(stSKILL_TRIGGER_ACTIVE_ROW)); ++i) {
            const stSKILL_TRIGGER_ACTIVE_ROW r = file.record<stSKILL_TRIGGER_ACTIVE_ROW>(i);
            const int group = r.trigger_group;
            auto it = table.find(group);
            // Rows that name an unknown trigger group, or a skill type outside 1 to 2000, are
            // passed over without refusing the file.
            if (it == table.end() || r.active.skillType < 1 || r.active.skillType > 2000) continue;
            it->second._vSkill.push_back(r.active);
        }
    }
    m_triggers = std::move(table);
    return true;
}

bool SkillManager::LoadSkillProbability_Merged(const char* path) {
    const datafile::FileBytes file = readContentFile(path);
    if (!file.found()) return false;
    // Built aside and taken over whole: a refused file leaves the tables held before.
    std::map<int, std::vector<SKILL_PROBABILITY_RUN>> groups;
    std::vector<int> totals;
    std::vector<SKILL_PROBABILITY_RUN> run;
    int runGroup = 0;
    int runTotal = 0;
    // Closes the current run by moving it and its total into the local tables, then resets both
    // for the next group. Does nothing when no row has been collected, as before the first group.
    auto storeRun = [&]() {
        if (run.empty()) return;
        groups[runGroup].swap(run);
        // Grows the vector just far enough and fills the gaps with 0: after groups 2 and 5 it has
        // six entries, with 0 at 0, 1, 3 and 4. Groups may come in any order, so it is never
        // shrunk.
        if (totals.size() <= static_cast<size_t>(runGroup)) totals.resize(static_cast<size_t>(runGroup) + 1, 0);
        totals[static_cast<size_t>(runGroup)] = runTotal;
        run.clear();
        runTotal = 0;
    };
    const size_t count = file.count(sizeof(_SKILL_PROBABILITY_MERGED_READ));
    for (size_t i = 0; i < count; ++i) {
        const auto r = file.record<_SKILL_PROBABILITY_MERGED_READ>(i);
        // Unused rows are dropped before the group checks, so one lying between two rows of the
        // same group does not split its run.
        if (r.skillUID == 0 || r.rateValue == 0) continue;
        const int group = r.prob_group;
        // The group number indexes the totals vector: below 0 or past the cap it cannot.
        if (group < 0 || group > kMaxSkillProbabilityGroup) {
            engine::logError("data file refused: \"%s\" names draw group %d (0 to %d allowed)", path, group,
                             kMaxSkillProbabilityGroup);
            return false;
        }
        // The empty test is needed for the first kept row: runGroup starts at 0, which is also a
        // valid group number.
        if (run.empty() || group != runGroup) {
            storeRun();
            // The previous run has just been stored, so a group that returns later is found here.
            // Rows of groups 1, 1, 2, 1 are refused at the fourth; accepting it would overwrite
            // the first run of group 1.
            if (groups.count(group)) {
                engine::logError("data file refused: the rows of draw group %d in \"%s\" are not together", group,
                                 path);
                return false;
            }
            runGroup = group;
        }
        if (!datafile::addToSum(runTotal, r.rateValue)) return refuseSum(path);
        // Stores the total after this row's weight was added, so each entry marks the upper end of
        // its own share of the draw.
        run.push_back({r.skillUID, runTotal});
    }
    // The last run has no following group to close it; without this call that group would be lost.
    storeRun();
    // Both tables are exchanged together, since a draw takes its bound from one and its rows from
    // the other.
    _skillProbabilityInfoMap.swap(groups);
    _skillProbabilityRateSumVector.swap(totals);
    return true;
}

// ---- lookups ----

int SkillManager::GetRewardTutorialBuySkillStoreIndex(int* enchantnum) const {
    // The count is optional; callers that need just the store index pass nothing.
    if (enchantnum) *enchantnum = m_tutorialBuyReward.enchantnum;
    return m_tutorialBuyReward.storeIndex;
}

int SkillManager::GetRewardTutorialEnchantSkillStoreIndex(int* enchantnum) const {
    if (enchantnum) *enchantnum = m_tutorialEnchantReward.enchantnum;
    return m_tutorialEnchantReward.storeIndex;
}

// Adds one cell for each of two grades: grade 2 with index 3 and grade 4 with index 0 give
// reward[3] of row 2 plus reward[0] of row 4. If either pair is out of range or its row is not
// loaded, the result is -1, not a partial sum.
int SkillManager::GetFailedEnchantReward(int gradeA, int gradeB, int iA, int iB) const {
    auto valid = [this](int grade, int i) {
        // The sign is tested before the cast, because a negative grade turned into size_t would
        // become a huge number.
        return grade >= 0 && grade <= 6 && i >= 0 && i <= 7 && static_cast<size_t>(grade) < m_failedEnchantRewards.size();
    };
    if (!valid(gradeA, iA) || !valid(gradeB, iB)) return -1;
    // Table values: summed in 64 bits and kept in the int range instead of wrapping.
    const int64_t sum = static_cast<int64_t>(m_failedEnchantRewards[static_cast<size_t>(gradeA)].reward[iA]) +
                        m_failedEnchantRewards[static_cast<size_t>(gradeB)].reward[iB];
    // Two rewards of 2000000000 add up to 4000000000 and come back as 2147483647.
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, sum)));
}

const SKILL_MIX_PROBABILITY_INFO* SkillManager::GetRandSkillMixProbability(int grade) const {
    if (grade < 0 || grade > 5) return nullptr;
    // The draw is reduced row by row. With weights 30, 50 and 20 and a draw of 45, the first row
    // is too small and leaves 15, which the second row covers.
    int64_t r = GetBigRandomValue(1, m_mixProbabilityTotal[grade]);
    for (const SKILL_MIX_PROBABILITY_INFO& row : m_mixProbability[grade]) {
        // Requiring a positive weight keeps a row of weight 0 from being chosen whatever the draw
        // is.
        if (row.mixRate > 0 && row.mixRate >= r) return &row;
        r -= row.mixRate;
    }
    return nullptr;
}

bool SkillManager::GetFirstSubAbility(int uid, int& type, int& value) const {
    auto it = m_firstSubAbility.find(uid);
    if (it == m_firstSubAbility.end()) return false;
    // Same subtracting walk as the mix draw. With rates 10 and 40, a draw of 10 takes the first
    // row, while 11 leaves 1 and takes the second.
    int64_t r = GetBigRandomValue(1, it->second.SumRate);
    for (const FIRST_FIXED_SUB_ABILITY_INFO& row : it->second.List) {
        if (row.rate >= r) {
            type = row.skillType;
            value = row.skillValue;
            return true;
        }
        r -= row.rate;
    }
    return false;
}

int SkillManager::GetSkillProbabilitySkillUID(int group) const {
    auto it = _skillProbabilityInfoMap.find(group);
    if (it == _skillProbabilityInfoMap.end()) return -1;
    // Checked on its own because the vector is indexed by the group number, and reading past its
    // end would be undefined behavior.
    if (group < 0 || static_cast<size_t>(group) >= _skillProbabilityRateSumVector.size()) return 0;
    const int r = GetBigRandomValue(1, _skillProbabilityRateSumVector[static_cast<size_t>(group)]);
    // The entries are already running sums, so the draw is compared without subtracting. With 30,
    // 80 and 100, a draw of 30 takes the first item and 45 the second.
    for (const SKILL_PROBABILITY_RUN& e : it->second)
        if (e.rateSum >= r) return e.skillUID;
    return -1;
}
