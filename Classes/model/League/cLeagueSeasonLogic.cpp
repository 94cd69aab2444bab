/*
 * Binds each league kind to its own static tables and answers in the shared champion types, so
 * that cLeagueManager can handle both kinds through one interface. Each lookup fetches the table
 * manager afresh through tables() and falls back to null, false or 0 while there is none. The
 * constructors fill the popup map that getResultPopupFunc later reads. The jackpot seed is the one
 * answer that comes from the manager's season and league records instead of the tables, so it
 * needs m_manager to be valid when called.
 */
#include "cLeagueSeasonLogic.h"

#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopupScreens.h"

namespace {
// The result popup of a reward kind is the screens' (queued for the asking scene).
SeasonLogicImplementorInterface::ResultPopupFunc screensPopup(int type, int rewardType) {
    // Both kinds are captured by value because the function outlives this call inside
    // m_resultPopups; the scene and pending flag come with each showing.
    return [type, rewardType](int scene, int pending) {
        return cPopupScreens::get().ShowLeagueResultPopup(type, rewardType, scene, pending);
    };
}

// The first row in table order whose start lies after now.
template <class Row>
const Row* firstAfter(const std::vector<Row>& rows, int64_t now) {
    // The comparison is strict, so a season starting exactly at now counts as begun. Table order
    // decides, not the earliest start: with now 150 and starts 100, 300, 200 the row starting at
    // 300 is returned.
    for (const Row& row : rows)
        if (row.startTime > now) return &row;
    return nullptr;
}

// Season id 0 means that no season runs: it has no row.
template <class Row>
bool commonSeasonRow(const Row* row, CHAMPION_SEASON& out) {
    // On false, out keeps its old content, so callers must check the result before reading it.
    if (!row || row->seasonId <= 0) return false;
    // Copying by field name lets one template serve both row types; anything else a jackpot row
    // holds is not passed on.
    out.seasonId = row->seasonId;
    out.startTime = row->startTime;
    out.endTime = row->endTime;
    out.leagueGroupId = row->leagueGroupId;
    return true;
}
}  // namespace

SeasonLogicImplementorInterface::SeasonLogicImplementorInterface(int type, cLeagueManager* manager)
    : m_manager(manager), m_type(type) {}

// Can return null, which every caller here checks. The pointer is fetched per call and not stored,
// so no logic object holds on to an old table manager.
const RondelItemManager* SeasonLogicImplementorInterface::tables() const {
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    return global ? global->getRondelItemManager() : nullptr;
}

// The pointer leads into this object's own map, so it must not be kept beyond the logic object.
// The champion logic, for example, gives null for SEASON_REWARD_WIN.
const SeasonLogicImplementorInterface::ResultPopupFunc* SeasonLogicImplementorInterface::getResultPopupFunc(int rewardType) const {
    auto it = m_resultPopups.find(rewardType);
    return it != m_resultPopups.end() ? &it->second : nullptr;
}

// ---- champion league ----

ChampionSeasonLogicImplementor::ChampionSeasonLogicImplementor(int type, cLeagueManager* manager)
    : SeasonLogicImplementorInterface(type, manager) {
    m_resultPopups[SEASON_REWARD_CHALLENGE] = screensPopup(type, SEASON_REWARD_CHALLENGE);
    m_resultPopups[SEASON_REWARD_ONCE] = screensPopup(type, SEASON_REWARD_ONCE);
}

void ChampionSeasonLogicImplementor::setSeasonTable(int64_t now, SeasonTableWrapperInterface& table) {
    const RondelItemManager* items = tables();
    if (!items) return;
    // With no later season the wrapper is left as it was; a new one then still has its zeroed row
    // and start time 0.
    if (const CHAMPION_SEASON* row = firstAfter(items->GetLeagueTables().champion.seasons, now)) table.setSeasonTable(row);
}

bool ChampionSeasonLogicImplementor::getSeasonTable(int seasonId, CHAMPION_SEASON& out) {
    const RondelItemManager* items = tables();
    return items && commonSeasonRow(items->FindChampionSeason(seasonId), out);
}

// Without tables the map is not touched, so false does not mean that it was emptied.
bool ChampionSeasonLogicImplementor::setSeasonInfoList(int seasonId, std::map<int, const CHAMPION_INFO*>& leagues) {
    const RondelItemManager* items = tables();
    return items && items->FindChampionInfoBySeasonId(seasonId, leagues);
}

const CHAMPION_SETTING* ChampionSeasonLogicImplementor::getSeasonSettingInfo(int gameModeId) {
    const RondelItemManager* items = tables();
    return items ? items->FindChampionSetting(gameModeId) : nullptr;
}

const std::vector<CHAMPION_MAP_OPEN_TIME>* ChampionSeasonLogicImplementor::getSeasonMapOpenTime(int openTimeKey) {
    const RondelItemManager* items = tables();
    return items ? items->FindChampionMapOpenTime(openTimeKey) : nullptr;
}

// Missing tables count as closed.
bool ChampionSeasonLogicImplementor::isSeasonMapOpen(int leagueId, int mapKind, long now) {
    const RondelItemManager* items = tables();
    return items && items->IsChampionMapOpen(leagueId, mapKind, now);
}

int ChampionSeasonLogicImplementor::getChallengeMaxWinCondition(int leagueId) {
    const RondelItemManager* items = tables();
    return items ? items->GetChampionRepeatMaxWinCondition(leagueId) : 0;
}

const std::vector<CHAMPION_REWARD>* ChampionSeasonLogicImplementor::getRewardTableList(int rewardGroup) {
    const RondelItemManager* items = tables();
    return items ? items->FindChampionReward(rewardGroup) : nullptr;
}

// ---- jackpot league ----

JackpotSeasonLogicImplementor::JackpotSeasonLogicImplementor(int type, cLeagueManager* manager)
    : SeasonLogicImplementorInterface(type, manager) {
    m_resultPopups[SEASON_REWARD_RANKING] = screensPopup(type, SEASON_REWARD_RANKING);
    m_resultPopups[SEASON_REWARD_WIN] = screensPopup(type, SEASON_REWARD_WIN);
    m_resultPopups[SEASON_REWARD_CHALLENGE] = screensPopup(type, SEASON_REWARD_CHALLENGE);
}

void JackpotSeasonLogicImplementor::setSeasonTable(int64_t now, SeasonTableWrapperInterface& table) {
    const RondelItemManager* items = tables();
    if (!items) return;
    // The row travels as an untyped pointer and the wrapper copies a whole JACKPOT_CHAMPION_SEASON
    // from it, so table must be the wrapper made by this class's createSeasonTable.
    if (const JACKPOT_CHAMPION_SEASON* row = firstAfter(items->GetLeagueTables().jackpot.seasons, now)) table.setSeasonTable(row);
}

// Follows the manager's current season to the player's record in the league getLeagueID picks, and
// takes the seed from there. Seed 4 stands in whenever that chain breaks.
int JackpotSeasonLogicImplementor::getSeedType() {
    const ChampionSeasonInfoWrapper* season = m_manager->getCurrentSeasonInfo(m_type);
    if (!season) return 4;
    // getLeagueID may give -1 when there is no league; a lookup that finds no record yields null,
    // which is handled below.
    const ChampionLeagueInfoWrapper* run =
        m_manager->getLeagueInfo(m_type, season->getSeasonInfo()._curSeasonId, m_manager->getLeagueID(m_type));
    // Zero covers both a missing record and one whose seedType is 0, since setLeagueInfo
    // overwrites the wrapper's initial 4. A stored 0 thus gives 4, while a stored 5 stays 5.
    const int seed = run ? run->getSeedType() : 0;
    return seed != 0 ? seed : 4;
}

bool JackpotSeasonLogicImplementor::getSeasonTable(int seasonId, CHAMPION_SEASON& out) {
    const RondelItemManager* items = tables();
    return items && commonSeasonRow(items->FindJackpotChampionSeason(seasonId), out);
}

bool JackpotSeasonLogicImplementor::setSeasonInfoList(int seasonId, std::map<int, const CHAMPION_INFO*>& leagues) {
    const RondelItemManager* items = tables();
    // The jackpot leagues are delivered as CHAMPION_INFO rows too, which lets the manager keep one
    // map type for both kinds.
    return items && items->FindJackpotChampionInfoBySeasonId_CL(seasonId, leagues);
}

const CHAMPION_SETTING* JackpotSeasonLogicImplementor::getSeasonSettingInfo(int gameModeId) {
    const RondelItemManager* items = tables();
    return items ? items->FindJackpotChampionSetting(gameModeId) : nullptr;
}

const std::vector<CHAMPION_MAP_OPEN_TIME>* JackpotSeasonLogicImplementor::getSeasonMapOpenTime(int openTimeKey) {
    const RondelItemManager* items = tables();
    return items ? items->FindJackpotChampionMapOpenTime(openTimeKey) : nullptr;
}

bool JackpotSeasonLogicImplementor::isSeasonMapOpen(int leagueId, int mapKind, long now) {
    const RondelItemManager* items = tables();
    return items && items->IsJackpotChampionMapOpen(leagueId, mapKind, now);
}

int JackpotSeasonLogicImplementor::getChallengeMaxWinCondition(int leagueId) {
    const RondelItemManager* items = tables();
    return items ? items->GetJackpotChampionRepeatMaxWinCondition(leagueId) : 0;
}

const std::vector<CHAMPION_REWARD>* JackpotSeasonLogicImplementor::getRewardTableList(int rewardGroup) {
    const RondelItemManager* items = tables();
    return items ? items->FindJackpotChampionReward(rewardGroup) : nullptr;
}

