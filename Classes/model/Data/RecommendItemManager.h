#pragma once
// The recommended items of the event popups and the dice personality test: four small
// client-only tables. Unlike the other tables a missing file is a failure.
#include <cstdint>
#include <map>

#pragma pack(push, 1)
struct RECOMMEND_ITEM_INFO {
    int32_t id;
    char goodsScene[64];  // goods icon in the shop goods sprites
    char textKey1[16];
    char textKey2[16];
};
static_assert(sizeof(RECOMMEND_ITEM_INFO) == 100, "RECOMMEND_ITEM_INFO is 100 bytes");

struct PSY_DICE_SLOT {
    int32_t diceItemId;
    char textKey[16];
};
struct PSY_DICE_GROUP {
    int32_t groupNumber;
    PSY_DICE_SLOT dice[3];
    char descKey[16];
};
static_assert(sizeof(PSY_DICE_GROUP) == 80, "PSY_DICE_GROUP is 80 bytes");

struct PSY_QUESTION {
    int32_t value0;
    int32_t questionId;
    int32_t value8;
    char questionKey[16];
    char pictureScene[16];
};
static_assert(sizeof(PSY_QUESTION) == 44, "PSY_QUESTION is 44 bytes");
#pragma pack(pop)

class RecommendItemManager {
public:
    bool LoadRecommendItem1(const char* path);
    bool LoadRecommendItem2(const char* path);
    bool LoadPsyTestDiceGroup(const char* path);
    bool LoadPsyQuestion(const char* path);

    const RECOMMEND_ITEM_INFO* GetRecommendItem1(int id) const;
    const RECOMMEND_ITEM_INFO* GetRecommendItem2(int id) const;
    const PSY_DICE_GROUP* GetPsyDiceGroup(int groupNumber) const;
    const PSY_QUESTION* GetPsyQuestion(int questionId) const;

    void Clear();

private:
    std::map<int, RECOMMEND_ITEM_INFO> m_item1;
    std::map<int, RECOMMEND_ITEM_INFO> m_item2;
    std::map<int, PSY_DICE_GROUP> m_diceGroups;
    std::map<int, PSY_QUESTION> m_questions;
};
