/*
 * Creates the family home scene and its layer, and records when the home is left.
 */
#include "Scene/Family/cFamilyHomeScene.h"

#include "Scene/Family/cFamilyManager.h"
#include "engine/Scene.h"

engine::Scene* cFamilyHomeScene::scene() { return createScene<cFamilyHomeScene>(SCENE_FAMILY_HOME); }

cFamilyHomeScene* cFamilyHomeScene::node() {
    auto* layer = new cFamilyHomeScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cFamilyHomeScene::exitFamilyHomeOnEndScene(bool) { cFamilyManager::sharedClass()->updateFamilyHomeLeaveTime(); }

void cFamilyHomeScene::enterFamilyHomeOnStartScene(bool) { ++m_enterCount; }

// The leave time is also written in exitFamilyHomeOnEndScene, because a switch of family leaves
// the home without ending the scene.
void cFamilyHomeScene::OnEndScene() {
    cSceneBase::OnEndScene();
    cFamilyManager::sharedClass()->updateFamilyHomeLeaveTime();
}
