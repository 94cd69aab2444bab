#pragma once
// The deck scene (id 32): the player's decks. (So far its scene and its layer carrying the id; the
// screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cDeckScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cDeckScene* node();

protected:
    cDeckScene() : cSceneBase(SCENE_DECK) {}
};
