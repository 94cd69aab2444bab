#pragma once
// The restart scene (id 36): restarts the client without a reconnect; kept for the whole run.
// It releases every other scene, then rebuilds the start-up scenes and enters the intro.
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cRestartScene : public cSceneBase {
public:
    static constexpr float kRemoveDelay = 0.32f;
    static constexpr float kRestartDelay = 0.1f;

    static engine::Scene* scene();
    static cRestartScene* node();

    void OnStartScene() override;
    void RemoveScenes();
    void RestartApp();

protected:
    cRestartScene() : cSceneBase(SCENE_RESTART) {}

private:
    void removeScenesAction(engine::Node* node);
    void restartAppAction(engine::Node* node);
};
