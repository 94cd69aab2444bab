// The badges that ask the screens: the built collection and guide scenes, the daily bonus game,
// the family search and the item shop's package listing; and the badge of a lobby group, which
// reads them. The badge state itself is the model's (CNewSignManager*.cpp).
#include <cstdint>
#include <set>
#include <string>

#include "screens/Card/cCollectionScene.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Guide/cGuideScene.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cPackageShop.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cGlobal.h"
#include "model/CNewSignManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"

namespace {
// These values are matched against collectType in the collection rows, so they must stay in step
// with that data.
constexpr int kCollectionCharacter = 1;
constexpr int kCollectionLuckyItem = 2;

// A switched-on collection of the kind that the built collection scene finds claimable.
bool claimableCollection(int collectType) {
    auto* scene = dynamic_cast<cCollectionScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_COLLECTION));
    RondelItemManager* items = scene ? cGlobal::sharedClass()->getRondelItemManager() : nullptr;
    // With no collection scene to ask, nothing counts as claimable and the badge stays off.
    if (!items) return false;
    constexpr int kClaimable = 1;
    for (const auto& e : items->GetNewCollectionInfoMap()) {
        const NEW_COLLECTION_INFO& row = e.second;
        // The two row tests come first, so the scene is asked only about switched-on rows of the
        // wanted kind.
        if (row.onoff != 0 && row.collectType == collectType && scene->GetCollectState(&row) == kClaimable) return true;
    }
    return false;
}
}  // namespace

bool CNewSignManager::getisNewEventCharacter() const {
    // The stored flag is tested first; the walk over all collections runs only while it is off.
    return m_newCharacterEvent || claimableCollection(kCollectionCharacter);
}

bool CNewSignManager::getisNewEventLuckyitem() const {
    return m_newLuckyItemEvent || claimableCollection(kCollectionLuckyItem);
}

bool CNewSignManager::isNewGuide() {
    auto* guide = dynamic_cast<cGuideScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_GUIDE));
    return guide && guide->CheckGuideNewState();
}

bool CNewSignManager::isNewDailyBonusGame() {
    const cDailyBonusGameManager* game = cDailyBonusGameManager::sharedClass();
    // The badge stays lit for as long as there is a game whose reward has not been taken.
    return game->hasGame() && !game->getIsGetReward();
}

bool CNewSignManager::isNewFamilySearch() { return cFamilyManager::sharedClass()->getSearchFamilyListCount() > 0; }

bool CNewSignManager::isNewSign(int group) {
    switch (group) {
        case NEWSIGN_CARD: return isNewCharacterCard();
        case NEWSIGN_DICE: return isNewDice();
        case NEWSIGN_LUCKYITEM: return m_newLuckyItem;
        case NEWSIGN_CUBE: return isNewCube();
        case NEWSIGN_SHOP: return isNewShop();
        case NEWSIGN_EVENT: return isNewEvent();
        case NEWSIGN_FRIEND: return isNewFriend();
        case NEWSIGN_GUIDE: return isNewGuide();
        case NEWSIGN_MAIL: return cGlobal::sharedClass()->GetMailBoxActiveCount() > 0;
        case NEWSIGN_DECK: return isNewDeck();
        case NEWSIGN_ATTENDENCE: return isNewAttendence();
        case NEWSIGN_DAILY_BONUS: return isNewDailyBonusGame();
        case NEWSIGN_WORLD_TOUR: return isNewWorldTour();
        case NEWSIGN_FAMILY_SEARCH: return isNewFamilySearch();
        // The management group is the union of the card, dice, lucky item and deck badges: a new
        // deck alone lights both NEWSIGN_DECK and this one. A change to one of those four cases
        // belongs here too.
        case NEWSIGN_MANAGEMENT: return isNewCharacterCard() || isNewDice() || m_newLuckyItem || isNewDeck();
        case NEWSIGN_PIECE_SHOP: return isNewPieceCategory();
        default: return false;
    }
}

std::string CNewSignManager::currentPackageList() {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // The set sorts the ids and drops duplicates, so the text depends on which packages are listed
    // and not on their order: 30, 12, 30 gives "1230".
    std::set<int32_t> ids;
    for (const _EVENT_STORE_INFO& package : cPackageShop::sharedClass()->GetPackageItemVector()) {
        const int32_t id = package.iteminfoUID;
        if (!cItemShopTabPopup::isListablePackage(id)) continue;
        const auto contents = data->GetShopPackageItemPair(package.EventStoreDataUID);
        // Equal iterators mean an empty range: a package without contents is left out.
        if (contents.first != contents.second) ids.insert(id);
    }
    std::string list;
    for (int32_t id : ids) list += std::to_string(id);
    return list;
}

void CNewSignManager::SaveShopPackageList(bool save) {
    cOptionStore* s = store();
    // Without a usable store there is nothing to compare with, so the badge keeps its last state.
    if (!s || !s->isAvailable()) return;
    const std::string current = currentPackageList();
    if (s->getString("Package_List", "") == current) {
        m_newShopPackage = false;
        return;
    }
    m_newShopPackage = true;
    // Without save this only refreshes the badge. With "12" stored and "1230" current, save false
    // lights it and keeps "12"; save true stores "1230" and puts it out, so the next comparison
    // finds no change.
    if (!save) return;
    s->setString("Package_List", current);
    s->flush();
    m_newShopPackage = false;
}
