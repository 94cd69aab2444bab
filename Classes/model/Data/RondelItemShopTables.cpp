// Cube, random box, store and shop tables.
#include <climits>
#include <cstring>

#include "GlobalGameConstants.h"
#include "RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "engine/Log.h"

namespace {

// More random boxes than this is taken for a broken item list, not a table to size.
constexpr int64_t kMaxRandomBoxCount = 100000;

// Accepts a null name, since callers pass the path on as they received it.
void logOverflow(const char* what) {
    engine::logError("data refused: the weights of %s add up beyond 32 bits", what ? what : "");
}

// rateValue becomes its running sum; false when a sum cannot be held in 32 bits.
bool runningSums(std::vector<RANDOM_BOX_INFO>& rows, int32_t& total) {
    // Weights 10, 20 and 70 become 10, 30 and 100 with a total of 100. Rows ahead of an overflow
    // are already rewritten when this returns false, so callers pass a local copy and drop it on
    // failure.
    int64_t sum = 0;
    for (RANDOM_BOX_INFO& row : rows) {
        sum += row.rateValue;
        if (sum > INT32_MAX || sum < INT32_MIN) return false;
        row.rateValue = static_cast<int32_t>(sum);
    }
    total = static_cast<int32_t>(sum);
    return true;
}

}  // namespace

bool RondelItemManager::LoadCubeDataInfo(const char* path) { return LoadExcelDataToMap(&m_shop.cubes, path); }

// Groups the rows by cube and keeps two sums for each: all percents, and those of rows with a
// BonusFlag above 0. Percents of 40 without the flag and 60 with it give a totalPercent of 100 and
// a bonusPercent of 60.
bool RondelItemManager::LoadCubeTimeInfo(const char* path) {
    // Read and grouped aside: a refused file leaves the earlier rows and groups.
    auto rows = m_shop.cubeTimes;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_shop.cubeTimeGroups) groups;
    std::map<int, std::pair<int64_t, int64_t>> sums;
    for (const _CUBE_TIME_INFO& row : rows) {
        CUBE_TIME_PER& group = groups[static_cast<int>(row.cubuIndex)];
        std::pair<int64_t, int64_t>& sum = sums[static_cast<int>(row.cubuIndex)];
        sum.first += row.percent;
        if (row.BonusFlag > 0) sum.second += row.percent;
        // Tested after each row, before the sums are narrowed to 32 bits below; a single
        // overflowing cube refuses the whole file.
        if (sum.first > INT32_MAX || sum.first < INT32_MIN || sum.second > INT32_MAX || sum.second < INT32_MIN) {
            logOverflow(path);
            return false;
        }
        group.totalPercent = static_cast<int32_t>(sum.first);
        group.bonusPercent = static_cast<int32_t>(sum.second);
        group.cubeTimeVector.push_back(row);
    }
    m_shop.cubeTimes = std::move(rows);
    m_shop.cubeTimeGroups = std::move(groups);
    return true;
}

bool RondelItemManager::LoadCubeRewardInfo(const char* path) {
    // Read and grouped aside: a refused file leaves the earlier rows and groups.
    auto rows = m_shop.oldCubeRewardRows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_shop.oldCubeRewardGroups) groups;
    std::map<int, int64_t> sums;
    for (const _CUBE_REWARD_INFO& row : rows) {
        // Joins group and random index into one key: 5 and 12 make 50012. GetCubeRewardGroup
        // repeats the formula, and a random index of 10000 or more would run into the next group.
        const int key = datafile::compositeKey(static_cast<int64_t>(row.rewardGropuIndex) * 10000 + row.randomIndex);
        CUBE_REWARD_PER& group = groups[key];
        int64_t& sum = sums[key];
        sum += row.percent;
        if (sum > INT32_MAX || sum < INT32_MIN) {
            logOverflow(path);
            return false;
        }
        // Written on every pass, so the group holds its full total once its last row has been
        // added.
        group.totalPercent = static_cast<int32_t>(sum);
        group.cubeRewardVector.push_back(row);
    }
    m_shop.oldCubeRewardRows = std::move(rows);
    m_shop.oldCubeRewardGroups = std::move(groups);
    return true;
}

bool RondelItemManager::LoadCubeReward(const char* path) {
    if (!LoadExcelDataToVector(&m_shop.cubeRewardRows, path)) return false;
    // The groups are derived from the rows just read, so old ones are dropped before refilling;
    // appending to them would count rewards twice.
    m_shop.cubeRewardGroups.clear();
    // Rows with a rate of 0 or less stay in cubeRewardRows but do not enter a group, and a group
    // made up entirely of such rows does not exist at all.
    for (const CubeRewardInfo& row : m_shop.cubeRewardRows)
        if (row.rate > 0) m_shop.cubeRewardGroups[static_cast<int>(row.groupId)].push_back(row);
    return true;
}

bool RondelItemManager::LoadBoxTypeInfo(const char* path) { return LoadExcelDataToMap(&m_shop.boxTypes, path); }

// Failure has several outcomes: an invalid path empties the store and returns false, a missing
// file empties it and returns true, and a file that is refused later returns false with the store
// untouched.
bool RondelItemManager::LoadMileageStore(const char* path) {
    if (!datafile::validPath(path)) {
        m_shop.mileageStore.clear();
        return false;
    }
    datafile::FileBytes file(path);
    if (!file.found()) {
        m_shop.mileageStore.clear();
        return true;
    }
    // A cut file or a repeated id leaves the earlier table.
    if (!file.wholeRecords(sizeof(stMILEAGE_STORE))) return false;
    std::map<int, stMILEAGE_STORE> table;
    const size_t n = file.count(sizeof(stMILEAGE_STORE));
    for (size_t i = 0; i < n; ++i) {
        stMILEAGE_STORE row = file.record<stMILEAGE_STORE>(i);
        // Inactive rows are skipped before the id check, so an inactive row may repeat the id of
        // an active one without the file being refused.
        if (row.bActive == 0) continue;
        // Sale times are converted once here; readers of GetMileageStore get the values
        // timeValueToEpoch returned.
        row.SellFromDT = timeValueToEpoch(row.SellFromDT);
        row.SellToDT = timeValueToEpoch(row.SellToDT);
        if (!table.emplace(static_cast<int>(row.StoreID), row).second) return false;
    }
    m_shop.mileageStore = std::move(table);
    return true;
}

bool RondelItemManager::LoadMileageOption(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // The size is checked before the copy below, which reads a fixed number of integers; a longer
    // file is accepted and its extra integers are ignored.
    if (!file.found() || !file.wholeRecords(sizeof(int32_t)) || file.count(sizeof(int32_t)) < kMileageOptionCount)
        return false;
    std::memcpy(m_shop.mileageOption, file.data(), sizeof(m_shop.mileageOption));
    return true;
}

bool RondelItemManager::LoadMileageGradeDiff(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (file.found()) {
        // The file must be made of whole blocks of the full array, and the first block is the one
        // copied.
        if (!file.wholeRecords(sizeof(m_shop.mileageGradeDiff))) return false;
        std::memcpy(m_shop.mileageGradeDiff, file.data(), sizeof(m_shop.mileageGradeDiff));
    }
    // The sums are rebuilt even when the file is missing, from the values already in the array.
    // Entries 3 to 5 make sum 0 and entries 6 to 8 make sum 1; differences of 1, 2 and 3 at 3 to 5
    // give a sum 0 of 6.
    const int64_t low = static_cast<int64_t>(m_shop.mileageGradeDiff[3]) + m_shop.mileageGradeDiff[4] + m_shop.mileageGradeDiff[5];
    const int64_t high = static_cast<int64_t>(m_shop.mileageGradeDiff[6]) + m_shop.mileageGradeDiff[7] + m_shop.mileageGradeDiff[8];
    if (low > INT32_MAX || low < INT32_MIN || high > INT32_MAX || high < INT32_MIN) {
        logOverflow(path);
        return false;
    }
    m_shop.mileageGradeDiffSum[0] = static_cast<int32_t>(low);
    m_shop.mileageGradeDiffSum[1] = static_cast<int32_t>(high);
    return true;
}

bool RondelItemManager::LoadPieceInfo(const char* path) { return LoadExcelDataToMap(&m_shop.pieces, path); }

bool RondelItemManager::LoadPieceStoreList(const char* path) {
    // Read into an empty table that replaces the live one only when the file is taken.
    decltype(m_shop.pieceStore) table;
    if (!LoadExcelDataToMap(&table, path)) return false;
    m_shop.pieceStore = std::move(table);
    return true;
}

bool RondelItemManager::LoadShopPackages(const char* path) {
    if (!LoadExcelDataToMap(&m_shop.shopPackages, path)) return false;
    // Keeps just the packages whose iState is 1, so GetShopPackage cannot return another. The loop
    // header has no increment because erase already yields the next iterator.
    for (auto it = m_shop.shopPackages.begin(); it != m_shop.shopPackages.end();)
        it = it->second.iState == 1 ? std::next(it) : m_shop.shopPackages.erase(it);
    return true;
}

bool RondelItemManager::LoadHiddenShopInfo(const char* path) { return LoadExcelDataToMap(&m_shop.hiddenShops, path); }
bool RondelItemManager::LoadInstantPriceInfo(const char* path) { return LoadExcelDataToMap(&m_shop.instantPrices, path); }

// Builds the table from constants instead of a file, keyed by iteminfoUID, the number
// GetDailyLimitBuyItem searches for. Repeating the call gives the same table.
bool RondelItemManager::LoadDailyLimitBuyItem() {
    m_shop.dailyLimitBuy.clear();
    const LIMIT_BUY_ITEM rows[] = {
        {0, STOCKID_CHAMPION_MODE_TICKET, MAX_BUY_CHAMPION_MODE_TICKET},
        {1, STOCKID_CHAMPION_MODE_TICKET_GOLD, MAX_BUY_CHAMPION_MODE_TICKET_GOLD},
    };
    for (const LIMIT_BUY_ITEM& row : rows) m_shop.dailyLimitBuy[row.iteminfoUID] = row;
    return true;
}

// ---- random boxes ----

int RondelItemManager::GetMaxRandomBoxProbabilityIndex() {
    int64_t count = 0;
    if (!GetItemInfoMap().empty()) {
        // Starting at INT64_MIN is harmless, as the list is not empty here and its first item
        // replaces the value before 1 is added.
        int64_t largest = INT64_MIN;
        for (const auto& kv : GetItemInfoMap())
            if (kv.second.randomBoxIndex > largest) largest = kv.second.randomBoxIndex;
        // Boxes are numbered from 0, so the highest number 12 means 13 slots. A list with no box
        // number above -1 ends at 0.
        count = largest + 1;
    }
    if (count < 0) count = 0;
    // Keeps one bad item row from asking for an enormous vector. Box 99999 is the highest number
    // accepted; beyond it the count falls to 0 and the box loaders refuse every index.
    if (count > kMaxRandomBoxCount) {
        engine::logError("item list refused as a random-box count: box number %lld is out of range",
                         static_cast<long long>(count - 1));
        count = 0;
    }
    // Sets the range of box numbers the two loaders below accept, so this must run after the item
    // list is read and before any box is loaded. Totals already present within the new size are
    // kept.
    m_shop.randomBoxTotals.resize(static_cast<size_t>(count), 0);
    return static_cast<int>(count);
}

bool RondelItemManager::LoadRandomBoxProbability(int n, const char* path) {
    if (n < 0 || static_cast<size_t>(n) >= m_shop.randomBoxTotals.size()) return false;
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found() || !file.wholeRecords(sizeof(RANDOM_BOX_INFO))) return false;
    std::vector<RANDOM_BOX_INFO> rows;
    const size_t count = file.count(sizeof(RANDOM_BOX_INFO));
    for (size_t i = 0; i < count; ++i) rows.push_back(file.record<RANDOM_BOX_INFO>(i));
    int32_t total = 0;
    // The rows are turned into running sums before they are stored, so readers of randomBoxes get
    // cumulative values, not single rates.
    if (!runningSums(rows, total)) {
        logOverflow(path);
        return false;
    }
    // A box that already has its rates keeps them, and with them its total.
    if (m_shop.randomBoxes.emplace(n, std::move(rows)).second) m_shop.randomBoxTotals[static_cast<size_t>(n)] = total;
    // Copies the whole live state, not just this box. File loads therefore belong before any rates
    // from the server, or those would become part of the state that is restored later.
    m_shop.savedRandomBoxes = m_shop.randomBoxes;
    m_shop.savedRandomBoxTotals = m_shop.randomBoxTotals;
    return true;
}

// Unlike the file loader, this overwrites a box that already has rates. It leaves the saved copies
// alone, which is what lets RestoreRandomboxProbability return to the earlier rates. An empty list
// is refused, so a box cannot be blanked this way.
bool RondelItemManager::SetRandomBoxProbabilityFromDB(int n, const std::list<RANDOM_BOX_INFO>& list) {
    if (n < 0 || static_cast<size_t>(n) >= m_shop.randomBoxTotals.size() || list.empty()) return false;
    std::vector<RANDOM_BOX_INFO> rows(list.begin(), list.end());
    int32_t total = 0;
    if (!runningSums(rows, total)) {
        logOverflow("the server's random-box rates");
        return false;
    }
    m_shop.randomBoxes[n] = std::move(rows);
    m_shop.randomBoxTotals[static_cast<size_t>(n)] = total;
    return true;
}

void RondelItemManager::RestoreRandomboxProbability() {
    // Rates and totals are restored as a pair, because a draw against a total from other rates
    // would miss rows or overshoot them. The saved copies stay, so this can be repeated.
    m_shop.randomBoxes = m_shop.savedRandomBoxes;
    m_shop.randomBoxTotals = m_shop.savedRandomBoxTotals;
}

// ---- lookups ----

const _ITEM_INFO* RondelItemManager::GetCubeInfo(int item) {
    const _ITEM_INFO* info = GetItemInfo(item);
    return (info && info->itemType == ITEM_TYPE_CUBE) ? info : nullptr;
}

// Searches by stock id, which is not the key GetCubeTimeInfoWithCubeIndex uses for this map, hence
// the scan.
const CUBE_DATA_INFO* RondelItemManager::GetCubeDataInfo(int stock) const {
    for (const auto& kv : m_shop.cubes)
        if (kv.second.cubeStockId == stock) return &kv.second;
    return nullptr;
}

const CUBE_TIME_INFO* RondelItemManager::GetCubeTimeInfo(int index) const {
    for (const _CUBE_TIME_INFO& row : m_shop.cubeTimes)
        if (row.Index == index) return &row;
    return nullptr;
}

const CUBE_TIME_INFO* RondelItemManager::GetCubeTimeInfoWithCubeIndex(int cube) const {
    auto it = m_shop.cubes.find(cube);
    // A cube must exist and have cubeRewardType 1 or 2 before its time rows are considered; for
    // other types the result is nullptr even if rows exist.
    if (it == m_shop.cubes.end() || (it->second.cubeRewardType != 1 && it->second.cubeRewardType != 2)) return nullptr;
    // Returns the first row of the cube; GetCubeTimeGroup gives all of them with their sums.
    for (const _CUBE_TIME_INFO& row : m_shop.cubeTimes)
        if (row.cubuIndex == cube) return &row;
    return nullptr;
}

const CUBE_TIME_PER* RondelItemManager::GetCubeTimeGroup(int cube) const {
    auto it = m_shop.cubeTimeGroups.find(cube);
    return it == m_shop.cubeTimeGroups.end() ? nullptr : &it->second;
}

const CUBE_REWARD_PER* RondelItemManager::GetCubeRewardGroup(int group, int randomIndex) const {
    auto it = m_shop.oldCubeRewardGroups.find(datafile::compositeKey(static_cast<int64_t>(group) * 10000 + randomIndex));
    return it == m_shop.oldCubeRewardGroups.end() ? nullptr : &it->second;
}

const BOX_TYPE_INFO* RondelItemManager::GetBoxTypeInfo(int type) const {
    auto it = m_shop.boxTypes.find(type);
    return it == m_shop.boxTypes.end() ? nullptr : &it->second;
}

const stMILEAGE_STORE* RondelItemManager::GetMileageStore(int id) const {
    auto it = m_shop.mileageStore.find(id);
    return it == m_shop.mileageStore.end() ? nullptr : &it->second;
}

// Out-of-range indexes give -1, which a caller cannot tell from a stored -1; the same holds for
// the two grade difference getters.
int RondelItemManager::GetMileageOption(int i) const {
    return (i >= 0 && i < kMileageOptionCount) ? m_shop.mileageOption[i] : -1;
}

int RondelItemManager::GetMileageGradeDiff(int i) const { return (i >= 0 && i < 9) ? m_shop.mileageGradeDiff[i] : -1; }

// Index 0 is the sum of differences 3 to 5 and index 1 that of 6 to 8, as last computed by
// LoadMileageGradeDiff.
int RondelItemManager::GetMileageGradeDiffSum(int i) const {
    return (i >= 0 && i < 2) ? m_shop.mileageGradeDiffSum[i] : -1;
}

const PIECE_INFO* RondelItemManager::GetPieceInfo(int id) const {
    auto it = m_shop.pieces.find(id);
    return it == m_shop.pieces.end() ? nullptr : &it->second;
}

const NEW_PIECE_STORE* RondelItemManager::GetPieceStore(int id) const {
    auto it = m_shop.pieceStore.find(id);
    return it == m_shop.pieceStore.end() ? nullptr : &it->second;
}

const stSHOP_PACKAGE* RondelItemManager::GetShopPackage(int key) const {
    auto it = m_shop.shopPackages.find(key);
    return it == m_shop.shopPackages.end() ? nullptr : &it->second;
}

const stHIDDEN_SHOP* RondelItemManager::GetHiddenShop(int id) const {
    auto it = m_shop.hiddenShops.find(id);
    return it == m_shop.hiddenShops.end() ? nullptr : &it->second;
}

const INSTANT_PRICE_INFO* RondelItemManager::GetInstantPriceInGame(int seedType, int dualControl) const {
    // Seed type 3 with dual control 1 is looked up as 301, so dualControl has to stay below 100 to
    // keep the keys apart.
    auto it = m_shop.instantPrices.find(datafile::compositeKey(static_cast<int64_t>(seedType) * 100 + dualControl));
    return it == m_shop.instantPrices.end() ? nullptr : &it->second;
}

// Takes the item's id, not the running number that stands first in each row; an item without a
// daily limit gives nullptr.
const LIMIT_BUY_ITEM* RondelItemManager::GetDailyLimitBuyItem(int item) const {
    auto it = m_shop.dailyLimitBuy.find(item);
    return it == m_shop.dailyLimitBuy.end() ? nullptr : &it->second;
}
