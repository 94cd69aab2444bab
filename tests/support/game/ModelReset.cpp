// The model's managers, tables and account state back to a fresh start after every test
// (support/SharedReset.h), for every suite that links the model's layer. The orders interleave
// with the other layers' steps (see UiReset.cpp).
#include "Scene/Card/cAlbumManager.h"
#include "Scene/League/cLeagueManager.h"
#include "Scene/Shop/cEventStoreData.h"
#include "Scene/Shop/cNewPieceShop.h"
#include "Scene/Shop/cPackageShop.h"
#include "Scene/Shop/cShopLimitedSell.h"
#include "Scene/Social/cSNSManager.h"
#include "Scene/WorldTour/cWorldTourDataManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cItemBuffManager.h"
#include "Util/Account/cJewelManager.h"
#include "Util/Account/cLuckyItemManager.h"
#include "Util/Account/cTreasureExternInfo.h"
#include "Util/BallonNoticeManager.h"
#include "Util/CLocalizeManager.h"
#include "Util/CNewSignManager.h"
#include "Util/Data/cDataFileManager.h"
#include "Util/Mission/cBuffSystemManager.h"
#include "Util/Mission/cMission.h"
#include "Util/Mission/cMissionManager.h"
#include "Util/cAsyncThreadManager.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"
#include "Util/cTutorialManager.h"
#include "Util/cUtil.h"
#include "Util/cUtilRank.h"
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
