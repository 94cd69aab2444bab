/*
 * Runs a restart in two timed steps: entering the scene drops its children, 0.32 s later
 * cSceneManager removes the scenes, and 0.1 s after that it restarts the client. The sequence runs
 * on this node, so the scene must survive the first step for the second to happen.
 */
#include "cRestartScene.h"

#include "screens/Scene/cSceneManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"

engine::Scene* cRestartScene::scene() { return createScene<cRestartScene>(SCENE_RESTART); }

cRestartScene* cRestartScene::node() {
    auto* layer = new cRestartScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cRestartScene::OnStartScene() {
    // Leftovers of an earlier visit go first.
    removeAllChildrenWithCleanup(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                       engine::CallFuncN::create(this, &cRestartScene::removeScenesAction),
                                       engine::DelayTime::create(kRestartDelay),
                                       engine::CallFuncN::create(this, &cRestartScene::restartAppAction), nullptr));
}

void cRestartScene::removeScenesAction(engine::Node*) { RemoveScenes(); }

void cRestartScene::restartAppAction(engine::Node*) { RestartApp(); }

void cRestartScene::RemoveScenes() { cSceneManager::sharedClass()->_RemoveScenesByRestart(); }

void cRestartScene::RestartApp() { cSceneManager::sharedClass()->_RestartApp(); }
