#pragma once
// The reconnect scene (id 35) and the two ways back after a lost connection. A full reconnect
// enters this scene, wipes the client state, rebuilds the scenes and logs in again; the
// friend-list poll then returns to the scene the player was in (or a safe substitute). A
// stay-reconnect keeps the current scene under a reconnect popup while the state is wiped and
// reloaded underneath. With a background patch announced both ways restart through the intro.
#include "screens/Scene/cSceneBase.h"

class CCZqUILayerEx;

namespace engine {
class Scene;
}

class cReConnectScene : public cSceneBase {
public:
    static constexpr int tagRECONNECT_UILAYER = 358;
    static constexpr int tagRECONNECT_UILAYER_Node_CCZqSprite_Reconnect_Ani = 359;
    static constexpr float kStartDelay = 0.3f;

    static engine::Scene* scene();
    static cReConnectScene* node();

    virtual CCZqUILayerEx* getUILayer() const { return m_pUILayer; }
    virtual void setUILayer(CCZqUILayerEx* layer) { m_pUILayer = layer; }

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override {}

    void StartReConnect();
    static void StartStayReConnect();
    static void EndStayReConnect();
    // The restore id a full reconnect returns to for the scene the connection was lost in.
    static SCENE ReplaceRestoreSceneID(SCENE lost);

protected:
    cReConnectScene() : cSceneBase(SCENE_RECONNECT) {}

private:
    void startReConnectAction(engine::Node* node);
    // Both ways with a background patch announced: a complete restart through the intro.
    static void restartForCirculationPatch();
    CCZqUILayerEx* m_pUILayer = nullptr;  // a child of the layer while it shows
};
