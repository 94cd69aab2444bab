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

// One seat of a room, by server player number.
struct stROOM_PLAYER_INFO {
    uint8_t bExist;  // 1: the seat is taken
    int64_t tUserMoney;
    int64_t sPoint;
    int64_t sPoint_P;
    uint8_t cGender;  // 1 when the player's Sex is not 0
};
static_assert(sizeof(stROOM_PLAYER_INFO) == 26, "stROOM_PLAYER_INFO is 26 bytes");

// The room the player sits in, as the server sends it (also sent whole by the create-room
// request).
struct ROOMINFO {
    int16_t RoomNum;
    int32_t UNum;     // the master's account number
    int64_t userUID;  // the master's user id
    char NickName[65];
    uint8_t State;  // 0 wait, 1 play, 2 and 3 the two "gara" states
    uint8_t NowUserNum;
    stROOM_PLAYER_INFO PlayerInfo[4];
    int32_t mapKind;
    int32_t seedType;
    int32_t championLeagueId;
    uint8_t cTeamFlag;  // 0 single, 1 team, 2 automatic single, 3 lost-user computer match
    uint8_t MaxUserNum;
    uint8_t startUserNum;
    uint8_t Secret;  // not 0: a room of friends
    int16_t shLeftGameTurnCount;
    int16_t shLeftGameTimeSec;
    int16_t shMAXGameTurnCount;
    int16_t shMAXGameTimeSec;
    int64_t nUniqueKey;
    int32_t nVersion;
    int32_t nMatchServerArray;
    int32_t PNum;  // the master's server player number
};
static_assert(sizeof(ROOMINFO) == 229, "ROOMINFO is 229 bytes");
static_assert(offsetof(ROOMINFO, PlayerInfo) == 81, "seats at 81");
static_assert(offsetof(ROOMINFO, mapKind) == 185, "mapKind at 185");
static_assert(offsetof(ROOMINFO, seedType) == 189, "seedType at 189");
static_assert(offsetof(ROOMINFO, cTeamFlag) == 197, "cTeamFlag at 197");
static_assert(offsetof(ROOMINFO, shLeftGameTurnCount) == 201, "shLeftGameTurnCount at 201");
static_assert(offsetof(ROOMINFO, shMAXGameTurnCount) == 205, "shMAXGameTurnCount at 205");
static_assert(offsetof(ROOMINFO, nUniqueKey) == 209, "nUniqueKey at 209");
static_assert(offsetof(ROOMINFO, PNum) == 225, "PNum at 225");

#pragma pack(pop)

#pragma pack(push, 1)
// The room extras (46 bytes, copied whole from the room and match-start messages): eleven 32-bit
// values and one 16-bit value. The room master's user id stands in the first two values; the
// third is the game a watcher observes.
struct stETC_ROOM_INFO {
    int32_t values[11] = {};
    int16_t value16 = 0;

    int64_t masterUID() const {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(values[0])) |
                                    (static_cast<uint64_t>(static_cast<uint32_t>(values[1])) << 32));
    }
    int32_t observedGame() const { return values[2]; }
    // The seat order: four server player numbers from byte 12.
    int32_t seatSvrPNum(int i) const { return i >= 0 && i < 4 ? values[3 + i] : -1; }
};
#pragma pack(pop)
static_assert(sizeof(stETC_ROOM_INFO) == 46, "stETC_ROOM_INFO is 46 bytes");

// ---- ranking rewards ----
#pragma pack(push, 1)
// The friend ranking reward record of message 4214, kept whole; its first byte marks a reward.
struct RANK_REWARD_RECORD {
    uint8_t bytes[21];
};
#pragma pack(pop)
static_assert(sizeof(RANK_REWARD_RECORD) == 21, "RANK_REWARD_RECORD is 21 bytes");
