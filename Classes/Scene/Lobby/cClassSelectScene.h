#pragma once
// The class select scene (id 6): the channel grades a player may enter. (So far its scene and its
// layer carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cClassSelectScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cClassSelectScene* node();

protected:
    cClassSelectScene() : cSceneBase(SCENE_CLASS_SELECT) {}
};
