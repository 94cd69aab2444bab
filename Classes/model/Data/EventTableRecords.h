/*
 * Lays out the rows of the attendance, event, package and mini-game tables byte for byte, so that
 * a data file can be read straight into them as records. Packing removes the compiler's padding,
 * and the assertions stop the build when a field change would move the layout away from the file.
 * The DataKeyRule specialisations at the end tell the map loader which key a row is stored under
 * when its key is not simply the leading integer. EventTables then holds the loaded rows by value,
 * some of them both as a flat list and as groups.
 */
#pragma once
// Records of the attendance and event tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "DataFileLoader.h"

#pragma pack(push, 1)
// "Data/AttendanceReward.dat".
struct _ATTEND_REWARD_INFO {
    int32_t attendIndex;
    int32_t groupId;
    int32_t joinCount;
    int32_t currencyType;
    int32_t currencyValue;
    // The array takes its 16 bytes whatever the length of the text, and a text that fills it
    // leaves no room for a terminating zero.
    char resource[16];
    int32_t stockID;
    int32_t skillStoreID;
    char rewardMailNickName[16];
    char rewardMailCONTENT[16];
    int32_t boxType;
};
// Eight 4-byte integers and three 16-byte texts give 32 + 48 = 80. A field added here without the
// same change in the file would shift each later record as well.
static_assert(sizeof(_ATTEND_REWARD_INFO) == 80, "_ATTEND_REWARD_INFO is 80 bytes");
typedef _ATTEND_REWARD_INFO ATTEND_REWARD_INFO;

// "Data/MultiAttendanceReward.dat", keyed by attendKind + attendIndex × 10000.
struct L45_MULTI_ATTEND_REWARD_INFO {
    int32_t attendKind;
    int32_t attendIndex;
    int32_t currencyType;
    int32_t currencyValue;
    // This field is 64 bytes where _ATTEND_REWARD_INFO has 16, so the two records cannot be read
    // through each other. It puts stockID at 16 + 64 + 16 = 96.
    char resource[64];
    char rewardName[16];
    int32_t stockID;
    int32_t skillStoreID;
    char rewardMailNickName[16];
    char rewardMailCONTENT[16];
    int32_t boxType;
};
static_assert(sizeof(L45_MULTI_ATTEND_REWARD_INFO) == 140, "L45_MULTI_ATTEND_REWARD_INFO is 140 bytes");
static_assert(offsetof(L45_MULTI_ATTEND_REWARD_INFO, stockID) == 96, "stockID at 96");
typedef L45_MULTI_ATTEND_REWARD_INFO MULTI_ATTEND_REWARD_INFO;

// "Data/Attend.dat".
struct COMMON_ATTEND {
    int32_t index;
    // These bytes keep day at offset 16. They have to stay even though they carry no named value.
    uint8_t unused4[12];
    int32_t day;
    int32_t onoff;
    int32_t expireDayCheckType;
    int32_t expireDay;
    int32_t rewardGiveType;
    int32_t contentsType;
};
static_assert(sizeof(COMMON_ATTEND) == 40, "COMMON_ATTEND is 40 bytes");

// One slot is 20 bytes. The pair in COMMON_ATTEND_DAY covers offsets 8 to 47, so the mailSender
// offset check also guards the size of this type.
struct COMMON_ATTEND_REWARD_SLOT {
    int32_t stockid;
    char scene[16];
};

// "Data/AttendDay.dat".
struct COMMON_ATTEND_DAY {
    int32_t rewardIdx;
    int32_t day;
    COMMON_ATTEND_REWARD_SLOT reward[2];
    char mailSender[16];
    char mailBody[16];
    // This single byte ends the record at 81. Without packing the compiler would round the size up
    // to 84, and the second row would already be read from the wrong place.
    uint8_t specialScene;
};
static_assert(sizeof(COMMON_ATTEND_DAY) == 81, "COMMON_ATTEND_DAY is 81 bytes");
static_assert(offsetof(COMMON_ATTEND_DAY, mailSender) == 48, "mailSender at 48");

struct TERM_DAILY_EVENT_REWARD_ITEM_INFO {
    int32_t JOIN_COUNT;
    int32_t REWARD_ITEM;
    int32_t REWARD_SKILLSTOREINDEX;
    int32_t CURRENCY_TYPE;
    int32_t PROBABIILTY_TABLE_INDEX;
    // The odd length of 15 puts isDirectReward at offset 35, which is not aligned for an int32_t.
    // Read that field by value rather than through a plain int32_t pointer.
    char Display[15];
    int32_t isDirectReward;
};
static_assert(sizeof(TERM_DAILY_EVENT_REWARD_ITEM_INFO) == 39, "TERM_DAILY_EVENT_REWARD_ITEM_INFO is 39 bytes");

// One row of "Data/TermDailyRewardEvent.dat".
struct TERM_DAILY_EVENT_ROW {
    int32_t eventKind;
    int32_t group;
    // The item is a type of its own so that termEvents can hold it without eventKind and group,
    // which are already part of the outer key there. It starts at offset 8, and 8 + 39 = 47.
    TERM_DAILY_EVENT_REWARD_ITEM_INFO item;
};
static_assert(sizeof(TERM_DAILY_EVENT_ROW) == 47, "TERM_DAILY_EVENT_ROW is 47 bytes");

// "Data/TermDailyRewardRandomTable.dat": keyed by its first integer; no table rule reads the rest.
struct _TERM_DEAILY_REWARD_PROBABILITY_TABLE {
    int32_t key;
    // Opaque to the table rules, but still needed so that the next record starts 24 bytes further
    // on.
    uint8_t data[20];
};
static_assert(sizeof(_TERM_DEAILY_REWARD_PROBABILITY_TABLE) == 24, "_TERM_DEAILY_REWARD_PROBABILITY_TABLE is 24 bytes");

struct _DAILY_BONUS_GAME {
    int32_t GroupID;
    int32_t State;
    int32_t Priority;
    int32_t IsEvent;
    int64_t StartTime;
    int64_t EndTime;
};
static_assert(sizeof(_DAILY_BONUS_GAME) == 32, "_DAILY_BONUS_GAME is 32 bytes");
typedef _DAILY_BONUS_GAME DAILY_BONUS_GAME;

struct _DAILY_BONUS_GAME_REWARD {
    int32_t GroupID;
    int32_t CardSlot;  // 1-4
    int32_t Index;
    int32_t Rate;
    int32_t ItemID[3];
    // Thirty bytes from offset 28 put IsJacpot at 58, which is not a multiple of four, so the same
    // care with pointers applies as for other unaligned packed fields.
    char SprScenes[30];
    int32_t IsJacpot;
    char RewardName[16];
    char RewardMessage[16];
    char MultiScene[16];
};
static_assert(sizeof(_DAILY_BONUS_GAME_REWARD) == 110, "_DAILY_BONUS_GAME_REWARD is 110 bytes");
static_assert(offsetof(_DAILY_BONUS_GAME_REWARD, IsJacpot) == 58, "IsJacpot at 58");
typedef _DAILY_BONUS_GAME_REWARD DAILY_BONUS_GAME_REWARD;

struct _DAILY_BONUS_GAME_ADD_CHANCE {
    int32_t BuyCount;
    int32_t CurrencyType;
    int32_t CurrencyValue;
};
static_assert(sizeof(_DAILY_BONUS_GAME_ADD_CHANCE) == 12, "_DAILY_BONUS_GAME_ADD_CHANCE is 12 bytes");
typedef _DAILY_BONUS_GAME_ADD_CHANCE DAILY_BONUS_GAME_ADD_CHANCE;

struct RPS_WIN_LOSE_DATA {
    int32_t groupID;
    int32_t itemStockID;
    int32_t grade;
    int32_t rpsType;
    // The three chances stand in the order scissors, rock, paper, the same order as the hand
    // numbers 0, 1, 2 in RPS_PROBABILITY.
    int32_t scissorsProb;
    int32_t rockProb;
    int32_t paperProb;
    // Win, draw and lose each have the same triple of stock id, grade and reward id.
    int32_t resWinItemStockID, resWinItemGrade, resWinRewardID;
    int32_t resDrawItemStockID, resDrawItemGrade, resDrawRewardID;
    int32_t resLoseItemStockID, resLoseItemGrade, resLoseRewardID;
};
static_assert(sizeof(RPS_WIN_LOSE_DATA) == 64, "RPS_WIN_LOSE_DATA is 64 bytes");

struct RPS_REWARD {
    int32_t groupID;
    int32_t rewardID;
    int32_t currencytype;
    int32_t currencyValue;
    int32_t shopStockID;
    int32_t skillID;
    char mailTitle[16];
    char mailSender[16];
    char mailMsg[16];
};
static_assert(sizeof(RPS_REWARD) == 72, "RPS_REWARD is 72 bytes");

// "Data/EventCraneSpacialPullOut.dat": keyed by its first integer, weighted at offset 20.
struct _EVENT_CRANE_SPACIAL_PULLOUT {
    int32_t key;
    uint8_t unused4[16];
    int32_t weight;
    // The tail completes the record: 4 + 16 + 4 + 335 = 359 bytes.
    uint8_t data[335];
};
static_assert(sizeof(_EVENT_CRANE_SPACIAL_PULLOUT) == 359, "_EVENT_CRANE_SPACIAL_PULLOUT is 359 bytes");

struct EVENT_MACOU_REWARD {
    int32_t Step;
    int32_t Index;
    int32_t CurrencyType;
    int32_t CurrencyValue;
    int32_t RewardItemType;
    int32_t RewardItemUID;
    int32_t GoldenCardID;
    int32_t InGameMoney;
    char message[16];
};
static_assert(sizeof(EVENT_MACOU_REWARD) == 48, "EVENT_MACOU_REWARD is 48 bytes");

struct _EVENT_RESELL_CARD {
    int32_t ItemInfoUID;
    int32_t GradeType;
    int32_t Level;
    int32_t IsActive;
};
static_assert(sizeof(_EVENT_RESELL_CARD) == 16, "_EVENT_RESELL_CARD is 16 bytes");
typedef _EVENT_RESELL_CARD EVENT_RESELL_CARD;

struct _EVENT_RESELL_SKILL {
    int32_t SkillUID;
    int32_t EnchantNum;
    int32_t IsActive;
};
static_assert(sizeof(_EVENT_RESELL_SKILL) == 12, "_EVENT_RESELL_SKILL is 12 bytes");
typedef _EVENT_RESELL_SKILL EVENT_RESELL_SKILL;

// One material of a collection: a card of an item and grade, or a lucky item.
struct NEW_COLLECT_ITEM {
    int32_t itemInfoUID;
    int32_t grade;
    int32_t count;
    int32_t moveType;
};
static_assert(sizeof(NEW_COLLECT_ITEM) == 16, "NEW_COLLECT_ITEM is 16 bytes");

struct NEW_COLLECTION_INFO {
    int32_t collectID;
    int32_t collectType;
    int32_t collectOrder;
    int32_t onoff;
    // Two texts share this array, so the title key begins at byte 16 and has to be read from
    // there, not from the start.
    char collectInfo[32];  // name key, then a 16-character title key
    int32_t achieveType;
    int32_t rewardCurrencyType;
    int32_t rewardCurrencyGrade;
    int32_t rewardLevel;
    int32_t rewardCurrencyCount;
    int32_t rewardItemUID;
    int32_t rewardItemCount;
    char rewardExplainMsg[16];
    char messageNickName[16];
    char message[16];
    // Six materials of 16 bytes fill offsets 124 to 219. Changing the number of slots moves both
    // url fields and trips their offset check.
    NEW_COLLECT_ITEM collectItem[6];
    char url_List[128];
    char url_Pop[128];
};
static_assert(sizeof(NEW_COLLECTION_INFO) == 476, "NEW_COLLECTION_INFO is 476 bytes");
static_assert(offsetof(NEW_COLLECTION_INFO, url_List) == 220, "url_List at 220");
static_assert(offsetof(NEW_COLLECTION_INFO, achieveType) == 48, "achieveType at 48");
static_assert(offsetof(NEW_COLLECTION_INFO, collectItem) == 124, "collectItem at 124");

struct TICKET_GROW {
    int32_t iteminfoUID;
    int32_t nsubscriptionDay;
    int32_t nVipGrade;
    int32_t ndailyGiveCoin;
    int32_t nTicketRewardID;
    int32_t nTicketRewardCount;
    char texts[320];
};
static_assert(sizeof(TICKET_GROW) == 344, "TICKET_GROW is 344 bytes");

// New-user daily packages: keyed by the first integer; no table rule reads the rest.
struct NewUserPackageDaily {
    int32_t key;
    uint8_t data[17];
};
static_assert(sizeof(NewUserPackageDaily) == 21, "NewUserPackageDaily is 21 bytes");

struct PackageTicketInfo {
    int32_t PackageItemIndex;
    int32_t PackageOnOff;  // 1 = on sale
    int32_t PackageRewardKey;
    int32_t PackageLimitCount;
};
static_assert(sizeof(PackageTicketInfo) == 16, "PackageTicketInfo is 16 bytes");

// "Data/packticketreward.dat", keyed by day + rewardKey × 100.
struct PackageTicketReward {
    int32_t rewardKey;
    int32_t day;
    int32_t firstItemID;
    // Named after its offset, 12. Its 136 bytes put iconScene at 148 and nameKey at 212.
    uint8_t data12[136];
    char iconScene[64];
    char nameKey[64];
    char infoKey[64];
};
static_assert(sizeof(PackageTicketReward) == 340, "PackageTicketReward is 340 bytes");
static_assert(offsetof(PackageTicketReward, nameKey) == 212, "nameKey at 212");

struct BINGO_COMPLETE_REWARD {
    int32_t groupID;
    int32_t bingoAcheiveCnt;
    int32_t currencyType;
    int32_t currencyValue;
    int32_t rewardStockID[3];  // reward items, 0 or less for none
    int32_t skillUID;
    char message[16];
    char messageNickName[16];
    char rewardPop[64];
};
static_assert(sizeof(BINGO_COMPLETE_REWARD) == 128, "BINGO_COMPLETE_REWARD is 128 bytes");
#pragma pack(pop)

// The index is widened to 64 bits before the multiplication, because an index of 300000 would
// already give 3000000000, more than an int holds. Index 3 with kind 7 gives 30007. Keys stay
// distinct only while attendKind is between 0 and 9999.
template <>
struct DataKeyRule<L45_MULTI_ATTEND_REWARD_INFO> {
    static int key(const L45_MULTI_ATTEND_REWARD_INFO& r) {
        return datafile::compositeKey(static_cast<int64_t>(r.attendIndex) * 10000 + r.attendKind);
    }
};
// Item 512 with grade 3 gives 5123. The grade has one decimal digit of room: grade 10 of item 512
// would give 5130, the key of item 513 with grade 0.
template <>
struct DataKeyRule<TICKET_GROW> {
    static int key(const TICKET_GROW& r) {
        return datafile::compositeKey(static_cast<int64_t>(r.iteminfoUID) * 10 + r.nVipGrade);
    }
};
// Step 2 with index 15 gives 2015, so the rows sort by step and then by index as long as Index
// stays within 0 to 999.
template <>
struct DataKeyRule<EVENT_MACOU_REWARD> {
    static int key(const EVENT_MACOU_REWARD& r) {
        return datafile::compositeKey(static_cast<int64_t>(r.Step) * 1000 + r.Index);
    }
};
// Reward key 4 on day 7 gives 407. A day of 100 or more would run into the keys of the next reward
// key.
template <>
struct DataKeyRule<PackageTicketReward> {
    static int key(const PackageTicketReward& r) {
        return datafile::compositeKey(static_cast<int64_t>(r.rewardKey) * 100 + r.day);
    }
};
// The key is the second field, not the leading groupID, so a map has one entry for a rewardID
// whatever its group.
template <>
struct DataKeyRule<RPS_REWARD> {
    static int key(const RPS_REWARD& r) { return r.rewardID; }
};

// The draw table of one gamble row: hands 0 scissors, 1 rock, 2 paper.
struct RPS_PROBABILITY {
    // With running sums, chances of 30, 50 and 20 are held as 30, 80 and 100, so a draw can stop
    // at the first entry whose sum covers the number drawn.
    struct Entry {
        int32_t hand;
        int32_t value;  // running sum
    };
    int32_t itemStockID;
    int32_t grade;
    int32_t totProb;
    Entry entry[3];
};

// CardSlot counts from 1 and the array from 0, so slot 1 belongs at index 0 and slot 4 at index 3.
// A CardSlot outside 1 to 4 has no place here.
struct DAILY_BONUS_GAME_REWARD_VECTOR_GROUP {
    std::vector<_DAILY_BONUS_GAME_REWARD> slot[4];  // card slots 1-4
};

// The grouped maps hold copies of the rows, not pointers into the flat lists, so a change to one
// is not seen in the other.
struct EventTables {
    std::vector<_ATTEND_REWARD_INFO> attend;
    std::map<int, std::vector<_ATTEND_REWARD_INFO>> attendGroups;
    std::map<int, L45_MULTI_ATTEND_REWARD_INFO> multiAttend;
    std::map<int, COMMON_ATTEND> commonAttend;
    std::map<int, std::map<int, COMMON_ATTEND_DAY>> commonAttendDays;
    std::map<int, std::map<int, TERM_DAILY_EVENT_REWARD_ITEM_INFO>> termEvents;  // kind × 1000 + group
    // A multimap, because several rows may share one key. A lookup needs the whole equal range,
    // not just the first hit.
    std::multimap<int, _TERM_DEAILY_REWARD_PROBABILITY_TABLE> termDraws;
    std::map<int, _DAILY_BONUS_GAME> bonusGameSets;
    std::vector<_DAILY_BONUS_GAME_REWARD> bonusGameRewardRows;
    std::map<int, DAILY_BONUS_GAME_REWARD_VECTOR_GROUP> bonusGameRewards;
    std::map<int, _DAILY_BONUS_GAME_ADD_CHANCE> bonusGameAddChance;
    std::vector<RPS_WIN_LOSE_DATA> rpsData;
    std::vector<RPS_PROBABILITY> rpsDraws;
    std::map<int, RPS_REWARD> rpsRewards;
    std::map<int, _EVENT_CRANE_SPACIAL_PULLOUT> cranePullOut;
    // Starts at zero so that the weights of cranePullOut can be summed into it; it has to be
    // brought up to date whenever those rows change.
    int32_t cranePullOutTotal = 0;
    std::map<int, EVENT_MACOU_REWARD> macouRewards;
    std::multimap<int, _EVENT_RESELL_CARD> resellCards;
    std::multimap<int, _EVENT_RESELL_SKILL> resellSkills;
    std::map<int, NEW_COLLECTION_INFO> collections;
    std::map<int, TICKET_GROW> ticketGrow;
    std::map<int, NewUserPackageDaily> newUserPackages;
    std::map<int, PackageTicketInfo> packageTickets;
    std::map<int, PackageTicketReward> packageTicketRewards;
    std::map<int, std::vector<BINGO_COMPLETE_REWARD>> bingoRewards;
    std::vector<BINGO_COMPLETE_REWARD> bingoRewardRows;
};
