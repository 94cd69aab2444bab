/*
 * Covers the old scene with a coloured layer and then uncovers the new one. startFade puts up the
 * layer and queues the run as one action sequence. At its middle hideOutShowIn swaps the scenes
 * and frees kept textures, and finish ends the transition.
 */
#include "CCZqTransitionFadeEx.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "zqrender/ZqResManager.h"

CCZqTransitionFadeEx* CCZqTransitionFadeEx::transitionWithDuration(float duration, engine::Scene* scene,
                                                                   const engine::Color3B& color) {
    auto* transition = new CCZqTransitionFadeEx();
    if (!transition->initWithDuration(duration, scene, color)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

void CCZqTransitionFadeEx::startFade() {
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(getColor(), getOpacity()));
    // With no layer there is nothing to animate, so the swap and the end run at once and the
    // transition still completes.
    if (!layer) {
        hideOutShowIn();
        finish();
        return;
    }
    addChild(layer, 2, kSceneFade);
    m_inScene->setVisible(false);
    // Each half gets the same time: a duration of 0.5 fades in for 0.25, swaps, then fades out for
    // 0.25.
    float half = m_duration / 2;
    layer->runAction(engine::Sequence::create(engine::FadeIn::create(half),
                                              engine::CallFunc::create([this]() { hideOutShowIn(); }),
                                              engine::FadeOut::create(half),
                                              engine::CallFunc::create([this]() { finish(); }), nullptr));
}

void CCZqTransitionFadeEx::hideOutShowIn() {
    m_outScene->cleanup();
    m_inScene->setVisible(true);
    m_outScene->setVisible(false);
    m_outScene->removeChildByTag(kOutSceneFadeTag, false);
    ZqResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode();
}
