#pragma once
// The guide scene (id 28): the game's help pages. (So far its scene and its layer carrying the id;
// the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cGuideScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cGuideScene* node();

protected:
    cGuideScene() : cSceneBase(SCENE_GUIDE) {}
};
