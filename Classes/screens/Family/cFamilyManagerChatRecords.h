#pragma once
// The family chat line the client keeps of a server chat record (stSC_FAM_CHAT_LIST).
#include <cstdint>
#include <string>


// Chat kinds 0..9 are members' lines; 10 and up are notices the server makes.
enum eFAMILY_CHAT_KIND {
    FAM_CHAT_NORMAL = 0,
    FAM_CHAT_LINK_CHARACTERCARD = 1,
    FAM_CHAT_LINK_LUCKYITEM = 2,
    FAM_CHAT_GAME_INVITE = 3,
    FAM_CHAT_GAME_OBSERVE = 4,
    FAM_CHAT_EMOTICON = 5,
    FAM_CHAT_DICE = 6,
    FAM_CHAT_NOTICE_START = 10,
    FAM_CHAT_NOTICE_LOGIN0 = 11,
    FAM_CHAT_NOTICE_LOGIN1 = 12,
    FAM_CHAT_NOTICE_JOIN = 13,
    FAM_CHAT_NOTICE_LEAVE = 14,
    FAM_CHAT_NOTICE_KICK = 15,
    FAM_CHAT_NOICE_GRADE = 16,
    FAM_CHAT_NOITICE_INSTALL_FURNITURE = 17,
    FAM_CHAT_NOTICE_BUY_FURNITURE = 18,
    FAM_CHAT_NOTICE_FURNITURE_PASSIVE = 19,
    FAM_CHAT_NOTICE_FURNITURE_ACTIVE = 20,
    FAM_CHAT_NOTICE_RANK_REWARD = 21,
    FAM_CHAT_NOTICE_RING_MAXDAYILY = 22,
    FAM_CHAT_NOTICE_RING_MAX = 23,
    FAM_CHAT_NOTICE_MEMBER_LEAVE = 24,
    FAM_CHAT_NOTICE_MASTER_CHANGE = 25,
    FAM_CHAT_NOTICE_ACCRUE_BUFF_REWARD_RING = 26,
};

// How a line is drawn.
enum E_CHAT_UI_TYPE {
    E_CHAT_UI_TYPE_NONE = 0,
    E_CHAT_UI_TYPE_MESSAGE = 1,
    E_CHAT_UI_TYPE_MESSAGE_CHARACTERCARD = 2,
    E_CHAT_UI_TYPE_MESSAGE_LUCKYITEM = 3,
    E_CHAT_UI_TYPE_MESSAGE_INVITE = 4,
    E_CHAT_UI_TYPE_MESSAGE_OBSERVE = 5,
    E_CHAT_UI_TYPE_MESSAGE_EMOTICON = 6,
    E_CHAT_UI_TYPE_MESSAGE_DICE = 7,
    E_CHAT_UI_TYPE_OBSERVE_SYSTEM = 8,
    E_CHAT_UI_TYPE_FAMILY_SYSTEM = 9,
};

// One chat line as the client keeps it.
struct stFAMILY_CHAT_LIST_DATA {
    uint8_t cChatKind = 0;
    int32_t iSenderItemUID = 0;
    int32_t eUiType = 0;
    int32_t bMine = 0;
    int64_t senderUID = 0;
    int64_t chatTimeMs = 0;
    char szSenderName[65] = {};
    int32_t iValue = -1;
    std::string strText;
    uint8_t LinkData[40] = {};
};
