#pragma once
// The character creation scene (id 5): a new account picks its name and first character. (So far
// its scene and its layer carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cCharCreateScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cCharCreateScene* node();

protected:
    cCharCreateScene() : cSceneBase(SCENE_CHARCREATE) {}
};
