#pragma once
// Fades the running scene out to a colour and the new scene in from it: over the first half
// of the duration a colour layer (tag kSceneFade, local z 2) goes from clear to opaque, at
// the midpoint the scenes swap (hideOutShowIn), over the second half it clears again.
#include "engine/TransitionScene.h"
#include "engine/Types.h"

namespace engine {

class LayerColor;

class TransitionFade : public TransitionScene {
public:
    static constexpr int kSceneFade = static_cast<int>(0xFADEFADE);

    // Black fade.
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene) override;

    const Color4B& getFadeColor() const { return m_color; }
    // The fade layer while the transition runs, else null.
    LayerColor* getFadeLayer() const;

    void onEnter() override;
    void onExit() override;

protected:
    TransitionFade() = default;
    // What entering the stage does after the transition scene's own step: the fade itself.
    // A subclass with a fade of its own replaces this.
    virtual void startFade();
    // One step of the fade timeline: opacity up, swap at the midpoint, opacity down, finish.
    void stepFade(float dt);

    Color4B m_color = Color4B(0, 0, 0, 0);
    float m_elapsed = 0;
    bool m_swapped = false;
    bool m_finished = false;
};

}  // namespace engine
