#pragma once
// The family entry scene (id 30): find, create or join a family. (Its scene and its layer
// carrying the id; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class CCZqUILayer;

class cFamilyEnterScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cFamilyEnterScene* node();

    // The layer of the scene's buttons ("<btn>family_invite" with its "<_scene>new"), null
    // until the scene builds it.
    CCZqUILayer* getButtonLayer() const { return m_buttonLayer; }
    void setButtonLayer(CCZqUILayer* layer) { m_buttonLayer = layer; }
    // A family's info asked from the invite list (kind 3) visits or joins that family, as the
    // list's row chose; the list closes.
    void OnReceive(int id, char* body, int length) override;

protected:
    cFamilyEnterScene() : cSceneBase(SCENE_FAMILY_ENTER) {}

private:
    CCZqUILayer* m_buttonLayer = nullptr;  // a child of the scene, not owned
};
