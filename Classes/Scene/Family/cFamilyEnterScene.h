#pragma once
// The family entry scene (id 30): find, create or join a family. (Its scene and its layer
// carrying the id; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cFamilyEnterScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cFamilyEnterScene* node();

protected:
    cFamilyEnterScene() : cSceneBase(SCENE_FAMILY_ENTER) {}
};
