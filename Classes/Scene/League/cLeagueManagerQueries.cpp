// The league queries the channel items and league screens ask: league id, table row, the
// player's run, opening windows and map kind.
#include <algorithm>
#include <ctime>

#include "Scene/League/cLeagueManager.h"
#include "Scene/Matching/cMatchScene.h"
#include "Util/Account/CEnableMapInfo.h"
#include "Util/Account/cGlobal.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/Data/cDataFileManager.h"

namespace {
const RondelItemManager* leagueTables() {
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    return global ? global->getRondelItemManager() : nullptr;
}

// Returns -1 when the tables lack the season, which seasonLeagueIds takes as "no leagues".
int seasonGroup(const RondelItemManager* items, int type, int seasonId) {
    if (type == LEAGUE_SEASON_CHAMPION) {
        const CHAMPION_SEASON* s = items->FindChampionSeason(seasonId);
        return s ? s->leagueGroupId : -1;
    }
    const JACKPOT_CHAMPION_SEASON* s = items->FindJackpotChampionSeason(seasonId);
    return s ? s->leagueGroupId : -1;
}

const CHAMPION_INFO* tableRow(const RondelItemManager* items, int type, int leagueId) {
    if (type == LEAGUE_SEASON_CHAMPION) return items->FindChampionInfo(leagueId);
    return items->FindJackpotChampionInfo(leagueId);
}
}  // namespace

// Goes from season to league group to group rows, and returns the league ids in ascending order
// without duplicates. An empty list stands for every failure, so callers need no separate error
// check.
std::vector<int> cLeagueManager::seasonLeagueIds(int type, int seasonId) const {
    std::vector<int> ids;
    const RondelItemManager* items = leagueTables();
    // The helpers treat any type other than champion as jackpot, so an unknown type has to be
    // stopped here.
    if (!items || (type != LEAGUE_SEASON_CHAMPION && type != LEAGUE_SEASON_JACKPOT)) return ids;
    const int group = seasonGroup(items, type, seasonId);
    if (group < 0) return ids;
    const std::vector<CHAMPION_LEAGUE_GROUP>* rows = type == LEAGUE_SEASON_CHAMPION
                                                         ? items->FindChampionLeagueGroup(group)
                                                         : items->FindJackpotChampionLeagueGroup(group);
    if (!rows) return ids;
    // A group row may name a league without a table row of its own; it is left out, so tableRow
    // finds a row for each id returned.
    for (const CHAMPION_LEAGUE_GROUP& row : *rows)
        if (tableRow(items, type, row.leagueId)) ids.push_back(row.leagueId);
    // Sorting comes first because unique drops only neighbouring duplicates: 7, 3, 7 becomes 3, 7,
    // 7 and then 3, 7. getLeagueID also relies on the order when it takes the front as the lowest
    // id.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

int cLeagueManager::getLeagueID(int type) const {
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    // isEnableSeason is false without a stored season, so past this branch the season pointer is
    // not null and can be read unchecked.
    if (!isEnableSeason(type)) {
        const ChampionLeagueInfoWrapper* complete = getChallengeCompleteInfo(type);
        return complete ? complete->getLeagueInfo()._leagueId : -1;
    }
    const std::vector<int> ids = seasonLeagueIds(type, season->getSeasonInfo()._curSeasonId);
    return ids.empty() ? -1 : ids.front();
}

const CHAMPION_INFO* cLeagueManager::getLeagueTable(int type, int leagueId) const {
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    const RondelItemManager* items = leagueTables();
    if (!season || !items) return nullptr;
    // The current season is searched first and the previous one after it, so a league that has
    // just left the current season still finds its row. A league in neither gives null even if the
    // tables have a row for it.
    for (int id : {season->getSeasonInfo()._curSeasonId, season->getSeasonInfo()._prevSeasonId}) {
        const std::vector<int> ids = seasonLeagueIds(type, id);
        if (std::find(ids.begin(), ids.end(), leagueId) != ids.end()) return tableRow(items, type, leagueId);
    }
    return nullptr;
}

const ChampionLeagueInfoWrapper* cLeagueManager::getLeagueInfo(int type, int seasonId, int leagueId) const {
    const std::map<int, ChampionLeagueInfoWrapper*>* runs = getLeagueInfoList(type);
    if (!runs) return nullptr;
    for (const auto& entry : *runs) {
        if (!entry.second) continue;
        const ChampionLeague& run = entry.second->getLeagueInfo();
        // Runs are stored by league id alone, so the season must be compared too; otherwise a run
        // left from another season would pass for this one.
        if (run._seasonId == seasonId && run._leagueId == leagueId) return entry.second;
    }
    return nullptr;
}

bool cLeagueManager::isParticipatingLeague(int type, int leagueId) const {
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    if (!season) return false;
    const ChampionLeagueInfoWrapper* run = getLeagueInfo(type, season->getSeasonInfo()._curSeasonId, leagueId);
    // A run that exists but is no longer active does not count as taking part.
    return run && run->getLeagueInfo()._bActive != 0;
}

// Zero is returned both without tables and for an unknown type.
int cLeagueManager::getChallengeMaxWinCondition(int type, int leagueId) const {
    const RondelItemManager* items = leagueTables();
    if (!items) return 0;
    if (type == LEAGUE_SEASON_CHAMPION) return items->GetChampionRepeatMaxWinCondition(leagueId);
    if (type == LEAGUE_SEASON_JACKPOT) return items->GetJackpotChampionRepeatMaxWinCondition(leagueId);
    return 0;
}

CHAMPION_MAP_OPEN_TIME cLeagueManager::getLeagueOpenTime(int type, int leagueId, bool current) const {
    CHAMPION_MAP_OPEN_TIME result{};
    const RondelItemManager* items = leagueTables();
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    if (!items || !season) return result;
    const std::vector<int> ids = seasonLeagueIds(type, season->getSeasonInfo()._curSeasonId);
    const bool inCurrent = std::find(ids.begin(), ids.end(), leagueId) != ids.end();
    const CHAMPION_INFO* row = inCurrent ? tableRow(items, type, leagueId) : nullptr;
    // A league outside the current season has no row here, so key 0 is looked up; the result stays
    // all zero if the tables have no windows under it.
    const int key = row ? row->openTimekey : 0;
    const std::vector<CHAMPION_MAP_OPEN_TIME>* windows =
        type == LEAGUE_SEASON_CHAMPION ? items->FindChampionMapOpenTime(key) : items->FindJackpotChampionMapOpenTime(key);
    if (!windows) return result;
    if (!windows->empty()) {
        // The first window is the fallback set before the search. When asking for the next window
        // after the last opening of the day, nothing matches and this one is returned.
        result = windows->front();
        result.openTimeKey = key;
    }
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    const tm* clock = global->getNowTime();
    // Hour and minute become one number that sorts like the clock: 9:05 gives 905 and 22:30 gives
    // 2230. The window edges below are built the same way.
    const int now = clock->tm_hour * 100 + clock->tm_min;
    for (const CHAMPION_MAP_OPEN_TIME& w : *windows) {
        const int open = w.openHour * 100 + w.openMinute;
        const int close = w.closeHour * 100 + w.closeMinute;
        bool match;
        // The closing minute still counts as open. A window whose closing hour is smaller runs
        // past midnight: with open 2200 and close 200, 2330 and 130 match, while 1200 lies before
        // the opening and after the closing and does not. For the next window, the first row in
        // table order that opens later than now is taken, so the rows' order matters.
        if (current)
            match = w.closeHour >= w.openHour ? (open <= now && now <= close) : !(now < open && now > close);
        else
            match = now < open;
        if (match) {
            result = w;
            // The copied row gets the key it was looked up with, as the fallback above does.
            result.openTimeKey = key;
            break;
        }
    }
    return result;
}

bool cLeagueManager::isEnableLeague(int type) const {
    const RondelItemManager* items = leagueTables();
    if (!items) return false;
    const int league = getLeagueID(type);
    // The map kind belongs to the league just found, so the id has to be settled first. With no
    // league the id is -1 and the tables are still asked with it.
    const int kind = getCurrentLeagueMapKind(type, league);
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    const long now = static_cast<long>(global->getNowTime_t());
    if (type == LEAGUE_SEASON_CHAMPION) return items->IsChampionMapOpen(league, kind, now);
    if (type == LEAGUE_SEASON_JACKPOT) return items->IsJackpotChampionMapOpen(league, kind, now);
    return false;
}

// The day's map rotation for the season's seed goes before the league row's selectMap, which is
// used only when there is no rotation or it marks no kind. A league outside the current season
// gives 0 without looking at the rotation.
int cLeagueManager::getCurrentLeagueMapKind(int type, int leagueId) const {
    const RondelItemManager* items = leagueTables();
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    if (!items || !season) return 0;
    const std::vector<int> ids = seasonLeagueIds(type, season->getSeasonInfo()._curSeasonId);
    if (std::find(ids.begin(), ids.end(), leagueId) == ids.end()) return 0;
    const CHAMPION_INFO* row = tableRow(items, type, leagueId);
    const int selected = row ? row->selectMap : 0;
    const MAP_ROTATION_IN_DAY* today = cMatchScene::GetMapRotationInDayByDayAndSeedType(0, getSeasonSeedType(type));
    if (!today) return selected;
    // The lowest marked kind wins: with kinds 3 and 7 both set to 1, the result is 3.
    for (int kind = 0; kind < 18; ++kind)
        if (today->mapKind[kind] == 1) return kind;
    return selected;
}

int cLeagueManager::getSeasonSeedType(int type) const {
    if (type == LEAGUE_SEASON_CHAMPION) return 6;
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    if (type != LEAGUE_SEASON_JACKPOT || !season) return 4;
    // While the season is not enabled, getLeagueID gives the challenge-complete run's league, but
    // the run must still carry the current season id to be used here.
    const ChampionLeagueInfoWrapper* run = getLeagueInfo(type, season->getSeasonInfo()._curSeasonId, getLeagueID(type));
    const int seed = run ? run->getSeedType() : 0;
    // A seed of 0 in the run's record counts as unset and gives the default 4, as having no run
    // does.
    return seed != 0 ? seed : 4;
}

const std::vector<CHAMPION_REWARD>* cLeagueManager::getRewardTableList(int type, int rewardGroup) const {
    const RondelItemManager* items = leagueTables();
    if (!items) return nullptr;
    if (type == LEAGUE_SEASON_CHAMPION) return items->FindChampionReward(rewardGroup);
    if (type == LEAGUE_SEASON_JACKPOT) return items->FindJackpotChampionReward(rewardGroup);
    return nullptr;
}

const LEAGUE_ICON* cLeagueManager::getLeagueIcon(int type, int leagueId, int winCount) const {
    // The row comes through getLeagueTable, so a league of the previous season still has its
    // emblem, while older leagues give null.
    const CHAMPION_INFO* row = getLeagueTable(type, leagueId);
    if (!row || !gDataFileMan) return nullptr;
    const std::vector<CHAMPION_REWARD>* rewards = getRewardTableList(type, row->repeatWinreward);
    if (!rewards) return nullptr;
    for (const CHAMPION_REWARD& reward : *rewards) {
        // Both ends of a range count: a row for 3 to 5 wins holds 3 and 5 but not 6. A row that
        // holds the count but has no icon group, or no icon range that fits, does not end the
        // search; the next row is tried.
        if (winCount < reward.winConditionMin || winCount > reward.winConditionMax) continue;
        const std::vector<LEAGUE_ICON>* icons = gDataFileMan->FindLeagueIcon(reward.displayIcon);
        if (!icons) continue;
        for (const LEAGUE_ICON& icon : *icons)
            if (icon.minWin <= winCount && winCount <= icon.maxWin) return &icon;
    }
    return nullptr;
}
