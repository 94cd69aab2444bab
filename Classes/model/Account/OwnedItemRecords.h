#pragma once
// The owned-item records as the game server sends them in its list and update messages.
// Little-endian, packed; copied in and out whole.
#include <cstdint>

#include "AccountRecords.h"
#include "PlayerRecords.h"

#pragma pack(push, 1)

struct _CUBE_INFO {
    int64_t cubeUID;
    int64_t createDate;
    int64_t completeTime;
    int32_t cubeStockID;
    int32_t rewardTableIndex;
    int32_t slotNum;  // opening slot 0-3; -1 while it waits in the inventory
    int64_t openTime;
};
static_assert(sizeof(_CUBE_INFO) == 44, "_CUBE_INFO is 44 bytes");

struct _EVENT_INFO_CL {
    int64_t EVENT_SEQ;
    char TITLE[61];
    char CONTENT[257];
    char NICKNAME[65];
    int32_t PROMOTION;
    int32_t KIND;
    int32_t STATE;
    int32_t MARKET;
    int32_t CONDITION[8];
    int32_t REWARD_ITEM[10];
    int32_t CURRENCY_TYPE;
    int64_t CURRENCY_VALUE;
    int64_t START_DATETIME;
    int64_t END_DATETIME;
    int32_t REWARD_AFTER_EVENT_END;
    int32_t CONDITION2[8];
    int32_t CONDITION_OPTION[8];
    int32_t CONDITION_KIND;
    int32_t DISPLAY_ONLY;
    int32_t LimitLevel;
    int64_t BeforeEventSEQ;
    int32_t Mission;
    int32_t ISQUIESCENCE;
    int32_t REWARD_KIND;
    int32_t REWARD_OPTION[10];
    int32_t SUB_EVENT_SEQ;
};
static_assert(sizeof(_EVENT_INFO_CL) == 651, "_EVENT_INFO_CL is 651 bytes");
static_assert(offsetof(_EVENT_INFO_CL, PROMOTION) == 391, "PROMOTION at 391");
static_assert(offsetof(_EVENT_INFO_CL, CURRENCY_VALUE) == 483, "CURRENCY_VALUE at 483");
static_assert(offsetof(_EVENT_INFO_CL, BeforeEventSEQ) == 587, "BeforeEventSEQ at 587");

struct TERM_EVENT_INFO {
    int64_t eventSeq;
    int32_t eventKind;
    int32_t rewardGroup;
    int32_t joinCount;
    int64_t resetDate;
    int64_t lastJoinDate;
    int32_t termCount;
};
static_assert(sizeof(TERM_EVENT_INFO) == 40, "TERM_EVENT_INFO is 40 bytes");

struct _EVENT_USER_INFO_CL {
    int64_t uID;
    int64_t EVENT_SEQ;
    int32_t PROMOTION;
    int32_t KIND;
    int32_t CONDITION[8];
    int32_t ACCOMPLISH[8];
    int32_t CONDITION2[8];
    int32_t CONDITION_OPTION[8];
    int32_t CURRENT_REWARD_COUNT;
    int32_t MAX_REWARD_COUNT;
    int32_t Mission;  // the mission code
    int32_t REWARD_KIND;
    int32_t REWARD_OPTION[10];
};
static_assert(sizeof(_EVENT_USER_INFO_CL) == 208, "_EVENT_USER_INFO_CL is 208 bytes");
static_assert(offsetof(_EVENT_USER_INFO_CL, REWARD_KIND) == 164, "REWARD_KIND at 164");

struct _EVENT_STORE_INFO {
    int64_t eventStoreSeq;
    int32_t iteminfoUID;
    int32_t displayOrder;
    int32_t flag_HOT;
    int32_t flag_NEW;
    int32_t sellPriceValue;
    int64_t durationValue;
    int32_t sellPriceRate;
    int32_t rewardItemInfoUID[10];  // item ids or lucky-item skill ids; <= 0 none
    int64_t start_DateTime;
    int64_t end_DateTime;
    int32_t changeItemInfoUID;  // the item shown in place of the sold one; 0 none
    int32_t onetime;
    int32_t reward_kind;
    int32_t reward_option[10];
    int32_t limitSellMaxCount;
    int32_t limitSellCount;
    int32_t checkBroadcastCount;
    char broadcastStrIndex[17];
    int32_t rewardItemCount[10];
    int32_t ProductType;  // 3 hidden-index product; -1, -2 need a package ticket row
    int32_t EventStoreDataUID;
    int32_t buyLimit;  // < 1 unlimited
    int32_t FreeBuyTime;
    int64_t BuyResetCycleDate;
    int32_t HiddenIDX;  // -1 none
};
static_assert(sizeof(_EVENT_STORE_INFO) == 245, "_EVENT_STORE_INFO is 245 bytes");
static_assert(offsetof(_EVENT_STORE_INFO, start_DateTime) == 80, "start_DateTime at 80");
static_assert(offsetof(_EVENT_STORE_INFO, broadcastStrIndex) == 160, "broadcastStrIndex at 160");
static_assert(offsetof(_EVENT_STORE_INFO, ProductType) == 217, "ProductType at 217");
static_assert(offsetof(_EVENT_STORE_INFO, HiddenIDX) == 241, "HiddenIDX at 241");

struct EVENT_STORE_BUY_COUNT {
    int64_t eventStoreSeq;
    int32_t RewardCount;
    int32_t BuyCount;
    int64_t NextFreeBuyTime;
    int64_t NextBuyTime;
};
static_assert(sizeof(EVENT_STORE_BUY_COUNT) == 32, "EVENT_STORE_BUY_COUNT is 32 bytes");

// A mileage-store buy count; only entries with a seq above 0 are kept.
struct BUY_ITEM_FOR_STORETYPE {
    int32_t iStoreType;
    int64_t seq;
    int32_t iRewardCount;
    int32_t iBuyCount;
};
static_assert(sizeof(BUY_ITEM_FOR_STORETYPE) == 20, "BUY_ITEM_FOR_STORETYPE is 20 bytes");

// A period item's new expiry and use count: item type 2 a card, 42 a lucky item.
struct ExpirePeriodItem {
    int32_t itemType;
    int64_t ownedUID;
    int64_t expireTime;  // seconds
    int32_t useCount;
};
static_assert(sizeof(ExpirePeriodItem) == 24, "ExpirePeriodItem is 24 bytes");

struct SELECT_CUBE_REWARD_INFO {
    int32_t Position;
    int32_t ItemInfoUID;
};
static_assert(sizeof(SELECT_CUBE_REWARD_INFO) == 8, "SELECT_CUBE_REWARD_INFO is 8 bytes");

// An event's card buff for a period: cards of STOCKUID and GRADE without an item buff take it.
struct _EVENT_ITEM_BUFF_INFO {
    int64_t UID;  // the key
    int32_t STOCKUID;
    int32_t GRADE;
    int32_t BUFFUID;
    int32_t USABLESEC;
    int64_t START_DATETIME;
    int64_t END_DATETIME;
    int32_t version;
};
static_assert(sizeof(_EVENT_ITEM_BUFF_INFO) == 44, "_EVENT_ITEM_BUFF_INFO is 44 bytes");
typedef _EVENT_ITEM_BUFF_INFO EVENT_ITEM_BUFF_INFO;

#pragma pack(pop)

// A marker on a card or lucky-item face.
struct stCoverOptionInfo {
    int32_t kind;
    int32_t value;
};
