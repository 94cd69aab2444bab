#pragma once
// The transition of every scene change: the engine's slide-in from the left with an overlay
// (tag 0xfadefadf, z-order 1) that fades out over the duration: a snapshot of the old screen,
// or without one a half-transparent black layer (and then no slide, only the fade). The old
// scene is hidden as soon as the transition enters.
#include "engine/TransitionSlideInL.h"

namespace engine {
class RenderTexture;
class Node;
}  // namespace engine

class cFabledSlideTransition : public engine::TransitionSlideInL {
public:
    static constexpr int kOverlayTag = static_cast<int>(0xfadefadf);
    static constexpr int kOverlayZOrder = 1;
    static constexpr uint8_t kOverlayAlpha = 128;

    // Type 0 a plain delay, 1 slides in from the left, 2 from the right, 3 from the top.
    static cFabledSlideTransition* create(float duration, engine::Scene* scene, int type,
                                          engine::RenderTexture* snapshot);
    using engine::TransitionSlideInL::init;
    bool init(float duration, engine::Scene* scene, int type, engine::RenderTexture* snapshot);

    int getTransitionType() const { return transitionType; }
    engine::Node* getOverlay() const;

    void onEnter() override;
    void onExit() override;
    void initScenes() override;
    engine::ActionInterval* action() override;

protected:
    cFabledSlideTransition() = default;

    int transitionType = 0;
};
