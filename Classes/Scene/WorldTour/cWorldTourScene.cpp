/*
 * Creates the world tour layer, autoreleased or null when init fails, and wraps it in an engine
 * scene.
 */
#include "Scene/WorldTour/cWorldTourScene.h"

#include "engine/Scene.h"

engine::Scene* cWorldTourScene::scene() { return createScene<cWorldTourScene>(SCENE_WORLD_TOUR); }

cWorldTourScene* cWorldTourScene::node() {
    auto* layer = new cWorldTourScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
