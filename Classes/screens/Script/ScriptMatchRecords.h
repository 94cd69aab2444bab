#pragma once
// The match records the scripted match makes up in place of the server. Packed, little-endian,
// laid out as the server sends them; every size is checked.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screens/InGame/Board/BoardRecords.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "wire/MatchRecords.h"
#include "wire/StructInfo.h"

#pragma pack(push, 1)

// 4509: who plays first.
struct SScDecisionPlayTurn {
    int32_t iFirstTurnSvrPNum;
};
static_assert(sizeof(SScDecisionPlayTurn) == 4, "SScDecisionPlayTurn is 4 bytes");

// 4510: a turn card picked.
struct SScDecidedPlayTurn {
    int32_t iSvrPNum;
    int32_t iSelectTurnCardPos;
    uint8_t bSelectedDoneFlag;
};
static_assert(sizeof(SScDecidedPlayTurn) == 9, "SScDecidedPlayTurn is 9 bytes");

// 4513: the dice thrown.
struct SScDoneThrowDice {
    int32_t iSvrPNum;
    int32_t iDiceCount;  // always 2
    int32_t iDice1;
    int32_t iDice2;
    int32_t iReserved;
    int32_t iThrowCount;  // always 1
    uint8_t bDoubleFlag;
    uint8_t bReserved1;
    uint8_t bGageFlag;
    uint8_t bReserved2;
    ACTIVE_SKILL_INFO stSkillDiceFirstDouble;
    ACTIVE_SKILL_INFO stSkillDiceGage;
    ACTIVE_SKILL_INFO stSkillDiceValueBooster;
    ACTIVE_SKILL_INFO stSkillDiceRondelMoney;
    ACTIVE_SKILL_INFO stSkillDiceAbility;
    ACTIVE_SKILL_INFO stSkillDiceReverseMove;
};
static_assert(sizeof(SScDoneThrowDice) == 220, "SScDoneThrowDice is 220 bytes");
static_assert(offsetof(SScDoneThrowDice, bDoubleFlag) == 24, "double flag at 24");
static_assert(offsetof(SScDoneThrowDice, stSkillDiceFirstDouble) == 28, "skills at 28");

// 4514: a piece moves.
struct SScMovePlayer {
    int32_t iSvrPNum;
    int32_t iNewPos;
    int32_t iMoveType;
    uint8_t bReverse;
    int32_t iGatePos;
    int32_t iMoveCount;
};
static_assert(sizeof(SScMovePlayer) == 21, "SScMovePlayer is 21 bytes");

// 4717: the finish warning.
struct SScFinishWarning {
    int32_t iA;
    int32_t iB;
};
static_assert(sizeof(SScFinishWarning) == 8, "the finish warning is 8 bytes");

// 4709: a festival on three squares.
struct SScCreateFestival {
    int32_t iRgnNum[3];
    stSTRUCT_INFO stStructInfo[3];
};
static_assert(sizeof(SScCreateFestival) == 336, "the festival record is 336 bytes");

// 4718: the desert island's pay kind (offset 4 the kind).
struct SScIslandPayKind {
    int32_t iSvrPNum;
    int32_t iPayKind;
    int32_t iReserved[3];
};
static_assert(sizeof(SScIslandPayKind) == 20, "the island pay-kind record is 20 bytes");

// 4626: the desert island's escape payment.
struct SScIslandPay {
    int32_t iSvrPNum;
    int32_t iA;
    int32_t iB;
    int32_t iReserved1[2];
    ACTIVE_SKILL_INFO stSkill1;
    int32_t iReserved2;
    ACTIVE_SKILL_INFO stSkill2;
};
static_assert(sizeof(SScIslandPay) == 88, "the island payment record is 88 bytes");
static_assert(offsetof(SScIslandPay, stSkill2) == 56, "second skill at 56");

// 4606: turns left on the island.
struct SScIslandChargeChoose {
    int32_t iSvrPNum;
    int32_t iLeftTurnToEscape;
};
static_assert(sizeof(SScIslandChargeChoose) == 8, "SScIslandChargeChoose is 8 bytes");

// 4602: a free build offered.
struct SScChangeStructFree {
    int32_t iSvrPNum;
};
static_assert(sizeof(SScChangeStructFree) == 4, "SScChangeStructFree is 4 bytes");

// 4603: the purchase question.
struct SScChangeStructAsk {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iBuildType;
};
static_assert(sizeof(SScChangeStructAsk) == 12, "SScChangeStructAsk is 12 bytes");

// 4604: a square built on.
struct SScChangeStruct {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    stSTRUCT_INFO stStructInfo;
    ACTIVE_SKILL_INFO stSkill;
    int32_t iChangeType;
};
static_assert(sizeof(SScChangeStruct) == 152, "SScChangeStruct is 152 bytes");

// 4605: a square's record changed.
struct SScRgnChanged {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    stSTRUCT_INFO stStructInfo;
    int32_t iChangeType;
};
static_assert(sizeof(SScRgnChanged) == 120, "SScRgnChanged is 120 bytes");

// 4612: the take-over question.
struct SScTakeOverDecide {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    int32_t iTakeOverType;
    int64_t tTakeOverMoney;
};
static_assert(sizeof(SScTakeOverDecide) == 20, "SScTakeOverDecide is 20 bytes");

// 4613 as the scripted match fills it (the same 16 bytes as SScTakeOver).
struct SScTakeOverScript {
    int32_t iTakerSvrPNum;
    int32_t iTakenSvrPNum;
    int32_t iRgnNum;
    int32_t iSkillType;
};
static_assert(sizeof(SScTakeOverScript) == sizeof(SScTakeOver), "the take-over record is 16 bytes");

// 4616: the tax.
struct SScTax {
    int32_t iSvrPNum;
    int64_t tTotalTax;
    int64_t tTotFortune;
    ACTIVE_SKILL_INFO stSkillFreeTax;
};
static_assert(sizeof(SScTax) == 52, "SScTax is 52 bytes");

// 4617: a bankruptcy with the player's play state.
struct SScBankruptcy {
    int32_t iSvrPNum;
    uint8_t PlayState[89];
};
static_assert(sizeof(SScBankruptcy) == 93, "SScBankruptcy is 93 bytes");

// 4620: an olympic on a square.
struct SScCreateOlympic {
    int32_t iSvrPNum;
    int32_t iRgnNum;
    stSTRUCT_INFO stSturctInfo;
};
static_assert(sizeof(SScCreateOlympic) == 116, "SScCreateOlympic is 116 bytes");

// 4703: a city swap.
struct SScChangeCity {
    int32_t iAttackerSvrPNum;
    int32_t iDefenderSvrPNum;
    int32_t iMyRgnNum;
    stSTRUCT_INFO stMyStructInfo;
    int32_t iOpRgnNum;
    stSTRUCT_INFO stOpStructInfo;
    uint8_t bIsSkill;
    uint8_t bCraneMap;
    uint8_t reserved[6];
};
static_assert(sizeof(SScChangeCity) == 240, "SScChangeCity is 240 bytes");

#pragma pack(pop)

// A record with every byte zero, filled field by field afterwards.
template <typename T>
T zeroedRecord() {
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
    return record;
}

// A skill record in its cleared form.
inline ACTIVE_SKILL_INFO clearedSkillRecord() {
    ACTIVE_SKILL_INFO skill;
    skill.Clear();
    return skill;
}

static_assert(sizeof(SScUserMoneyState) == 86, "SScUserMoneyState is 86 bytes");
static_assert(sizeof(SScPlayMoneyState) == 76, "SScPlayMoneyState is 76 bytes");
