#pragma once
// The base layer of every scene. Scenes override the hooks; the base's own bodies do nothing
// (OnInit answers 1). The scene's layer is the child with tag 5000 of its engine scene.
#include "RenderBridge/CCZqNode.h"
#include "Scene/SceneID.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Which top-bar counter a value drives.
enum INFO_VALUE_TYPE : int {
    INFO_VALUE_TYPE_RONDEL = 0,  // the gold money
    INFO_VALUE_TYPE_DIA = 1,     // the coin currency
    INFO_VALUE_TYPE_PIECE = 2,   // new-piece points
};

class cSceneBase : public CCZqLayer {
public:
    static constexpr int kLayerTag = 5000;

    explicit cSceneBase(SCENE id = SCENE_NONE) : m_sceneID(id) {}
    ~cSceneBase() override = default;

    // What every scene's static scene() does: a new engine scene holding the layer under tag
    // 5000, the layer carrying the id. Null (logged) without a layer.
    static engine::Scene* wrapInScene(cSceneBase* layer, SCENE id);
    // Builds a scene whose layer comes from T::node().
    template <class T>
    static engine::Scene* createScene(SCENE id) {
        return wrapInScene(T::node(), id);
    }

    virtual int OnInit() { return 1; }
    virtual void OnStartScene() {}
    virtual void OnEndScene() {}
    virtual void OnCallBackPreLoadComplete() {}
    virtual void PauseScene() {}
    virtual void ResumeScene() {}
    virtual void StopScene() {}
    virtual void UpdateScene(float) {}
    virtual void OnDisconnect() {}
    virtual void OnReconnectBeforeProcess() {}
    virtual void OnReconnectAfterProcess() {}
    // Around a reconnect: the popup manager's repairs of open popups.
    static void ReconnectBeforeProcess();
    static void ReconnectAfterProcess();
    virtual void LuaOnLobbyFinished() {}
    virtual void updateWebView() {}
    virtual void closeWebView() {}
    // Every built scene is offered every received message (data is shared by all receivers).
    virtual void OnReceive(char* data, int id, int size) {
        (void)data;
        (void)id;
        (void)size;
    }
    virtual void endOrderPopup() {}
    // The lobby's layer now shown (the lobby scene overrides it); null elsewhere.
    virtual engine::Node* getCurLobbyLayer() const { return nullptr; }
    // Switches the display effects of every effect view under root on or off; the card
    // lucky-item popup (tag 92) always keeps playing.
    static void SetAllChildPlayEffect(engine::Node* root, bool play, bool unused);
    virtual int getReservedCurrency(int) { return 0; }

    SCENE getSceneID() const { return m_sceneID; }
    void setSceneID(SCENE id) { m_sceneID = id; }
    bool getTouchUse() const { return m_bTouchUse; }
    void setTouchUse(bool v) { m_bTouchUse = v; }
    bool getIsSPTimeOn() const { return m_bIsSPTimeOn; }
    void setIsSPTimeOn(bool v) { m_bIsSPTimeOn = v; }
    int getInforButtonState() const { return m_nInforButtonState; }
    void setInforButtonState(int v) { m_nInforButtonState = v; }

private:
    SCENE m_sceneID;
    bool m_bTouchUse = false;
    bool m_bIsSPTimeOn = false;
    int m_nInforButtonState = 0;
};
