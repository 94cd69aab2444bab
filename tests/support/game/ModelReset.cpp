// The model's managers, tables and account state back to a fresh start after every test
// (support/SharedReset.h), for every suite that links the model's layer. The orders interleave
// with the other layers' steps (see UiReset.cpp).
#include "model/Card/cAlbumManager.h"
#include "model/League/cLeagueManager.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Social/cSNSManager.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/BallonNoticeManager.h"
#include "model/CLocalizeManager.h"
#include "model/CNewSignManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "model/cAsyncThreadManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "support/SharedReset.h"

namespace {

// The workers run on their own.
void resetWorkers() { cAsyncThreadManager::purgeSharedClass(); }

// The popups and notices, which point into the managers.
void resetPopups() {
    cPopUpManager::purgeSharedClass();
    cTutorialManager::purgeSharedClass();
    BallonNoticeManager::purgeSharedClass();
}

void resetSocialAndSound() {
    cSNSManager::destroyInstance();
    cSoundManager::purgeSharedClass();
}

void resetLeagueAndTour() {
    cLeagueManager::purgeSharedClass();
    cWorldTourDataManager::purgeSharedClass();
}

void resetShops() {
    cNewPieceShop::purgeSharedClass();
    cPackageShop::purgeSharedClass();
    cShopLimitedSell::purgeSharedClass();
    cShopLimitedSell::LIMITEDSALE_UPDATETIME = 0;
    cEventStoreData::purgeSharedClass();
}

void resetAlbum() { cAlbumManager::purgeSharedClass(); }

void resetAccountManagers() {
    cMissionManager::purgeSharedClass();
    cMission::descriptions().clear();
    cBuffSystemManager::purgeSharedClass();
    cItemBuffManager::purgeSharedClass();
    cJewelManager::purgeSharedClass();
    cLuckyItemManager::purgeSharedClass();
    cTreasureExternInfo::purgeSharedClass();
    CNewSignManager::purgeSharedClass();
}

// The friend rankings.
void resetRankings() {
    cUtil::rankingMan = cUtilRank();
    cUtil::lastWeekRankingMan = cUtilRank();
    cUtil::popularPointRankingMan = cUtilRank();
}

// The tables and the account state that everything reads, after the string table.
void resetTables() {
    CLocalizeManager::purgeSharedClass();
    cDataFileManager::purgeSharedClass();
    cGlobal::purgeSharedClass();
}

[[maybe_unused]] const bool kAdded = testsupport::addSharedReset(&resetWorkers, 200) &&
                                     testsupport::addSharedReset(&resetPopups, 500) &&
                                     testsupport::addSharedReset(&resetSocialAndSound, 900) &&
                                     testsupport::addSharedReset(&resetLeagueAndTour, 1200) &&
                                     testsupport::addSharedReset(&resetShops, 1400) &&
                                     testsupport::addSharedReset(&resetAlbum, 1600) &&
                                     testsupport::addSharedReset(&resetAccountManagers, 1800) &&
                                     testsupport::addSharedReset(&resetRankings, 2000) &&
                                     testsupport::addSharedReset(&resetTables, 2200);

}  // namespace
