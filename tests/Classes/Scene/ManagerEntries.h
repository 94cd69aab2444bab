#pragma once
// One entry in each account and shop manager that a patch and a full reconnect re-initialise,
// read back afterwards: a re-initialised manager has dropped its entry. The buff system's seen
// buff is also saved to its file, which a patch reads again after the clear.
#include <cstring>
#include <string>
#include <vector>

#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Card/cAlbumManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "model/cTutorialManager.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"

namespace managerentries {

constexpr int64_t kCard = 9001;
constexpr int64_t kItemBuff = 77;
constexpr int kJewel = 5;
constexpr int64_t kStoreSeq = 31;
constexpr int kTourKey = 2;
constexpr int kSeenBuff = 7;
constexpr int kOwnedBuff = 8;

// An entry in each.
inline void put() {
    cGlobal* g = cGlobal::sharedClass();
    stRONDEL_ITEM card;
    std::memset(&card, 0, sizeof card);
    card.OwnedItemUID = kCard;
    card.shUseDay = -1;
    card.shUseNum = -1;
    g->getInventory()->AddItem(&card, false);
    _ITEM_BUFF_INFO buff{};
    buff.EventBuffUID = kItemBuff;
    cItemBuffManager::sharedClass()->AddItemBuffInfo(&buff);
    stRONDEL_JEWEL jewel{kJewel, 2};
    cJewelManager::sharedClass()->AddJewelItem(&jewel, false);
    cMissionManager::sharedClass()->setBingoDirection(true);  // a bingo reward asked for
    cAlbumManager::sharedClass()->setSelectAlbum(3);
    cLuckyMileageSystem::sharedClass()->setCurrentBonus(2);
    BUFF_SYSTEM_INFO seen;
    seen.BuffCD = kSeenBuff;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    buffs->AddNewBuffInfo(&seen);
    buffs->SaveBuffInfo();
    BUFF_SYSTEM_INFO owned;
    owned.BuffCD = kOwnedBuff;
    buffs->AddBuffSystemInfo(&owned);
    EVENT_STORE_BUY_COUNT count{};
    count.eventStoreSeq = kStoreSeq;
    cEventStoreData::sharedClass()->AddEventStoreBuyCount(count);
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(4);
    cTutorialManager::sharedClass()->setForceTutorialIdx(3);
    WORLD_TOUR_INFO tour{};
    tour.WorldTourKey = kTourKey;
    cWorldTourDataManager::sharedClass()->AddWorldTourInfo(&tour);
    stFAMILY_RING ring{};
    ring.TotalRing = 40;
    cFamilyManager::sharedClass()->setFamilyRing(ring);
    cLuckyItemManager::sharedClass()->setPrivateSkillReleaseEffect(true);
}

// The managers that still hold their entry, by name.
inline std::vector<std::string> kept() {
    std::vector<std::string> names;
    auto check = [&names](bool holds, const char* name) {
        if (holds) names.push_back(name);
    };
    cGlobal* g = cGlobal::sharedClass();
    check(g->getInventory()->GetItem(kCard) != nullptr, "inventory");
    check(cItemBuffManager::sharedClass()->GetItemBuffInfo(kItemBuff) != nullptr, "item buffs");
    check(cJewelManager::sharedClass()->GetJewelItem(kJewel) != nullptr, "jewels");
    check(cMissionManager::sharedClass()->getBingoDirection(), "missions");
    check(cAlbumManager::sharedClass()->getSelectAlbum() != -1, "albums");
    check(cLuckyMileageSystem::sharedClass()->getCurrentBonus() != 0, "lucky mileage");
    check(!cBuffSystemManager::sharedClass()->getOwnedBuffs().empty(), "buff system");
    EVENT_STORE_BUY_COUNT count{};
    check(cEventStoreData::sharedClass()->GetEventStoreBuyCount(kStoreSeq, count), "event store");
    check(cNewPieceShop::sharedClass()->getShopPieceZzimIndex() != 0, "piece shop");
    check(cTutorialManager::sharedClass()->getForceTutorialIdx() != -1, "tutorials");
    check(cWorldTourDataManager::sharedClass()->GetWorldTourInfo(kTourKey) != nullptr, "world tour");
    check(cFamilyManager::sharedClass()->getFamilyRing().TotalRing != 0, "family");
    check(cLuckyItemManager::sharedClass()->getPrivateSkillReleaseEffect(), "lucky items");
    return names;
}

// Whether the buff system's seen list is the one saved to its file, read again: the buff list
// no longer marks the seen buff new, and still marks any other.
inline bool seenBuffsReadAgain() {
    BUFF_SYSTEM_INFO seen;
    seen.BuffCD = kSeenBuff;
    BUFF_SYSTEM_INFO other;
    other.BuffCD = kSeenBuff + 100;
    const cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    return !buffs->isNewBuffInfo(&seen) && buffs->isNewBuffInfo(&other);
}

}  // namespace managerentries
