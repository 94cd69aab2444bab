// The screens, the match, the platform bridges and the screens' managers back to a fresh start
// after every test (support/SharedReset.h), for every suite that links the screens' layer. The
// orders interleave with the other layers' steps (see UiReset.cpp).
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/NodePickingManager.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/cPicturePostWaiter.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/PellaxManager.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "screens/Platform/ShortRangeCommunications.h"
#include "screens/Platform/cQuillstarSErrorLogSender.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Shop/cVipManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Common/cStaticScheduler.h"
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
    cPicturePostWaiter::finish(false);  // drops a step a test left waiting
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
