/*
 * Tracks how far the player has filled each card album, in one shared instance. InitAlbumList
 * creates the states from the album table, UpdateAlbumManager fills in marks from the inventory,
 * and SetAlbumStateFinish closes an album for good until the next Init. Everything works on
 * m_albums, so until the list is built no album is found and no card counts as a member.
 */
#include "Scene/Card/cAlbumManager.h"

#include "Util/Account/OwnedItems.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Data/RewardTableRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/InitOrder.h"

namespace {
// Made by the first sharedClass call and made anew by the next one after a purge, with empty
// state.
cAlbumManager* s_instance = nullptr;

// The row's eight card entries: the four member item ids, then their four grades.
int memberItem(const ALBUM_REWARD_INFO& row, int i) { return row.card[i]; }
// Ids sit at card[0] to card[3] and grades at card[4] to card[7], so member 2 has its id in
// card[2] and its grade in card[6].
int memberGrade(const ALBUM_REWARD_INFO& row, int i) { return row.card[cAlbumManager::kMembers + i]; }
}  // namespace

cAlbumManager* cAlbumManager::sharedClass() {
    if (!s_instance) s_instance = new cAlbumManager;
    return s_instance;
}

void cAlbumManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

// Rebuilding drops all marks and finished states, which is why the finish order starts again at 1.
// The init count keeps rising, and the stamp is taken last, after the list is built.
void cAlbumManager::Init() {
    InitAlbumList();
    m_nextFinishOrder = 1;
    ++m_initCount;
    m_initStamp = InitOrder::next();
}

void cAlbumManager::InitAlbumList() {
    // Cleared before the manager is checked, so a missing item manager leaves no albums rather
    // than old ones.
    m_albums.clear();
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    if (!items) return;
    for (const auto& e : items->GetAlbumInfoMap()) {
        const ALBUM_REWARD_INFO& row = e.second;
        if (row.onoffFlag != 1) continue;
        ALBUM_STATE_INFO state;
        state.albumNum = row.albumNum;
        // Members without an item record are not counted, so an album with three known members is
        // complete at three.
        for (int i = 0; i < kMembers; ++i)
            if (global->getItemInfo(memberItem(row, i))) ++state.memberCount;
        m_albums[state.albumNum] = state;
    }
}

const ALBUM_STATE_INFO* cAlbumManager::GetAlbumInfo(int albumNum) const {
    auto it = m_albums.find(albumNum);
    return it == m_albums.end() ? nullptr : &it->second;
}

// Works from any state and treats all members as collected, while the marks stay as they were.
// Unknown albums are ignored and use up no finish order; a repeated call takes a new one.
void cAlbumManager::SetAlbumStateFinish(int albumNum) {
    auto it = m_albums.find(albumNum);
    if (it == m_albums.end()) return;
    it->second.state = kStateFinished;
    it->second.collected = it->second.memberCount;
    it->second.finishOrder = m_nextFinishOrder++;
}

// Both item id and grade must match a member. An album in state 1 still counts, since only
// finished ones are skipped. False also when the card or a manager is missing.
bool cAlbumManager::CheckCollectionCard(int64_t ownedUID) const {
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    RondelItemManager* items = global->getRondelItemManager();
    cRondelItem* card = inventory ? inventory->GetItem(ownedUID) : nullptr;
    if (!card || !items) return false;
    const int itemId = card->GetHaveItem()->ItemInfoUID;
    const int grade = card->GetHaveItem()->gradeType;
    for (const auto& e : m_albums) {
        if (e.second.state == kStateFinished) continue;
        const ALBUM_REWARD_INFO* row = items->GetAlbuminfo(e.first);
        if (!row) continue;
        for (int i = 0; i < kMembers; ++i)
            if (memberItem(*row, i) == itemId && memberGrade(*row, i) == grade) return true;
    }
    return false;
}

void cAlbumManager::UpdateAlbumManager() {
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    RondelItemManager* items = global->getRondelItemManager();
    if (!inventory || !items) return;
    // Fetched once and searched for each unmarked member of every open album.
    const auto cards = inventory->getInvenList();
    auto owned = [&cards](int itemId, int grade) {
        for (const auto& e : cards) {
            const cRondelItem* card = e.second;
            if (card && card->GetHaveItem()->ItemInfoUID == itemId && card->GetHaveItem()->gradeType == grade) return true;
        }
        return false;
    };
    for (auto& e : m_albums) {
        ALBUM_STATE_INFO& album = e.second;
        if (album.state == kStateFinished) continue;
        const ALBUM_REWARD_INFO* row = items->GetAlbuminfo(e.first);
        if (!row) continue;
        int collected = 0;
        for (int i = 0; i < kMembers; ++i) {
            if (!global->getItemInfo(memberItem(*row, i))) continue;
            // A mark only goes from 0 to 1 here, and a 2 stays 2. As marks are not taken back, a
            // card that has since left the inventory still counts as collected.
            if (album.marks[i] == 0 && owned(memberItem(*row, i), memberGrade(*row, i))) album.marks[i] = 1;
            if (album.marks[i] != 0) ++collected;
        }
        album.collected = collected;
        // The memberCount test keeps an album with no known members from completing at 0 >= 0.
        // Only state 0 moves on, and nothing here moves an album back from state 1.
        if (album.state == 0 && album.memberCount > 0 && collected >= album.memberCount) album.state = 1;
    }
}
