#pragma once
// A scene that shows the way from the running scene (out) to a new one (in) over a duration
// and then replaces itself with the new scene. The director recognises it (isTransition) and
// leaves entering and leaving of the two inner scenes to it; touches are off while it runs.
#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    // False (logged) for a null scene or the scene that is already running.
    virtual bool initWithDuration(float duration, Scene* scene);

    bool isTransition() const override { return true; }
    // Ends the transition: the in scene is shown as it is and replaces this one next frame.
    void finish();
    // The midpoint of most transitions: in scene shown, out scene hidden.
    virtual void hideOutShowIn();

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    ~TransitionScene() override;

protected:
    TransitionScene() = default;
    // Which scene draws on top; the in scene by default.
    virtual void sceneOrder() { m_isInSceneOnTop = true; }
    void setNewScene(float dt);

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 0;
    bool m_isInSceneOnTop = true;
    // Whether the out scene is cleaned with this one: fixed by how the transition itself came in
    // (replaced or pushed), before it replaces itself with the in scene; -1 until then.
    int m_cleanupOutScene = -1;
};

}  // namespace engine
