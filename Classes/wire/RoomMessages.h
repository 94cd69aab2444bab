#pragma once
// The bodies of the matchmaking and room messages that the client and the game server both lay
// out: the automatic match request, the server's matched room, the channel entry answer and a
// player's ready state. Packed, little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)

// The automatic match request (2903).
struct stCS_ASK_AUTO_MATCH {
    uint8_t mode;  // the game type: 0 solo, 1 team, 3 the losing-streak offer
    int32_t seedType;
    int32_t mapKind;
    int32_t maxUser;       // 0: any
    uint8_t dual;          // one device plays both pieces of a team
    uint8_t autoMatching;  // the device's automatic-matching switch
};
static_assert(sizeof(stCS_ASK_AUTO_MATCH) == 15, "stCS_ASK_AUTO_MATCH is 15 bytes");
static_assert(offsetof(stCS_ASK_AUTO_MATCH, seedType) == 1, "seedType at 1");
static_assert(offsetof(stCS_ASK_AUTO_MATCH, maxUser) == 9, "maxUser at 9");
static_assert(offsetof(stCS_ASK_AUTO_MATCH, dual) == 13, "dual at 13");

// The room an automatic match found (4302).
struct CSC_AUTO_MATCH_ROOM_INFO {
    int64_t roomUniqueKey;
    int32_t createFlag;  // 0: join the given room; other: create one
    int32_t groupNum;
    int32_t channelNum;
    int32_t roomNum;
};
static_assert(sizeof(CSC_AUTO_MATCH_ROOM_INFO) == 24, "CSC_AUTO_MATCH_ROOM_INFO is 24 bytes");
static_assert(offsetof(CSC_AUTO_MATCH_ROOM_INFO, createFlag) == 8, "createFlag at 8");
static_assert(offsetof(CSC_AUTO_MATCH_ROOM_INFO, roomNum) == 20, "roomNum at 20");

// The channel entry answer (4006).
struct stSC_ENTERCHAN {
    int32_t result;  // 0 entered; above 0 the refusal's reason
    int16_t groupNum;
    int16_t channelNum;
};
static_assert(sizeof(stSC_ENTERCHAN) == 8, "stSC_ENTERCHAN is 8 bytes");
static_assert(offsetof(stSC_ENTERCHAN, groupNum) == 4, "groupNum at 4");
static_assert(offsetof(stSC_ENTERCHAN, channelNum) == 6, "channelNum at 6");

// A player's ready state (4301).
struct stSC_READY {
    int32_t servPNum;  // the server's player number of the seat
    uint8_t readyState;
    uint8_t reserved[13];
};
static_assert(sizeof(stSC_READY) == 18, "stSC_READY is 18 bytes");
static_assert(offsetof(stSC_READY, readyState) == 4, "readyState at 4");

#pragma pack(pop)

namespace roommsg {
// The bytes of a ready state a reader needs: the seat and the state.
constexpr size_t kReadyHead = offsetof(stSC_READY, reserved);

// Copies a body into a zeroed record when it holds at least `least` bytes (at most the
// record's size is taken); false and nothing read otherwise.
template <class T>
bool ReadBody(const char* data, int length, T& out, size_t least = sizeof(T)) {
    out = T{};
    if (!data || length < 0 || static_cast<size_t>(length) < least) return false;
    std::memcpy(&out, data, static_cast<size_t>(length) < sizeof(T) ? static_cast<size_t>(length) : sizeof(T));
    return true;
}
}  // namespace roommsg
