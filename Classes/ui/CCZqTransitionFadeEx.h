#pragma once
// The scene fade of the scripts: the engine's fade with its own fade layer (the transition
// node's colour and opacity), which at its midpoint also frees the sprite textures the render
// library kept for the old scene in its image-retain mode.
#include "engine/TransitionFade.h"

class CCZqTransitionFadeEx : public engine::TransitionFade {
public:
    static constexpr int kOutSceneFadeTag = static_cast<int>(0xFADEFADF);

    static CCZqTransitionFadeEx* transitionWithDuration(float duration, engine::Scene* scene,
                                                        const engine::Color3B& color);
    void hideOutShowIn() override;

protected:
    CCZqTransitionFadeEx() = default;
    // Entering the stage: this class's own fade layer instead of the engine's.
    void startFade() override;
};
