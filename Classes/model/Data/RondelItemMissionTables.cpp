// Missions, family missions and rights, world tour, map events, flags, the consecutive-win
// mode, seed limits and the interactive tutorial groups.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "model/Account/cGlobal.h"
#include "GlobalGameConstants.h"
#include "RondelItemManager.h"
#include "engine/Log.h"

// Fills the mission, family, world tour, map event, consecutive-win, seed limit and tutorial
// tables in m_mission from data files, and answers lookups and rule checks on them. Keyed lookups
// rebuild the number a row is stored under, so the key formulas here and in the loaders must
// agree. Many loaders read into a local table and move it in at the end, so a refused file changes
// nothing. Lookups hand out pointers into the live tables, so a pointer must not be kept across a
// reload. This flag, together with the caller's test argument, replaces the random map event draw
// by a fixed 0.
bool g_QA_TEST = false;

namespace {

template <class K, class V>
const V* findIn(const std::map<K, V>& m, K key) {
    // The result points into the map itself; it stays valid until that row is erased or the map is
    // replaced, and nullptr stands for a missing key.
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// Packs three numbers into one decimal key: cd 12, day 3, seq 4 gives 120304. Day and seq must
// stay below 100, or two different steps would share a key. The sum is built in 64 bits, so a
// large cd does not overflow before compositeKey sees it.
int missionItemKey(int cd, int day, int seq) { return datafile::compositeKey(static_cast<int64_t>(cd) * 10000 + static_cast<int64_t>(day) * 100 + seq); }

// a / b rounded up, for a ≥ 0 and b > 0.
int64_t ceilDiv(int64_t a, int64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

// Saturates instead of wrapping, so an oversized 64-bit result keeps its sign when it is handed
// back as an int.
int clampToInt(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v); }

}  // namespace

// ---- missions ----
bool RondelItemManager::LoadMissionTables(const char* mission, const char* item, const char* reward) {
    // The three files are read aside: one refused file leaves all three tables as they were.
    auto missions = m_mission.missions;
    // The step rows are the source of both indexes rebuilt below; nothing in m_mission changes
    // until all three files are read.
    auto items = m_mission.items;
    auto rewards = m_mission.rewards;
    if (!LoadExcelDataToMap(&missions, mission)) return false;
    if (!LoadExcelDataToMap(&items, item)) return false;
    if (!LoadExcelDataToMap(&rewards, reward)) return false;
    m_mission.missions = std::move(missions);
    m_mission.items = std::move(items);
    m_mission.rewards = std::move(rewards);
    // Both indexes hold copies of the step rows, so they are emptied and refilled whenever items
    // is replaced; otherwise steps of the earlier table would still turn up in the ranges.
    m_mission.itemsByDay.clear();
    m_mission.itemsByMission.clear();
    for (const auto& kv : m_mission.items) {
        const _MISSION_ITEM& it = kv.second;
        // The day index leaves seq out of the key, so all steps of one day share it: mission 12,
        // day 3 is filed under 1203. GetMissionSteps must build the same number.
        m_mission.itemsByDay.emplace(datafile::compositeKey(static_cast<int64_t>(it.MissionCD) * 100 + it.DayNo), it);
        m_mission.itemsByMission.emplace(static_cast<int>(it.MissionCD), it);
    }
    return true;
}

const _MISSION* RondelItemManager::GetMission(int cd) const { return findIn(m_mission.missions, cd); }
const _MISSION_ITEM* RondelItemManager::GetMissionItem(int cd, int day, int seq) const {
    return findIn(m_mission.items, missionItemKey(cd, day, seq));
}
const _MISSION_REWARD* RondelItemManager::GetMissionReward(int rewardCD) const { return findIn(m_mission.rewards, rewardCD); }
// Returns a begin/end pair over the steps of one day. An unknown mission or day gives an empty
// range, with both iterators equal, so callers can loop without a check.
RondelItemManager::MissionItemRange RondelItemManager::GetMissionSteps(int cd, int day) const {
    return m_mission.itemsByDay.equal_range(datafile::compositeKey(static_cast<int64_t>(cd) * 100 + day));
}
RondelItemManager::MissionItemRange RondelItemManager::GetMissionByMissionCD(int cd) const {
    return m_mission.itemsByMission.equal_range(cd);
}
// A step is stored three times: in items and as a copy in each index. The count is written to all
// three, because GetMissionItem, GetMissionSteps and GetMissionByMissionCD would otherwise
// disagree. Returns false, with nothing changed, when the step is not in items.
bool RondelItemManager::SetMissionItemAchieveCount(int cd, int day, int seq, int32_t count) {
    auto found = m_mission.items.find(missionItemKey(cd, day, seq));
    if (found == m_mission.items.end()) return false;
    found->second.AchieveCount = count;
    // The index ranges also hold other steps of the same day or mission, so the full identity is
    // compared before a copy is changed.
    auto same = [&](const _MISSION_ITEM& row) { return row.MissionCD == cd && row.DayNo == day && row.SeqNo == seq; };
    auto byDay = m_mission.itemsByDay.equal_range(datafile::compositeKey(static_cast<int64_t>(cd) * 100 + day));
    for (auto it = byDay.first; it != byDay.second; ++it)
        if (same(it->second)) it->second.AchieveCount = count;
    auto byMission = m_mission.itemsByMission.equal_range(cd);
    for (auto it = byMission.first; it != byMission.second; ++it)
        if (same(it->second)) it->second.AchieveCount = count;
    return true;
}

// ---- family ----
const char* RondelItemManager::LoadFamilyMissionTable(const char* level, const char* reward, const char* number) {
    // The return value is inverted against the other loaders: nullptr means success, and a failure
    // gives the path of the file that was refused, or an empty string when that path was null. The
    // files load straight into the live tables in this order, so a failure at a later file leaves
    // the earlier ones already taken.
    if (!LoadExcelDataToVector(&m_mission.familyLevels, level)) return level ? level : "";
    if (!LoadExcelDataToMap(&m_mission.familyRewards, reward)) return reward ? reward : "";
    if (!LoadExcelDataToVector(&m_mission.familyMemberPoints, number)) return number ? number : "";
    return nullptr;
}

// Scans from the last row back and takes the first threshold that the points reach, which is the
// highest level only if the rows ascend by MinPoint. With thresholds 0, 100 and 300, 150 points
// stop at the row of 100. Points below every threshold give 0.
int RondelItemManager::GetFamilyMissionLevel(int points) const {
    for (auto it = m_mission.familyLevels.rbegin(); it != m_mission.familyLevels.rend(); ++it)
        if (it->MinPoint <= points) return it->Level;
    return 0;
}

// Walks forward and remembers the last row whose minimum is reached. The rows must ascend by
// MinMemberCount, as the loop stops at the first larger one: with minimums 5, 10 and 20, 12
// members get the LevelPoint of the row of 10. Fewer than 5 would get 0.
int RondelItemManager::GetFamilyMissionMemberPoint(int members) const {
    int point = 0;
    for (const stFAMILY_MISSION_MEMBER_POINT& row : m_mission.familyMemberPoints) {
        if (row.MinMemberCount > members) break;
        point = row.LevelPoint;
    }
    return point;
}

// Family rewards are looked up with the same cd, day and seq key as mission steps, so a step and
// its reward share one number.
const stFAMILY_MISSION_REWARD* RondelItemManager::GetFamilyMissionReward(int cd, int day, int seq) const {
    return findIn(m_mission.familyRewards, missionItemKey(cd, day, seq));
}

// Since day outweighs seq in the key, the largest key belongs to the last step of the last day:
// steps 120102 and 120201 give 120201. The result can be compared with other missionItemKey
// values. A mission without steps gives 0.
int RondelItemManager::GetFamilyMissionLastStepKey(int cd) const {
    int best = 0;
    auto range = m_mission.itemsByMission.equal_range(cd);
    for (auto it = range.first; it != range.second; ++it) best = std::max(best, missionItemKey(cd, it->second.DayNo, it->second.SeqNo));
    return best;
}

// Turns a table of 7 rights by 4 ranks, one byte each, into one bit mask per rank. A missing file
// is accepted and clears ranks 1 to 3, while a file of another size is refused and leaves the
// masks alone.
bool RondelItemManager::LoadFamilyPermit(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) {
        // Starts at 1 because rank 0 does not depend on the file; its entry is left as it is.
        for (int rank = 1; rank < 4; ++rank) m_mission.familyPermit[rank] = 0;
        return true;
    }
    if (file.size() != 28) {
        engine::logError("data file refused: \"%s\" must hold 28 bytes, not %zu", path, file.size());
        return false;
    }
    // Byte i is right i / 4 for rank i mod 4; rank 0 holds every right whatever the file says.
    int32_t masks[4] = {2147483647, 0, 0, 0};
    for (int i = 0; i < 28; ++i) {
        // Byte 6 is right 1 for rank 2 and sets bit 2 of masks[2], adding 4. The shift is right +
        // 1, so bit 0 stays clear for ranks 1 to 3 and a caller testing a mask has to count rights
        // from bit 1.
        const int right = i / 4, rank = i % 4;
        if (rank != 0 && file.data()[i] != 0) masks[rank] |= 1 << (right + 1);
    }
    std::copy(masks, masks + 4, m_mission.familyPermit);
    return true;
}

// An unknown rank gets 0, which means no rights, rather than an error.
int RondelItemManager::GetFamilyPermit(int rank) const { return rank >= 0 && rank < 4 ? m_mission.familyPermit[rank] : 0; }

bool RondelItemManager::LoadFamilyRankReward(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // A missing file counts as success and resets the rewards to default rows, so values of an
    // earlier load do not linger.
    if (!file.found()) {
        std::fill(std::begin(m_mission.familyRankRewards), std::end(m_mission.familyRankRewards), FAMILY_RANK_REWARD_INFO{});
        return true;
    }
    if (!file.wholeRecords(sizeof(FAMILY_RANK_REWARD_INFO)) || file.count(sizeof(FAMILY_RANK_REWARD_INFO)) < 18) {
        engine::logError("data file refused: \"%s\" must hold at least 18 whole rows", path);
        return false;
    }
    // Only the first 18 rows are taken, the size GetFamilyRankRewad allows; further whole rows in
    // the file are ignored.
    for (size_t i = 0; i < 18; ++i) m_mission.familyRankRewards[i] = file.record<FAMILY_RANK_REWARD_INFO>(i);
    return true;
}

const FAMILY_RANK_REWARD_INFO* RondelItemManager::GetFamilyRankRewad(int i) const {
    return i >= 0 && i < 18 ? &m_mission.familyRankRewards[i] : nullptr;
}

// ---- world tour ----
bool RondelItemManager::LoadWorldTourContinents(const char* path) { return LoadExcelDataToMap(&m_mission.continents, path); }

// Also counts the regions of each continent. The counts are cleared first because they are
// incremented, and a second load would otherwise add to the old numbers.
bool RondelItemManager::LoadWorldTourRegions(const char* path) {
    if (!LoadExcelDataToMap(&m_mission.regions, path)) return false;
    m_mission.regionCounts.clear();
    for (const auto& kv : m_mission.regions) ++m_mission.regionCounts[static_cast<int>(kv.second.ContinentIdx)];
    return true;
}

const _WORLD_TOUR_CONTINENT* RondelItemManager::GetWorldTourContinent(int id) const { return findIn(m_mission.continents, id); }
const _WORLD_TOUR_REGION* RondelItemManager::GetWorldTourRegion(int key) const { return findIn(m_mission.regions, key); }
int RondelItemManager::GetWorldTourContinentRegionCount(int continent) const {
    const int* n = findIn(m_mission.regionCounts, continent);
    return n ? *n : 0;
}

// The Chebyshev distance of the two rows' map positions; distances and products are taken in
// 64 bits, as the table's positions, steps and minutes are outside input.
int RondelItemManager::GetWorldTourTravelMin(int from, int to, int cellsPerStep, int minutesPerStep, int maxMinutes) const {
    const _WORLD_TOUR_REGION* a = GetWorldTourRegion(from);
    // An unknown start fails with -1, but a start of -1 costs no time. This is decided before the
    // destination is looked up, so from -1 gives 0 even for an unknown destination.
    if (!a) return from == -1 ? 0 : -1;
    const _WORLD_TOUR_REGION* b = GetWorldTourRegion(to);
    if (!b) return -1;
    // Keys that differ once divided by 100 skip the distance and take the maximum time: 203 and
    // 207 are measured, 203 and 301 are not.
    if (from / 100 != to / 100) return maxMinutes;
    const int64_t dx = std::llabs(static_cast<int64_t>(a->XPos) - b->XPos);
    const int64_t dy = std::llabs(static_cast<int64_t>(a->YPos) - b->YPos);
    // The longer axis decides. With offsets 7 and 4, 3 cells per step and 5 minutes per step, 7
    // cells round up to 3 steps and 15 minutes, then maxMinutes caps the result. A cellsPerStep of
    // 0 or less skips the division, so each cell counts as a step.
    int64_t d = std::max(dx, dy);
    if (cellsPerStep > 0) d = ceilDiv(d, cellsPerStep);
    return clampToInt(std::min<int64_t>(static_cast<int64_t>(minutesPerStep) * d, maxMinutes));
}

int RondelItemManager::GetWorldTourDiaPerTime(int64_t seconds, int minutesPerDia) {
    if (seconds < 0) return 1;
    // The divisor is at least 4 minutes, which also keeps a zero or negative setting out of the
    // division. At 4 minutes per unit, 240 seconds give 1, 241 give 2 and 0 give 0.
    const int64_t perDia = static_cast<int64_t>(std::max(minutesPerDia, 4)) * 60;
    return clampToInt(ceilDiv(seconds, perDia));
}

// ---- map events and opening hours ----
bool RondelItemManager::LoadMapEventInfo(const char* path) {
    // Read and checked aside: a refused file leaves the earlier table.
    auto events = m_mission.mapEvents;
    if (!LoadExcelDataToMultiMap(&events, path)) return false;
    // Either every row stands for any map or none does; the value at 48 is a bit position.
    bool sawAny = false, sawOne = false;
    for (const auto& kv : events) {
        (kv.second.iMapKind == 99 ? sawAny : sawOne) = true;
        if (kv.second.iValue48 > 31) {
            engine::logError("data file refused: \"%s\" holds a value above 31 at offset 48", path);
            return false;
        }
    }
    if (sawAny && sawOne) {
        engine::logError("data file refused: \"%s\" mixes rows for any map with rows for one map", path);
        return false;
    }
    m_mission.mapEvents = std::move(events);
    return true;
}

const MAP_EVENT_INFO* RondelItemManager::GetMapEventInfo(int index, int seed, int users, int mapKind, bool test) const {
    // The key gives two decimal digits each to seed, users and mapKind: index 1, seed 2, users 3,
    // kind 4 make 1020304. The given mapKind is used as it is, so rows stored under 99 are found
    // only by passing 99.
    const int key = datafile::compositeKey(static_cast<int64_t>(index) * 1000000 + static_cast<int64_t>(seed) * 10000 +
                                           static_cast<int64_t>(users) * 100 + mapKind);
    auto range = m_mission.mapEvents.equal_range(key);
    if (range.first == range.second) return nullptr;
    // A weighted pick: the draw is lowered by each rate until a rate covers what is left. With
    // rates 3000 and 5000, a draw of 4000 leaves 1000 after the first row and picks the second. A
    // draw of 9000 leaves 1000 after both and gives nullptr, so rates below 10000 in total leave
    // room for no event. The fixed 0 picks the first row whose rate is not negative.
    int64_t r = (g_QA_TEST && test) ? 0 : drawRandom(1, 10000);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.iRate >= r) return &it->second;
        r -= it->second.iRate;
    }
    return nullptr;
}

// The serial number is not part of the key, so this overload scans the whole table and returns the
// first match.
const MAP_EVENT_INFO* RondelItemManager::GetMapEventInfo(int serial) const {
    for (const auto& kv : m_mission.mapEvents)
        if (kv.second.iSerialNum == serial) return &kv.second;
    return nullptr;
}

bool RondelItemManager::LoadMapRotateOpenTime(const char* path) { return LoadExcelDataToMultiMap(&m_mission.mapOpenTimes, path); }

// Map windows follow the device's local clock and never wrap past midnight.
bool RondelItemManager::CheckMapRotateOpenTime(const int& map) const {
    // Map -1 is open at any hour, so the clock is not even read for it.
    if (map == -1) return true;
    const time_t now = static_cast<time_t>(cGlobal::sharedClass()->getDeviceTime());
    struct tm local{};
    // A time that cannot be converted counts as closed.
    if (!localtime_r(&now, &local)) return false;
    return CheckMapRotateOpenTimeAt(map, local.tm_hour, local.tm_min);
}

bool RondelItemManager::CheckMapRotateOpenTimeAt(int map, int hour, int minute) const {
    if (map == -1) return true;
    // Hour and minute are joined into one comparable number: 9:05 becomes 905. Both ends of a
    // window belong to it, so one from 9:30 to 18:00 covers 930 through 1800. One matching window
    // is enough, and a map without any rows is closed.
    const int t = hour * 100 + minute;
    auto range = m_mission.mapOpenTimes.equal_range(map);
    for (auto it = range.first; it != range.second; ++it) {
        const MAP_ROTATION_OPEN_TIME& w = it->second;
        if (w.startHour * 100 + w.startMin <= t && t <= w.endHour * 100 + w.endMin) return true;
    }
    return false;
}

bool RondelItemManager::LoadNationalFlagData(const char* path) {
    // Read into an empty table that replaces the live one only when the file is taken.
    decltype(m_mission.flags) table;
    if (!LoadExcelDataToMap(&table, path)) return false;
    m_mission.flags = std::move(table);
    return true;
}

// ---- consecutive-win mode ----
bool RondelItemManager::LoadConWinEventValue(const char* path) {
    // Read and checked aside: a refused file leaves the earlier rows.
    auto events = m_mission.conWinEvents;
    if (!LoadExcelDataToVector(&events, path)) return false;
    for (const _CONWIN_MODE_EVENT& e : events)
        if (e.type != -1 && (e.type < 1 || e.type > 7)) {
            engine::logError("data file refused: \"%s\" holds event type %d", path, e.type);
            return false;
        }
    m_mission.conWinEvents = std::move(events);
    return true;
}

bool RondelItemManager::LoadConWinModeCpReward(const char* path) {
    // Read aside: a table of another row count than 18 leaves the earlier one.
    auto rewards = m_mission.conWinCpRewards;
    if (!LoadExcelDataToVector(&rewards, path)) return false;
    if (rewards.size() != 18) return false;
    m_mission.conWinCpRewards = std::move(rewards);
    return true;
}

bool RondelItemManager::LoadConWinModeStockReward(const char* path) { return LoadExcelDataToVector(&m_mission.conWinStockRewards, path); }

// Plain scan in file order; if an id is repeated, the first row is the one returned.
const _CONWIN_MODE_EVENT* RondelItemManager::GetConWinModeEvent(int id) const {
    for (const auto& e : m_mission.conWinEvents)
        if (e.id == id) return &e;
    return nullptr;
}
const _CONWIN_MODE_CP_REWARD* RondelItemManager::GetConWinModeCpReward(int finishType) const {
    for (const auto& e : m_mission.conWinCpRewards)
        if (e.finishType == finishType) return &e;
    return nullptr;
}
const _CONWIN_MODE_STOCK_REWARD* RondelItemManager::GetConWinModeStockReward(int conWin) const {
    for (const auto& e : m_mission.conWinStockRewards)
        if (e.conWin == conWin) return &e;
    return nullptr;
}

// ---- seed limits ----
bool RondelItemManager::LoadEquipLimitedInSeedData(const char* path) { return LoadExcelDataToMap(&m_mission.seedLimits, path); }

// Gives a row only when its Active is exactly 1. Callers read nullptr as no limit, so a missing
// row and a switched-off row are treated alike.
const LimitEquipInfo* RondelItemManager::activeSeedLimit(int seed) const {
    const LimitEquipInfo* row = findIn(m_mission.seedLimits, seed);
    return row && row->Active == 1 ? row : nullptr;
}

// True means the grade is allowed, both bounds included. A seed outside 0 to 6 is refused, whereas
// a seed in that range without an active row allows every grade.
bool RondelItemManager::IsLimitEquipCard(int seed, int grade) const {
    if (seed < 0 || seed > 6) return false;
    const LimitEquipInfo* row = activeSeedLimit(seed);
    return !row || (row->CharacterMin <= grade && grade <= row->CharacterMax);
}

bool RondelItemManager::IsLimitEquipSkill(int seed, int a, int b, int c) const {
    if (seed < 0 || seed > 6) return false;
    const LimitEquipInfo* row = activeSeedLimit(seed);
    if (!row) return true;
    // A negative a counts as 0 against the minimum.
    if (std::max(a, 0) < row->SkillMin) return false;
    // SkillCount matters only when b equals SkillMax. With SkillMax 4 and SkillCount 2, b 4 passes
    // with c 2 and fails with c 3, b 3 passes with any c, and b 5 fails.
    const bool above = b > row->SkillMax || (b == row->SkillMax && c > row->SkillCount);
    return !above;
}

bool RondelItemManager::IsLimitEquipSkillCount(int seed, int count) const {
    if (seed < 0 || seed > 6) return false;
    const LimitEquipInfo* row = activeSeedLimit(seed);
    return !row || count >= row->SkillCount;
}

// Fails for a seed in range only when a row exists, the caller asks for the check and the row's
// SkillEmptyCheck is 1.
bool RondelItemManager::IsCheckEmptySkillSlot(int seed, bool check) const {
    if (seed < 0 || seed > 6) return false;
    const LimitEquipInfo* row = findIn(m_mission.seedLimits, seed);
    return !(row && check && row->SkillEmptyCheck == 1);
}

// Without an active limit the minimum is level 1. For a seed outside 0 to 6 the result is 111, not
// an error code, so callers should validate the seed first.
int RondelItemManager::getEnterRoomAcountMinLevel(int seed) const {
    if (seed < 0 || seed > 6) return 111;
    const LimitEquipInfo* row = activeSeedLimit(seed);
    return row ? row->AccountMin : 1;
}

bool RondelItemManager::IsEnterRoomAccount(int seed, int level) const {
    if (seed < 0 || seed > 6) return false;
    // The level range is checked before the row, so an impossible level is refused even for a seed
    // without limits.
    if (level <= 0 || level > MAX_PLAYER_LEVEL) return false;
    const LimitEquipInfo* row = activeSeedLimit(seed);
    return !row || (row->AccountMin <= level && level <= row->AccountMax);
}

// Gives write access to the live row. Indexing inserts a value-initialised row when the seed has
// none, so a call can grow the table; changes take effect in the checks above at once.
LimitEquipInfo* RondelItemManager::GetLimitEquipSeedMap(int seed) {
    if (seed < 0 || seed > 6) return nullptr;
    return &m_mission.seedLimits[seed];
}

// ---- interactive tutorial groups ----
bool RondelItemManager::LoadInteractiveTutorialGroup(const char* path) {
    std::vector<Interactive_TutorialGroup_OriData> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;  // a refused file leaves the earlier groups
    decltype(m_mission.tutorialGroups) groups;
    // Rows are regrouped as grade, then index to value, in a fresh container, so nothing from an
    // earlier load is mixed in.
    for (const auto& r : rows) groups[static_cast<int>(r.grade)].emplace(static_cast<int>(r.index), static_cast<int>(r.value));  // the first pair stays
    m_mission.tutorialGroups = std::move(groups);
    return true;
}

const std::map<int, int>* RondelItemManager::GetInteractiveTutorialGroup_Grade(int grade) const {
    return findIn(m_mission.tutorialGroups, grade);
}

// The number is compared with the stored values, not with the index keys, so the group is scanned
// instead of searched by key.
bool RondelItemManager::CheckInteractiveTutorialGroup_Index(int grade, int value) const {
    const auto* group = GetInteractiveTutorialGroup_Grade(grade);
    if (!group) return false;
    return std::any_of(group->begin(), group->end(), [&](const std::pair<const int, int>& kv) { return kv.second == value; });
}
