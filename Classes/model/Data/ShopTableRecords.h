/*
 * Describes shop data twice: as packed records that mirror the bytes of file rows, and as the
 * in-memory tables that hold them. The records are packed to one byte and their sizes, with some
 * offsets, are checked at compile time, because a shifted field would make every later field read
 * the wrong bytes. DataKeyRule specialisations work out the int key for records that need their
 * own rule. The group types put rows beside a running total, and ShopTables gathers rows and
 * groups in one place; nothing here keeps the two in step, so whoever reloads rows must rebuild
 * their groups.
 */
#pragma once
// Records of the cube, random box, store and shop tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "DataFileLoader.h"

// Sets the length of ShopTables::mileageOption.
constexpr int kMileageOptionCount = 7;

#pragma pack(push, 1)
// Eight ints take 32 bytes and eight 30-byte texts take 240, which puts cubeTextBubble at 272 and
// the end at 288. The texts are fixed arrays, so a full one has no room for a closing zero and
// should be read with its size as the limit.
struct _CUBE_DATA_INFO {
    int32_t cubeID;
    int32_t cubeStockId;
    int32_t directOpenTime;
    int32_t directOpenDia;
    int32_t rewardMysticPowder;
    int32_t useMysticPowder;
    int32_t blind;
    int32_t cubeRewardType;  // 0 … 28
    char cubuProgressStauts1[30];
    char cubuProgressStauts2[30];
    char cubuProgressStauts3[30];
    char cubeOpenFile[30];
    char cubeOpenNow[30];
    char cubeOpenTouch[30];
    char cubeOpenBomb[30];
    char cubeSound[30];
    char cubeTextBubble[16];
};
// Adding, removing or resizing a field stops the build here instead of misreading the rows at run
// time.
static_assert(sizeof(_CUBE_DATA_INFO) == 288, "_CUBE_DATA_INFO is 288 bytes");
static_assert(offsetof(_CUBE_DATA_INFO, cubeTextBubble) == 272, "cubeTextBubble at 272");
typedef _CUBE_DATA_INFO CUBE_DATA_INFO;

struct _CUBE_TIME_INFO {
    int32_t Index;
    int32_t cubuIndex;
    int32_t openTime;
    int32_t rewardGropuIndex;
    int32_t BonusFlag;
    int32_t rewardCount;
    int32_t rewardSelectCount;
    int32_t percent;
};
static_assert(sizeof(_CUBE_TIME_INFO) == 32, "_CUBE_TIME_INFO is 32 bytes");
typedef _CUBE_TIME_INFO CUBE_TIME_INFO;

// Same size as _CUBE_REWARD_INFO but with the fields in another order: the fourth and fifth ints
// differ in name and the second is order, not randomIndex. The size check cannot tell the two
// apart, so the type has to be chosen with care.
struct CubeRewardInfo {
    int32_t groupId;
    int32_t order;
    int32_t stockID;
    int32_t luckyItemID;
    int32_t rate;
};
static_assert(sizeof(CubeRewardInfo) == 20, "CubeRewardInfo is 20 bytes");

// The older cube reward layout.
struct _CUBE_REWARD_INFO {
    int32_t rewardGropuIndex;
    int32_t randomIndex;
    int32_t stockID;
    int32_t skillstroreID;
    int32_t percent;
};
static_assert(sizeof(_CUBE_REWARD_INFO) == 20, "_CUBE_REWARD_INFO is 20 bytes");
typedef _CUBE_REWARD_INFO CUBE_REWARD_INFO;

struct _BOX_TYPE_INFO {
    int32_t boxType;
    char multiSceneName[64];
    char effectName[64];
};
static_assert(sizeof(_BOX_TYPE_INFO) == 132, "_BOX_TYPE_INFO is 132 bytes");
typedef _BOX_TYPE_INFO BOX_TYPE_INFO;

struct RANDOM_BOX_INFO {
    int32_t rateValue;
    int32_t skillStoreIndex;
    int32_t itemInfoUID;
};
static_assert(sizeof(RANDOM_BOX_INFO) == 12, "RANDOM_BOX_INFO is 12 bytes");

// "Data/MileageStore.dat"; the sale times are 14-digit date-times in the file.
struct stMILEAGE_STORE {
    int32_t StoreID;
    // These two single bytes put ItemID at offset 6 and leave the wider fields after it unaligned.
    // Copy a field out rather than binding a pointer or reference to it.
    uint8_t bActive;
    uint8_t ItemType;
    int32_t ItemID;
    int32_t CurrencyType;
    int64_t CurrencyValue;
    int32_t LimitCount;
    // Fourteen digits do not fit in 32 bits, hence the 64-bit fields.
    int64_t SellFromDT;
    int64_t SellToDT;
    uint8_t isEvent;
    int32_t iTabKind;
    int32_t DisplayOrder;
    int32_t iDisplayItem;
    int32_t iGradeType;
    char SellMessage[64];
};
static_assert(sizeof(stMILEAGE_STORE) == 123, "stMILEAGE_STORE is 123 bytes");
// Guards the spot after the single-byte isEvent at 42, where ordinary alignment would insert
// padding.
static_assert(offsetof(stMILEAGE_STORE, iTabKind) == 43, "iTabKind at 43");

struct _PIECE_INFO {
    int32_t pieceID;
    char Title[16];
    int32_t pieceType;
    int32_t displayItem;
    int32_t grade;
    int32_t randomGroup;
    char holoGramSprite[16];
    int32_t eventType;
    // Holds bytes 56 to 59. Removing it would move startmin and everything behind it.
    int32_t unused56;
    int32_t startmin;
    int32_t endHours;
    int32_t endmin;
    int32_t eventStockID;
    int32_t stockID;
    int32_t stockLuickyItemID;
    char strTitle[16];
    char strMessage[16];
    int32_t nDisplayOrder;
};
static_assert(sizeof(_PIECE_INFO) == 120, "_PIECE_INFO is 120 bytes");
static_assert(offsetof(_PIECE_INFO, strTitle) == 84, "strTitle at 84");
typedef _PIECE_INFO PIECE_INFO;

// One item a piece-store product gives; present when iStore_Item_StockID > 0.
struct STORE_ITEM_INFO {
    int32_t iStore_Item_UID;        // a character card's item id; < 1 when not a card
    int32_t iStore_Item_Grade;      // that card's grade
    int32_t iStore_Item_StockID;    // 1-9999 a lucky-item store index, from 10000 an item id
    int32_t iStore_Item_HelpIndex;  // 1: a guide button in the buy popup
    char iStore_Item_Help[16];
};
static_assert(sizeof(STORE_ITEM_INFO) == 32, "STORE_ITEM_INFO is 32 bytes");

// Part of the file layout: six items of 32 bytes fill 48 to 240, so another count would move
// cStore_Spr and break the checks below.
constexpr int kPieceStoreItemCount = 6;

struct _NEW_PIECE_STORE {
    int32_t CONSISTENCY_KEY;
    int32_t iStore_Index;
    int32_t iStore_Category;
    int32_t iStore_SideMenu;
    char cStore_Name[16];
    char cStore_Desc[16];
    STORE_ITEM_INFO items[kPieceStoreItemCount];
    char cStore_Spr[64];
    // Starts at 304, right after the 64 bytes of cStore_Spr, and as a 64-bit value ends at 312.
    int64_t iStore_Price;
    int32_t iStore_Type;
    int32_t nDisplayOrder;
    char iStore_Guide_index[128];
    char cStore_Guide_Spr[64];
};
static_assert(sizeof(_NEW_PIECE_STORE) == 512, "_NEW_PIECE_STORE is 512 bytes");
static_assert(offsetof(_NEW_PIECE_STORE, items) == 48, "items at 48");
static_assert(offsetof(_NEW_PIECE_STORE, cStore_Spr) == 240, "cStore_Spr at 240");
static_assert(offsetof(_NEW_PIECE_STORE, iStore_Price) == 304, "iStore_Price at 304");
typedef _NEW_PIECE_STORE NEW_PIECE_STORE;

struct _SHOP_PACKAGE {
    int32_t iStoreIndex;
    int32_t iHiddenShopIndex;
    int32_t iEventStoreDataUID;
    int32_t iState;
};
static_assert(sizeof(_SHOP_PACKAGE) == 16, "_SHOP_PACKAGE is 16 bytes");
typedef _SHOP_PACKAGE stSHOP_PACKAGE;

struct _stHIDDEN_SHOP {
    int32_t HiddenShopID;
    int32_t EffectiveTime;
    char BackSpriteName[64];
    char BackMultiSceneName[64];
};
static_assert(sizeof(_stHIDDEN_SHOP) == 136, "_stHIDDEN_SHOP is 136 bytes");
typedef _stHIDDEN_SHOP stHIDDEN_SHOP;

struct INSTANT_PRICE_INFO {
    int32_t SeedType;
    int32_t IsDualControl;
    int32_t DoubleUID;
    int32_t WithdrawUID;
    int32_t OddEvenUID;
    int32_t RandomChanceCardNo;
    int32_t RebuyRandomChanceCardNo;
    int32_t AngelChanceCardNo;
};
static_assert(sizeof(INSTANT_PRICE_INFO) == 32, "INSTANT_PRICE_INFO is 32 bytes");
#pragma pack(pop)

template <>
struct DataKeyRule<_SHOP_PACKAGE> {
    // Moves the keys into a range of their own: store index 15 becomes 200000015. The sum is made
    // in 64 bits, so it cannot overflow before compositeKey takes it. Lookups in shopPackages must
    // add the same offset.
    static int key(const _SHOP_PACKAGE& r) { return datafile::compositeKey(static_cast<int64_t>(r.iStoreIndex) + 200000000); }
};
template <>
struct DataKeyRule<_NEW_PIECE_STORE> {
    // The key is the second field, not the CONSISTENCY_KEY that opens the record.
    static int key(const _NEW_PIECE_STORE& r) { return r.iStore_Index; }
};
template <>
struct DataKeyRule<INSTANT_PRICE_INFO> {
    static int key(const INSTANT_PRICE_INFO& r) {
        // SeedType 5 with IsDualControl 1 gives 501. The last two digits belong to IsDualControl,
        // so values from 0 to 99 keep the keys distinct.
        return datafile::compositeKey(static_cast<int64_t>(r.SeedType) * 100 + r.IsDualControl);
    }
};

// Lives in memory only and sits outside the packing, since it owns a vector. The zero defaults let
// a group created by its first row start adding at once.
struct CUBE_TIME_PER {
    int32_t totalPercent = 0;
    int32_t bonusPercent = 0;
    std::vector<_CUBE_TIME_INFO> cubeTimeVector;
};

struct CUBE_REWARD_PER {
    int32_t totalPercent = 0;
    std::vector<_CUBE_REWARD_INFO> cubeRewardVector;
};

// Has no default values, so a plain local variable starts with undefined contents; fill every
// field or use braces.
struct LIMIT_BUY_ITEM {
    int32_t uid;
    int32_t iteminfoUID;
    int32_t limitedCount;
};

// Rows are stored by value in both the flat vectors and the groups, so editing cubeTimes leaves
// cubeTimeGroups unchanged.
struct ShopTables {
    std::map<int, _CUBE_DATA_INFO> cubes;
    std::vector<_CUBE_TIME_INFO> cubeTimes;
    std::map<int, CUBE_TIME_PER> cubeTimeGroups;
    std::vector<CubeRewardInfo> cubeRewardRows;
    std::map<int, std::vector<CubeRewardInfo>> cubeRewardGroups;
    std::vector<_CUBE_REWARD_INFO> oldCubeRewardRows;
    std::map<int, CUBE_REWARD_PER> oldCubeRewardGroups;
    std::map<int, _BOX_TYPE_INFO> boxTypes;
    std::map<int, std::vector<RANDOM_BOX_INFO>> randomBoxes;
    std::vector<int32_t> randomBoxTotals;
    // Same types as the live pair above, so boxes and totals can be copied or swapped across
    // directly. Move both together, or the totals will belong to other boxes.
    std::map<int, std::vector<RANDOM_BOX_INFO>> savedRandomBoxes;
    std::vector<int32_t> savedRandomBoxTotals;
    std::map<int, stMILEAGE_STORE> mileageStore;
    int32_t mileageOption[kMileageOptionCount] = {};
    // Nine values, indexed 0 to 8. The sums in the next field are stored separately and must be
    // worked out again when one of these changes.
    int32_t mileageGradeDiff[9] = {};
    int32_t mileageGradeDiffSum[2] = {};  // values 3-5, values 6-8
    std::map<int, _PIECE_INFO> pieces;
    std::map<int, _NEW_PIECE_STORE> pieceStore;
    std::map<int, _SHOP_PACKAGE> shopPackages;
    std::map<int, _stHIDDEN_SHOP> hiddenShops;
    std::map<int, INSTANT_PRICE_INFO> instantPrices;
    std::map<int, LIMIT_BUY_ITEM> dailyLimitBuy;
};
