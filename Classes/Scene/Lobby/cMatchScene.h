#pragma once
// The match scene (id 8): the automatic match search. (So far its scene and its layer carrying the
// id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cMatchScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cMatchScene* node();

protected:
    cMatchScene() : cSceneBase(SCENE_MATCH) {}
};
