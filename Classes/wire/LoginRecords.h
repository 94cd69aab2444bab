#pragma once
// Records of the login road that the login and character-creation screens fill and the
// network client sends whole. Packed, little-endian; every byte a screen does not set is 0.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The base login record (id 2800 sends it alone; 6043 carries it at the front of its own).
struct ASK_LOGININFO {
    int32_t IAPType;
    int32_t snsType;
    char snsUID[65];
    char snsPicURL[513];
    char snsNickName[65];
    int64_t SeqNo;  // from the game-server record
    int16_t GroupNo;
    int16_t ChanNo;
    int16_t SNum;
    int32_t nWithDrawal_rollback;  // 1: the player cancels a pending withdrawal
    int32_t nVersion;              // the protocol version
};
static_assert(sizeof(ASK_LOGININFO) == 673, "ASK_LOGININFO is 673 bytes");
static_assert(offsetof(ASK_LOGININFO, snsPicURL) == 73, "snsPicURL at 73");
static_assert(offsetof(ASK_LOGININFO, snsNickName) == 586, "snsNickName at 586");
static_assert(offsetof(ASK_LOGININFO, SeqNo) == 651, "SeqNo at 651");
static_assert(offsetof(ASK_LOGININFO, nWithDrawal_rollback) == 665, "nWithDrawal_rollback at 665");
static_assert(offsetof(ASK_LOGININFO, nVersion) == 669, "nVersion at 669");

// The publisher edition's login record (id 6043).
struct ASK_LOGININFO_QUILLSTAR {
    ASK_LOGININFO loginInfo;
    char reqStr[1025];  // the SDK's game token
    char Nation[5];
    char channelAccessToken[301];
    char Language[9];
    char LanguagePackCode[7];
    uint8_t isGetNationFromDevice;
    char LanguageCD[11];
    char SDKVersion[11];
    char GameVersion[5];  // the client build as decimal text
    char TimeZone[11];
    int32_t nChannelType;
    char FacebookChannelID[257];
};
static_assert(sizeof(ASK_LOGININFO_QUILLSTAR) == 2320, "ASK_LOGININFO_QUILLSTAR is 2,320 bytes");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, reqStr) == 673, "reqStr at 673");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, Nation) == 1698, "Nation at 1698");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, channelAccessToken) == 1703, "channelAccessToken at 1703");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, Language) == 2004, "Language at 2004");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, LanguagePackCode) == 2013, "LanguagePackCode at 2013");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, isGetNationFromDevice) == 2020,
              "isGetNationFromDevice at 2020");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, LanguageCD) == 2021, "LanguageCD at 2021");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, SDKVersion) == 2032, "SDKVersion at 2032");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, GameVersion) == 2043, "GameVersion at 2043");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, TimeZone) == 2048, "TimeZone at 2048");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, nChannelType) == 2059, "nChannelType at 2059");
static_assert(offsetof(ASK_LOGININFO_QUILLSTAR, FacebookChannelID) == 2063, "FacebookChannelID at 2063");

// The create-character request's record (id 2808, followed by the common log element).
struct SCsCreateGameChar {
    int32_t iUserNum;
    int32_t itemInfoUID;  // the first character card
    char szNickName[64];
    int32_t nationalFlag;
};
static_assert(sizeof(SCsCreateGameChar) == 76, "SCsCreateGameChar is 76 bytes");
static_assert(offsetof(SCsCreateGameChar, nationalFlag) == 72, "nationalFlag at 72");

#pragma pack(pop)
