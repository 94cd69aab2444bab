/*
 * Holds league state in one slot for champion and one for jackpot, and answers season questions by
 * joining that state with the data tables. Wrappers come from the create calls, must carry their
 * record before they are handed to the setters, and belong to the manager only once a setter has
 * returned 0. The stored season gives an id, the tables turn that id into start, end and league
 * group, and the server time decides whether the season is open.
 */
#include "Scene/League/cLeagueManager.h"

#include "Util/Account/cGlobal.h"
#include "Util/Data/RondelItemManager.h"
#include "engine/Log.h"

namespace {
cLeagueManager* s_instance = nullptr;

bool validType(int type) { return type == LEAGUE_SEASON_CHAMPION || type == LEAGUE_SEASON_JACKPOT; }

const RondelItemManager* tables() {
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    return global ? global->getRondelItemManager() : nullptr;
}

int64_t serverTime() {
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    return global ? global->getServerTime() : 0;
}

// The table season of an id as (start, end, league group); false when the tables lack it.
bool tableSeason(int type, int id, int64_t& start, int64_t& end, int& group) {
    // The outputs are written only once the row is found, so on false the caller's start, end and
    // group keep their earlier values. A type other than champion is looked up as jackpot, so
    // callers check the type first.
    const RondelItemManager* items = tables();
    if (!items) return false;
    if (type == LEAGUE_SEASON_CHAMPION) {
        const CHAMPION_SEASON* s = items->FindChampionSeason(id);
        if (!s) return false;
        start = s->startTime;
        end = s->endTime;
        group = s->leagueGroupId;
        return true;
    }
    const JACKPOT_CHAMPION_SEASON* s = items->FindJackpotChampionSeason(id);
    if (!s) return false;
    start = s->startTime;
    end = s->endTime;
    group = s->leagueGroupId;
    return true;
}
}  // namespace

cLeagueManager* cLeagueManager::sharedClass() {
    if (!s_instance) s_instance = new cLeagueManager;
    return s_instance;
}

// The destructor frees the held state through Clear. Resetting the pointer lets the next
// sharedClass call build an empty manager instead of returning the deleted one.
void cLeagueManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

cLeagueManager::~cLeagueManager() { Clear(); }

// Every wrapper and reward entry handed out earlier dangles after this call. The room-created
// marks are not touched.
void cLeagueManager::Clear() {
    for (PerType& t : m_types) {
        t.season.reset();
        // The map holds raw pointers, so its wrappers must be deleted before the entries go; the
        // other members free themselves.
        for (auto& e : t.leagues) delete e.second;
        t.leagues.clear();
        t.complete.reset();
        t.rewards.clear();
    }
    m_resultPopups.clear();
}

cLeagueManager::PerType* cLeagueManager::perType(int type) {
    // Types start at 1 and slots at 0: type 1 uses slot 0, type 2 slot 1. The check keeps any
    // other number from indexing outside the array.
    return validType(type) ? &m_types[type - 1] : nullptr;
}

const cLeagueManager::PerType* cLeagueManager::perType(int type) const {
    return validType(type) ? &m_types[type - 1] : nullptr;
}

ChampionSeasonInfoWrapper* cLeagueManager::createSeasonInfo(int type) {
    if (type == LEAGUE_SEASON_CHAMPION) return new ChampionSeasonInfoWrapper;
    if (type == LEAGUE_SEASON_JACKPOT) return new JackpotSeasonInfoWrapper;
    return nullptr;
}

ChampionLeagueInfoWrapper* cLeagueManager::createLeagueInfo(int type) {
    if (type == LEAGUE_SEASON_CHAMPION) return new ChampionLeagueInfoWrapper;
    if (type == LEAGUE_SEASON_JACKPOT) return new JackpotLeagueInfoWrapper;
    return nullptr;
}

int cLeagueManager::setSeasonInfo(int type, ChampionSeasonInfoWrapper* season) {
    PerType* t = perType(type);
    if (!t || !season || season->getType() != type) {
        engine::logError("cLeagueManager::setSeasonInfo: season of type %d refused", type);
        return 1;
    }
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
    // dangling pointer, so handing in the current season again is a no-op. A different wrapper
    // replaces the old one and frees it.
    if (t->season.get() != season) t->season.reset(season);
    return 0;
}

int cLeagueManager::setLeagueInfo(int type, ChampionLeagueInfoWrapper* league) {
    PerType* t = perType(type);
    if (!t || !league || league->getType() != type) {
        engine::logError("cLeagueManager::setLeagueInfo: league of type %d refused", type);
        return 1;
    }
    // The key is read from the record, so the wrapper must be filled before this call. There is
    // one run per league id: a run of another season with the same league id replaces the earlier
    // one.
    const int id = league->getLeagueInfo()._leagueId;
    auto it = t->leagues.find(id);
    if (it != t->leagues.end()) {
        // The same wrapper again is accepted without the delete below, which would free the object
        // that stays in the map.
        if (it->second == league) return 0;
        delete it->second;
        it->second = league;
    } else {
        t->leagues[id] = league;
    }
    return 0;
}

ChampionSeasonInfoWrapper* cLeagueManager::getCurrentSeasonInfo(int type) const {
    const PerType* t = perType(type);
    return t ? t->season.get() : nullptr;
}

const std::map<int, ChampionLeagueInfoWrapper*>* cLeagueManager::getLeagueInfoList(int type) const {
    const PerType* t = perType(type);
    return t ? &t->leagues : nullptr;
}

void cLeagueManager::setChallengeCompleteInfo(int type, const ChampionLeagueInfoWrapper* league) {
    PerType* t = perType(type);
    if (!t || !league) return;
    std::unique_ptr<ChampionLeagueInfoWrapper> copy(createLeagueInfo(type));
    // The jackpot wrapper copies the longer record and fills its common part from the front of the
    // same bytes, so it has to be given the jackpot record and not just the common one.
    if (auto* jackpot = dynamic_cast<const JackpotLeagueInfoWrapper*>(league))
        copy->setLeagueInfo(&jackpot->getJackpotLeagueInfo());
    else
        copy->setLeagueInfo(&league->getLeagueInfo());
    t->complete = std::move(copy);
}

const ChampionLeagueInfoWrapper* cLeagueManager::getChallengeCompleteInfo(int type) const {
    const PerType* t = perType(type);
    return t ? t->complete.get() : nullptr;
}

std::set<int> cLeagueManager::getLeagueTableList(int type) const {
    std::set<int> ids;
    const PerType* t = perType(type);
    const RondelItemManager* items = tables();
    if (!t || !t->season || !items) return ids;
    int64_t start = 0, end = 0;
    int group = 0;
    // An id the tables lack gives an empty set, the same answer as a missing season or an unknown
    // type.
    if (!tableSeason(type, t->season->getSeasonInfo()._curSeasonId, start, end, group)) return ids;
    const std::vector<CHAMPION_LEAGUE_GROUP>* rows = type == LEAGUE_SEASON_CHAMPION
                                                         ? items->FindChampionLeagueGroup(group)
                                                         : items->FindJackpotChampionLeagueGroup(group);
    if (rows)
        for (const CHAMPION_LEAGUE_GROUP& row : *rows) ids.insert(row.leagueId);
    return ids;
}

bool cLeagueManager::isEnableSeason(int type) const {
    const PerType* t = perType(type);
    if (!t || !t->season) return false;
    int64_t start = 0, end = 0;
    int group = 0;
    if (!tableSeason(type, t->season->getSeasonInfo()._curSeasonId, start, end, group)) return false;
    const int64_t now = serverTime();
    // The start belongs to the season and the end does not: with start 100 and end 200, the season
    // is enabled at 100 and at 199 but not at 200.
    return start <= now && now < end;
}

int64_t cLeagueManager::getNextSeasonOpenTime(int type) const {
    const RondelItemManager* items = tables();
    if (!validType(type) || !items) return 0;
    const int64_t now = serverTime();
    int64_t next = 0;
    // Zero marks that nothing is found yet, so the rows may stand in any order. With now 100 and
    // starts 90, 300 and 200, 90 is skipped, 300 is taken and 200 then replaces it.
    auto consider = [&](int64_t start) {
        if (start > now && (next == 0 || start < next)) next = start;
    };
    const LeagueTables& league = items->GetLeagueTables();
    if (type == LEAGUE_SEASON_CHAMPION)
        for (const CHAMPION_SEASON& s : league.champion.seasons) consider(s.startTime);
    else
        for (const JACKPOT_CHAMPION_SEASON& s : league.jackpot.seasons) consider(s.startTime);
    return next;
}

LeagueRewardEntry* cLeagueManager::getRewardInfo(int type, int rewardKind) {
    PerType* t = perType(type);
    if (!t) return nullptr;
    // An entry already made is returned as it is, so its values and received mark last until
    // resetRewardInfo or Clear.
    auto it = t->rewards.find(rewardKind);
    if (it != t->rewards.end()) return it->second.get();
    std::unique_ptr<LeagueRewardEntry> entry;
    if (rewardKind == 1 || rewardKind == 2)
        entry = std::make_unique<SeasonRewardInfo>();
    else if (rewardKind == 3 && type == LEAGUE_SEASON_JACKPOT)
        entry = std::make_unique<RankingRewardInfo>();
    else if (rewardKind == 4 && type == LEAGUE_SEASON_JACKPOT)
        entry = std::make_unique<WinRewardInfo>();
    else
        return nullptr;
    LeagueRewardEntry* raw = entry.get();
    t->rewards[rewardKind] = std::move(entry);
    return raw;
}

// The old entry is freed here, so pointers from an earlier getRewardInfo for this kind must not be
// used afterwards. A kind the type does not have gives null.
LeagueRewardEntry* cLeagueManager::resetRewardInfo(int type, int rewardKind) {
    if (PerType* t = perType(type)) t->rewards.erase(rewardKind);
    return getRewardInfo(type, rewardKind);
}

void cLeagueManager::showResultPopup(int where, int type, int rewardKind) {
    // The list grows with each call and is emptied only by Clear.
    m_resultPopups.push_back({where, type, rewardKind});
}
