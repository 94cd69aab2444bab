/*
 * Holds the out and in scenes, draws both while it runs, and passes enter, exit and cleanup calls
 * on to them at the right moments. Setup takes the running scene as the out scene; a subclass then
 * animates the two and calls finish(), which schedules setNewScene to hand the in scene to the
 * director. Both scenes are retained from setup until the destructor, so they outlast the swap.
 */
#include "engine/TransitionScene.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* t = new TransitionScene();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

TransitionScene::~TransitionScene() {
    safeRelease(m_inScene);
    safeRelease(m_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        logError("TransitionScene: no scene to go to");
        return false;
    }
    if (!Scene::init()) return false;
    Director* director = Director::getInstance();
    Scene* out = director->getRunningScene();
    if (out == scene) {
        logError("TransitionScene: the scene to go to is already running");
        return false;
    }
    m_duration = duration < 0 ? 0 : duration;
    assignRetained(m_inScene, scene);
    if (!out) {
        // Nothing runs yet: fade from an empty scene.
        out = Scene::create();
        if (!out) return false;
    }
    assignRetained(m_outScene, out);
    // Asked last, so an override of sceneOrder can already use both scenes and the duration.
    sceneOrder();
    return true;
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    // What is visited later draws on top, so the scene meant to be on top comes second.
    Scene* first = m_isInSceneOnTop ? m_outScene : m_inScene;
    Scene* second = m_isInSceneOnTop ? m_inScene : m_outScene;
    if (first) first->visit(renderer, parentTransform, parentFlags);
    if (second) second->visit(renderer, parentTransform, parentFlags);
    // The transition's own children (a fade layer) draw over both.
    Scene::visit(renderer, parentTransform, parentFlags);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // Events stay off until onExit turns them on again, so the two calls must stay paired. The out
    // scene only hears that its exit has begun; it keeps running so that it can still animate.
    if (EventDispatcher* events = getEventDispatcher()) events->setEnabled(false);
    m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (EventDispatcher* events = getEventDispatcher()) events->setEnabled(true);
    // The real exit of the out scene, held back until the transition itself leaves the stage.
    m_outScene->onExit();
    // The in scene stays running: the director takes it over without entering it again.
    m_inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // Once setNewScene has stored an answer (0 or 1) that one counts. Still at -1, the transition
    // is being removed before its end, and the director's current setting decides.
    bool cleanOut = m_cleanupOutScene < 0 ? Director::getInstance()->isSendCleanupToScene() : m_cleanupOutScene == 1;
    if (cleanOut) m_outScene->cleanup();
}

void TransitionScene::hideOutShowIn() {
    m_inScene->setVisible(true);
    m_outScene->setVisible(false);
}

void TransitionScene::finish() {
    // Subclasses may have moved, scaled or turned either scene, so both go back to a neutral
    // state. The out scene needs it too, as it may be shown again.
    m_inScene->setVisible(true);
    m_inScene->setPosition(Vec2::ZERO);
    m_inScene->setScale(1);
    m_inScene->setRotation(0);
    m_outScene->setVisible(false);
    m_outScene->setPosition(Vec2::ZERO);
    m_outScene->setScale(1);
    m_outScene->setRotation(0);
    // finish() is called from within a running step or action, so the replacement waits for the
    // scheduler and lets that callback return first.
    scheduleOnce([this](float dt) { setNewScene(dt); }, 0, "TransitionScene.setNewScene");
}

void TransitionScene::setNewScene(float) {
    Director* director = Director::getInstance();
    // Read before replaceScene, which may change the director's setting; cleanup() uses the stored
    // value afterwards.
    m_cleanupOutScene = director->isSendCleanupToScene() ? 1 : 0;
    director->replaceScene(m_inScene);
    // The out scene may be shown again later (a popped scene): visible as it was.
    m_outScene->setVisible(true);
}

}  // namespace engine
