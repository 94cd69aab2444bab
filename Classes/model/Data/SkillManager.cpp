/*
 * Loads the skill tables from data files and answers questions about them: lookups by id, prices
 * and rates, type conflicts, weighted draws and growth values. Initialize clears everything and
 * runs the loaders in an order that matters, because later files are checked against the types,
 * lucky items and store rows read earlier. Many loaders build their result in a local and move it
 * in at the end, so a refused file leaves the old table. The lookups return pointers into the
 * tables, which a reload makes stale. SkillManagerClient reuses the same tables but can answer an
 * unknown id with a default item.
 */
#include "SkillManager.h"

#include <algorithm>

#include "cDataFileManager.h"
#include "model/MathUtil.h"
#include "engine/Log.h"

void SkillManager::Clear() {
    m_skillTypes.clear();
    m_skillTypeRules.clear();
    m_skillUID.clear();
    m_store.clear();
    // One map per card grade; the array itself stays.
    for (auto& m : m_cardGradeSkill) m.clear();
    m_slots.clear();
    m_enchantRates.clear();
    m_enchantPrices.clear();
    m_enchantMaterials.clear();
    m_mixPrices.clear();
    m_enchantSources.clear();
    m_enchantResults.clear();
    m_subAbility.clear();
    // Must go to zero with m_subAbility, since GetRandSubSkillType draws up to this total.
    m_subRateTotal = 0;
    m_eventFixedSub.clear();
    m_privateItems.clear();
    m_skillProbabilityMap.clear();
    clearRuleTables();
}

bool SkillManager::Initialize() {
    // Needed before a second run: LoadMixPrice and LoadEnchantMaterialInfo add to what is held,
    // and LoadGetCardItemGradeToSkill prefers rows already there.
    Clear();
    bool ok = LoadSkillTypeList("ServerData/SkillTypeList.dat");
    // The call stands to the left of &&, so each file is still loaded after an earlier one failed,
    // and ok stays false.
    ok = LoadstSKILL_TYPE("ServerData/skill_type.dat") && ok;
    // Has to follow the type list, as each effect is checked against m_skillTypes.
    ok = LoadSkillUIDList("ServerData/SkillUIDList.dat") && ok;
    ok = LoadSkillStoreList("ServerData/SkillStoreList.dat") && ok;
    // Has to follow the store list, as rows naming an unknown store index are refused.
    ok = LoadGetCardItemGradeToSkill("ServerData/GetCardItemGradeToSkill.dat") && ok;
    ok = LoadSkillSlotLoad("ServerData/SkillSlotInfo.dat") && ok;
    ok = LoadSkillEnchantRate("ServerData/SkillEnchantRate.dat") && ok;
    ok = LoadSkillEnchantPrice("ServerData/SkillEnchantPrice.dat") && ok;
    ok = LoadSubAbility("ServerData/SubAbility.dat") && ok;
    ok = LoadMixPrice("ServerData/MixPrice.dat") && ok;
    ok = LoadSkillMixFixData("ServerData/SkillEnchantSP.dat") && ok;
    ok = LoadEventFixedSubAbilityData("ServerData/EventFixedSubAbility.dat") && ok;
    // Needs the lucky items of SkillUIDList, as does LoadEnchantMaterialInfo below.
    ok = LoadPrivateClassInfo("ServerData/PrivateSkill.dat") && ok;
    ok = LoadSkillProbability("ServerData/SkillProbability_Merged.dat") && ok;
    ok = LoadEnchantMaterialInfo("ServerData/SkillParticularEnchant.dat") && ok;
    return ok;
}

// ---- loaders ----

bool SkillManager::LoadSkillTypeList(const char* path) {
    // Read and checked aside: a refused file leaves the earlier list.
    auto types = m_skillTypes;
    if (!LoadExcelDataToMap(&types, path)) return false;
    // One negative type number refuses the whole file.
    for (const auto& kv : types)
        if (kv.first < 0) return false;
    m_skillTypes = std::move(types);
    return true;
}

bool SkillManager::LoadstSKILL_TYPE(const char* path) {
    // Read and checked aside: a refused file leaves the earlier rules.
    decltype(m_skillTypeRules) rules;
    if (!LoadExcelDataToMap(&rules, path)) return false;
    for (const auto& kv : rules)
        if (kv.second.chk_prev_type > 100) return false;
    m_skillTypeRules = std::move(rules);
    return true;
}

bool SkillManager::LoadSkillUIDList(const char* path) {
    // Read and checked aside: a refused file leaves the earlier lucky items.
    auto items = m_skillUID;
    if (!LoadExcelDataToMap(&items, path)) return false;
    // Type 0 is not exempt: although the group checks treat 0 as an empty slot, the type list must
    // contain a row 0 if an effect uses it.
    for (const auto& kv : items)
        for (const SKILL_EFFECT& e : kv.second.effect)
            if (!m_skillTypes.count(e.skillType)) return false;
    m_skillUID = std::move(items);
    return true;
}

bool SkillManager::LoadSkillStoreList(const char* path) { return LoadExcelDataToMap(&m_store, path); }

bool SkillManager::LoadGetCardItemGradeToSkill(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    const size_t n = file.count(sizeof(CARD_ITEMGRADE_TO_SKILL_INFO));  // a trailing partial row is ignored
    // Added aside: a refused row leaves the earlier table.
    std::map<int, CARD_ITEMGRADE_TO_SKILL_INFO> grades[6];
    // Starts from the held rows, so the file adds to them rather than replacing them.
    for (int g = 0; g < 6; ++g) grades[g] = m_cardGradeSkill[g];
    for (size_t i = 0; i < n; ++i) {
        CARD_ITEMGRADE_TO_SKILL_INFO r = file.record<CARD_ITEMGRADE_TO_SKILL_INFO>(i);
        if (!m_store.count(r.skillStoreIndex)) return false;
        // Checked before gradeType is used as an index into the six maps.
        if (r.gradeType < 0 || r.gradeType > 5) return false;
        // emplace keeps the first row for a characterType, so a later duplicate in the file, or a
        // row already held, does not change it.
        grades[r.gradeType].emplace(r.characterType, r);
    }
    for (int g = 0; g < 6; ++g) m_cardGradeSkill[g] = std::move(grades[g]);
    return true;
}

bool SkillManager::LoadSkillSlotLoad(const char* path) { return LoadExcelDataToVector(&m_slots, path); }

bool SkillManager::LoadSkillEnchantRate(const char* path) {
    // Six zero rows that the file replaces; a refused file leaves the earlier rates.
    std::vector<_SKILL_ENCHANT_RATE_INFO> rates(6, _SKILL_ENCHANT_RATE_INFO{});
    if (!LoadExcelDataToVector(&rates, path)) return false;
    m_enchantRates = std::move(rates);
    return true;
}

bool SkillManager::LoadSkillEnchantPrice(const char* path) { return LoadExcelDataToVector(&m_enchantPrices, path); }

bool SkillManager::LoadSubAbility(const char* path) {
    std::vector<_SKILL_SUB_ABILITY_INFO> rows = m_subAbility;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // The total is worked out on the new rows and stored together with them. A total from other
    // rows would make the draw in GetRandSubSkillType miss rows or run past the end.
    int total = 0;
    for (const auto& r : rows)
        if (!datafile::addToSum(total, r.subRate)) {
            engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path);
            return false;
        }
    m_subAbility.swap(rows);
    m_subRateTotal = total;
    return true;
}

bool SkillManager::LoadMixPrice(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    const size_t n = file.count(sizeof(SKILL_MIX_PRICE_INFO));
    // Appends to the held rows. GetMixPrice returns the first match, so on a load without Clear
    // the older row for a grade still wins.
    for (size_t i = 0; i < n; ++i) m_mixPrices.push_back(file.record<SKILL_MIX_PRICE_INFO>(i));
    return true;
}

bool SkillManager::LoadSkillMixFixData(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // Built aside: a cut file or weights past 32 bits leave the earlier tables.
    decltype(m_enchantSources) sources;
    decltype(m_enchantResults) results;
    // A file that is not found is accepted and leaves both tables empty; only a damaged file or an
    // overflowing total is refused.
    if (file.found()) {
        if (!file.wholeRecords(sizeof(EVENT_SKILL_ENCHANT_ROW))) return false;
        const size_t n = file.count(sizeof(EVENT_SKILL_ENCHANT_ROW));
        for (size_t i = 0; i < n; ++i) {
            EVENT_SKILL_ENCHANT_ROW r = file.record<EVENT_SKILL_ENCHANT_ROW>(i);
            if (r.source.Activation != 1) continue;
            // One row can feed both tables: its source part needs a positive Source_1 or Source_2,
            // its result part a positive ResultGroup. Rows sharing a ResultGroup collect in one
            // list with a common total.
            if (r.source.Source_1 > 0 || r.source.Source_2 > 0) sources.push_back(r.source);
            if (r.source.ResultGroup > 0) {
                EVENT_SKILL_ENCHANT_RESULT_GROUP_INFO& g = results[r.source.ResultGroup];
                g.List.push_back(r.result);
                if (!datafile::addToSum(g.TotalRate, r.result.ResultRate)) {
                    engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path);
                    return false;
                }
            }
        }
    }
    m_enchantSources = std::move(sources);
    m_enchantResults = std::move(results);
    return true;
}

bool SkillManager::LoadEventFixedSubAbilityData(const char* path) {
    std::vector<ONLY_READY_EVENT_FIXED_SUB_ABILITY> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // Cleared after the file has been read, so a failed load keeps the earlier entries.
    m_eventFixedSub.clear();
    // Rows with the same skillUID add up to a list in file order; those not activated are dropped.
    for (const auto& r : rows)
        if (r.activate == 1) m_eventFixedSub[r.skillUID].push_back({r.skillType, r.skillValue});
    return true;
}

bool SkillManager::LoadPrivateClassInfo(const char* path) {
    std::vector<PRIVATE_CLASS_FILE_INFO> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // Built aside: a refused row leaves the earlier sets.
    decltype(m_privateItems) sets;
    for (const auto& r : rows) {
        // The grade indexes luckyItemUID below, so it must lie in 0 to 5.
        if (r.iLuckyItemGradeType < 0 || r.iLuckyItemGradeType > 5) return false;
        if (!GetSkillUIDInfo(r.iExchangeLuckyItemUID)) return false;
        // Card 1234 with grade 5 gives key 1234005, the number both private item lookups build.
        // The grade has to stay below 1000 to keep cards apart.
        std::vector<PRIVATE_LUCKY_ITEM_ENTRY>& entries =
            sets[datafile::compositeKey(static_cast<int64_t>(r.iItemInfoUID) * 1000 + r.iItemGradeType)];
        PRIVATE_LUCKY_ITEM_ENTRY* entry = nullptr;
        // Runs to the end without a break, which is harmless since a group is added only when none
        // matches, so at most one entry fits.
        for (auto& e : entries)
            if (e.privateGroupID == r.iPrivateGroupID) entry = &e;
        if (!entry) {
            entries.push_back(PRIVATE_LUCKY_ITEM_ENTRY{});
            // Taken after push_back, which may move the entries. The pointer is used within this
            // row only, before the vector can grow again.
            entry = &entries.back();
            entry->privateGroupID = r.iPrivateGroupID;
        }
        // A later row with the same card, grade, group and lucky grade overwrites the earlier one.
        entry->luckyItemUID[r.iLuckyItemGradeType] = r.iExchangeLuckyItemUID;
    }
    m_privateItems = std::move(sets);
    return true;
}

bool SkillManager::LoadSkillProbability(const char* path) {
    // Built aside: a refused file leaves the earlier draw table.
    std::vector<_SKILL_PROBABILITY_MERGED_READ> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_skillProbabilityMap) groups;
    for (const auto& r : rows)
        if (r.rateValue > 0) groups[r.prob_group].push_back({r.skillUID, 1});
    m_skillProbabilityMap = std::move(groups);
    return true;
}

bool SkillManager::LoadEnchantMaterialInfo(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // This file is optional: without it the load succeeds and adds no materials.
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(SKILL_ENCHANT_MATERIALE_INFO))) return false;
    const size_t n = file.count(sizeof(SKILL_ENCHANT_MATERIALE_INFO));
    for (size_t i = 0; i < n; ++i) {
        SKILL_ENCHANT_MATERIALE_INFO r = file.record<SKILL_ENCHANT_MATERIALE_INFO>(i);
        if (r.onoff != 1) continue;
        // Skill 1203 with type 2 gives key 12032. The set is created even if no material below
        // passes, so the lookup can return an empty set as well as null.
        std::set<int>& set =
            m_enchantMaterials[datafile::compositeKey(static_cast<int64_t>(r.iSkillUID) * 10 + r.iEnchantMaterialType)];
        for (int i = 0; i < 5; ++i) {
            const int m = r.material[i];
            // Unlike the private item loader, this one skips an unknown id instead of refusing the
            // file. The set also absorbs duplicates.
            if (m > 0 && GetSkillUIDInfo(m)) set.insert(m);
        }
    }
    return true;
}

// ---- lookups ----

const _SKILL_UID_INFO* SkillManager::findSkill(int uid) const {
    auto it = m_skillUID.find(uid);
    return it == m_skillUID.end() ? nullptr : &it->second;
}

const _SKILL_STORE_INFO* SkillManager::findStore(int store) const {
    auto it = m_store.find(store);
    return it == m_store.end() ? nullptr : &it->second;
}

const _SKILL_UID_INFO* SkillManager::GetSkillUIDInfo(int uid) { return findSkill(uid); }
const _SKILL_STORE_INFO* SkillManager::GetSkillStoreInfo(int store) { return findStore(store); }

const _SKILL_TYPE_INFO* SkillManager::GetSkillTypeInfo(int type) const {
    auto it = m_skillTypes.find(type);
    return it == m_skillTypes.end() ? nullptr : &it->second;
}

const stSKILL_TYPE* SkillManager::GetstSKILL_TYPE(SKILL_TYPE type) const {
    auto it = m_skillTypeRules.find(type);
    // A rule that is switched off looks the same to callers as one that does not exist.
    return (it == m_skillTypeRules.end() || it->second.isUse == 0) ? nullptr : &it->second;
}

// Matches the first effect only, among items without a skill link, and returns the first hit in
// map order. It walks the whole table when nothing fits.
const _SKILL_UID_INFO* SkillManager::GetSkillUidInfotoSkillType(int type) const {
    for (const auto& kv : m_skillUID)
        if (kv.second.SkillLink_Type < 1 && kv.second.effect[0].skillType == type) return &kv.second;
    return nullptr;
}

// Says how many effect slots take part in the group checks: link types 1, 3 and 4 count the first,
// others both. The item must not be null; both callers test that first.
int SkillManager::countedEffects(const SKILL_UID_INFO* item) const {
    const int link = item->SkillLink_Type;
    return (link == 1 || link == 3 || link == 4) ? 1 : 2;
}

bool SkillManager::sameGroup(int typeA, int typeB) const {
    const _SKILL_TYPE_INFO* a = GetSkillTypeInfo(typeA);
    const _SKILL_TYPE_INFO* b = GetSkillTypeInfo(typeB);
    // An unknown type on either side gives false, so the callers test for unknown types themselves
    // beforehand.
    return a && b && a->typeGroup == b->typeGroup;
}

bool SkillManager::IsSameTypeGroup(const SKILL_UID_INFO* item, int type) const {
    // An unknown type counts as a conflict, and this comes before the null test: a null item gives
    // true with an unknown type and false with a known one.
    if (!GetSkillTypeInfo(type)) return true;
    if (!item) return false;
    for (int i = 0; i < countedEffects(item); ++i) {
        const int t = item->effect[i].skillType;
        if (t == 0) continue;
        // The first test must stay in front, because sameGroup would report an unknown type of the
        // item as no conflict.
        if (!GetSkillTypeInfo(t) || sameGroup(t, type)) return true;
    }
    return false;
}

// Compares each used effect of one item with each used effect of the other and stops at the first
// shared group or unknown type. A null item conflicts with nothing.
bool SkillManager::IsSameTypeGroup(const SKILL_UID_INFO* a, const SKILL_UID_INFO* b) const {
    if (!a || !b) return false;
    for (int i = 0; i < countedEffects(a); ++i) {
        const int ta = a->effect[i].skillType;
        if (ta == 0) continue;
        if (!GetSkillTypeInfo(ta)) return true;
        for (int j = 0; j < countedEffects(b); ++j) {
            const int tb = b->effect[j].skillType;
            if (tb == 0) continue;
            if (!GetSkillTypeInfo(tb) || sameGroup(ta, tb)) return true;
        }
    }
    return false;
}

const CARD_ITEMGRADE_TO_SKILL_INFO* SkillManager::GetCardItemGradeToSkill(int grade, int characterType) const {
    if (grade < 0 || grade > 5) return nullptr;
    auto it = m_cardGradeSkill[grade].find(characterType);
    return it == m_cardGradeSkill[grade].end() ? nullptr : &it->second;
}

bool SkillManager::CheckSkillSlotEnable(int slot, int grade) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_slots.size()) return false;
    // The slot is the row's position in the file, from 0, and opens at the listed grade or any
    // higher one.
    return grade >= m_slots[static_cast<size_t>(slot)].gradeType;
}

int SkillManager::GetSkillEnchantRateValue(int grade, int i) const {
    // The last test covers a file with fewer than six rows, which shrinks the vector below the
    // accepted grades.
    if (grade < 0 || grade > 5 || i < 0 || i > 5 || static_cast<size_t>(grade) >= m_enchantRates.size()) return -1;
    return m_enchantRates[static_cast<size_t>(grade)].rate[i];
}

int SkillManager::GetSkillEnchantPrice(int grade, int level) const {
    if (grade < 0 || grade > 6 || level < 1 || level > 7 || static_cast<size_t>(grade) >= m_enchantPrices.size())
        return -1;
    // Levels count from 1 and prices from 0, so level 7 reads price[6]. Grades run to 6 here, one
    // further than in the rate table.
    return m_enchantPrices[static_cast<size_t>(grade)].price[level - 1];
}

const std::set<int>* SkillManager::GetSkillEnchantMaterialMap(int skill, int type) const {
    // Type is the last digit of the key. Letting 12 through would turn skill 120 into 1212, the
    // key of skill 121 with type 2.
    if (type != 1 && type != 2) return nullptr;
    auto it = m_enchantMaterials.find(datafile::compositeKey(static_cast<int64_t>(skill) * 10 + type));
    return it == m_enchantMaterials.end() ? nullptr : &it->second;
}

bool SkillManager::CheckIsEnchantMaterial(int skill, int type, int material) const {
    const std::set<int>* set = GetSkillEnchantMaterialMap(skill, type);
    return set && set->count(material) != 0;
}

const SKILL_MIX_PRICE_INFO* SkillManager::GetMixPrice(int grade) const {
    if (grade < 0 || grade > 5) return nullptr;
    for (const auto& r : m_mixPrices)
        if (r.baseSkillGrade == grade) return &r;
    return nullptr;
}

// Draws a sub ability by weight, avoiding types that share a group with the item. With rates 10,
// 20 and 30, r = 25 drops to 15 after the first row and picks the second. If the second conflicts,
// r falls to -5 and the third is taken. If the drawn row and all later ones conflict, the last
// allowed row before them remains. Null means no row was allowed.
const _SKILL_SUB_ABILITY_INFO* SkillManager::GetRandSubSkillType(const SKILL_UID_INFO* item) const {
    // Rates are table values: the draw walks them in 64 bits, so no row can wrap it.
    int64_t r = GetBigRandomValue(1, m_subRateTotal);
    const _SKILL_SUB_ABILITY_INFO* candidate = nullptr;
    for (const auto& row : m_subAbility) {
        // Without this, a row of rate 0 would be picked once r has dropped to 0 or below after a
        // conflicting row.
        if (row.subRate == 0) continue;
        if (!IsSameTypeGroup(item, row.skillType)) {
            candidate = &row;
            if (row.subRate >= r) break;
        }
        // Conflicting rows use up their share too, because m_subRateTotal includes them.
        r -= row.subRate;
    }
    return candidate;
}

int SkillManager::GetPrivateGroupExpendLuckyItemUID(int card, int grade, int group, int luckyGrade) const {
    if (luckyGrade < 0 || luckyGrade > 5) return -1;
    auto it = m_privateItems.find(datafile::compositeKey(static_cast<int64_t>(card) * 1000 + grade));
    if (it == m_privateItems.end()) return -1;
    for (const auto& e : it->second) {
        if (e.privateGroupID != group) continue;
        const int uid = e.luckyItemUID[luckyGrade];
        // An unset lucky grade is reported as -1, just like an unknown card or group.
        return uid < 1 ? -1 : uid;
    }
    return -1;
}

// Counts the private groups of the card, not the items in them; -1 rather than 0 means the card
// has none.
int SkillManager::GetMaxPrivateLuckyItemCount(int card, int grade) const {
    auto it = m_privateItems.find(datafile::compositeKey(static_cast<int64_t>(card) * 1000 + grade));
    return it == m_privateItems.end() ? -1 : static_cast<int>(it->second.size());
}

// Sets grows to true when growth applies and otherwise leaves it alone, so the caller must set it
// to false first. A return of 0 alone does not tell whether the item is unknown or not yet
// growing.
int SkillManager::GetSkillGrowValue(int uid, int level, bool& grows) {
    const _SKILL_UID_INFO* item = GetSkillUIDInfo(uid);
    if (!item) return 0;
    const int t = item->growSkillType;
    const int64_t a = item->growApplyTurn;
    const int64_t v = item->growValue;
    // Products in 64 bits, kept to their 32-bit value: the same figures without overflow.
    auto result = [](int64_t x) { return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(x))); };
    if (t == -1) return 0;
    if (t == 3 || t == 5 || t == 6) {
        grows = true;
        // Grows per level up to a cap: value 4 with turn 5 gives 12 at level 3 and stays at 20
        // from level 5 on.
        return result(v * std::min<int64_t>(level, a));
    }
    // The remaining kinds start at the given turn and yield nothing before it.
    if (level < a) return 0;
    switch (t) {
    // The starting level already counts as one step: value 4 with turn 3 gives 4 at level 3 and 12
    // at level 5.
    case 0: grows = true; return result(v * (level - a + 1));
    // Because level is at least a here, the factor is negative: value 4 with turn 3 gives -4 at
    // level 3 and -12 at level 5.
    case 1: grows = true; return result(v * (a - level - 1));
    case 2: grows = true; return static_cast<int>(v);
    default: return 0;
    }
}

std::vector<SKILL_PROBABILITY_ENTRY> SkillManager::GetSkillProbabilityList(int group) const {
    auto it = m_skillProbabilityMap.find(group);
    // Returns a copy, so the list outlives a reload; an unknown group gives an empty list.
    return it == m_skillProbabilityMap.end() ? std::vector<SKILL_PROBABILITY_ENTRY>() : it->second;
}

// ---- client variant ----

const _SKILL_UID_INFO* SkillManagerClient::GetSkillUIDInfo(int uid) {
    // Zero and negative ids mean no item and get no default.
    if (uid <= 0) return nullptr;
    if (const _SKILL_UID_INFO* found = findSkill(uid)) return found;
    if (!m_useDefaultItem || !gDataFileMan) return nullptr;
    // Uses findSkill rather than calling itself, so a default id that is missing too ends in null
    // instead of endless recursion. Callers that need the exact item must compare its id, as the
    // default comes back without a sign.
    return findSkill(gDataFileMan->getClientOption_int(57));
}

const _SKILL_STORE_INFO* SkillManagerClient::GetSkillStoreInfo(int store) {
    if (store <= 0) return nullptr;
    if (const _SKILL_STORE_INFO* found = findStore(store)) return found;
    if (!m_useDefaultItem || !gDataFileMan) return nullptr;
    // Same fallback as for lucky items, but with client option 56 and the store table.
    return findStore(gDataFileMan->getClientOption_int(56));
}
