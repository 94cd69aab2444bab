#pragma once
// Records of the friend, mail and social-point requests.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One social-point (clover) gift.
struct SEND_SPOINT_INFO {
    int32_t _recvDBConnectID;
    int64_t _recvUserUID;
    int32_t _cloverType;
};
static_assert(sizeof(SEND_SPOINT_INFO) == 16, "SEND_SPOINT_INFO is 16 bytes");

#pragma pack(pop)
