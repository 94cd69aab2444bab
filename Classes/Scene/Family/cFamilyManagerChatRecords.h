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
