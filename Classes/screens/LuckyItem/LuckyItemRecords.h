#pragma once
// Wire records of the lucky-item answers (little-endian, packed).
#include <cstdint>

#pragma pack(push, 1)
// One lucky-mileage entry.
struct LUCKYMILEAGE_INFO {
    uint8_t luckyMileageGrade;
    uint8_t luckyMileageKind;
    int32_t luckyMileage;
    int64_t ownedSkillUID;
};
static_assert(sizeof(LUCKYMILEAGE_INFO) == 14, "LUCKYMILEAGE_INFO is 14 bytes");

// One material of a multi enchant and whether its step succeeded.
struct stOwnedSkillUID_Sub {
    int32_t _successEnchant;
    int64_t _ownedSkillUID_Sub;
};
static_assert(sizeof(stOwnedSkillUID_Sub) == 12, "stOwnedSkillUID_Sub is 12 bytes");
#pragma pack(pop)
