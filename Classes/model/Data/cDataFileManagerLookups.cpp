// Lookups of the interface, map, match, league and treasure display tables. Each returns a
// pointer into its table, valid until the next load or clearData, or null.
#include <cstring>

#include "model/Account/cGlobal.h"
#include "cDataFileManager.h"

namespace {

// A missing key gives null and leaves the table unchanged, which operator[] would not.
template <class T>
const T* findIn(const std::map<int, T>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

// ---- interface tables ----

const _IconInfo* cDataFileManager::GetIconInfo(int kind, int id) const {
    // Guards the array index below; kinds 0 to 4 have a table each.
    if (kind < 0 || kind > 4) return nullptr;
    auto it = m_iconInfo[kind].find(id);  // the first of equal keys
    return it == m_iconInfo[kind].end() ? nullptr : &it->second;
}

const stAlarmInfo* cDataFileManager::getAlarmInfo(int kind, int id) const {
    // Looks in the map of the requested kind first and then in kind 0. The fallback calls this
    // method once more, and the test on kind 0 keeps it from recursing further.
    auto map = m_alarmInfo.find(kind);
    if (map != m_alarmInfo.end()) {
        auto row = map->second.find(id);
        if (row != map->second.end()) return &row->second;
    }
    // Kind 0 holds the entries of every map.
    return kind != 0 ? getAlarmInfo(0, id) : nullptr;
}

// n counts from 1: 1 is the first record and the table's size the last. The test for n below 1
// comes before the cast, which would turn a negative n into a huge index.
const stDialogBalloonInfo* cDataFileManager::getDialogBalloonSet(int n) const {
    if (n < 1 || static_cast<size_t>(n) > m_stDialogBalloonInfoVec.size()) return nullptr;
    return &m_stDialogBalloonInfoVec[static_cast<size_t>(n) - 1];
}

std::vector<int> cDataFileManager::getDialogIndexContainerByMap(int a, int b, int c) const {
    std::vector<int> out;
    // The words are not stored in argument order: a is at offset 4, c at 8 and b at 12. The word
    // at offset 0 is collected, in table order, and repeats are kept.
    for (const stDialogBalloonInfo& row : m_stDialogBalloonInfoVec)
        if (datafile::readAt<int32_t>(row, 4) == a && datafile::readAt<int32_t>(row, 12) == b &&
            datafile::readAt<int32_t>(row, 8) == c)
            out.push_back(datafile::readAt<int32_t>(row, 0));
    return out;
}

const _ClientPush* cDataFileManager::GetClientPush(int kind) const {
    auto it = m_ClientPushMultiMap.find(kind);
    return it == m_ClientPushMultiMap.end() ? nullptr : &it->second;
}

const stAdjustLog* cDataFileManager::GetAdjustLog(const char* name, int kind) const {
    // strlen below needs a real string, so null is turned away here. The table is not keyed by
    // name, so the rows are scanned and both name and kind have to match.
    if (!name) return nullptr;
    for (auto& kv : m_adjustLog) {
        const stAdjustLog& row = kv.second;
        // The name field may fill its bytes without a terminator.
        if (strnlen(row.eventName, sizeof row.eventName) == std::strlen(name) &&
            std::strncmp(row.eventName, name, sizeof row.eventName) == 0 && row.kind == kind)
            return &row;
    }
    return nullptr;
}

// 0 stands for no entry, so a stored 0 looks the same as a missing id. FindRepurchaseItemStockID
// depends on this.
int cDataFileManager::GetRepurchaseItemInfo(int id) const {
    auto it = m_repurchaseA.find(id);
    return it == m_repurchaseA.end() ? 0 : it->second;
}

int cDataFileManager::GetOriginalItemInfo(int id) const {
    auto it = m_repurchaseB.find(id);
    return it == m_repurchaseB.end() ? 0 : it->second;
}

// Prefers the stock id mapped in m_repurchaseA. Failing that, an id with a non-zero entry in
// m_repurchaseB is returned as it is; an id in neither gives 0.
int cDataFileManager::FindRepurchaseItemStockID(int id) const {
    if (int stock = GetRepurchaseItemInfo(id)) return stock;
    return GetOriginalItemInfo(id) != 0 ? id : 0;
}

const _ExtendSocketInfo* cDataFileManager::findExtendSocketInfo(int a, int b) const {
    // Socket 12 with b 3 is looked up under 123. The product is formed in 64 bits, and pairs stay
    // distinct while b is between 0 and 9.
    return findIn(m_extendSocketInfo, datafile::compositeKey(static_cast<int64_t>(a) * 10 + b));
}

// ---- map, match, league and treasure display tables ----

const _stMapDisplayInfo* cDataFileManager::getMapDisplayInfo(int id) const { return findIn(m_stMapDisplayInfoMap, id); }

const stMapSelectDownloadInfo* cDataFileManager::getMapSelectDownlaodInfo(int id) const {
    return findIn(m_stMapSelectDownloadInfoMap, id);
}

const _stWaterCannonMoveInfo* cDataFileManager::getWaterCannonMoveInfo(int id) const {
    return findIn(m_stWaterCannonMoveInfoMap, id);
}

const stSlimeAngle* cDataFileManager::getSlimeAngleData(int id) const { return findIn(m_slimeAngle, id); }

const stHudScaleInfo* cDataFileManager::getHudScaleInfo(int id) const { return findIn(m_stHudScaleInfoMap, id); }

const stConEventType* cDataFileManager::findConEventType(int id) const { return findIn(m_conEventType, id); }

// Ids outside the table are clamped to its ends, but a gap inside it is a miss. With keys 2, 3 and
// 5, id 1 gives row 2, id 9 gives row 5 and id 4 gives null.
const stOrbitMoveInfo* cDataFileManager::getOrbitMoveInfo(int id) const {
    // begin() and rbegin() may not be dereferenced on an empty map, so this test must come first.
    if (m_stOrbitMoveInfoMap.empty()) return nullptr;
    auto it = m_stOrbitMoveInfoMap.find(id);
    if (it != m_stOrbitMoveInfoMap.end()) return &it->second;
    if (id < m_stOrbitMoveInfoMap.begin()->first) return &m_stOrbitMoveInfoMap.begin()->second;
    if (id > m_stOrbitMoveInfoMap.rbegin()->first) return &m_stOrbitMoveInfoMap.rbegin()->second;
    return nullptr;
}

// Unlike getDialogBalloonSet, the index here counts from 0.
const stBlockTextDegree* cDataFileManager::getBlockTextDegree(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_stBlockTextDegreeVec.size()) return nullptr;
    return &m_stBlockTextDegreeVec[static_cast<size_t>(i)];
}

const stNowMoneyOffset* cDataFileManager::getNowMoneyOffset(int i) const {
    // At most the first four records can be reached, however long the table is; a shorter table
    // narrows the range further.
    if (i < 0 || i > 3 || static_cast<size_t>(i) >= m_stNowMoneyOffsetVec.size()) return nullptr;
    return &m_stNowMoneyOffsetVec[static_cast<size_t>(i)];
}

const std::vector<LEAGUE_ICON>* cDataFileManager::FindLeagueIcon(int id) const { return findIn(m_leagueIcons, id); }

// Finds the row with the highest threshold not above points. With thresholds 0, 100 and 300, 250
// gives the row of 100, and -5 gives null. The early break relies on the map's ascending keys.
const stConWinModeEmblemInfo* cDataFileManager::findConWinModeEmblemInfo(int points) const {
    const stConWinModeEmblemInfo* found = nullptr;
    for (auto& kv : m_conWinModeEmblemInfo) {
        if (kv.first > points) break;
        found = &kv.second;
    }
    return found;
}

int cDataFileManager::findMaxCpPoint() const {
    int best = 0;
    bool any = false;
    for (auto& kv : m_conWinModeCpInfo) {
        // The flag lets the first row set the maximum even when its value is negative; the initial
        // 0 is returned just for an empty table.
        if (!any || kv.second.addWinCp > best) best = kv.second.addWinCp;
        any = true;
    }
    return best;
}

void cDataFileManager::checkChampionLeagueEvent() {
    // Cleared before the test on gGlobal, so without it no stale events remain. Pointers handed
    // out by getActiveChampionEvent end with each refresh.
    m_championEvents.clear();
    if (!gGlobal) return;
    for (int i = 0; i < 6; ++i) {
        const stChampionLeagueEventValue* value = gGlobal->getChampionLeagueEventValue(i);
        // Events are keyed by value[1]. When two slots share it, the lower slot is kept; empty
        // slots are passed over.
        if (value) m_championEvents.emplace(value->value[1], *value);
    }
}

const stChampionLeagueEventValue* cDataFileManager::getActiveChampionEvent(int key) const {
    return findIn(m_championEvents, key);
}

int cDataFileManager::PriceForTreasureItemRevive(int grade) const {
    // A missing item manager and an unknown grade both give a price of 0, so callers cannot tell
    // them from a real price of 0.
    const TREASURE_CARD_GRADE* row = m_pRondelItem ? m_pRondelItem->GetTreasureCardGrade(grade) : nullptr;
    return row ? row->cardReviveDia : 0;
}

bool cDataFileManager::FindTreasureRewardInfo(int stage, int step, TREASURE_ATTACK_REWARD* out) const {
    const TREASURE_ATTACK_REWARD* row = m_pRondelItem ? m_pRondelItem->GetTreasureAttackReward(stage, step) : nullptr;
    // out is written on success alone; on false it keeps what the caller had in it.
    if (!row || !out) return false;
    *out = *row;
    return true;
}
