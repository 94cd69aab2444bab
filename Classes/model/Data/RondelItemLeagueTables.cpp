// Champion and jackpot league tables.
#include <algorithm>
#include <ctime>
#include <type_traits>
#include <utility>

#include "model/Account/cGlobal.h"
#include "RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "engine/Log.h"

namespace {

// The size rules of the hand-read league files: an empty or refused path fails, a missing file
// adds nothing and succeeds, an empty file or a partial record fails.
template <class T>
bool readRows(const char* path, std::vector<T>& out) {
    // Nothing is opened for a refused path, and out keeps whatever it held on entry.
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // This test has to stay ahead of the size test, so that a missing file counts as an optional
    // table with no rows and not as a malformed one.
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(T))) {
        engine::logError("data file refused: \"%s\" is not a whole number of %zu-byte rows", path, sizeof(T));
        return false;
    }
    // The size test above has already passed, so the count covers the file with no tail left over.
    // With 12-byte rows, for example, a 48-byte file gives 4 rows and a 50-byte file never gets
    // here.
    const size_t n = file.count(sizeof(T));
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(file.record<T>(i));
    return true;
}

// Loads one family's seasons, adds one default entry, sorts by seasonId and converts the times in
// place. It is a template because the champion and jackpot season records are different types that
// share these three fields.
template <class Season>
bool loadSeasons(std::vector<Season>& seasons, const char* path) {
    if (!LoadExcelDataToVector(&seasons, path)) return false;
    // The default entry goes in last, and the stable sort keeps it behind any file row with the
    // same seasonId. findSeason returns the first match, so the file row wins over the default
    // one.
    seasons.push_back(Season{});
    std::stable_sort(seasons.begin(), seasons.end(), [](const Season& a, const Season& b) { return a.seasonId < b.seasonId; });
    // The converted values overwrite the file's own time values, so whoever reads the stored
    // seasons must not convert them again.
    for (Season& s : seasons) {
        s.startTime = timeValueToEpoch(s.startTime);
        s.endTime = timeValueToEpoch(s.endTime);
    }
    return true;
}

// Collects the rows under their leagueGroupId, in file order within a group. Rows are appended, so
// loading a file twice into the same map doubles each group unless the caller empties the map
// first.
bool loadGroups(std::map<int, std::vector<CHAMPION_LEAGUE_GROUP>>& groups, const char* path) {
    std::vector<CHAMPION_LEAGUE_GROUP> rows;
    // The rows go to a local vector first, so a refused file adds nothing to the map.
    if (!readRows(path, rows)) return false;
    for (const CHAMPION_LEAGUE_GROUP& row : rows) groups[static_cast<int>(row.leagueGroupId)].push_back(row);
    return true;
}

// Groups the reward rows by key and orders each group by its lowest win count. maxWinCondition and
// runComplete depend on that order, because they take the last row of a group as the top tier.
bool loadRewards(std::map<int, std::vector<CHAMPION_REWARD>>& rewards, const char* path) {
    std::vector<CHAMPION_REWARD> rows;
    if (!readRows(path, rows)) return false;
    for (const CHAMPION_REWARD& row : rows) rewards[static_cast<int>(row.key)].push_back(row);
    // Every group is sorted again, not just those this file touched, because new rows may have
    // been appended behind rows from an earlier load.
    for (auto& kv : rewards)
        std::stable_sort(kv.second.begin(), kv.second.end(),
                         [](const CHAMPION_REWARD& a, const CHAMPION_REWARD& b) { return a.winConditionMin < b.winConditionMin; });
    return true;
}

// Groups the opening windows by openTimeKey and puts each group in order of opening time. mapOpen
// would work in any order, but the lists handed out by the map open time lookups are sorted.
bool loadOpenTimes(std::map<int, std::vector<CHAMPION_MAP_OPEN_TIME>>& times, const char* path) {
    std::vector<CHAMPION_MAP_OPEN_TIME> rows;
    if (!readRows(path, rows)) return false;
    for (const CHAMPION_MAP_OPEN_TIME& row : rows) times[static_cast<int>(row.openTimeKey)].push_back(row);
    for (auto& kv : times)
        std::stable_sort(kv.second.begin(), kv.second.end(), [](const CHAMPION_MAP_OPEN_TIME& a, const CHAMPION_MAP_OPEN_TIME& b) {
            // The hour decides and the minute only breaks ties, so 9:30 comes before 10:00 and
            // 10:00 before 10:15.
            return a.openHour != b.openHour ? a.openHour < b.openHour : a.openMinute < b.openMinute;
        });
    return true;
}

// Keeps one setting per game mode. Unlike the group loaders it empties the map itself, so both
// league families can call it directly.
bool loadSettings(std::map<int, CHAMPION_SETTING>& settings, const char* path) {
    // Emptying comes before reading, so after a refused file there are no settings left, and after
    // a missing file the load succeeds with an empty map.
    settings.clear();
    std::vector<CHAMPION_SETTING> rows;
    if (!readRows(path, rows)) return false;
    // emplace does not overwrite, so a second row for the same mode shows up as a failed insert
    // and ends the load. Rows placed before the repeat stay in the map.
    for (const CHAMPION_SETTING& row : rows)
        if (!settings.emplace(static_cast<int>(row.gameMode), row).second) {
            engine::logError("data file refused: \"%s\" repeats game mode %d", path, row.gameMode);
            return false;
        }
    return true;
}

// Reads rows and files them under the key that keyOf picks from each row, which lets tables with
// different key fields share one loader. Each successful call replaces the earlier contents.
template <class Row, class KeyOf>
bool loadGrouped(std::map<int, std::vector<Row>>& groups, const char* path, KeyOf keyOf) {
    std::vector<Row> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // The old groups are dropped only after the new rows have been read, so a failed read leaves
    // the earlier table in use.
    groups.clear();
    for (const Row& row : rows) groups[static_cast<int>(keyOf(row))].push_back(row);
    return true;
}

// Returns a pointer to the value inside the map, or null when the key is absent. Later inserts
// into a std::map leave the pointer valid, but clearing the map or erasing the entry does not.
template <class K, class V>
const V* findIn(const std::map<K, V>& m, K key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// Scans the list for the first season with this id. The long return type takes the element type
// from the family's own seasons vector, so one template serves both season records.
template <class Family>
const typename std::remove_reference<decltype(std::declval<Family>().seasons.front())>::type* findSeason(const Family& f, int season) {
    // Negative ids are turned away before the scan, so they find nothing even if a row carried
    // one.
    if (season < 0) return nullptr;
    for (const auto& s : f.seasons)
        if (s.seasonId == season) return &s;
    return nullptr;
}

// Every league of the season's group; false when the season, its group or a league is missing.
template <class Family, class Row>
bool infosOfSeason(const Family& f, int season, std::map<int, const Row*>& out) {
    // The chain is season, then its leagueGroupId, then the group's rows, then one info record per
    // league. The ids are resolved on each call.
    const auto* s = findSeason(f, season);
    if (!s) return false;
    const auto* group = findIn(f.groups, static_cast<int>(s->leagueGroupId));
    if (!group) return false;
    // A league without an info record ends the walk with false, and the leagues added before it
    // stay in out. Use the map only when the result is true.
    for (const CHAMPION_LEAGUE_GROUP& g : *group) {
        const auto* info = findIn(f.infos, static_cast<int>(g.leagueId));
        if (!info) return false;
        // out is not emptied first and emplace keeps an existing entry, so pass an empty map
        // unless results are meant to be merged.
        out.emplace(g.leagueId, info);
    }
    return true;
}

// Goes from league to info record to reward key, where repeat chooses between the two keys the
// info record holds. Null means that either the league or its reward group is unknown.
template <class Family>
const std::vector<CHAMPION_REWARD>* rewardsOf(const Family& f, int league, bool repeat) {
    const auto* info = findIn(f.infos, league);
    if (!info) return nullptr;
    return findIn(f.rewards, static_cast<int>(repeat ? info->repeatWinreward : info->onetimeWinreward));
}

// The highest win count that the league's last reward tier covers, or -1 without a league or rows.
// For tiers 0-2, 3-5 and 6-9 the result is 9.
template <class Family>
int maxWinCondition(const Family& f, int league, bool repeat) {
    const auto* rows = rewardsOf(f, league, repeat);
    return rows && !rows->empty() ? rows->back().winConditionMax : -1;
}

// Finds the tier that contains the win count, with both ends included. With tiers 0-2 and 3-5, 3
// wins gives the second tier and 6 wins gives null. Where tiers overlap, the one with the lower
// minimum is met first.
template <class Family>
const CHAMPION_REWARD* rewardFor(const Family& f, int league, int wins, bool repeat) {
    const auto* rows = rewardsOf(f, league, repeat);
    if (!rows) return nullptr;
    for (const CHAMPION_REWARD& r : *rows)
        if (r.winConditionMin <= wins && wins <= r.winConditionMax) return &r;
    return nullptr;
}

// Decides whether a run has ended, by wins or by losses. The win limit comes from the repeat
// rewards, not the one-time ones, and a league without info or repeat rewards is reported as not
// complete.
template <class Family>
bool runComplete(const Family& f, const ChampionLeague& run) {
    const int league = run._leagueId;
    const auto* info = findIn(f.infos, league);
    const auto* rows = rewardsOf(f, league, true);
    if (!info || !rows || rows->empty()) return false;
    const int wins = run._winCount, losses = run._loseCount;
    // If the last tier ends at 7 wins and loseCondition is 3, then 7 wins with 0 losses is
    // complete, 6 wins with 3 losses is complete, and 6 wins with 2 losses is not.
    return wins >= rows->back().winConditionMax || losses >= info->loseCondition;
}

// League windows are read in UTC; a window wraps past midnight only when its close hour is
// below its open hour.
template <class Family>
bool mapOpen(const Family& f, int league, long when) {
    const auto* info = findIn(f.infos, league);
    if (!info) return false;
    const auto* windows = findIn(f.openTimes, static_cast<int>(info->openTimekey));
    if (!windows) return false;
    // Zero asks for the device clock, so the epoch instant itself cannot be queried. Any other
    // value is taken as seconds since the epoch.
    const time_t at = static_cast<time_t>(when == 0 ? cGlobal::sharedClass()->getDeviceTime() : when);
    struct tm utc{};
    // gmtime_r gives null for a time it cannot represent, and the map then counts as closed.
    if (!gmtime_r(&at, &utc)) return false;
    // Hour and minute become one comparable number, so 21:05 is 2105. Seconds are dropped.
    const int t = utc.tm_hour * 100 + utc.tm_min;
    for (const CHAMPION_MAP_OPEN_TIME& w : *windows) {
        const int o = w.openHour * 100 + w.openMinute, c = w.closeHour * 100 + w.closeMinute;
        // Both ends count, so a window closing at 18:00 stays open through that whole minute. A
        // window from 22:00 to 02:30 has o = 2200 and c = 230: at 01:30, t = 130 passes the second
        // test, while at 12:00, t = 1200 passes neither.
        const bool open = w.closeHour >= w.openHour ? (o <= t && t <= c) : (t >= o || t <= c);
        if (open) return true;
    }
    return false;
}

// Gives the league's info record only if the season exists, its group lists the league and the map
// is open at the given time. The season's start and end times are not compared here.
template <class Family>
const typename std::remove_reference<decltype(std::declval<Family>().infos.begin()->second)>::type* entrance(const Family& f, int season,
                                                                                                          int league, long when) {
    const auto* s = findSeason(f, season);
    if (!s) return nullptr;
    const auto* group = findIn(f.groups, static_cast<int>(s->leagueGroupId));
    if (!group) return nullptr;
    // The info and window tables know nothing of seasons, so without this test a league from
    // another season's group could be entered.
    const bool inSeason = std::any_of(group->begin(), group->end(), [&](const CHAMPION_LEAGUE_GROUP& g) { return g.leagueId == league; });
    if (!inSeason || !mapOpen(f, league, when)) return nullptr;
    return findIn(f.infos, league);
}

}  // namespace

// ---- loaders ----
bool RondelItemManager::LoadChampionInfo(const char* path) { return LoadExcelDataToMap(&m_league.champion.infos, path); }
bool RondelItemManager::LoadJackpotChampionInfo(const char* path) { return LoadExcelDataToMap(&m_league.jackpot.infos, path); }
bool RondelItemManager::LoadChampionSeason(const char* path) { return loadSeasons(m_league.champion.seasons, path); }
bool RondelItemManager::LoadJackpotChampionSeason(const char* path) { return loadSeasons(m_league.jackpot.seasons, path); }

// The champion group, reward and opening-hour tables are added to; the jackpot ones are emptied first.
bool RondelItemManager::LoadChampionLeagueGroup(const char* path) { return loadGroups(m_league.champion.groups, path); }
// The table is emptied before the path is even checked, so a refused or missing file leaves no
// jackpot groups. The missing file still reports success.
bool RondelItemManager::LoadJackpotChampionLeagueGroup(const char* path) {
    m_league.jackpot.groups.clear();
    return loadGroups(m_league.jackpot.groups, path);
}
bool RondelItemManager::LoadChampionReward(const char* path) { return loadRewards(m_league.champion.rewards, path); }
bool RondelItemManager::LoadJackpotChampionReward(const char* path) {
    m_league.jackpot.rewards.clear();
    return loadRewards(m_league.jackpot.rewards, path);
}
bool RondelItemManager::LoadChampionMapOpenTime(const char* path) { return loadOpenTimes(m_league.champion.openTimes, path); }
bool RondelItemManager::LoadJackpotChampionMapOpenTime(const char* path) {
    m_league.jackpot.openTimes.clear();
    return loadOpenTimes(m_league.jackpot.openTimes, path);
}
bool RondelItemManager::LoadChampionSetting(const char* path) { return loadSettings(m_league.champion.settings, path); }
bool RondelItemManager::LoadJackpotChampionSetting(const char* path) { return loadSettings(m_league.jackpot.settings, path); }

// A ladder grade can have several champion rows, so they are kept as lists. The jackpot table
// below holds a single row per key instead.
bool RondelItemManager::LoadChampionMatchScoreModifier(const char* path) {
    return loadGrouped(m_league.championScoreModifiers, path, [](const CHAMPION_MATCH_SCORE_MODIFIER& r) { return r.ladderGrade; });
}
bool RondelItemManager::LoadJackpotChampionMatchScoreModifier(const char* path) {
    return LoadExcelDataToMap(&m_league.jackpotScoreModifiers, path);
}
bool RondelItemManager::LoadJackpotChampionAttendanceFee(const char* path) {
    return loadGrouped(m_league.attendanceFees, path, [](const JACKPOT_ATTENDANCE_FEE& r) { return r.AttendaceGroupID; });
}
bool RondelItemManager::LoadJackpotChampionRankingReward(const char* path) {
    return loadGrouped(m_league.rankingRewards, path, [](const JACKPOT_RANKING_REWARD& r) { return r.Key; });
}

// ---- champion lookups ----
const CHAMPION_INFO* RondelItemManager::FindChampionInfo(int league) const { return findIn(m_league.champion.infos, league); }
const CHAMPION_SEASON* RondelItemManager::FindChampionSeason(int season) const { return findSeason(m_league.champion, season); }
const std::vector<CHAMPION_LEAGUE_GROUP>* RondelItemManager::FindChampionLeagueGroup(int group) const {
    return findIn(m_league.champion.groups, group);
}
bool RondelItemManager::FindChampionInfoBySeasonId(int season, std::map<int, const CHAMPION_INFO*>& out) const {
    return infosOfSeason(m_league.champion, season, out);
}
const std::vector<CHAMPION_REWARD>* RondelItemManager::FindChampionReward(int key) const { return findIn(m_league.champion.rewards, key); }
int RondelItemManager::GetChampionRepeatMaxWinCondition(int league) const { return maxWinCondition(m_league.champion, league, true); }
int RondelItemManager::GetChampionOnetimeMaxWinCondition(int league) const { return maxWinCondition(m_league.champion, league, false); }
const CHAMPION_REWARD* RondelItemManager::FindChampionRepeatReward(int league, int wins) const {
    return rewardFor(m_league.champion, league, wins, true);
}
const CHAMPION_REWARD* RondelItemManager::FindChampionOntimeReward(int league, int wins) const {
    return rewardFor(m_league.champion, league, wins, false);
}
bool RondelItemManager::IsChampionLeagueComplete(const ChampionLeague& run) const { return runComplete(m_league.champion, run); }
const CHAMPION_SETTING* RondelItemManager::FindChampionSetting(int mode) const { return findIn(m_league.champion.settings, mode); }
const std::vector<CHAMPION_MAP_OPEN_TIME>* RondelItemManager::FindChampionMapOpenTime(int key) const {
    return findIn(m_league.champion.openTimes, key);
}
bool RondelItemManager::IsChampionMapOpen(int league, int, long when) const { return mapOpen(m_league.champion, league, when); }
const CHAMPION_INFO* RondelItemManager::GetChampionLeagueEntrance(int season, int league, int, long when) const {
    return entrance(m_league.champion, season, league, when);
}

// ---- jackpot lookups ----
const JACKPOT_CHAMPION_INFO* RondelItemManager::FindJackpotChampionInfo(int league) const { return findIn(m_league.jackpot.infos, league); }
const JACKPOT_CHAMPION_SEASON* RondelItemManager::FindJackpotChampionSeason(int season) const {
    return findSeason(m_league.jackpot, season);
}
const std::vector<CHAMPION_LEAGUE_GROUP>* RondelItemManager::FindJackpotChampionLeagueGroup(int group) const {
    return findIn(m_league.jackpot.groups, group);
}
bool RondelItemManager::FindJackpotChampionInfoBySeasonId(int season, std::map<int, const JACKPOT_CHAMPION_INFO*>& out) const {
    return infosOfSeason(m_league.jackpot, season, out);
}
// Runs the same jackpot search as the method above but stores base-type pointers, so code written
// for CHAMPION_INFO can take jackpot leagues. The pointers still refer to the jackpot records.
bool RondelItemManager::FindJackpotChampionInfoBySeasonId_CL(int season, std::map<int, const CHAMPION_INFO*>& out) const {
    return infosOfSeason(m_league.jackpot, season, out);
}
const std::vector<CHAMPION_REWARD>* RondelItemManager::FindJackpotChampionReward(int key) const { return findIn(m_league.jackpot.rewards, key); }
int RondelItemManager::GetJackpotChampionRepeatMaxWinCondition(int league) const { return maxWinCondition(m_league.jackpot, league, true); }
int RondelItemManager::GetJackpotChampionOnetimeMaxWinCondition(int league) const { return maxWinCondition(m_league.jackpot, league, false); }
const CHAMPION_REWARD* RondelItemManager::FindJackpotChampionRepeatReward(int league, int wins) const {
    return rewardFor(m_league.jackpot, league, wins, true);
}
const CHAMPION_REWARD* RondelItemManager::FindJackpotChampionOntimeReward(int league, int wins) const {
    return rewardFor(m_league.jackpot, league, wins, false);
}
bool RondelItemManager::IsJackpotChampionLeagueComplete(const ChampionLeague& run) const { return runComplete(m_league.jackpot, run); }
const CHAMPION_SETTING* RondelItemManager::FindJackpotChampionSetting(int mode) const { return findIn(m_league.jackpot.settings, mode); }
const std::vector<CHAMPION_MAP_OPEN_TIME>* RondelItemManager::FindJackpotChampionMapOpenTime(int key) const {
    return findIn(m_league.jackpot.openTimes, key);
}
bool RondelItemManager::IsJackpotChampionMapOpen(int league, int, long when) const { return mapOpen(m_league.jackpot, league, when); }
const JACKPOT_CHAMPION_INFO* RondelItemManager::GetJackpotChampionLeagueEntrance(int season, int league, int, long when) const {
    return entrance(m_league.jackpot, season, league, when);
}
const CHAMPION_MATCH_SCORE_MODIFIER* RondelItemManager::FindJackpotChampionMatchScoreModifier(int score) const {
    return findIn(m_league.jackpotScoreModifiers, score);
}
const std::vector<JACKPOT_ATTENDANCE_FEE>* RondelItemManager::FindJackpotAttendanceFee(int group) const {
    return findIn(m_league.attendanceFees, group);
}

// Picks the fee row for a league, an exact fee value and a win count. The league's info record
// names the fee group, and the win range includes both ends: a row for 2-4 wins matches at 4 but
// not at 5.
const JACKPOT_ATTENDANCE_FEE* RondelItemManager::FindJackpotAttendanceFeeInfo(int fee, int league, int wins) const {
    const JACKPOT_CHAMPION_INFO* info = FindJackpotChampionInfo(league);
    if (!info) return nullptr;
    const auto* rows = FindJackpotAttendanceFee(info->gameAttendanceFeeKey);
    if (!rows) return nullptr;
    for (const JACKPOT_ATTENDANCE_FEE& r : *rows)
        if (r.AttendanceFee == fee && r.WinCountMin <= wins && wins <= r.WinCountMax) return &r;
    return nullptr;
}

const std::vector<JACKPOT_RANKING_REWARD>* RondelItemManager::FindJackpotRankingReward(int key) const {
    return findIn(m_league.rankingRewards, key);
}

// Looks for a row by rank first and falls back to the percentile only when no rank row fits. Both
// passes take the first row whose limit is high enough, so the result depends on the rows being
// stored with rising limits.
const JACKPOT_RANKING_REWARD* RondelItemManager::FindJackpotRankingRewardInfo(int season, int rank, int total) const {
    // Ranks start at 1, and a total of zero would otherwise become a divisor below.
    if (rank <= 0 || total <= 0) return nullptr;
    const JACKPOT_CHAMPION_SEASON* s = FindJackpotChampionSeason(season);
    if (!s) return nullptr;
    const auto* rows = FindJackpotRankingReward(s->rankingRewardKey);
    if (!rows) return nullptr;
    // A negative rank limit takes the row out of this pass. With limits 1, 3 and 10, rank 2 gets
    // the row with limit 3, and rank 11 moves on to the percentile pass.
    for (const JACKPOT_RANKING_REWARD& r : *rows)
        if (r.TournamentRankMin >= 0 && r.TournamentRankMin >= rank) return &r;
    // The percentile is taken in single precision, as the server does.
    const float percent = static_cast<float>(static_cast<int64_t>(rank) * 100) / static_cast<float>(total);
    // Rank 30 of 200 is 15 percent, so limits 10 and 20 give the row with 20. The product above is
    // formed in 64 bits because a rank of 30,000,000 times 100 would not fit in 32.
    for (const JACKPOT_RANKING_REWARD& r : *rows)
        if (r.TournamentPercentMin >= 0 && static_cast<float>(r.TournamentPercentMin) >= percent) return &r;
    return nullptr;
}

// Searches one kind of limit only, with no fallback to the other. A bool third argument selects
// this overload, while an int there is taken as the total of the overload above.
const JACKPOT_RANKING_REWARD* RondelItemManager::FindJackpotRankingRewardInfo(int season, int value, bool byPercent) const {
    const JACKPOT_CHAMPION_SEASON* s = FindJackpotChampionSeason(season);
    if (!s) return nullptr;
    const auto* rows = FindJackpotRankingReward(s->rankingRewardKey);
    if (!rows) return nullptr;
    for (const JACKPOT_RANKING_REWARD& r : *rows) {
        const int limit = byPercent ? r.TournamentPercentMin : r.TournamentRankMin;
        // A negative limit marks a row that does not take part in this kind of search, so it is
        // skipped and not compared.
        if (limit >= 0 && limit >= value) return &r;
    }
    return nullptr;
}
