// Character card tables: abilities, levels, creation and skin weights, card buffs.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "RondelItemManager.h"
#include "model/GameRuleUtil.h"
#include "model/MathUtil.h"
#include "engine/Log.h"

namespace {

// Guards the per-grade arrays, which have kCardGradeCount slots; a grade must pass here before it
// is used as an index.
bool validGrade(int grade) { return grade >= 0 && grade < kCardGradeCount; }

// Running sums of int32 weights in 64 bits; false when one cannot be held in 32.
bool addWeight(int32_t& running, int64_t& sum, int32_t weight) {
    // The old sum fits 32 bits, so adding one more int32 cannot overflow the 64-bit total. On
    // failure the sum has already moved while running has not, so the caller must drop the whole
    // row or file.
    sum += weight;
    if (sum > INT32_MAX || sum < INT32_MIN) return false;
    // The stored value is the cumulative sum, not the single weight: weights 10, 20, 30 come out
    // as 10, 30, 60.
    running = static_cast<int32_t>(sum);
    return true;
}

// Only reports; the caller still has to return false itself. A null path is printed as an empty
// string because %s must not receive a null pointer.
void logOverflow(const char* path) {
    engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path ? path : "");
}

// Builds names such as "Data/Card3.dat" from the prefix "Data/Card" and the number 3. A null
// prefix counts as empty, and a result longer than 511 characters is cut.
std::string numberedPath(const char* prefix, int n) {
    char path[512];
    std::snprintf(path, sizeof(path), "%s%d.dat", prefix ? prefix : "", n);
    return path;
}

}  // namespace

// A generator set in m_random takes precedence, so draws made through here can be replaced without
// touching their callers.
int RondelItemManager::drawRandom(int a, int b) const { return m_random ? m_random(a, b) : GetBigRandomValue(a, b); }

// Reads one ability file per grade, numbered from 0, then the experience tables those rows refer
// to. Rows are merged into the live maps, so a card type that is already present for a grade keeps
// its earlier row.
bool RondelItemManager::LoadCreateCardAbility(const char* abilityPrefix, const char* expPrefix) {
    if (!abilityPrefix || !expPrefix) return false;
    // A refused file leaves the ability rows and the experience tables as they were.
    CardTables before;
    for (int g = 0; g < kCardGradeCount; ++g) before.ability[g] = m_card.ability[g];
    before.expTables = m_card.expTables;
    // Every failure after this point must leave through refuse(), since the live maps are changed
    // while the files are still being read. It moves the saved copies back, so it can run only
    // once per call.
    auto refuse = [&] {
        for (int g = 0; g < kCardGradeCount; ++g) m_card.ability[g] = std::move(before.ability[g]);
        m_card.expTables = std::move(before.expTables);
        return false;
    };
    std::map<int, int> expCounts;  // table -> count, a later row overwrites
    for (int g = 0; g < kCardGradeCount; ++g) {
        const std::string path = numberedPath(abilityPrefix, g);
        // The path is checked before FileBytes opens it; the other loaders here keep the same
        // order.
        if (!datafile::validPath(path.c_str())) return refuse();
        datafile::FileBytes file(path.c_str());
        if (!file.found()) return refuse();
        const size_t n = file.count(sizeof(CARD_ABILITY_INFO));
        for (size_t i = 0; i < n; ++i) {
            const CARD_ABILITY_INFO row = file.record<CARD_ABILITY_INFO>(i);
            m_card.ability[g].emplace(static_cast<int>(row.characterType), row);  // the first row of a type stays
            // This runs for a repeated card type too, so a row that emplace turned away still sets
            // the expected size of its experience table.
            expCounts[static_cast<int>(row.expTableIndex)] = row.maxEnchantLevel;
        }
    }
    // The experience tables wait until all grades are read because grades can share a table. If
    // grade 0 asks for 10 levels of table 2 and grade 3 asks for 15, only the later 15 is checked.
    for (const auto& kv : expCounts)
        if (!LoadCardLevelExpTable(expPrefix, kv.first, kv.second)) return refuse();
    return true;
}

// Makes sure that an experience table is present and holds exactly count thresholds, one per
// level.
bool RondelItemManager::LoadCardLevelExpTable(const char* prefix, int table, int count) {
    auto it = m_card.expTables.find(table);
    // A table already in memory is not read again, only its size is compared. A changed file
    // therefore has no effect while the table stays loaded.
    if (it != m_card.expTables.end()) return static_cast<long long>(it->second.size()) == count;
    const std::string path = numberedPath(prefix, table);
    if (!datafile::validPath(path.c_str())) return false;
    datafile::FileBytes file(path.c_str());
    std::vector<int32_t> thresholds;
    // A file that is not found leaves the list empty, which the size check below accepts only when
    // count is 0.
    if (file.found()) {
        if (!file.wholeRecords(sizeof(int32_t))) return false;
        const size_t n = file.count(sizeof(int32_t));
        for (size_t i = 0; i < n; ++i) thresholds.push_back(file.record<int32_t>(i));
    }
    // Compared in 64 bits, so a negative count cannot match any size.
    if (static_cast<long long>(thresholds.size()) != count) return false;
    m_card.expTables.emplace(table, std::move(thresholds));
    return true;
}

// The item table has to be filled first, because every row is looked up in it.
bool RondelItemManager::LoadFirstCreateCardInfo(const char* path) {
    // Read and checked aside: a list naming an unknown item leaves the earlier list.
    std::vector<_FIRST_CREATE_CARD_INFO> rows = m_card.firstCards;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // The list being checked started as a copy of the current one, and the swap happens only after
    // every row names a known item.
    for (const _FIRST_CREATE_CARD_INFO& row : rows)
        if (!GetItemInfo(row.itemInfoUID)) return false;
    m_card.firstCards = std::move(rows);
    return true;
}

// Collects skin rates by group key; rows with the same key form one list in file order.
bool RondelItemManager::LoadCharacterCardSkin(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found() || !file.wholeRecords(sizeof(CHARACTER_SKIN_GROUP_ROW))) return false;
    // The old groups are dropped only after the file has passed its checks, so a missing or cut
    // file leaves them in place.
    m_card.skinGroups.clear();
    const size_t n = file.count(sizeof(CHARACTER_SKIN_GROUP_ROW));
    for (size_t i = 0; i < n; ++i) {
        const CHARACTER_SKIN_GROUP_ROW row = file.record<CHARACTER_SKIN_GROUP_ROW>(i);
        const CHARACTER_SKIN_RATE rate = row.rate;
        m_card.skinGroups[static_cast<int>(row.groupKey)].push_back(rate);
    }
    return true;
}

// Turns the rates into running sums down the file, separately for each grade column. If the first
// two rows hold 5 and 7 for a grade, they are stored as 5 and 12, and the total after them is 12.
bool RondelItemManager::LoadCharacterCardSkinMix(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    std::vector<CHARACTER_SKIN_RATE> rows;
    int64_t total[kCardGradeCount] = {};
    const size_t n = file.count(sizeof(CHARACTER_SKIN_RATE));
    for (size_t i = 0; i < n; ++i) {
        CHARACTER_SKIN_RATE row = file.record<CHARACTER_SKIN_RATE>(i);
        for (int k = 0; k < kCardGradeCount; ++k) {
            // The same element is both source and target. That works because addWeight takes the
            // weight by value before it writes the running sum.
            if (!addWeight(row.rate[k], total[k], row.rate[k])) {
                logOverflow(path);
                return false;  // the earlier list stays
            }
        }
        rows.push_back(row);
    }
    // Rows and totals are replaced together, so skinMixTotal always matches the last running sums
    // in skinMix.
    m_card.skinMix = std::move(rows);
    for (int k = 0; k < kCardGradeCount; ++k) m_card.skinMixTotal[k] = static_cast<int32_t>(total[k]);
    return true;
}

// Gives the sum of one grade's column over all skin rows; 0 also stands for an invalid grade.
int RondelItemManager::GetCharacterSkinMixTotal(int grade) const {
    return validGrade(grade) ? m_card.skinMixTotal[grade] : 0;
}

// Here the running sums go across the grades of one row, unlike the skin mix, where they go down
// the rows. Rates that begin 50, 30, 20 are stored as 50, 80, 100, and rateSum is the value
// reached at the last grade.
bool RondelItemManager::LoadCreateCardProbability(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    std::map<int, CREATE_CARD_PROBABILITY> table;
    const size_t n = file.count(sizeof(CREATE_CARD_PROBABILITY_ROW));
    for (size_t i = 0; i < n; ++i) {
        const CREATE_CARD_PROBABILITY_ROW row = file.record<CREATE_CARD_PROBABILITY_ROW>(i);
        CREATE_CARD_PROBABILITY entry = {};
        entry.key = row.key;
        entry.value = row.value;
        // The sum restarts for each row, since each key has its own independent distribution.
        int64_t sum = 0;
        for (int k = 0; k < kCardGradeCount; ++k) {
            if (!addWeight(entry.rate[k], sum, row.rate[k])) {
                logOverflow(path);
                return false;  // the earlier table stays
            }
        }
        entry.rateSum = static_cast<int32_t>(sum);
        table.emplace(entry.key, entry);  // the first row of a key stays
    }
    m_card.createProbability = std::move(table);
    return true;
}

// The pointer refers to an entry in the live table and is valid only until the next successful
// LoadCreateCardProbability replaces the map.
const CREATE_CARD_PROBABILITY* RondelItemManager::GetCreateCardProbability(int key) const {
    auto it = m_card.createProbability.find(key);
    return it == m_card.createProbability.end() ? nullptr : &it->second;
}

// Loads the level weights of each grade, 30 per row, and stores them as running sums with their
// total in rateSum. Key 1 of grade 0 and key 1 of grade 2 are separate entries.
bool RondelItemManager::LoadCardLevelRate(const char* prefix) {
    // All six grade files are read aside; one refused file leaves every grade as it was.
    std::map<int, CARD_LEVEL_RATE> tables[kCardGradeCount];
    for (int g = 0; g < kCardGradeCount; ++g) {
        const std::string path = numberedPath(prefix, g);
        if (!datafile::validPath(path.c_str())) return false;
        datafile::FileBytes file(path.c_str());
        if (!file.found() || !file.wholeRecords(sizeof(CARD_LEVEL_RATE_ROW))) return false;
        const size_t n = file.count(sizeof(CARD_LEVEL_RATE_ROW));
        for (size_t i = 0; i < n; ++i) {
            const CARD_LEVEL_RATE_ROW row = file.record<CARD_LEVEL_RATE_ROW>(i);
            CARD_LEVEL_RATE rate = {};
            int64_t sum = 0;
            for (int k = 0; k < 30; ++k) {
                if (!addWeight(rate.rate[k], sum, row.rate[k])) {
                    logOverflow(path.c_str());
                    return false;
                }
            }
            rate.rateSum = static_cast<int32_t>(sum);
            // As in the other keyed tables here, emplace keeps the first row when a key is
            // repeated within a grade's file.
            tables[g].emplace(static_cast<int>(row.key), rate);
        }
    }
    // Reached only when every grade file was accepted, so the grades never mix old and new data.
    for (int g = 0; g < kCardGradeCount; ++g) m_card.levelRate[g] = std::move(tables[g]);
    return true;
}

// Returns null for an invalid grade as well as for an unknown key, so the caller needs one check
// only.
const CARD_LEVEL_RATE* RondelItemManager::GetCardLevelRate(int grade, int key) const {
    if (!validGrade(grade)) return nullptr;
    auto it = m_card.levelRate[grade].find(key);
    return it == m_card.levelRate[grade].end() ? nullptr : &it->second;
}

// Fills the per-slot factors that GetCorrectAbility multiplies by.
bool RondelItemManager::LoadAbilityCorrect(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // A missing file is not an error here: the factors already in memory stay in use.
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(m_card.abilityCorrect))) return false;
    std::memcpy(m_card.abilityCorrect, file.data(), sizeof(m_card.abilityCorrect));
    return true;
}

// The two kinds of failure differ: a bad path or a missing file empties the table, while a
// malformed file keeps the old one.
bool RondelItemManager::LoadBuffAbilityIndexList(const char* path) {
    if (!datafile::validPath(path)) {
        m_card.buffAbility.clear();
        return false;
    }
    datafile::FileBytes file(path);
    if (!file.found()) {
        m_card.buffAbility.clear();
        return false;
    }
    // A cut file or a repeated index leaves the earlier table.
    if (!file.wholeRecords(sizeof(BUFF_ABILITY_INFO))) return false;
    std::map<int, BUFF_ABILITY_INFO> table;
    const size_t n = file.count(sizeof(BUFF_ABILITY_INFO));
    for (size_t i = 0; i < n; ++i) {
        const BUFF_ABILITY_INFO row = file.record<BUFF_ABILITY_INFO>(i);
        // A duplicate index rejects the whole file here, whereas the ability and probability
        // loaders silently keep the first row.
        if (!table.emplace(static_cast<int>(row.index), row).second) return false;
    }
    m_card.buffAbility = std::move(table);
    return true;
}

// ---- lookups ----

const CARD_ABILITY_INFO* RondelItemManager::cardRow(int type, int grade) const {
    // The order of arguments is type, grade. Several public getters take grade, type instead, and
    // as both are plain ints the compiler does not notice a swap.
    if (!validGrade(grade)) return nullptr;
    auto it = m_card.ability[grade].find(type);
    // The pointer leads into the live map. Do not keep it across LoadCreateCardAbility, because
    // even a refused load puts a copy of the map back.
    return it == m_card.ability[grade].end() ? nullptr : &it->second;
}

const CARD_ABILITY_INFO* RondelItemManager::GetCharacterCardAbilityInfo(int type, int grade) const {
    return cardRow(type, grade);
}

// Finds the thresholds by the row's table index. The size is not compared with the row's
// maxEnchantLevel here, so callers that index by level must do that.
const std::vector<int32_t>* RondelItemManager::cardExpTable(const CARD_ABILITY_INFO& row) const {
    auto it = m_card.expTables.find(row.expTableIndex);
    return it == m_card.expTables.end() ? nullptr : &it->second;
}

int RondelItemManager::GetCharacterTypePropertyInfo(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    // -1 reports that no such card exists, as in the int getters below; a stored -1 would look the
    // same to the caller.
    return row ? row->cardProperty : -1;
}

int RondelItemManager::GetCharacterTypeMaxLevel(int grade, int type) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->maxEnchantLevel : -1;
}

int RondelItemManager::GetSPlusSkillUID(int grade, int type) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->abilitySkill : -1;
}

int RondelItemManager::GetSpecialSkillUID(int grade, int type) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->specialSkill : -1;
}

int RondelItemManager::GetCharacterEnchatDifferentCharacterLimitLevel(int grade, int type) const {
    if (!validGrade(grade) || (type > 0 && static_cast<size_t>(type) > m_card.ability[grade].size())) return -1;
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->enchatDifferentCharacterLimitLevel : -1;
}

int RondelItemManager::GetCharacterEnchatDifferentCharacterProbabilityTableIndex(int grade, int type) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->enchatDifferentCharacterProbabilityTableIndex : -1;
}

int RondelItemManager::GetCharacterEnchatMaterialIndex(int grade, int type) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->mixMaterialIndex : -1;
}

bool RondelItemManager::IsMixExtendSocket(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    // An unknown card reads as having no extra socket, so this result cannot tell the two cases
    // apart.
    return row && row->mixExtendSocket > 0;
}

const char* RondelItemManager::GetCardBackSprite(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->cardBack : nullptr;
}

const char* RondelItemManager::GetCardHologramFile(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->cardHologramFile : nullptr;
}

const char* RondelItemManager::GetCardHologramFront(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->cardHologramFront : nullptr;
}

const char* RondelItemManager::GetCardHologramBack(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    return row ? row->cardHologramBack : nullptr;
}

const char* RondelItemManager::GetCharacterTypePropertyString(int type, int grade) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    // A caption of exactly "0" means that there is none. The comparison includes the terminator,
    // so a caption such as "05" is still returned.
    if (!row || std::strncmp(row->cardCaption, "0", sizeof(row->cardCaption)) == 0) return nullptr;
    return row->cardCaption;
}

// Converts experience into a level counted from 1. With thresholds 0, 100, 300, experience 50
// gives level 1, 150 gives level 2, and 300 or more gives level 3.
int RondelItemManager::GetCharacterCardLevel(int type, int grade, int exp) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    if (!row) return -1;
    const std::vector<int32_t>* thr = cardExpTable(*row);
    // The row and its table must agree on the number of levels, otherwise the level found here
    // could not be used with the row's maximum.
    if (!thr || thr->empty() || static_cast<long long>(thr->size()) != row->maxEnchantLevel) return -1;
    const int n = static_cast<int>(thr->size());
    // Testing the last threshold first settles the top level, so the loop below only has to find
    // the first threshold that is still out of reach.
    if (exp >= (*thr)[n - 1]) return n;
    // The search starts at 1, so in a table of two or more levels experience below the first
    // threshold still counts as level 1.
    for (int i = 1; i < n; ++i)
        if (exp < (*thr)[i]) return i;
    return 0;  // a one-level table below its only threshold
}

// Writes the abilities of a card at the level its experience gives. On failure out13 is left
// untouched; on success all kAbilityCount slots are overwritten.
bool RondelItemManager::GetCharacterTypeAbilityInfo(int type, int grade, int exp, int* out13) const {
    if (!out13) return false;
    const int level = GetCharacterCardLevel(type, grade, exp);
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    if (level == -1 || !row || level > row->maxEnchantLevel) return false;
    const int top = row->maxEnchantLevel;
    for (int i = 0; i < kAbilityCount; ++i) {
        out13[i] = 0;
        const int b = row->baseAbility[i];
        const int t = row->topAbility[i];
        // An ability that is zero at both ends, or whose base is above its top value, stays 0
        // instead of being interpolated.
        if ((b == 0 && t == 0) || b > t) continue;
        // The top level takes the stored value directly, so float rounding cannot make a fully
        // raised card miss it.
        if (level == top) {
            out13[i] = t;
        } else if (top <= 1) {
            // Level 0 of a one-level card: the interpolation would divide by zero.
            out13[i] = b;
        } else {
            // Single precision as the server computes it, the increment truncated before adding.
            const float step = static_cast<float>(t - b) / static_cast<float>(top - 1) * static_cast<float>(level - 1);
            // Worked example: base 10, top value 20, five levels, level 2 gives 10 / 4 * 1 = 2.5,
            // cut to 2, so the result is 12.
            out13[i] = b + static_cast<int>(step);
        }
    }
    return true;
}

// The reverse of GetCharacterCardLevel: gives the experience at which a level starts. With
// thresholds 0, 100, 300, level 2 gives 100; a level outside the table gives -1.
int RondelItemManager::GetCharacterCardLevelToExp(int type, int grade, int level) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    if (!row) return -1;
    const std::vector<int32_t>* thr = cardExpTable(*row);
    if (!thr || level < 1 || level > static_cast<int>(thr->size())) return -1;
    return (*thr)[static_cast<size_t>(level - 1)];
}

// Splits experience into progress within the level and the width of that level. With thresholds 0,
// 100, 300 and experience 150, inLevel is 50 and toNext is 200, the full step and not the 150
// still to gain.
bool RondelItemManager::GetCharacterCardLevelToExp(int type, int grade, int exp, int& inLevel, int& toNext) const {
    const int level = GetCharacterCardLevel(type, grade, exp);
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    if (level < 1 || !row) return false;  // level 0 has no threshold of its own
    const std::vector<int32_t>* thr = cardExpTable(*row);
    if (!thr || static_cast<long long>(thr->size()) != row->maxEnchantLevel) return false;
    const int n = static_cast<int>(thr->size());
    const int64_t in = static_cast<int64_t>(exp) - (*thr)[static_cast<size_t>(level - 1)];
    // The top level has no following threshold, so its width is reported as 0; a caller that
    // divides by toNext must handle that.
    const int64_t next = level < n ? static_cast<int64_t>((*thr)[static_cast<size_t>(level)]) - (*thr)[static_cast<size_t>(level - 1)] : 0;
    // The differences are formed in 64 bits and checked before narrowing. The outputs are written
    // only after this test, so a false result leaves them as they were.
    if (in > INT32_MAX || in < INT32_MIN || next > INT32_MAX || next < INT32_MIN) return false;
    inLevel = static_cast<int>(in);
    toNext = static_cast<int>(next);
    return true;
}

// Gives the experience at which the card's last level starts, which is 300 for three levels with
// thresholds 0, 100, 300.
int RondelItemManager::GetCharacterTypeMaxLevelExp(int grade, int type) const {
    const CARD_ABILITY_INFO* row = cardRow(type, grade);
    if (!row) return -1;
    const std::vector<int32_t>* thr = cardExpTable(*row);
    if (!thr || row->maxEnchantLevel < 1 || row->maxEnchantLevel > static_cast<int>(thr->size())) return -1;
    return (*thr)[static_cast<size_t>(row->maxEnchantLevel - 1)];
}

int RondelItemManager::GetCorrectAbility(int slot, int value) const {
    if (slot < 0 || slot >= kAbilityCount) return 0;
    // Scales a value by its slot's factor and by ten. For example, value 50 with factor 1.5 gives
    // 750, while factor 2.5 would give 1250 and is capped at 1000.
    const double corrected = static_cast<double>(value) * m_card.abilityCorrect[slot] * 10.0;
    // Only NaN differs from itself. It has to be caught here because the range tests below are
    // false for NaN and the cast would then be undefined.
    if (!(corrected == corrected)) return 0;
    if (corrected >= 1000.0) return 1000;
    if (corrected <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(corrected);
}

const BUFF_ABILITY_INFO* RondelItemManager::GetBuffAbilityInfo(int index) const {
    auto it = m_card.buffAbility.find(index);
    return it == m_card.buffAbility.end() ? nullptr : &it->second;
}

// Adds a buff's bonuses to the values already in out13, so the caller must fill the array first,
// and a second call adds the bonuses again.
bool RondelItemManager::GetCharacterTypeAbilityInfo(const ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card, int* out13) {
    if (!buff || !card || !out13) return false;
    const int buffUid = buff->BuffUID;
    const int applyLevel = buff->ApplyLevel;
    const BUFF_ABILITY_INFO* row = GetBuffAbilityInfo(buffUid);
    const _ITEM_INFO* item = GetItemInfo(card->ItemInfoUID);
    if (!row || !item) return false;
    // The level comes from the card's own grade and experience, while the character type comes
    // from its item record.
    const int level = GetCharacterCardLevel(item->characterType, card->gradeType, card->EnchantExp);
    if (level == -1) return false;
    for (int i = 0; i < kAbilityCount; ++i) {
        const int m = row->ability[i].Level;
        // A bonus counts only if both the buff's level and the card's level reach its threshold.
        // With threshold 3, buff level 5 and card level 2 give nothing; a negative threshold
        // switches the entry off.
        if (m >= 0 && applyLevel >= m && level >= m) {
            const int64_t sum = static_cast<int64_t>(out13[i]) + row->ability[i].Value;
            // The sum is held at the int32 limits instead of wrapping around.
            out13[i] = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
        }
    }
    return true;
}
