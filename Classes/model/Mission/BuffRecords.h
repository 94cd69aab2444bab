#pragma once
// The account-buff records: the owned buff as the server sends it (MY_BUFF_INFO, 44 bytes), one
// change of it (BUFF_UPDATE_INFO, 48 bytes), both packed and little-endian, and the owned buff as
// the buff manager keeps it (BUFF_SYSTEM_INFO, copied by value).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct MY_BUFF_INFO {
    int64_t uid;  // the server's id of the owned buff, not kept
    int32_t BuffCD;
    int64_t StartDate;   // server seconds
    int64_t ExpireDate;  // server seconds
    int32_t RemainCount;
    int64_t LastRewardDate;
    int32_t FurniturePassive;  // granting family-home furniture, 0 for none
};

struct BUFF_UPDATE_INFO {
    int32_t UpdateReson;  // 4: an extension was bought
    MY_BUFF_INFO BuffInfo;
};
#pragma pack(pop)
static_assert(sizeof(MY_BUFF_INFO) == 44, "MY_BUFF_INFO is 44 bytes");
static_assert(offsetof(MY_BUFF_INFO, ExpireDate) == 20, "MY_BUFF_INFO.ExpireDate sits at 20");
static_assert(offsetof(MY_BUFF_INFO, FurniturePassive) == 40, "MY_BUFF_INFO.FurniturePassive sits at 40");
static_assert(sizeof(BUFF_UPDATE_INFO) == 48, "BUFF_UPDATE_INFO is 48 bytes");

// Display states of an owned buff. Applied buffs give their effect; locked ones are owned but
// not applied; ending ones have fewer whole days left than client option 231.
enum eBUFF_STATE {
    BUFF_STATE_ACTIVE = 0,
    BUFF_STATE_ACTIVE_ENDING = 1,
    BUFF_STATE_ACTIVE_ENDING_BUYABLE = 2,
    BUFF_STATE_LOCKED = 3,
    BUFF_STATE_LOCKED_ENDING = 4,
    BUFF_STATE_LOCKED_ENDING_BUYABLE = 5,
    BUFF_STATE_RESERVED = 6,  // never assigned here; kept through every recomputation
    BUFF_STATE_EXPIRED = 7,
    BUFF_STATE_EXPIRED_BUYABLE = 8,
};

struct BUFF_SYSTEM_INFO {
    int32_t BuffCD = 0;
    int32_t BuffState = BUFF_STATE_ACTIVE;
    int32_t RemainCount = 0;
    int64_t StartDate = 0;
    int64_t ExpireDate = 0;
    int64_t LastRewardDate = 0;
    int32_t FurniturePassive = 0;
};
