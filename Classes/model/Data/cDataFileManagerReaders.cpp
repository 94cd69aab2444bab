// The data-file manager's hand-written readers. Each reads the whole file through the render
// library like the generic loaders, but keeps its own rule for a missing file, the file size,
// the key, a repeated key and whether the table is emptied first. The file buffer is released
// on every path (FileBytes owns it).
#include <algorithm>
#include <cstring>

#include <climits>

#include "model/GameRuleUtil.h"
#include "cDataFileManager.h"

namespace {

// The records of a file that passed its size rule; a trailing partial record is ignored.
template <class T>
std::vector<T> recordsOf(const datafile::FileBytes& file) {
    std::vector<T> out;
    const size_t n = file.count(sizeof(T));
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(file.template record<T>(i));
    return out;
}

// An empty file passes, since 0 % recordSize is 0. LoadToolTipData therefore accepts an empty file
// as a load with no rows, while readers that use nonZeroMultipleOf refuse it.
bool multipleOf(const datafile::FileBytes& file, size_t recordSize) { return file.size() % recordSize == 0; }
bool nonZeroMultipleOf(const datafile::FileBytes& file, size_t recordSize) {
    return file.size() > 0 && multipleOf(file, recordSize);
}

// A map filled in file order where the first record of a key is kept.
template <class T, class Key>
void fileFirstWins(std::map<int, T>& table, const std::vector<T>& rows, Key key) {
    // emplace does nothing when the key is present, so keys 5, 7, 5 keep the first 5. The same
    // holds against rows from an earlier load: reading a changed file again does not update known
    // keys unless the table was cleared first.
    for (const T& row : rows) table.emplace(key(row), row);
}

// Copies the leading four bytes instead of casting the pointer, so the record needs no particular
// alignment. The record must be at least four bytes long.
int firstInt(const void* rec) {
    int32_t v;
    std::memcpy(&v, rec, sizeof v);
    return v;
}

}  // namespace

// Run this before reading the files again. Many readers add to what a table holds: fileFirstWins
// would keep the old rows, and the readers keyed by file position would leave old rows past the
// end of a shorter file.
void cDataFileManager::clearReaderTables() {
    for (auto& m : m_iconInfo) m.clear();
    m_diceEffectInfo.clear();
    std::fill(std::begin(m_snsInviteReward), std::end(m_snsInviteReward), 0);
    m_adjustLog.clear();
    m_inviteFriendCount.clear();
    m_extendSocketInfo.clear();
    m_treasureSpeech.clear();
    m_toolTip.clear();
    m_toolTipRotation.clear();
    m_conWinModeEmblemInfo.clear();
    m_conWinModeCpInfo.clear();
    m_conEventType.clear();
    m_slimeAngle.clear();
    m_normalCardDictionary.clear();
    m_specialCardDictionary.clear();
    m_totalCardDictionary.clear();
    m_repurchaseA.clear();
    m_repurchaseB.clear();
    m_privateSkillA.clear();
    m_privateSkillB.clear();
    m_expansionItems.clear();
    // The same values that LoadServerCheckReward stores when its file is missing; keep the two in
    // step.
    m_serverCheckReward = stServerCheckReward{{-1, -1, -1}, 0, 0};
    m_slideShowLoadingTips.clear();
    m_firstSlideShowLoadingTips.clear();
    m_loadingImageInfo.clear();
    m_familyEmblemRandom.clear();
    m_alarmInfo.clear();
    m_leagueIcons.clear();
    m_championEvents.clear();
    m_zombieKingVoice.clear();
}

// Expands to several statements: it declares the buffer in the calling function and returns false
// from that function. Use it as a statement of its own at the top of a reader, not under an if
// without braces.
#define OPEN_OR_FAIL(file, path)                         \
    if (!datafile::validPath(path)) return false;        \
    datafile::FileBytes file(path);                      \
    if (!file.found()) return false

bool cDataFileManager::LoadIconInfo(const char* path) {
    OPEN_OR_FAIL(file, path);
    if (!nonZeroMultipleOf(file, sizeof(_IconInfo))) return false;
    for (const _IconInfo& row : recordsOf<_IconInfo>(file)) {
        // kind indexes the five icon tables, so this test must come before the subscript. A row
        // with another kind is skipped and the load still succeeds.
        if (row.kind < 0 || row.kind > 4) continue;
        // The hint points just past the rows with the same id, so where a table holds repeated ids
        // they stay in file order.
        m_iconInfo[row.kind].emplace_hint(m_iconInfo[row.kind].upper_bound(row.id), row.id, row);
    }
    return true;
}

bool cDataFileManager::LoadDiceEffectInfo(const char* path) {
    OPEN_OR_FAIL(file, path);
    // No size rule applies here: an empty file adds nothing and still reports success, unlike in
    // LoadConEventType.
    fileFirstWins(m_diceEffectInfo, recordsOf<DiceEffectInfo>(file), [](const DiceEffectInfo& r) { return r.id; });
    return true;
}

bool cDataFileManager::LoadSNSInviteReward(const char* path) {
    OPEN_OR_FAIL(file, path);
    // The array is filled by one block copy, so the size must match exactly. A shorter or longer
    // file leaves the earlier rewards as they were.
    if (file.size() != sizeof(m_snsInviteReward)) return false;
    std::memcpy(m_snsInviteReward, file.data(), sizeof(m_snsInviteReward));
    return true;
}

bool cDataFileManager::LoadAdjustLog(const char* path) {
    OPEN_OR_FAIL(file, path);
    fileFirstWins(m_adjustLog, recordsOf<stAdjustLog>(file), [](const stAdjustLog& r) { return r.key; });
    return true;
}

bool cDataFileManager::LoadInviteFriendCount(const char* path) {
    OPEN_OR_FAIL(file, path);
    int position = 0;
    // The key is the row's place in the file, counted from 0, and assignment replaces what was
    // there. If five rows are followed by a load of three, places 0 to 2 change and places 3 and 4
    // keep the old rows.
    for (const stInviteFriendCount& row : recordsOf<stInviteFriendCount>(file)) m_inviteFriendCount[position++] = row;
    return true;
}

bool cDataFileManager::LoadExtendSocketInfo(const char* path) {
    OPEN_OR_FAIL(file, path);
    fileFirstWins(m_extendSocketInfo, recordsOf<_ExtendSocketInfo>(file), [](const _ExtendSocketInfo& r) {
        // a is widened before the multiplication so that it cannot overflow 32 bits. With a = 12
        // and b = 3 the number is 123. It is unique only while b stays within 0 to 9: a = 1, b =
        // 12 and a = 2, b = 2 both give 22.
        return datafile::compositeKey(static_cast<int64_t>(r.a) * 10 + r.b);
    });
    return true;
}

bool cDataFileManager::LoadTreasureSpeech(const char* path) {
    OPEN_OR_FAIL(file, path);
    int position = 0;
    // Keyed by file position like m_inviteFriendCount, so a later load overwrites from place 0
    // upwards.
    for (const _stTreasureSpeech& row : recordsOf<_stTreasureSpeech>(file)) m_treasureSpeech[position++] = row;
    return true;
}

bool cDataFileManager::LoadToolTipData(const char* path) {
    OPEN_OR_FAIL(file, path);
    if (!multipleOf(file, sizeof(_stToolTip))) return false;
    for (const _stToolTip& row : recordsOf<_stToolTip>(file))
        m_toolTip.emplace_hint(m_toolTip.upper_bound(row.group), row.group, row);
    return true;
}

bool cDataFileManager::LoadConWinModeEmblemInfo(const char* path) {
    OPEN_OR_FAIL(file, path);
    fileFirstWins(m_conWinModeEmblemInfo, recordsOf<stConWinModeEmblemInfo>(file),
                  [](const stConWinModeEmblemInfo& r) { return r.point; });
    return true;
}

bool cDataFileManager::LoadConWinModeCpReward(const char* path) {
    OPEN_OR_FAIL(file, path);
    if (!nonZeroMultipleOf(file, sizeof(_CONWIN_MODE_CP_REWARD))) return false;
    fileFirstWins(m_conWinModeCpInfo, recordsOf<_CONWIN_MODE_CP_REWARD>(file),
                  [](const _CONWIN_MODE_CP_REWARD& r) { return r.finishType; });
    return true;
}

bool cDataFileManager::LoadConEventType(const char* path) {
    OPEN_OR_FAIL(file, path);
    if (!nonZeroMultipleOf(file, sizeof(stConEventType))) return false;
    fileFirstWins(m_conEventType, recordsOf<stConEventType>(file), [](const stConEventType& r) { return r.id; });
    return true;
}

bool cDataFileManager::LoadSlimeAngle(const char* path) {
    OPEN_OR_FAIL(file, path);
    // The first value of a row doubles as its key, so of several rows starting with the same value
    // the first in the file stays.
    fileFirstWins(m_slimeAngle, recordsOf<stSlimeAngle>(file), [](const stSlimeAngle& r) { return r.value[0]; });
    return true;
}

bool cDataFileManager::LoadCardDictionary(const char* path) {
    OPEN_OR_FAIL(file, path);
    for (const _CardDictionary& row : recordsOf<_CardDictionary>(file)) {
        const int key = row.bookKey;
        // Each row goes into the total table whatever its kind; kinds 1 and 2 are also filed in a
        // table of their own. A row of another kind can be found through the total table alone.
        m_totalCardDictionary.emplace_hint(m_totalCardDictionary.upper_bound(key), key, row);
        if (row.kind == 1) m_normalCardDictionary.emplace_hint(m_normalCardDictionary.upper_bound(key), key, row);
        else if (row.kind == 2) m_specialCardDictionary.emplace_hint(m_specialCardDictionary.upper_bound(key), key, row);
    }
    return true;
}

bool cDataFileManager::LoadRepurchaseItemInfo(const char* path) {
    OPEN_OR_FAIL(file, path);
    if (!nonZeroMultipleOf(file, 8)) return false;
    // Each 8-byte record is a pair of 32-bit numbers, stored in both directions: the pair 10, 20
    // goes into A as 10 to 20 and into B as 20 to 10, so either number can be looked up.
    for (size_t i = 0; i < file.count(8); ++i) {
        int32_t pair[2];
        std::memcpy(pair, file.data() + i * 8, sizeof pair);
        m_repurchaseA.emplace(pair[0], pair[1]);
        m_repurchaseB.emplace(pair[1], pair[0]);
    }
    return true;
}

bool cDataFileManager::LoadServerCheckReward(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // A missing file resets the reward, whereas a bad path or a cut record leaves the earlier one.
    // That is why OPEN_OR_FAIL is not used here.
    if (!file.found()) {
        m_serverCheckReward = stServerCheckReward{{-1, -1, -1}, 0, 0};
        return false;
    }
    if (file.size() < sizeof(stServerCheckReward)) return false;  // a cut record leaves the earlier one
    // Bytes after the first record are ignored. The dates are converted in this copy, so the
    // member never holds the raw date numbers; a date that timeValueToEpoch refuses is stored as
    // 0.
    stServerCheckReward rec = file.record<stServerCheckReward>(0);
    rec.startTime = timeValueToEpoch(rec.startTime);
    rec.endTime = timeValueToEpoch(rec.endTime);
    m_serverCheckReward = rec;
    return true;
}

namespace {

bool loadTips(const char* path, std::vector<stSlideShowLoadingTips>& out) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    // Replaced, never appended: several screens load the same tip file; a cut file leaves the
    // earlier tips.
    if (!nonZeroMultipleOf(file, sizeof(stSlideShowLoadingTips))) return false;
    // The assignment comes after every check, so a refused file cannot leave a half-filled list.
    out = recordsOf<stSlideShowLoadingTips>(file);
    return true;
}

}  // namespace

bool cDataFileManager::LoadSlideShowLoadingTips(const char* path) { return loadTips(path, m_slideShowLoadingTips); }

bool cDataFileManager::LoadFirstSlideShowLoadingTips(const char* path) {
    return loadTips(path, m_firstSlideShowLoadingTips);
}

bool cDataFileManager::LoadLoadingImageData(const char* path) {
    if (!datafile::validPath(path)) {
        // Here a bad path or a missing file empties the list, unlike in loadTips, where both leave
        // the earlier rows.
        m_loadingImageInfo.clear();
        return false;
    }
    datafile::FileBytes file(path);
    if (!file.found()) {
        m_loadingImageInfo.clear();
        return false;
    }
    if (!nonZeroMultipleOf(file, sizeof(LoadingImageInfo))) return false;  // a cut file leaves the earlier list
    // Running sums in 64 bits, stored saturated: a table of large weights must not wrap into
    // negative sums that the loading screens would skip.
    std::list<LoadingImageInfo> images;
    int64_t sum = 0;
    for (LoadingImageInfo row : recordsOf<LoadingImageInfo>(file)) {
        sum += row.weight;
        // The stored weight becomes the running sum: weights 10, 20, 30 are kept as 10, 30, 60, so
        // row order matters. Two weights of 2000000000 make 4000000000, which is stored as
        // 2147483647.
        row.weight = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum));
        images.push_back(row);
    }
    m_loadingImageInfo = std::move(images);
    return true;
}

bool cDataFileManager::LoadFamilyEmblemRandomInfo(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // A missing file counts as success here, so callers cannot tell from the result whether rows
    // were read. A bad path or a wrong size still fails.
    if (!file.found()) return true;  // the table keeps what it held
    if (!nonZeroMultipleOf(file, sizeof(stEMBLEM_INFO))) return false;
    m_familyEmblemRandom = recordsOf<stEMBLEM_INFO>(file);
    return true;
}

bool cDataFileManager::LoadAlarmInfo(const char* path) {
    // Read aside: a refused file leaves the earlier rows and their index.
    decltype(m_stAlarmInfoVec) rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_alarmInfo) alarms;
    for (const stAlarmInfo& row : rows) {
        // The later record of a map kind and id replaces the earlier.
        alarms[datafile::readAt<int32_t>(row, 0)][datafile::readAt<int32_t>(row, 4)] = row;
    }
    // Rows and index are replaced together once nothing more can be refused. The index must be
    // built before this move, which takes the rows out of the local vector.
    m_stAlarmInfoVec = std::move(rows);
    m_alarmInfo = std::move(alarms);
    return true;
}

bool cDataFileManager::LoadLeagueIconSpr(const char* path) {
    // Read aside: a refused file leaves the earlier icons.
    decltype(m_LEAGUE_ICONVec) rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_leagueIcons) icons;
    // Groups the icons by the integer at offset 0. Rows (1, 30), (2, 10), (1, 20) give group 1 two
    // icons and group 2 one; the sort below then puts 20 before 30.
    for (const LEAGUE_ICON& row : rows) icons[firstInt(&row)].push_back(row);
    for (auto& kv : icons)
        std::stable_sort(kv.second.begin(), kv.second.end(), [](const LEAGUE_ICON& a, const LEAGUE_ICON& b) {
            // Orders by the integer at offset 4. The sort is stable, so icons with equal values
            // keep their file order.
            return datafile::readAt<int32_t>(a, 4) < datafile::readAt<int32_t>(b, 4);
        });
    m_LEAGUE_ICONVec = std::move(rows);
    m_leagueIcons = std::move(icons);
    return true;
}
