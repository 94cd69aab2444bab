/*
 * Builds the match scene and its layer; node() gives an autoreleased layer, or null when init()
 * fails.
 */
#include "Scene/Lobby/cMatchScene.h"

#include "engine/Scene.h"

engine::Scene* cMatchScene::scene() { return createScene<cMatchScene>(SCENE_MATCH); }

cMatchScene* cMatchScene::node() {
    auto* layer = new cMatchScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
