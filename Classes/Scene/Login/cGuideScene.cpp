/*
 * Builds the guide scene and its layer, deleting the layer and giving null when init() fails.
 */
#include "Scene/Login/cGuideScene.h"

#include "engine/Scene.h"

engine::Scene* cGuideScene::scene() { return createScene<cGuideScene>(SCENE_GUIDE); }

cGuideScene* cGuideScene::node() {
    auto* layer = new cGuideScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
