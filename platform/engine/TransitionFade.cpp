/*
 * Drives a fade with a scheduled step that sets the opacity of a colour layer above both scenes.
 * onEnter starts the timeline after the base class has entered the in scene; stepFade then runs
 * each frame through two halves, told apart by m_swapped, and calls finish() at the end.
 */
#include "engine/TransitionFade.h"

#include "engine/LayerColor.h"

namespace engine {
namespace {
const char* const kFadeKey = "TransitionFade.step";
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene, color)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    // Alpha 0 makes the layer start clear; stepFade then changes the opacity alone.
    m_color = Color4B(color, 0);
    return true;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene) {
    return initWithDuration(duration, scene, Color3B::BLACK);
}

LayerColor* TransitionFade::getFadeLayer() const { return dynamic_cast<LayerColor*>(getChildByTag(kSceneFade)); }

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    startFade();
}

void TransitionFade::startFade() {
    LayerColor* layer = LayerColor::create(m_color);
    if (!layer) {
        // With no layer there is nothing to fade, but the transition must still end, or the in
        // scene would never take over.
        hideOutShowIn();
        finish();
        return;
    }
    m_inScene->setVisible(false);
    addChild(layer, 2, kSceneFade);
    // Reset here, so entering again plays the whole fade from the start.
    m_elapsed = 0;
    m_swapped = m_finished = false;
    schedule([this](float dt) { stepFade(dt); }, kFadeKey);
}

void TransitionFade::stepFade(float dt) {
    LayerColor* layer = getFadeLayer();
    if (m_finished) return;
    m_elapsed += dt;
    float half = m_duration / 2;
    if (!m_swapped) {
        // With a duration of 1, half is 0.5, and 0.25 s in gives t = 0.5 and opacity 127. A
        // duration of 0 gives t = 1 at once: one step swaps, the next finishes.
        float t = half > 0 ? m_elapsed / half : 1;
        if (t >= 1) {
            if (layer) layer->setOpacity(255);
            m_swapped = true;
            hideOutShowIn();
            // Time past the midpoint is dropped, so the second half starts from full opacity even
            // after a long frame.
            m_elapsed = 0;
            return;
        }
        if (layer) layer->setOpacity(static_cast<uint8_t>(255 * t));
        return;
    }
    float t = half > 0 ? m_elapsed / half : 1;
    if (t >= 1) {
        if (layer) layer->setOpacity(0);
        m_finished = true;
        unschedule(kFadeKey);
        finish();
        return;
    }
    if (layer) layer->setOpacity(static_cast<uint8_t>(255 * (1 - t)));
}

void TransitionFade::onExit() {
    // Needed when the transition leaves the stage before the fade is over; stepFade has otherwise
    // unscheduled itself.
    unschedule(kFadeKey);
    TransitionScene::onExit();
    removeChildByTag(kSceneFade, false);
}

}  // namespace engine
