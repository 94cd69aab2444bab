#pragma once
// Records cGlobal keeps whole: the game-server address, the channel-move answer, the weekly
// data and the attendance progress. Packed, little-endian, as the server sends them.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct Ms_DestServerInfo {
    char IP[129];
    int32_t Port;
    int64_t SeqNo;  // copied into the login request
    int16_t GroupNo;
    int16_t ChanNo;
    int16_t SNum;
    uint8_t bTest;  // non-zero: the store-review server
};
static_assert(sizeof(Ms_DestServerInfo) == 148, "Ms_DestServerInfo is 148 bytes");
static_assert(offsetof(Ms_DestServerInfo, SeqNo) == 133, "SeqNo at 133");

struct CONNECT_MOVECHANINFO {
    int64_t userUID;
    int16_t UNum;
    uint8_t WaitPass[4];
};
static_assert(sizeof(CONNECT_MOVECHANINFO) == 14, "CONNECT_MOVECHANINFO is 14 bytes");

struct WEEK_DATA {
    int32_t m_Week;
    int64_t m_WeekStartTime;
    int64_t m_WeekEndTime;
};
static_assert(sizeof(WEEK_DATA) == 20, "WEEK_DATA is 20 bytes");

struct stAttendanceEvent {
    int32_t attendGroupId;
    int32_t attendCount;
    int32_t leftResetDay;
    uint8_t pad12[4];
    int64_t attendResetDate;
};
static_assert(sizeof(stAttendanceEvent) == 24, "stAttendanceEvent is 24 bytes");
static_assert(offsetof(stAttendanceEvent, attendResetDate) == 16, "attendResetDate at 16");

// The room the player sits in; its fields belong to the room records.
struct ROOMINFO {
    uint8_t bytes[229];
};
static_assert(sizeof(ROOMINFO) == 229, "ROOMINFO is 229 bytes");

#pragma pack(pop)

// The room extras; their fields belong to the room records.
struct stETC_ROOM_INFO {
    int32_t reserved = 0;
};
