#pragma once
// The single-play scene (id 14): a match against computer players. (So far its scene and its layer
// carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cAiMatchScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cAiMatchScene* node();

protected:
    cAiMatchScene() : cSceneBase(SCENE_AIMATCH) {}
};
