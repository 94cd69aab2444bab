#pragma once
// Slides the new scene in from the left over the old one: the in scene starts one window width
// (less half a point, so no seam shows) to the left, both scenes move right by that distance
// with an ease-out of rate 2, and the transition ends when the out scene's move is done.
// Subclasses choose the start position, the move and its easing.
#include "engine/TransitionScene.h"

namespace engine {

class ActionInterval;

class TransitionSlideInL : public TransitionScene {
public:
    // Keeps the edge of the two scenes from showing a gap of one pixel.
    static constexpr float kAdjustFactor = 0.5f;

    static TransitionSlideInL* create(float duration, Scene* scene);

    void onEnter() override;

    // Where the in scene starts.
    virtual void initScenes();
    // The move both scenes run (a fresh action each call).
    virtual ActionInterval* action();
    virtual ActionInterval* easeActionWithAction(ActionInterval* action);

protected:
    TransitionSlideInL() = default;
    // The out scene goes under the sliding in scene.
    void sceneOrder() override { m_isInSceneOnTop = false; }
};

}  // namespace engine
