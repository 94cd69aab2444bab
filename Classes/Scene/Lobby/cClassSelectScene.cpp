/*
 * Creates the class select scene and its layer; node returns the layer autoreleased, or null when
 * init fails.
 */
#include "Scene/Lobby/cClassSelectScene.h"

#include "engine/Scene.h"

engine::Scene* cClassSelectScene::scene() { return createScene<cClassSelectScene>(SCENE_CLASS_SELECT); }

cClassSelectScene* cClassSelectScene::node() {
    auto* layer = new cClassSelectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
