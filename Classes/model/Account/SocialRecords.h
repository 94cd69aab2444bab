#pragma once
// Packed records of navigation, observing, friends, cheering, notices, time-line events and
// attendance progress, as the server sends them or as the client state keeps them. Bytes that
// the client only carries are kept as opaque blocks. Never bind a reference to a field.
#include <cstddef>
#include <cstdint>
#include <string>

// stEMBLEM_INFO: Mark, BackGround, Frame and ColorIndex as part[0] to part[3].
#include "model/Data/InterfaceTableRecords.h"
#include "model/NoticeRecords.h"

#pragma pack(push, 1)

// The target of a room entry.
struct stEnterRoomInfo {
    int32_t groupNum;
    int32_t channelNum;
    int32_t roomNum;
    int32_t maxUserNum;  // players, 1 to 4
    int32_t teamFlag;    // 0 single play, 1 team play
    int32_t seedType;    // the channel kind
    int32_t mapKind;
    int64_t uniqueKey;  // 0: nothing is entered
};
static_assert(sizeof(stEnterRoomInfo) == 36, "stEnterRoomInfo is 36 bytes");
static_assert(offsetof(stEnterRoomInfo, uniqueKey) == 28, "uniqueKey at 28");

// The watched room, stored whole by the client state.
struct stEnterObserveRoomInfo {
    int32_t observerKind;  // 0 a friend, 2 a family member
    int32_t groupNum;
    int32_t channelNum;
    int32_t roomNum;
    int32_t mapKind;
    int64_t uniqueKey;
    int64_t enterValue;  // the watched player's user id, carried by the enter request
};
static_assert(sizeof(stEnterObserveRoomInfo) == 36, "stEnterObserveRoomInfo is 36 bytes");
static_assert(offsetof(stEnterObserveRoomInfo, uniqueKey) == 20, "uniqueKey at 20");

// A friend's game that may be watched (one entry of answer 8209). The game can be watched
// while its group and channel numbers are both set; room 0 is a room like any other.
struct FRIEND_OBSERVE_GAME_INFO_RESULT {
    int32_t iGroupNum;
    int32_t iChannelNum;
    int32_t iRoomNum;
    uint8_t body12[20];  // map kind, seed type, the room's unique key (int64 at 20), watchers
    int64_t i64UserUID;
    int64_t i64WeeklyPopularPoint;
};
static_assert(sizeof(FRIEND_OBSERVE_GAME_INFO_RESULT) == 48, "FRIEND_OBSERVE_GAME_INFO_RESULT is 48 bytes");
static_assert(offsetof(FRIEND_OBSERVE_GAME_INFO_RESULT, i64UserUID) == 32, "i64UserUID at 32");

// A player watching the own game (one entry of answer 8212).
struct JOIN_OBSERVE_GAME_PLAYER_INFO {
    int64_t userUID;
    int32_t groupID;
    char NickName[65];
};
static_assert(sizeof(JOIN_OBSERVE_GAME_PLAYER_INFO) == 77, "JOIN_OBSERVE_GAME_PLAYER_INFO is 77 bytes");

// One entry of the server's login-state list.
struct LOGIN_INFO {
    int64_t userUID;
    int32_t bLogin;
};
static_assert(sizeof(LOGIN_INFO) == 12, "LOGIN_INFO is 12 bytes");
using _LOGIN_INFO = LOGIN_INFO;

// A cheer point sent to a friend, and when the next may go.
struct SEND_CHEERUP_POINT_LIST {
    int64_t FriendUID;
    int64_t LimitNextSendTime;
};
static_assert(sizeof(SEND_CHEERUP_POINT_LIST) == 16, "SEND_CHEERUP_POINT_LIST is 16 bytes");

// A bookmarked friend as the game server sends it.
struct BookMarkFriendInfo {
    int64_t friendUserUID;
    char snsUID[65];
    char friendNickName[65];
    uint8_t carried138[16];
    int32_t friendType;  // 1 the other bookmarked the player; 2, 3, 4 the player bookmarked the other
    int64_t regDate;
    int64_t weekScore;
    int32_t connectNO;
    uint8_t carried178[8];
    uint8_t userOption[3];  // the third byte 1 or 2: invitations refused
    uint8_t carried189[8];
    char snsPicURL[257];
    uint8_t carried454[256];
    uint8_t bQuiescence;
    int32_t nMyPic;
    uint8_t carried715[16];
    int64_t famID;
    stEMBLEM_INFO EmblemInfo;
};
static_assert(sizeof(BookMarkFriendInfo) == 747, "BookMarkFriendInfo is 747 bytes");
static_assert(offsetof(BookMarkFriendInfo, friendNickName) == 73, "friendNickName at 73");
static_assert(offsetof(BookMarkFriendInfo, friendType) == 154, "friendType at 154");
static_assert(offsetof(BookMarkFriendInfo, regDate) == 158, "regDate at 158");
static_assert(offsetof(BookMarkFriendInfo, weekScore) == 166, "weekScore at 166");
static_assert(offsetof(BookMarkFriendInfo, connectNO) == 174, "connectNO at 174");
static_assert(offsetof(BookMarkFriendInfo, userOption) == 186, "userOption at 186");
static_assert(offsetof(BookMarkFriendInfo, snsPicURL) == 197, "snsPicURL at 197");
static_assert(offsetof(BookMarkFriendInfo, bQuiescence) == 710, "bQuiescence at 710");
static_assert(offsetof(BookMarkFriendInfo, nMyPic) == 711, "nMyPic at 711");
static_assert(offsetof(BookMarkFriendInfo, famID) == 731, "famID at 731");
static_assert(offsetof(BookMarkFriendInfo, EmblemInfo) == 739, "EmblemInfo at 739");

enum eBookmarkFriendType {
    eBookmarkFriendType_delete = 0,
    eBookmarkFriendType_RegisteredSomeone = 1,
    eBookmarkFriendType_Denied = 2,
    eBookmarkFriendType_ImRegistered = 3,
    eBookmarkFriendType_EachRegistered = 4,
};

// An event notice (the banner and the nearest-ending notice read the first list) is
// NOTICE_INFO of model/NoticeRecords.h.

// A time-line (sharing) event the player holds (one entry of answer 8010).
struct OWNED_TIMELINE_EVENT {
    int64_t eventSeq;
    int32_t timelineKind;
    int32_t carried12;
    uint8_t showEventDialog;
    uint8_t rewardPaid;
    int32_t rewardLimitPerDay;
    int32_t joinCount;
    int64_t resetTime;
    int32_t buffCount;
    int32_t buffValue;
};
static_assert(sizeof(OWNED_TIMELINE_EVENT) == 42, "OWNED_TIMELINE_EVENT is 42 bytes");
static_assert(offsetof(OWNED_TIMELINE_EVENT, rewardLimitPerDay) == 18, "rewardLimitPerDay at 18");
static_assert(offsetof(OWNED_TIMELINE_EVENT, buffValue) == 38, "buffValue at 38");

// The player's progress in one common attendance event (answer 8277).
struct COMMON_ATTEND_MYINFO {
    int32_t index;
    int32_t rewardIdx;
    int32_t attendCount;
    int32_t rewardCount;
    int64_t startTime;
    int64_t updateTime;
    int64_t expireTime;
    int64_t EVENT_SEQ;
};
static_assert(sizeof(COMMON_ATTEND_MYINFO) == 48, "COMMON_ATTEND_MYINFO is 48 bytes");

#pragma pack(pop)

// The common attendance kinds are the groups' contents types.
typedef int enAttendType;
constexpr enAttendType attend_type_none = 0;
constexpr enAttendType attend_type_dia = 1;

// The client's entry for one common attendance kind.
struct stCOMMON_ATTEND_PROGRESS {
    bool bIsFirstShow = false;     // the popup has already appeared by itself
    int32_t iMaxAttendCount = 0;   // days of the event
    int64_t iCloseTime = 0;        // server seconds, recomputed by the lobby
    COMMON_ATTEND_MYINFO CommonAttendMyInfo{};
};

// One chat line, and a player of a chat who may be reported.
struct _ChatInfo {
    int64_t nChatTime = 0;
    int32_t nCardInfoUID = 0;
    int32_t eChatUiType = 0;
    bool isMyChat = false;
    std::string name;
    std::string chat;
    std::string snsUID;
    bool isShow = false;
};

struct _ReportTargeInfo {
    std::string name;
    std::string snsUID;
};

// The chat lists addChat fills: 1 the first list, 3 the second.
enum eCHAT_MSG_TYPE {
    eCHAT_MSG_TYPE_FIRST = 1,
    eCHAT_MSG_TYPE_SECOND = 3,
};
