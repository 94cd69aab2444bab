#pragma once
// The cube scene (id 20): timed reward cubes. (So far its scene and its layer carrying the id; the
// screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cCubeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cCubeScene* node();

protected:
    cCubeScene() : cSceneBase(SCENE_CUBE) {}
};
