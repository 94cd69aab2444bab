/*
 * Creates the loading scene and its layer; node returns the layer autoreleased, or null when init
 * fails.
 */
#include "Scene/Loading/cInGameLoadingScene.h"

#include "engine/Scene.h"

engine::Scene* cInGameLoadingScene::scene() { return createScene<cInGameLoadingScene>(SCENE_INGAMELOADING); }

cInGameLoadingScene* cInGameLoadingScene::node() {
    auto* layer = new cInGameLoadingScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
