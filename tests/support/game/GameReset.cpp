// The game's managers back to a fresh start after every test (support/SharedReset.h). Linked as
// objects into every suite that links the game, so the step registers itself before main.
// The order: what runs on its own (timers, workers, the network client) stops first; then the
// screens (with the director that runs them) and popups, which point into the managers; then the
// platform bridges and the managers; the tables and the account state that all of them read go
// last.
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CMessenger.h"
#include "InGame/cInGameHelper.h"
#include "Net/Client/cNet.h"
#include "Platform/AchievementManager.h"
#include "Platform/BluetoothInterface.h"
#include "Platform/CQuillstarCallBack.h"
#include "Platform/KaroQuillstarSManager.h"
#include "Platform/PellaxManager.h"
#include "Platform/ReplayKitWrapper.h"
#include "Platform/ShortRangeCommunications.h"
#include "Platform/cQuillstarSErrorLogSender.h"
#include "RenderBridge/CCZqFontEx.h"
#include "RenderBridge/CCZqTextFieldTTF.h"
#include "RenderBridge/CUrlImageCache.h"
#include "InGame/NodePickingManager.h"
#include "Scene/Card/cAlbumManager.h"
#include "Scene/DailyBonus/cDailyBonusGameManager.h"
#include "Scene/Family/cFamilyManager.h"
#include "Scene/League/cLeagueManager.h"
#include "Scene/LuckyItem/cLuckyMileageSystem.h"
#include "Scene/Shop/cEventStoreData.h"
#include "Scene/Shop/cNewPieceShop.h"
#include "Scene/Shop/cPackageShop.h"
#include "Scene/Shop/cShopLimitedSell.h"
#include "Scene/Shop/cVipManager.h"
#include "Scene/Social/cSNSManager.h"
#include "Scene/WorldTour/cWorldTourDataManager.h"
#include "Scene/cSceneManager.h"
#include "Script/CLua.h"
#include "Script/CScriptMgr.h"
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
#include "Util/Mission/cMissionManager.h"
#include "Util/cAsyncThreadManager.h"
#include "Util/cPopUpManager.h"
#include "Util/cPreLoadManager.h"
#include "Util/cSoundManager.h"
#include "Util/cStaticScheduler.h"
#include "Util/cStringTable.h"
#include "Util/cTutorialManager.h"
#include "Util/cUtil.h"
#include "Util/cUtilRank.h"
#include "engine/Director.h"
#include "sdk/QuillstarSDK.h"
#include "support/SharedReset.h"

namespace {

void resetGame() {
    // Running on their own: the script engine's timers, the schedulers, the workers, the client.
    CLua::release();
    cStaticScheduler::purgeSharedClass();
    cAsyncThreadManager::purgeSharedClass();
    cPreLoadManager::purgeSharedClass();
    CUrlImageCache::purgeSharedManager();
    cNet::purgeSharedClass();
    // The screens, the match and the popups. The running scene goes with the director, before
    // the state it reads: a loading scene's end joins workers that read the client state.
    cSceneManager::purgeSharedClass();
    engine::Director::destroyInstance();
    CMessenger::purgeSharedClass();
    cInGameHelper::purgeSharedClass();
    CInGameData::purgeSharedClass();
    cPopUpManager::purgeSharedClass();
    cTutorialManager::purgeSharedClass();
    BallonNoticeManager::purgeSharedClass();
    CCZqTextFieldTTF::CCZqIMEDelegate::destroyInstance();
    NodePickingManager::purgeSharedClass();
    // The platform bridges and the publisher SDK's stand-in.
    KaroQuillstarSManager::purgeSharedClass();
    CQuillstarCallBack::purgeSharedClass();
    cQuillstarSErrorLogSender::purgeSharedClass();
    sdk::QuillstarSDK::instance().reset();
    BluetoothInterface::purgeSharedClass();
    ShortRangeCommunications::purgeInstance();
    PellaxManager::purgeInstance();
    ReplayKitWrapper::purgeSharedClass();
    AchievementManager::purgeSharedClass();
    cSNSManager::destroyInstance();
    cSoundManager::purgeSharedClass();
    // The managers.
    CScriptMgr::purgeSharedClass();
    cFamilyManager::purgeSharedClass();
    cLeagueManager::purgeSharedClass();
    cWorldTourDataManager::purgeSharedClass();
    cDailyBonusGameManager::purgeSharedClass();
    cNewPieceShop::purgeSharedClass();
    cPackageShop::purgeSharedClass();
    cShopLimitedSell::purgeSharedClass();
    cEventStoreData::purgeSharedClass();
    cVipManager::purgeSharedClass();
    cAlbumManager::purgeSharedClass();
    cLuckyMileageSystem::purgeSharedClass();
    cMissionManager::purgeSharedClass();
    cBuffSystemManager::purgeSharedClass();
    cItemBuffManager::purgeSharedClass();
    cJewelManager::purgeSharedClass();
    cLuckyItemManager::purgeSharedClass();
    cTreasureExternInfo::purgeSharedClass();
    CNewSignManager::purgeSharedClass();
    // The tables and the account state, with the friend rankings and the fonts known to fail.
    cUtil::rankingMan = cUtilRank();
    cUtil::lastWeekRankingMan = cUtilRank();
    cUtil::popularPointRankingMan = cUtilRank();
    CCZqFontEx::IgnoreFontNames.clear();
    cStringTable::purgeSharedClass();
    CLocalizeManager::purgeSharedClass();
    cDataFileManager::purgeSharedClass();
    cGlobal::purgeSharedClass();
}

[[maybe_unused]] const bool kAdded = testsupport::addSharedReset(&resetGame);

}  // namespace
