/*
 * Keeps one engine scene per id in a retained registry and moves the game from one to another. A
 * request goes through ChangeScene, at once or as a deferred action, to _processChangeScene, which
 * parks it while a transition runs, lets checkReplaceSceneID swap the id, starts the slide, then
 * ends the old layer and starts the next. The current layer, the current id and the shown scene
 * are separate members, set at different steps of that path. Requests made through
 * ChangeSceneForScript may end there as popups or messages. A scene must be registered before it
 * can be entered.
 */
#include "cSceneManager.h"

#include "screens/InGame/CSceneGame.h"
#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/JniCalls.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Family/cFamilyEnterScene.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Intro/cIntroScene.h"
#include "screens/League/cChampionLeagueScene.h"
#include "screens/League/cJackpotLeagueScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/League/cTreasurePvpDefendLobby.h"
#include "screens/League/cTreasureSelectScene.h"
#include "screens/SinglePlay/cAiMatchScene.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Loading/cInGameLoadingScene.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/Login/cCharCreateScene.h"
#include "screens/Guide/cGuideScene.h"
#include "screens/Login/cLoginScene.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/cPatchScene.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "screens/Reconnect/cRestartScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/WorldTour/cWorldTourScene.h"
#include "cFabledSlideTransition.h"
#include "cSceneBase.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// Stays null until sharedClass is first called, and is null again after a purge; peekSharedClass
// reads it without creating anything.
cSceneManager* s_instance = nullptr;

constexpr const char* kHookScript = "luaMain.lua";

bool isOneOf(SCENE id, std::initializer_list<int> ids) {
    for (int v : ids)
        if (static_cast<int>(id) == v) return true;
    return false;
}

cSceneBase* layerOf(engine::Scene* scene) {
    // Gives null for a null scene, for one with no child under the layer tag and for a child that
    // is not a cSceneBase, so callers test a single result.
    return scene ? dynamic_cast<cSceneBase*>(scene->getChildByTag(cSceneBase::kLayerTag)) : nullptr;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// The edition's play-while-patching mode; without an edition state object there is no patch
// run to play through, and the network check is not made.
bool networkCheckApplies() {
    KaroPatchManager* patch = KaroPatchManager::getInstance();
    auto* vestan = patch ? dynamic_cast<KaroPatchManager_Vestan*>(patch->getState()) : nullptr;
    return vestan && vestan->getPatchMode() == PATCH_MODE_NONE;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Singleton and registry

cSceneManager* cSceneManager::sharedClass() {
    if (!s_instance) s_instance = new cSceneManager;
    return s_instance;
}

cSceneManager* cSceneManager::peekSharedClass() { return s_instance; }

void cSceneManager::purgeSharedClass() {
    cSceneManager* instance = s_instance;
    // Cleared before the release, so a peek made while the destructor runs gets null and not the
    // instance being destroyed.
    s_instance = nullptr;
    if (instance) instance->release();
}

void cSceneManager::purgeSharedClassNull() { purgeSharedClass(); }

cSceneManager::cSceneManager() : m_pSceneRegistry(new SceneRegistry) {}

cSceneManager::~cSceneManager() {
    // The director is peeked at, so tearing down the manager also works when there is none. Where
    // it exists, the scheduled callbacks and the deferred action must go first, since both hold
    // this object's address.
    if (engine::Director* director = engine::Director::peekInstance()) {
        director->getScheduler()->unscheduleAllForTarget(this);
        if (m_pActionNode) director->getActionManager()->removeAllActionsFromTarget(m_pActionNode);
    }
    if (m_pActionNode) m_pActionNode->release();
    if (m_pSceneRegistry) {
        // Gives back the reference that _InsertScene took for each entry.
        for (auto& entry : *m_pSceneRegistry) entry.second->release();
        delete m_pSceneRegistry;
    }
}

void cSceneManager::Init() {
    _InitScene();
    _InsertScene(SCENE_RESTART, cRestartScene::scene());
    // The lambda captures nothing and looks the manager up on each status change, so it does not
    // hold on to one particular instance.
    ReplayKitWrapper::sharedClass()->setUpdateStatusFunction(
        [](int state) { cSceneManager::sharedClass()->updateRecordStatus(state); });
}

void cSceneManager::_InitScene() {
    _InsertScene(SCENE_INTRO, cIntroScene::scene());
    _InsertScene(SCENE_PATCH, cPatchScene::scene());
    _InsertScene(SCENE_RECONNECT, cReConnectScene::scene());
    _InsertScene(SCENE_INGAME, CSceneGame::scene());
    // On a repeated call the old node's actions are dropped first, and with them a deferred scene
    // change that has not run.
    if (m_pActionNode) {
        engine::Director::getInstance()->getActionManager()->removeAllActionsFromTarget(m_pActionNode);
        m_pActionNode->release();
    }
    m_pActionNode = engine::Node::create();
    // The node is not put into any scene, so this reference is what keeps it alive as the target
    // of deferred changes.
    if (m_pActionNode) m_pActionNode->retain();
}

void cSceneManager::_InsertScene(SCENE id, engine::Scene* scene) {
    if (!scene || !m_pSceneRegistry) return;
    // A registered id keeps its scene; the new one is not kept.
    if (m_pSceneRegistry->count(id)) return;
    // The registry owns one reference per scene, given back in _RemoveScene or the destructor. To
    // put a new scene under a used id, the old one has to be removed first.
    scene->retain();
    (*m_pSceneRegistry)[id] = scene;
}

// Registers a layer made elsewhere. If it already sits in a scene as that scene's tagged layer,
// the scene is used as it is; otherwise the layer is wrapped in a new one.
void cSceneManager::AddScene(cSceneBase* layer) {
    if (!layer) return;
    SCENE id = layer->getSceneID();
    auto* own = dynamic_cast<engine::Scene*>(layer->getParent());
    if (own && layerOf(own) == layer) {
        _InsertScene(id, own);
        return;
    }
    _InsertScene(id, cSceneBase::wrapInScene(layer, id));
}

void cSceneManager::_RemoveScene(SCENE id) {
    if (!m_pSceneRegistry) return;
    auto it = m_pSceneRegistry->find(id);
    if (it == m_pSceneRegistry->end()) return;
    engine::Scene* scene = it->second;
    if (cSceneBase* layer = layerOf(scene)) {
        // The current layer gets its EndScene while it is still whole. Clearing m_pCurScene then
        // keeps the next change from ending it a second time or using a stale pointer.
        if (layer == m_pCurScene) {
            layer->EndScene(SCENE_NONE);
            m_pCurScene = nullptr;
        }
        // The in-game data registry's pointer to this layer is cleared with that registry.
    }
    // This pointer is compared and used later without a lookup, so it must not outlive the scene.
    if (scene == m_pShownScene) m_pShownScene = nullptr;
    // The entry goes before the children are cleaned up, so a lookup made during their cleanup no
    // longer finds this scene.
    m_pSceneRegistry->erase(it);
    scene->removeAllChildrenWithCleanup(true);
    scene->release();
}

// With start false this is a plain lookup that gives null for an unregistered id. With start true
// the layer also becomes current and is started, without the hooks, transition and popup handling
// of _processChangeScene.
engine::Scene* cSceneManager::GetScene(SCENE id, bool start) {
    if (!m_pSceneRegistry) return nullptr;
    auto it = m_pSceneRegistry->find(id);
    if (it == m_pSceneRegistry->end()) return nullptr;
    if (start) {
        if (cSceneBase* layer = layerOf(it->second)) {
            setCurScene(layer);
            // The first scene of a launch becomes current without a change, so its id is set here.
            setCurSceneID(id);
            layer->StartScene();
        }
    }
    return it->second;
}

cSceneBase* cSceneManager::GetSceneBase(SCENE id) const {
    if (!m_pSceneRegistry) return nullptr;
    auto it = m_pSceneRegistry->find(id);
    return it == m_pSceneRegistry->end() ? nullptr : layerOf(it->second);
}

void cSceneManager::setCurScene(cSceneBase* layer) {
    if (layer == m_pCurScene) return;
    m_pCurScene = layer;
    SCENE id = layer ? layer->getSceneID() : SCENE_NONE;
    // For the ids listed here the remembered map kind survives. Entering any other scene resets it
    // to -1 unless a room move is under way, and checkReplaceSceneID then finds a mismatch with a
    // room's own map kind.
    if (isOneOf(id, {8, 9, 10, 11, 21, 33})) {
        CCZqSprite::setImageRetainMode(0);
    } else {
        CCZqSprite::setImageRetainMode(2);
        cGlobal* global = cGlobal::sharedClass();
        // The next room entry builds the game scene anew.
        if (!global->getIsRoomMove()) m_nMapKind = -1;
    }
}

// Rebuilds the main set of scenes from scratch. Removal has to come first, since _InsertScene
// keeps a scene that is already registered. If the current layer is among those removed,
// _RemoveScene has ended it and m_pCurScene is null afterwards.
void cSceneManager::RestoreScene(SCENE from) {
    // The loop runs over the numeric range of the enum, so this depends on the order of its
    // values; ids with no registered scene are passed over. The game scene is spared when the call
    // comes from it.
    for (int id = SCENE_LOGIN; id <= SCENE_JACKPOT_LEAGUE; ++id) {
        if (id == SCENE_INGAME && from == SCENE_INGAME) continue;
        _RemoveScene(static_cast<SCENE>(id));
    }
    _InsertScene(SCENE_LOGIN, cLoginScene::scene());
    _InsertScene(SCENE_LOBBY, cLobbyScene::scene());
    _InsertScene(SCENE_CHARCREATE, cCharCreateScene::scene());
    _InsertScene(SCENE_CLASS_SELECT, cClassSelectScene::scene());
    _InsertScene(SCENE_MATCH, cMatchScene::scene());
    _InsertScene(SCENE_ROOM, cRoomScene::scene());
    _InsertScene(SCENE_INGAMELOADING, cInGameLoadingScene::scene());
    // The spared game scene is still registered, so building another would just produce one that
    // _InsertScene does not keep.
    if (from != SCENE_INGAME) _InsertScene(SCENE_INGAME, CSceneGame::scene());
    _InsertScene(SCENE_INVENTORY, cCharacterCardScene::scene());
    _InsertScene(SCENE_INVENTORYDICE, cDiceScene::scene());
    _InsertScene(SCENE_AIMATCH, cAiMatchScene::scene());
    _InsertScene(SCENE_LUCKYITEM, cLuckyItemInvenScene::scene());
    _InsertScene(SCENE_CUBE, cCubeScene::scene());
    _InsertScene(SCENE_CHAMPION_LEAGUE, cChampionLeagueScene::scene());
    _InsertScene(SCENE_TREASURE_SELECT, cTreasureSelectScene::scene());
    _InsertScene(SCENE_TREASUREPVPATTACK, cTreasurePvpAttackLobby::scene());
    _InsertScene(SCENE_TREASUREPVPDEFEND, cTreasurePvpDefendLobby::scene());
    _InsertScene(SCENE_TREASURE_INGAME, cTreasureInGameScene::scene());
    _InsertScene(SCENE_COLLECTION, cCollectionScene::scene());
    _InsertScene(SCENE_GUIDE, cGuideScene::scene());
    _InsertScene(SCENE_WORLD_TOUR, cWorldTourScene::scene());
    _InsertScene(SCENE_FAMILY_ENTER, cFamilyEnterScene::scene());
    _InsertScene(SCENE_FAMILY_HOME, cFamilyHomeScene::scene());
    _InsertScene(SCENE_DECK, cDeckScene::scene());
    _InsertScene(SCENE_JACKPOT_LEAGUE, cJackpotLeagueScene::scene());
}

// ---------------------------------------------------------------------------------------------
// Changing scenes

bool cSceneManager::isTransitionRunning() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && running->isTransition();
}

void cSceneManager::callSceneHook(const char* hook, SCENE from, SCENE requested) {
    // Hooks reach only the hook script, by its bare name under the script folder.
    if (!CLua::hasSharedClass()) return;
    const CCLuaValue previous = CCLuaValue::intValue(static_cast<int>(from));
    // This is the id the caller asked for, which can differ from the scene entered after
    // checkReplaceSceneID.
    const CCLuaValue asked = CCLuaValue::intValue(static_cast<int>(requested));
    CLua::sharedClass()->callLuaFuncByFile(kHookScript, hook, &previous, &asked, nullptr);
}

void cSceneManager::ChangeScene(SCENE id, const std::function<void()>& callback) {
    // The indicator goes up with the request and is taken down in _processChangeScene once no
    // transition is running, so it stays up while a request is deferred or parked.
    BuildIndicator(true);
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // A newer request replaces a deferred one that has not run yet.
    if (m_pActionNode) actions->removeAllActionsByTag(kChangeSceneActionTag, m_pActionNode);
    if (m_bUseDelayChangeScene && m_pActionNode) {
        // The action runs after this call has returned, when the caller's function object may be
        // gone, so the lambda carries its own copy.
        std::function<void()> copy = callback;
        engine::CallFunc* deferred = engine::CallFunc::create([this, id, copy]() { _processChangeScene(id, copy); });
        deferred->setTag(kChangeSceneActionTag);
        actions->addAction(deferred, m_pActionNode, false);
        return;
    }
    _processChangeScene(id, callback);
}

void cSceneManager::clearScheduleChangeScene() {
    m_scheduleChangeSceneInfo.clear();
    scheduler()->unschedule(engine::Callback<float>(this, &cSceneManager::scheduleChangeScene));
}

void cSceneManager::scheduleChangeScene(float) {
    // Runs every frame while a request is parked and waits for the transition to end.
    if (isTransitionRunning()) return;
    if (m_scheduleChangeSceneInfo.id != SCENE_NONE) {
        // The copy is needed because _processChangeScene starts by clearing the parked record.
        // Passing the member's callback by reference would have it emptied before use.
        ScheduleChangeSceneInfo parked = m_scheduleChangeSceneInfo;
        ChangeScene(parked.id, parked.callback);
    }
    // With delayed changes on, ChangeScene has just queued an action and _processChangeScene has
    // not run yet, so the polling is stopped here.
    clearScheduleChangeScene();
}

void cSceneManager::_processChangeScene(SCENE id, const std::function<void()>& callback) {
    // A newer request replaces a parked one, so at most one waits at a time.
    clearScheduleChangeScene();
    if (isTransitionRunning()) {
        m_scheduleChangeSceneInfo.id = id;
        m_scheduleChangeSceneInfo.callback = callback;
        scheduler()->schedule(engine::Callback<float>(this, &cSceneManager::scheduleChangeScene), 0, false);
        return;
    }
    BuildIndicator(false);
    // Both ids are saved because m_curSceneID and id change further down, while every hook of one
    // change must receive the same pair.
    const SCENE hookFrom = m_curSceneID;
    const SCENE hookAsked = id;
    callSceneHook("BeginChangeScene", hookFrom, hookAsked);
    // The mission screen is a popup over the current scene. Nothing is ended or started, the
    // callback is not called, and of the hooks just BeginChangeScene has run.
    if (id == SCENE_MISSION) {
        cMissionManager::sharedClass()->showPopup(-1);
        return;
    }
    if (networkCheckApplies() && !CheckNetworkScoket(id)) {
        cNet::sharedClass()->ShowMessageBoxDisconnect(1, 0, "", "");
        return;
    }
    id = checkReplaceSceneID(id);
    // Looked up after the replacement, which may have built a new game scene. An id without a
    // registered layer stops here, before the transition and before the old layer is ended.
    cSceneBase* next = layerOf(GetScene(id, false));
    if (!next) return;

    BluetoothInterface::getInstance()->closePopups();
    cBuffSystemManager::sharedClass()->CheckBuffState();
    HideKeyboard();
    // Read after checkReplaceSceneID for the same reason: if that removed the current game scene,
    // the layer has already been ended and this is null, which skips the ending block.
    cSceneBase* old = m_pCurScene;
    TransitionReplaceScene(id, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->endPopup();
    if (old) {
        m_bVisibleServerNotice = false;
        callSceneHook("BeginEndScene", hookFrom, hookAsked);
        // The old layer is told the scene really entered, while the hooks around it get the
        // requested one.
        old->EndScene(id);
        callSceneHook("FinishEndScene", hookFrom, hookAsked);
    }
    // The engine's soft keyboard closes, and the Java side's extra edit field with it.
    HideKeyboard();
    JRemoveKeyboardExtraEditUI();
    // The layer and the id are both set before StartScene, so code run from it already sees the
    // new scene as current. setCurScene does not set the id itself.
    setCurScene(next);
    m_curSceneID = id;
    callSceneHook("BeginStartScene", hookFrom, hookAsked);
    next->StartScene();
    callSceneHook("FinishStartScene", hookFrom, hookAsked);
    m_bVisibleServerNotice = true;
    popups->startPopup();
    cGlobal* global = cGlobal::sharedClass();
    // The goto state set by ChangeSceneForScript can be read during EndScene and StartScene; it is
    // back at 0 by the time the callback runs.
    global->setGotoState(0);
    if (global->getFriendInvite())
        CheckFriendInviteResponse(static_cast<int>(global->getFriendInviteType()));
    else
        BuildFriendInvite(true, 0);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cGotoShopPopUp);
    popups->checkSafetyComposeRemainList();
    cBuffSystemManager::sharedClass()->CheckBuffDirectInfo();
    // Runs with the new scene started and the popups resumed. The early returns above leave it
    // uncalled.
    if (callback) callback();
    callSceneHook("FinishChangeScene", hookFrom, hookAsked);
}

// Turns the requested id into the one to enter. A room request may become a league scene by seed
// type, then the loading scene if the game scene has to be rebuilt or the seed is SEED_EASY, and
// the patch check has the last word.
SCENE cSceneManager::checkReplaceSceneID(SCENE id) {
    cGlobal* global = cGlobal::sharedClass();
    SCENE result = id;
    if (id == SCENE_ROOM) {
        int seed = global->getSelectSeedType();
        if (seed == SEED_CHAMPION)
            result = SCENE_CHAMPION_LEAGUE;
        else if (seed == SEED_PK_VIP || seed == SEED_PK_VVIP)
            result = SCENE_JACKPOT_LEAGUE;
        ROOMINFO* room = global->getRoomInfo();
        int roomMapKind = room ? static_cast<int>(room->mapKind) : -1;
        // The game scene is rebuilt when the room's map kind differs from the remembered one. With
        // -1 remembered and a room of kind 3, a new scene is made and the loading scene is
        // entered; once setMapkindFromRoominfo has stored 3, a room request passes without a
        // rebuild for as long as the 3 is kept.
        if (!m_bInGameLoading && !global->getIsRoomMove() && m_nMapKind != roomMapKind) {
            m_bInGameLoading = true;
            // Coming from the game itself, the room or league scene is entered directly, though
            // the game scene is still replaced.
            if (m_curSceneID != SCENE_INGAME) result = SCENE_INGAMELOADING;
            // Removed before the insert, because a registered id would keep its old scene.
            _RemoveScene(SCENE_INGAME);
            _InsertScene(SCENE_INGAME, CSceneGame::scene());
        }
        if (seed == SEED_EASY)
            result = SCENE_INGAMELOADING;
        else
            m_bInGameLoading = false;
    } else {
        m_bInGameLoading = false;
    }
    // Tested on the final id, so a replacement made above decides whether the scene is exempt. The
    // sockets are closed before the reconnect scene is entered.
    if (CheckCirculationPatch(result)) {
        cNet::sharedClass()->CloseAllSocket(true);
        return SCENE_RECONNECT;
    }
    return result;
}

// True when the server's patch flag should divert a change to the reconnect scene. A script layer,
// a missing script system or a card compose selection holds it off, and the listed ids are exempt.
bool cSceneManager::CheckCirculationPatch(SCENE id) const {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getIsServerCirculationPatch()) return false;
    if (!g_pScriptSystem || g_pScriptSystem->IsScriptLayer()) return false;
    if (global->getIsCardComposeSelected()) return false;
    return !isOneOf(id, {1, 2, 3, 5, 11, 35});
}

bool cSceneManager::CheckNetworkScoket(SCENE id) const {
    // These scenes can be entered without a connection; for the rest one of the two sockets is
    // enough.
    if (isOneOf(id, {1, 2, 3, 35, 36})) return true;
    cNet* net = cNet::sharedClass();
    return net->checkMasterScoket() || net->checkServerScoket();
}

void cSceneManager::TransitionReplaceScene(SCENE id, engine::RenderTexture* snapshot) {
    engine::Scene* target = GetScene(id, false);
    // Asking for the scene already shown starts no slide, yet _processChangeScene still ends and
    // starts its layer.
    if (target && target == m_pShownScene) return;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (running && running->isTransition()) {
        // An interrupted transition lets go of its scenes before the target is shown.
        running->removeAllChildrenWithCleanup(true);
        running->stopAllActions();
        if (!target || !target->isRunning()) {
            FinishTransitionReplaceScene(id);
        } else {
            m_pendingTransitionTarget = id;
            scheduler()->schedule(engine::Callback<float>(this, &cSceneManager::UpdateTransitionReplaceScene), 0,
                                  false);
        }
    } else if (target) {
        if (cFabledSlideTransition* transition =
                cFabledSlideTransition::create(kTransitionDuration, target, 0, snapshot)) {
            m_bIsSceneTransition = true;
            // The director has nothing to replace at the first scene of a launch, so the
            // transition is then run as its starting scene.
            if (running)
                director->replaceScene(transition);
            else
                director->runWithScene(transition);
        }
    }
    // Set last, because FinishTransitionReplaceScene, when called directly above, still needs the
    // previous scene here to close it.
    m_pShownScene = target;
}

void cSceneManager::UpdateTransitionReplaceScene(float) {
    engine::Scene* target = GetScene(m_pendingTransitionTarget, false);
    // The target may have been removed from the registry during the wait; the polling then ends
    // without showing anything.
    if (!target) {
        m_pendingTransitionTarget = SCENE_NONE;
        scheduler()->unschedule(engine::Callback<float>(this, &cSceneManager::UpdateTransitionReplaceScene));
        return;
    }
    if (target->isRunning()) return;
    SCENE id = m_pendingTransitionTarget;
    m_pendingTransitionTarget = SCENE_NONE;
    scheduler()->unschedule(engine::Callback<float>(this, &cSceneManager::UpdateTransitionReplaceScene));
    FinishTransitionReplaceScene(id);
}

void cSceneManager::FinishTransitionReplaceScene(SCENE id) {
    engine::Scene* target = GetScene(id, false);
    if (!target || target == m_pShownScene) return;
    // The scene shown until now is exited and cleaned up before the target enters, so the two are
    // not active together. One that is no longer running is left alone.
    if (m_pShownScene && m_pShownScene->isRunning()) {
        m_pShownScene->onExit();
        m_pShownScene->cleanup();
    }
    target->onEnter();
    target->onEnterTransitionDidFinish();
    engine::Director::getInstance()->replaceScene(target);
}

void cSceneManager::setMapkindFromRoominfo() {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // This is the value checkReplaceSceneID compares with the room; -1 stands for no room.
    m_nMapKind = room ? static_cast<int>(room->mapKind) : -1;
}

bool cSceneManager::GotoIngameTutorial(int tutorialId) {
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    const TUTORIAL_REWARD_INFO* info = items ? items->GetTutorialInfo(tutorialId) : nullptr;
    auto* game = dynamic_cast<CSceneGame*>(GetSceneBase(SCENE_INGAME));
    // Both lookups are checked before any state is touched, so a false result leaves the script
    // flag and the tutorial kind unchanged.
    if (!info || !game) return false;
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    // Set on the registered game layer before the change, which may run at once. Asking for the
    // loading scene and not the room also matters: a room request could rebuild the game scene and
    // lose this value.
    game->setTutorialKind(tutorialId);
    // The tutorial record's map kind is not among the fields this build reads; the room keeps
    // the map kind it has.
    ChangeScene(SCENE_INGAMELOADING);
    return true;
}

bool cSceneManager::checkUseMargin() const {
    // A logical area that does not start at 0,0 means there is a margin at the left or at the
    // bottom.
    engine::Rect logical = engine::Director::getInstance()->getLogicalRect(1);
    return logical.origin.x != 0 || logical.origin.y != 0;
}

// Sorts out requests that do not lead to a scene change before calling ChangeScene. The two
// numbers are the main and sub tab for the shop; for other scenes first serves as the goto state.
// Requests settled here by a popup or a message do not call the callback.
void cSceneManager::ChangeSceneForScript(SCENE id, int first, int second, const std::function<void()>& callback) {
    if (id == SCENE_NONE) return;
    if (id == SCENE_MISSION) {
        cMissionManager::sharedClass()->showPopup(301);
        return;
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Asking for the scene already open closes the popups lying over it. The mission shop is
    // exempt, since it opens as a popup itself.
    if (id != SCENE_SHOP_FOR_MISSION && id == m_curSceneID && popups->getSceneTypePopupCount() > 0) {
        popups->instantPopupCloseByTag(popups->getTagTopScenePopup(), true);
        popups->removeAllInstantPopup();
    }
    cSceneBase* current = m_pCurScene;
    // Membership decides which family scene is refused: a member cannot go to the entry scene, a
    // non-member cannot go to the home scene. Either way the shop ids open a popup on the current
    // layer, and do nothing when there is none.
    if (cFamilyManager::sharedClass()->isFamilyMember()) {
        if (id == SCENE_FAMILY_ENTER) {
            cMessageBox::ShowMessageBox(6, "v67_1002", "");
            return;
        }
        if (id == SCENE_SHOP || id == SCENE_SHOP_FOR_MISSION) {
            if (current) current->showItemShopPopup(first, second);
            return;
        }
    } else {
        if (id == SCENE_SHOP_FOR_MISSION) {
            // Main tab 5 of the mission shop is refused to non-members with the same message as
            // the family home.
            if (first == 5)
                cMessageBox::ShowMessageBox(6, "v67_1001", "");
            else if (current)
                current->showItemShopPopup(first, second);
            return;
        }
        if (id == SCENE_FAMILY_HOME) {
            cMessageBox::ShowMessageBox(6, "v67_1001", "");
            return;
        }
        if (id == SCENE_SHOP) {
            if (current) current->showItemShopPopup(first, second);
            return;
        }
    }
    cGlobal* global = cGlobal::sharedClass();
    if (id == SCENE_LOBBY && first == 1) {
        // The mail box's gift tab is not built: the request is logged.
        engine::log("cSceneManager: the mail box on its gift tab is not built here");
    }
    // Already in the lobby, so no change is made. Open mission and shop popups get their own back
    // command, as if that button had been pressed; if neither is open, the buff information is
    // checked, as it would be after a real change.
    if (id == SCENE_LOBBY && m_curSceneID == SCENE_LOBBY) {
        bool shown = false;
        if (auto* mission = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(572))) {
            mission->onCommand(mission, "<btn>lobbyBack");
            shown = true;
        }
        if (auto* shop = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagItemShopPopup))) {
            shop->onCommand(shop, "<btn>lobbyBack");
            shown = true;
        }
        if (!shown) cBuffSystemManager::sharedClass()->CheckBuffDirectInfo();
        return;
    }
    // The treasure lobby's level and deck checks and the world tour's event check come with
    // those screens; both go straight to the change, without the goto state.
    if (id != SCENE_TREASUREPVPDEFEND && id != SCENE_WORLD_TOUR) {
        // Written before ChangeScene, which may run the whole change before it returns and resets
        // the goto state near its end.
        global->setGotoState(first);
        global->setDiceInvenGotoState(0);
    }
    ChangeScene(id, callback);
}
