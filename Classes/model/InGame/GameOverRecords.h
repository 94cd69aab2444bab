/*
 * Lays out the message bodies that end a match, so that one memory copy fills them. A
 * GAMEOVERRESULT holds four player rows, each with its own PLAYSTATE and character card inside,
 * followed by the match totals, while SINGLEGAMEOVERRESULT is a separate flat record without rows.
 * Field order and width are the wire format itself. The assertions after the structs pin sizes and
 * offsets, so a field that grows or goes missing stops the build instead of shifting the values
 * behind it.
 */
#pragma once
// The game-over records as the server sends them (byte-packed, little-endian, copied whole from
// the message body). Flags the records call bool are bytes, read as != 0.
#include <cstddef>
#include <cstdint>

#include "wire/MatchRecords.h"
#include "model/Account/PlayerRecords.h"

#pragma pack(push, 1)
// One player's match and room state; the result rows read cDualControl.
struct PLAYSTATE {
    uint8_t JoinState;
    uint8_t PlayState;
    uint8_t Team;
    uint8_t cReadyState;
    uint8_t cTeamColor;
    // Starts at byte 5, straight after the five state bytes, because packing adds no padding. Read
    // it through the struct: a plain int64_t pointer to it would be misaligned.
    int64_t tPlayMoney;
    int64_t tTotWithDrawMoney;
    uint8_t cAutoPlay;
    uint8_t bAIPlayer;
    uint8_t bBankruptFlag;
    // Covers bytes 24 to 65, so its length alone places cChanceCardNo at 66.
    uint8_t stGKState[42];
    char cChanceCardNo;
    uint8_t stBuffState[7];
    uint8_t cMaxDiceItemCnt;
    uint8_t cDiceItemCnt;
    uint8_t cLoanCount;
    // Eight bytes wide in spite of the dw prefix, bytes 77 to 84; narrowing it to 32 bits would
    // move cDualControl and autoClass.
    int64_t dwTimeOut;
    uint8_t cAvailableDice;
    uint8_t bRPDefenceUse;
    uint8_t cDualControl;  // 0 none, 1 the main piece, 2 the second piece
    uint8_t autoClass;
};

// Eight bytes; a player row holds two of them back to back, from 748 to 763.
struct sMapEventInfo {
    int32_t iCurrencyType;
    int32_t iCurrencyValue;
};

// One player's row of the game-over record; userUID 0 marks an empty row.
struct GAMEOVERUSERINFO {
    int64_t userUID;
    // A short name still takes all 65 bytes, which is what puts ServPNum at 8 + 65 = 73.
    char NickName[65];
    uint8_t ServPNum;
    uint8_t MyRank;  // 0 first (in team rooms: the winning team)
    uint8_t cTeamNo;  // 1 red, 2 blue
    // Embedded by value. It starts at 76 and iWinNum at 284, which leaves exactly 208 bytes, so a
    // change to stCHARINFO in its own header fails the assertions here.
    stCHARINFO stCharInfo;
    int32_t iWinNum;
    int32_t iLooseNum;
    int32_t iTeamWinNum;
    int32_t iTeamLooseNum;
    int32_t iDayWinNum;
    int32_t iDayLooseNum;
    int64_t tUserMoney;
    // Takes 89 bytes from offset 316, which makes tCharge start at 405.
    PLAYSTATE stPs;
    int64_t tCharge;
    int64_t tGetUserMoney;
    int64_t tLooseUserMoney;
    int64_t weekRankScore;
    int64_t getUserGold;
    int64_t getUserGoldBooster;
    int64_t getUserGoldEvent;
    int64_t getUserGoldTeam;
    int64_t getUserGoldMorvaneVIP;
    int64_t getRankScore;
    int64_t getRankScoreBonus;
    int64_t getRankScoreBooster;
    int64_t getRankScoreBeforeInsurance;
    int64_t iRankScoreShield;
    // One byte between eight-byte amounts: getUserRPEvent follows directly at 518.
    uint8_t bRPShieldInsuranceUse;
    int64_t getUserRPEvent;
    int64_t getUserExpEvent;
    int64_t getFriendPlayRPBonus;
    // The three skill records take 32 bytes each, at 542, 574 and 606, and end where
    // cRookieWinKind begins at 638.
    ACTIVE_SKILL_INFO stSkillGoldBooster;
    ACTIVE_SKILL_INFO stSkillCPBooster;
    ACTIVE_SKILL_INFO stSkillProtectWin;
    uint8_t cRookieWinKind;
    // Six amounts, bytes 639 to 686. GAMEOVERRESULT has an array of the same length among its
    // totals.
    int64_t tWithDrawKind[6];
    int64_t tMacauWinMoney;
    int64_t tMacauLooseMoney;
    int64_t tVipProfitMoney;
    int64_t tVipInvestMoney;
    int64_t tVipSupportMoney;
    int16_t shWinPoint;
    int16_t shAllTourPoint;
    int16_t shLineMonopolyPoint;
    int16_t sh3MonopolyPoint;
    uint8_t loseConsecutiveReward;
    int32_t sPointExp;
    int32_t morvaneVIPBonusRate;
    int32_t iFriendRankShield;
    sMapEventInfo stMapEventInfos[2];
    int64_t tGetCp;
    int32_t iClWinConsecutive;
    int64_t tGetMvpCP;
    int32_t nationalFlag;
    int32_t iPopularPointInGame;
    int32_t iWeeklyPopularPoint;
    int16_t shRelativeBonus;  // percent; the screen shows its magnitude
};

// Carries four rows however many players took part, so a loop over Gui has to skip those whose
// userUID is 0. The rows fill 4 × 798 = 3192 bytes before FinishType; a single byte added to a row
// would move every total by four.
struct GAMEOVERRESULT {
    GAMEOVERUSERINFO Gui[4];
    int32_t FinishType;
    int32_t iLeftTurn;
    int32_t iLeftTime;
    int64_t tWinTotGainMoney;
    int64_t tTotWithDrawKind[6];
    int64_t tTotMacauWinMoney;
    int64_t tTotMacauLooseMoney;
};

// The eight leading bytes are kept as a raw array and only push nServPNum to offset 8. That one
// byte then leaves the three int32_t fields at 9, 13 and 17.
struct SINGLEGAMEOVERRESULT {
    uint8_t head[8];
    uint8_t nServPNum;
    int32_t FinishType;
    int32_t iLeftTurn;
    int32_t iLeftTime;
    int64_t tBasicReward;
    int64_t tClearReward;
    int32_t nClearType;
    int64_t tUserMoney;
    int64_t tUserGoldMorvaneVIP;
    int32_t morvaneVIPBonusRate;
};
#pragma pack(pop)

static_assert(sizeof(PLAYSTATE) == 89, "PLAYSTATE is 89 bytes");
static_assert(offsetof(PLAYSTATE, tPlayMoney) == 5 && offsetof(PLAYSTATE, stGKState) == 24, "PLAYSTATE head");
static_assert(offsetof(PLAYSTATE, cChanceCardNo) == 66 && offsetof(PLAYSTATE, dwTimeOut) == 77, "PLAYSTATE middle");
static_assert(offsetof(PLAYSTATE, cDualControl) == 87 && offsetof(PLAYSTATE, autoClass) == 88, "PLAYSTATE tail");
// A size check can't see two neighbours of equal width change places, and the offset checks cover
// just the fields they name. The order of the others, such as iTeamWinNum and iTeamLooseNum, has
// to be kept by hand.
static_assert(sizeof(GAMEOVERUSERINFO) == 798, "GAMEOVERUSERINFO is 798 bytes");
static_assert(offsetof(GAMEOVERUSERINFO, ServPNum) == 73 && offsetof(GAMEOVERUSERINFO, MyRank) == 74, "rank");
static_assert(offsetof(GAMEOVERUSERINFO, cTeamNo) == 75 && offsetof(GAMEOVERUSERINFO, stCharInfo) == 76, "card");
static_assert(offsetof(GAMEOVERUSERINFO, iWinNum) == 284 && offsetof(GAMEOVERUSERINFO, iDayLooseNum) == 304, "wins");
static_assert(offsetof(GAMEOVERUSERINFO, tUserMoney) == 308 && offsetof(GAMEOVERUSERINFO, stPs) == 316, "money");
static_assert(offsetof(GAMEOVERUSERINFO, tCharge) == 405 && offsetof(GAMEOVERUSERINFO, tGetUserMoney) == 413, "gain");
static_assert(offsetof(GAMEOVERUSERINFO, tLooseUserMoney) == 421 && offsetof(GAMEOVERUSERINFO, weekRankScore) == 429,
              "loss");
static_assert(offsetof(GAMEOVERUSERINFO, getUserGold) == 437 && offsetof(GAMEOVERUSERINFO, getUserGoldMorvaneVIP) == 469,
              "gold");
static_assert(offsetof(GAMEOVERUSERINFO, getRankScore) == 477 && offsetof(GAMEOVERUSERINFO, iRankScoreShield) == 509,
              "rank score");
static_assert(offsetof(GAMEOVERUSERINFO, bRPShieldInsuranceUse) == 517 &&
                  offsetof(GAMEOVERUSERINFO, getUserRPEvent) == 518,
              "shield");
static_assert(offsetof(GAMEOVERUSERINFO, getFriendPlayRPBonus) == 534 &&
                  offsetof(GAMEOVERUSERINFO, stSkillGoldBooster) == 542,
              "skills");
static_assert(offsetof(GAMEOVERUSERINFO, stSkillCPBooster) == 574 && offsetof(GAMEOVERUSERINFO, stSkillProtectWin) == 606,
              "skills");
static_assert(offsetof(GAMEOVERUSERINFO, cRookieWinKind) == 638 && offsetof(GAMEOVERUSERINFO, tWithDrawKind) == 639,
              "withdrawals");
static_assert(offsetof(GAMEOVERUSERINFO, tMacauWinMoney) == 687 && offsetof(GAMEOVERUSERINFO, tVipSupportMoney) == 719,
              "bonus game");
static_assert(offsetof(GAMEOVERUSERINFO, shWinPoint) == 727 && offsetof(GAMEOVERUSERINFO, sh3MonopolyPoint) == 733,
              "points");
static_assert(offsetof(GAMEOVERUSERINFO, loseConsecutiveReward) == 735 && offsetof(GAMEOVERUSERINFO, sPointExp) == 736,
              "season");
static_assert(offsetof(GAMEOVERUSERINFO, morvaneVIPBonusRate) == 740 &&
                  offsetof(GAMEOVERUSERINFO, iFriendRankShield) == 744,
              "vip");
static_assert(offsetof(GAMEOVERUSERINFO, stMapEventInfos) == 748 && offsetof(GAMEOVERUSERINFO, tGetCp) == 764, "events");
static_assert(offsetof(GAMEOVERUSERINFO, iClWinConsecutive) == 772 && offsetof(GAMEOVERUSERINFO, tGetMvpCP) == 776,
              "league");
static_assert(offsetof(GAMEOVERUSERINFO, nationalFlag) == 784 && offsetof(GAMEOVERUSERINFO, iPopularPointInGame) == 788,
              "likes");
static_assert(offsetof(GAMEOVERUSERINFO, iWeeklyPopularPoint) == 792 && offsetof(GAMEOVERUSERINFO, shRelativeBonus) == 796,
              "bonus");
// 3192 for the rows + 12 for three int32_t + 8 + 48 for six amounts + 16 for the last two = 3276.
static_assert(sizeof(GAMEOVERRESULT) == 3276, "GAMEOVERRESULT is 3276 bytes");
static_assert(offsetof(GAMEOVERRESULT, FinishType) == 3192 && offsetof(GAMEOVERRESULT, iLeftTurn) == 3196, "finish");
static_assert(offsetof(GAMEOVERRESULT, iLeftTime) == 3200 && offsetof(GAMEOVERRESULT, tWinTotGainMoney) == 3204, "time");
static_assert(offsetof(GAMEOVERRESULT, tTotWithDrawKind) == 3212 && offsetof(GAMEOVERRESULT, tTotMacauWinMoney) == 3260,
              "totals");
static_assert(offsetof(GAMEOVERRESULT, tTotMacauLooseMoney) == 3268, "totals");
// 8 + 1 + 12 + 16 + 4 + 16 + 4 = 61.
static_assert(sizeof(SINGLEGAMEOVERRESULT) == 61, "SINGLEGAMEOVERRESULT is 61 bytes");
static_assert(offsetof(SINGLEGAMEOVERRESULT, nServPNum) == 8 && offsetof(SINGLEGAMEOVERRESULT, FinishType) == 9, "head");
static_assert(offsetof(SINGLEGAMEOVERRESULT, iLeftTime) == 17 && offsetof(SINGLEGAMEOVERRESULT, tBasicReward) == 21,
              "reward");
static_assert(offsetof(SINGLEGAMEOVERRESULT, tClearReward) == 29 && offsetof(SINGLEGAMEOVERRESULT, nClearType) == 37,
              "clear");
static_assert(offsetof(SINGLEGAMEOVERRESULT, tUserMoney) == 41 &&
                  offsetof(SINGLEGAMEOVERRESULT, tUserGoldMorvaneVIP) == 49 &&
                  offsetof(SINGLEGAMEOVERRESULT, morvaneVIPBonusRate) == 57,
              "money");
