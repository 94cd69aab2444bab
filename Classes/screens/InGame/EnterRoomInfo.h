#pragma once
// The records the match scene reads from the game server: the game-start record (the body of
// the game start and of the re-entry after a reconnect, and the head of an accepted observer
// entry) and the room chat. Packed, little-endian.
#include <cstddef>
#include <cstdint>

#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"

#pragma pack(push, 1)

struct ENTERROOMINFO {
    ROOMINFO roomInfo;
    USERINFO userInfo[4];          // by server slot; occupied when userUID >= 1
    uint8_t playState[4][89];      // per-slot in-game state (first byte 2: the player is gone)
    stETC_ROOM_INFO stEtcRoomInfo;
    int32_t slotValuesA[4][8];
    int32_t slotValuesB[4][8];
    int32_t slotValue[4];
    int32_t slotPairA[4][2];
    int32_t slotPairB[4][2];
    char familyName[4][33];        // NUL-padded
};
static_assert(sizeof(ENTERROOMINFO) == 11927, "ENTERROOMINFO is 11,927 bytes");
static_assert(offsetof(ENTERROOMINFO, userInfo) == 229, "players at 229");
static_assert(offsetof(ENTERROOMINFO, playState) == 11057, "state records at 11057");
static_assert(offsetof(ENTERROOMINFO, stEtcRoomInfo) == 11413, "etc room info at 11413");
static_assert(offsetof(ENTERROOMINFO, slotValuesA) == 11459, "first rows at 11459");
static_assert(offsetof(ENTERROOMINFO, slotValuesB) == 11587, "second rows at 11587");
static_assert(offsetof(ENTERROOMINFO, slotValue) == 11715, "single values at 11715");
static_assert(offsetof(ENTERROOMINFO, slotPairA) == 11731, "first pairs at 11731");
static_assert(offsetof(ENTERROOMINFO, slotPairB) == 11763, "second pairs at 11763");
static_assert(offsetof(ENTERROOMINFO, familyName) == 11795, "family names at 11795");
static_assert(offsetof(USERINFO, userUID) == 72, "a slot's UID at +72");

#pragma pack(pop)

// One observer of a watched game as the server lists it (77 bytes; its fields belong to the
// observer screens).
constexpr int kObserverRecordSize = 77;

// The room chat (the chat message's body), read field by field with bounds checks.
struct CSC_CHATDATA {
    int32_t roomNum = 0;
    int64_t senderUID = 0;
    int32_t chatType = 0;  // 0 emoticon, 1 and 3 text, 2 square recommendation
    int32_t length = 0;    // bytes of text, 0..256
    const char* text = nullptr;  // into the message; not terminated
    int32_t valueA = 0;    // after the text
    int32_t valueB = 0;

    static constexpr int kMaxText = 256;
    // False (logged) when the length is negative, above 256 or the record does not fit the body.
    bool read(const char* body, int bodyLength);
};
