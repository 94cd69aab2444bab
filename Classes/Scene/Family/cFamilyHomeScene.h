#pragma once
// The family home scene (id 31). (So far its scene and its layer carrying the id; the screen comes
// with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cFamilyHomeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cFamilyHomeScene* node();

protected:
    cFamilyHomeScene() : cSceneBase(SCENE_FAMILY_HOME) {}
};
