/*
 * Builds the intro scene and its layer; node() hands out an initialised, autoreleased layer or
 * null.
 */
#include "Scene/Intro/cIntroScene.h"

#include "engine/Scene.h"

engine::Scene* cIntroScene::scene() { return createScene<cIntroScene>(SCENE_INTRO); }

cIntroScene* cIntroScene::node() {
    auto* layer = new cIntroScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
