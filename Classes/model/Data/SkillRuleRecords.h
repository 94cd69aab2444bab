#pragma once
// Records of the lucky-item rule tables that only scripts load: how skills fire in a match
// (triggers, non-stacking pairs, cancelling types, changes, map methods) and how lucky items
// are drawn, mixed and refunded.
#include <cstdint>
#include <map>
#include <vector>

#include "SkillRecords.h"

#pragma pack(push, 1)
struct REWARD_TUTORIAL_SKILL {
    int32_t storeIndex;
    int32_t enchantnum;
};
static_assert(sizeof(REWARD_TUTORIAL_SKILL) == 8, "REWARD_TUTORIAL_SKILL is 8 bytes");

// One row per lucky-item grade.
struct _FAILED_SKILL_ENCHANT_REWARD_INFO {
    int32_t reward[8];
};
static_assert(sizeof(_FAILED_SKILL_ENCHANT_REWARD_INFO) == 32, "_FAILED_SKILL_ENCHANT_REWARD_INFO is 32 bytes");

struct SKILL_MIX_PROBABILITY_INFO {
    int32_t mixGrade;  // 0-5
    int32_t skillUID;
    int32_t mixRate;
};
static_assert(sizeof(SKILL_MIX_PROBABILITY_INFO) == 12, "SKILL_MIX_PROBABILITY_INFO is 12 bytes");

struct FIRST_FIXED_SUB_ABILITY_INFO {
    int32_t skillUID;
    int32_t rate;
    int32_t activate;
    int32_t skillType;
    int32_t skillValue;
};
static_assert(sizeof(FIRST_FIXED_SUB_ABILITY_INFO) == 20, "FIRST_FIXED_SUB_ABILITY_INFO is 20 bytes");

// Keyed by its skill type; the rest is read by the server's match rules only.
struct SKILL_MAP_REMOTE_TURN_METHOD {
    int32_t skill_type;
    int32_t values[18];
};
static_assert(sizeof(SKILL_MAP_REMOTE_TURN_METHOD) == 76, "SKILL_MAP_REMOTE_TURN_METHOD is 76 bytes");

struct stSKILL_NO_DUP {
    int32_t isUse;
    uint32_t sk1;
    uint32_t type;  // target kind 0-3
    uint32_t sk2;
    uint8_t cCheckStateBegin;
    uint8_t cExtra;
};
static_assert(sizeof(stSKILL_NO_DUP) == 18, "stSKILL_NO_DUP is 18 bytes");

struct SKILL_LINK_KILL_INFO {
    int32_t flag;
    int32_t skillType;
    int32_t linkSkillType;
};
static_assert(sizeof(SKILL_LINK_KILL_INFO) == 12, "SKILL_LINK_KILL_INFO is 12 bytes");

struct SKILL_CHANGE_INFO {
    int32_t originSkillType;
    int32_t changeSkillType;
    int32_t probability;
};
static_assert(sizeof(SKILL_CHANGE_INFO) == 12, "SKILL_CHANGE_INFO is 12 bytes");

struct stSKILL_TRIGGER_Dat {
    int32_t trigger_group;  // key
    int32_t initType;
    int32_t turnstateOwner_PLAYER_METHOD;
    int32_t loopType;
    int32_t FIND_PLAYER_METHOD;
    int32_t FIND_RGN_METHOD;
    int32_t changePriorityType;
    int32_t changePrioritySkill;
};
static_assert(sizeof(stSKILL_TRIGGER_Dat) == 32, "stSKILL_TRIGGER_Dat is 32 bytes");

struct stSKILL_TRIGGER_ACTIVE {
    uint32_t skillType;  // 1-2000
    int32_t active_owner_type;
    int32_t dupCheck_All;
    int32_t active_win_check;
    int32_t active_except_target;
    int32_t active_loop_method;
};
static_assert(sizeof(stSKILL_TRIGGER_ACTIVE) == 24, "stSKILL_TRIGGER_ACTIVE is 24 bytes");

// A row of the active file: the trigger group it belongs to, then the active skill.
struct stSKILL_TRIGGER_ACTIVE_ROW {
    int32_t trigger_group;
    stSKILL_TRIGGER_ACTIVE active;
};
static_assert(sizeof(stSKILL_TRIGGER_ACTIVE_ROW) == 28, "trigger active rows are 28 bytes");
#pragma pack(pop)

// Held forms.
struct FIRST_FIXED_SUB_ABILITY_GROUP {
    int SumRate = 0;
    std::vector<FIRST_FIXED_SUB_ABILITY_INFO> List;
};
// The two bytes a non-stacking pair carries.
struct SKILL_NO_DUP_CHECK {
    uint8_t cCheckStateBegin;
    uint8_t cExtra;
};
// sk1 -> target kind -> sk2 -> check bytes.
using SKILL_NO_DUP_MAP = std::map<uint32_t, std::map<uint32_t, std::map<uint32_t, SKILL_NO_DUP_CHECK>>>;
struct SKILL_CHANGE {
    int origin_skill = 0;
    int probSum = 0;
    std::map<int, int> changeItemMap;  // changed skill type -> probability
};
struct stSKILL_TRIGGER {
    stSKILL_TRIGGER_Dat trigger;
    std::vector<stSKILL_TRIGGER_ACTIVE> _vSkill;  // file order
};
// One entry of a merged draw group: the lucky item and the running sum of rates up to it.
struct SKILL_PROBABILITY_RUN {
    int skillUID;
    int rateSum;
};
