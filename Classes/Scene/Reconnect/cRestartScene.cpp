/*
 * Builds the restart scene around its layer; a layer whose init fails is deleted, never
 * autoreleased.
 */
#include "Scene/Reconnect/cRestartScene.h"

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
