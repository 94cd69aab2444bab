#pragma once
// The in-game loading scene (id 10): loads a match before it starts. (So far its scene and its
// layer carrying the id; the screen comes with its own work.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cInGameLoadingScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cInGameLoadingScene* node();
    // Whether the loading screen postpones a restart asked meanwhile (non-zero: it does). So far
    // it never does; the loading screen's own work decides.
    int reserveRestartApp() { return 0; }

protected:
    cInGameLoadingScene() : cSceneBase(SCENE_INGAMELOADING) {}
};
