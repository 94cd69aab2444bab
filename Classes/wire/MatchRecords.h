#pragma once
// Records that the room and match requests carry or echo. Packed, little-endian.
#include <cstddef>
#include <cstdint>

// The built flags of one square (stSTRUCT_CELL) are the board's record.
#include "StructInfo.h"

#pragma pack(push, 1)

// The ready request's body (id 3003).
struct stCS_READY_INFO {
    int32_t UNum;
    uint8_t readyState;  // 2: ready
    int32_t useODDItem;  // the three item choices: -1 unless ready
    int32_t useDiceBooster;
    int32_t useWithDrawBooster;
    uint8_t bRPDefenceUse;  // the channel's ranking-point protection switch
    int32_t colour;
    uint8_t isAutoMatching;
};
static_assert(sizeof(stCS_READY_INFO) == 23, "stCS_READY_INFO is 23 bytes");
static_assert(offsetof(stCS_READY_INFO, useODDItem) == 5, "useODDItem at 5");
static_assert(offsetof(stCS_READY_INFO, useDiceBooster) == 9, "useDiceBooster at 9");
static_assert(offsetof(stCS_READY_INFO, useWithDrawBooster) == 13, "useWithDrawBooster at 13");
static_assert(offsetof(stCS_READY_INFO, bRPDefenceUse) == 17, "bRPDefenceUse at 17");
static_assert(offsetof(stCS_READY_INFO, colour) == 18, "colour at 18");
static_assert(offsetof(stCS_READY_INFO, isAutoMatching) == 22, "isAutoMatching at 22");


// The turn-change answer (4511); the ping check echoes its second field.
struct SScTurnChanged {
    int32_t iSvrPNum;
    int32_t iLeftTurnToTheEnd;
    int32_t iLeftTime;
    uint8_t bIsRemoteTurn;
    uint8_t reserved[3];
};
static_assert(sizeof(SScTurnChanged) == 16, "SScTurnChanged is 16 bytes");

// A skill that acted during an action; carried by many match messages.
struct ACTIVE_SKILL_INFO {
    int32_t iSkillUID;  // 0: none
    int32_t iSkillType;
    int32_t iSubType;
    int32_t iActivePNum;
    int32_t iActiveType;  // 2: the skill record itself names the effect type
    int32_t iLimitSkill_RemainCount;
    int32_t iLimitSkill_MaxCount;
    int32_t child_skill;
    void Clear() {
        iSkillUID = iSkillType = iSubType = iActiveType = child_skill = 0;
        iActivePNum = iLimitSkill_RemainCount = iLimitSkill_MaxCount = -1;
    }
};
static_assert(sizeof(ACTIVE_SKILL_INFO) == 32, "ACTIVE_SKILL_INFO is 32 bytes");

#pragma pack(pop)
