/*
 * Loads the board rules from data files and computes prices, tolls, levels and rates from them.
 * LoadRgnInfo drives the loading: it reads the boards, gives every seed its own copy of the
 * squares, scales those copies by the seed's percentages and ends with the map-variant tables. The
 * price methods go through square(), which checks the arguments and picks the seed's copy, and
 * then add up the properties standing there. The toll method can apply a further multiplier built
 * from the square's state.
 */
#include "CRgnInfo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "PosType.h"
#include "GlobalDataManager.h"
#include "GlobalGameConstants.h"
#include "model/GameRuleUtil.h"

namespace {
const stGoldenKeyInfo kZeroGoldenKey = {};
}

// Several loaders count a missing file as success, and the lookups then read these zeros instead
// of indeterminate memory. A new plain array or record member without an initialiser needs its own
// line here.
CRgnInfo::CRgnInfo() {
    std::memset(m_limitBuild, 0, sizeof(m_limitBuild));
    std::memset(&m_tourRatio, 0, sizeof(m_tourRatio));
    std::memset(&m_beachRatio, 0, sizeof(m_beachRatio));
    std::memset(m_goldenKey, 0, sizeof(m_goldenKey));
    std::memset(m_turnState, 0, sizeof(m_turnState));
    std::memset(&m_freeCharge, 0, sizeof(m_freeCharge));
    std::memset(m_failName, 0, sizeof(m_failName));
    std::memset(m_zombiOption, 0, sizeof(m_zombiOption));
    std::memset(m_zombi, 0, sizeof(m_zombi));
    std::memset(&m_zombiAttackMulti, 0, sizeof(m_zombiAttackMulti));
    std::memset(m_humanWinOption, 0, sizeof(m_humanWinOption));
    std::memset(m_zombiDashOption, 0, sizeof(m_zombiDashOption));
    std::memset(m_templeDownLand, 0, sizeof(m_templeDownLand));
    std::memset(m_craneOption, 0, sizeof(m_craneOption));
}

// Copies the name into a member because the loaders format it in a local buffer. The pointer holds
// until the next failure overwrites the text or the object is destroyed.
const char* CRgnInfo::failWith(const char* formatted) {
    std::snprintf(m_failName, sizeof(m_failName), "%s", formatted);
    return m_failName;
}

// The returned string can be the caller's own pointer, a literal or m_failName, so it must not be
// freed. Tables read before a failure keep their new contents; nothing is rolled back.
const char* CRgnInfo::LoadRgnInfo(const char* const names[RGN_FILE_COUNT]) {
    if (!names || !names[RGN_FILE_RGNINFO]) return "clpRgnFileName is null";
    if (!names[RGN_FILE_TOURPRICE]) return "clpTourPriceFileName is null";
    if (!names[RGN_FILE_BEACHPRICE]) return "clpBeachPriceFileName is null";
    if (!m_pGlobalData) return "GlobalDataManager is null";
    if (const char* failed = loadBuildLimits(names[RGN_FILE_RGNINFO])) return failed;
    if (const char* failed = loadRegions(names[RGN_FILE_RGNINFO])) return failed;
    long long one = 1;
    if (!LoadExcelData(names[RGN_FILE_TOURPRICE], one, &m_tourRatio, false)) return names[RGN_FILE_TOURPRICE];
    one = 1;
    if (!LoadExcelData(names[RGN_FILE_BEACHPRICE], one, &m_beachRatio, false)) return names[RGN_FILE_BEACHPRICE];
    // A null name is swapped for fixed text, since returning it as it is would read as success.
    // The loaders below do the same.
    if (!loadGoldenKeys(names[RGN_FILE_GOLDENKEY]))
        return names[RGN_FILE_GOLDENKEY] ? names[RGN_FILE_GOLDENKEY] : "clpGoldenKeyFileName is null";
    if (!loadTurnStates(names[RGN_FILE_TURNSTATE]))
        return names[RGN_FILE_TURNSTATE] ? names[RGN_FILE_TURNSTATE] : "clpTurnStateFileName is null";
    // Must follow loadRegions, which writes fresh unscaled copies. The scaling works in place, so
    // a second run over the same copies would apply the percentages twice.
    scaleSeeds();
    if (!loadFreeCharge(names[RGN_FILE_FREETICKET]))
        return names[RGN_FILE_FREETICKET] ? names[RGN_FILE_FREETICKET] : "clpFreeTicketFileName is null";
    if (!loadLevels(names[RGN_FILE_PLAYERLV]))
        return names[RGN_FILE_PLAYERLV] ? names[RGN_FILE_PLAYERLV] : "clpPlayerLvFileName is null";
    return loadVariantTables(names);
}

const char* CRgnInfo::loadBuildLimits(const char* base) {
    char name[260];
    // A base name from a script could overflow the buffer: a cut name is refused.
    int len = std::snprintf(name, sizeof(name), "%s.dat", base);
    if (len < 0 || static_cast<size_t>(len) >= sizeof(name)) return failWith(name);
    datafile::FileBytes file(name);
    if (!file.found()) return nullptr;
    if (!file.wholeRecords(sizeof(m_limitBuild))) return failWith(name);
    std::memcpy(m_limitBuild, file.data(), sizeof(m_limitBuild));
    return nullptr;
}

// A base of "rgn" gives the files rgn0.dat, rgn1.dat and so on, one per map kind. A kind without a
// file still gets a board, with RGN_MAX_SQUARES zeroed squares.
const char* CRgnInfo::loadRegions(const char* base) {
    for (int k = 0; k < RGN_MAP_KIND_COUNT; ++k) {
        char name[260];
        int len = std::snprintf(name, sizeof(name), "%s%d.dat", base, k);
        if (len < 0 || static_cast<size_t>(len) >= sizeof(name)) return failWith(name);
        datafile::FileBytes file(name);
        size_t count = RGN_MAX_SQUARES;
        if (file.found()) {
            if (!file.wholeRecords(sizeof(stRgnInfo))) return failWith(name);
            count = std::min<size_t>(file.count(sizeof(stRgnInfo)), RGN_MAX_SQUARES);
            // Four equal sides of 8 to 10 squares: 32, 36 and 40 records pass, 34 can't be divided
            // by 4, and 28 gives sides of 7.
            if (count % 4 != 0 || count / 4 < 8 || count / 4 > 10) return failWith(name);
        }
        stMapRgnInfo& rgn = m_rgnMap[k];
        std::memset(&rgn, 0, sizeof(rgn));
        rgn.iLineBlockCount = static_cast<int32_t>(count / 4);
        rgn.i64BlockCount = static_cast<int64_t>(count);
        if (file.found()) std::memcpy(rgn.stBlock[0], file.data(), count * sizeof(stRgnInfo));
        // Found on seed 0 but valid for all seeds, as the copies made next differ from it only in
        // price once scaled.
        deriveIndexes(rgn);
        for (int s = 1; s < RGN_SEED_COUNT; ++s) std::memcpy(rgn.stBlock[s], rgn.stBlock[0], sizeof(rgn.stBlock[0]));
    }
    return nullptr;
}

void CRgnInfo::deriveIndexes(stMapRgnInfo& rgn) {
    const int count = static_cast<int>(rgn.i64BlockCount);
    // n counts matches from 0 and drops only on a matching type. With gates on squares 5 and 20,
    // nth(PosType_Gate, 1) passes 5 and returns 20; nth(PosType_Gate, 2) gives -1.
    auto nth = [&](int type, int n) {
        for (int i = 0; i < count; ++i)
            if (rgn.stBlock[0][i].iPosType == type && n-- == 0) return i;
        return -1;
    };
    auto either = [&](int type, int fallback) {
        int i = nth(type, 0);
        return i >= 0 ? i : nth(fallback, 0);
    };
    rgn.iStartPos = nth(PosType_Start, 0);
    rgn.iMacauPos = either(PosType_Macau, PosType_Kangwon);
    rgn.iIslandPos = either(PosType_DesertedIsland, PosType_Prison);
    rgn.iEventPos = either(PosType_Event, PosType_Exhibition);
    rgn.iTaxPos = nth(PosType_Tax, 0);
    rgn.iTravelPos = either(PosType_SpaceTravel, PosType_TrainTravel);
    for (int n = 0; n < 2; ++n) rgn.iBokbulbokPos[n] = nth(PosType_Bokbulbok, n);
    for (int n = 0; n < 4; ++n) rgn.iGatePos[n] = nth(PosType_Gate, n);
    for (int n = 0; n < 4; ++n) rgn.iGoldenKeyPos[n] = nth(PosType_GoldenKey, n);
}

// Unlike the turn states, this table needs data on a new object: without a file the zeroed rows
// all have iType 0, and the check at the end fails right after row 0.
bool CRgnInfo::loadGoldenKeys(const char* name) {
    if (!datafile::validPath(name)) return false;
    datafile::FileBytes file(name);
    if (file.found()) {
        if (!file.wholeRecords(sizeof(stGoldenKeyInfo)) || file.count(sizeof(stGoldenKeyInfo)) < RGN_GOLDENKEY_COUNT)
            return false;
        std::memcpy(m_goldenKey, file.data(), sizeof(m_goldenKey));
    }
    // GetGkTypeData uses the type as the array index, so row i must describe type i.
    for (int i = 0; i < RGN_GOLDENKEY_COUNT; ++i)
        if (m_goldenKey[i].iType != i) return false;
    return true;
}

bool CRgnInfo::loadTurnStates(const char* name) {
    if (!datafile::validPath(name)) return false;
    datafile::FileBytes file(name);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(stTurnStateInfo)) || file.count(sizeof(stTurnStateInfo)) < RGN_TURNSTATE_COUNT)
        return false;
    std::memcpy(m_turnState, file.data(), sizeof(m_turnState));
    return true;
}

// Ratios are percentages and fractions are cut off: a price of 333 at ratio 50 gives 166.5 and is
// stored as 166. Tolls use a ratio of their own.
void CRgnInfo::scaleSeeds() {
    for (int s = 0; s < RGN_SEED_COUNT; ++s) {
        const stSEED_CFG* cfg = m_pGlobalData->GetSeedCfg(s);
        const double priceRate = cfg->iStructRatio, tollRate = cfg->iTollRatio;
        for (auto& kv : m_rgnMap) {
            stMapRgnInfo& rgn = kv.second;
            for (int q = 0; q < rgn.i64BlockCount; ++q) {
                stRgnInfo& sq = rgn.stBlock[s][q];
                // Indexed access: the packed prices are not aligned for references.
                for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
                    for (int price : {RGN_PRICE_CON, RGN_PRICE_SELL, RGN_PRICE_TAKE}) {
                        const int64_t v = sq.i64Price[k][price];
                        sq.i64Price[k][price] = datafile::truncToInt64(static_cast<double>(v) * priceRate / 100.0);
                    }
                    const int64_t toll = sq.i64Price[k][RGN_PRICE_TOLL];
                    sq.i64Price[k][RGN_PRICE_TOLL] = datafile::truncToInt64(static_cast<double>(toll) * tollRate / 100.0);
                }
            }
        }
    }
}

bool CRgnInfo::loadFreeCharge(const char* name) {
    if (!datafile::validPath(name)) return false;
    datafile::FileBytes file(name);
    if (file.found()) {
        if (!file.wholeRecords(sizeof(stFreeChargeInfo))) return false;
        std::memcpy(&m_freeCharge, file.data(), sizeof(m_freeCharge));
    }
    // Minutes to milliseconds; a 32-bit product could wrap, so it is held to the field's range.
    const int64_t ms = static_cast<int64_t>(m_freeCharge.iFreeChargeInterval) * 60000;
    // An interval of 30 becomes 1,800,000; 40,000 would give 2,400,000,000 and is held at
    // 2,147,483,647.
    m_freeCharge.iFreeChargeInterval = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, ms)));
    return true;
}

bool CRgnInfo::loadLevels(const char* name) {
    if (!datafile::validPath(name)) return false;
    datafile::FileBytes file(name);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(stLevelTableInfo))) return false;
    const size_t n = file.count(sizeof(stLevelTableInfo));
    MAX_PLAYER_LEVEL = static_cast<int>(n);
    // Rows are overwritten in place and the vector never shrinks here, so MAX_PLAYER_LEVEL, not
    // its size, tells how many rows the last file had.
    for (size_t i = 0; i < n; ++i) {
        stLevelTableInfo row = file.record<stLevelTableInfo>(i);
        if (i < m_levels.size())
            m_levels[i] = row;
        else
            m_levels.push_back(row);
    }
    return true;
}

// ---- lookups ----

const stMapRgnInfo* CRgnInfo::GetMapRgnInfo(int mapKind) const {
    auto it = m_rgnMap.find(mapKind);
    return it == m_rgnMap.end() ? nullptr : &it->second;
}

int CRgnInfo::GetPosTypeBlockNum(const stMapRgnInfo* rgn, int seed, int posType, int nth) const {
    if (!rgn || seed < 0 || seed >= RGN_SEED_COUNT) return -1;
    for (int i = 0; i < rgn->i64BlockCount && i < RGN_MAX_SQUARES; ++i)
        if (rgn->stBlock[seed][i].iPosType == posType && nth-- == 0) return i;
    return -1;
}

int CRgnInfo::GetLimitBuild(int mapKind, int propertyKind) const {
    if (mapKind < 0 || mapKind >= RGN_MAP_KIND_COUNT || propertyKind < 0 || propertyKind >= RGN_PROPERTY_KINDS) return 0;
    return m_limitBuild[mapKind][propertyKind];
}

// Made for a 32-square board, where a corner belongs to the side it opens: 8 gives 8 / 8 + 1 = 2
// and 31 gives 4. Any other number answers 1.
int CRgnInfo::GetLineNum(int square) {
    if (square >= 0 && square <= 31) return square / 8 + 1;
    return 1;
}

// Also rejects a null s, so the price methods may dereference s once they have a result. The limit
// is the board's own count: square 35 is refused on a 32-square board although the array has room
// for it.
const stRgnInfo* CRgnInfo::square(int mapKind, int seed, int sq, const stSTRUCT_INFO* s) const {
    if (!s || mapKind < 0 || mapKind >= RGN_MAP_KIND_COUNT || seed < 0 || seed >= RGN_SEED_COUNT || sq < 0) return nullptr;
    const stMapRgnInfo* rgn = GetMapRgnInfo(mapKind);
    if (!rgn || sq >= rgn->i64BlockCount || sq >= RGN_MAX_SQUARES) return nullptr;
    return &rgn->stBlock[seed][sq];
}

int64_t CRgnInfo::sumBuilt(const stRgnInfo& sq, const stSTRUCT_INFO& s, int price) const {
    int64_t sum = 0;
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k)
        if (IsStructBuild(s, k)) sum = datafile::mulAddSaturated(1, sum, sq.i64Price[k][price]);
    return sum;
}

// *discount is added to, not set, so the caller must initialise it. With prices 1000 and 400 and a
// discountRate of 0.25 the result is 750 + 300 = 1050 and *discount grows by 350. firstOnly stops
// after the built property with the lowest index.
int64_t CRgnInfo::GetRealConPrice(int mapKind, int seed, int sq, const stSTRUCT_INFO* s, int64_t* discount,
                                  double discountRate, bool firstOnly) const {
    const stRgnInfo* info = square(mapKind, seed, sq, s);
    if (!info) return 0;
    int64_t sum = 0;
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
        if (!IsStructBuild(*s, k)) continue;
        int64_t p = info->i64Price[k][RGN_PRICE_CON];
        if (discountRate != 0) {
            const int64_t discounted = datafile::truncToInt64(static_cast<double>(p) - static_cast<double>(p) * discountRate);
            if (discount) *discount = datafile::mulAddSaturated(1, *discount, datafile::mulAddSaturated(-1, discounted, p));
            p = discounted;
        }
        sum = datafile::mulAddSaturated(1, sum, p);
        if (firstOnly) return sum;
    }
    return sum;
}

// The bonus is a share of the discounted RGN_PRICE_CON sum, not of the sale price. With a sale sum
// of 500, a RGN_PRICE_CON sum of 1000, a discount of 0.25 and a bonus rate of 0.5, the bonus is
// 375 and the result 875.
int64_t CRgnInfo::GetRealSellPrice(int mapKind, int seed, int sq, const stSTRUCT_INFO* s, int64_t* extra,
                                   double conDiscountRate, double sellBonusRate) const {
    const stRgnInfo* info = square(mapKind, seed, sq, s);
    if (!info) return 0;
    const int64_t sale = sumBuilt(*info, *s, RGN_PRICE_SELL);
    int64_t bonus = 0;
    if (sellBonusRate != 0) {
        const int64_t con = GetRealConPrice(mapKind, seed, sq, s, nullptr, conDiscountRate, false);
        bonus = datafile::truncToInt64(static_cast<double>(con) * sellBonusRate);
    }
    if (extra) *extra = bonus;
    return datafile::mulAddSaturated(1, sale, bonus);
}

int64_t CRgnInfo::GetRealTakePrice(int mapKind, int seed, int sq, const stSTRUCT_INFO* s) const {
    const stRgnInfo* info = square(mapKind, seed, sq, s);
    return info ? sumBuilt(*info, *s, RGN_PRICE_TAKE) : 0;
}

// On a tour or beach square iPayTollCnt picks the multiple, and a count of 0 means no toll at all.
// Effects come last and multiply the figure after that step.
int64_t CRgnInfo::GetRealTollPrice(int mapKind, int seed, int sq, const stSTRUCT_INFO* s, int bossId,
                                   bool applyEffects) const {
    const stRgnInfo* info = square(mapKind, seed, sq, s);
    if (!info) return 0;
    int64_t toll = sumBuilt(*info, *s, RGN_PRICE_TOLL);
    if (info->iPosType == PosType_Tour || info->iPosType == PosType_Beach) {
        const int n = s->iPayTollCnt;
        if (n <= 0) {
            toll = 0;
        } else {
            // Counts above 3 use the third ratio. A ratio of 250 gives the multiple 2, so a toll
            // of 1000 becomes 2000.
            const stTOUR_BEACH_PRICE_RATIO& ratios = info->iPosType == PosType_Tour ? m_tourRatio : m_beachRatio;
            // The server truncates the ratio to a whole multiple before it multiplies; the
            // client must show the same figure.
            const int64_t whole = datafile::truncToInt64(ratios.iRatio[std::min(n, 3) - 1] / 100.0);
            toll = datafile::mulAddSaturated(toll, whole, 0);
        }
    }
    if (applyEffects) GetOptionTollMoney(&toll, s, bossId);
    return toll;
}

// cOlympicCnt sets the start, from 1 at a count of 0 to 5 at 4 or more, and the other states
// multiply it. A count of 2 with monopoly and festival gives 3 * 2 * 2 = 12; a
// cPassStartRandRgnX2Cnt of 3 on top makes 96, which the cap turns into 80.
double CRgnInfo::GetOptionTollMoneyMutil(const stSTRUCT_INFO* s) const {
    if (!s) return 0.0;
    double m = s->cOlympicCnt <= 0 ? 1.0 : s->cOlympicCnt >= 4 ? 5.0 : 1.0 + s->cOlympicCnt;
    auto doubleTimes = [&m](int n) {
        for (int i = 0; i < n && m < 1e300; ++i) m *= 2.0;
    };
    for (bool on : {s->bMonopolyFlag != 0, s->bFestivalFlag != 0, s->bOpenNight != 0, s->bBossReward != 0,
                     s->cBeDrowned != 0})
        if (on) m *= 2.0;
    // The field's value is the factor itself, so 3 triples. 0 means inactive and must be skipped,
    // or it would erase the toll.
    if (s->cLandMarkPassMoneyx2 != 0) m *= s->cLandMarkPassMoneyx2;
    doubleTimes(s->cFestivalFirecrakerMultiCnt);
    doubleTimes(s->cPassStartRandRgnX2Cnt);
    if (s->cTakeOverMoneyDefX2 != 0) m *= 2.0;
    // Twice the count, so each unit quadruples.
    doubleTimes(2 * s->cChanceMyLandPassMoneyToX2);
    if (s->cStillPassMulti != 0) m *= s->cStillPassMulti;
    doubleTimes(s->ucPassMoneyMultiCnt);
    doubleTimes(s->cPetPassMoneyx2);
    doubleTimes(s->cSkillMyLandPassMoneyToX2);
    doubleTimes(s->cSkillDesertIslandToAllPassMoneyX2);
    return std::min(m, 80.0);
}

// The reductions act after the cap of 80, so a full multiplier halved gives 40. cDiseaseWideCnt
// and cYellowSandCnt together halve just once, and cBlackOutCnt comes last because its 0 overrides
// the rest.
void CRgnInfo::GetOptionTollMoney(int64_t* toll, const stSTRUCT_INFO* s, int bossId) const {
    if (!toll) return;
    double m = GetOptionTollMoneyMutil(s);
    if (s) {
        if (bossId != 0) {
            const BOSS_SKILL* counter = GetBossAttackCounter(bossId, 2);
            if (counter && s->cBossCounterCnt != 0) m *= counter->iPercent * 0.01;
        }
        if (s->cDiseaseWideCnt != 0 || s->cYellowSandCnt != 0) m *= 0.5;
        if (s->cBlackOutCnt != 0) m = 0.0;
    }
    *toll = datafile::truncToInt64(static_cast<double>(*toll) * m);
}

// Type 0 counts as unknown too; the caller gets a zero record and needs no null check.
const stGoldenKeyInfo& CRgnInfo::GetGkTypeData(int type) const {
    if (type < 1 || type >= RGN_GOLDENKEY_COUNT) return kZeroGoldenKey;
    return m_goldenKey[type];
}

// Row i holds the experience at which level i + 1 starts, and the rows must rise. With rows 0, 100
// and 300, an exp of 150 is first undercut at i = 2, so the level is 2; from 300 on it is 3.
int CRgnInfo::GetExpToLevel(int exp) const {
    const int count = MAX_PLAYER_LEVEL;
    auto expAt = [this](int i) { return (i >= 0 && static_cast<size_t>(i) < m_levels.size()) ? m_levels[static_cast<size_t>(i)].iExp : 0; };
    if (count < 1) return 0;
    if (exp >= expAt(count - 1)) return count;
    for (int i = 1; i < count; ++i)
        if (exp < expAt(i)) return i;
    return 0;
}

// Reads row level - 1, the one at which GetExpToLevel begins to answer this level: with rows 0,
// 100 and 300, level 2 gives 100.
int CRgnInfo::GetLevelToMaxExp(int level) const {
    if (level < 1 || level > MAX_PLAYER_LEVEL || static_cast<size_t>(level - 1) >= m_levels.size()) return 0;
    return m_levels[static_cast<size_t>(level - 1)].iExp;
}

bool CRgnInfo::GetLevelTableInfo(int index, stLevelTableInfo& out) const {
    if (index < 0 || static_cast<size_t>(index) >= m_levels.size()) return false;
    out = m_levels[static_cast<size_t>(index)];
    return true;
}

int64_t CRgnInfo::option(int seed, int index) const { return m_pGlobalData ? m_pGlobalData->GetOptionData(seed, index) : 0; }

double CRgnInfo::GetOptionDataRate(int seed, int optionIndex) const {
    // The cast turns a negative index into a huge number, so one comparison covers both ends of
    // the range.
    if (static_cast<unsigned>(optionIndex) > 257u) return 0.0;
    const int64_t v = option(seed, optionIndex);
    return v >= 1 ? static_cast<double>(v) / 100.0 : 0.0;
}

double CRgnInfo::GetGameChargeRate(int seed) const {
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(RGN_SEED_COUNT) || !m_pGlobalData) return 0.0;
    const int32_t rate = m_pGlobalData->GetSeedCfg(seed)->iGameDealRatio;
    return rate > 0 ? rate / 100.0 : 0.0;
}

int64_t CRgnInfo::GetSeedLimitMoney(int seed) const {
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(RGN_SEED_COUNT) || !m_pGlobalData) return 0;
    const int64_t limit = m_pGlobalData->GetSeedCfg(seed)->limitsSeedMoney;
    return limit < 0 ? 0 : limit;
}
