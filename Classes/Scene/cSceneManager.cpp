/*
 * Holds the built scenes by id, switches between them, hands received messages to them and shows
 * the wait indicators. The map keeps one retain per scene, taken in AddScene and given back on
 * replacement, in RestoreScene or in the destructor. The current scene is stored only as an id and
 * looked up in the map each time, so getCurScene() is null while that id has no built scene.
 * Popups and indicators go through the shared popup manager, except the tagged indicator, which
 * hangs on the scene itself.
 */
#include "Scene/cSceneManager.h"

#include "Platform/BluetoothInterface.h"

#include "Net/Client/cNet.h"
#include "Net/NetProtocol.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/Lobby/cIndicatorPopup.h"
#include "Scene/cSceneBase.h"
#include "Util/Data/cDataFileManager.h"
#include "Util/GlobalTags.h"
#include "Util/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"

namespace {
cSceneManager* s_instance = nullptr;
}

cSceneManager* cSceneManager::sharedClass() {
    if (!s_instance) s_instance = new cSceneManager;
    return s_instance;
}

void cSceneManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

cSceneManager::~cSceneManager() {
    for (auto& entry : m_scenes) entry.second->release();
}

void cSceneManager::AddScene(cSceneBase* scene) {
    if (!scene) return;
    int id = scene->getSceneID();
    auto it = m_scenes.find(id);
    if (it != m_scenes.end()) {
        // Adding the same scene twice must not touch its count; a different scene under this id
        // takes the place of the old one, which is released.
        if (it->second == scene) return;
        it->second->release();
    }
    scene->retain();
    m_scenes[id] = scene;
}

cSceneBase* cSceneManager::GetSceneBase(SCENE id) const {
    auto it = m_scenes.find(id);
    return it == m_scenes.end() ? nullptr : it->second;
}

cSceneBase* cSceneManager::getCurScene() const { return GetSceneBase(m_curSceneID); }

void cSceneManager::ChangeScene(SCENE id, const std::function<void()>& onDone) {
    BluetoothInterface::getInstance()->closePopups();
    // Shown while the old scene is still current, since the indicator needs a current scene to
    // attach to.
    BuildIndicator(true);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->endPopup();
    if (cSceneBase* old = getCurScene()) old->OnEndScene();
    m_prevSceneID = m_curSceneID;
    // The id changes between the two hooks, so getCurScene() gives the old scene during OnEndScene
    // and the new one during OnStartScene.
    m_curSceneID = id;
    if (cSceneBase* now = getCurScene()) now->OnStartScene();
    popups->startPopup();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cGotoShopPopUp);
    popups->checkSafetyComposeRemainList();
    BuildIndicator(false);
    if (onDone) onDone();
}

void cSceneManager::RestartApp(const char* message, int code) {
    // In the restart scene itself the call is ignored, so several errors in a row lead to one
    // change of scene.
    if (m_curSceneID == SCENE_INTRO || m_curSceneID == SCENE_PATCH || m_curSceneID == SCENE_RESTART) return;
    engine::log("cSceneManager::RestartApp: %s (%d)", message ? message : "", code);
    ChangeScene(SCENE_RESTART);
}

void cSceneManager::RestoreScene(SCENE keep) {
    // With keep at 4, scene 4 stays, scene 5 is released and built anew if it has a factory, and
    // scene 16 is outside the ranges and untouched.
    auto rebuilt = [](int id) { return (id >= 3 && id <= 15) || (id >= 20 && id <= 22) || (id >= 25 && id <= 33); };
    for (auto it = m_scenes.begin(); it != m_scenes.end();) {
        if (rebuilt(it->first) && it->first != keep) {
            it->second->release();
            it = m_scenes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : m_factories) {
        // Scenes still in the map are skipped, so a factory does not replace a scene that survived
        // the first loop.
        if (!rebuilt(entry.first) || entry.first == keep || m_scenes.count(entry.first)) continue;
        if (cSceneBase* scene = entry.second ? entry.second() : nullptr) AddScene(scene);
    }
}

void cSceneManager::addServerMsg(const char* text, int kind) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // With a limit of 3, the fourth notice finds three waiting, clears them and stands alone in
    // the queue.
    if (static_cast<int64_t>(m_serverMsgs.size()) >= data->getClientOption(102)) m_serverMsgs.clear();
    m_serverMsgs.push_back({text ? text : "", kind});
}

void cSceneManager::ShowServerMessage() {
    // While notices are hidden or no scene is current, the queue is left as it is and the notice
    // waits for a later call.
    if (m_serverMsgs.empty() || !m_bVisibleServerNotice || !getCurScene()) return;
    ServerMsg msg = m_serverMsgs.front();
    m_serverMsgs.pop_front();
    if (!msg.text.empty()) engine::log("cSceneManager: server notice of kind %d", msg.kind);
}

void cSceneManager::RecvPacketProcess(char* data, int id, int size) {
    if (id == netid::CS_HEARTBEAT) {
        cNet* net = cNet::sharedClass();
        if (net->checkServerScoket()) net->SendCS_HEARTBEAT_RES();
        if (net->checkMasterScoket()) net->SendCM_HEARTBEAT_RES();
        return;
    }
    // A receiver may change scenes meanwhile, so the scenes are walked in a retained snapshot.
    std::vector<cSceneBase*> scenes;
    for (auto& entry : m_scenes) {
        // The extra retain keeps a scene alive until its own OnReceive has returned, even if an
        // earlier receiver removed it from the map.
        entry.second->retain();
        scenes.push_back(entry.second);
    }
    if (m_luaReceiveHook) m_luaReceiveHook("BegineReceive", data, id, size);
    for (cSceneBase* scene : scenes) {
        scene->OnReceive(data, id, size);
        scene->release();
    }
    // Walks a copy, because a receiver that adds another one would otherwise invalidate the loop's
    // iterators.
    std::vector<StaticReceiver> receivers = m_staticReceivers;
    for (const StaticReceiver& receiver : receivers) receiver(data, id, size);
    if (m_luaReceiveHook) m_luaReceiveHook("FinishReceive", data, id, size);
}

void cSceneManager::BuildIndicator(bool show) {
    if (!getCurScene()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // While the match indicator is up, this call neither shows nor removes the ordinary one.
    if (dynamic_cast<cMatchIndicatorPopup*>(popups->getInstantPopupByTag(kMatchIndicatorTag))) return;
    // The disconnect notice also takes precedence: asking to show the indicator then removes it
    // instead.
    if (!show || popups->getInstantPopupByTag(kDisconnectNoticeTag)) {
        popups->removeInstantPopupByTag(kIndicatorTag);
        return;
    }
    // An indicator already up is kept, and its timeout is not started again.
    if (dynamic_cast<cIndicatorPopup*>(popups->getInstantPopupByTag(kIndicatorTag))) return;
    cIndicatorPopup* indicator = cIndicatorPopup::node();
    if (!indicator || popups->instantPopupCurSceneAddChild(indicator, kIndicatorTag, kIndicatorZOrder, false) == -1)
        return;
    // A lost answer never blocks the screen for longer than this.
    indicator->runAction(engine::Sequence::create(engine::DelayTime::create(kIndicatorTimeout),
                                                  engine::CallFunc::create(indicator, &CCZqUILayer::destroyUI),
                                                  nullptr));
}

// Attaches the indicator to the current scene and sets no timeout, so the caller has to hide it
// with the same tag while that scene is still current.
void cSceneManager::BuildIndicator(bool show, int tag) {
    cSceneBase* scene = getCurScene();
    if (!scene) return;
    if (!show) {
        scene->removeChildByTag(tag);
        return;
    }
    if (dynamic_cast<cIndicatorPopup*>(scene->getChildByTag(tag))) return;
    if (cIndicatorPopup* indicator = cIndicatorPopup::node()) scene->addChild(indicator, kTaggedIndicatorZOrder, tag);
}

void cSceneManager::BuildIndicatorPopup(bool show) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!show) {
        popups->removeInstantPopupByTag(kMatchIndicatorTag);
        return;
    }
    if (!dynamic_cast<cMatchIndicatorPopup*>(popups->getInstantPopupByTag(kMatchIndicatorTag))) {
        cMatchIndicatorPopup* indicator = cMatchIndicatorPopup::node();
        if (indicator &&
            popups->instantPopupCurSceneAddChild(indicator, kMatchIndicatorTag, kMatchIndicatorZOrder, false) != -1) {
            indicator->runAction(engine::Sequence::create(
                engine::DelayTime::create(kMatchIndicatorTimeout),
                engine::CallFunc::create(indicator, &CCZqUILayer::destroyUI), nullptr));
        }
    }
    // Reached on each request to show, even when the match indicator was already up; hiding
    // returns earlier and leaves the invite popup alone.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cFriendInvitePopup_cFriendInviteFailedPopup);
}

void cSceneManager::HideKeyboard() {
    engine::IMEDispatcher* ime = engine::IMEDispatcher::sharedDispatcher();
    if (engine::IMEDelegate* attached = ime->getAttachedDelegate()) attached->detachWithIME();
}
