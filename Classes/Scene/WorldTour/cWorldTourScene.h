#pragma once
// The world tour scene (id 29). (Its scene and its layer carrying the id; the screen itself is
// not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cWorldTourScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cWorldTourScene* node();

protected:
    cWorldTourScene() : cSceneBase(SCENE_WORLD_TOUR) {}
};
