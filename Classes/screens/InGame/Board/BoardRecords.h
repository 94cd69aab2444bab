#pragma once
// Money records the server sends and the board and pieces keep whole. Packed, little-endian.
#include <cstddef>
#include <cstdint>

#include "wire/MatchRecords.h"

#pragma pack(push, 1)

// One player's money after a salary or another change of the player's own money.
struct SScUserMoneyState {
    int32_t iSvrPNum;
    int64_t tUserMoney;
    int64_t tPlayMoney;
    int64_t tChangedPlayMoney;  // the salary shown at the start square
    int64_t tChangedUserMoney;
    uint8_t bEffectFlag;
    int32_t iUserMoneyKind;  // 1 salary
    uint8_t useWithDrawBooster;
    float fDelaySec;
    int64_t tWinTotGainMoney;
    ACTIVE_SKILL_INFO stSkill;
};
static_assert(sizeof(SScUserMoneyState) == 86, "SScUserMoneyState is 86 bytes");
static_assert(offsetof(SScUserMoneyState, tChangedPlayMoney) == 20, "salary at 20");
static_assert(offsetof(SScUserMoneyState, iUserMoneyKind) == 37, "kind at 37");
static_assert(offsetof(SScUserMoneyState, tWinTotGainMoney) == 46, "total game money at 46");
static_assert(offsetof(SScUserMoneyState, stSkill) == 54, "skill at 54");

// A many-to-one money change.
struct SScTotalPlayMoneyInfo {
    struct Source {
        int32_t iSvrPNum;  // -1: none
        int64_t tTotalMoney;
        int64_t tChangedMoney;
    };
    static constexpr int kSources = 4;

    uint8_t bIsDstHaveMoney;  // set: the sources pay the destination
    Source stSrc[kSources];
    int32_t iDstSvrPNum;
    int64_t tDstTMoney;
    int64_t tChangedPlayMoney;
    int32_t iMoneyState;
    float fDelaySec;
    ACTIVE_SKILL_INFO stSkill;
    int32_t iSkillSvrPNum;

    SScTotalPlayMoneyInfo()
        : bIsDstHaveMoney(0), stSrc{}, iDstSvrPNum(-1), tDstTMoney(0), tChangedPlayMoney(0), iMoneyState(0),
          fDelaySec(0), stSkill{}, iSkillSvrPNum(-1) {
        for (Source& s : stSrc) s.iSvrPNum = -1;
        stSkill.iActivePNum = -1;
    }
};
static_assert(sizeof(SScTotalPlayMoneyInfo) == 145, "SScTotalPlayMoneyInfo is 145 bytes");
static_assert(offsetof(SScTotalPlayMoneyInfo, iDstSvrPNum) == 81, "destination at 81");
static_assert(offsetof(SScTotalPlayMoneyInfo, iMoneyState) == 101, "kind at 101");
static_assert(offsetof(SScTotalPlayMoneyInfo, stSkill) == 109, "skill at 109");
static_assert(offsetof(SScTotalPlayMoneyInfo, iSkillSvrPNum) == 141, "skill owner at 141");

#pragma pack(pop)
