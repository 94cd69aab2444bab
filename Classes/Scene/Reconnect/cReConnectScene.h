#pragma once
// The reconnect scene (id 35): connects and logs in again after a loss or a background patch. (So
// far its scene and its layer carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cReConnectScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cReConnectScene* node();

protected:
    cReConnectScene() : cSceneBase(SCENE_RECONNECT) {}
};
