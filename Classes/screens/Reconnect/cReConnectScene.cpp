/*
 * Wipes and reloads the client state after a lost connection, either from a scene of its own
 * (StartReConnect) or under a popup on the current scene (StartStayReConnect). Both ways stop the
 * static scheduler, branch off to restartForCirculationPatch when the patch flag is set, copy the
 * values to keep, reset the singletons, write the kept values back, reload stored data and
 * connect. The copy has to be taken before cGlobal::Init, because it is read from the singletons
 * that are about to be reset. EndStayReConnect finishes the second way and looks for the popup
 * with the same scene test that placed it.
 */
#include "cReConnectScene.h"

#include <string>

#include "screens/InGame/CSceneGame.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Patch/cPatchScene.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Social/cSNSManager.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/cAsyncThreadManager.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {

constexpr const char* kLayoutFile = "spr/ReConnect.zqspr";

// What a reconnect keeps of the client state across its wipe.
struct KeptValues {
    // Read with getPID and put back with setQuillstarSChannelID.
    std::string pid;
    std::string facebookName;
    std::string facebookPicture;
    int messageBlocked = 0;
    // Used by the full reconnect, which first replaces it by a substitute; the stay way leaves its
    // scene in place and ignores it.
    int restoreSceneID = 0;
    // This and the next two are put back by StartStayReConnect itself, not by writeBack.
    int seedType = 0;
    int mapKind = 0;
    bool aiPlay = false;

    // Everything is copied into plain values and strings, so the result stays valid while the
    // singletons it came from are reset.
    static KeptValues read() {
        KeptValues kept;
        cSNSManager* sns = cSNSManager::getInstance();
        cGlobal* global = cGlobal::sharedClass();
        kept.pid = sns->getPID();
        kept.facebookName = sns->getFacebookName();
        kept.facebookPicture = sns->getFacebookPictureURL();
        kept.messageBlocked = global->getMessageBlocked();
        kept.restoreSceneID = cSceneManager::sharedClass()->getRestoreSceneID();
        kept.seedType = global->getSelectSeedType();
        kept.mapKind = global->getSelectMapKind(false);
        kept.aiPlay = global->getAiPlayFlag();
        return kept;
    }
    // The listener's common-log element lives outside the wiped state and needs no copy.
    void writeBack(bool withFacebook) const {
        // The channel id goes back in either case; the Facebook name, the picture and the
        // message-block value go back together when the caller passes true.
        cSNSManager* sns = cSNSManager::getInstance();
        sns->setQuillstarSChannelID(pid);
        if (withFacebook) {
            sns->setFacebookName(facebookName);
            sns->setFacebookPictureURL(facebookPicture);
            cGlobal::sharedClass()->setMessageBlocked(messageBlocked);
        }
    }
};

// Makes a new looping sprite on each call for the caller to attach. Returns null when the sprite
// can't be created, and the callers then go on without an animation.
CCZqSprite* playingAnimation() {
    CCZqSprite* ani = CCZqSprite::spriteMultiSceneWithFile(kLayoutFile, "ReConnectAni", false);
    if (!ani) return nullptr;
    ani->aniSetPlayLoop(true);
    ani->playAnimation();
    return ani;
}

// The global pointer is tested first, so this answers false while no script system exists.
bool scriptLayerRunning() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void reloadStoredData() {
    // A collection scene that is not built yet gives a null cast and is skipped. This helper has
    // to run after the Init calls, as cBuffSystemManager::Init would otherwise follow the load it
    // is meant to precede.
    if (auto* collection = dynamic_cast<cCollectionScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_COLLECTION)))
        collection->load();
    cBuffSystemManager::sharedClass()->LoadBuffInfo();
}

}  // namespace

engine::Scene* cReConnectScene::scene() { return createScene<cReConnectScene>(SCENE_RECONNECT); }

// A failed init is deleted directly because the object is not in the autorelease pool yet. On
// success the caller must add or retain the result, or the pool releases it.
cReConnectScene* cReConnectScene::node() {
    auto* layer = new cReConnectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Returns true even without the layout, so the scene still starts and OnStartScene can still
// schedule the reconnect.
bool cReConnectScene::OnInit() {
    m_pUILayer = nullptr;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kLayoutFile, "ReConnect");
    if (!layer) return true;
    // OnStartScene finds the layer again by this tag, not through m_pUILayer.
    layer->setTag(tagRECONNECT_UILAYER);
    addChild(layer);
    m_pUILayer = layer;
    uilayout::setLabel(layer, "<text>Desc", uitext::text("s1539"));
    return true;
}

void cReConnectScene::OnStartScene() {
    if (auto* layer = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagRECONNECT_UILAYER))) {
        if (engine::Node* holder = layer->getControl("<layer>Ani")) {
            // Entering the scene again would otherwise stack a second animation under the same
            // tag.
            holder->removeChildByTag(tagRECONNECT_UILAYER_Node_CCZqSprite_Reconnect_Ani);
            if (CCZqSprite* ani = playingAnimation())
                holder->addChild(ani, 0, tagRECONNECT_UILAYER_Node_CCZqSprite_Reconnect_Ani);
        }
        // The texts are chosen on every start, since the flag may have changed after OnInit set
        // the default: s6020 and s6021 with a patch announced, s1539 and s3953 without.
        const bool patch = cGlobal::sharedClass()->getIsServerCirculationPatch();
        uilayout::setLabel(layer, "<text>Desc", uitext::text(patch ? "s6020" : "s1539"));
        uilayout::setLabel(layer, "<text>info", uitext::text(patch ? "s6021" : "s3953"));
    }
    // Missing controls never stop the reconnect itself.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                       engine::CallFuncN::create(this, &cReConnectScene::startReConnectAction),
                                       nullptr));
}

// Adapts the node callback of the delayed action to StartReConnect, which takes no argument.
void cReConnectScene::startReConnectAction(engine::Node*) { StartReConnect(); }

SCENE cReConnectScene::ReplaceRestoreSceneID(SCENE lost) {
    switch (lost) {
        case SCENE_ROOM: return SCENE_MATCH;
        // A game lost while a script layer runs goes to the lobby. The answer depends on the
        // script still being open, so ask before CloseScript.
        case SCENE_INGAME: return scriptLayerRunning() ? SCENE_LOBBY : SCENE_INGAME;
        case SCENE_CUBE: return SCENE_LOBBY;
        default: return lost;
    }
}

// Takes no KeptValues, so the player's choices are not carried over, and of the client state
// managers it resets cGlobal alone before going to the intro.
void cReConnectScene::restartForCirculationPatch() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->UnscheduleCirculationPatchTimer();
    if (auto* patch = dynamic_cast<cPatchScene*>(scenes->GetSceneBase(SCENE_PATCH))) patch->setFirstConnect(true);
    cStaticScheduler::sharedClass()->Stop();
    cNet* net = cNet::sharedClass();
    net->closeMasterServerSocket();
    net->closeGameServerSocket();
    cGlobal* global = cGlobal::sharedClass();
    global->Init();
    // Cleared so that the next lost connection takes the normal way instead of restarting again.
    global->setIsServerCirculationPatch(false);
    scenes->ChangeScene(SCENE_INTRO);
}

void cReConnectScene::StartReConnect() {
    KaroQuillstarSManager::sharedClass()->clearQVXChannelConnectOptionMap();
    cStaticScheduler::sharedClass()->Stop();
    cStringTable::sharedClass()->load("Data/ADD_ALL_EX");
    cGlobal* global = cGlobal::sharedClass();
    // Tested before anything is copied or wiped, because the restart does its own, smaller reset.
    if (global->getIsServerCirculationPatch()) {
        restartForCirculationPatch();
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    KeptValues kept = KeptValues::read();
    // Decided before the wipe and before CloseScript below. Lost in SCENE_ROOM, for example, the
    // kept id becomes SCENE_MATCH, and that value is what RestoreScene and setRestoreSceneID
    // receive.
    kept.restoreSceneID = ReplaceRestoreSceneID(static_cast<SCENE>(kept.restoreSceneID));

    global->Init();
    cDataFileManager::sharedClass()->clearData();
    if (cInventory* inventory = global->getInventory()) inventory->Init();
    cAsyncThreadManager::sharedClass()->CancelThreadData();
    cItemBuffManager::sharedClass()->Init();
    cJewelManager::sharedClass()->Init();
    cMissionManager::sharedClass()->Init(1);
    cAlbumManager::sharedClass()->Init();
    cLuckyMileageSystem::sharedClass()->Init();
    cEventStoreData::sharedClass()->Init();
    cNewPieceShop::sharedClass()->Init();
    cWorldTourDataManager::sharedClass()->Init();
    cBuffSystemManager::sharedClass()->Init();
    cLuckyItemManager::sharedClass()->Init();
    cUtil::UpdateClientPush();
    ZqFileUtils::RemoveAllSearchPaths();

    scenes->RestoreScene(static_cast<SCENE>(kept.restoreSceneID));

    kept.writeBack(true);
    // Stores the substitute, not the scene that was lost, so a later return doesn't lead back into
    // a room or cube.
    scenes->setRestoreSceneID(kept.restoreSceneID);

    reloadStoredData();
    CScriptMgr::sharedClass()->CloseScript(true);
    cTutorialManager::sharedClass()->endTutorial();
    // Connecting comes last, so the wipe, the write-back and the reload are complete before the
    // connection is started.
    cNet::sharedClass()->connectToMaster();
}

void cReConnectScene::StartStayReConnect() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* current = scenes->getCurScene();
    // Without the popup the reconnect still runs, just with nothing shown over the scene.
    if (CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kLayoutFile, "ReConnect", false)) {
        popup->setKeepOpen(true);
        uilayout::setLabel(popup, "<text>Desc", uitext::text("s1539"));
        if (CCZqSprite* ani = playingAnimation()) popup->addChild(ani);
        auto* game = dynamic_cast<CSceneGame*>(current);
        // A running game holds the popup itself under kReconnectGameBits; other scenes get it
        // through cPopUpManager. In the game an earlier popup is removed first, so repeated losses
        // leave one.
        if (game && scenes->getCurSceneID() == SCENE_INGAME) {
            game->removeChildByFrontBitTag(cSceneManager::kReconnectGameBits);
            game->addChildWithZorderTag(popup, cSceneManager::kReconnectGameBits, 0);
        } else {
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cSceneManager::kReconnectPopupTag,
                                                                      cSceneManager::kReconnectPopupZOrder, false);
        }
    }
    // Called before the patch branch, so the scene gets its notice on both paths, and before
    // KeptValues::read, so values it changes here are the ones copied.
    if (current) current->ReconnectBeforeProcess();
    cGlobal* global = cGlobal::sharedClass();
    cStaticScheduler::sharedClass()->Stop();
    global->UnscheduleCubeEndStateTimer();
    if (global->getIsServerCirculationPatch()) {
        restartForCirculationPatch();
        return;
    }
    KeptValues kept = KeptValues::read();

    global->Init();
    cDataFileManager::sharedClass()->clearData();
    // Can be closed this early because no substitute scene has to be chosen from the script state
    // here.
    CScriptMgr::sharedClass()->CloseScript(true);
    cTutorialManager::sharedClass()->endTutorial();
    if (cInventory* inventory = global->getInventory()) inventory->Init();
    global->LoadRgnInfo();
    cAsyncThreadManager::sharedClass()->CancelThreadData();
    cItemBuffManager::sharedClass()->Init();
    cJewelManager::sharedClass()->Init();
    cWorldTourDataManager::sharedClass()->Init();
    cAlbumManager::sharedClass()->Init();
    cLuckyMileageSystem::sharedClass()->Init();
    cBuffSystemManager::sharedClass()->Init();
    cNewPieceShop::sharedClass()->Init();
    cLuckyItemManager::sharedClass()->Init();
    // The family entrance keeps its state on screen.
    if (scenes->getCurSceneID() != SCENE_FAMILY_ENTER) cFamilyManager::sharedClass()->init();
    cUtil::UpdateClientPush();
    ZqFileUtils::RemoveAllSearchPaths();

    // Here the Facebook values go back just while Facebook is connected; the full reconnect passes
    // true outright.
    kept.writeBack(cSNSManager::getInstance()->getIsFacebookConnected());
    // The current scene goes on with these choices, so they must be set again after cGlobal::Init.
    // The full reconnect leaves them reset.
    global->setSelectSeedType(kept.seedType);
    global->setSelectMapKind(kept.mapKind);
    global->setAiPlayFlag(kept.aiPlay);

    reloadStoredData();
    cNet::sharedClass()->connectToMaster();
}

// The scene is told first, while the popup still covers it, and the popup goes afterwards. The
// test that picks the holder must stay equal to the one in StartStayReConnect, or the popup is
// searched for in the wrong place.
void cReConnectScene::EndStayReConnect() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* current = scenes->getCurScene();
    if (current) current->ReconnectAfterProcess();
    auto* game = dynamic_cast<CSceneGame*>(current);
    if (game && scenes->getCurSceneID() == SCENE_INGAME)
        game->removeChildByFrontBitTag(cSceneManager::kReconnectGameBits);
    else
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kReconnectPopupTag);
}
