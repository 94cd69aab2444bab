/*
 * Loads the item list and the roulettes, and keeps the items' reward points in step with two
 * layers of values: those from the file and those sent by the server. An item load builds its new
 * maps aside, swaps them in and then applies both layers again. Roulette rows are stored with
 * running sums, which is what a draw searches. The client variant at the end adds a default item
 * for unknown ids and some furniture and buff helpers on top of the same maps.
 */
#include "RondelItemManager.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "cDataFileManager.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "engine/Log.h"

RondelItemManager::RondelItemManager() { Clear(); }

// The random source is not reset here, so one that was set stays in force across a Clear.
void RondelItemManager::Clear() {
    m_itemInfo.clear();
    m_characterIndex.clear();
    m_baseModify.clear();
    m_forceModify.clear();
    m_roulettes.clear();
    m_rouletteTotals.clear();
    m_buffTable.clear();
    m_furniture.clear();
    m_tutorialRewards.clear();
    m_card = CardTables();
    m_enchant = CardEnchantTables();
    m_dice = DiceJewelTables();
    m_reward = RewardTables();
    m_event = EventTables();
    m_shop = ShopTables();
    m_treasure = TreasureTables();
    clearListedTables();
    m_league.clear();
    m_mission.clear();
}

const _ITEM_INFO* RondelItemManager::findItem(int id) const {
    auto it = m_itemInfo.find(id);
    return it == m_itemInfo.end() ? nullptr : &it->second;
}

const _ITEM_INFO* RondelItemManager::GetItemInfo(int id) { return findItem(id); }

bool RondelItemManager::LoadItemInfoList(const char* path) {
    // The list and its indexes are built aside: a refused file leaves the earlier ones.
    auto items = m_itemInfo;
    if (!LoadExcelDataToMap(&items, path)) return false;
    auto baseModify = m_baseModify;
    auto characterIndex = m_characterIndex;
    for (const auto& kv : items) {
        const _ITEM_INFO& item = kv.second;
        // One negative duration refuses the whole list, not just that item.
        if (item.duration < 0) return false;
        baseModify[static_cast<int>(item.itemInfoUID)] = item.rewardSPointEXP;
        if (item.itemType == ITEM_TYPE_CHARACTERCARD || item.itemType == ITEM_TYPE_CURRENCY)
            characterIndex.emplace(static_cast<int>(item.characterType), item);  // the first in key order stays
        if (item.itemType == ITEM_TYPE_ROULETTE) {
            char roulettePath[64];
            std::snprintf(roulettePath, sizeof(roulettePath), "ServerData/RouletteProbability_%d.dat",
                          item.rouletteProbability);
            // The roulette goes straight into the members, so it stays loaded even if a later item
            // refuses the list.
            if (!LoadRouletteProbability(roulettePath, item.rouletteProbability)) return false;
        }
    }
    m_itemInfo = std::move(items);
    m_baseModify = std::move(baseModify);
    m_characterIndex = std::move(characterIndex);
    // Must follow the moves, since it edits the member maps. It puts the server's values back onto
    // the fresh items.
    ApplyForceItemModifyInfo();
    return true;
}

// The character index holds copies, so each value has to be written there as well as in the item
// list.
void RondelItemManager::applyModifyTable(const std::map<int, int>& table) {
    for (const auto& kv : table) {
        auto it = m_itemInfo.find(kv.first);
        if (it != m_itemInfo.end()) it->second.rewardSPointEXP = kv.second;
    }
    for (auto& kv : m_characterIndex) {
        auto it = table.find(kv.second.itemInfoUID);
        if (it != table.end()) kv.second.rewardSPointEXP = it->second;
    }
}

// Replaces the earlier server list. If an id occurs twice, its first value counts.
void RondelItemManager::SetItemModifyInfo(const std::list<_ITEM_MODIFY_INFO>& list) {
    m_forceModify.clear();
    for (const _ITEM_MODIFY_INFO& m : list)
        m_forceModify.emplace(static_cast<int>(m.itemInfoUID), static_cast<int>(m.rewardSPointEXP));
    ApplyForceItemModifyInfo();
}

void RondelItemManager::ApplyForceItemModifyInfo() {
    // The order matters: with 10 in the file and 25 from the server the item ends at 25, and once
    // a new server list omits it, this first pass returns it to 10.
    applyModifyTable(m_baseModify);
    applyModifyTable(m_forceModify);
}

void RondelItemManager::RestoreItemModifyInfo() {
    m_forceModify.clear();
    applyModifyTable(m_baseModify);
}

// Appends the file's rows to those held for this number. Weights 10, 30 and 60 are stored as 10,
// 40 and 100.
bool RondelItemManager::LoadRouletteProbability(const char* path, int roulette) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found() || !file.wholeRecords(sizeof(ROULETTE_REWARD))) return false;
    // The running sums are formed in 64 bits; a roulette whose weights pass 32 bits is refused
    // whole rather than stored with wrapped sums.
    std::vector<ROULETTE_REWARD> rows = m_roulettes[roulette];
    int64_t total = GetRouletteTotal(roulette);
    const size_t n = file.count(sizeof(ROULETTE_REWARD));
    for (size_t i = 0; i < n; ++i) {
        ROULETTE_REWARD r = file.record<ROULETTE_REWARD>(i);
        total += r.probability;
        if (total > INT32_MAX || total < INT32_MIN) {
            engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path);
            return false;
        }
        r.probability = static_cast<int32_t>(total);
        rows.push_back(r);
    }
    m_roulettes[roulette] = std::move(rows);
    m_rouletteTotals[roulette] = static_cast<int>(total);
    return true;
}

const ROULETTE_REWARD* RondelItemManager::GetRouletter(int roulette) const {
    auto it = m_roulettes.find(roulette);
    // A roulette whose weights add up to nothing has no row to draw.
    if (it == m_roulettes.end() || it->second.empty() || GetRouletteTotal(roulette) == 0) return nullptr;
    // With sums 10, 40 and 100, a draw of 10 takes the first row and 11 the second, so each row's
    // chance matches its own weight.
    const int r = drawRandom(1, GetRouletteTotal(roulette));
    for (const ROULETTE_REWARD& row : it->second)
        if (row.probability >= r) return &row;
    return nullptr;
}

const ROULETTE_REWARD* RondelItemManager::GetRouletterReward(int roulette, int i) const {
    auto it = m_roulettes.find(roulette);
    if (it == m_roulettes.end() || GetRouletteTotal(roulette) == 0 || i < 0 || static_cast<size_t>(i) >= it->second.size())
        return nullptr;
    return &it->second[static_cast<size_t>(i)];
}

int RondelItemManager::GetRouletteTotal(int roulette) const {
    auto it = m_rouletteTotals.find(roulette);
    return it == m_rouletteTotals.end() ? 0 : it->second;
}

const FAMILY_FURNITURE_INFO* RondelItemManager::GetFamilyFurnitureInfo(int id) const {
    auto it = m_furniture.find(id);
    return it == m_furniture.end() ? nullptr : &it->second;
}


// ---- client variant ----

const _ITEM_INFO* RondelItemManagerClient::GetItemInfo(int id) {
    // Ids up to 10000 give null even when the default item is switched on.
    if (id <= 10000) return nullptr;
    if (const _ITEM_INFO* found = findItem(id)) return found;
    if (!m_useDefaultItem || !gDataFileMan) return nullptr;
    const int option = (id >= 60000 && id <= 69999) ? 55 : 54;
    // Uses findItem, not this method, so a default id that is itself unknown gives null instead of
    // looping.
    return findItem(gDataFileMan->getClientOption_int(option));
}

int RondelItemManagerClient::GetFurnitureToStockID(int startId, int furnitureId) const {
    const auto& items = GetItemInfoMap();
    // The map is ordered by id, so the match with the lowest id at or above startId is returned.
    for (auto it = items.lower_bound(startId); it != items.end(); ++it)
        if (it->second.iFurnitureID == furnitureId) return it->second.itemInfoUID;
    return 0;
}

std::vector<FAMILY_FURNITURE_INFO> RondelItemManagerClient::getFurnitureList(int group) const {
    std::vector<FAMILY_FURNITURE_INFO> out;
    // Integer division forms the group: furniture 12034 belongs to group 12.
    for (const auto& kv : GetFamilyFurnitureMap())
        if (kv.second.iFurnitureID / 1000 == group) out.push_back(kv.second);
    return out;
}

int64_t RondelItemManagerClient::GetBuffTypeToValue(int buffId, int64_t amount) const {
    const _BUFF_SYSTEM_DATA_INFO* buff = GetBuffSystemData(buffId);
    if (!buff) return -1;
    switch (buff->BuffValueType) {
    // Type 1 is a percentage: amount 200 with BuffValue 50 gives 100. Type 3 multiplies, so 200
    // with 3 gives 600.
    case 1: return datafile::truncToInt64(static_cast<double>(amount) * (buff->BuffValue * 0.01));
    case 3: return datafile::mulAddSaturated(amount, buff->BuffValue, 0);
    default: return buff->BuffValue;
    }
}
