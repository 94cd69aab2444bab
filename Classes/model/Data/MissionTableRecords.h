/*
 * Lays out the binary rows of the mission, world tour, map event and related tables, and gathers
 * them in MissionTables. The structs are packed to one byte, so a row in memory has the same bytes
 * as its record, and the size and offset asserts stop the build when a field edit would shift
 * them. Four DataKeyRule specialisations fold several columns of a row into one int key.
 * MissionTables then holds rows by value in maps, multimaps and vectors, according to whether a
 * key is unique, may repeat or is not needed.
 */
#pragma once
// Missions, family missions and rights, world tour, map events and opening hours, national
// flags, the consecutive-win mode, seed limits and the interactive tutorial groups.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "DataFileLoader.h"

#pragma pack(push, 1)
// Packing puts ActiveFromDT at byte 7, straight after the three one-byte fields; with normal
// alignment it would move to byte 8 and the size would no longer be 409. Read such fields through
// the struct or copy them out, since a plain int64_t pointer to them would be misaligned.
struct _MISSION {
    int32_t MissionCD;
    uint8_t MissionType;
    uint8_t MissionCategory;
    uint8_t QuiescenseType;
    int64_t ActiveFromDT;
    int64_t ActiveToDT;
    uint8_t TabDisplayOrder;
    char TabMultiName[64];
    char MissionTitle[64];
    char TipMessage[64];
    uint8_t RewardInfoOrder;
    char RewardInfoName[64];
    char missionRewardFile[64];
    char missionRewardMScene[64];
};
// Adds up as 7 bytes of codes, 16 of times, 1 + 3 × 64 for the tab and 1 + 3 × 64 for the reward:
// 409.
static_assert(sizeof(_MISSION) == 409, "_MISSION is 409 bytes");
using stMISSION = _MISSION;

// One step of a mission. MissionCD, DayNo and SeqNo together identify it, so MissionCD alone
// matches several rows.
struct _MISSION_ITEM {
    int32_t MissionCD;
    uint8_t DayNo;
    uint8_t SeqNo;
    char MissionTitle[64];
    int32_t GotoSceneNo;
    int32_t moveTab;
    int32_t moveSubTab;
    int32_t moveGuide;
    int32_t moveGuideSub;
    char HelpTitle[64];
    char HelpContent[64];
    int32_t MissionSubKind;
    int32_t AchieveCount;
    int32_t RewardGroupCD;
};
static_assert(sizeof(_MISSION_ITEM) == 230, "_MISSION_ITEM is 230 bytes");
using stMISSION_ITEM = _MISSION_ITEM;

struct _MISSION_REWARD {
    int32_t RewardCD;
    // Seven values of 4 bytes fill bytes 4 to 31, so changing the count moves the three icon texts
    // and breaks the size assert.
    int32_t RewardValue[7];  // MAX_MISSION_REWARD_COUNT; the first is the item shown without an icon file
    char IconSpr[64];
    char IconScene[64];
    char IconName[64];
};
static_assert(sizeof(_MISSION_REWARD) == 224, "_MISSION_REWARD is 224 bytes");
using stMISSION_REWARD = _MISSION_REWARD;

struct stFAMILY_MISSION_LEVEL {
    int32_t MinPoint;
    int32_t Level;
};
static_assert(sizeof(stFAMILY_MISSION_LEVEL) == 8, "stFAMILY_MISSION_LEVEL is 8 bytes");

// One column per family level 1 to 5: the step's target count and its reward ring amount.
struct stFAMILY_MISSION_REWARD_LEVEL {
    int32_t TargetCount;
    int32_t RewardRing;
};
static_assert(sizeof(stFAMILY_MISSION_REWARD_LEVEL) == 8, "stFAMILY_MISSION_REWARD_LEVEL is 8 bytes");
// Part of the record layout as well as a loop bound: a sixth level would add 8 bytes to each
// family reward row.
constexpr int FAMILY_MISSION_LEVEL_COUNT = 5;

struct stFAMILY_MISSION_REWARD {
    int32_t MissionCD;
    uint8_t DayNo;
    uint8_t SeqNo;
    // Levels are numbered from 1 but the array from 0: level 3 is Levels[2], at byte 6 + 8 × 2 =
    // 22. A level of 0 or above 5 must be ruled out before indexing.
    stFAMILY_MISSION_REWARD_LEVEL Levels[FAMILY_MISSION_LEVEL_COUNT];  // level L at byte 6 + 8 × (L − 1)
};
static_assert(sizeof(stFAMILY_MISSION_REWARD) == 46, "stFAMILY_MISSION_REWARD is 46 bytes");
static_assert(offsetof(stFAMILY_MISSION_REWARD, Levels) == 6, "the level columns start at byte 6");

struct stFAMILY_MISSION_MEMBER_POINT {
    int32_t MinMemberCount;
    int32_t LevelPoint;
};
static_assert(sizeof(stFAMILY_MISSION_MEMBER_POINT) == 8, "stFAMILY_MISSION_MEMBER_POINT is 8 bytes");

struct FAMILY_RANK_REWARD_INFO {
    int32_t minRank;
    int32_t maxRank;
    int32_t familyRingValue;
    char rewardString[64];
    char rewardSpr[64];
    char rwwardMultiScene[64];
};
static_assert(sizeof(FAMILY_RANK_REWARD_INFO) == 204, "FAMILY_RANK_REWARD_INFO is 204 bytes");

// "Data/WorldTour_Continents.dat": one row per continent (1000: the final reward's row).
struct _WORLD_TOUR_CONTINENT {
    int32_t ContinentIdx;
    char ContinentNameKey[16];
    int32_t XPos;
    int32_t YPos;
    int32_t ConquestCurrencyType;
    int32_t ConquestCurrencyValue;
    int32_t RewardInfoItemUID;      // the card shown for the reward
    int32_t RewardInfoItemGrade;
    int32_t ConquestRewardItemUID;
    char ConquestRewardMsg[16];     // "-1" or empty: the reward's own name
    // This single byte makes the row 65 bytes long, so in a run of rows the int32_t fields of the
    // second start at an odd offset.
    uint8_t TutorialFlag;
};
static_assert(sizeof(_WORLD_TOUR_CONTINENT) == 65, "_WORLD_TOUR_CONTINENT is 65 bytes");
static_assert(offsetof(_WORLD_TOUR_CONTINENT, ConquestRewardMsg) == 48, "continent reward text at 48");

// "Data/WorldTour_Regions.dat": one row per region, keyed by continent × 100 + region; the
// travel time is the distance of two rows' map positions.
struct _WORLD_TOUR_REGION {
    // Neither index is unique by itself: RegionIdx starts its meaning within a continent, which is
    // why the key joins both.
    int32_t ContinentIdx;
    int32_t RegionIdx;
    char RegionNameKey[16];
    int32_t XPos;
    int32_t YPos;
    int32_t RewardType;             // EWORLDTOUR_REWARD_FIXED 0, EWORLDTOUR_REWARD_RANDOM 1
    char RewardMsg[16];
    int32_t RewardCurrencyType;
    int32_t RewardCurrencyValue;
    int32_t RewardItemUID;
    char RegionDescriptionKey[16];
    char RegionImageName[64];
    char CountryNameKey[16];
    char LocationKey[16];
    int32_t AreaSize;
    int32_t PopulationCount;
    uint8_t TutorialFlag;
};
static_assert(sizeof(_WORLD_TOUR_REGION) == 185, "_WORLD_TOUR_REGION is 185 bytes");
static_assert(offsetof(_WORLD_TOUR_REGION, XPos) == 24, "region position at 24");
static_assert(offsetof(_WORLD_TOUR_REGION, RegionImageName) == 80, "region image at 80");
static_assert(offsetof(_WORLD_TOUR_REGION, AreaSize) == 176, "region area at 176");

struct MAP_EVENT_INFO {
    int32_t iSerialNum;
    int32_t iIndex;
    int32_t iSeedType;
    int32_t iStartUserNum;
    int32_t iMapKind;  // 99: any map
    int32_t iRate;     // 0 … 20
    // Named after its byte offset, like iValue48 and reserved52. These bytes keep cMailString at
    // byte 56, so they must stay even where nothing reads them.
    uint8_t reserved24[24];
    int32_t iValue48;  // at most 31
    uint8_t reserved52[4];
    char cMailString[16];
    char cNoticeImg[16];
    char cCurrencyImg1[16];
    int32_t iBaseValue1;
    int32_t iBaseTermValue1;
    char cCurrencyImg2[16];
    int32_t iBaseValue2;
    int32_t iBaseTermValue2;
};
static_assert(sizeof(MAP_EVENT_INFO) == 136, "MAP_EVENT_INFO is 136 bytes");

struct MAP_ROTATION_OPEN_TIME {
    int32_t index;
    int32_t startHour;
    int32_t startMin;
    int32_t endHour;
    int32_t endMin;
};
static_assert(sizeof(MAP_ROTATION_OPEN_TIME) == 20, "MAP_ROTATION_OPEN_TIME is 20 bytes");

struct _NATIONAL_FLAG {
    int32_t flagIdx;
    char flagName[32];
};
static_assert(sizeof(_NATIONAL_FLAG) == 36, "_NATIONAL_FLAG is 36 bytes");
using NATIONAL_FLAG_MAP = _NATIONAL_FLAG;

struct _CONWIN_MODE_EVENT {
    int32_t id;
    int32_t type;  // -1 or 1 … 7
    int32_t value;
};
static_assert(sizeof(_CONWIN_MODE_EVENT) == 12, "_CONWIN_MODE_EVENT is 12 bytes");
using CONWIN_MODE_EVENT = _CONWIN_MODE_EVENT;

struct _CONWIN_MODE_CP_REWARD {
    int32_t finishType;
    int32_t addWinCp;
    int32_t addMvpCp;
    int32_t addLoseCp;
    // Holds bytes 16 to 31, so that the four texts start at byte 32.
    uint8_t reserved16[16];
    char nickNameCode_Solo[16];
    char messageCode_Solo[16];
    char nickNameCode_Team[16];
    char messageCode_Team[16];
};
static_assert(sizeof(_CONWIN_MODE_CP_REWARD) == 96, "_CONWIN_MODE_CP_REWARD is 96 bytes");
using CONWIN_MODE_CP_REWARD = _CONWIN_MODE_CP_REWARD;

struct _CONWIN_MODE_STOCK_REWARD {
    int32_t conWin;
    int32_t rewardDia;
    int32_t rewardGold;
    // Holds bytes 12 to 43; without it message would no longer start at byte 44.
    uint8_t reserved12[32];
    char message[16];
    char poby[64];
    char sprNum[64];
};
static_assert(sizeof(_CONWIN_MODE_STOCK_REWARD) == 188, "_CONWIN_MODE_STOCK_REWARD is 188 bytes");
using CONWIN_MODE_STOCK_REWARD = _CONWIN_MODE_STOCK_REWARD;

// One seed's equip and entry limits ("Data/EquipLimitedInSeed.dat", keyed by Seed); a row
// applies when Active is 1.
struct LimitEquipInfo {
    int32_t Seed;
    int32_t CharacterMin;     // card grade bounds
    int32_t CharacterMax;
    int32_t SkillMin;         // lucky-item grade bounds
    int32_t SkillMax;
    int32_t SkillCount;       // how many lucky items may have grade SkillMax
    int32_t SkillEmptyCheck;  // positive: every lucky-item slot must be filled
    int32_t AccountMin;       // account level bounds
    int32_t AccountMax;
    int32_t Active;
    int32_t ResultReward;
};
static_assert(sizeof(LimitEquipInfo) == 44, "LimitEquipInfo is 44 bytes");

// Flat form of one tutorial entry; MissionTables keeps the same three numbers nested, by grade and
// then by index.
struct Interactive_TutorialGroup_OriData {
    int32_t grade;
    int32_t index;
    int32_t value;
};
static_assert(sizeof(Interactive_TutorialGroup_OriData) == 12, "Interactive_TutorialGroup_OriData is 12 bytes");
#pragma pack(pop)

// Continent 3, region 7 gives 307. RegionIdx has to stay in 0 to 99 for keys to be distinct:
// region 100 of continent 3 would give 400, the same as region 0 of continent 4. Like the other
// specialisations, it must be visible before the rule is first used for its type.
template <>
struct DataKeyRule<_WORLD_TOUR_REGION> {
    static int key(const _WORLD_TOUR_REGION& r) { return datafile::compositeKey(static_cast<int64_t>(r.ContinentIdx) * 100 + r.RegionIdx); }
};
// Index 2, seed type 3, 4 users and map kind 99 give 2000000 + 30000 + 400 + 99 = 2030499. Each of
// the last three columns has two decimal digits, so 99 is the highest map kind that fits. The sum
// is built in 64 bits because an index of 2148 already exceeds the int range when multiplied by
// 1000000.
template <>
struct DataKeyRule<MAP_EVENT_INFO> {
    static int key(const MAP_EVENT_INFO& r) {
        return datafile::compositeKey(static_cast<int64_t>(r.iIndex) * 1000000 + static_cast<int64_t>(r.iSeedType) * 10000 +
                                      static_cast<int64_t>(r.iStartUserNum) * 100 + r.iMapKind);
    }
};
// Mission 12, day 3, step 4 gives 120304. DayNo and SeqNo have two digits each here although a
// uint8_t can hold 255, so values up to 99 keep the keys distinct.
template <>
struct DataKeyRule<_MISSION_ITEM> {
    static int key(const _MISSION_ITEM& r) { return datafile::compositeKey(static_cast<int64_t>(r.MissionCD) * 10000 + r.DayNo * 100 + r.SeqNo); }
};
// Same formula as for _MISSION_ITEM, so a step and its family reward row have equal keys and one
// key serves both maps.
template <>
struct DataKeyRule<stFAMILY_MISSION_REWARD> {
    static int key(const stFAMILY_MISSION_REWARD& r) { return datafile::compositeKey(static_cast<int64_t>(r.MissionCD) * 10000 + r.DayNo * 100 + r.SeqNo); }
};

// Owns its rows; a pointer to one is valid only until that row is removed or the tables are
// cleared.
struct MissionTables {
    std::map<int, _MISSION> missions;
    std::map<int, _MISSION_ITEM> items;
    std::map<int, _MISSION_REWARD> rewards;
    // This and itemsByMission hold full copies of the item rows, not references to items, so a
    // change to a row has to be made in all three. Mission 12, day 3 is found under 1203;
    // equal_range gives the steps of that day.
    std::multimap<int, _MISSION_ITEM> itemsByDay;      // MissionCD × 100 + DayNo
    std::multimap<int, _MISSION_ITEM> itemsByMission;  // MissionCD
    std::vector<stFAMILY_MISSION_LEVEL> familyLevels;
    std::map<int, stFAMILY_MISSION_REWARD> familyRewards;
    std::vector<stFAMILY_MISSION_MEMBER_POINT> familyMemberPoints;
    // Starts with the largest int32_t in the first slot and zeros in the others, so the slots are
    // not interchangeable even before loading.
    int32_t familyPermit[4] = {2147483647, 0, 0, 0};
    // A fixed array of 18 zero-filled rows: an unfilled row is present with zeros, not missing as
    // in a map.
    FAMILY_RANK_REWARD_INFO familyRankRewards[18] = {};
    std::map<int, _WORLD_TOUR_CONTINENT> continents;
    std::map<int, _WORLD_TOUR_REGION> regions;
    std::map<int, int> regionCounts;  // continent -> regions
    // A multimap, because several events may share index, seed type, user count and map kind; a
    // lookup has to take the whole range, not just the first match.
    std::multimap<int, MAP_EVENT_INFO> mapEvents;
    std::multimap<int, MAP_ROTATION_OPEN_TIME> mapOpenTimes;
    std::map<int, _NATIONAL_FLAG> flags;
    std::vector<_CONWIN_MODE_EVENT> conWinEvents;
    std::vector<_CONWIN_MODE_CP_REWARD> conWinCpRewards;
    std::vector<_CONWIN_MODE_STOCK_REWARD> conWinStockRewards;
    std::map<int, LimitEquipInfo> seedLimits;
    std::map<int, std::map<int, int>> tutorialGroups;  // grade -> (index -> value)
    // Assigning a fresh object also restores the initial values, such as 2147483647 in
    // familyPermit[0], which emptying the containers one by one would miss. A new field is covered
    // without a change here.
    void clear() { *this = MissionTables(); }
};

// Program-wide test switch of the map-event draw; nothing in normal play sets it.
extern bool g_QA_TEST;
