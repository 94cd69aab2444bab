/*
 * Decides which new-mark badges show. Some answers come from flags held here, others are worked
 * out on each call from the account, album, inventory and world-tour managers, and others are kept
 * in the settings store. The event badges share saveSequence(), which compares a number with the
 * stored one; InitNewEvent() only compares, so a badge it sets stays until a caller saves the
 * number or clears the flag.
 */
#include "CNewSignManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Card/cAlbumManager.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "cOption.h"
#include "cUtil.h"

namespace {
CNewSignManager* s_instance = nullptr;
constexpr int kCollectionCharacter = 1;
constexpr int kCollectionLuckyItem = 2;
constexpr int kItemTypeDice = 3;
// Must equal the number of elements in m_newPiece, since it bounds the index into that array.
constexpr int kPieceCategories = 3;
constexpr int kWorldTourEvent = 116;
constexpr int kWorldTourTravelling = 2;
constexpr int kAlbumNew = 1;

// Both are fetched anew on each call, and the callers check them for null.
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
cOption* options() { return cGlobal::sharedClass()->getOption(); }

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
    // Kept as decimal text so a sequence beyond 32 bits is compared whole; a value the store
    // wrote as an integer reads back the same way.
    int64_t seen = -1;
    const std::string stored = s->getString(key, "");
    // A missing or unreadable value becomes -1, which no sequence that passed the first test can
    // equal, so it counts as not seen.
    if (!stored.empty() && !cUtil::StringToInt64(stored, seen)) seen = -1;
    if (seen == seq) {
        badge = false;
        return;
    }
    // With "41" stored and 42 passed in, a call without save leaves the badge set and the store as
    // it was; a call with save stores "42" and clears it.
    badge = true;
    if (!save) return;
    s->setString(key, std::to_string(seq));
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
    // Stays 0 when no row of the kind is switched on, and saveSequence() then leaves the badge as
    // it is.
    int character = 0;
    int luckyItem = 0;
    for (const auto& e : items->GetNewCollectionInfoMap()) {
        const NEW_COLLECTION_INFO& row = e.second;
        if (row.onoff == 0) continue;
        const int id = row.collectID;
        if (row.collectType == kCollectionCharacter) character = std::max(character, id);
        else if (row.collectType == kCollectionLuckyItem) luckyItem = std::max(luckyItem, id);
    }
    // The test is for another number, not a higher one: with 15 stored and row 15 switched off, a
    // highest remaining id of 12 sets the badge as well.
    SaveCharacterEvent(false, character);
    SaveLuckyItemEvent(false, luckyItem);
}

bool CNewSignManager::isNewCharacterCard() {
    cOption* o = options();
    // The album walk comes last, so it is skipped when one of the cheap flags already answers.
    return (o && o->getNewCharacterCard()) || m_newJewel || isNewAlbum();
}

bool CNewSignManager::isNewAlbum() {
    cAlbumManager* albums = cAlbumManager::sharedClass();
    std::vector<int> ids;
    albums->GetAlbumList(ids);
    for (int id : ids) {
        const ALBUM_STATE_INFO* album = albums->GetAlbumInfo(id);
        if (album && album->state == kAlbumNew) return true;
    }
    return false;
}

bool CNewSignManager::isNewFriend() { return cGlobal::sharedClass()->getAddMeBookMarkFriendCount() > 0; }

bool CNewSignManager::isNewWorldTour() {
    return cWorldTourDataManager::sharedClass()->GetTravelingWorldTourState() == kWorldTourTravelling &&
           cGlobal::sharedClass()->checkValidEvent(kWorldTourEvent);
}

bool CNewSignManager::isNewDice() {
    cInventory* inv = inventory();
    cOption* o = options();
    if (!inv || !o) return false;
    int dice = 0;
    for (const auto& e : inv->getInvenList()) {
        const _ITEM_INFO* row = e.second ? e.second->getItemInfo() : nullptr;
        if (row && row->itemType == kItemTypeDice) ++dice;
    }
    // Compares the number of inventory entries with the count kept in the options, so losing one
    // die and gaining another leaves the badge off.
    return dice > o->getLastDiceCount();
}

bool CNewSignManager::isNewCube() {
    cOption* o = options();
    return o && o->getShowCubeState();
}

bool CNewSignManager::isNewDeck() {
    cOptionStore* s = store();
    // The default is true: the deck badge shows until setNewMarkDeckScene(false) stores otherwise.
    // The attendance badge below starts as false.
    return s && s->isAvailable() && s->getBool("NEW_MARK_DECK_SCENE", true);
}

void CNewSignManager::setNewMarkDeckScene(bool on) {
    cOptionStore* s = store();
    if (!s || !s->isAvailable()) return;
    s->setBool("NEW_MARK_DECK_SCENE", on);
    s->flush();
}

bool CNewSignManager::isNewAttendence() {
    cOptionStore* s = store();
    return s && s->isAvailable() && s->getBool("NEW_MARK_ATTENDENCE", false);
}

void CNewSignManager::SetNewPieceShopCagetory(int category, bool on) {
    // Categories count from 1 and the array from 0; a category outside 1 to 3 is ignored.
    if (category < 1 || category > kPieceCategories) return;
    m_newPiece[category - 1] = on;
}
