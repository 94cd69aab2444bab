#pragma once
// The family records of the lobby's family messages.
#include <cstddef>
#include <cstdint>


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
static_assert(offsetof(USER_FAMILY_INFO, eKind) == 36, "eKind at 36");

// A received family invitation.
struct stFamInviteInfo {
    int64_t FamID;
    uint8_t FamEmblem[8];
    char FamName[33];
    int64_t StartDateTime;
    int64_t EndDateTime;  // expiry
};
static_assert(sizeof(stFamInviteInfo) == 65, "stFamInviteInfo is 65 bytes");
static_assert(offsetof(stFamInviteInfo, EndDateTime) == 57, "EndDateTime at 57");
#pragma pack(pop)
