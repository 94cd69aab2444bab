/*
 * Keeps a slot per season type with the season record, the league runs, the reward infos and the
 * league tables of the current and previous season. Most calls pass through
 * createSeasonImplementor, which makes the slot and its logic object on first use; that object
 * supplies the table rows, the wrappers and the popup handlers. setSeasonInfo has to run before
 * the period tables hold any rows, and setLeagueInfo files the runs. From then on the current
 * season id and the server time decide whether the season is open, and so which period's table the
 * queries see.
 */
#include "cLeagueManager.h"

#include <ctime>
#include <iterator>
#include <limits>

#include "cLeagueSeasonLogic.h"
#include "model/Account/cGlobal.h"
#include "engine/Log.h"

namespace {
cLeagueManager* s_instance = nullptr;

int64_t serverTime() {
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    return global ? global->getServerTime() : 0;
}

// Lets periodTable return a reference even when a type or period holds nothing. The map is static,
// so that reference never dangles.
const std::map<int, const CHAMPION_INFO*>& emptyTable() {
    static const std::map<int, const CHAMPION_INFO*> none;
    return none;
}
}  // namespace

// ---- wrappers ----

void JackpotSeasonInfoWrapper::copyFrom(const ChampionSeasonInfoWrapper& other) {
    if (const auto* jackpot = dynamic_cast<const JackpotSeasonInfoWrapper*>(&other)) {
        setSeasonInfo(&jackpot->m_jackpot);
        return;
    }
    // A plain champion source has no jackpot part. Its bytes are laid over the front of m_jackpot,
    // so the jackpot record must begin with the champion record's layout; the fields beyond sizeof
    // m_season keep their earlier values.
    std::memcpy(&m_season, &other.getSeasonInfo(), sizeof m_season);
    std::memcpy(&m_jackpot, &m_season, sizeof m_season);
}

void JackpotSeasonInfoWrapper::addRankInfo(const stSC_JACKPOT_LEAGUE_RANK_INFO& record) {
    const int rank = record.rank;
    m_rankList.emplace(rank, record);  // after the equal ranks already held
}

// m_myRank outlives the list unless resetMine is set, so the list can be refilled without losing
// it.
void JackpotSeasonInfoWrapper::clearRankList(bool resetMine) {
    m_rankList.clear();
    if (resetMine) m_myRank = stSC_JACKPOT_LEAGUE_RANK_INFO{};
}

void JackpotLeagueInfoWrapper::copyFrom(const ChampionLeagueInfoWrapper& other) {
    if (const auto* jackpot = dynamic_cast<const JackpotLeagueInfoWrapper*>(&other)) {
        setLeagueInfo(&jackpot->m_jackpot);
        return;
    }
    // Same overlay as in the season wrapper: m_jackpot must begin with the layout of m_league, and
    // its further fields stay as they were.
    std::memcpy(&m_league, &other.getLeagueInfo(), sizeof m_league);
    std::memcpy(&m_jackpot, &m_league, sizeof m_league);
}

// ---- the manager ----

cLeagueManager::SeasonInfo::~SeasonInfo() {
    // leagues holds raw pointers that setLeagueInfo took over, so they are freed by hand here.
    for (auto& entry : leagues) delete entry.second;
}

// These two maps decide what is supported: a season type or reward kind without an entry later
// gets null from createSeasonImplementor or getRewardInfo. Challenge and once rewards share one
// class and differ in the kind passed to it.
cLeagueManager::cLeagueManager() {
    m_rewardFactories[SEASON_REWARD_CHALLENGE] = [](int t) -> BaseRewardInfo* { return new SeasonRewardInfo(t); };
    m_rewardFactories[SEASON_REWARD_ONCE] = [](int t) -> BaseRewardInfo* { return new SeasonRewardInfo(t); };
    m_rewardFactories[SEASON_REWARD_RANKING] = [](int t) -> BaseRewardInfo* { return new RankingRewardInfo(t); };
    m_rewardFactories[SEASON_REWARD_WIN] = [](int t) -> BaseRewardInfo* { return new WinRewardInfo(t); };
    m_logicFactories[LEAGUE_SEASON_CHAMPION] = [](int t, cLeagueManager* m) -> SeasonLogicImplementorInterface* {
        return new ChampionSeasonLogicImplementor(t, m);
    };
    m_logicFactories[LEAGUE_SEASON_JACKPOT] = [](int t, cLeagueManager* m) -> SeasonLogicImplementorInterface* {
        return new JackpotSeasonLogicImplementor(t, m);
    };
}

cLeagueManager* cLeagueManager::sharedClass() {
    if (!s_instance) s_instance = new cLeagueManager;
    return s_instance;
}

// Everything the manager owns goes with it, so wrappers, reward infos and table references
// obtained earlier are dead. The next sharedClass call starts with an empty manager.
void cLeagueManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

// Clearing first destroys the logic objects, which were given a pointer to this manager, while its
// other members still exist.
cLeagueManager::~cLeagueManager() { Clear(); }

void cLeagueManager::Clear() { m_seasons.clear(); }

// Adds the slot on first use, even for const callers. Slots live on the heap, so a reference to
// one stays valid while other types are added, until Clear. Queries that must not add a slot use
// m_seasons.find instead.
cLeagueManager::SeasonInfo& cLeagueManager::seasonInfo(int type) const {
    std::unique_ptr<SeasonInfo>& slot = m_seasons[type];
    if (!slot) slot = std::make_unique<SeasonInfo>();
    return *slot;
}

// Builds the logic once per type and reuses it. The slot is made before the factory is looked up,
// so an unsupported type gives null but leaves an empty slot behind.
SeasonLogicImplementorInterface* cLeagueManager::createSeasonImplementor(int type) const {
    SeasonInfo& info = seasonInfo(type);
    if (info.logic) return info.logic.get();
    auto factory = m_logicFactories.find(type);
    if (factory == m_logicFactories.end()) return nullptr;
    info.logic.reset(factory->second(type, const_cast<cLeagueManager*>(this)));
    return info.logic.get();
}

ChampionSeasonInfoWrapper* cLeagueManager::createSeasonInfo(int type) {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    return logic ? logic->createSeasonInfo() : nullptr;
}

ChampionLeagueInfoWrapper* cLeagueManager::createLeagueInfo(int type) {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    return logic ? logic->createLeagueInfo() : nullptr;
}

// Ownership follows the result. With no season held yet, the manager keeps the passed object and
// returns 0. With another one held, it copies the contents over and returns 1, and the object
// stays with the caller, as it does when the call is refused.
int cLeagueManager::setSeasonInfo(int type, ChampionSeasonInfoWrapper* season) {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic || !season || season->getType() != type) {
        engine::logError("cLeagueManager::setSeasonInfo: season of type %d refused", type);
        return 1;
    }
    SeasonInfo& info = seasonInfo(type);
    int result = 0;
    if (info.season && info.season.get() != season) {
        info.season->copyFrom(*season);
        result = 1;
    } else {
        info.season.reset(season);
    }
    // The next-season wrapper is made once, then refilled on each call for the server time of that
    // moment.
    if (!info.nextSeason) info.nextSeason.reset(logic->createSeasonTable());
    if (info.nextSeason) logic->setSeasonTable(serverTime(), *info.nextSeason);

    const ChampionSeason record = info.season->getSeasonInfo();
    auto& current = info.leagueTables[LEAGUE_PERIOD_CURRENT];
    auto& previous = info.leagueTables[LEAGUE_PERIOD_PREVIOUS];
    // Emptied in place: references to these maps handed out earlier stay valid, but iterators into
    // them do not.
    current.clear();
    previous.clear();
    CHAMPION_SEASON row{};
    // An id is noted below only for a period whose season has a table row. periodTable refreshes
    // just the periods noted here, so one without a row stays empty.
    info.leagueTableSeason.clear();
    if (logic->getSeasonTable(record._curSeasonId, row)) {
        logic->setSeasonInfoList(record._curSeasonId, current);
        info.leagueTableSeason[LEAGUE_PERIOD_CURRENT] = record._curSeasonId;
    }
    if (logic->getSeasonTable(record._prevSeasonId, row)) {
        logic->setSeasonInfoList(record._prevSeasonId, previous);
        info.leagueTableSeason[LEAGUE_PERIOD_PREVIOUS] = record._prevSeasonId;
    }
    return result;
}

// Returns 0 when the manager holds the passed object, and 1 when it was refused or only copied, in
// which case it remains the caller's.
int cLeagueManager::setLeagueInfo(int type, ChampionLeagueInfoWrapper* league) {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic || !league || league->getType() != type) {
        engine::logError("cLeagueManager::setLeagueInfo: league of type %d refused", type);
        return 1;
    }
    const ChampionLeague record = league->getLeagueInfo();
    // An active run is also copied into the complete slot, from which getLeagueID answers once the
    // season is closed.
    if (record._bActive != 0) setChallengeCompleteInfo(type, league);
    SeasonInfo& info = seasonInfo(type);
    // Keyed by league id alone, so a run of the same league in a later season overwrites the
    // earlier one.
    ChampionLeagueInfoWrapper*& held = info.leagues[record._leagueId];
    if (held == league) return 0;
    if (held) {
        held->copyFrom(*league);
        return 1;
    }
    held = league;
    return 0;
}

ChampionSeasonInfoWrapper* cLeagueManager::getCurrentSeasonInfo(int type) const {
    auto it = m_seasons.find(type);
    return it != m_seasons.end() ? it->second->season.get() : nullptr;
}

const std::map<int, ChampionLeagueInfoWrapper*>* cLeagueManager::getLeagueInfoList(int type) const {
    if (!createSeasonImplementor(type)) return nullptr;
    return &seasonInfo(type).leagues;
}

void cLeagueManager::setChallengeCompleteInfo(int type, const ChampionLeagueInfoWrapper* league) {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic || !league) return;
    SeasonInfo& info = seasonInfo(type);
    if (!info.complete) info.complete.reset(logic->createLeagueInfo());
    if (info.complete) info.complete->copyFrom(*league);
}

// Makes a blank record when none has been set, so a non-null result doesn't prove that a run was
// stored.
const ChampionLeagueInfoWrapper* cLeagueManager::getChallengeCompleteInfo(int type) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic) return nullptr;
    SeasonInfo& info = seasonInfo(type);
    if (!info.complete) info.complete.reset(logic->createLeagueInfo());
    return info.complete.get();
}

const std::map<int, const CHAMPION_INFO*>& cLeagueManager::periodTable(int type, int period) const {
    auto it = m_seasons.find(type);
    if (it == m_seasons.end()) return emptyTable();
    SeasonInfo& info = *it->second;
    auto table = info.leagueTables.find(period);
    if (table == info.leagueTables.end()) return emptyTable();
    auto season = info.leagueTableSeason.find(period);
    if (season != info.leagueTableSeason.end() && info.logic) {
        // Refreshed in place: positions a caller holds stay valid while their league stays.
        std::map<int, const CHAMPION_INFO*> fresh;
        info.logic->setSeasonInfoList(season->second, fresh);
        // Merges instead of swapping the maps. With leagues 1 and 2 held and 2 and 3 fresh, 1 is
        // erased, 2 keeps its node but gets the fresh row pointer, and 3 is added.
        for (auto held = table->second.begin(); held != table->second.end();)
            held = fresh.count(held->first) ? std::next(held) : table->second.erase(held);
        for (const auto& entry : fresh) table->second[entry.first] = entry.second;
    }
    return table->second;
}

// Shows the current period while the season is open and the previous one after it closes.
// getLeagueTableListDisableSeason picks the opposite period, so the two together cover both.
const std::map<int, const CHAMPION_INFO*>& cLeagueManager::getLeagueTableList(int type) const {
    return periodTable(type, isEnableSeason(type) ? LEAGUE_PERIOD_CURRENT : LEAGUE_PERIOD_PREVIOUS);
}

const std::map<int, const CHAMPION_INFO*>& cLeagueManager::getLeagueTableListDisableSeason(int type) const {
    return periodTable(type, isEnableSeason(type) ? LEAGUE_PERIOD_PREVIOUS : LEAGUE_PERIOD_CURRENT);
}

// -1 stands for no logic, no season or no table row, but a season that ended one second ago gives
// it too. isEnableSeason tests for > 0, so it treats both as closed.
int cLeagueManager::getSeasonRemainTime(int type) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    CHAMPION_SEASON row{};
    if (!logic || !season || !logic->getSeasonTable(season->getSeasonInfo()._curSeasonId, row)) return -1;
    // Both times are seconds of the server; the difference is taken whole, then fitted to an int.
    const int64_t remain = row.endTime - serverTime();
    // Without the clamp, an end 3,000,000,000 s ahead would wrap to a negative int and the season
    // would look closed; it becomes 2,147,483,647 instead.
    if (remain > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (remain < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(remain);
}

// The end moment itself counts as closed, since the remaining time is then 0.
bool cLeagueManager::isEnableSeason(int type) const {
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    return season && season->getSeasonInfo()._curSeasonId > 0 && getSeasonRemainTime(type) > 0;
}

// 0 means not known: the next-season wrapper exists only after setSeasonInfo has accepted a season
// of this type.
int64_t cLeagueManager::getNextSeasonOpenTime(int type) const {
    auto it = m_seasons.find(type);
    if (it == m_seasons.end() || !it->second->nextSeason) return 0;
    return it->second->nextSeason->getSeasonTable().startTime;
}

// Made on first request and kept per kind. The manager owns the result, which lives until
// resetRewardInfo or Clear.
BaseRewardInfo* cLeagueManager::getRewardInfo(int type, int rewardKind) {
    if (!createSeasonImplementor(type)) return nullptr;
    SeasonInfo& info = seasonInfo(type);
    auto it = info.rewards.find(rewardKind);
    if (it != info.rewards.end()) return it->second.get();
    auto factory = m_rewardFactories.find(rewardKind);
    if (factory == m_rewardFactories.end()) return nullptr;
    BaseRewardInfo* made = factory->second(rewardKind);
    info.rewards[rewardKind].reset(made);
    return made;
}

// Erasing frees the old object, so pointers to this kind from earlier calls are dead; a new one is
// made at once.
BaseRewardInfo* cLeagueManager::resetRewardInfo(int type, int rewardKind) {
    auto it = m_seasons.find(type);
    if (it != m_seasons.end()) it->second->rewards.erase(rewardKind);
    return getRewardInfo(type, rewardKind);
}

int cLeagueManager::showResultPopup(int sceneId, int type, int rewardType) {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    BaseRewardInfo* reward = logic ? getRewardInfo(type, rewardType) : nullptr;
    if (!reward) return 0;
    const SeasonLogicImplementorInterface::ResultPopupFunc* show = logic->getResultPopupFunc(rewardType);
    // What the handler returns becomes the new pending value; without a handler the value stays as
    // it is. Don't use reward after this call, as a reset inside the handler frees it.
    const int pending = show ? (*show)(sceneId, reward->resultPending) : reward->resultPending;
    // The popup function may have reset the reward info: store into the one held now.
    if (BaseRewardInfo* now = getRewardInfo(type, rewardType)) now->resultPending = pending;
    return pending;
}

void cLeagueManager::isCreatedRoom(int type, bool created) {
    if (createSeasonImplementor(type)) seasonInfo(type).createdRoom = created;
}

bool cLeagueManager::isCreatedRoom(int type) const {
    auto it = m_seasons.find(type);
    return it != m_seasons.end() && it->second->createdRoom;
}

// ---- league queries ----

const CHAMPION_INFO* cLeagueManager::currentPeriodRow(int type, int leagueId) const {
    // Looks in the current period even when the season is closed, unlike getLeagueTableList.
    const auto& table = periodTable(type, LEAGUE_PERIOD_CURRENT);
    auto it = table.find(leagueId);
    return it != table.end() ? it->second : nullptr;
}

// In an open season this is the lowest league id of the current table, so 3 for leagues 3 and 5.
// In a closed one it is the league of the complete slot. -1 means there is none.
int cLeagueManager::getLeagueID(int type) const {
    if (!isEnableSeason(type)) {
        auto it = m_seasons.find(type);
        const ChampionLeagueInfoWrapper* complete = it != m_seasons.end() ? it->second->complete.get() : nullptr;
        return complete ? complete->getLeagueInfo()._leagueId : -1;
    }
    const auto& table = periodTable(type, LEAGUE_PERIOD_CURRENT);
    return table.empty() ? -1 : table.begin()->first;
}

const CHAMPION_INFO* cLeagueManager::getLeagueTable(int type, int leagueId) const {
    // Both tables are fetched, and so refreshed, before the search starts. A league present in
    // both periods gives the row of the period getLeagueTableList shows.
    for (const auto* table : {&getLeagueTableList(type), &getLeagueTableListDisableSeason(type)}) {
        auto it = table->find(leagueId);
        if (it != table->end()) return it->second;
    }
    return nullptr;
}

const ChampionLeagueInfoWrapper* cLeagueManager::getLeagueInfo(int type, int seasonId, int leagueId) const {
    auto it = m_seasons.find(type);
    if (it == m_seasons.end()) return nullptr;
    for (const auto& entry : it->second->leagues) {
        if (!entry.second) continue;
        const ChampionLeague& run = entry.second->getLeagueInfo();
        // The season id has to match as well, because a run from an earlier season can still be
        // filed under this league.
        if (run._seasonId == seasonId && run._leagueId == leagueId) return entry.second;
    }
    return nullptr;
}

bool cLeagueManager::isParticipatingLeague(int type, int leagueId) const {
    const ChampionSeasonInfoWrapper* season = getCurrentSeasonInfo(type);
    if (!season) return false;
    const ChampionLeagueInfoWrapper* run = getLeagueInfo(type, season->getSeasonInfo()._curSeasonId, leagueId);
    return run && run->getLeagueInfo()._bActive != 0;
}

int cLeagueManager::getChallengeMaxWinCondition(int type, int leagueId) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    return logic ? logic->getChallengeMaxWinCondition(leagueId) : 0;
}

bool cLeagueManager::getSeasonTable(int type, int seasonId, CHAMPION_SEASON& out) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    return logic && logic->getSeasonTable(seasonId, out);
}

const CHAMPION_SETTING* cLeagueManager::getSeasonSettingInfo(int type) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic) return nullptr;
    const auto& table = getLeagueTableList(type);
    // In a closed season the table is the previous period's while the id comes from the complete
    // slot, so a league outside that period gives null.
    auto it = table.find(getLeagueID(type));
    if (it == table.end() || !it->second) return nullptr;
    return logic->getSeasonSettingInfo(it->second->gameModeId);
}

const std::vector<CHAMPION_MAP_OPEN_TIME>* cLeagueManager::getLeagueOpenTimeList(int type, int leagueId) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    const CHAMPION_INFO* row = currentPeriodRow(type, leagueId);
    return logic && row ? logic->getSeasonMapOpenTime(row->openTimekey) : nullptr;
}

// With current set, finds the window that contains the present time; otherwise one that opens
// later today. An unknown league is looked up under key 0, and no window list gives a zeroed
// result.
CHAMPION_MAP_OPEN_TIME cLeagueManager::getLeagueOpenTime(int type, int leagueId, bool current) const {
    CHAMPION_MAP_OPEN_TIME result{};
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic) return result;
    const CHAMPION_INFO* row = currentPeriodRow(type, leagueId);
    const int key = row ? row->openTimekey : 0;
    const std::vector<CHAMPION_MAP_OPEN_TIME>* windows = logic->getSeasonMapOpenTime(key);
    if (!windows) return result;
    // The first window is the fallback, for example when no opening is left today. Callers can't
    // tell it from a real match.
    if (!windows->empty()) {
        result = windows->front();
        result.openTimeKey = key;
    }
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    const tm* clock = global->getNowTime();
    // Packs a time as hour × 100 + minute, so 9:05 is 905 and 21:30 is 2130. The values order
    // correctly but must not be subtracted, since 1000 follows 959.
    const int now = clock->tm_hour * 100 + clock->tm_min;
    for (const CHAMPION_MAP_OPEN_TIME& w : *windows) {
        const int open = w.openHour * 100 + w.openMinute;
        const int close = w.closeHour * 100 + w.closeMinute;
        bool match;
        // Both ends count as open. A window whose closing hour is smaller runs past midnight: for
        // 22:00 to 2:00, 2300 and 100 match, while 1200 lies both before 2200 and after 200 and
        // doesn't. The other branch is strict, so a window opening this very minute isn't the next
        // one.
        if (current)
            match = w.closeHour >= w.openHour ? (open <= now && now <= close) : !(now < open && now > close);
        else
            match = now < open;
        // The first match in list order wins, so the next opening found is the earliest only if
        // the list is sorted by opening time.
        if (match) {
            result = w;
            result.openTimeKey = key;
            break;
        }
    }
    return result;
}

const std::vector<CHAMPION_REWARD>* cLeagueManager::getRewardTableList(int type, int rewardGroup) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    return logic ? logic->getRewardTableList(rewardGroup) : nullptr;
}
