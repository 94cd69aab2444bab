// Reward, achievement, buff and period-item tables.
#include <climits>
#include <cstring>
#include <iterator>

#include "RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "engine/Log.h"

namespace {

// Reads a whole file of rows: false for a missing file (when missingFails), an empty one or a
// partial row. A missing file that does not fail leaves found false.
template <class T>
bool readRows(const char* path, bool missingFails, std::vector<T>& rows, bool& found) {
    // Both outputs are reset first, so a failed read cannot leave the caller with rows from an
    // earlier use.
    rows.clear();
    found = false;
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return !missingFails;
    if (!file.wholeRecords(sizeof(T))) return false;
    found = true;
    // found is set only once the size has been accepted; from here on the read succeeds and rows
    // holds at least one entry.
    const size_t n = file.count(sizeof(T));
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i) rows.push_back(file.template record<T>(i));
    return true;
}

}  // namespace

// The count handed to the reader is the constant that bounds GetPlayRewardInfo, so reader and
// lookup must be changed together.
bool RondelItemManager::LoadPlayRewardInfo(const char* path) {
    long long count = kPlayRewardRows;
    return LoadExcelData(path, count, m_reward.playRewards, false);
}

bool RondelItemManager::LoadRankRewardInfo(const char* path) { return DataFileUtil::load(path, m_reward.rankRewards); }

// The pro flag picks one of two arrays of equal length. GetAllRankRewardInfo takes the same flag,
// so each set has to be loaded with its own call.
bool RondelItemManager::LoadAllRankRewardInfo(const char* path, bool pro) {
    long long count = kAllRankRewardRows;
    return LoadExcelData(path, count, pro ? m_reward.allRankRewardsPro : m_reward.allRankRewards, false);
}

bool RondelItemManager::LoadTutorialReward(const char* path) {
    std::vector<TUTORIAL_REWARD_INFO> rows;
    bool found = false;
    // Here a missing file is a failure, and the live table is touched only after every row has
    // gone into the local one.
    if (!readRows(path, true, rows, found)) return false;
    decltype(m_tutorialRewards) rewards;  // a repeated index leaves the earlier table
    for (const TUTORIAL_REWARD_INFO& row : rows)
        if (!rewards.emplace(static_cast<int>(row.tutorialIndex), row).second) return false;
    m_tutorialRewards = std::move(rewards);
    return true;
}

bool RondelItemManager::LoadNewPlayerRewardItem(const char* path) {
    return DataFileUtil::load(path, m_reward.newPlayerRewards);
}

bool RondelItemManager::LoadReturnRecommenderRewardInfo(const char* path) {
    long long count = 1;
    return LoadExcelData(path, count, &m_reward.returnRecommender, false);
}

bool RondelItemManager::LoadFacebook_first_login_reward(const char* path) {
    long long count = 1;
    return LoadExcelData(path, count, &m_reward.firstSocialLogin, false);
}

// Replaces the earlier rows as a whole; a missing, empty or cut file leaves them as they were.
bool RondelItemManager::LoadRewardGameResult(const char* path) {
    std::vector<REWARD_GAME_RESULT> rows;
    bool found = false;
    if (!readRows(path, true, rows, found)) return false;
    m_reward.rewardGameResults = std::move(rows);
    return true;
}

bool RondelItemManager::LoadAlbumRewardInfo(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    // This test comes before the whole-record check, which would otherwise turn an empty file into
    // a failure.
    if (file.size() == 0) return true;  // an empty file keeps the albums
    if (!file.wholeRecords(sizeof(ALBUM_REWARD_INFO))) return false;
    decltype(m_reward.albums) albums;  // a repeated album leaves the earlier table
    const size_t n = file.count(sizeof(ALBUM_REWARD_INFO));
    for (size_t i = 0; i < n; ++i) {
        const ALBUM_REWARD_INFO row = file.record<ALBUM_REWARD_INFO>(i);
        if (!albums.emplace(static_cast<int>(row.albumNum), row).second) return false;
    }
    m_reward.albums = std::move(albums);
    return true;
}

bool RondelItemManager::LoadAchievementInfo(const char* path) { return DataFileUtil::load(path, m_reward.achievements); }

bool RondelItemManager::LoadDailyReward(const char* path) {
    auto rows = m_reward.dailyGold;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // The rates are summed in 64 bits, so the range test sees the true total rather than a wrapped
    // one.
    int64_t total = 0;
    for (const DAILY_GOLD_REWARD& row : rows) total += row.Rate;
    if (total > INT32_MAX || total < INT32_MIN) {
        // The draw works on a 32-bit total: a table beyond it cannot be drawn from; the earlier one stays.
        engine::logError("data file refused: the rates of \"%s\" add up beyond 32 bits", path);
        return false;
    }
    m_reward.dailyGold = std::move(rows);
    // Rows and total are stored together because GetDailyGoldReward draws up to this total and
    // then walks the rows; a total from another table would skew the odds.
    m_reward.dailyGoldTotal = static_cast<int32_t>(total);
    return true;
}

bool RondelItemManager::LoadServerCheckReward(const char* path) { return DataFileUtil::load(path, m_reward.serverCheck); }

bool RondelItemManager::LoadBuffTable(const char* path) { return LoadExcelDataToMap(&m_buffTable, path); }

// The stored from and to values are converted in place by timeValueToEpoch, so readers of
// GetPeriodItem see the converted times and must not convert them again.
bool RondelItemManager::LoadPeriodItemTables(const char* path) {
    if (!LoadExcelDataToMap(&m_reward.periodItems, path)) return false;
    for (auto& kv : m_reward.periodItems) {
        kv.second.ActiveFromDT = timeValueToEpoch(kv.second.ActiveFromDT);
        kv.second.ActiveToDT = timeValueToEpoch(kv.second.ActiveToDT);
    }
    return true;
}

bool RondelItemManager::LoadReSelling(const char* path) {
    std::vector<RESELLING_PRICE> rows;
    bool found = false;
    if (!readRows(path, true, rows, found)) return false;
    // Only the first row is used. front() is valid because readRows has already failed for a file
    // without rows.
    m_reward.reselling = rows.front();
    return true;
}

// The result goes to the caller's list, not to a member. The item list must be loaded beforehand,
// since each id is looked up in it. An unknown id ends the read with false, and the ids before it
// are already in out, so the list is complete only on true.
bool RondelItemManager::LoadRankRewardItemList(const char* path, std::vector<int>& out) {
    out.clear();
    std::vector<int32_t> ids;
    bool found = false;
    if (!readRows(path, true, ids, found)) return false;
    for (int32_t id : ids) {
        if (!GetItemInfo(id)) return false;
        out.push_back(id);
    }
    return true;
}

// ---- lookups ----

const PLAY_REWARD_INFO* RondelItemManager::GetPlayRewardInfo(int i) const {
    return (i >= 0 && i < kPlayRewardRows) ? &m_reward.playRewards[i] : nullptr;
}

const RANK_REWARD_INFO* RondelItemManager::GetRankRewardInfo(int i) const {
    return (i >= 0 && static_cast<size_t>(i) < m_reward.rankRewards.size()) ? &m_reward.rankRewards[static_cast<size_t>(i)]
                                                                              : nullptr;
}

// Index bounds are tested before the set is chosen, as both arrays hold kAllRankRewardRows
// entries.
const ALLRANK_REWARD_INFO* RondelItemManager::GetAllRankRewardInfo(int i, bool pro) const {
    if (i < 0 || i >= kAllRankRewardRows) return nullptr;
    return pro ? &m_reward.allRankRewardsPro[i] : &m_reward.allRankRewards[i];
}

const TUTORIAL_REWARD_INFO* RondelItemManager::GetTutorialInfo(int key) const {
    auto it = m_tutorialRewards.find(key);
    return it == m_tutorialRewards.end() ? nullptr : &it->second;
}

// Here i is a position in the map's iteration order, not a tutorialIndex; GetTutorialInfo takes
// the latter. With indexes 10, 20 and 30 stored in that order, position 1 gives the row of 20. The
// bound check keeps std::next from running past the end.
const TUTORIAL_REWARD_INFO* RondelItemManager::GetIndexToTutorialInfo(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_tutorialRewards.size()) return nullptr;
    return &std::next(m_tutorialRewards.begin(), i)->second;
}

// Returns the first row of this user type in file order, or nullptr when none matches.
const NEWPLAYER_REWARD_INFO* RondelItemManager::GetNewPlayerReward(int userType) const {
    for (const NEWPLAYER_REWARD_INFO& row : m_reward.newPlayerRewards)
        if (row.userType == userType) return &row;
    return nullptr;
}

const ALBUM_REWARD_INFO* RondelItemManager::GetAlbuminfo(int album) const {
    auto it = m_reward.albums.find(album);
    return it == m_reward.albums.end() ? nullptr : &it->second;
}

const ACHIEVEMENT_INFO* RondelItemManager::GetAchievementKind(int kind) const {
    for (const ACHIEVEMENT_INFO& row : m_reward.achievements)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Collects every row of the kind where GetAchievementKind stops at the first. The pointers refer
// to the live table and go stale when the achievements are loaded again; no match leaves out
// empty.
void RondelItemManager::GetAllAchievementByKind(int kind, std::vector<const ACHIEVEMENT_INFO*>& out) const {
    out.clear();
    for (const ACHIEVEMENT_INFO& row : m_reward.achievements)
        if (row.kind == kind) out.push_back(&row);
}

int RondelItemManager::GetDailyGoldReward(int* index) const {
    // Picks a row by weight, then draws the amount between that row's Min and Max. With rates 30
    // and 70, a draw of 45 passes the first row, leaves 15 and lands on the second.
    int64_t r = drawRandom(1, m_reward.dailyGoldTotal);
    for (const DAILY_GOLD_REWARD& row : m_reward.dailyGold) {
        if (row.Rate >= r) {
            // The index is optional and is written only when a row is picked; when the function
            // falls through to 0, the caller's variable keeps its old value.
            if (index) *index = row.Index;
            return drawRandom(row.Min, row.Max);
        }
        r -= row.Rate;
    }
    return 0;
}

void RondelItemManager::GetSceneName(int index, char* out64) const {
    if (!out64) return;
    for (const DAILY_GOLD_REWARD& row : m_reward.dailyGold) {
        if (row.Index == index) {
            // Copies the whole fixed-size field, so the caller's buffer must have room for
            // sizeof(row.Resource) bytes. With an unknown index nothing is written, so the caller
            // should set the buffer beforehand.
            std::memcpy(out64, row.Resource, sizeof(row.Resource));
            return;
        }
    }
}

// Just the first row of the table is ever handed out; an empty table gives nullptr.
const SERVER_CHECK_REWARD_INFO* RondelItemManager::GetServerCheckRewardInfo() const {
    return m_reward.serverCheck.empty() ? nullptr : &m_reward.serverCheck.front();
}

const _BUFF_SYSTEM_DATA_INFO* RondelItemManager::GetBuffSystemData(int buff) const {
    auto it = m_buffTable.find(buff);
    return it == m_buffTable.end() ? nullptr : &it->second;
}

const stPERIOD_ITEM* RondelItemManager::GetPeriodItem(int stock, int grade) const {
    // Stock ids 1 to 9999 are filed under grade 0 whatever grade is asked for: stock 25 with grade
    // 3 looks up 250, while stock 10001 with grade 3 looks up 100013.
    const int g = (stock >= 1 && stock <= 9999) ? 0 : grade;
    auto it = m_reward.periodItems.find(datafile::compositeKey(static_cast<int64_t>(stock) * 10 + g));
    return it == m_reward.periodItems.end() ? nullptr : &it->second;
}

// The first sale costs the base price and each further one adds a step: base 100, step 20 and
// count 3 give 140. A grade outside 0 to 5 or a count below 1 gives 0.
int RondelItemManager::GetReSellingPrice(int grade, int count) const {
    if (grade < 0 || grade >= 6 || count < 1) return 0;
    const int64_t price =
        static_cast<int64_t>(m_reward.reselling.basePrice[grade]) + (static_cast<int64_t>(count) - 1) * m_reward.reselling.stepPrice[grade];
    // The product is taken in 64 bits and held to the int range here, so a huge count ends at
    // INT32_MAX instead of turning negative.
    return price > INT32_MAX ? INT32_MAX : price < INT32_MIN ? INT32_MIN : static_cast<int>(price);
}

const PK_RANDOM_REWARD_INFO* RondelItemManager::GetPKWinnerRewardInfo(int i) const {
    return (i >= 0 && static_cast<size_t>(i) < m_reward.pkWinnerRewards.size()) ? &m_reward.pkWinnerRewards[static_cast<size_t>(i)]
                                                                                  : nullptr;
}
