// Treasure mode tables: card grades, stages with their draw groups, dice, attack and defence
// rewards, retry prices and difficulty options.
#include <climits>

#include "RondelItemManager.h"

namespace {

// The pointer leads into the table itself and is null for an unknown key. It stays good until a
// loader replaces that table, so callers must not keep it across a reload.
template <class T>
const T* findIn(const std::map<int, T>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// A row of a group: r from 0 to the total, the first row whose running sum reaches r.
template <class Row, class Weight>
const Row* drawFrom(const std::vector<Row>& rows, int64_t total, int r, Weight weight) {
    (void)total;
    // Summed in 64 bits, so a long group of large weights cannot wrap before the sum reaches r.
    int64_t sum = 0;
    for (const Row& row : rows) {
        sum += weight(row);
        // With weights 30 and 70, r = 30 gives the first row and r = 31 the second.
        if (sum >= r) return &row;
    }
    // Reached for an empty group, or when r lies above the sum of all the weights.
    return nullptr;
}

// A table held twice, as a vector in file order and as a map, from one file: both are read into
// copies and replace the held ones together, so a refused file leaves both (and the groups built
// from the vector) as they were.
template <class T>
bool loadVectorAndMap(const char* path, std::vector<T>& vec, std::map<int, T>& map) {
    std::vector<T> rows = vec;
    std::map<int, T> keyed = map;
    if (!LoadExcelDataToVector(&rows, path) || !LoadExcelDataToMap(&keyed, path)) return false;
    // The former contents move into the locals and are freed on return, so pointers handed out
    // earlier by the lookups go stale here.
    vec.swap(rows);
    map.swap(keyed);
    return true;
}

// The draw's upper end: the group's total, which GetBigRandomValue takes as an int.
int drawLimit(int64_t total) { return total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : static_cast<int>(total)); }

}  // namespace

// Besides the two row tables this builds one draw group per pair of difficulty and stageOrWin. The
// group key leaves the last three digits zero: difficulty 2 with stageOrWin 3 gives 2003000, the
// number GetRandomTreasurePveStage builds again.
bool RondelItemManager::LoadTreasurePveStage(const char* path) {
    if (!loadVectorAndMap(path, m_TREASURE_PVE_STAGEVec, m_TREASURE_PVE_STAGEMap)) return false;
    // Cleared once the load has succeeded, so a reload does not add its weights to the old totals
    // and a failed one keeps the old groups.
    m_treasure.stageGroups.clear();
    // Walking the vector keeps file order inside each group, and that is the order in which the
    // draw sums the weights.
    for (const TREASURE_PVE_STAGE& row : m_TREASURE_PVE_STAGEVec) {
        const int key = datafile::compositeKey(static_cast<int64_t>(row.difficulty) * 1000000 +
                                               static_cast<int64_t>(row.stageOrWin) * 1000);
        TREASURE_PVE_STAGE_PER& group = m_treasure.stageGroups[key];
        group.totalPer += row.percent;
        // The group holds copies, so a drawn row is a different object from the one
        // GetTreasurePveStage returns.
        group._treasurePveStageVector.push_back(row);
    }
    return true;
}

// Rows that share a totalDice form one group. The map keeps its own key, so
// GetTreasureDiceProbarbility does not look up by dice total through these groups.
bool RondelItemManager::LoadTreasureDiceProbarbility(const char* path) {
    if (!loadVectorAndMap(path, m_TREASURE_DICE_PROBARBILITYVec, m_TREASURE_DICE_PROBARBILITYMap)) return false;
    m_treasure.diceGroups.clear();
    for (const TREASURE_DICE_PROBARBILITY& row : m_TREASURE_DICE_PROBARBILITYVec) {
        TREASURE_DICE_PROBARBILITY_PER& group = m_treasure.diceGroups[row.totalDice];
        group.totalPercent += row.percent;
        group._treasureDiceProbarbilityVector.push_back(row);
    }
    return true;
}

bool RondelItemManager::LoadTreasureDefenceCardChance(const char* path) {
    if (!loadVectorAndMap(path, m_TREASURE_DEFENCE_CARD_CHANCEVec, m_TREASURE_DEFENCE_CARD_CHANCEMap)) return false;
    m_treasure.defenceCardGroups.clear();
    for (const TREASURE_DEFENCE_CARD_CHANCE& row : m_TREASURE_DEFENCE_CARD_CHANCEVec) {
        TREASURE_DEFENCE_CARD_CHANCE_PER& group = m_treasure.defenceCardGroups[row.difficulty];
        group.totalPercent += row.percent;
        group.treasureDefenceCardChanceVector.push_back(row);
    }
    return true;
}

bool RondelItemManager::LoadTreasureAttackReward(const char* path) {
    if (!loadVectorAndMap(path, m_TREASURE_ATTACK_REWARDVec, m_TREASURE_ATTACK_REWARDMap)) return false;
    m_treasure.attackRewardGroups.clear();
    for (const TREASURE_ATTACK_REWARD& row : m_TREASURE_ATTACK_REWARDVec) {
        // The win count fills the last two digits of the key. Level 3 with win 12 gives 312, while
        // win 100 would give 400 and read as level 4. A skipped row is missing from the groups but
        // still present in the vector and the map.
        if (row.stageWin < 1 || row.stageWin > 99) continue;
        const int key = datafile::compositeKey(static_cast<int64_t>(row.treasureLevel) * 100 + row.stageWin);
        TREASURE_ATTACK_REWARD_RATE& group = m_treasure.attackRewardGroups[key];
        group.rewardVec.push_back(row);
        group.totalRate += row.rewardRate;
    }
    return true;
}

const TREASURE_CARD_GRADE* RondelItemManager::GetTreasureCardGrade(int grade) const {
    return findIn(m_TREASURE_CARD_GRADEMap, grade);
}

const TREASURE_DICE_PROBARBILITY* RondelItemManager::GetTreasureDiceProbarbility(int key) const {
    return findIn(m_TREASURE_DICE_PROBARBILITYMap, key);
}

const TREASURE_DEFENCE_CARD_CHANCE* RondelItemManager::GetTreasureDefenceCardChance(int group) const {
    return findIn(m_TREASURE_DEFENCE_CARD_CHANCEMap, group);
}

const TREASURE_DIFFICULY_OPTION* RondelItemManager::GetTreasureDifficultyOption(int difficulty) const {
    return findIn(m_TREASURE_DIFFICULY_OPTIONMap, difficulty);
}

// Stage fills the three digits that the group key leaves at zero: 2, 3 and 4 give 2003004. A stage
// of 1000 or more would spill into the digits of stageOrWin.
const TREASURE_PVE_STAGE* RondelItemManager::GetTreasurePveStage(int difficulty, int stageOrWin, int stage) const {
    return GetTreasurePveStage(datafile::compositeKey(static_cast<int64_t>(difficulty) * 1000000 +
                                                      static_cast<int64_t>(stageOrWin) * 1000 + stage));
}

const TREASURE_PVE_STAGE* RondelItemManager::GetTreasurePveStage(int key) const {
    return findIn(m_TREASURE_PVE_STAGEMap, key);
}

// Difficulty 2 with stage 15 looks for key 2015, so stage has to stay below 1000 to keep the keys
// apart.
const TREASURE_RETRY_PRICE* RondelItemManager::GetTreasureRetryPrice(int difficulty, int stage) const {
    return findIn(m_TREASURE_RETRY_PRICEMap, datafile::compositeKey(static_cast<int64_t>(difficulty) * 1000 + stage));
}

const TREASURE_ATTACK_REWARD* RondelItemManager::GetTreasureAttackReward(int level, int stageWin) const {
    return findIn(m_TREASURE_ATTACK_REWARDMap, datafile::compositeKey(static_cast<int64_t>(level) * 100 + stageWin));
}

// Draws by weight among the rows of one group, null when no row was loaded for the pair. The
// result points into the group and goes stale when LoadTreasurePveStage clears it.
const TREASURE_PVE_STAGE* RondelItemManager::GetRandomTreasurePveStage(int difficulty, int stageOrWin) const {
    const int key = datafile::compositeKey(static_cast<int64_t>(difficulty) * 1000000 + static_cast<int64_t>(stageOrWin) * 1000);
    auto it = m_treasure.stageGroups.find(key);
    if (it == m_treasure.stageGroups.end()) return nullptr;
    const int r = drawRandom(0, drawLimit(it->second.totalPer));
    return drawFrom(it->second._treasurePveStageVector, it->second.totalPer, r,
                    [](const TREASURE_PVE_STAGE& row) { return static_cast<int64_t>(row.percent); });
}

// Weights of 20, 50 and 30 give the second row for r from 21 to 70 and the third for r from 71 to
// 100.
const TREASURE_DICE_PROBARBILITY* RondelItemManager::GetRandomTreasureDiceProbarbility(int totalDice) const {
    auto it = m_treasure.diceGroups.find(totalDice);
    if (it == m_treasure.diceGroups.end()) return nullptr;
    const int r = drawRandom(0, drawLimit(it->second.totalPercent));
    return drawFrom(it->second._treasureDiceProbarbilityVector, it->second.totalPercent, r,
                    [](const TREASURE_DICE_PROBARBILITY& row) { return static_cast<int64_t>(row.percent); });
}

const TREASURE_DEFENCE_CARD_CHANCE* RondelItemManager::GetRandomTreasureDefenceCardChance(int difficulty) const {
    auto it = m_treasure.defenceCardGroups.find(difficulty);
    if (it == m_treasure.defenceCardGroups.end()) return nullptr;
    const int r = drawRandom(0, drawLimit(it->second.totalPercent));
    return drawFrom(it->second.treasureDefenceCardChanceVector, it->second.totalPercent, r,
                    [](const TREASURE_DEFENCE_CARD_CHANCE& row) { return static_cast<int64_t>(row.percent); });
}

// Scales a per-minute rate by the time that belongs to the dice. A rate of 90 over 40 seconds
// gives 60; a rate of 10 over 45 seconds gives 7, as the division drops the fraction.
int RondelItemManager::GetTreasureDefenceGoldPerMin(int level, int dice) const {
    const TREASURE_DICE_TIME_RANGE* time = findIn(m_TREASURE_DICE_TIME_RANGEMap, dice);
    if (!time) return 0;
    for (const TREASURE_DEFENCE_GOLD_PER_MIN& row : m_TREASURE_DEFENCE_GOLD_PER_MINVec) {
        // Takes the first row at or above the level, not an exact match: with rows for 10 and 20,
        // level 12 uses row 20. The rows therefore need rising levels in the file.
        if (row.treasureLevel < level) continue;
        // In 64 bits: gold per minute times seconds overflows an int for large table values.
        const int64_t gold = static_cast<int64_t>(row.goldPerMin) * time->second / 60;
        return gold > INT_MAX ? INT_MAX : (gold < INT_MIN ? INT_MIN : static_cast<int>(gold));
    }
    // A level above every row earns nothing.
    return 0;
}

int RondelItemManager::GetTreasureDefenceDiceTime(int dice) const {
    const TREASURE_DICE_TIME_RANGE* time = findIn(m_TREASURE_DICE_TIME_RANGEMap, dice);
    return time ? time->second : 0;
}

// Needs an exact level and returns the plain per-minute rate, unlike GetTreasureDefenceGoldPerMin,
// which accepts the next higher row and multiplies by time.
int RondelItemManager::GetTreasureDefenceGoldReward(int level) const {
    for (const TREASURE_DEFENCE_GOLD_PER_MIN& row : m_TREASURE_DEFENCE_GOLD_PER_MINVec)
        if (row.treasureLevel == level) return row.goldPerMin;
    return 0;
}

int RondelItemManager::GetTreasureDefenceWinReward(int wins) const {
    int stock = 0;
    for (const TREASURE_DEFENCE_WIN_REWARD& row : m_TREASURE_DEFENCE_WIN_REWARDVec) {
        // Stopping here relies on rising defenceWin values. With rows for 1, 3 and 5 wins, 4 wins
        // keep the stock of row 3; fewer wins than the first row asks for leave 0.
        if (row.defenceWin > wins) break;
        stock = row.stockID;
    }
    return stock;
}
