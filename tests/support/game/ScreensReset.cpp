// The screens, the match, the platform bridges and the screens' managers back to a fresh start
// after every test (support/SharedReset.h), for every suite that links the screens' layer. The
// orders interleave with the other layers' steps (see UiReset.cpp).
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CMessenger.h"
#include "InGame/NodePickingManager.h"
#include "InGame/cInGameHelper.h"
#include "Platform/AchievementManager.h"
#include "Platform/BluetoothInterface.h"
#include "Platform/CQuillstarCallBack.h"
#include "Platform/cPicturePostWaiter.h"
#include "Platform/KaroQuillstarSManager.h"
#include "Platform/PellaxManager.h"
#include "Platform/ReplayKitWrapper.h"
#include "Platform/ShortRangeCommunications.h"
#include "Platform/cQuillstarSErrorLogSender.h"
#include "Scene/DailyBonus/cDailyBonusGameManager.h"
#include "Scene/Family/cFamilyManager.h"
#include "Scene/LuckyItem/cLuckyMileageSystem.h"
#include "Scene/Shop/cVipManager.h"
#include "Scene/cSceneManager.h"
#include "Script/CLua.h"
#include "Script/CScriptMgr.h"
#include "Util/cStaticScheduler.h"
#include "engine/Director.h"
#include "sdk/QuillstarSDK.h"
#include "support/SharedReset.h"

namespace {

// The script engine's timers and the schedulers run on their own.
void resetTimers() {
    CLua::release();
    cStaticScheduler::purgeSharedClass();
}

// The screens and the match. The running scene goes with the director, before the state it
// reads: a loading scene's end joins workers that read the client state.
void resetScreens() {
    cSceneManager::purgeSharedClass();
    engine::Director::destroyInstance();
    CMessenger::purgeSharedClass();
    cInGameHelper::purgeSharedClass();
    CInGameData::purgeSharedClass();
}

void resetPicking() { NodePickingManager::purgeSharedClass(); }

// The platform bridges and the publisher SDK's stand-in.
void resetBridges() {
    KaroQuillstarSManager::purgeSharedClass();
    CQuillstarCallBack::purgeSharedClass();
    cPicturePostWaiter::clear();
    cQuillstarSErrorLogSender::purgeSharedClass();
    sdk::QuillstarSDK::instance().reset();
    BluetoothInterface::purgeSharedClass();
    ShortRangeCommunications::purgeInstance();
    PellaxManager::purgeInstance();
    ReplayKitWrapper::purgeSharedClass();
    AchievementManager::purgeSharedClass();
}

void resetScriptAndFamily() {
    CScriptMgr::purgeSharedClass();
    cFamilyManager::purgeSharedClass();
}

void resetDailyBonus() { cDailyBonusGameManager::purgeSharedClass(); }
void resetVip() { cVipManager::purgeSharedClass(); }
void resetMileage() { cLuckyMileageSystem::purgeSharedClass(); }

[[maybe_unused]] const bool kAdded = testsupport::addSharedReset(&resetTimers, 100) &&
                                     testsupport::addSharedReset(&resetScreens, 400) &&
                                     testsupport::addSharedReset(&resetPicking, 700) &&
                                     testsupport::addSharedReset(&resetBridges, 800) &&
                                     testsupport::addSharedReset(&resetScriptAndFamily, 1100) &&
                                     testsupport::addSharedReset(&resetDailyBonus, 1300) &&
                                     testsupport::addSharedReset(&resetVip, 1500) &&
                                     testsupport::addSharedReset(&resetMileage, 1700);

}  // namespace
