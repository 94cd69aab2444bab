#pragma once
// The server's account block USERINFO and its nested records, byte-packed and little-endian
// exactly as they travel; the client copies the block whole and writes fields in place.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The equipped character card with its dice and skin.
struct stCHARINFO {
    int64_t ownedItemUID;
    int32_t gradeType;
    int32_t itemInfoUID;
    uint8_t reserved16[156];  // carried as received
    int32_t EnchantNum;
    int32_t EnchantExp;
    int32_t MaxEnchantNum;
    int64_t EquipDiceOwnedItemUID;
    int32_t EquipDiceItemInfoUID;
    int32_t EquipDiceMaxEnchantNum;
    int32_t EquipDiceEnchantNum;
    int32_t EquipSkinItemInfoUID;
};
static_assert(sizeof(stCHARINFO) == 208, "stCHARINFO is 208 bytes");
static_assert(offsetof(stCHARINFO, EnchantNum) == 172, "EnchantNum at 172");
static_assert(offsetof(stCHARINFO, EquipSkinItemInfoUID) == 204, "EquipSkinItemInfoUID at 204");

// One equipped lucky item.
struct OWNED_SKILL_INFO {
    int64_t ownedSkillUID;
    int32_t SkillUID;
    int32_t enchantNum;
    int32_t subType;
    int32_t subValue;
    int64_t ExpireDate;
    int32_t RemainCount;
};
static_assert(sizeof(OWNED_SKILL_INFO) == 36, "OWNED_SKILL_INFO is 36 bytes");

struct USER_OPTION {
    uint8_t isSPointRejectFlag;
    uint8_t isHideFlag;
    uint8_t bookmarkFriendOption;
};
static_assert(sizeof(USER_OPTION) == 3, "USER_OPTION is 3 bytes");

struct LOAD_VIP_ENTRY {
    int32_t kind;  // 1 is the VIP grade
    uint8_t flag;
    uint8_t rest[12];
};
static_assert(sizeof(LOAD_VIP_ENTRY) == 17, "a LOAD_VIP entry is 17 bytes");

struct LOAD_VIP {
    int32_t count;
    LOAD_VIP_ENTRY entries[3];
    // True when one of the first `count` entries has kind 1 and a non-zero flag.
    bool IsVIP() const {
        int n = count < 0 ? 0 : (count > 3 ? 3 : count);
        for (int i = 0; i < n; ++i)
            if (entries[i].kind == 1 && entries[i].flag != 0) return true;
        return false;
    }
};
static_assert(sizeof(LOAD_VIP) == 55, "LOAD_VIP is 55 bytes");

struct OWNED_SKILL_BUFF_INFO {
    int64_t ownedBuffUID;
    int32_t skillUID;
    int64_t limitDate;
};
static_assert(sizeof(OWNED_SKILL_BUFF_INFO) == 20, "OWNED_SKILL_BUFF_INFO is 20 bytes");

struct OWNED_SUBSCRIPTION_INFO {
    int32_t SubscriptionID;
    uint8_t reserved4[4];
    int64_t SubscriptionExpireTime;
    uint8_t rest[16];
};
static_assert(sizeof(OWNED_SUBSCRIPTION_INFO) == 32, "OWNED_SUBSCRIPTION_INFO is 32 bytes");
static_assert(offsetof(OWNED_SUBSCRIPTION_INFO, SubscriptionExpireTime) == 8, "expiry at 8");

struct USER_CHAT_BLOCK {
    int32_t nBlockState;
    int32_t nBlockCount;
    int64_t nEndDate;
};
static_assert(sizeof(USER_CHAT_BLOCK) == 16, "USER_CHAT_BLOCK is 16 bytes");

struct USER_GAME_PLAY {
    int32_t WeeklyPopularPoint;
    int32_t HighestWeeklyPopularPoint;
    int64_t WeeklyPopularPointReset;
};
static_assert(sizeof(USER_GAME_PLAY) == 16, "USER_GAME_PLAY is 16 bytes");

struct QUIESCENCE {
    int64_t ReturnTime;
    int32_t QuiescenceDays;
    uint8_t bCreateChar;
    uint8_t bQuiescence;
};
static_assert(sizeof(QUIESCENCE) == 14, "QUIESCENCE is 14 bytes");

struct USER_GROUP_CONTENTS {
    int32_t Season;
    int32_t Group;
    int64_t UpdateTime;
};
static_assert(sizeof(USER_GROUP_CONTENTS) == 16, "USER_GROUP_CONTENTS is 16 bytes");

// The account block. Times are server seconds. Flags the server calls bool are bytes, read as
// != 0, so a value other than 0 or 1 is just "set" (see CONTRIBUTING.md).
struct USERINFO {
    uint8_t reserved0[4];
    char wendMemberId[64];
    int32_t DBConnectID;
    int64_t userUID;
    int32_t snsType;
    char snsUID[65];
    char snsNickName[65];
    char snsPicURL[513];
    int32_t UNum;
    char NickName[65];
    char Greeting[513];
    stCHARINFO stCharInfo;
    uint8_t isTutorial;
    int32_t tutorial1Step;
    uint8_t isSkipTutorial;
    uint8_t isLoginRewardCoin;
    int32_t nMyPic;
    uint8_t isAppReviewReward;
    int32_t ClearAIPlay;
    int32_t isTutorialCardEnchant;
    int32_t isTutorialCardMix;
    int32_t isTutorialSkill;
    int32_t isTutorialEnchantSkill;
    uint8_t Sex;
    int32_t exp;
    int64_t DailyItemReceiveTime;
    int32_t WinNum;
    int32_t LooseNum;
    int32_t iTeamWinNum;
    int32_t iTeamLooseNum;
    int32_t winConsecutive;
    int32_t loseConsecutive;
    int32_t loseConsecutiveRewardCount;
    int64_t loseConsecutiveChangedDay;
    int32_t iDayWinNum;
    int32_t iDayLooseNum;
    uint8_t reserved1606[24];
    int32_t ALGPoint;
    int64_t Coin;
    int64_t Coin_P;
    int64_t tUserMoney;
    int64_t sPoint;
    int64_t sPoint_P;
    int64_t sPointChargedTime;
    int64_t Gold;
    int64_t Gold_P;
    int64_t MaxSPoint;
    int32_t MaxRecvSPoint;
    int64_t tMaxWinUserMoney;
    int64_t weekRankScore;
    int64_t MaxRankScore;
    int64_t MaxRankScore2;
    int32_t rankRecordCount1;
    int32_t rankRecordCount2;
    int32_t rankRecordCount3;
    int64_t logoutTime;
    int64_t FreeChargedDay;
    int32_t i3MonopolyWinCnt;
    int32_t iLineMonopolyWinCnt;
    int32_t iAllTourWinCnt;
    int32_t i3MonopolyLineWinCnt;
    int32_t iLineAllTourWinCnt;
    int64_t i64UserIP;
    char clientAddr[65];
    int32_t inviteCount;
    int32_t sendSPointExp;
    int32_t characterTicketCount;
    int32_t BusinessTicketCount;
    int32_t FirstTicketCount;
    int32_t DiceBoosterCount;
    int32_t WithDrawBoosterCount;
    int32_t RandomGoldCardID;
    int32_t ODDItemCount;
    int32_t friendPlayTicketCount;
    int64_t friendPlayTicketChargedDay;
    int32_t sendSPointCount;
    int32_t sendSPointQuiescenceCount;
    int64_t sendSpointCountChargedDay;
    int32_t nVersion;
    USER_OPTION OPTION;
    int32_t MaxSkillInventory;
    int32_t activeSlotNum;
    OWNED_SKILL_INFO skillSlotinfo[4];
    LOAD_VIP loadVIP;
    int32_t PKvipTicketCount;
    int32_t PKvvipTicketCount;
    int64_t mysticPowder;
    int32_t lastWeek_AllRank;
    int32_t lastWeek_TotalUser;
    int32_t MaxCardInventory;
    OWNED_SKILL_BUFF_INFO skillBuffInfo[10];
    int64_t tLuckyMileage;
    int32_t FreeNickNameTicketCount;
    OWNED_SUBSCRIPTION_INFO SubScription_info[2];
    uint8_t bSocial_Friend_info;
    uint8_t bBookMark_friendInfo;
    int64_t piece;
    int64_t newPiece;
    uint8_t reserved2463[12];
    int64_t newUserPackageExpireTime;
    int64_t newUserPackageLoginTime;
    int64_t NewUserPackageStartTime;
    int32_t newUserPackageRewardTerm;
    USER_CHAT_BLOCK m_ChatBlock;
    int64_t worldToursEventRepeat;
    int32_t iChampionTicketCount;
    int32_t iChampionTicketCount_Gold;
    int32_t iClWinConsecutive;
    int32_t iClBestwinConsecutive;
    int32_t iClWeekWin;
    int32_t iClWeekLose;
    int32_t iClTotalWin;
    int32_t iClTotalLose;
    int32_t iClWeekBestWinConsecutive;
    int64_t DiaMileage;
    int32_t nationalFlag;
    USER_GAME_PLAY stGamePlay;
    int32_t GiftCheerUpPoint;
    int64_t GiftCheerUpNextResetTime;
    char pID[65];
    int32_t UsableDeckSlotCount;
    int32_t UsableDualDeckSlotCount;
    uint8_t m_bActiveDualControl;
    QUIESCENCE Quiescence;
    USER_GROUP_CONTENTS GroupContents;
};
static_assert(sizeof(USERINFO) == 2707, "USERINFO is 2,707 bytes");

// A player entered the room (4306).
struct stSC_ENTERING {
    int32_t unused;
    int32_t servPNum;  // the server's player number of the seat; -1: none named
    USERINFO userInfo;
};
static_assert(sizeof(stSC_ENTERING) == 2715, "stSC_ENTERING is 2,715 bytes");
static_assert(offsetof(stSC_ENTERING, userInfo) == 8, "userInfo at 8");
static_assert(sizeof(bool) == 1, "flag fields are one byte on the wire, like a bool");

// The equipped card's buff and socket records; the player record carries them whole.
struct _ITEM_BUFF_INFO {
    int32_t StockUID;      // item id of the cards it applies to
    int32_t Grade;         // their gradeType
    int32_t BuffUID;       // row of the buff ability table
    int32_t ApplyLevel;    // abilities up to this level may be active
    int64_t DurationDate;  // end time in server seconds; negative means permanent
    int64_t EventBuffUID;  // the buff's own UID
};
static_assert(sizeof(_ITEM_BUFF_INFO) == 32, "_ITEM_BUFF_INFO is 32 bytes");
typedef _ITEM_BUFF_INFO ITEM_BUFF_INFO;

// One socket of a card: open when GroupID is above 0; empty when JewelID is below 1.
struct stSOCKET_INFO {
    int32_t GroupID;
    int32_t JewelID;
};
static_assert(sizeof(stSOCKET_INFO) == 8, "stSOCKET_INFO is 8 bytes");

struct stRONDEL_ITEM_SOCKET {
    int64_t OwnedItemUID;  // the card
    stSOCKET_INFO Socket[3];
};
static_assert(sizeof(stRONDEL_ITEM_SOCKET) == 32, "stRONDEL_ITEM_SOCKET is 32 bytes");

#pragma pack(pop)

// The currency kinds the player record answers for (there is no kind 11).
enum CURRENCY_TYPE {
    CURRENCY_NONE = 0,
    CURRENCY_CASH = 1,
    CURRENCY_COIN = 2,
    CURRENCY_MONEY = 3,
    CURRENCY_SOCIAL = 4,
    CURRENCY_GOLD = 5,
    CURRENCY_COIN_P = 6,
    CURRENCY_RANK = 7,
    CURRENCY_GOLD_P = 8,
    CURRENCY_SOCIAL_P = 9,
    CURRENCY_MYSTICPOWDER = 10,
    CURRENCY_LUCKYMILEAGE = 12,
    CURRENCY_PIECE = 13,
    CURRENCY_DIAMILEAGE = 14,
    CURRENCY_FAMILYRING = 15,
    CURRENCY_NEW_PIECE = 16,
    CURRENCY_SPOINT_EXP = 17,
    CURRENCY_MAX = 18,
};
