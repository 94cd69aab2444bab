/*
 * Launches the game, carries it through background stays and tears its managers down. Launch sets
 * up paths, the view and the global manager pointers before it loads data through them, and its
 * last act is to set the flag that lets the destructor run the shutdown table. The two background
 * methods share one timestamp: going away stores it, coming back measures the absence, picks a
 * restart or a resume, and clears it. The counters at the end read the renderers through a common
 * guard, and the memory reading parses a meminfo file without needing the delegate.
 */
#include "AppDelegate.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/CVRX.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqRender.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cLayout.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cLayerLinks.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/cPatchScene.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Shop/cVipManager.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/cSingleton.h"
#include "model/cSoundManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "host/EglView.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqSprite.h"

AppDelegate* AppDelegate::s_instance = nullptr;
int64_t AppDelegate::s_backgroundTime = 0;

namespace {

int64_t systemClock() { return static_cast<int64_t>(std::time(nullptr)); }

// The lambdas capture nothing, so they convert to plain function pointers. The destructor and
// shutdownOrder() walk the same table, which keeps the reported order equal to the one that runs.
struct ShutdownStep {
    const char* name;
    void (*run)();
};

// The managers the delegate releases, in this order; the popup manager, the tutorial manager,
// the in-game helper, the patch manager and the job managers are the scene manager's.
const ShutdownStep kShutdown[] = {
    {"CLua", [] { CLua::release(); }},
    {"BluetoothInterface", [] { BluetoothInterface::purgeInstance(); }},
    {"cStaticScheduler", [] { cStaticScheduler::purgeSharedClass(); }},
    {"cNet", [] { cNet::purgeSharedClass(); }},
    {"CScriptMgr", [] { CScriptMgr::purgeSharedClass(); }},
    {"cStringTable",
     [] {
         cSingleton<cStringTable>::purgeSharedClass();
         // Cleared with the purge, so that later steps find null here and not a pointer to the
         // purged table.
         gStrTable = nullptr;
     }},
    {"CInGameData", [] { CInGameData::purgeSharedClass(); }},
    {"cSoundManager", [] { cSoundManager::purgeSharedClass(); }},
    {"cSceneManager", [] { cSceneManager::purgeSharedClass(); }},
    {"cGlobal",
     [] {
         cGlobal::purgeSharedClass();
         gGlobal = nullptr;
     }},
    {"cVipManager", [] { cVipManager::purgeSharedClass(); }},
    {"cNewPieceShop", [] { cNewPieceShop::purgeSharedClass(); }},
    {"curl_global_cleanup", [] { curl_global_cleanup(); }},
    {"CMessenger", [] { CMessenger::purgeSharedClass(); }},
    {"cDataFileManager",
     [] {
         cDataFileManager::purgeSharedClass();
         gDataFileMan = nullptr;
     }},
    {"CLocalizeManager", [] { CLocalizeManager::purgeSharedClass(); }},
    {"AchievementManager", [] { AchievementManager::purgeSharedClass(); }},
    {"cWorldTourDataManager", [] { cWorldTourDataManager::purgeSharedClass(); }},
    {"cLuckyItemManager", [] { cLuckyItemManager::purgeSharedClass(); }},
    {"cTreasureExternInfo", [] { cTreasureExternInfo::purgeSharedClass(); }},
    {"cFamilyManager", [] { cFamilyManager::purgeSharedClass(); }},
    {"cDailyBonusGameManager", [] { cDailyBonusGameManager::purgeSharedClass(); }},
};

// The result can be null, so both background helpers below test it before use.
cSceneBase* currentScene() { return cSceneManager::sharedClass()->getCurScene(); }

void showSceneBackground() {
    if (cSceneBase* scene = currentScene()) scene->BackgroundVisible();
}

void hideSceneBackground(engine::Node* node) {
    if (cSceneBase* scene = currentScene()) scene->BackgroundInvisible(node);
}

// Counts the node and all its descendants by recursion: a root with two childless children gives
// 3. Null gives 0, which covers a director with no running scene.
int countNodes(const engine::Node* node) {
    if (!node) return 0;
    int n = 1;
    for (const engine::Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

}  // namespace

// The background methods read the time through this pointer, so a clock set by setClock() governs
// both the stored stamp and the measured absence.
AppDelegate::Clock AppDelegate::s_clock = &systemClock;

AppDelegate::AppDelegate() { s_instance = this; }

// The table runs only after a launch that reached its end; a delegate that was never launched
// leaves the managers alone. The instance pointer is cleared only if it still names this object,
// since a delegate constructed later will have replaced it.
AppDelegate::~AppDelegate() {
    if (m_launched)
        for (const ShutdownStep& step : kShutdown) step.run();
    if (s_instance == this) s_instance = nullptr;
}

std::vector<std::string> AppDelegate::shutdownOrder() {
    std::vector<std::string> names;
    for (const ShutdownStep& step : kShutdown) names.emplace_back(step.name);
    return names;
}

void AppDelegate::initGLContextAttrs() { engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8}); }

// Pass null for the height when only the width is wanted.
float AppDelegate::getDirectorWorldSize(float* height) {
    if (height) *height = 480;
    return 800;
}

// A frame counts as small when it fits 320 × 480 in either orientation. 480 × 320 passes the
// second test and gets quarter-sized textures with retain mode 1; 480 × 480 passes neither and
// keeps retain mode 2 at full size.
AppDelegate::TextureModes AppDelegate::textureModesForFrame(float width, float height) {
    TextureModes modes{true, 2, false};
    if ((width <= 320 && height <= 480) || (width <= 480 && height <= 320)) {
        modes.quarter = true;
        if (modes.retainMode == 2) modes.retainMode = 1;
    }
    return modes;
}

// The intervals are seconds per frame: about 0.033 gives 30 frames a second in sleep mode, and
// 0.02 gives 50 otherwise.
float AppDelegate::frameIntervalFor(bool sleepMode) { return sleepMode ? kSleepFrameInterval : kFrameInterval; }

// Returns false only when no view can be created, which happens before curl is initialised and
// before the global pointers are filled. The order of the steps matters: several of them use what
// an earlier one set up.
bool AppDelegate::applicationDidFinishLaunching() {
    ZqFileUtils::UpdateCDNDataPath("LastLocaleIDInfo.ini");
    engine::FileUtils::getInstance()->setWritablePathType(3);
    ZqFileUtils::SetWritablePathType(3);
    CCZqUILayer::setDefaultFont(CLocalizeManager::sharedClass()->getDefaultFontFilePath().c_str(), 0);
    CCZqFont::setDefaultTextEncoding(true);
    KaroQuillstarSManager::sharedClass()->init(CQuillstarCallBack::sharedClass());
    KaroQuillstarSManager::sharedClass()->getDeviceKey();
    cLayout::setDesignSize(800, 480);

    engine::Director* director = engine::Director::getInstance();
    CCZqRender::sharedZqRender()->init();
    // A view that the host has already given the director is kept; a window of the design size is
    // made only when there is none.
    if (!director->getOpenGLView()) {
        char title[96];
        // Gives "KavanRondelVestan - V63 / Build:#70 ", which fits the buffer; snprintf would cut
        // a longer title rather than overrun it.
        std::snprintf(title, sizeof title, "KavanRondelVestan - V%d / Build:#%d ", 63, 70);
        host::EglView* view = host::EglView::createWithRect(title, engine::Rect(0, 0, 800, 480), 1.0f);
        if (!view) return false;
        director->setOpenGLView(view);
    }
    // Can be read only once a view is in place; the texture modes further down are chosen from it.
    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    director->setProjection(engine::Director::Projection::_2D);
    director->setLogicalWorldSize(engine::Size(800, 480));
    director->setWorldDisplayMode(0);
    KaroPatchManager_Vestan::updateDownloadPath();
    director->setMaxWorldDisplayRatio(kMaxWorldDisplayRatio);
    // Comes before the network processing started below, and is matched by the curl_global_cleanup
    // step of the shutdown table.
    curl_global_init(CURL_GLOBAL_ALL);
    CVRX::reset();

    // The layers below the screens reach them through these interfaces from here on.
    cLayerLinks::Connect();
    // These pointers must be filled before the loads below, which go through gGlobal, gDataFileMan
    // and gStrTable.
    gGlobal = cGlobal::sharedClass();
    gDataFileMan = cDataFileManager::sharedClass();
    gStrTable = cSingleton<cStringTable>::sharedClass();
    gPopMgr = cPopUpManager::sharedClass();
    gInGameHelper = cInGameHelper::sharedClass();
    gTutorialMgr = cTutorialManager::sharedClass();
    gPatchManager = KaroPatchManager::getInstance();

    CLua::setScriptPath("Script/toLuaScript");
    ZqFileUtils::SetDownloadedCachePath(ZqFileUtils::GetCDNDataPath().c_str());
    gGlobal->setDeviceMemory(cUtil::GetDeviceMemoryValue());

    const TextureModes modes = textureModesForFrame(frame.width, frame.height);
    ZqSprite::SetLazyCreateTextureMode(modes.lazy);
    ZqSprite::SetImageRetainMode(2);
    if (modes.quarter) {
        ZqSprite::SetQuarterSizedTextureMode(true);
        if (ZqSprite::GetImageRetainMode() == 2) ZqSprite::SetImageRetainMode(1);
    }
    director->setDepthTest(false);

    CLocalizeManager::sharedClass()->Init();
    gStrTable->load("Data/ADD_ALL_EX");
    gDataFileMan->LoadAdjustLog("Data/AdjustLog.dat");
    cSceneManager::sharedClass()->Init();
    cSoundManager::sharedClass()->Init();

    // The option record may be null: the screen mode then counts as 0 and sleep mode as off.
    cOption* option = gGlobal->getOption();
    const int screenMode = option ? option->getScreenMode() : 0;
    // Modes 0 and 1 each set a policy; any other value leaves the director's policy as it was.
    if (screenMode == 0) director->setResolutionPolicy(0);
    else if (screenMode == 1) director->setResolutionPolicy(cLayout::ScreenOption);
    director->setAnimationInterval(frameIntervalFor(option && option->getSleepMode()));

    cSoundManager::sharedClass()->PauseBGM();
    cUtil::myDb_CreateDb_Excute();

    // A null intro does not fail the launch: the remaining steps still run and the method returns
    // true.
    engine::Scene* intro = cSceneManager::sharedClass()->GetScene(SCENE_INTRO, true);
    if (intro) director->runWithScene(intro);

    CCommMsg::SetCompressSizeLimit(1024);
    cNet::sharedClass()->startPacketProcess();

    // The hooks are plain functions that look up the current scene at each call, so they need no
    // new registration when the scene changes.
    CCZqPopupEx::setVisibleSceneBGTarget(&showSceneBackground);
    CCZqPopupEx::setInvisibleSceneBGTarget(&hideSceneBackground);
    // Set last, because the destructor takes it as proof that the whole launch ran.
    m_launched = true;
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    cSceneManager::sharedClass()->PauseScene();
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->pause();
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->PauseBGM();
    sound->StopSE();
    cFamilyManager::sharedClass()->sendClientPushMasterVenWarningTime();
    // A nonzero stamp marks a stay in progress; the return to the foreground depends on it.
    s_backgroundTime = s_clock();
}

// First undoes the pause of the director, the music and the scene, then deals with the time spent
// away. That second half runs only when a stamp was stored.
void AppDelegate::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->resume();
    director->startAnimation();
    cSoundManager::sharedClass()->ResumeBGM();
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->ResumeScene();
    cStaticScheduler::sharedClass()->CheckNetworkState();
    // Without a stamp there is no absence to measure, so the restart check, the treasure clock and
    // the server time request are all skipped.
    if (s_backgroundTime == 0) return;

    // Left at 1000 and back at 1300 gives 300, still a short absence; back at 1301 gives 301 and
    // takes the long branch.
    const int64_t away = s_clock() - s_backgroundTime;
    // The invitation's time left runs on while the app is away.
    BluetoothInterface::getInstance()->applicationWillEnterForeground(static_cast<float>(away));
    if (away > kLongAbsenceSeconds) {
        // The patch scene is looked up whatever scene is current, because its flag is set below
        // after any long absence. The cast gives null if there is no such scene.
        auto* patch = dynamic_cast<cPatchScene*>(scenes->GetSceneBase(SCENE_PATCH));
        // Read before any scene change, so the branches judge the scene the player left.
        const SCENE current = scenes->getCurSceneID();
        if (current == SCENE_PATCH) {
            // The released manager no longer runs the check or the patch the scene waits for:
            // the start-up road begins again at the intro, which hands the manager a new hook.
            KaroPatchManager::getInstance()->release();
            scenes->ChangeScene(SCENE_INTRO);
        } else if (current != SCENE_INTRO) {
            // Reached from any scene other than patch and intro. The intro is already the start of
            // the flow and is left to run.
            scenes->RestartApp(nullptr, false);
        }
        if (patch) patch->setFirstConnect(true);
    } else if (scenes->getCurSceneID() == SCENE_TREASURE_INGAME) {
        // A short absence keeps the treasure game: ask its state while time is left, else run
        // the clock down by the time away.
        auto* treasure = dynamic_cast<cTreasureInGameScene*>(scenes->getCurScene());
        if (treasure && treasure->getIsStartAnimationView()) {
            // Started at 1000 with a limit of 60: at 1045 there are 15 seconds left and the server
            // is asked for the state. At 1070 the result is -10, so the time away is taken off
            // locally instead, provided it is positive; a clock set back during the stay can make
            // it zero or negative.
            const int64_t remaining =
                static_cast<int64_t>(treasure->getStartGameTime()) + treasure->getLimitTime() - s_clock();
            if (remaining > 0) cNet::sharedClass()->SendCS_TREASURE_GET_GAME_STATUS(1, 0, static_cast<int>(remaining));
            else if (away > 0) treasure->UpdateRemainTime(static_cast<float>(away));
        }
    }
    cNet* net = cNet::sharedClass();
    // Follows both the long and the short branch, but only for a logged-in player whose server
    // socket passes the check.
    if (cGlobal::sharedClass()->getIsLogin() && net->checkServerScoket()) net->SendCS_SERVER_TIME();
    // Back to zero, so that a second foreground call without a new background stay does not
    // measure this one again.
    s_backgroundTime = 0;
}

// ---- natives ----

namespace appnatives {

// Used memory is the total less the free and cached amounts. The file gives kilobytes, and the
// result is in whole megabytes, rounded toward zero.
int usedMemoryMBFromFile(const char* path) {
    FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    char line[512];
    long long total = 0, freeAmount = 0;
    int recognised = 0;
    // Stops after three recognised lines, so the rest of the file is not read. The names are
    // compared from the start of the line, so "SwapCached" does not count as "Cached".
    while (recognised < 3 && std::fgets(line, sizeof line, f)) {
        long long value = 0;
        if (strncasecmp(line, "MemTotal", 8) == 0) {
            // The %*s skips the label with its colon; the number after it is the value.
            if (std::sscanf(line, "%*s %lld", &value) == 1) total = value;
            ++recognised;
        } else if (strncasecmp(line, "MemFree", 7) == 0 || strncasecmp(line, "Cached", 6) == 0) {
            if (std::sscanf(line, "%*s %lld", &value) == 1) freeAmount += value;
            ++recognised;
        }
    }
    std::fclose(f);
    // For example, 2048000 total, 512000 free and 512000 cached leave 1024000, which is 1000 MB.
    return static_cast<int>((total - freeAmount) / 1024);
}

int usedMemoryMB() { return usedMemoryMBFromFile("/proc/meminfo"); }

namespace {
// The guard for every counter below: the director and the renderers are touched only when both a
// delegate and a director exist.
bool appExists() {
    return host::ApplicationDelegate::checkPointer() != nullptr && engine::Director::peekInstance() != nullptr;
}
}  // namespace

int sceneNodeCount() { return appExists() ? countNodes(engine::Director::getInstance()->getRunningScene()) : 0; }
int drawCalls() {
    return appExists() ? static_cast<int>(engine::Director::getInstance()->getRenderer()->getDrawnBatches()) : 0;
}
int drawVertices() {
    return appExists() ? static_cast<int>(engine::Director::getInstance()->getRenderer()->getDrawnVertices()) : 0;
}
int zqDrawCalls() { return appExists() ? static_cast<int>(CZqGL::GetDrawCalls()) : 0; }
int zqDrawVerts() { return appExists() ? static_cast<int>(CZqGL::GetDrawVertices()) : 0; }
// The result is 0 whether or not anything was cleared, so it tells the caller nothing.
int zqDrawCallsVertsClear() {
    if (appExists()) CZqGL::ClearDrawCallsVerts();
    return 0;
}
int ftglDrawCalls() { return appExists() ? static_cast<int>(CZqGL::GetFontDrawCalls()) : 0; }
int ftglDrawVerts() { return appExists() ? static_cast<int>(CZqGL::GetFontDrawVertices()) : 0; }
int ftglDrawCallsVertsClear() {
    if (appExists()) CZqGL::ClearFontDrawCallsVerts();
    return 0;
}

}  // namespace appnatives
