#pragma once
// The intro scene (id 1): the first screen after start-up and after a restart. (So far its scene
// and its layer carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cIntroScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cIntroScene* node();

protected:
    cIntroScene() : cSceneBase(SCENE_INTRO) {}
};
