/*
 * Lays out the rows of the champion and jackpot leagues and the containers they are kept in, plus
 * the player's own run. A season row names a leagueGroupId, group rows pair that id with a
 * leagueId, and league rows carry the leagueId with its rules and costs. One template holds the
 * tables of either league, while score modifiers, attendance fees and ranking rewards sit beside
 * the two families in LeagueTables. Packing to one byte leaves many integers unaligned, so copy a
 * field out rather than taking a pointer to it.
 */
#pragma once
// Champion and jackpot league tables: league rows, seasons, groups, rewards, settings, opening
// hours, match score modifiers, attendance fees and ranking rewards, and the player's league run.
#include <cstdint>
#include <map>
#include <vector>

#include "DataFileLoader.h"

#pragma pack(push, 1)
struct CHAMPION_INFO {
    int32_t leagueId;
    int32_t gameModeId;
    int32_t loseCondition;  // losses that end a run
    int32_t openTimekey;
    int32_t entranceCurrencyType;
    int32_t entranceCost;
    int32_t freeEntrance;
    int32_t repeatWinreward;
    int32_t onetimeWinreward;
    int32_t winMatchTypeKey;
    char challengeTitle[16];
    char challengeDescKey[16];
    char titleIconImgSpr[16];
    char iconImgMultiscene[16];
    int32_t selectMap;
};
static_assert(sizeof(CHAMPION_INFO) == 108, "CHAMPION_INFO is 108 bytes");

// The same first 108 bytes as a champion row, so a jackpot row serves where a champion row is asked.
struct JACKPOT_CHAMPION_INFO : CHAMPION_INFO {
    // These start at byte 108, right after the base. Pass a jackpot row as a champion row by
    // pointer or reference: a copy by value drops these 8 bytes, and stepping through an array
    // with a base pointer advances 108 bytes instead of 116.
    int32_t gameAttendanceFeeKey;
    int32_t diamondMatchingKey;
};
static_assert(sizeof(JACKPOT_CHAMPION_INFO) == 116, "JACKPOT_CHAMPION_INFO is 116 bytes");

struct CHAMPION_SEASON {
    int32_t seasonId;
    // The field changes meaning during loading, so the conversion must run exactly once per row.
    // Fourteen digits need the 64-bit type.
    int64_t startTime;  // 14-digit date-time in the file, epoch seconds once loaded
    int64_t endTime;
    int32_t leagueGroupId;
};
static_assert(sizeof(CHAMPION_SEASON) == 24, "CHAMPION_SEASON is 24 bytes");

// The first 24 bytes match CHAMPION_SEASON, but the types are unrelated, so code shared by both
// leagues has to be a template.
struct JACKPOT_CHAMPION_SEASON {
    int32_t seasonId;
    int64_t startTime;
    int64_t endTime;
    int32_t leagueGroupId;
    int32_t rankingRewardKey;
};
static_assert(sizeof(JACKPOT_CHAMPION_SEASON) == 28, "JACKPOT_CHAMPION_SEASON is 28 bytes");

struct CHAMPION_LEAGUE_GROUP {
    int32_t leagueGroupId;
    int32_t leagueId;
};
static_assert(sizeof(CHAMPION_LEAGUE_GROUP) == 8, "CHAMPION_LEAGUE_GROUP is 8 bytes");

struct CHAMPION_REWARD {
    int32_t key;
    int32_t rewardType;
    int32_t winConditionMin;
    int32_t winConditionMax;
    int32_t rewardItemIds[3];  // 0 or less: none
    int32_t skillUID;
    int32_t displayIcon;
    char messageNickName[16];
    char message[16];
    // The odd width makes the row 98 bytes, so in an array every second row starts at an address
    // that is not a multiple of four.
    char rewardIconSceneAni[30];  // a scene of "spr/championIcon.zqspr"
};
static_assert(sizeof(CHAMPION_REWARD) == 98, "CHAMPION_REWARD is 98 bytes");

struct CHAMPION_SETTING {
    int32_t gameMode;
    int32_t diceBooster;
    int32_t withDrawBooster;
    int32_t ODDItem;
    int32_t chanceCardID;
};
static_assert(sizeof(CHAMPION_SETTING) == 20, "CHAMPION_SETTING is 20 bytes");

// Hour and minute must be combined before comparing: 9:50 to 10:10 orders correctly as 950 to
// 1010, while the minutes alone run backwards.
struct CHAMPION_MAP_OPEN_TIME {
    int32_t openTimeKey;
    int32_t openHour;
    int32_t openMinute;
    int32_t closeHour;
    int32_t closeMinute;
};
static_assert(sizeof(CHAMPION_MAP_OPEN_TIME) == 20, "CHAMPION_MAP_OPEN_TIME is 20 bytes");

struct CHAMPION_MATCH_SCORE_MODIFIER {
    int32_t ladderGrade;
    int32_t matchScore;
    int32_t modifier;
};
static_assert(sizeof(CHAMPION_MATCH_SCORE_MODIFIER) == 12, "CHAMPION_MATCH_SCORE_MODIFIER is 12 bytes");

struct JACKPOT_ATTENDANCE_FEE {
    int32_t AttendaceGroupID;
    int32_t AttendanceFee;
    int32_t WinCountMin;
    int32_t WinCountMax;
    int32_t AttendanceCurrencyType;
    int32_t AttendanceValue;
    int32_t windRewardValue;
};
static_assert(sizeof(JACKPOT_ATTENDANCE_FEE) == 28, "JACKPOT_ATTENDANCE_FEE is 28 bytes");

struct JACKPOT_RANKING_REWARD {
    int32_t Key;
    int32_t TournamentRankMin;  // rank limit
    int32_t TournamentPercentMin;  // percentile limit
    int32_t RewardCurrencyType;
    int32_t RewardCurrencyValue;
    // Fills bytes 20 to 31, so that SkillStoreListID falls on byte 32.
    uint8_t reserved20[12];
    int32_t SkillStoreListID;
    char NicknameIndex[16];
    char MessageIndex[16];
};
static_assert(sizeof(JACKPOT_RANKING_REWARD) == 68, "JACKPOT_RANKING_REWARD is 68 bytes");

// The player's league run as the server sends it.
struct ChampionLeague {
    int32_t _seasonId;
    int32_t _leagueId;
    int32_t _participateCount;
    int32_t _totalGameCount;
    int32_t _completeCount;
    int32_t _maxConsecutiveWin;
    int32_t _rewardWinCount;
    int32_t _totalWinCount;
    // A single byte at offset 32; everything after it sits at odd offsets, starting with _winCount
    // at 33. Widening it would misread the rest of the run.
    uint8_t _bActive;
    int32_t _winCount;
    int32_t _loseCount;
    int32_t _gameCount;
    int32_t _consecutiveWin;
    int64_t _leagueAbuseTime;
};
static_assert(sizeof(ChampionLeague) == 57, "ChampionLeague is 57 bytes");

struct Jackpot_ChampionLeague : ChampionLeague {
    // Follows the 57 base bytes directly, which holds only while both structs are inside the
    // packed region.
    int32_t seedType;
    int64_t _rondelScore;
};
static_assert(sizeof(Jackpot_ChampionLeague) == 69, "Jackpot_ChampionLeague is 69 bytes");
#pragma pack(pop)

// One league family's tables; the champion and the jackpot league share the shapes.
template <class Info, class Season>
struct LeagueFamilyTables {
    std::map<int, Info> infos;
    // A plain list without a key, so finding a season means searching the rows.
    std::vector<Season> seasons;
    std::map<int, std::vector<CHAMPION_LEAGUE_GROUP>> groups;
    std::map<int, std::vector<CHAMPION_REWARD>> rewards;
    std::map<int, CHAMPION_SETTING> settings;
    std::map<int, std::vector<CHAMPION_MAP_OPEN_TIME>> openTimes;
    // Must name each container above; one left out would keep its old rows across a reload.
    // Pointers into the tables are invalid afterwards.
    void clear() {
        infos.clear();
        seasons.clear();
        groups.clear();
        rewards.clear();
        settings.clear();
        openTimes.clear();
    }
};

struct LeagueTables {
    LeagueFamilyTables<CHAMPION_INFO, CHAMPION_SEASON> champion;
    LeagueFamilyTables<JACKPOT_CHAMPION_INFO, JACKPOT_CHAMPION_SEASON> jackpot;
    std::map<int, std::vector<CHAMPION_MATCH_SCORE_MODIFIER>> championScoreModifiers;  // by ladderGrade
    // One row per score: rows for grades 1 and 2 that both have score 50 compete for a single
    // entry here, while the champion map above keeps them in separate lists.
    std::map<int, CHAMPION_MATCH_SCORE_MODIFIER> jackpotScoreModifiers;
    std::map<int, std::vector<JACKPOT_ATTENDANCE_FEE>> attendanceFees;
    std::map<int, std::vector<JACKPOT_RANKING_REWARD>> rankingRewards;
    void clear() {
        champion.clear();
        jackpot.clear();
        championScoreModifiers.clear();
        jackpotScoreModifiers.clear();
        attendanceFees.clear();
        rankingRewards.clear();
    }
};

// The jackpot modifier map is keyed by the match score.
template <>
struct DataKeyRule<CHAMPION_MATCH_SCORE_MODIFIER> {
    // The type can have only this one rule, so the champion lists by ladderGrade cannot get their
    // map key from it.
    static int key(const CHAMPION_MATCH_SCORE_MODIFIER& r) { return r.matchScore; }
};
