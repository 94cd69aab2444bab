#pragma once
// The family records of the lobby's family messages.
#include <cstddef>
#include <cstdint>

#include "model/Data/InterfaceTableRecords.h"  // stEMBLEM_INFO


#pragma pack(push, 1)
// The player's own family state.
struct USER_FAMILY_INFO {
    int64_t FamID;
    int32_t FamStatus;  // 6 member; 3, 4, 5 left, kicked, destroyed
    int64_t FamStatusDT;
    int64_t FamLeaveDT;
    int32_t LostTodayRP;
    int32_t RecoverTodayRP;
    uint32_t eKind;
};
static_assert(sizeof(USER_FAMILY_INFO) == 40, "USER_FAMILY_INFO is 40 bytes");
static_assert(offsetof(USER_FAMILY_INFO, FamStatusDT) == 12, "FamStatusDT at 12");
static_assert(offsetof(USER_FAMILY_INFO, FamLeaveDT) == 20, "FamLeaveDT at 20");
static_assert(offsetof(USER_FAMILY_INFO, eKind) == 36, "eKind at 36");

// A received family invitation.
struct stFamInviteInfo {
    int64_t FamID;
    stEMBLEM_INFO FamEmblem;
    char FamName[33];
    int64_t StartDateTime;
    int64_t EndDateTime;  // expiry
};
static_assert(sizeof(stFamInviteInfo) == 65, "stFamInviteInfo is 65 bytes");
static_assert(offsetof(stFamInviteInfo, FamName) == 16, "FamName at 16");
static_assert(offsetof(stFamInviteInfo, EndDateTime) == 57, "EndDateTime at 57");
// The family's ring (the family currency).
struct stFAMILY_RING {
    int64_t DailyRing;           // earned today
    int64_t ResetDailyRingTime;  // when the daily count resets
    int64_t TotalRing;           // balance
};
static_assert(sizeof(stFAMILY_RING) == 24, "stFAMILY_RING is 24 bytes");
#pragma pack(pop)
