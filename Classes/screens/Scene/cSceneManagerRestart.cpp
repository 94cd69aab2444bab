// The scene manager's restart, reconnect, background-patch and shutdown operations.
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Loading/cInGameLoadingScene.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "ui/CCZqUILayer.h"
#include "model/cAsyncThreadManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "model/cSoundManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/Scene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "host/ProcessExit.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The tag under which CirculationPatchTimer looks for a message box already open on the scene.
constexpr int kMessageBoxTag = 0x10000000;
constexpr float kReconnectDelay = 0.05f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// Leaves the current scene for SCENE_RESTART after closing the sockets. The three scenes tested
// first ignore the request, which also makes a second call during a restart harmless.
void cSceneManager::RestartApp(const char* reason, bool force) {
    if (m_curSceneID == SCENE_INTRO || m_curSceneID == SCENE_PATCH || m_curSceneID == SCENE_RESTART) return;
    if (!force && m_curSceneID == SCENE_INGAMELOADING) {
        auto* loading = dynamic_cast<cInGameLoadingScene*>(m_pCurScene);
        // A nonzero answer means that the loading scene has reserved the restart, so nothing is
        // closed here. With force the scene is not asked.
        if (loading && loading->reserveRestartApp() != 0) return;
    }
    cNet* net = cNet::sharedClass();
    // The log line needs a connected server socket, so it has to be sent before the sockets are
    // closed below. A null or empty reason sends none.
    if (net->checkServerScoket() && reason && *reason) {
        std::string line = std::string("RestartApp: ") + reason;
        KaroQuillstarSManager::sharedClass()->SendDisconnectLog(line);
    }
    net->CloseAllSocket(true);
    ChangeScene(SCENE_RESTART);
}

// Tears down before it rebuilds: thread work is cancelled first, then search paths, textures and
// scenes go, and only then are the scenes set up again. ChangeScene comes last because it needs
// the new set.
void cSceneManager::_RestartApp() {
    cAsyncThreadManager::sharedClass()->CancelThreadData();
    ZqFileUtils::RemoveAllSearchPaths();
    engine::TextureCache::getInstance()->removeAllTextures();
    _RemoveScenesByRestart();
    _InitScene();
    ChangeScene(SCENE_INTRO);
}

void cSceneManager::_RemoveScenesByRestart() {
    cStaticScheduler::sharedClass()->Stop();
    cPreLoadManager::sharedClass()->RemoveAllPreLoad(false, SCENE_NONE);
    for (SCENE id : {SCENE_INTRO, SCENE_PATCH, SCENE_LOGIN, SCENE_RECONNECT}) _RemoveScene(id);
    // SCENE_LOGIN is in the list above and is also the start of this range, so _RemoveScene is
    // called twice for it and has to accept an id that is already gone.
    for (int id = SCENE_LOGIN; id <= SCENE_JACKPOT_LEAGUE; ++id) _RemoveScene(static_cast<SCENE>(id));
}

// The change is put off by 0.05 seconds through an action on the current scene; without a scene
// nothing is started.
void cSceneManager::ReConnect(engine::Node*) {
    if (!m_pCurScene) return;
    m_pCurScene->runAction(engine::Sequence::create(engine::DelayTime::create(kReconnectDelay),
                                                    engine::CallFuncN::create(this, &cSceneManager::StartReConnectAction),
                                                    nullptr));
}

void cSceneManager::StartReConnectAction(engine::Node*) {
    // Tested when the delay is over, since another call may have reached the intro in the
    // meantime.
    if (m_curSceneID != SCENE_INTRO) ChangeScene(SCENE_INTRO);
}

// Works as a one-shot: the timer is taken off before anything else, so an early return does not
// bring it back. Whether a patch applies is asked again now, because the scene may have changed
// since the timer was set.
void cSceneManager::CirculationPatchTimer(float) {
    UnscheduleCirculationPatchTimer();
    if (!CheckCirculationPatch(m_curSceneID)) return;
    if (m_pCurScene) {
        // Closes a box already on the scene so that the patch question does not open on top of it.
        if (auto* box = dynamic_cast<cMessageBox*>(m_pCurScene->getChildByTag(kMessageBoxTag))) box->destroyUI();
    }
    cMessageBox::ShowMessageBoxForPopupManager(6, "s6019", "",
                                               CCZqUILayer::CommandCallback(this, &cSceneManager::OnCommandCirculationPatch));
}

void cSceneManager::UnscheduleCirculationPatchTimer() {
    scheduler()->unschedule(engine::Callback<float>(this, &cSceneManager::CirculationPatchTimer));
}

// The box closes for every button, but only yes or ok cuts the connections and goes to the
// reconnect scene. A null command does nothing more.
void cSceneManager::OnCommandCirculationPatch(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    if (auto* box = dynamic_cast<cMessageBox*>(node)) box->destroyUI();
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    std::string button = name;
    if (button == "<btn>yesBtn" || button == "<btn>okBtn") {
        cNet::sharedClass()->CloseAllSocket(true);
        ChangeScene(SCENE_RECONNECT);
    }
}

void cSceneManager::PauseScene() {
    if (m_pCurScene) m_pCurScene->PauseScene();
}

void cSceneManager::ResumeScene() {
    if (m_pCurScene) m_pCurScene->ResumeScene();
}

void cSceneManager::StopScene() {
    if (m_pCurScene) m_pCurScene->StopScene();
}

// Shuts everything down and ends the process. The family manager's send comes before the managers
// are purged, and the scenes are released after that.
void cSceneManager::Exit() {
    engine::Director* director = engine::Director::getInstance();
    if (m_pActionNode) {
        director->getActionManager()->removeAllActionsFromTarget(m_pActionNode);
        m_pActionNode->release();
        m_pActionNode = nullptr;
    }
    cFamilyManager::sharedClass()->sendClientPushMasterVenWarningTime();
    cAsyncThreadManager::purgeSharedClass();
    cPreLoadManager::purgeSharedClass();
    cPopUpManager::purgeSharedClassNull();
    if (m_pSceneRegistry) {
        // Gives back the registry's reference to each scene; deleting the map alone would not
        // release them.
        for (auto& entry : *m_pSceneRegistry) entry.second->release();
        delete m_pSceneRegistry;
        m_pSceneRegistry = nullptr;
    }
    // Both may point to scenes released just above, so they are cleared before the director ends.
    m_pCurScene = nullptr;
    m_pShownScene = nullptr;
    director->end();
    host::exitProcess(0);
}
