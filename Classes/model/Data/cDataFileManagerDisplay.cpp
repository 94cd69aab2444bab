// Lookups of the card, item and shop display tables, the private-skill display load and the
// expansion-item lists. Each lookup returns a pointer into its table, valid until the next
// load or clearData, or null.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "wire/MatchRecords.h"
#include "model/Shop/cPackageShop.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "DataFileLoader.h"
#include "ItemRecords.h"
#include "cDataFileManager.h"
#include "engine/Log.h"

namespace {

// Option number that GetLuckyItemDictionary passes to getClientOption_int to obtain its substitute
// id.
constexpr int kDefaultLuckyItemOption = 57;
// Inclusive limit used by LoadPrivateSkillInfoCL: grade 5 is accepted, grade 6 stops the load.
constexpr int kMaxPrivateSkillGrade = 5;
// The name follows the three 32-bit words at offsets 0, 4 and 8 that getSkillChangeInfo compares,
// hence 3 * 4 = 12.
constexpr size_t kSkillChangeNameAt = 12;

// Uses find, not operator[], so a miss adds nothing to the table. Map nodes do not move on
// insertion, so the pointer lasts until its row is erased or the map is cleared.
template <class T>
const T* findIn(const std::map<int, T>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

template <class T>
const T* firstIn(const std::multimap<int, T>& table, int key) {
    auto it = table.find(key);  // the first of equal keys
    return it == table.end() ? nullptr : &it->second;
}

// Reads a 32-bit word at a byte offset in host byte order. memcpy avoids alignment and aliasing
// trouble. There is no bounds check, so the caller must keep offset + 4 within sizeof(T).
template <class T>
int32_t wordAt(const T& record, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof(v));
    return v;
}

// The name field of a skill-effect change record, bounded by its field.
bool sameNameIgnoringCase(const stSKillEffectChangeInfo& row, const char* name) {
    const char* field = reinterpret_cast<const char*>(row.raw) + kSkillChangeNameAt;
    const size_t width = sizeof(row.raw) - kSkillChangeNameAt;
    size_t i = 0;
    for (; i < width && field[i] != '\0'; ++i) {
        // The name ended before the field did, so "Fir" does not match a row holding "Fire".
        // Stopping here also keeps the next read inside the caller's string.
        if (name[i] == '\0') return false;
        // tolower is undefined for negative values other than EOF, so bytes above 127 must go
        // through unsigned char first.
        if (std::tolower(static_cast<unsigned char>(field[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    // The field is used up, either at its terminator or at its full width; the name must end at
    // the same place, or a longer name would match on its prefix.
    return name[i] == '\0';
}

cInventory* inventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }

}  // namespace

// ---- character book ----

const _CardDictionary* cDataFileManager::getCardDictionary(int type, int grade) const {
    // Neither book is searched by its key here, so both are scanned row by row. The normal book
    // comes first and wins when both hold the same type and grade.
    for (const auto* book : {&m_normalCardDictionary, &m_specialCardDictionary})
        for (const auto& e : *book)
            if (e.second.characterType == type && e.second.grade == grade) return &e.second;
    return nullptr;
}

const _CardDictionary* cDataFileManager::getCardDictionaryByKind(int kind, int key) {
    const cDataFileManager* self = sharedClass();
    // Kind 1 selects the normal book and kind 2 the special one; any other kind gives null without
    // a search.
    if (kind == 1) return firstIn(self->m_normalCardDictionary, key);
    if (kind == 2) return firstIn(self->m_specialCardDictionary, key);
    return nullptr;
}

// ---- sprites, effects and lucky items ----

const _LuckyItemDictionary* cDataFileManager::GetLuckyItemDictionary(int id) const {
    if (const _LuckyItemDictionary* row = firstIn(m_LuckyItemDictionaryMultiMap, id)) return row;
    // The substitute row is used just when this flag is set; otherwise an unknown id stays a miss.
    // The substitute id itself may also be absent, so callers still have to handle null.
    if (!m_useDefaultItem) return nullptr;
    return firstIn(m_LuckyItemDictionaryMultiMap, getClientOption_int(kDefaultLuckyItemOption));
}

const _CardPackSpr* cDataFileManager::GetCardPackSpr(int id) const { return firstIn(m_CardPackSprMultiMap, id); }

const _LuckyItemGachaSpr* cDataFileManager::GetLuckyItemGatchaSpr(int id) const {
    return firstIn(m_LuckyItemGachaSprMultiMap, id);
}

const _CharacterSprInfo* cDataFileManager::findCharSprInfo(int id) const { return findIn(m_CharacterSprInfoMap, id); }

const DiceEffectInfo* cDataFileManager::findDiceEffectInfo(int id) const { return findIn(m_diceEffectInfo, id); }

const VipPopupInfo* cDataFileManager::findVipGuidePopupItems(int id) const { return findIn(m_VipPopupInfoMap, id); }

const _SkillTypeEffectInfo* cDataFileManager::GetSkillTypeEffect(int type) const {
    return findIn(m_SkillTypeEffectInfoMap, type);
}

const _SkillTypeEffectInfo* cDataFileManager::GetSkillTypeEffectBySkill(const ACTIVE_SKILL_INFO& skill) const {
    const int uid = skill.iSkillUID;
    if (uid < 1) return nullptr;
    int type = skill.iSkillType;
    // A skill with active type 2 supplies its effect type directly in iSkillType. For other active
    // types the type is taken from the skill's UID row, which needs a live inventory and skill
    // manager; if either or the row is missing, the result is null.
    if (skill.iActiveType != 2) {
        cInventory* inv = inventory();
        SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
        const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(uid) : nullptr;
        if (!row) return nullptr;
        type = row->effectDrawType;
    }
    // Types below 1 mean no effect and are not looked up.
    return type < 1 ? nullptr : GetSkillTypeEffect(type);
}

const stSKillEffectChangeInfo* cDataFileManager::getSkillChangeInfo(int a, int b, int c, const char* name) const {
    if (!name) return nullptr;
    // Goes from the most specific key to the most general, with -1 stored in the rows as a literal
    // "any" marker. For (3, 7, 2) it tries (3, 7, 2), then (3, 7, -1), then (3, -1, -1). A row
    // holding (3, -1, 2) is not reached by this call.
    const int passes[3][3] = {{a, b, c}, {a, b, -1}, {a, -1, -1}};
    // The pass loop must stay outside the row loop: an exact row late in the table then beats a
    // general row near its start.
    for (const auto& want : passes)
        for (const stSKillEffectChangeInfo& row : m_stSKillEffectChangeInfoVec)
            if (wordAt(row, 0) == want[0] && wordAt(row, 4) == want[1] && wordAt(row, 8) == want[2] &&
                sameNameIgnoringCase(row, name))
                return &row;
    return nullptr;
}

// ---- piece store and tickets ----

const stPieceShopDifine* cDataFileManager::getPieceStoreDifineInfo(int id) const { return findIn(m_stPieceShopDifineMap, id); }

const stPieceShopLayout1* cDataFileManager::getPieceStoreLayout1(int id) const { return findIn(m_stPieceShopLayout1Map, id); }

const _TicketExpire* cDataFileManager::getTicketSubscriptionExpireData(int id) const { return findIn(m_TicketExpireMap, id); }

// Appends in table order and does not clear out first, so a caller reusing a vector keeps its
// earlier rows. The category is the first word of the record.
void cDataFileManager::getPieceStoreLayout2Vec(std::vector<stPieceShopLayout2>& out, int category) const {
    for (const stPieceShopLayout2& row : m_stPieceShopLayout2Vec)
        if (wordAt(row, 0) == category) out.push_back(row);
}

// Same contract as getPieceStoreLayout2Vec: matching rows are copied onto the end of out, which is
// left as it was when none match.
void cDataFileManager::getPieceStoreLayout3Vec(std::vector<stPieceShopLayout3>& out, int category) const {
    for (const stPieceShopLayout3& row : m_stPieceShopLayout3Vec)
        if (wordAt(row, 0) == category) out.push_back(row);
}

// ---- packages and expansion items ----

const SHOP_PACKAGE_ITEM* cDataFileManager::FindPackageItem(int itemId) const {
    // The search is driven by the shop's package list, so a row whose package is not in that list
    // is not found even though the table holds it.
    for (const _EVENT_STORE_INFO& package : cPackageShop::sharedClass()->GetPackageItemVector()) {
        const SHOP_PACKAGE_ITEM* row = firstIn(m_SHOP_PACKAGE_ITEMMultiMap, package.EventStoreDataUID);
        if (row && wordAt(*row, 4) == itemId) return row;
    }
    return nullptr;
}

// Returns the item of the given type with the smallest duration above count, or 0. The sorted list
// for a type is built on the first request and reused from m_expansionItems, so later changes to
// the item map do not show in a cached list. A type with no items caches an empty list.
int cDataFileManager::getExpansionStockID(int type, int count) {
    cInventory* inv = inventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    if (!items) return 0;
    auto cached = m_expansionItems.find(type);
    if (cached == m_expansionItems.end()) {
        std::vector<std::pair<int, int>> list;
        for (const auto& e : items->GetItemInfoMap()) {
            if (e.second.itemType != type) continue;
            const int64_t duration = e.second.duration;
            // Just the low 32 bits of the duration take part in the ordering and in the comparison
            // with count.
            list.emplace_back(e.first, static_cast<int32_t>(static_cast<uint32_t>(duration)));
        }
        // The stable sort keeps items of equal duration in the order the item map gave them, so
        // the same one is picked each time.
        std::stable_sort(list.begin(), list.end(), [](const std::pair<int, int>& x, const std::pair<int, int>& y) {
            return x.second < y.second;
        });
        cached = m_expansionItems.emplace(type, std::move(list)).first;
    }
    // The comparison is strict. With durations 10, 20 and 30, count 10 gives the item of 20, and
    // count 30 gives 0.
    for (const auto& pair : cached->second)
        if (pair.second > count) return pair.first;
    return 0;
}

// ---- private-skill display ----

bool cDataFileManager::LoadPrivateSkillInfoCL(const char* path) {
    std::vector<PRIVATE_CLASS_FILE_INFO> rows;
    if (!LoadExcelDataToVector(&rows, path)) return false;
    // Built aside: a row above the highest grade leaves the earlier maps.
    decltype(m_privateSkillA) byClass;
    decltype(m_privateSkillB) byItem;
    // Numbers the class changes inside a run of rows sharing the same g, so that different classes
    // get different keys in byItem.
    int64_t counter = 0;
    bool first = true;
    int prevClass = 0;
    int64_t prevG = 0;
    for (const PRIVATE_CLASS_FILE_INFO& row : rows) {
        const int cls = row.iPrivateGroupID;
        const int grade = row.iLuckyItemGradeType;
        const int64_t sub1 = row.iItemInfoUID;
        const int64_t sub2 = row.iItemGradeType;
        if (grade > kMaxPrivateSkillGrade) {
            engine::logError("%s: private-skill grade %d above %d; the rest is not read", path, grade,
                             kMaxPrivateSkillGrade);
            return false;
        }
        // Class 2, grade 3, sub1 45 and sub2 6 give 20000000 + 3000000 + 450 + 6 = 23000456. The
        // casts make the products 64-bit. Keys stay distinct while sub2 is one digit and sub1 * 10
        // + sub2 is below 1000000. On a repeated key emplace keeps the earlier row.
        const int64_t keyA = static_cast<int64_t>(grade) * 1000000 + static_cast<int64_t>(cls) * 10000000 + sub1 * 10 + sub2;
        byClass.emplace(keyA, row);

        const int64_t g = sub1 * 1000 + sub2;
        if (!first) {
            // Counting comes before the reset, so a new g starts at 0 even when the class changes
            // on the same row. This relies on rows of one g being adjacent in the file; a change
            // away from class 0 is not counted.
            if (prevClass != 0 && prevClass != cls) ++counter;
            if (g != prevG) counter = 0;
        }
        // Equals sub1 * 1000 + sub2 * 100 + counter. For sub1 45 and sub2 6, g is 45006 and the
        // first class gets 594 + 45006 = 45600, the next one 45601.
        const int64_t keyB = sub2 * 99 + g + counter;
        // Rows sharing a key compete by grade: the highest stays, and on a tie the earlier row is
        // kept.
        auto filed = byItem.find(keyB);
        if (filed == byItem.end()) byItem.emplace(keyB, row);
        else if (filed->second.iLuckyItemGradeType < grade) filed->second = row;
        first = false;
        prevClass = cls;
        prevG = g;
    }
    // Both members are replaced together, after the last row has passed the grade check. Pointers
    // into the old maps end here.
    m_privateSkillA = std::move(byClass);
    m_privateSkillB = std::move(byItem);
    return true;
}
