#pragma once
// The champion (type 1) and jackpot (type 2) league state the server sends: the season, the
// player's league runs, the run that completed a challenge and the reward entries, as the login
// scene's receiver hands them. No league screen or result popup is drawn: the popups asked for
// are recorded.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Util/Data/ClientTableRecords.h"
#include "Util/Data/LeagueTableRecords.h"

#pragma pack(push, 1)
struct ChampionSeason {
    int32_t _curSeasonId;
    int32_t _prevSeasonId;
    int32_t _championPoint;
    int64_t _leagueCompletedTime;
};
static_assert(sizeof(ChampionSeason) == 20, "ChampionSeason is 20 bytes");

struct Jackpot_ChampionSeason : ChampionSeason {
    int64_t _maxRondelScore;
    int32_t _totalDiaCount;
};
static_assert(sizeof(Jackpot_ChampionSeason) == 32, "Jackpot_ChampionSeason is 32 bytes");

// One ranked player of the jackpot season, as the server sends it (copied whole).
struct stSC_JACKPOT_LEAGUE_RANK_INFO {
    int32_t reserved0;
    int64_t userUID;
    int64_t familyUID;
    int64_t score;
    int32_t rank;  // 0: not ranked
    char nickName[65];
    uint8_t familyEmblem[8];
    int32_t cardItemId;
    int32_t reserved109;
    int32_t reserved113;
};
static_assert(sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO) == 117, "stSC_JACKPOT_LEAGUE_RANK_INFO is 117 bytes");
#pragma pack(pop)

enum eLEAGUE_SEASON_TYPE { LEAGUE_SEASON_CHAMPION = 1, LEAGUE_SEASON_JACKPOT = 2 };

// A season as the manager keeps it; the jackpot form carries the longer record.
class ChampionSeasonInfoWrapper {
public:
    virtual ~ChampionSeasonInfoWrapper() = default;
    virtual int getType() const { return LEAGUE_SEASON_CHAMPION; }
    virtual void setSeasonInfo(const void* record) { std::memcpy(&m_season, record, sizeof m_season); }
    const ChampionSeason& getSeasonInfo() const { return m_season; }

protected:
    ChampionSeason m_season{};
};

class JackpotSeasonInfoWrapper : public ChampionSeasonInfoWrapper {
public:
    int getType() const override { return LEAGUE_SEASON_JACKPOT; }
    void setSeasonInfo(const void* record) override {
        std::memcpy(&m_jackpot, record, sizeof m_jackpot);
        std::memcpy(&m_season, record, sizeof m_season);
    }
    const Jackpot_ChampionSeason& getJackpotSeasonInfo() const { return m_jackpot; }
    // The player's own jackpot rank record and the number of ranked players.
    void setMyRankInfo(const stSC_JACKPOT_LEAGUE_RANK_INFO& record) { m_myRank = record; }
    const stSC_JACKPOT_LEAGUE_RANK_INFO& getMyRankInfo() const { return m_myRank; }
    void setRankTotalCount(int count) { m_rankTotalCount = count; }
    int getRankTotalCount() const { return m_rankTotalCount; }

private:
    Jackpot_ChampionSeason m_jackpot{};
    stSC_JACKPOT_LEAGUE_RANK_INFO m_myRank{};
    int m_rankTotalCount = 1;
};

class ChampionLeagueInfoWrapper {
public:
    virtual ~ChampionLeagueInfoWrapper() = default;
    virtual int getType() const { return LEAGUE_SEASON_CHAMPION; }
    virtual void setLeagueInfo(const void* record) { std::memcpy(&m_league, record, sizeof m_league); }
    const ChampionLeague& getLeagueInfo() const { return m_league; }
    // The seed the run is played in: the champion seed for the champion league.
    virtual int getSeedType() const { return 6; }

protected:
    ChampionLeague m_league{};
};

class JackpotLeagueInfoWrapper : public ChampionLeagueInfoWrapper {
public:
    int getType() const override { return LEAGUE_SEASON_JACKPOT; }
    void setLeagueInfo(const void* record) override {
        std::memcpy(&m_jackpot, record, sizeof m_jackpot);
        std::memcpy(&m_league, record, sizeof m_league);
    }
    const Jackpot_ChampionLeague& getJackpotLeagueInfo() const { return m_jackpot; }
    int getSeedType() const override { return m_jackpot.seedType; }

private:
    Jackpot_ChampionLeague m_jackpot{};
};

class LeagueRewardEntry {
public:
    virtual ~LeagueRewardEntry() = default;
    bool getReceived() const { return m_received; }
    void setReceived(bool v) { m_received = v; }

private:
    bool m_received = false;
};

// A season reward: the four values of the season reward message.
class SeasonRewardInfo : public LeagueRewardEntry {
public:
    int32_t values[4] = {};
};

// The jackpot weekly rank reward: eleven values, the seventh of them 64-bit.
class RankingRewardInfo : public LeagueRewardEntry {
public:
    int32_t values[11] = {};
    int64_t wideValue = 0;  // the seventh value, widened with its sign
};

// The jackpot league's win reward: what the last league match paid. Filled from the 28 bytes
// the league game-over message carries after its record.
class WinRewardInfo : public LeagueRewardEntry {
public:
    static constexpr int kRecordSize = 28;
    int32_t rewardCurrencyType = 0;
    int64_t rewardValue = 0;  // 0: no reward
    int64_t secondValue = 0;  // stored as sent; no screen shows it
    int64_t winScore = 0;     // the score the result screen shows
    int32_t resultPending = 0;
    // Currency type, reward value, the second value and the win score, back to back.
    void setFromGameOver(const char* bytes) {
        std::memcpy(&rewardCurrencyType, bytes, 4);
        std::memcpy(&rewardValue, bytes + 4, 8);
        std::memcpy(&secondValue, bytes + 12, 8);
        std::memcpy(&winScore, bytes + 20, 8);
        resultPending = 1;
    }
};

class cLeagueManager {
public:
    static cLeagueManager* sharedClass();
    static void purgeSharedClass();
    void Clear();

    // Wrappers of the type's own form; null for an unknown type.
    ChampionSeasonInfoWrapper* createSeasonInfo(int type);
    ChampionLeagueInfoWrapper* createLeagueInfo(int type);
    // 0: the manager keeps the wrapper; non-zero: refused, the caller deletes it.
    int setSeasonInfo(int type, ChampionSeasonInfoWrapper* season);
    int setLeagueInfo(int type, ChampionLeagueInfoWrapper* league);

    ChampionSeasonInfoWrapper* getCurrentSeasonInfo(int type) const;
    // The type's runs by league id (the manager owns them).
    const std::map<int, ChampionLeagueInfoWrapper*>* getLeagueInfoList(int type) const;
    // The run that completed a challenge: a copy of the wrapper's record is kept.
    void setChallengeCompleteInfo(int type, const ChampionLeagueInfoWrapper* league);
    const ChampionLeagueInfoWrapper* getChallengeCompleteInfo(int type) const;
    // The league ids of the current season's league group in the data tables.
    std::set<int> getLeagueTableList(int type) const;
    // The current season is one the tables open now (server time).
    bool isEnableSeason(int type) const;
    // The opening of the first table season after the server time; 0 when none.
    int64_t getNextSeasonOpenTime(int type) const;
    // Reward kinds 1 and 2 are season rewards, kinds 3 and 4 the jackpot ranking and win
    // rewards; made on first use; null otherwise.
    LeagueRewardEntry* getRewardInfo(int type, int rewardKind);
    // Drops the reward entry of that kind and makes a fresh one.
    LeagueRewardEntry* resetRewardInfo(int type, int rewardKind);

    struct ResultPopupCall {
        int where;
        int type;
        int rewardKind;
    };
    void showResultPopup(int where, int type, int rewardKind);
    const std::vector<ResultPopupCall>& getResultPopupCalls() const { return m_resultPopups; }

    // ---- league queries of the channel items ----
    // The lowest league id of the current season's leagues; while the season is not enabled the
    // challenge-complete run's league; -1 when none.
    int getLeagueID(int type) const;
    // The league's table row among the current or the previous season's leagues; null otherwise.
    const CHAMPION_INFO* getLeagueTable(int type, int leagueId) const;
    // The player's run of that season and league; null when none.
    const ChampionLeagueInfoWrapper* getLeagueInfo(int type, int seasonId, int leagueId) const;
    // The run of the league in the current season is active.
    bool isParticipatingLeague(int type, int leagueId) const;
    int getChallengeMaxWinCondition(int type, int leagueId) const;
    // The league's opening window holding the server's wall-clock now (current) or the next one
    // after now; the first window when none matches; all zero when the league has none.
    CHAMPION_MAP_OPEN_TIME getLeagueOpenTime(int type, int leagueId, bool current) const;
    // The league of getLeagueID is open now (server wall clock).
    bool isEnableLeague(int type) const;
    // The league's map kind (its row's selectMap; 0 without a row).
    int getCurrentLeagueMapKind(int type, int leagueId) const;
    // The reward rows of a reward group of the type's tables; null when none.
    const std::vector<CHAMPION_REWARD>* getRewardTableList(int type, int rewardGroup) const;
    // The emblem of a league for a win count: among the league's repeat-win reward rows that hold
    // the count, in table order, the first icon of a row's icon group whose range holds it.
    const LEAGUE_ICON* getLeagueIcon(int type, int leagueId, int winCount) const;

private:
    std::vector<int> seasonLeagueIds(int type, int seasonId) const;
    cLeagueManager() = default;
    ~cLeagueManager();
    struct PerType {
        std::unique_ptr<ChampionSeasonInfoWrapper> season;
        std::map<int, ChampionLeagueInfoWrapper*> leagues;
        std::unique_ptr<ChampionLeagueInfoWrapper> complete;
        std::map<int, std::unique_ptr<LeagueRewardEntry>> rewards;
    };
    PerType* perType(int type);
    const PerType* perType(int type) const;

    PerType m_types[2];
    std::vector<ResultPopupCall> m_resultPopups;

    // ---- the room-created mark (the loading scene and the room clear it) ----
public:
    // Records whether a league room of the type (1 champion, 2 jackpot) is created.
    void isCreatedRoom(int type, bool created) {
        if (type == 1 || type == 2) m_createdRoom[type - 1] = created;
    }
    bool isCreatedRoom(int type) const { return (type == 1 || type == 2) && m_createdRoom[type - 1]; }

private:
    bool m_createdRoom[2] = {false, false};

    // ---- the seed a season type plays in (the map rotation of its league) ----
public:
    // 6 for the champion league; for the jackpot league the seed of the player's run of the
    // current season's league when it has one, else 4.
    int getSeasonSeedType(int type) const;

    // ---- a season's figures as the own profile's champion tab shows them ----
public:
    struct SeasonRecord {
        int32_t winCount = 0;       // wins over the season's runs
        int32_t playCount = 0;      // games over the season's runs
        int32_t entryCount = 0;     // challenges entered over the season's runs
        int32_t bestLeagueId = -1;  // the league of the best run; -1 without a run
        int32_t bestWinCount = 0;   // that run's longest win streak
        int32_t bestEntryCount = 0; // that run's entries
    };
    // The player's runs of that season summed up; the best run is the one with the longest win
    // streak (the lower league id on a tie). An empty record for season 0 or without runs.
    SeasonRecord getSeasonRecord(int type, int seasonId) const;
};
