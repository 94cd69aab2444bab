#pragma once
// One Facebook invitation as the game server lists it (146 bytes, packed).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct _SCsFaceBookInviteInfo {
    int32_t nSeqNumber;
    int64_t n64InviteID;
    int32_t nRewardFlag;
    char snsUID[65];
    char friendNickName[65];
};
#pragma pack(pop)
static_assert(sizeof(_SCsFaceBookInviteInfo) == 146, "_SCsFaceBookInviteInfo is 146 bytes");
static_assert(offsetof(_SCsFaceBookInviteInfo, snsUID) == 16, "snsUID at 16");
