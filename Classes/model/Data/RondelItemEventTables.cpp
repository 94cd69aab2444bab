// Attendance and event tables.
#include <algorithm>
#include <climits>

#include "model/Account/cGlobal.h"
#include "RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "engine/Log.h"

namespace {

// Loads the attendance, daily reward, bonus game, gamble, resale and package tables into m_event
// and serves lookups on them. Many loaders build a table aside and move it in after the last
// check, so a refusal keeps the earlier data; a few regroup rows that were read straight into the
// live table. Grouped tables and running totals are derived at load time, and the lookups depend
// on them matching their rows. Lookups mostly return pointers into these tables, or null when
// nothing matches, so such pointers must not be kept across a reload.
void logOverflow(const char* path) {
    engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path ? path : "");
}

}  // namespace

// The groups hold copies of the rows, so they are cleared and rebuilt after each successful read.
// Within a group the rows keep their order in the table.
bool RondelItemManager::LoadAttendDataInfo(const char* path) {
    if (!LoadExcelDataToVector(&m_event.attend, path)) return false;
    m_event.attendGroups.clear();
    for (const _ATTEND_REWARD_INFO& row : m_event.attend) m_event.attendGroups[static_cast<int>(row.groupId)].push_back(row);
    return true;
}

bool RondelItemManager::LoadMultiAttendDataInfo(const char* path) { return LoadExcelDataToMap(&m_event.multiAttend, path); }

bool RondelItemManager::LoadCommonAttend(const char* attendPath, const char* dayPath) {
    // Both tables are built aside: a refused file leaves the earlier ones.
    std::map<int, COMMON_ATTEND> rows;
    if (!LoadExcelDataToMap(&rows, attendPath)) return false;
    decltype(m_event.commonAttend) attend;
    decltype(m_event.commonAttendDays) attendDays;
    // Only active entries with at least one day are kept. An entry that is switched off is
    // therefore reported by GetCommonAttend exactly like an unknown one.
    for (const auto& kv : rows)
        if (kv.second.onoff == 1 && kv.second.day > 0) attend.emplace(kv.first, kv.second);
    if (!attend.empty()) {  // nothing active: the day file is not read
        std::vector<COMMON_ATTEND_DAY> days;
        if (!LoadExcelDataToVector(&days, dayPath)) return false;
        // Days are filed by rewardIdx and then by day. A second row for the same pair makes
        // emplace fail and refuses the load, where the term rewards keep the first row instead.
        for (const COMMON_ATTEND_DAY& day : days)
            if (!attendDays[static_cast<int>(day.rewardIdx)].emplace(static_cast<int>(day.day), day).second) return false;
    }
    // When no entry is active, both new tables are empty and still replace the old ones, which
    // ends whatever was running before.
    m_event.commonAttend = std::move(attend);
    m_event.commonAttendDays = std::move(attendDays);
    return true;
}

// A missing file is a failure here. The path, presence and record size are checked before the live
// table is cleared, so those refusals leave it alone.
bool RondelItemManager::LoadTermDailyRewardEventInfo(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found() || !file.wholeRecords(sizeof(TERM_DAILY_EVENT_ROW))) return false;
    m_event.termEvents.clear();
    const size_t n = file.count(sizeof(TERM_DAILY_EVENT_ROW));
    for (size_t i = 0; i < n; ++i) {
        const TERM_DAILY_EVENT_ROW row = file.record<TERM_DAILY_EVENT_ROW>(i);
        // Kind and group share one key, and the two term reward lookups must build it the same
        // way: kind 2 with group 5 is 2005. Groups have to stay below 1000 to keep kinds apart.
        const int key = datafile::compositeKey(static_cast<int64_t>(row.eventKind) * 1000 + row.group);
        const TERM_DAILY_EVENT_REWARD_ITEM_INFO info = row.item;
        m_event.termEvents[key].emplace(static_cast<int>(info.JOIN_COUNT), info);  // the first row stays
    }
    return true;
}

bool RondelItemManager::LoadTermDailyRewardEventProbabilityInfo(const char* path) {
    return LoadExcelDataToMultiMap(&m_event.termDraws, path);
}

// Reads into an empty map rather than a copy of the live one, so the times being converted are raw
// file values and not results of an earlier conversion.
bool RondelItemManager::LoadDailyBonusGameSetTable(const char* path) {
    std::map<int, _DAILY_BONUS_GAME> sets;
    if (!LoadExcelDataToMap(&sets, path)) return false;
    for (auto& kv : sets) {
        // GetDailyBonusGameAt compares these fields directly with the current time, so both ends
        // must be converted before the table goes live.
        kv.second.StartTime = timeValueToEpoch(kv.second.StartTime);
        kv.second.EndTime = timeValueToEpoch(kv.second.EndTime);
    }
    m_event.bonusGameSets = std::move(sets);
    return true;
}

bool RondelItemManager::LoadDailyBonusGameRewardTable(const char* path) {
    // Read and grouped aside: a row with a slot outside 1-4 leaves the earlier tables.
    std::vector<_DAILY_BONUS_GAME_REWARD> rows = m_event.bonusGameRewardRows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_event.bonusGameRewards) groups;
    for (const _DAILY_BONUS_GAME_REWARD& row : rows) {
        if (row.CardSlot < 1 || row.CardSlot > 4) return false;
        // Slots are numbered 1 to 4 in the file but 0 to 3 in the group array and in
        // GetDailyBonusGameRewardVector.
        groups[static_cast<int>(row.GroupID)].slot[row.CardSlot - 1].push_back(row);
    }
    m_event.bonusGameRewardRows = std::move(rows);
    m_event.bonusGameRewards = std::move(groups);
    return true;
}

bool RondelItemManager::LoadDailyBonusGameAddChanceTable(const char* path) {
    std::map<int, _DAILY_BONUS_GAME_ADD_CHANCE> rows;
    if (!LoadExcelDataToMap(&rows, path)) return false;
    m_event.bonusGameAddChance = std::move(rows);
    return true;
}

// Turns the three probabilities of a row into a ready-made draw: sorted from smallest to largest,
// then replaced by running sums. Scissors 50, rock 20 and paper 30 become rock 20, paper 50 and
// scissors 100, with totProb 100.
bool RondelItemManager::LoadRPSWinLoseData(const char* path) {
    // Read and drawn up aside: a refused file leaves the earlier rows and draws.
    decltype(m_event.rpsData) rows;
    decltype(m_event.rpsDraws) draws;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    for (const RPS_WIN_LOSE_DATA& row : rows) {
        RPS_PROBABILITY draw = {};
        draw.itemStockID = row.itemStockID;
        draw.grade = row.grade;
        // The first number names the hand (0 scissors, 1 rock, 2 paper). It travels with the
        // value, because sorting separates the entries from their original positions.
        draw.entry[0] = {0, row.scissorsProb};
        draw.entry[1] = {1, row.rockProb};
        draw.entry[2] = {2, row.paperProb};
        // Equal probabilities keep the order scissors, rock, paper.
        std::stable_sort(std::begin(draw.entry), std::end(draw.entry),
                         [](const RPS_PROBABILITY::Entry& a, const RPS_PROBABILITY::Entry& b) { return a.value < b.value; });
        int64_t sum = 0;
        for (RPS_PROBABILITY::Entry& e : draw.entry) {
            sum += e.value;
            // Checked at each step because every partial sum is stored, not just the final one.
            if (sum > INT32_MAX || sum < INT32_MIN) {
                logOverflow(path);
                return false;
            }
            // From here on the value is an upper bound, not a probability. An entry's own share is
            // the distance to the bound before it, as 50 - 20 = 30 for paper in the example above.
            e.value = static_cast<int32_t>(sum);
        }
        draw.totProb = static_cast<int32_t>(sum);
        draws.push_back(draw);
    }
    m_event.rpsData = std::move(rows);
    m_event.rpsDraws = std::move(draws);
    return true;
}

bool RondelItemManager::LoadRPSReward(const char* path) {
    // Read into an empty table that replaces the live one only when the file is taken.
    decltype(m_event.rpsRewards) table;
    if (!LoadExcelDataToMap(&table, path)) return false;
    m_event.rpsRewards = std::move(table);
    return true;
}

// The total is taken over the finished table and stored along with it, since
// GetEventCraneSpacialPullOutRate draws against that number.
bool RondelItemManager::LoadEventCraneSpacialPullOut(const char* path) {
    auto table = m_event.cranePullOut;
    if (!LoadExcelDataToMap(&table, path)) return false;
    int64_t total = 0;
    for (const auto& kv : table) total += kv.second.weight;
    if (total > INT32_MAX || total < INT32_MIN) {
        logOverflow(path);  // the earlier table stays
        return false;
    }
    m_event.cranePullOut = std::move(table);
    m_event.cranePullOutTotal = static_cast<int32_t>(total);
    return true;
}

bool RondelItemManager::LoadEventMacouReward(const char* path) { return LoadExcelDataToMap(&m_event.macouRewards, path); }
bool RondelItemManager::LoadEventResellCard(const char* path) { return LoadExcelDataToMultiMap(&m_event.resellCards, path); }
bool RondelItemManager::LoadEventResellSkill(const char* path) { return LoadExcelDataToMultiMap(&m_event.resellSkills, path); }
bool RondelItemManager::LoadNewCollection(const char* path) { return LoadExcelDataToMapOnoff(&m_event.collections, path); }
bool RondelItemManager::Load_Ticket_Grow_Data(const char* path) { return LoadExcelDataToMap(&m_event.ticketGrow, path); }
bool RondelItemManager::LoadNewUserPackageDaily(const char* path) { return LoadExcelDataToMap(&m_event.newUserPackages, path); }
bool RondelItemManager::LoadFixPackageInfo(const char* path) { return LoadExcelDataToMap(&m_event.packageTickets, path); }

bool RondelItemManager::LoadFixPackageRewardInfo(const char* path) {
    // Read aside: a table that is not in steps of fourteen leaves the earlier one.
    auto rewards = m_event.packageTicketRewards;
    if (!LoadExcelDataToMap(&rewards, path)) return false;
    // The test looks at the row count of the whole table. An empty table passes too, because 0 is
    // a multiple of fourteen.
    if (rewards.size() % 14 != 0) return false;
    m_event.packageTicketRewards = std::move(rewards);
    return true;
}

// Follows the same pattern as the attendance table: rows are read into the live vector, then the
// groups are rebuilt as copies, so a failed read leaves the groups as they were.
bool RondelItemManager::LoadBingoCompleteReward(const char* path) {
    if (!LoadExcelDataToVector(&m_event.bingoRewardRows, path)) return false;
    m_event.bingoRewards.clear();
    for (const BINGO_COMPLETE_REWARD& row : m_event.bingoRewardRows) m_event.bingoRewards[static_cast<int>(row.groupID)].push_back(row);
    return true;
}

// ---- attendance ----

const ATTEND_REWARD_INFO* RondelItemManager::GetAttendRewardInfo(int attendIndex) const {
    for (const _ATTEND_REWARD_INFO& row : m_event.attend)
        if (row.attendIndex == attendIndex) return &row;
    return nullptr;
}

// Null means the group has no rows; a group that is found holds at least one, because groups are
// created by adding a row.
const std::vector<ATTEND_REWARD_INFO>* RondelItemManager::GetAttendRewardGroup(int group) const {
    auto it = m_event.attendGroups.find(group);
    return it == m_event.attendGroups.end() ? nullptr : &it->second;
}

const ATTEND_REWARD_INFO* RondelItemManager::GetAttendRewardInfo(int group, int joinCount) const {
    const std::vector<ATTEND_REWARD_INFO>* rows = GetAttendRewardGroup(group);
    // A join count above the number of rows is turned away before the search, so the lookup
    // expects a group to number its rows from 1 without gaps.
    if (!rows || static_cast<long long>(rows->size()) < joinCount) return nullptr;
    for (const ATTEND_REWARD_INFO& row : *rows)
        if (row.joinCount == joinCount) return &row;
    return nullptr;
}

// Finds the group whose term contains the given day and reports that row's position through
// joinCount. If no row matches, joinCount keeps the caller's value.
const std::vector<ATTEND_REWARD_INFO>* RondelItemManager::GetAttendRewardGroup_StartTerm(int day, int& joinCount) const {
    // Days repeat in a cycle of 28 that is counted from 1: day 29 becomes 1, while day 56 leaves a
    // remainder of 0 and becomes 28.
    int d = day % 28;
    if (d == 0) d = 28;
    for (const _ATTEND_REWARD_INFO& row : m_event.attend) {
        if (row.attendIndex != d) continue;
        joinCount = row.joinCount;
        if (const std::vector<ATTEND_REWARD_INFO>* group = GetAttendRewardGroup(row.groupId)) return group;
    }
    return nullptr;
}

// Index is the high part of the key and kind the low part, the reverse of the argument order: kind
// 3 with index 2 looks up 20003.
const MULTI_ATTEND_REWARD_INFO* RondelItemManager::GetMultiAttendReward(int kind, int index) const {
    auto it = m_event.multiAttend.find(datafile::compositeKey(static_cast<int64_t>(index) * 10000 + kind));
    return it == m_event.multiAttend.end() ? nullptr : &it->second;
}

const COMMON_ATTEND* RondelItemManager::GetCommonAttend(int index) const {
    auto it = m_event.commonAttend.find(index);
    return it == m_event.commonAttend.end() ? nullptr : &it->second;
}

const COMMON_ATTEND_DAY* RondelItemManager::GetCommonAttendDay(int index, int day) const {
    auto it = m_event.commonAttendDays.find(index);
    if (it == m_event.commonAttendDays.end()) return nullptr;
    auto d = it->second.find(day);
    return d == it->second.end() ? nullptr : &d->second;
}

// A caller that already holds the day row can pass it to save the lookup; index and day are then
// ignored. Slots with a stockid of zero or less count as empty.
int RondelItemManager::GetCommonAttendRewardCount(int index, int day, const COMMON_ATTEND_DAY* row) const {
    if (!row) row = GetCommonAttendDay(index, day);
    if (!row) return 0;
    int count = 0;
    for (const COMMON_ATTEND_REWARD_SLOT& slot : row->reward)
        if (slot.stockid > 0) ++count;
    return count;
}

// Slots are counted from 1 here, and slot - 1 selects the array element. An empty slot gives null,
// just like a missing day, so the result can be used without testing stockid again.
const COMMON_ATTEND_REWARD_SLOT* RondelItemManager::GetCommonAttendReward(int index, int day, int slot,
                                                                           const COMMON_ATTEND_DAY* row) const {
    if (slot != 1 && slot != 2) return nullptr;
    if (!row) row = GetCommonAttendDay(index, day);
    if (!row || row->reward[slot - 1].stockid <= 0) return nullptr;
    return &row->reward[slot - 1];
}

// ---- term rewards ----

int RondelItemManager::GetTermRewardItemInfoCount(int kind, int group) const {
    auto it = m_event.termEvents.find(datafile::compositeKey(static_cast<int64_t>(kind) * 1000 + group));
    return it == m_event.termEvents.end() ? 0 : static_cast<int>(it->second.size());
}

const TERM_DAILY_EVENT_REWARD_ITEM_INFO* RondelItemManager::GetTermDailyRewardItemInfo(int kind, int joinCount, int group) const {
    auto it = m_event.termEvents.find(datafile::compositeKey(static_cast<int64_t>(kind) * 1000 + group));
    if (it == m_event.termEvents.end()) return nullptr;
    auto j = it->second.find(joinCount);
    return j == it->second.end() ? nullptr : &j->second;
}

// Returns a pair of iterators over all rows stored under the key. For an unknown key the two are
// equal, so a loop over the range simply does nothing.
RondelItemManager::TermDrawRange RondelItemManager::GetTermDailyRewardProbabilityInfo(int key) const {
    return m_event.termDraws.equal_range(key);
}

// ---- daily bonus game ----

const DAILY_BONUS_GAME* RondelItemManager::GetDailyBonusGameAt(int64_t now) const {
    const DAILY_BONUS_GAME* best = nullptr;
    for (const auto& kv : m_event.bonusGameSets) {  // ascending GroupID: the first of a priority stays
        const DAILY_BONUS_GAME& set = kv.second;
        if (set.State != 1 || set.StartTime > now || now >= set.EndTime) continue;
        if (!best || set.Priority > best->Priority) best = &set;
    }
    return best;
}

const DAILY_BONUS_GAME* RondelItemManager::GetDailyBonusGameNow() const {
    return GetDailyBonusGameAt(cGlobal::sharedClass()->getDeviceTime());
}

// The slot counts from 0 here. A known group with no rows in that slot gives an empty vector, not
// null, so callers have to handle both.
const std::vector<DAILY_BONUS_GAME_REWARD>* RondelItemManager::GetDailyBonusGameRewardVector(int group, int slot) const {
    if (slot < 0 || slot > 3) return nullptr;
    auto it = m_event.bonusGameRewards.find(group);
    return it == m_event.bonusGameRewards.end() ? nullptr : &it->second.slot[slot];
}

const DAILY_BONUS_GAME_REWARD* RondelItemManager::GetDailyBonusGameReward(int group, int slot, int index) const {
    const std::vector<DAILY_BONUS_GAME_REWARD>* rows = GetDailyBonusGameRewardVector(group, slot);
    if (!rows) return nullptr;
    for (const DAILY_BONUS_GAME_REWARD& row : *rows)
        if (row.Index == index) return &row;
    return nullptr;
}

const DAILY_BONUS_GAME_ADD_CHANCE* RondelItemManager::GetDailyBonusGameAddChanceMap(int buyCount) const {
    auto it = m_event.bonusGameAddChance.find(buyCount);
    return it == m_event.bonusGameAddChance.end() ? nullptr : &it->second;
}

// ---- gamble, crane, resale and the rest ----

const RPS_WIN_LOSE_DATA* RondelItemManager::GetRPSWinLoseData(int stock, int grade) const {
    for (const RPS_WIN_LOSE_DATA& row : m_event.rpsData)
        if (row.itemStockID == stock && row.grade == grade) return &row;
    return nullptr;
}

// Returns the prepared draw, whose entry values are running sums in ascending order;
// GetRPSWinLoseData has the probabilities as they stand in the file.
const RPS_PROBABILITY* RondelItemManager::GetRPSProbability(int stock, int grade) const {
    for (const RPS_PROBABILITY& draw : m_event.rpsDraws)
        if (draw.itemStockID == stock && draw.grade == grade) return &draw;
    return nullptr;
}

const RPS_REWARD* RondelItemManager::GetRPSReward(int rewardID) const {
    auto it = m_event.rpsRewards.find(rewardID);
    return it == m_event.rpsRewards.end() ? nullptr : &it->second;
}

const _EVENT_CRANE_SPACIAL_PULLOUT* RondelItemManager::GetEventCraneSpacialPullOut(int id) const {
    auto it = m_event.cranePullOut.find(id);
    return it == m_event.cranePullOut.end() ? nullptr : &it->second;
}

// Weighted draw that returns the key of the chosen row, or 0 if the walk picks none, as with an
// empty table. With weights 10, 30 and 60, a draw of 35 passes the first row, drops to 25 and
// stops at the second.
int RondelItemManager::GetEventCraneSpacialPullOutRate() const {
    int64_t r = drawRandom(1, m_event.cranePullOutTotal);
    for (const auto& kv : m_event.cranePullOut) {
        if (kv.second.weight >= r) return kv.first;
        // Reached only when the weight is smaller than r, so r stays above zero and a row of
        // weight 0 cannot be chosen.
        r -= kv.second.weight;
    }
    return 0;
}

const EVENT_MACOU_REWARD* RondelItemManager::GetEventMacouReward(int key) const {
    auto it = m_event.macouRewards.find(key);
    return it == m_event.macouRewards.end() ? nullptr : &it->second;
}

// Has two modes. Without next, it returns the first active row of the grade whose level is at or
// below the given one, so the order of the rows decides. With next, it looks through all of them
// for the lowest level above: for level 5 and rows 10, 7 and 3 that is 7.
const EVENT_RESELL_CARD* RondelItemManager::GetEventResellInfo(int card, int grade, int level, bool next) const {
    const EVENT_RESELL_CARD* found = nullptr;
    auto range = m_event.resellCards.equal_range(card);
    for (auto it = range.first; it != range.second; ++it) {
        const EVENT_RESELL_CARD& row = it->second;
        if (row.IsActive == 0 || row.GradeType != grade) continue;
        if (!next) {
            if (row.Level <= level) return &row;
        } else if (row.Level > level && (!found || row.Level < found->Level)) {
            found = &row;
        }
    }
    return found;
}

// Works like the card version, with the enchant number in place of the level and no grade to
// match.
const EVENT_RESELL_SKILL* RondelItemManager::GetEventResellInfo(int skill, int enchant, bool next) const {
    const EVENT_RESELL_SKILL* found = nullptr;
    auto range = m_event.resellSkills.equal_range(skill);
    for (auto it = range.first; it != range.second; ++it) {
        const EVENT_RESELL_SKILL& row = it->second;
        if (row.IsActive == 0) continue;
        if (!next) {
            if (row.EnchantNum <= enchant) return &row;
        } else if (row.EnchantNum > enchant && (!found || row.EnchantNum < found->EnchantNum)) {
            found = &row;
        }
    }
    return found;
}

const NEW_COLLECTION_INFO* RondelItemManager::GetNewCollectionInfo(int id) const {
    auto it = m_event.collections.find(id);
    return it == m_event.collections.end() ? nullptr : &it->second;
}

// The VIP grade takes the last decimal digit of the key, so it must lie between 0 and 9: item 123
// with grade 4 is 1234, while a grade of 10 would land on the next item.
const TICKET_GROW* RondelItemManager::get_ticket_grow(int item, int vipGrade) const {
    auto it = m_event.ticketGrow.find(datafile::compositeKey(static_cast<int64_t>(item) * 10 + vipGrade));
    return it == m_event.ticketGrow.end() ? nullptr : &it->second;
}

const NewUserPackageDaily* RondelItemManager::GetNewUserPackageDaily(int key) const {
    auto it = m_event.newUserPackages.find(key);
    return it == m_event.newUserPackages.end() ? nullptr : &it->second;
}

const PackageTicketInfo* RondelItemManager::GetPackageTicketInfo(int id) const {
    auto it = m_event.packageTickets.find(id);
    return it == m_event.packageTickets.end() ? nullptr : &it->second;
}

// The step takes the last two digits of the key, so ticket 7 with step 14 is 714, and steps have
// to stay below 100.
const PackageTicketReward* RondelItemManager::GetPackageTicketRewardInfo(int ticket, int step) const {
    auto it = m_event.packageTicketRewards.find(datafile::compositeKey(static_cast<int64_t>(ticket) * 100 + step));
    return it == m_event.packageTicketRewards.end() ? nullptr : &it->second;
}

const std::vector<BINGO_COMPLETE_REWARD>* RondelItemManager::FindBingoRewardGroup(int group) const {
    auto it = m_event.bingoRewards.find(group);
    return it == m_event.bingoRewards.end() ? nullptr : &it->second;
}

// The count must match exactly. A number of completed lines between two rows has no reward of its
// own and gives null.
const BINGO_COMPLETE_REWARD* RondelItemManager::FindBingoCompleteReward(int group, int count) const {
    const std::vector<BINGO_COMPLETE_REWARD>* rows = FindBingoRewardGroup(group);
    if (!rows) return nullptr;
    for (const BINGO_COMPLETE_REWARD& row : *rows)
        if (row.bingoAcheiveCnt == count) return &row;
    return nullptr;
}
