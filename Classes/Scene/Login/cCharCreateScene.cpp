/*
 * Builds the character creation scene and its layer, which node() hands out autoreleased, or null
 * when init() fails.
 */
#include "Scene/Login/cCharCreateScene.h"

#include "engine/Scene.h"

engine::Scene* cCharCreateScene::scene() { return createScene<cCharCreateScene>(SCENE_CHARCREATE); }

cCharCreateScene* cCharCreateScene::node() {
    auto* layer = new cCharCreateScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
