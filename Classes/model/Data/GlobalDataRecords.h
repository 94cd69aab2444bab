#pragma once
// Records of the global data tables (options, seeds, groups, calendars).
#include <cstdint>

#include "DataFileLoader.h"
#include "OptionGroupCodes.h"

enum eSEED_TYPE {
    SEED_MIAMI = 0,
    SEED_MACAU = 1,
    SEED_LASVEGAS = 2,
    SEED_EASY = 3,
    SEED_PK_VIP = 4,
    SEED_PK_VVIP = 5,
    SEED_CHAMPION = 6,
    SEED_MAX = 7,
};

enum eOPTION_GROUP {
    OG_NONE = 0, OG_FAMILY, OG_OBSERVER, OG_DECK, OG_SKILL, OG_RP_MATCHING, OG_STORE, OG_MAP,
    OG_PLAY_WIN_MULTI_BANKRUPT, OG_PLAY_WIN_MULTI, OG_LOSE_CONSECUTIVE, OG_QUIESCENCE_GRADE,
    OG_USER_GROUP_CONTENTS, OG_CHAMPION, OG_MAX,
};
constexpr int OPTION_CODE_NONE = 0;
constexpr int OptionGroupDefineCount = 142;

enum eCONWIN_STATE { eCONWIN_NOT_USED = 0, eCONWIN_SINGLE_ONLY = 1, eCONWIN_INJECT_TEAM = 2 };

#pragma pack(push, 1)
struct stSEED_CFG {
    int32_t iSeedRatio;      // money scale, percent
    int32_t iStructRatio;    // construction/sale/take-over price scale, percent
    int32_t iTollRatio;      // toll scale, percent
    int32_t iGameDealRatio;  // game charge rate, percent
    int64_t limitsSeedMoney; // percent of option 0 in the file, an amount after loading
};
static_assert(sizeof(stSEED_CFG) == 24, "stSEED_CFG is 24 bytes");

struct stOption_Group {
    int16_t option_group;
    int16_t option_code;
    int64_t option_value;
    // In 64 bits: a group above 21,474 gives a key past the int range, which no table holds.
    static int64_t GetKey(int group, int code) { return static_cast<int64_t>(group) * 100000 + code; }
};
static_assert(sizeof(stOption_Group) == 12, "stOption_Group is 12 bytes");

struct CONWIN_MODE_DATE {
    int32_t iGroup;
    int32_t iState;
    int32_t iStartHour;
    int32_t iStartMin;
    int32_t iEndHour;
    int32_t iEndMin;
    int32_t iMap[5];    // -1: empty slot
    int32_t iEvent[6];  // reward values
};
static_assert(sizeof(CONWIN_MODE_DATE) == 68, "CONWIN_MODE_DATE is 68 bytes");

struct AUTO_MATCH_DATE {
    int32_t iGroup;
    int32_t iStartHour;  // -1: the entry is off
    int32_t iStartMin;
    int32_t iEndHour;
    int32_t iEndMin;
};
static_assert(sizeof(AUTO_MATCH_DATE) == 20, "AUTO_MATCH_DATE is 20 bytes");

struct BONUS_PENALTY_TIME {
    int32_t iGroup;
    int32_t iStartHour;
    int32_t iStartMin;
    int32_t iEndHour;
    int32_t iEndMin;
};
static_assert(sizeof(BONUS_PENALTY_TIME) == 20, "BONUS_PENALTY_TIME is 20 bytes");

struct AUTO_MATCH_CLASS_RATE {
    int32_t iSeedType;
    int32_t iRankRate;
};
static_assert(sizeof(AUTO_MATCH_CLASS_RATE) == 8, "AUTO_MATCH_CLASS_RATE is 8 bytes");

struct AUTO_MATCH_CLASS_ENTER_COST {
    int32_t iSeedType;
    int32_t iAllClass;
    int32_t iStockID;
    int32_t iTicketUseOnOff;
    int32_t iCloverUseOnOff;
};
static_assert(sizeof(AUTO_MATCH_CLASS_ENTER_COST) == 20, "AUTO_MATCH_CLASS_ENTER_COST is 20 bytes");

// A server-forced option value.
struct _OPTION_DATA {
    int32_t iOptionIndex;
    int32_t iOptionValue;
};
static_assert(sizeof(_OPTION_DATA) == 8, "_OPTION_DATA is 8 bytes");
#pragma pack(pop)

template <>
struct DataKeyRule<stOption_Group> {
    static int64_t key(const stOption_Group& r) { return stOption_Group::GetKey(r.option_group, r.option_code); }
};
