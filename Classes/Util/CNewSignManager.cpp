/*
 * Decides whether the event badges are lit by comparing a sequence with the one last stored under
 * that event's key. The three Save methods share saveSequence and differ only in key and badge;
 * InitNewEvent feeds two of them from the collection table without storing anything.
 */
#include "Util/CNewSignManager.h"

#include <algorithm>
#include <cstdint>

#include "Util/Account/cGlobal.h"
#include "Util/Data/EventTableRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/cOption.h"

namespace {
CNewSignManager* s_instance = nullptr;
constexpr int kCollectionCharacter = 1;
constexpr int kCollectionLuckyItem = 2;
}  // namespace

CNewSignManager* CNewSignManager::sharedClass() {
    if (!s_instance) s_instance = new CNewSignManager;
    return s_instance;
}

void CNewSignManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

cOptionStore* CNewSignManager::store() const { return m_store ? m_store : cOptionStore::engineStore(); }

void CNewSignManager::saveSequence(const char* key, bool& badge, bool save, int64_t seq) {
    if (seq <= 0) return;
    cOptionStore* s = store();
    if (!s) return;
    // The store keeps a 32-bit integer.
    const int seen = static_cast<int32_t>(seq);
    // Both sides are in the 32-bit form; a 64-bit sequence beyond that range would never equal its
    // stored value.
    if (s->getInt(key, -1) == seen) {
        badge = false;
        return;
    }
    badge = true;
    // Without save the badge stays lit and the store is untouched, so the same sequence lights it
    // again next time.
    if (!save) return;
    s->setInt(key, seen);
    s->flush();
    badge = false;
}

void CNewSignManager::SavePlayEvent(bool save, int64_t seq) { saveSequence("Play_Event_Seq", m_newPlayEvent, save, seq); }

void CNewSignManager::SaveCharacterEvent(bool save, int64_t seq) {
    saveSequence("Character_Event_Seq", m_newCharacterEvent, save, seq);
}

void CNewSignManager::SaveLuckyItemEvent(bool save, int64_t seq) {
    saveSequence("Luckyitem_Event_Seq", m_newLuckyItemEvent, save, seq);
}

void CNewSignManager::InitNewEvent() {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return;
    int character = 0;
    int luckyItem = 0;
    for (const auto& e : items->GetNewCollectionInfoMap()) {
        const NEW_COLLECTION_INFO& row = e.second;
        if (row.onoff == 0) continue;
        const int id = row.collectID;
        if (row.collectType == kCollectionCharacter) character = std::max(character, id);
        else if (row.collectType == kCollectionLuckyItem) luckyItem = std::max(luckyItem, id);
    }
    // With ids 3 and 7 switched on and 9 off, 7 is passed. With none on, 0 is passed and the badge
    // keeps its state.
    SaveCharacterEvent(false, character);
    SaveLuckyItemEvent(false, luckyItem);
}
