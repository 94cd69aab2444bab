/*
 * Keeps the lucky-item tables in memory and answers lookups and weighted draws from them. Loaders
 * fill the private containers and the const lookups read them, so a lookup sees what the last
 * accepted load left behind. The rule tables are filled one by one on request, and most of their
 * loaders build the new table aside and take it over once the file has passed. Draws compare a
 * random number with weights and their stored total, so rows and totals have to change together.
 * LoadFirstSubAbility checks its rows against the item table, which therefore has to be loaded
 * first.
 */
#pragma once
// The static lucky-item (skill) tables: skill types and groups, the lucky items, the store,
// card grade skills, slots, enchant rates, prices and fixed materials, mixing prices, event
// enchanting, sub-abilities, private lucky items and packs.
#include <map>
#include <set>
#include <vector>

#include "SkillRecords.h"
#include "SkillRuleRecords.h"

// Several lookups hand out pointers or references into the containers below. Reloading or clearing
// a table can leave such a pointer dangling, so fetch it again after a load instead of keeping it.
class SkillManager {
public:
    SkillManager() = default;
    virtual ~SkillManager() = default;
    // Loads the server's set of the same tables from "ServerData/"; the client never calls it.
    virtual bool Initialize();
    virtual bool LoadSkillStoreList(const char* path);
    // Also called by LoadFirstSubAbility, so an override decides not only what callers see but
    // which rows of that file are kept.
    virtual const _SKILL_UID_INFO* GetSkillUIDInfo(int uid);
    virtual const _SKILL_STORE_INFO* GetSkillStoreInfo(int store);

    void Clear();

    // Loaders (the data-file manager runs them in this order)
    bool LoadSkillTypeList(const char* path);
    bool LoadstSKILL_TYPE(const char* path);
    bool LoadSkillUIDList(const char* path);
    bool LoadGetCardItemGradeToSkill(const char* path);
    bool LoadSkillSlotLoad(const char* path);
    bool LoadSkillEnchantRate(const char* path);
    bool LoadSkillEnchantPrice(const char* path);
    bool LoadSubAbility(const char* path);
    bool LoadMixPrice(const char* path);
    bool LoadSkillMixFixData(const char* path);
    bool LoadEventFixedSubAbilityData(const char* path);
    bool LoadPrivateClassInfo(const char* path);
    bool LoadSkillProbability(const char* path);
    bool LoadEnchantMaterialInfo(const char* path);

    // Lookups
    int GetSkillUIDCount() const { return static_cast<int>(m_skillUID.size()); }
    const _SKILL_TYPE_INFO* GetSkillTypeInfo(int type) const;
    const stSKILL_TYPE* GetstSKILL_TYPE(SKILL_TYPE type) const;
    const _SKILL_UID_INFO* GetSkillUidInfotoSkillType(int type) const;
    bool IsSameTypeGroup(const SKILL_UID_INFO* item, int type) const;
    bool IsSameTypeGroup(const SKILL_UID_INFO* a, const SKILL_UID_INFO* b) const;
    const CARD_ITEMGRADE_TO_SKILL_INFO* GetCardItemGradeToSkill(int grade, int characterType) const;
    bool CheckSkillSlotEnable(int slot, int grade) const;
    int GetSkillEnchantRateValue(int grade, int i) const;
    int GetSkillEnchantPrice(int grade, int level) const;
    const std::set<int>* GetSkillEnchantMaterialMap(int skill, int type) const;
    // The presence of a material set is itself the flag; there is no separate one to keep in step.
    bool IsFixedMaterialEnchant(int skill, int type) const { return GetSkillEnchantMaterialMap(skill, type) != nullptr; }
    bool CheckIsEnchantMaterial(int skill, int type, int material) const;
    const SKILL_MIX_PRICE_INFO* GetMixPrice(int grade) const;
    const std::vector<_SKILL_SUB_ABILITY_INFO>& GetSkillSubAbilityVector() const { return m_subAbility; }
    const _SKILL_SUB_ABILITY_INFO* GetRandSubSkillType(const SKILL_UID_INFO* item) const;
    const std::map<int, std::vector<EVENT_FIXED_SUB_ABILITY>>& GetEventFixedSubAbility() const { return m_eventFixedSub; }
    const std::vector<EVENT_SKILL_ENCHANT_SOURCE_INFO>& GetSkillEnchantSourceVec() const { return m_enchantSources; }
    const std::map<int, EVENT_SKILL_ENCHANT_RESULT_GROUP_INFO>& GetSkillEnchantResultGroupMap() const { return m_enchantResults; }
    int GetPrivateGroupExpendLuckyItemUID(int card, int grade, int group, int luckyGrade) const;
    int GetMaxPrivateLuckyItemCount(int card, int grade) const;
    int GetSkillGrowValue(int uid, int level, bool& grows);
    std::vector<SKILL_PROBABILITY_ENTRY> GetSkillProbabilityList(int group) const;
    int GetSubAbilityTotalRate() const { return m_subRateTotal; }

    // Rule tables that only scripts load, each from the path the script gives (relative to the
    // content folder); empty until then (SkillManagerRules.cpp).
    bool LoadRewardTutorialSkill(const char* path);
    bool LoadFailedRewardSPointExp(const char* path);
    bool LoadMixProbability(const char* path);
    bool LoadFirstSubAbility(const char* path);
    bool LoadstSKILL_MAP_METHOD(const char* path);
    bool LoadstSKILL_NO_DUP(const char* path);
    bool LoadstSKILL_LINK_KILL(const char* path);
    bool LoadstSKILL_CHANGE(const char* path);
    bool LoadstSKILL_TRIGGER_ACTIVE(const char* triggerPath, const char* activePath);
    bool LoadSkillProbability_Merged(const char* path);
    // Group numbers of the merged draw file index the totals vector: larger ones refuse the file.
    static constexpr int kMaxSkillProbabilityGroup = 100000;

    // The purchase and enchant rewards of the tutorial: the store index, the enchant count too.
    int GetRewardTutorialBuySkillStoreIndex(int* enchantnum = nullptr) const;
    int GetRewardTutorialEnchantSkillStoreIndex(int* enchantnum = nullptr) const;
    int GetFailedEnchantReward(int gradeA, int gradeB, int iA, int iB) const;
    // The result points into the grade's table and stays valid until that table is replaced or
    // cleared. Null means a grade outside 0 to 5 or a draw that matched no row.
    const SKILL_MIX_PROBABILITY_INFO* GetRandSkillMixProbability(int grade) const;
    // type and value are written only when the result is true, so a caller's defaults survive a
    // miss.
    bool GetFirstSubAbility(int uid, int& type, int& value) const;
    // Returns -1 for a group that has no rows, so test the result before using it as an item.
    int GetSkillProbabilitySkillUID(int group) const;
    // This getter and the ones below return the live tables, not copies: a later load changes what
    // the reference shows.
    const std::map<SKILL_TYPE, SKILL_MAP_REMOTE_TURN_METHOD>& GetMapMethodMap() const { return m_mapMethods; }
    const SKILL_NO_DUP_MAP& GetNoDupSkillSetMap() const { return m_noDup; }
    const std::map<int, std::set<int>>& GetNoDupSkillLinkKillMap() const { return m_linkKill; }
    const std::map<int, SKILL_CHANGE>& GetSkillChangeMap() const { return m_skillChange; }
    const std::map<int, stSKILL_TRIGGER>& GetstSkillTriggerActiveMap() const { return m_triggers; }
    const std::map<int, std::vector<SKILL_PROBABILITY_RUN>>& GetSkillProbabilityInfoMap() const {
        return _skillProbabilityInfoMap;
    }

protected:
    const _SKILL_UID_INFO* findSkill(int uid) const;
    const _SKILL_STORE_INFO* findStore(int store) const;

private:
    int countedEffects(const SKILL_UID_INFO* item) const;
    bool sameGroup(int typeA, int typeB) const;
    // Covers only the script-loaded tables declared at the end of this class.
    void clearRuleTables();

    std::map<int, _SKILL_TYPE_INFO> m_skillTypes;
    std::map<SKILL_TYPE, stSKILL_TYPE> m_skillTypeRules;
    std::map<int, _SKILL_UID_INFO> m_skillUID;
    std::map<int, _SKILL_STORE_INFO> m_store;
    std::map<int, CARD_ITEMGRADE_TO_SKILL_INFO> m_cardGradeSkill[6];
    std::vector<_SKILL_SLOT_INFO> m_slots;
    std::vector<_SKILL_ENCHANT_RATE_INFO> m_enchantRates;
    std::vector<_SKILL_ENCHANT_PRICE_INFO> m_enchantPrices;
    std::map<int, std::set<int>> m_enchantMaterials;
    std::vector<SKILL_MIX_PRICE_INFO> m_mixPrices;
    std::vector<EVENT_SKILL_ENCHANT_SOURCE_INFO> m_enchantSources;
    std::map<int, EVENT_SKILL_ENCHANT_RESULT_GROUP_INFO> m_enchantResults;
    std::vector<_SKILL_SUB_ABILITY_INFO> m_subAbility;
    int m_subRateTotal = 0;
    std::map<int, std::vector<EVENT_FIXED_SUB_ABILITY>> m_eventFixedSub;
    std::map<int, std::vector<PRIVATE_LUCKY_ITEM_ENTRY>> m_privateItems;
    std::map<int, std::vector<SKILL_PROBABILITY_ENTRY>> m_skillProbabilityMap;

    // Script-loaded rule tables.
    REWARD_TUTORIAL_SKILL m_tutorialBuyReward{};
    REWARD_TUTORIAL_SKILL m_tutorialEnchantReward{};
    // The position of a row is its grade: GetFailedEnchantReward indexes this vector directly, so
    // the row order matters.
    std::vector<_FAILED_SKILL_ENCHANT_REWARD_INFO> m_failedEnchantRewards;
    std::vector<SKILL_MIX_PROBABILITY_INFO> m_mixProbability[6];
    // Sum of mixRate for each grade, index for index with m_mixProbability. It is the upper bound
    // of the draw, so it must be replaced whenever the rows are.
    int m_mixProbabilityTotal[6] = {0, 0, 0, 0, 0, 0};
    // Keyed by item uid. SumRate of a group counts just the rows kept in its List.
    std::map<int, FIRST_FIXED_SUB_ABILITY_GROUP> m_firstSubAbility;
    std::map<SKILL_TYPE, SKILL_MAP_REMOTE_TURN_METHOD> m_mapMethods;
    // Nested by sk1, then type (0 to 3), then sk2. A pair is stored in the direction the file
    // gives, without a mirrored entry.
    SKILL_NO_DUP_MAP m_noDup;
    // One-way links from a skill type to the types linked to it; the set absorbs repeated rows.
    std::map<int, std::set<int>> m_linkKill;
    std::map<int, SKILL_CHANGE> m_skillChange;
    std::map<int, stSKILL_TRIGGER> m_triggers;
    // Keyed by draw group. The entries hold running sums instead of single weights: weights 30, 50
    // and 20 are stored as 30, 80 and 100.
    std::map<int, std::vector<SKILL_PROBABILITY_RUN>> _skillProbabilityInfoMap;
    // Indexed by the group number itself. The entry equals the last running sum of that group's
    // run, which spares the draw from looking for it.
    std::vector<int> _skillProbabilityRateSumVector;
};

// The client's variant: a fallback to the default lucky item and store row (client options
// 57 and 56).
class SkillManagerClient : public SkillManager {
public:
    const _SKILL_UID_INFO* GetSkillUIDInfo(int uid) override;
    const _SKILL_STORE_INFO* GetSkillStoreInfo(int store) override;
    void SetUseDefaultItem(bool use) { m_useDefaultItem = use; }

private:
    bool m_useDefaultItem = false;
};
