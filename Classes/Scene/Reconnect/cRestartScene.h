#pragma once
// The restart scene (id 36): restarts the client; kept for the whole run. (So far its scene and its
// layer carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cRestartScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cRestartScene* node();

protected:
    cRestartScene() : cSceneBase(SCENE_RESTART) {}
};
