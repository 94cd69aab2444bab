#pragma once
// Records the map process passes between the server's messages and the board. Packed,
// little-endian, as the server sends them.
#include <cstddef>
#include <cstdint>

#include "wire/MatchRecords.h"

#pragma pack(push, 1)

// One money change: who pays whom, how much and how.
struct SScPlayMoneyState {
    int32_t iSrcSvrPNum;
    int64_t tSrcPlayMoney;
    int32_t iDstSvrPNum;
    int64_t tDstPlayMoney;
    int64_t tChangedPlayMoney;
    int32_t iMoneyState;
    float fDelaySec;
    ACTIVE_SKILL_INFO stSkill;
    int32_t iSkillSvrPNum;
};
static_assert(sizeof(SScPlayMoneyState) == 76, "SScPlayMoneyState is 76 bytes");

// A money change as the map process hands it on: the server record, then the payer's and the
// receiver's cash as their records held it before the change.
struct SScPlayMoneyView {
    SScPlayMoneyState state{};
    int64_t tSrcPrevMoney = 0;
    int64_t tDstPrevMoney = 0;
};
static_assert(sizeof(SScPlayMoneyView) == 92, "SScPlayMoneyView is 92 bytes");
static_assert(offsetof(SScPlayMoneyView, state.iDstSvrPNum) == 12, "receiver at 12");
static_assert(offsetof(SScPlayMoneyView, state.iMoneyState) == 32, "kind at 32");

// 4721: a notice about the match (its kind and one value).
struct SScGameNotify {
    int32_t iSvrPNum;
    int32_t iGameNotifyKind;
    int32_t iGameNotifyExtra;
};
static_assert(sizeof(SScGameNotify) == 12, "SScGameNotify is 12 bytes");

// 8169: the player is to choose a square to build on from afar.
struct SScRemoteBuildChoice {
    int32_t iSvrPNum;
};
static_assert(sizeof(SScRemoteBuildChoice) == 4, "SScRemoteBuildChoice is 4 bytes");

#pragma pack(pop)
