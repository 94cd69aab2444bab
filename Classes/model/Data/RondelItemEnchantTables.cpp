// Card enchant, mix, upgrade and special-enchant tables.
#include <climits>
#include <cstring>

#include "RondelItemManager.h"
#include "engine/Log.h"

namespace {

// Fills the tables of m_enchant from record files and answers price, rate, experience and material
// lookups from them. Small fixed arrays are copied over whole by loadFixed, while mix rates, class
// enchant rows and event results are reshaped into rows with totals, sets of keys and weighted
// groups. The lookups read whatever the last load left, so a table has to be loaded before its
// answers carry data. Grades are checked before they index an array, grade differences are clamped
// instead, and a lookup without an answer reports it as -1, null, false or an empty list.
bool validGrade(int grade) { return grade >= 0 && grade < kCardGradeCount; }

// A small fixed table filled from the first rows of its file: a missing file keeps the table,
// an empty file, a partial row or too few rows fail.
bool loadFixed(const char* path, size_t rowSize, size_t minRows, void* out, size_t outSize) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    // The byte size is tested as well as the row count because the copy below reads outSize bytes
    // whatever minRows says. Rows past the fixed table are ignored: a two-row table takes the
    // first two rows of a five-row file. The copy comes after these tests, so a refused file
    // leaves the table untouched.
    if (!file.wholeRecords(rowSize) || file.count(rowSize) < minRows || file.size() < outSize) return false;
    std::memcpy(out, file.data(), outSize);
    return true;
}

// Maps a grade difference to one of the five rows of the grade difference table. Differences
// outside the table share its end rows: -2 gives 0 and 7 gives 4.
int clampDiff(int diff) { return diff < 0 ? 0 : diff > 4 ? 4 : diff; }

}  // namespace

bool RondelItemManager::LoadCardGradeMixPoint(const char* path) {
    return loadFixed(path, sizeof(int32_t), kCardGradeCount, m_enchant.mixPoint, sizeof(m_enchant.mixPoint));
}

// The two rows are the two rate types GetCharacterCardEnchantExp accepts, and the columns are
// indexed by material grade.
bool RondelItemManager::LoadCardEnchantDefaultExp(const char* path) {
    return loadFixed(path, sizeof(m_enchant.defaultExp[0]), 2, m_enchant.defaultExp, sizeof(m_enchant.defaultExp));
}

// Has the same two rows as the default experience, but one more column after the grades, which
// GetCharacterCardEnchantExp uses as the divisor.
bool RondelItemManager::LoadCardEnchantExpRatio(const char* path) {
    return loadFixed(path, sizeof(m_enchant.expRatio[0]), 2, m_enchant.expRatio, sizeof(m_enchant.expRatio));
}

bool RondelItemManager::LoadCardEnchantRate(const char* path) {
    return loadFixed(path, sizeof(m_enchant.enchantPrice), 1, m_enchant.enchantPrice, sizeof(m_enchant.enchantPrice));
}

// The table is one flat record: three apply rates come first, then five rows of three columns, one
// row for each clamped difference. Row 2, for instance, starts at element 3 + 2 * 3 = 9.
bool RondelItemManager::LoadCardEnchantGradediff(const char* path) {
    const bool ok = loadFixed(path, sizeof(m_enchant.gradeDiff), 1, m_enchant.gradeDiff, sizeof(m_enchant.gradeDiff));
    // The sums are rebuilt even when the load failed. The table is then unchanged, so they still
    // match what it holds.
    for (int row = 0; row < 5; ++row) {
        int64_t sum = 0;
        for (int c = 0; c < 3; ++c) sum += m_enchant.gradeDiff[3 + row * 3 + c];
        // Pinned to the 32-bit limits, so three very large values give INT32_MAX instead of
        // wrapping to a negative total.
        m_enchant.gradeDiffSum[row] = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
    }
    return ok;
}

bool RondelItemManager::LoadCardEnchantCount(const char* path) {
    return loadFixed(path, sizeof(m_enchant.enchantCount), 1, m_enchant.enchantCount, sizeof(m_enchant.enchantCount));
}

bool RondelItemManager::LoadCardEnchantApplyRate(const char* path) {
    return loadFixed(path, sizeof(m_enchant.enchantApplyRate), 1, m_enchant.enchantApplyRate,
                     sizeof(m_enchant.enchantApplyRate));
}

bool RondelItemManager::LoadCardMixLuckyPrice(const char* path) { return LoadExcelDataToMap(&m_enchant.mixPrice, path); }

// Works on the live table rather than on a copy. A missing file is refused before anything is
// touched, but a refused sum leaves the table empty, and GetCharacterCardMixRate then returns
// false.
bool RondelItemManager::loadMixRate(const char* path, std::vector<CREATE_CARD_RATE>& out) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return false;
    out.clear();
    const size_t n = file.count(sizeof(CARD_MIX_RATE_ROW));
    for (size_t i = 0; i < n; ++i) {
        const CARD_MIX_RATE_ROW row = file.record<CARD_MIX_RATE_ROW>(i);
        CREATE_CARD_RATE rate = {};
        rate.sumMixPoint = row.sumMixPoint;
        // Added in 64 bits so that the range test below sees the true sum before it is narrowed
        // into rateSum.
        int64_t sum = 0;
        for (int k = 0; k < kCardGradeCount; ++k) {
            rate.rate[k] = row.rate[k];
            sum += row.rate[k];
        }
        if (sum > INT32_MAX || sum < INT32_MIN) {
            engine::logError("data file refused: the rates of \"%s\" add up beyond 32 bits", path);
            out.clear();
            return false;
        }
        rate.rateSum = static_cast<int32_t>(sum);
        out.push_back(rate);
    }
    return true;
}

bool RondelItemManager::LoadCardMixRate(const char* path) { return loadMixRate(path, m_enchant.mixRate); }
bool RondelItemManager::LoadCardMixRateLucky(const char* path) { return loadMixRate(path, m_enchant.mixRateLucky); }
bool RondelItemManager::LoadCardUpgradeInfo(const char* path) { return LoadExcelDataToVector(&m_enchant.upgrades, path); }

// Expands each row in use into lookup keys: the target card and grade select a set, and the set
// holds the keys of the accepted materials. A row for card 120 with ITEM_GRADE_ANY fills six sets,
// numbered 120000 to 120005.
bool RondelItemManager::LoadClassEnchant(const char* path) {
    // Read and built aside: a refused material leaves the earlier rows and sets.
    std::vector<CLASS_ENCHANT_INFO> rows = m_enchant.classEnchantRows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    decltype(m_enchant.specialEnchant) sets;
    for (const CLASS_ENCHANT_INFO& row : rows) {
        if (row.iUse == 0) continue;
        const int32_t materials[5][2] = {{row.iMat1_ItemUID, row.iMat1_GradeType}, {row.iMat2_ItemUID, row.iMat2_GradeType},
                                         {row.iMat3_ItemUID, row.iMat3_GradeType}, {row.iMat4_ItemUID, row.iMat4_GradeType},
                                         {row.iMat5_ItemUID, row.iMat5_GradeType}};
        for (int g : GetSpecialEnchatGradeList(row.iItemGradeType)) {
            // Indexing creates the set even if no material follows, so a row without materials
            // still makes IsSpecialEnchantCard true. Rows for the same card and grade add their
            // materials to one set.
            std::set<int>& set = sets[GetSpecialEnchantCardSearchKey(row.iItemInfoUID, g)];
            for (const auto& mat : materials) {
                // A zero item marks an unused material slot. A negative item or an unsupported
                // grade, by contrast, refuses the whole file.
                if (mat[0] == 0) continue;
                if (mat[0] < 0 || !CheckSpecialCardSupportGrade(mat[1])) return false;
                for (int mg : GetSpecialEnchatGradeList(mat[1])) set.insert(GetSpecialEnchantCardMatSearchKey(mat[0], mg));
            }
        }
    }
    // Rows and sets are replaced together, after the last check, so the sets describe the rows
    // stored beside them.
    m_enchant.classEnchantRows = std::move(rows);
    m_enchant.specialEnchant = std::move(sets);
    return true;
}

// Each active row can feed two tables on its own terms: its source part goes into a flat list, and
// its result part into the group named by ResultGroup.
bool RondelItemManager::LoadClassEnchantSPData(const char* path) {
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (file.found() && !file.wholeRecords(sizeof(EVENT_CLASS_ENCHANT_ROW))) return false;
    // Built aside: weights past 32 bits leave the earlier sources and results.
    decltype(m_enchant.classEnchantSources) sources;
    decltype(m_enchant.classEnchantResults) results;
    const size_t n = file.count(sizeof(EVENT_CLASS_ENCHANT_ROW));
    for (size_t i = 0; i < n; ++i) {
        const EVENT_CLASS_ENCHANT_ROW row = file.record<EVENT_CLASS_ENCHANT_ROW>(i);
        if (row.source.Activation != 1) continue;
        // Source and grade are tested as one number, widened first so the product cannot overflow.
        // Source 0 with grade 0 gives 0 and is skipped; source 12 with grade 3 gives 1203 and is
        // kept.
        if (static_cast<int64_t>(row.source.Source_1) * 100 + row.source.Grade_1 > 0)
            {
            const EVENT_CLASS_ENCHANT_SOURCE_INFO source = row.source;
            sources.push_back(source);
        }
        if (row.source.ResultGroup > 0) {
            EVENT_CLASS_ENCHANT_RESULT_GROUP& group = results[static_cast<int>(row.source.ResultGroup)];
            // TotalRate grows with the results appended to the group, so it stays the sum of their
            // rates. Rates 30 and 45 leave a total of 75.
            const int64_t total = static_cast<int64_t>(group.TotalRate) + row.result.ResultRate;
            if (total > INT32_MAX || total < INT32_MIN) {
                engine::logError("data file refused: the result rates of \"%s\" add up beyond 32 bits", path);
                return false;
            }
            group.TotalRate = static_cast<int32_t>(total);
            const EVENT_CLASS_ENCHANT_RESULT_INFO result = row.result;
            group.results.push_back(result);
        }
    }
    m_enchant.classEnchantSources = std::move(sources);
    m_enchant.classEnchantResults = std::move(results);
    return true;
}

// ---- lookups ----

int RondelItemManager::GetCardGradeMixPoint(int grade) const { return validGrade(grade) ? m_enchant.mixPoint[grade] : -1; }

int RondelItemManager::GetCardGradeMixLuckyPrice(int mixType, int grade) const {
    if (!validGrade(grade)) return -1;
    auto it = m_enchant.mixPrice.find(mixType);
    return it == m_enchant.mixPrice.end() ? -1 : it->second.price[grade];
}

// The pointer refers into the upgrades table, so it must not be kept across a reload. With several
// rows for a grade, the first one is returned.
const _CARD_UPGRADE_INFO* RondelItemManager::GetCardMixPriceInfo(int grade) const {
    for (const _CARD_UPGRADE_INFO& row : m_enchant.upgrades)
        if (row.cardGrade == grade) return &row;
    return nullptr;
}

int64_t RondelItemManager::GetCharacterCardEnchantPrice(int grade, int count) const {
    if (!validGrade(grade)) return -1;
    // Both factors are 32-bit; their product always fits in 64.
    return static_cast<int64_t>(count) * m_enchant.enchantPrice[grade];
}

int RondelItemManager::GetCharacterCardEnchantGradeDiffApplyRate(int i) const {
    return (i >= 0 && i < 3) ? m_enchant.gradeDiff[i] : -1;
}

// The column is checked but the difference is clamped, so a difference of 9 reads the row of 4
// while column 3 gives -1.
int RondelItemManager::GetCharacterCardEnchantGradeDiff(int diff, int column) const {
    if (column < 0 || column >= 3) return -1;
    return m_enchant.gradeDiff[3 + clampDiff(diff) * 3 + column];
}

int RondelItemManager::GetCharacterCardEnchantGradeDiffTotalProbability(int diff) const {
    return m_enchant.gradeDiffSum[clampDiff(diff)];
}

// Scales a base experience by the ratio of the material's column to the divisor column. Both items
// must be known character cards with valid grades, and the target must have a maximum level
// experience. With ratio 150, divisor 100, default 200 and 50 gained by the material, the result
// is 150 / 100 * 250 = 375.
int RondelItemManager::GetCharacterCardEnchantExp(const stRONDEL_ITEM* target, const stRONDEL_ITEM* material,
                                                  eEnchantRateType rateType, bool withMaterialExp) {
    if (!target || !material) return -1;
    const int targetGrade = target->gradeType;
    const int m = material->gradeType;
    const int type = static_cast<int>(rateType);
    if (!validGrade(targetGrade) || !validGrade(m) || (type != 0 && type != 1)) return -1;
    const _ITEM_INFO* targetItem = GetItemInfo(target->ItemInfoUID);
    const _ITEM_INFO* materialItem = GetItemInfo(material->ItemInfoUID);
    if (!targetItem || !materialItem || targetItem->itemType != ITEM_TYPE_CHARACTERCARD ||
        materialItem->itemType != ITEM_TYPE_CHARACTERCARD)
        return -1;
    // A material that IsMixExtendSocket accepts is rated by column 1 instead of its own grade.
    const int c = IsMixExtendSocket(materialItem->characterType, m) ? 1 : m;
    if (GetCharacterTypeMaxLevelExp(targetGrade, targetItem->characterType) == -1) return -1;
    // With the material's own experience included, the default comes from its real grade m;
    // without it, from the substituted column c. The ratio below uses c in both cases.
    const double base = withMaterialExp
                            ? static_cast<double>(m_enchant.defaultExp[type][m]) + static_cast<double>(material->EnchantExp)
                            : static_cast<double>(m_enchant.defaultExp[type][c]);
    const double result = static_cast<double>(m_enchant.expRatio[type][c]) /
                          static_cast<double>(m_enchant.expRatio[type][kCardGradeCount]) * base;
    // A zero divisor or a huge product has no experience value.
    if (!(result == result) || result >= 2147483648.0 || result <= -2147483649.0) return -1;
    return static_cast<int>(result);
}

// Binary search for the last row whose sumMixPoint is not above value; the rows must be in
// ascending order. With points 10, 20 and 40, value 25 gives row 1, value 99 gives row 2 and value
// 5 gives -1.
int RondelItemManager::findNear(const std::vector<CREATE_CARD_RATE>& rates, unsigned low, unsigned high, int value) {
    if (high > rates.size() || low >= high) return -1;
    // low stays inside the answer range and high one past it. While they are at least two apart,
    // mid lies strictly between them, so the range shrinks on each pass.
    while (high != low + 1) {
        const unsigned mid = low + (high - low) / 2;
        if (value < rates[mid].sumMixPoint)
            high = mid;
        else
            low = mid;
        if (value == rates[mid].sumMixPoint) return static_cast<int>(mid);
    }
    return value < rates[low].sumMixPoint ? -1 : static_cast<int>(low);
}

// Writes kCardGradeCount rates to out6, so the caller's array must hold that many. Points below
// the first row fail and leave both outputs unwritten.
bool RondelItemManager::GetCharacterCardMixRate(bool lucky, int mixPoint, int* out6, int* outTotal) const {
    const std::vector<CREATE_CARD_RATE>& rates = lucky ? m_enchant.mixRateLucky : m_enchant.mixRate;
    if (rates.empty() || !out6) return false;
    const int d = findNear(rates, 0, static_cast<unsigned>(rates.size()), mixPoint);
    if (d == -1) return false;
    const CREATE_CARD_RATE& row = rates[static_cast<size_t>(d)];
    // Only points strictly between two rows are interpolated. An exact match, or points past the
    // last row, take the stored row as it is.
    if (static_cast<size_t>(d) + 1 < rates.size() && mixPoint != row.sumMixPoint) {
        const CREATE_CARD_RATE& next = rates[static_cast<size_t>(d) + 1];
        // t is the share of the way to the next row. From 100 to 200 points, 150 gives 0.5, and
        // rates of 50 and 70 become 60. The differences are taken in 64 bits so they cannot
        // overflow.
        const float t = static_cast<float>(static_cast<int64_t>(mixPoint) - row.sumMixPoint) /
                        static_cast<float>(static_cast<int64_t>(next.sumMixPoint) - row.sumMixPoint);
        int64_t total = 0;
        for (int i = 0; i < kCardGradeCount; ++i) {
            const float r0 = static_cast<float>(row.rate[i]);
            const float v = r0 + (static_cast<float>(next.rate[i]) - r0) * t;
            out6[i] = (v == v && v < 2147483648.0f && v > -2147483649.0f) ? static_cast<int>(v) : 0;
            // The total is built from the truncated rates, so it matches the values handed out
            // rather than an interpolated rateSum.
            total += out6[i];
        }
        if (outTotal) *outTotal = total > INT32_MAX ? INT32_MAX : total < INT32_MIN ? INT32_MIN : static_cast<int>(total);
    } else {
        for (int i = 0; i < kCardGradeCount; ++i) out6[i] = row.rate[i];
        if (outTotal) *outTotal = row.rateSum;
    }
    return true;
}

// ---- special enchant ----

int RondelItemManager::GetSpecialEnchantCardSearchKey(int card, int grade) {
    return datafile::compositeKey(static_cast<int64_t>(card) * 1000 + grade);
}

// Uses the same form as the target card's key; ParseSpecialEnchantCardKey splits it again, so the
// factor of 1000 has to agree in both.
int RondelItemManager::GetSpecialEnchantCardMatSearchKey(int card, int grade) {
    return datafile::compositeKey(static_cast<int64_t>(card) * 1000 + grade);
}

// Undoes the key for grades from 0 to 999: 120003 splits into card 120 and grade 3.
std::pair<int, int> RondelItemManager::ParseSpecialEnchantCardKey(int key) { return {key / 1000, key % 1000}; }

bool RondelItemManager::CheckSpecialCardSupportGrade(int grade) { return validGrade(grade) || grade == ITEM_GRADE_ANY; }

std::vector<int> RondelItemManager::GetSpecialEnchatGradeList(int grade) {
    if (grade == ITEM_GRADE_ANY) return {0, 1, 2, 3, 4, 5};
    return {grade};
}

bool RondelItemManager::IsSpecialEnchantCard(int card, int grade) const {
    return m_enchant.specialEnchant.count(GetSpecialEnchantCardSearchKey(card, grade)) != 0;
}

bool RondelItemManager::IsSpecialEnchantCardMat(int card, int grade, int material, int materialGrade) const {
    auto it = m_enchant.specialEnchant.find(GetSpecialEnchantCardSearchKey(card, grade));
    if (it == m_enchant.specialEnchant.end()) return false;
    return it->second.count(GetSpecialEnchantCardMatSearchKey(material, materialGrade)) != 0;
}

// The set is walked in ascending key order, so the list is sorted by card and then by grade. A
// material that was loaded for any grade appears as six pairs.
std::vector<std::pair<int, int>> RondelItemManager::GetSpecialEnchantCardMatList(int card, int grade) const {
    std::vector<std::pair<int, int>> out;
    auto it = m_enchant.specialEnchant.find(GetSpecialEnchantCardSearchKey(card, grade));
    if (it == m_enchant.specialEnchant.end()) return out;
    for (int key : it->second) out.push_back(ParseSpecialEnchantCardKey(key));
    return out;
}

bool RondelItemManager::IsCardPropertyMaterial(int property) { return property != 0 && property != 4; }
