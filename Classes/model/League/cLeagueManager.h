#pragma once
// The champion (type 1) and jackpot (type 2) league model the server's messages fill: per league
// kind the current season, the next season's table row, the league tables of the current and the
// previous season, the player's league records, the record of the challenge that ran last, the
// reward infos waiting for their result popup and the kind's season logic. It sends no request.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "model/Data/ClientTableRecords.h"
#include "model/Data/LeagueTableRecords.h"

#pragma pack(push, 1)
struct ChampionSeason {
    int32_t _curSeasonId;  // 0: no season runs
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
using MAIN_SEASON_TYPE = int;
enum SEASON_REWARD_TYPE { SEASON_REWARD_CHALLENGE = 1, SEASON_REWARD_ONCE = 2, SEASON_REWARD_RANKING = 3, SEASON_REWARD_WIN = 4 };
enum LEAGUE_PERIOD_TYPE { LEAGUE_PERIOD_PREVIOUS = 0, LEAGUE_PERIOD_CURRENT = 1 };

// A season as the manager keeps it; the jackpot form carries the longer record. The record
// pointer handed to setSeasonInfo is of the wrapper's own kind.
class ChampionSeasonInfoWrapper {
public:
    virtual ~ChampionSeasonInfoWrapper() = default;
    virtual int getType() const { return LEAGUE_SEASON_CHAMPION; }
    virtual void setSeasonInfo(const void* record) { std::memcpy(&m_season, record, sizeof m_season); }
    const ChampionSeason& getSeasonInfo() const { return m_season; }
    // Copies the other wrapper's record in (the shorter of the two records when they differ).
    virtual void copyFrom(const ChampionSeasonInfoWrapper& other) { setSeasonInfo(&other.m_season); }

protected:
    ChampionSeason m_season{};
};
using SeasonInfoWrapperInterface = ChampionSeasonInfoWrapper;

class JackpotSeasonInfoWrapper : public ChampionSeasonInfoWrapper {
public:
    int getType() const override { return LEAGUE_SEASON_JACKPOT; }
    void setSeasonInfo(const void* record) override {
        std::memcpy(&m_jackpot, record, sizeof m_jackpot);
        std::memcpy(&m_season, record, sizeof m_season);
    }
    void copyFrom(const ChampionSeasonInfoWrapper& other) override;
    const Jackpot_ChampionSeason& getJackpotSeasonInfo() const { return m_jackpot; }
    // The player's own jackpot rank record and the number of ranked players.
    void setMyRankInfo(const stSC_JACKPOT_LEAGUE_RANK_INFO& record) { m_myRank = record; }
    const stSC_JACKPOT_LEAGUE_RANK_INFO& getMyRankInfo() const { return m_myRank; }
    void setRankTotalCount(int count) { m_rankTotalCount = count; }
    int getRankTotalCount() const { return m_rankTotalCount; }
    // The ranked players by rank; equal ranks keep their arrival order.
    void addRankInfo(const stSC_JACKPOT_LEAGUE_RANK_INFO& record);
    const std::multimap<int, stSC_JACKPOT_LEAGUE_RANK_INFO>& getRankList() const { return m_rankList; }
    void clearRankList(bool resetMine);

private:
    Jackpot_ChampionSeason m_jackpot{};
    std::multimap<int, stSC_JACKPOT_LEAGUE_RANK_INFO> m_rankList;
    stSC_JACKPOT_LEAGUE_RANK_INFO m_myRank{};
    int m_rankTotalCount = 1;
};

class ChampionLeagueInfoWrapper {
public:
    virtual ~ChampionLeagueInfoWrapper() = default;
    virtual int getType() const { return LEAGUE_SEASON_CHAMPION; }
    virtual void setLeagueInfo(const void* record) { std::memcpy(&m_league, record, sizeof m_league); }
    const ChampionLeague& getLeagueInfo() const { return m_league; }
    // Copies the other wrapper's record in (the shorter of the two records when they differ).
    virtual void copyFrom(const ChampionLeagueInfoWrapper& other) { setLeagueInfo(&other.m_league); }
    // The seed the run is played in: the champion seed for the champion league.
    virtual int getSeedType() const { return 6; }

protected:
    ChampionLeague m_league{};
};
using LeagueInfoWrapperInterface = ChampionLeagueInfoWrapper;

class JackpotLeagueInfoWrapper : public ChampionLeagueInfoWrapper {
public:
    JackpotLeagueInfoWrapper() { m_jackpot.seedType = 4; }
    int getType() const override { return LEAGUE_SEASON_JACKPOT; }
    void setLeagueInfo(const void* record) override {
        std::memcpy(&m_jackpot, record, sizeof m_jackpot);
        std::memcpy(&m_league, record, sizeof m_league);
    }
    void copyFrom(const ChampionLeagueInfoWrapper& other) override;
    const Jackpot_ChampionLeague& getJackpotLeagueInfo() const { return m_jackpot; }
    int getSeedType() const override { return m_jackpot.seedType; }

private:
    Jackpot_ChampionLeague m_jackpot{};
};

// The next season's table row of a kind.
class SeasonTableWrapperInterface {
public:
    virtual ~SeasonTableWrapperInterface() = default;
    const CHAMPION_SEASON& getSeasonTable() const { return m_row; }
    // The row pointer is of the wrapper's own table (CHAMPION_SEASON or JACKPOT_CHAMPION_SEASON).
    virtual void setSeasonTable(const void* row) = 0;

protected:
    CHAMPION_SEASON m_row{};
};

class ChampionSeasonTableWrapper : public SeasonTableWrapperInterface {
public:
    void setSeasonTable(const void* row) override { std::memcpy(&m_row, row, sizeof m_row); }
};

class JackpotSeasonTableWrapper : public SeasonTableWrapperInterface {
public:
    void setSeasonTable(const void* row) override {
        std::memcpy(&m_jackpot, row, sizeof m_jackpot);
        std::memcpy(&m_row, row, sizeof m_row);
    }
    const JACKPOT_CHAMPION_SEASON& getJackpotSeasonTable() const { return m_jackpot; }

private:
    JACKPOT_CHAMPION_SEASON m_jackpot{};
};

// A reward waiting for its result popup.
class BaseRewardInfo {
public:
    explicit BaseRewardInfo(int type) : rewardType(type) {}
    virtual ~BaseRewardInfo() = default;
    int32_t rewardItemIds[3] = {-1, -1, -1};
    int32_t rewardType;
    int32_t resultPending = 0;  // non-zero while its result popup still has to be shown
};

// A challenge (1) or one-time (2) reward: three item ids and a lucky-item store entry.
class SeasonRewardInfo : public BaseRewardInfo {
public:
    explicit SeasonRewardInfo(int type) : BaseRewardInfo(type) {}
    int32_t skillStoreListId = -1;
    // Any item id or the store entry is greater than 0.
    bool hasReward() const {
        return rewardItemIds[0] > 0 || rewardItemIds[1] > 0 || rewardItemIds[2] > 0 || skillStoreListId > 0;
    }
};

// The jackpot season's ranking reward.
class RankingRewardInfo : public BaseRewardInfo {
public:
    explicit RankingRewardInfo(int type) : BaseRewardInfo(type) {}
    int32_t rewardCurrencyType = 0;
    int64_t rewardValue = 0;
    int32_t rank = 0;
    int32_t rankTotalCount = 0;
    int64_t score = 0;
    int32_t skillStoreListId = 0;
    int32_t emblemWinCount = 0;  // the win count whose league emblem the result shows
};

// The jackpot league's win reward: what the last league match paid. Filled from the 28 bytes
// the league game-over message carries after its record.
class WinRewardInfo : public BaseRewardInfo {
public:
    explicit WinRewardInfo(int type) : BaseRewardInfo(type) {}
    static constexpr int kRecordSize = 28;
    int32_t rewardCurrencyType = 0;
    int64_t rewardValue = 0;  // 0: no reward
    int64_t secondValue = 0;  // stored as sent; no screen shows it
    int64_t winScore = 0;     // the score the result screen shows
    // Currency type, reward value, the second value and the win score, back to back.
    void setFromGameOver(const char* bytes) {
        std::memcpy(&rewardCurrencyType, bytes, 4);
        std::memcpy(&rewardValue, bytes + 4, 8);
        std::memcpy(&secondValue, bytes + 12, 8);
        std::memcpy(&winScore, bytes + 20, 8);
        resultPending = 1;
    }
};

class cLeagueManager;
class RondelItemManager;

// What differs between the league kinds: their tables, their seed and their result popups.
class SeasonLogicImplementorInterface {
public:
    // (scene id, pending flag) -> the new pending flag: 0 when the popup was queued or there was
    // nothing to show, non-zero when it must be shown later.
    using ResultPopupFunc = std::function<int(int sceneId, int pending)>;

    SeasonLogicImplementorInterface(int type, cLeagueManager* manager);
    virtual ~SeasonLogicImplementorInterface() = default;
    virtual ChampionLeagueInfoWrapper* createLeagueInfo() = 0;
    virtual ChampionSeasonInfoWrapper* createSeasonInfo() = 0;
    virtual SeasonTableWrapperInterface* createSeasonTable() = 0;
    // Copies the first season row (table order) starting after now into the wrapper.
    virtual void setSeasonTable(int64_t now, SeasonTableWrapperInterface& table) = 0;
    virtual int getSeedType() = 0;
    // The season's row (its common 24 bytes) into out; false when the table lacks it.
    virtual bool getSeasonTable(int seasonId, CHAMPION_SEASON& out) = 0;
    virtual bool setSeasonInfoList(int seasonId, std::map<int, const CHAMPION_INFO*>& leagues) = 0;
    virtual const CHAMPION_SETTING* getSeasonSettingInfo(int gameModeId) = 0;
    virtual const std::vector<CHAMPION_MAP_OPEN_TIME>* getSeasonMapOpenTime(int openTimeKey) = 0;
    virtual bool isSeasonMapOpen(int leagueId, int mapKind, long now) = 0;
    virtual int getChallengeMaxWinCondition(int leagueId) = 0;
    virtual const std::vector<CHAMPION_REWARD>* getRewardTableList(int rewardGroup) = 0;

    int getType() const { return m_type; }
    // The result popup function of a reward kind; null when the kind shows none.
    const ResultPopupFunc* getResultPopupFunc(int rewardType) const;

protected:
    // The static tables of cGlobal, looked up on each use.
    const RondelItemManager* tables() const;
    cLeagueManager* m_manager;
    int m_type;
    std::map<int, ResultPopupFunc> m_resultPopups;
};

class cLeagueManager {
public:
    static cLeagueManager* sharedClass();
    static void purgeSharedClass();
    // Drops all season data; the factories stay.
    void Clear();

    // Wrappers of the kind's own form; null for a kind without season logic.
    ChampionSeasonInfoWrapper* createSeasonInfo(int type);
    ChampionLeagueInfoWrapper* createLeagueInfo(int type);
    // 0: the manager took the wrapper (the kind's first season); 1: the record was copied into the
    // held wrapper, or refused: the caller deletes its wrapper. Rebuilds the next season's row and
    // the league tables of both periods.
    int setSeasonInfo(int type, ChampionSeasonInfoWrapper* season);
    // 0: the manager took the wrapper; 1: copied into the league's held wrapper, or refused: the
    // caller deletes its wrapper. An active record also becomes the challenge-complete record.
    int setLeagueInfo(int type, ChampionLeagueInfoWrapper* league);

    ChampionSeasonInfoWrapper* getCurrentSeasonInfo(int type) const;
    // The kind's league records by league id (the manager owns them).
    const std::map<int, ChampionLeagueInfoWrapper*>* getLeagueInfoList(int type) const;
    // The record of the challenge that runs or ran last: a copy of the wrapper's record is kept.
    void setChallengeCompleteInfo(int type, const ChampionLeagueInfoWrapper* league);
    // Made on first use; null for a kind without season logic.
    const ChampionLeagueInfoWrapper* getChallengeCompleteInfo(int type) const;
    // The leagues (id -> table row) of the current season while it is enabled, else of the
    // previous season; the other period's leagues.
    const std::map<int, const CHAMPION_INFO*>& getLeagueTableList(int type) const;
    const std::map<int, const CHAMPION_INFO*>& getLeagueTableListDisableSeason(int type) const;
    // Seconds until the current season's end (server time); -1 without season logic, current
    // season or its table row.
    int getSeasonRemainTime(int type) const;
    // A season with an id above 0 runs and has time left.
    bool isEnableSeason(int type) const;
    // The start of the next season's table row; 0 when none.
    int64_t getNextSeasonOpenTime(int type) const;
    // Made on first use; null for a kind without season logic.
    BaseRewardInfo* getRewardInfo(int type, int rewardKind);
    // Drops the reward info of that kind and makes a fresh one.
    BaseRewardInfo* resetRewardInfo(int type, int rewardKind);
    // Asks the kind's result popup function of the reward to show it; stores and returns the new
    // pending flag (0 without season logic or reward info).
    int showResultPopup(int sceneId, int type, int rewardType);

    // ---- league queries ----
    // The lowest league id of the current season's leagues; while the season is not enabled the
    // challenge-complete record's league; -1 when none.
    int getLeagueID(int type) const;
    // The league's table row among the current or the previous season's leagues; null otherwise.
    const CHAMPION_INFO* getLeagueTable(int type, int leagueId) const;
    // The player's record of that season and league; null when none.
    const ChampionLeagueInfoWrapper* getLeagueInfo(int type, int seasonId, int leagueId) const;
    // The league's record of the current season is active.
    bool isParticipatingLeague(int type, int leagueId) const;
    int getChallengeMaxWinCondition(int type, int leagueId) const;
    // The season's table row into out; false when unknown.
    bool getSeasonTable(int type, int seasonId, CHAMPION_SEASON& out) const;
    // The setting row of the game mode of getLeagueID's league; null when missing.
    const CHAMPION_SETTING* getSeasonSettingInfo(int type) const;
    // The opening windows of the league's current-season row; null when missing.
    const std::vector<CHAMPION_MAP_OPEN_TIME>* getLeagueOpenTimeList(int type, int leagueId) const;
    // The league's opening window holding the server's wall-clock now (current) or the next one
    // after now; the first window when none matches; all zero when the league has none.
    CHAMPION_MAP_OPEN_TIME getLeagueOpenTime(int type, int leagueId, bool current) const;
    // The league of getLeagueID is open now (server wall clock).
    bool isEnableLeague(int type) const;
    // The map of today's rotation for the kind's seed, else the league row's selectMap (0
    // without a row).
    int getCurrentLeagueMapKind(int type, int leagueId) const;
    // The reward rows of a reward group of the kind's tables; null when none.
    const std::vector<CHAMPION_REWARD>* getRewardTableList(int type, int rewardGroup) const;
    // The emblem of a league for a win count: among the league's repeat-win reward rows that hold
    // the count, in table order, the first icon of a row's icon group whose range holds it.
    const LEAGUE_ICON* getLeagueIcon(int type, int leagueId, int winCount) const;

    // Whether a league room of the kind is created and waits for its match.
    void isCreatedRoom(int type, bool created);
    bool isCreatedRoom(int type) const;

    // ---- a season's figures as the own profile's champion tab shows them ----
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

private:
    cLeagueManager();
    ~cLeagueManager();
    cLeagueManager(const cLeagueManager&) = delete;
    cLeagueManager& operator=(const cLeagueManager&) = delete;

    struct SeasonInfo {
        SeasonInfo() = default;
        SeasonInfo(const SeasonInfo&) = delete;
        SeasonInfo& operator=(const SeasonInfo&) = delete;
        ~SeasonInfo();
        // By LEAGUE_PERIOD_TYPE, with the season each was filled from; the rows are looked up
        // again on each read, so a reload of the static tables leaves no pointer dangling.
        std::map<int, std::map<int, const CHAMPION_INFO*>> leagueTables;
        std::map<int, int> leagueTableSeason;
        std::unique_ptr<SeasonTableWrapperInterface> nextSeason;
        std::unique_ptr<ChampionSeasonInfoWrapper> season;
        std::map<int, ChampionLeagueInfoWrapper*> leagues;  // owned
        std::unique_ptr<ChampionLeagueInfoWrapper> complete;
        std::map<int, std::unique_ptr<BaseRewardInfo>> rewards;
        bool createdRoom = false;
        std::unique_ptr<SeasonLogicImplementorInterface> logic;
    };
    SeasonInfo& seasonInfo(int type) const;
    SeasonLogicImplementorInterface* createSeasonImplementor(int type) const;
    const std::map<int, const CHAMPION_INFO*>& periodTable(int type, int period) const;
    const CHAMPION_INFO* currentPeriodRow(int type, int leagueId) const;

    using RewardFactory = std::function<BaseRewardInfo*(int rewardType)>;
    using LogicFactory = std::function<SeasonLogicImplementorInterface*(int type, cLeagueManager*)>;
    std::map<int, RewardFactory> m_rewardFactories;
    std::map<int, LogicFactory> m_logicFactories;
    mutable std::map<int, std::unique_ptr<SeasonInfo>> m_seasons;
};
