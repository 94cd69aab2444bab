/*
 * Lays out the byte-packed rows of the reward, achievement and period-item tables and collects
 * them in RewardTables. Tables with a set number of rows are zero-filled arrays, those of open
 * length are vectors, and albums and period items are maps whose int keys come from the
 * DataKeyRule specialisations. Size and offset asserts fix the layouts, so a field change that
 * alters a record's length stops the build.
 */
#pragma once
// Records of the reward, achievement and period-item tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "DataFileLoader.h"

// Array lengths in RewardTables: valid row indexes are 0 to 5 here and 0 to 12 for the all-rank
// tables.
constexpr int kPlayRewardRows = 6;
constexpr int kAllRankRewardRows = 13;

#pragma pack(push, 1)
struct PLAY_REWARD_INFO {
    int32_t minPlay;
    int32_t maxPlay;
    int32_t minMoney;
    int32_t maxMoney;
    char nickName_Index[16];
    char message_Index_Basic[16];
    int32_t boxType_Basic;
};
static_assert(sizeof(PLAY_REWARD_INFO) == 52, "PLAY_REWARD_INFO is 52 bytes");

struct RANK_REWARD_INFO {
    int32_t minFriend;
    int32_t maxFriend;
    int32_t minRewardRank;
    int32_t minRewardRank_Rate;
    // Four int32_t fields come before it, so it starts at byte 16.
    int64_t firstItemLimitScore;
    char fileName_First_UP[64];
    char fileName_First_DOWN[64];
    int32_t otherItemUID;
    char nickName_Index[16];
    char message_Index_First_Item[16];
    char message_Index_First_Gold[16];
    char message_Index_Other[16];
    char message_Index_Basic[16];
    int32_t boxType_First;
    int32_t boxType_Other;
    int32_t boxType_Basic;
};
static_assert(sizeof(RANK_REWARD_INFO) == 248, "RANK_REWARD_INFO is 248 bytes");
static_assert(offsetof(RANK_REWARD_INFO, otherItemUID) == 152, "otherItemUID at 152");

struct _ALLRANK_REWARD_INFO {
    int32_t minRank;
    int32_t maxRank;
    int32_t currencyType;
    int32_t currencyValue;
    int32_t itemInfoUID1;
    int32_t itemInfoUID2;
    char nickName_Index[16];
    char message_Index_Basic[16];
    int32_t boxType_Basic;
    char emblem[16];
};
static_assert(sizeof(_ALLRANK_REWARD_INFO) == 76, "_ALLRANK_REWARD_INFO is 76 bytes");
typedef _ALLRANK_REWARD_INFO ALLRANK_REWARD_INFO;

struct NEWPLAYER_REWARD_INFO {
    int32_t userType;
    int32_t currencyType;
    int32_t currencyValue;
    int32_t itemInfoUID1;
    int32_t itemInfoUID2;
    int32_t skillStoreIndex;
    char nickName_Index[16];
    char message_Index_Play[16];
    char message_Index_Basic[16];
    int32_t boxType_Basic;
};
static_assert(sizeof(NEWPLAYER_REWARD_INFO) == 76, "NEWPLAYER_REWARD_INFO is 76 bytes");

struct RETURN_RECOMMENDER_REWARD {
    int32_t currencyType;
    int32_t currencyValue;
    int32_t itemInfoUID;
    int32_t SkillStoreIndex;
    char message_Index_Basic[16];
    int32_t boxType_Basic;
    // Thirty bytes, not a multiple of four, so message_Index_Item starts at byte 66; without
    // packing the record would also be padded from 82 to 84 bytes.
    char multiscenename[30];
    char message_Index_Item[16];
};
static_assert(sizeof(RETURN_RECOMMENDER_REWARD) == 82, "RETURN_RECOMMENDER_REWARD is 82 bytes");
static_assert(offsetof(RETURN_RECOMMENDER_REWARD, message_Index_Item) == 66, "message_Index_Item at 66");

struct FIRST_FACEBOOK_LOGIN_REWARD {
    int32_t ncurrencyType;
    int32_t ncurrencyValue;
    // Keeps nickName_Index at byte 20; removing it would shift the texts and the mailbox type.
    uint8_t unused8[12];
    char nickName_Index[16];
    char message_Index[16];
    int32_t nMailboxtype;
};
static_assert(sizeof(FIRST_FACEBOOK_LOGIN_REWARD) == 56, "FIRST_FACEBOOK_LOGIN_REWARD is 56 bytes");

struct REWARD_GAME_RESULT {
    int32_t rewardItem;
    int32_t probability;
    // The odd length makes the record 33 bytes; unpacked it would be 36, and each row after the
    // first would be read from the wrong place.
    char mailContent[25];
};
static_assert(sizeof(REWARD_GAME_RESULT) == 33, "REWARD_GAME_RESULT is 33 bytes");

struct ALBUM_REWARD_INFO {
    int32_t albumNum;
    int32_t card[8];
    int32_t rewardCoin;
    int32_t rewardGold;
    int32_t rewardCardPack;
    int32_t rewardSkill;
    int32_t rewardCube;
    int32_t onoffFlag;
    char albumName[16];
    int32_t eventflag;
    char nickName_Index[16];
    char message_Index_Item[16];
    int32_t rewardType;
};
static_assert(sizeof(ALBUM_REWARD_INFO) == 116, "ALBUM_REWARD_INFO is 116 bytes");
// Seven fields and the name precede it: 4 + 32 + 6 × 4 + 16 = 76.
static_assert(offsetof(ALBUM_REWARD_INFO, eventflag) == 76, "eventflag at 76");

struct ACHIEVEMENT_INFO {
    int32_t kind;
    int32_t count;
    int32_t point;
    char isoKey[64];
    char aosKey[64];
    char action[64];
};
static_assert(sizeof(ACHIEVEMENT_INFO) == 204, "ACHIEVEMENT_INFO is 204 bytes");

struct DAILY_GOLD_REWARD {
    int32_t Index;
    int32_t Min;
    int32_t Max;
    int32_t Rate;
    char Resource[64];
};
static_assert(sizeof(DAILY_GOLD_REWARD) == 80, "DAILY_GOLD_REWARD is 80 bytes");

struct SERVER_CHECK_REWARD_INFO {
    int32_t nStockNum;
    int32_t nStockNum2;
    int32_t nStockNum3;
    char strNotice[16];
    int32_t nActvation;
};
static_assert(sizeof(SERVER_CHECK_REWARD_INFO) == 32, "SERVER_CHECK_REWARD_INFO is 32 bytes");

// "Data/PeriodItem.dat"; the times are 14-digit date-times in the file, epoch seconds in memory.
struct stPERIOD_ITEM {
    int32_t stockID;
    uint8_t grade;
    uint8_t PeriodType;
    // Needs 64 bits for the file form, as a 14-digit number such as 20300101000000 is far beyond
    // int32_t. Because the same field later holds epoch seconds, it must be converted exactly
    // once, and before it is compared with a clock time.
    int64_t ActiveFromDT;
    int64_t ActiveToDT;
    int32_t UseDay;
    int32_t UseCount;
    uint8_t bEnchant;
    int32_t RewardStockID;
};
static_assert(sizeof(stPERIOD_ITEM) == 35, "stPERIOD_ITEM is 35 bytes");
// The one-byte bEnchant at 30 pushes this field to the odd offset 31.
static_assert(offsetof(stPERIOD_ITEM, RewardStockID) == 31, "RewardStockID at 31");

struct RESELLING_PRICE {
    int32_t basePrice[6];
    int32_t stepPrice[6];
};
static_assert(sizeof(RESELLING_PRICE) == 48, "RESELLING_PRICE is 48 bytes");

// Has no size assert, unlike the records above.
struct PK_RANDOM_REWARD_INFO {
    int32_t seedType;
    int32_t itemInfoUID;
    int32_t rewardRate;
};
#pragma pack(pop)

// Stock 1205 with grade 3 gives 12053. The grade has one decimal digit, so it must stay in 0 to 9:
// grade 10 would give 12060, the key of stock 1206 with grade 0. The product is formed in 64 bits
// so that a large stockID cannot overflow before compositeKey receives it.
template <>
struct DataKeyRule<stPERIOD_ITEM> {
    static int key(const stPERIOD_ITEM& r) { return datafile::compositeKey(static_cast<int64_t>(r.stockID) * 10 + r.grade); }
};
// A single column is already an int, so no compositeKey is needed.
template <>
struct DataKeyRule<ALBUM_REWARD_INFO> {
    static int key(const ALBUM_REWARD_INFO& r) { return r.albumNum; }
};

struct RewardTables {
    // Before loading, the six rows exist with zeros, so an empty table cannot be told by its size,
    // as it can with the vectors.
    PLAY_REWARD_INFO playRewards[kPlayRewardRows] = {};
    std::vector<RANK_REWARD_INFO> rankRewards;
    // Same record type and row count as allRankRewards, so the compiler will not notice if the two
    // are mixed up.
    ALLRANK_REWARD_INFO allRankRewardsPro[kAllRankRewardRows] = {};
    ALLRANK_REWARD_INFO allRankRewards[kAllRankRewardRows] = {};
    std::vector<NEWPLAYER_REWARD_INFO> newPlayerRewards;
    RETURN_RECOMMENDER_REWARD returnRecommender = {};
    FIRST_FACEBOOK_LOGIN_REWARD firstSocialLogin = {};
    std::vector<REWARD_GAME_RESULT> rewardGameResults;
    std::map<int, ALBUM_REWARD_INFO> albums;
    std::vector<ACHIEVEMENT_INFO> achievements;
    std::vector<DAILY_GOLD_REWARD> dailyGold;
    // Stored apart from dailyGold; emptying or refilling that vector does not change it, so both
    // have to be reset together.
    int32_t dailyGoldTotal = 0;
    std::vector<SERVER_CHECK_REWARD_INFO> serverCheck;
    // Keyed by stock and grade combined, so a search by stockID alone finds the wrong row or none.
    std::map<int, stPERIOD_ITEM> periodItems;
    RESELLING_PRICE reselling = {};
    std::vector<PK_RANDOM_REWARD_INFO> pkWinnerRewards;  // no loader: stays empty
};
