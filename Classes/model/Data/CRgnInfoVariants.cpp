// The map-variant rule tables of the region object, loaded after the board tables.
#include "CRgnInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "PosType.h"
#include "model/GameRuleUtil.h"
#include "engine/Log.h"

namespace {

// Own readers: a missing file succeeds, an empty one fails, a trailing partial record is
// ignored, and a repeated key keeps the first record.
template <class T, class KeyFn>
bool readKeyed(const char* path, std::map<int, T>& table, KeyFn key) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (file.size() == 0) return false;
    const size_t n = file.count(sizeof(T));
    for (size_t i = 0; i < n; ++i) {
        T rec = file.record<T>(i);
        table.emplace(key(rec), rec);
    }
    return true;
}

template <class T>
bool readFixed(const char* path, T* out, long long count) {
    return LoadExcelData(path, count, out, false);
}

template <class T>
int addDamageOf(const std::vector<T>& dice, int diceValue) {
    for (const T& d : dice)
        if (d.iDiceValue == diceValue) return d.iAddDamagePer;
    return 0;
}

// The pointer leads into the map itself and holds as long as that record stays in it; null means
// the key is absent.
template <class T>
const T* find(const std::map<int, T>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// Sides 1 to 4 of a 32-square board without the corners: 0, 8, 16 and 24 answer 0, as does
// everything above 31. CRgnInfo::GetLineNum, by contrast, counts a corner to the side it opens.
int boardSide(int square) {
    if (square >= 1 && square <= 7) return 1;
    if (square >= 9 && square <= 15) return 2;
    if (square >= 17 && square <= 23) return 3;
    if (square >= 25 && square <= 31) return 4;
    return 0;
}

}  // namespace

// Runs the loaders in the order listed and stops at the first failure; tables loaded before it
// keep their data. optional excuses a null name only: when a name is given, its loader must
// succeed like the others.
const char* CRgnInfo::loadVariantTables(const char* const names[RGN_FILE_COUNT]) {
    struct Step {
        int file;
        bool optional;
        std::function<bool(const char*)> load;
    };
    const Step steps[] = {
        {RGN_FILE_BOSSATT, false, [this](const char* p) { return loadBossAtt(p); }},
        {RGN_FILE_BOSSSKILL, false, [this](const char* p) { return LoadBossSkill(p); }},
        {RGN_FILE_BOSSDICE, false, [this](const char* p) { return loadBossDice(p); }},
        {RGN_FILE_USERATT, false, [this](const char* p) { return loadUserAtt(p); }},
        {RGN_FILE_BASECAMP, false, [this](const char* p) { return loadBaseCamp(p); }},
        {RGN_FILE_BASECAMPDICE, false, [this](const char* p) {
             if (!LoadExcelDataToVector(&m_baseCampDice, p)) return false;
             // Summed afresh over the whole vector, so the total matches the table however many
             // entries the call above left in it.
             m_baseCampDiceWeightSum = 0;
             for (const auto& d : m_baseCampDice) {
                 if (!datafile::addToSum(m_baseCampDiceWeightSum, d.iWeight)) {
                     engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", p);
                     // Table and total are cleared together, so an overflow leaves no dice at all;
                     // loadBossDice keeps its old table in that case.
                     m_baseCampDice.clear();
                     m_baseCampDiceWeightSum = 0;
                     return false;
                 }
             }
             return true;
         }},
        {RGN_FILE_STRUCTRECOVERY, false, [this](const char* p) { return loadStructRecovery(p); }},
        {RGN_FILE_STRUCTATTACK, false, [this](const char* p) { return LoadExcelDataToMap(&m_structAttack, p); }},
        {RGN_FILE_BOMBERATTACK, false, [this](const char* p) {
             if (!LoadExcelDataToMap(&m_bomberAttack, p)) return false;
             // The map is sorted by key, so its last entry has the highest level.
             m_topBomberLevel = m_bomberAttack.empty() ? 0 : m_bomberAttack.rbegin()->first;
             return true;
         }},
        {RGN_FILE_TOURSHIELD, false, [this](const char* p) { return LoadExcelDataToMap(&m_tourShield, p); }},
        {RGN_FILE_USERATTDOMI, false, [this](const char* p) {
             if (!LoadExcelDataToMap(&m_userAttDomi, p)) return false;
             // Writes the map key into the record, so that it carries the same number
             // GetUserAttDomi searches for.
             for (auto& kv : m_userAttDomi) kv.second.iValue[0] = kv.first;
             return true;
         }},
        {RGN_FILE_ZOMBIOPTION, false, [this](const char* p) { return readFixed(p, m_zombiOption, RGN_ZOMBI_OPTION_COUNT); }},
        {RGN_FILE_ZOMBI, false, [this](const char* p) { return readFixed(p, m_zombi, RGN_ZOMBI_COUNT); }},
        {RGN_FILE_ZOMBIATTACKMULTI, false, [this](const char* p) { return readFixed(p, &m_zombiAttackMulti, 1); }},
        {RGN_FILE_HUMANWINOPTION, false, [this](const char* p) { return readFixed(p, m_humanWinOption, RGN_HUMAN_WIN_COUNT); }},
        {RGN_FILE_ZOMBIDASHOPTION, false, [this](const char* p) { return readFixed(p, m_zombiDashOption, RGN_ZOMBI_DASH_COUNT); }},
        {RGN_FILE_ZOMBIPLUSDAMAGE, false, [this](const char* p) { return LoadExcelDataToVector(&m_zombiPlusDamage, p); }},
        {RGN_FILE_TEMPLEDOWNLAND, false, [this](const char* p) { return readFixed(p, m_templeDownLand, RGN_TEMPLE_CONDITION_COUNT); }},
        {RGN_FILE_FROZENRIPOFF, true, [this](const char* p) { return LoadExcelDataToVector(&m_ripoffPrices, p); }},
        {RGN_FILE_CRANEPROBABILITY, true, [this](const char* p) { return LoadExcelDataToVector(&m_craneProbability, p); }},
        {RGN_FILE_CRANEOPTION, true, [this](const char* p) { return readFixed(p, m_craneOption, RGN_CRANE_OPTION_COUNT); }},
        {RGN_FILE_CRANEPULLOUTTYPE, true, [this](const char* p) { return LoadExcelDataToVector(&m_pullOutType, p); }},
        {RGN_FILE_FLYINGITEMINFO, true, [this](const char* p) { return LoadExcelDataToMap(&m_flyingItemInfo, p); }},
    };
    for (const Step& step : steps) {
        const char* name = names[step.file];
        if (!name && step.optional) continue;
        // Returning the null name itself would tell the caller that all went well, hence the fixed
        // text.
        if (!name) return "map-variant file name is null";
        if (!step.load(name)) return name;
    }
    return nullptr;
}

bool CRgnInfo::loadBossAtt(const char* path) {
    return readKeyed(path, m_bossAtt, [](const stBossAttInfo& r) { return r.iValue[0]; });
}

// Works on copies of the table and its total and swaps them in at the end, so an overflow halfway
// changes nothing. New records join those already held: a total of 60 and a file with weights 10
// and 30 end at 100.
bool CRgnInfo::loadBossDice(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (file.size() == 0) return false;
    const size_t n = file.count(sizeof(BOSS_DICE));
    std::vector<BOSS_DICE> dice = m_bossDice;
    int sum = m_bossDiceWeightSum;
    for (size_t i = 0; i < n; ++i) {
        BOSS_DICE d = file.record<BOSS_DICE>(i);
        if (!datafile::addToSum(sum, d.iWeight)) {  // the table held before stays
            engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path);
            return false;
        }
        dice.push_back(d);
    }
    m_bossDice.swap(dice);
    m_bossDiceWeightSum = sum;
    return true;
}

// Can't use readKeyed, because the computed key is also written into iValue[0] before the record
// is stored. With iValue[1] = 3 and iValue[2] = 2 the key is 3 + 2 * 1000 = 2003, the number
// GetUserAtt forms from kind 3 and n 2. A repeated key keeps the first record.
bool CRgnInfo::loadUserAtt(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (file.size() == 0) return false;
    const size_t n = file.count(sizeof(stUserAttInfo));
    for (size_t i = 0; i < n; ++i) {
        stUserAttInfo r = file.record<stUserAttInfo>(i);
        const int key = datafile::compositeKey(static_cast<int64_t>(r.iValue[1]) + static_cast<int64_t>(r.iValue[2]) * 1000);
        r.iValue[0] = key;
        m_userAtt.emplace(key, r);
    }
    return true;
}

// The key is taken from iValue[2] as it stands, while GetBaseCamp computes group * 10000 + n. For
// group 2 and n 5 the file must therefore hold 20005 there.
bool CRgnInfo::loadBaseCamp(const char* path) {
    return readKeyed(path, m_baseCamp, [](const stBaseCampInfo& r) { return r.iValue[2]; });
}

bool CRgnInfo::loadStructRecovery(const char* path) {
    return readKeyed(path, m_structRecovery, [](const stStructRecovery& r) { return r.iKey; });
}

// Sorts the records by boss: iGroupClass 1 goes to the reward groups, 0 to the counter groups, and
// other classes are skipped. It fills copies and swaps them in after the last record, so a refused
// file changes neither set.
bool CRgnInfo::LoadBossSkill(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (file.size() == 0) return false;
    const size_t n = file.count(sizeof(BOSS_SKILL));  // a trailing partial record is ignored
    std::map<int, BOSS_SKILL_GROUP> reward = m_bossRewardPercent, counter = m_bossCounterPercent;
    for (size_t i = 0; i < n; ++i) {
        BOSS_SKILL r = file.record<BOSS_SKILL>(i);
        std::map<int, BOSS_SKILL_GROUP>* groups = r.iGroupClass == 1 ? &reward : r.iGroupClass == 0 ? &counter : nullptr;
        if (!groups) continue;
        // operator[] creates the group at a boss's first record; later records find it and add to
        // its list and weight total.
        BOSS_SKILL_GROUP& g = (*groups)[r.iBossID];
        g.iBossID = r.iBossID;
        if (!datafile::addToSum(g.iWeightSum, r.iWeight)) {  // the groups held before stay
            engine::logError("data file refused: the weights of \"%s\" add up beyond 32 bits", path);
            return false;
        }
        g.vSkill.push_back(r);
    }
    m_bossRewardPercent.swap(reward);
    m_bossCounterPercent.swap(counter);
    return true;
}

// Returns the boss's first record of this type in load order, or null. The pointer must not be
// kept across another LoadBossSkill, which swaps in new groups and destroys the old ones.
const BOSS_SKILL* CRgnInfo::GetBossAttackCounter(int bossId, int skillType) const {
    auto it = m_bossCounterPercent.find(bossId);
    if (it == m_bossCounterPercent.end()) return nullptr;
    for (const BOSS_SKILL& r : it->second.vSkill)
        if (r.iSkillType == skillType) return &r;
    return nullptr;
}

const stBossAttInfo* CRgnInfo::GetBossAtt(int square) const { return find(m_bossAtt, square); }
int CRgnInfo::GetBossDiceAddDamagePer(int diceValue) const { return addDamageOf(m_bossDice, diceValue); }
const stUserAttInfo* CRgnInfo::GetUserAtt(int kind, int n) const {
    return find(m_userAtt, datafile::compositeKey(static_cast<int64_t>(kind) + static_cast<int64_t>(n) * 1000));
}
const stBaseCampInfo* CRgnInfo::GetBaseCamp(int group, int n) const {
    return find(m_baseCamp, datafile::compositeKey(static_cast<int64_t>(group) * 10000 + n));
}
int CRgnInfo::GetBaseCampDiceAddDamagePer(int diceValue) const { return addDamageOf(m_baseCampDice, diceValue); }
int CRgnInfo::GetStructRecovery(int key) const {
    const stStructRecovery* r = find(m_structRecovery, key);
    return r ? r->iStructRecovery : 0;
}
int CRgnInfo::GetLandMarkRecovery(int key) const {
    const stStructRecovery* r = find(m_structRecovery, key);
    return r ? r->iLandMarkRecovery : 0;
}
const _STRUCT_ATTACK* CRgnInfo::GetStructAttack(int side) const { return find(m_structAttack, side); }
const _BOMBER_ATTACK* CRgnInfo::GetBomberAttack(int level) const { return find(m_bomberAttack, level); }
// cBomb doubles as the level to look up; 0 means no bomb and skips the search.
int CRgnInfo::GetBomberAttack(const stSTRUCT_INFO& s) const {
    if (s.cBomb == 0) return 0;
    const _BOMBER_ATTACK* r = GetBomberAttack(s.cBomb);
    return r ? r->iAttack : 0;
}
const _TOUR_SHIELD* CRgnInfo::GetTourShield(int key) const { return find(m_tourShield, key); }
const USER_ATT_DOMI* CRgnInfo::GetUserAttDomi(int kind, int n) const {
    return find(m_userAttDomi, datafile::compositeKey(static_cast<int64_t>(kind) + static_cast<int64_t>(n) * 1000));
}
const stZombiKingInfo* CRgnInfo::GetZombiInfo(int kind) const {
    for (const stZombiKingInfo& z : m_zombi)
        if (z.iValue[0] == kind) return &z;
    return nullptr;
}
// Indexes 0 to 2 serve levels 1 to 3 without the flag, 3 to 5 with it: level 2 reads index 1, or 2
// + 2 = 4 with the flag.
int CRgnInfo::GetZombiAttackMulti(bool flag, int level) const {
    if (level < 1 || level > 3) return 0;
    return m_zombiAttackMulti.iValue[flag ? 2 + level : level - 1];
}
// Searches from the end, so a repeated key answers with its last record, whereas GetRipoffPrices
// takes the first.
int CRgnInfo::GetZombiPlusDamage(int key) const {
    for (auto it = m_zombiPlusDamage.rbegin(); it != m_zombiPlusDamage.rend(); ++it)
        if (it->iKey == key) return it->iDamage;
    return 0;
}
int CRgnInfo::GetRipoffPrices(int key) const {
    for (const stRipoffPrices& r : m_ripoffPrices)
        if (r.iKey == key) return r.iPrice;
    return 0;
}
// special == 1 picks column 3 whatever the valid item type; otherwise type 3 reads column 1, type
// 4 column 2, and types 1 and 2 column 0. The type check runs first, so special does not help a
// type outside 1 to 4.
int CRgnInfo::GetCraneOption(int crane, int itemType, int special) const {
    if (crane < 0 || crane >= RGN_CRANE_OPTION_COUNT || itemType < 1 || itemType > 4) return 0;
    const int column = special == 1 ? 3 : itemType == 3 ? 1 : itemType == 4 ? 2 : 0;
    return m_craneOption[crane].iValue[column];
}
const stPullOutType* CRgnInfo::GetPullOutType(int id) const {
    for (const stPullOutType& r : m_pullOutType)
        if (r.iValue[0] == id) return &r;
    return nullptr;
}
// The key is a * 1000 + b, so 2 and 15 look for 2015. A b of 1000 or more would run into the keys
// of the next a.
const stFlyingItemInfo* CRgnInfo::GetFlyingItemInfo(int a, int b) const {
    return find(m_flyingItemInfo, datafile::compositeKey(static_cast<int64_t>(a) * 1000 + b));
}

// ---- conquest board computations ----

namespace {
// The sums below add table values over the squares in 64 bits; the answer is held to the int range.
int clampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

// Adds the player's attack to what landmarkAttack and structAttack already hold. Squares are
// counted per side and then multiplied by that side's values: three structures on side 1 at an
// iStructAttack of 20 add 60. With null squares, a bad seed or no board, the two values come back
// unchanged and their sum is returned.
int CRgnInfo::GetOwendStructAttack(const stSTRUCT_INFO* squares, int seed, int player, int& landmarkAttack,
                                   int& structAttack) const {
    const stMapRgnInfo* board = GetMapRgnInfo(6);
    int64_t landmarks64 = landmarkAttack, structures64 = structAttack;
    if (squares && board && seed >= 0 && seed < RGN_SEED_COUNT) {
        // Sides run from 1 to 4, so slot 0 stays unused and boardSide's answer can index directly.
        int64_t structures[5] = {}, landmarks[5][3] = {};
        for (int i = 0; i < RGN_MAX_SQUARES; ++i) {
            const stSTRUCT_INFO s = squares[i];
            const int side = boardSide(i);
            if (side == 0 || board->stBlock[seed][i].iPosType != PosType_State || !ownsSquare(s, player)) continue;
            // On a landmark square the villa, building and hotel are left out, even when its level
            // is outside 0 to 2 and the landmark itself isn't counted.
            if (IsStructBuild(s, PROPERTY_LANDMARK)) {
                const int level = s.cLandMarkLevel;
                if (level >= 0 && level <= 2) ++landmarks[side][level];
            } else {
                // Each standing property counts, so a villa and a hotel on one square add 2.
                for (int k : {PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL})
                    if (IsStructBuild(s, k)) ++structures[side];
            }
        }
        for (int side = 1; side <= 4; ++side) {
            const _STRUCT_ATTACK* a = GetStructAttack(side);
            if (!a) continue;
            structures64 += structures[side] * a->iStructAttack;
            for (int level = 0; level < 3; ++level) landmarks64 += landmarks[side][level] * a->iLandMarkAttack[level];
        }
    }
    landmarkAttack = clampToInt(landmarks64);
    structAttack = clampToInt(structures64);
    // Adds the 64-bit totals, not the clamped ones, so opposite signs cancel before the limit
    // applies.
    return clampToInt(landmarks64 + structures64);
}

// bonus is added once per counted camp: camps of 100 and 150 with a bonus of 10 give 270.
int CRgnInfo::GetTempBaseCampAttack(const stSTRUCT_INFO* squares, int seed, int player, int bonus) const {
    const stMapRgnInfo* board = GetMapRgnInfo(6);
    if (!squares || !board || seed < 0 || seed >= RGN_SEED_COUNT) return 0;
    int64_t sum = 0;
    for (int i = 0; i < RGN_MAX_SQUARES; ++i) {
        const stSTRUCT_INFO s = squares[i];
        if (board->stBlock[seed][i].iPosType == PosType_BaseCamp && ownsSquare(s, player) && s.bTempBaseCamp != 0)
            sum += static_cast<int64_t>(s.iBaseCampAttack) + bonus;
    }
    return clampToInt(sum);
}

// Each owned beach square with a shield record adds its iReduce, but of the tour squares just the
// first one that has a record. At 5 per tour and 3 per beach, two of both give 5 + 3 + 3 = 11.
int CRgnInfo::GetOwendTourBeachReduce(const stSTRUCT_INFO* squares, int seed, int player) const {
    const stMapRgnInfo* board = GetMapRgnInfo(6);
    if (!squares || !board || seed < 0 || seed >= RGN_SEED_COUNT) return 0;
    int64_t sum = 0;
    bool tourCounted = false;
    for (int i = 0; i < RGN_MAX_SQUARES; ++i) {
        const stSTRUCT_INFO s = squares[i];
        if (!ownsSquare(s, player)) continue;
        const int type = board->stBlock[seed][i].iPosType;
        if (type != PosType_Tour && type != PosType_Beach) continue;
        if (type == PosType_Tour && tourCounted) continue;
        const _TOUR_SHIELD* shield = GetTourShield(s.iPayTollCnt);
        if (!shield) continue;
        sum += shield->iReduce;
        // Set only after a shield was found, so a tour square without a record leaves the turn to
        // the next one.
        if (type == PosType_Tour) tourCounted = true;
    }
    return clampToInt(sum);
}
