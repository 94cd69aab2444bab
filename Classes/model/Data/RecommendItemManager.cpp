/*
 * Loads four tables of fixed-size records into maps and serves lookups by id. The Load methods
 * share loadWhole and differ only in the target map and key field; the getters share findIn and
 * return null for an unknown key.
 */
#include "RecommendItemManager.h"

#include "DataFileLoader.h"
#include "engine/Log.h"

namespace {

// Every whole record of the file under its key; a trailing partial record is ignored and the
// first record of a key stays.
template <class T, class KeyOf>
bool loadWhole(std::map<int, T>& table, const char* path, KeyOf keyOf) {
    // Fails without a log entry, unlike a missing file; either way the table keeps what it had.
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) {
        engine::logError("data file missing: \"%s\"", path);
        return false;
    }
    const size_t n = file.count(sizeof(T));
    for (size_t i = 0; i < n; ++i) {
        const T rec = file.record<T>(i);
        // emplace never overwrites, so loading again without Clear adds new keys but leaves
        // existing rows unchanged.
        table.emplace(keyOf(rec), rec);
    }
    // A file that exists but holds no whole record also counts as success.
    return true;
}

template <class T>
const T* findIn(const std::map<int, T>& m, int key) {
    auto it = m.find(key);
    // Points into the map itself: valid through later loads, but not after Clear.
    return it == m.end() ? nullptr : &it->second;
}

int byId(const RECOMMEND_ITEM_INFO& r) { return r.id; }

}  // namespace

bool RecommendItemManager::LoadRecommendItem1(const char* path) { return loadWhole(m_item1, path, byId); }
bool RecommendItemManager::LoadRecommendItem2(const char* path) { return loadWhole(m_item2, path, byId); }
bool RecommendItemManager::LoadPsyTestDiceGroup(const char* path) {
    return loadWhole(m_diceGroups, path, [](const PSY_DICE_GROUP& r) { return static_cast<int>(r.groupNumber); });
}
bool RecommendItemManager::LoadPsyQuestion(const char* path) {
    return loadWhole(m_questions, path, [](const PSY_QUESTION& r) { return static_cast<int>(r.questionId); });
}

const RECOMMEND_ITEM_INFO* RecommendItemManager::GetRecommendItem1(int id) const { return findIn(m_item1, id); }
const RECOMMEND_ITEM_INFO* RecommendItemManager::GetRecommendItem2(int id) const { return findIn(m_item2, id); }
const PSY_DICE_GROUP* RecommendItemManager::GetPsyDiceGroup(int groupNumber) const { return findIn(m_diceGroups, groupNumber); }
const PSY_QUESTION* RecommendItemManager::GetPsyQuestion(int questionId) const { return findIn(m_questions, questionId); }

void RecommendItemManager::Clear() {
    m_item1.clear();
    m_item2.clear();
    m_diceGroups.clear();
    m_questions.clear();
}
