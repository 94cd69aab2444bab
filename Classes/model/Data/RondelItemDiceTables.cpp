// Dice, skin and jewel tables.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "RondelItemManager.h"

// Copies the ability rows of one group into out, one row per level. Every level from 1 to
// kDiceAbilityLevels must exist; if one is missing the call fails with out partly filled, so the
// caller must discard it.
bool RondelItemManager::LoadDiceAbilityInfo(const std::map<int, DICE_ABILITY_ALL>& abilities, int group,
                                            int (*out)[kAbilityCount]) const {
    if (!out) return false;
    for (int level = 1; level <= kDiceAbilityLevels; ++level) {
        // The key joins group and level: group 7, level 3 is looked up as 703. Levels count from 1
        // in the key but from 0 in out, so that row lands in out[2].
        auto it = abilities.find(datafile::compositeKey(static_cast<int64_t>(group) * 100 + level));
        if (it == abilities.end()) return false;
        std::memcpy(out[level - 1], it->second.ability, sizeof(it->second.ability));
    }
    return true;
}

// Joins each dice's enchant record with its ability rows into one entry. The item table must be
// loaded before, since each record is checked against it.
bool RondelItemManager::LoadDiceEnchantInfo(const char* enchantPath, const char* abilityPath) {
    std::map<int, DICE_ABILITY_ALL> abilities;  // only a source for the dice entries
    if (!LoadExcelDataToMap(&abilities, abilityPath)) return false;
    if (!datafile::validPath(enchantPath)) return false;
    datafile::FileBytes file(enchantPath);
    if (!file.found()) return false;
    // Built aside: a refused row leaves the earlier dice table.
    decltype(m_dice.dice) dice;
    const size_t n = file.count(sizeof(DICE_ENCHANT_INFO));
    for (size_t i = 0; i < n; ++i) {
        DICE_INTEGRATION_INFO entry = {};
        entry.enchantInfo = file.record<DICE_ENCHANT_INFO>(i);
        const _ITEM_INFO* item = GetItemInfo(entry.enchantInfo.itemInfoUID);
        // One id that is unknown or is not a dice rejects the whole file, not just its row.
        if (!item || item->itemType != ITEM_TYPE_DICE) return false;
        if (!LoadDiceAbilityInfo(abilities, entry.enchantInfo.abilityFileIndex, entry.abilityInfo)) return false;
        dice.emplace(static_cast<int>(entry.enchantInfo.itemInfoUID), entry);  // the first entry of an id stays
    }
    m_dice.dice = std::move(dice);
    return true;
}

// A plain table lookup without the item check of GetDiceEnchantInfo. The pointer is valid until
// LoadDiceEnchantInfo next succeeds and replaces the table.
const DICE_INTEGRATION_INFO* RondelItemManager::diceEntry(int dice) {
    auto it = m_dice.dice.find(dice);
    return it == m_dice.dice.end() ? nullptr : &it->second;
}

// Besides the table entry this requires the id to be a dice in the current item table.
const DICE_INTEGRATION_INFO* RondelItemManager::GetDiceEnchantInfo(int dice) {
    const _ITEM_INFO* item = GetItemInfo(dice);
    if (!item || item->itemType != ITEM_TYPE_DICE) return nullptr;
    return diceEntry(dice);
}

// The level counts from 0 and must be below kDiceEnchantLevels; -1 reports an unknown dice or a
// level out of range.
int RondelItemManager::GetDiceEnchantPrice(int dice, int level) {
    const DICE_INTEGRATION_INFO* entry = diceEntry(dice);
    if (!entry || level < 0 || level >= kDiceEnchantLevels) return -1;
    return entry->enchantInfo.enchantPrice[level];
}

int RondelItemManager::GetDiceEnchantResellPrice(int dice, int level) {
    const DICE_INTEGRATION_INFO* entry = diceEntry(dice);
    if (!entry || level < 0 || level >= kDiceEnchantLevels) return -1;
    return entry->enchantInfo.enchantResellPrice[level];
}

int RondelItemManager::GetDiceResellPriceRate(int dice) {
    const DICE_INTEGRATION_INFO* entry = diceEntry(dice);
    return entry ? entry->enchantInfo.resellPriceRate : -1;
}

int RondelItemManager::GetDiceResellPriceRateUpgrade(int dice) {
    const DICE_INTEGRATION_INFO* entry = diceEntry(dice);
    return entry ? entry->enchantInfo.resellPriceRateUpgrade : -1;
}

// The price is the resell value of the enchants made, times the upgrade rate, plus the dice's sell
// price times its own rate, both in percent. Enchants worth 100 and 200 at 50 percent and a sell
// price of 1000 at 25 percent give 150 + 250 = 400.
int64_t RondelItemManager::GetResellDicePrice(const _ITEM_INFO* dice, int enchantCount) {
    if (!dice) return 0;
    const int id = dice->itemInfoUID;
    // The rates are checked first because their -1 for a missing entry would otherwise enter the
    // formula as a negative percentage.
    if (GetDiceResellPriceRate(id) == -1 || GetDiceResellPriceRateUpgrade(id) == -1 || dice->currencyType != 5) return 0;
    int64_t s = 0;  // 64-bit: nine int32 prices cannot overflow it
    // Adds levels 0 to enchantCount - 1. A count of zero or less adds nothing, and a count above
    // kDiceEnchantLevels makes the whole price 0 instead of a partial sum.
    for (int level = 0; level < enchantCount; ++level) {
        if (level >= kDiceEnchantLevels) return 0;
        s += GetDiceEnchantResellPrice(id, level);
    }
    // The client shows the server's figure: the rates and the product with s in single
    // precision, the sum in double.
    const float upgradeRate = static_cast<float>(GetDiceResellPriceRateUpgrade(id)) / 100;
    // The cast comes before the division, so 25 becomes 0.25; integer division would turn it into
    // 0.
    const float sellRate = static_cast<float>(GetDiceResellPriceRate(id)) / 100;
    const double price = static_cast<double>(static_cast<float>(s) * upgradeRate) +
                         dice->sellPrice * static_cast<double>(sellRate);
    // A NaN or out-of-range price has no integer value: the failure value instead.
    if (!(price == price) || price >= 9223372036854775808.0 || price < -9223372036854775808.0) return 0;
    // The cast drops the fraction toward zero.
    return static_cast<int64_t>(price);
}

// The level is the array index from 0, so level 0 returns the row that the ability file numbers as
// 1. The limit is kDiceAbilityLevels, not the kDiceEnchantLevels used for prices.
bool RondelItemManager::GetDiceAbilityInfo(int dice, int level, int* out13) {
    const DICE_INTEGRATION_INFO* entry = GetDiceEnchantInfo(dice);
    if (!entry || !out13 || level < 0 || level >= kDiceAbilityLevels) return false;
    std::memcpy(out13, entry->abilityInfo[level], sizeof(entry->abilityInfo[level]));
    return true;
}

bool RondelItemManager::GetDiceMaxAbilityInfo(int dice, int* out13) {
    // The highest ability row sits at the last index, one below the number of levels.
    return GetDiceAbilityInfo(dice, kDiceAbilityLevels - 1, out13);
}

// Reads one row of kAbilityCount int32 values from the start of the file. out13 is written only
// after the file has passed its checks.
bool RondelItemManager::LoadSkinAbilityInfo(const char* path, int* out13) const {
    if (!out13 || !datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    const size_t rowSize = sizeof(int32_t) * kAbilityCount;
    if (!file.found() || !file.wholeRecords(rowSize)) return false;
    std::memcpy(out13, file.data(), rowSize);
    return true;
}

// Each skin record points to an ability file of its own, which is read along with it. The item
// table must be loaded first, as every id has to be a known skin item.
bool RondelItemManager::LoadSkinInfo(const char* path, const char* abilityPrefix) {
    if (!datafile::validPath(path) || !abilityPrefix) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    const size_t n = file.count(sizeof(SKIN_INFO));
    for (size_t i = 0; i < n; ++i) {
        SKIN_INTEGRATION_INFO entry = {};
        entry.skinInfo = file.record<SKIN_INFO>(i);
        const _ITEM_INFO* item = GetItemInfo(entry.skinInfo.itemInfoUID);
        if (!item || item->itemType != ITEM_TYPE_SKIN) return false;
        char abilityPath[512];
        // The index from the record completes the name: prefix "Data/Skin" and index 4 give
        // "Data/Skin4.dat".
        std::snprintf(abilityPath, sizeof(abilityPath), "%s%d.dat", abilityPrefix, entry.skinInfo.abilityFileIndex);
        if (!LoadSkinAbilityInfo(abilityPath, entry.ability)) return false;
        m_dice.skins.emplace(static_cast<int>(entry.skinInfo.itemInfoUID), entry);  // the first entry of an id stays
    }
    return true;
}

const SKIN_INTEGRATION_INFO* RondelItemManager::GetSkinInfo(int skin) const {
    auto it = m_dice.skins.find(skin);
    return it == m_dice.skins.end() ? nullptr : &it->second;
}

// Tells whether the skin belongs to this base item; an unknown skin fits nothing.
bool RondelItemManager::GetEquipAbleSkin(int base, int skin) const {
    const SKIN_INTEGRATION_INFO* entry = GetSkinInfo(skin);
    return entry && entry->skinInfo.baseItemInfoUID == base;
}

// This overload returns the base item's id instead of a yes or no, with 0 for an unknown skin.
int RondelItemManager::GetEquipAbleSkin(int skin) const {
    const SKIN_INTEGRATION_INFO* entry = GetSkinInfo(skin);
    return entry ? entry->skinInfo.baseItemInfoUID : 0;
}

// Needs both an item record of the skin type and a loaded skin entry; otherwise out13 is left
// untouched.
bool RondelItemManager::GetSkinAbilityInfo(int skin, int* out13) {
    const _ITEM_INFO* item = GetItemInfo(skin);
    const SKIN_INTEGRATION_INFO* entry = GetSkinInfo(skin);
    if (!out13 || !item || item->itemType != ITEM_TYPE_SKIN || !entry) return false;
    std::memcpy(out13, entry->ability, sizeof(entry->ability));
    return true;
}

bool RondelItemManager::LoadJewelInfo(const char* path) {
    // Read and checked aside: a refused file leaves the earlier table.
    std::map<int, JEWEL_INFO> jewels = m_dice.jewels;
    if (!LoadExcelDataToMap(&jewels, path)) return false;
    // A jewel grants either a skill or abilities.
    for (const auto& kv : jewels) {
        // Only jewels with a positive SkillType are tested, and only positive abilities conflict
        // with the skill. A skill jewel whose abilities are all zero passes, while one with a
        // single 5 rejects the load.
        if (kv.second.SkillType <= 0) continue;
        for (int i = 0; i < kAbilityCount; ++i)
            if (kv.second.ability[i] > 0) return false;
    }
    m_dice.jewels = std::move(jewels);
    return true;
}

bool RondelItemManager::LoadJewelTradeInfo(const char* path) {
    // Read into an empty table that replaces the live one only when the file is taken.
    decltype(m_dice.jewelTrades) table;
    if (!LoadExcelDataToMap(&table, path)) return false;
    m_dice.jewelTrades = std::move(table);
    return true;
}

// Keeps the rows twice: as a flat list and grouped by box key. Both are replaced together so that
// they stay in step.
bool RondelItemManager::LoadJewlboxProbability(const char* path) {
    // Read and grouped aside: a refused file leaves the earlier rows and boxes.
    std::vector<JewelProbabilityInfo> rows = m_dice.jewelBoxRows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_dice.jewelBoxes) boxes;
    // Rows with a weight of zero or less stay in the flat list but enter no box. A box with
    // weights 30, 0, 70 therefore gets two entries, and one with no positive weight gets no key at
    // all.
    for (const JewelProbabilityInfo& row : rows)
        if (row.weight > 0) boxes[static_cast<int>(row.boxKey)].push_back(row);
    m_dice.jewelBoxRows = std::move(rows);
    m_dice.jewelBoxes = std::move(boxes);
    return true;
}

const JEWEL_INFO* RondelItemManager::GetJewelInfo(int jewel) const {
    auto it = m_dice.jewels.find(jewel);
    return it == m_dice.jewels.end() ? nullptr : &it->second;
}

// Adds the jewel's abilities to the values already in values13, so the array must be filled
// beforehand. Calling it once per jewel accumulates their bonuses.
bool RondelItemManager::GetCharacterTypeAbilityInfo(int jewel, int* values13) const {
    const JEWEL_INFO* row = GetJewelInfo(jewel);
    if (!row || !values13) return false;
    for (int i = 0; i < kAbilityCount; ++i) {
        // Adding in 64 bits lets the next line clamp the result to the int32 range instead of
        // overflowing.
        const int64_t sum = static_cast<int64_t>(values13[i]) + row->ability[i];
        values13[i] = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
    }
    return true;
}

const JEWEL_TRADE_INFO* RondelItemManager::GetJewelTradeInfo(int key) const {
    auto it = m_dice.jewelTrades.find(key);
    return it == m_dice.jewelTrades.end() ? nullptr : &it->second;
}

// Returns a copy, which stays usable after the tables are reloaded. An unknown box gives an empty
// list, and the weights are the single values from the file, not running sums.
std::vector<JewelProbabilityInfo> RondelItemManager::GetJewelProbabilityReward(int box) const {
    auto it = m_dice.jewelBoxes.find(box);
    return it == m_dice.jewelBoxes.end() ? std::vector<JewelProbabilityInfo>() : it->second;
}
