#pragma once
// The treasure select scene (id 7): the treasure mode's entry. (So far its scene and its layer
// carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasureSelectScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasureSelectScene* node();

protected:
    cTreasureSelectScene() : cSceneBase(SCENE_TREASURE_SELECT) {}
};
