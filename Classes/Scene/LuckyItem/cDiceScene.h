#pragma once
// The dice scene (id 13): the player's dice skins. (So far its scene and its layer carrying the id;
// the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cDiceScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cDiceScene* node();

protected:
    cDiceScene() : cSceneBase(SCENE_INVENTORYDICE) {}
};
