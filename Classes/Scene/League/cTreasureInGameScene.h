#pragma once
// The treasure match scene (id 27). (So far its scene and its layer carrying the id; the screen
// comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasureInGameScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasureInGameScene* node();

protected:
    cTreasureInGameScene() : cSceneBase(SCENE_TREASURE_INGAME) {}
};
