#include "Scene/cSceneManager.h"

#include "Platform/BluetoothInterface.h"

#include "Net/Client/cNet.h"
#include "Net/NetProtocol.h"
#include "Scene/cSceneBase.h"
#include "Util/cPopUpManager.h"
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
    BuildIndicator(true);
    if (cSceneBase* old = getCurScene()) old->OnEndScene();
    m_prevSceneID = m_curSceneID;
    m_curSceneID = id;
    if (cSceneBase* now = getCurScene()) now->OnStartScene();
    BuildIndicator(false);
    if (onDone) onDone();
}

void cSceneManager::RestartApp(const char* message, int code) {
    if (m_curSceneID == SCENE_INTRO || m_curSceneID == SCENE_PATCH || m_curSceneID == SCENE_RESTART) return;
    engine::log("cSceneManager::RestartApp: %s (%d)", message ? message : "", code);
    ChangeScene(SCENE_RESTART);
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
        entry.second->retain();
        scenes.push_back(entry.second);
    }
    if (m_luaReceiveHook) m_luaReceiveHook("BegineReceive", data, id, size);
    for (cSceneBase* scene : scenes) {
        scene->OnReceive(data, id, size);
        scene->release();
    }
    std::vector<StaticReceiver> receivers = m_staticReceivers;
    for (const StaticReceiver& receiver : receivers) receiver(data, id, size);
    if (m_luaReceiveHook) m_luaReceiveHook("FinishReceive", data, id, size);
}

void cSceneManager::BuildIndicator(bool show) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getIsInstantPopupByTag(kMatchIndicatorTag)) return;
    if (!show) {
        popups->removeInstantPopupByTag(kIndicatorTag);
        return;
    }
    if (popups->getIsInstantPopupByTag(kDisconnectNoticeTag)) return;
    if (popups->getIsInstantPopupByTag(kIndicatorTag)) return;
    engine::Node* indicator = engine::Node::create();
    popups->instantPopupCurSceneAddChild(indicator, kIndicatorTag, kIndicatorZOrder, false);
    // The indicator gives up by itself after 27 s.
    indicator->scheduleOnce([](float) { cPopUpManager::sharedClass()->removeInstantPopupByTag(kIndicatorTag); },
                            27.0f, "indicator_timeout");
}

void cSceneManager::BuildIndicator(bool show, int tag) {
    cSceneBase* scene = getCurScene();
    if (!scene) return;
    if (!show) {
        scene->removeChildByTag(tag);
        return;
    }
    if (scene->getChildByTag(tag)) return;
    scene->addChild(engine::Node::create(), kTaggedIndicatorZOrder, tag);
}

void cSceneManager::BuildIndicatorPopup(bool show) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!show) {
        popups->removeInstantPopupByTag(kMatchIndicatorTag);
        return;
    }
    if (popups->getIsInstantPopupByTag(kMatchIndicatorTag)) return;
    engine::Node* indicator = engine::Node::create();
    popups->instantPopupCurSceneAddChild(indicator, kMatchIndicatorTag, kMatchIndicatorZOrder, false);
    indicator->scheduleOnce(
        [](float) { cPopUpManager::sharedClass()->removeInstantPopupByTag(kMatchIndicatorTag); }, 8.0f,
        "indicator_timeout");
}

void cSceneManager::HideKeyboard() {
    engine::IMEDispatcher* ime = engine::IMEDispatcher::sharedDispatcher();
    if (engine::IMEDelegate* attached = ime->getAttachedDelegate()) attached->detachWithIME();
}
