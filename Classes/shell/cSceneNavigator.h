#pragma once
// How the layers below the screens change the scene and ask about the current one. The screens
// implement it; the app's start-up sets the implementation once (set). Until then get() answers
// with a navigator that has no scene: SCENE_NONE, null, false and 0, and changes nothing.
#include <functional>

#include "SceneID.h"

namespace engine {
class Node;
}

class cSceneNavigator {
public:
    virtual ~cSceneNavigator() = default;

    // --- the current scene ---
    virtual SCENE getCurSceneID() const = 0;
    virtual engine::Node* getCurScene() const = 0;
    // The built scene of that id, or null.
    virtual engine::Node* GetSceneBase(SCENE id) const = 0;
    // The scene's own reaction to a lost connection (cSceneBase::OnDisconnect).
    virtual void OnDisconnect(engine::Node* scene) = 0;
    // The scene's own id (cSceneBase::getSceneID); SCENE_NONE for null or another node.
    virtual SCENE getSceneID(engine::Node* scene) const = 0;

    // --- changing it ---
    virtual void ChangeScene(SCENE id) = 0;
    // The callback runs once the new scene is shown.
    virtual void ChangeScene(SCENE id, const std::function<void()>& callback) = 0;
    virtual void setRestoreSceneID(int id) = 0;
    virtual void setInGameLoading(bool loading) = 0;

    // --- reconnecting and patching ---
    virtual bool IsStayReconnected() const = 0;
    // cReConnectScene::StartStayReConnect; false when the reconnect scene is not built.
    virtual bool StartStayReConnect() = 0;
    // The patch mode of the running patch (KaroPatchManager_Vestan), 0 without one.
    virtual int getPatchMode() const = 0;
    // cScriptSystem::ReleaseOutGameLayer.
    virtual void ReleaseOutGameLayer() = 0;
    // cFamilyManager::sendClientPushMasterVenWarningTime.
    virtual void sendClientPushMasterVenWarningTime() = 0;

    static cSceneNavigator& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cSceneNavigator* navigator);
};
