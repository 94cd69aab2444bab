/*
 * Builds the reconnect scene around its layer; node() returns an autoreleased layer, or null when
 * init fails.
 */
#include "Scene/Reconnect/cReConnectScene.h"

#include "engine/Scene.h"

engine::Scene* cReConnectScene::scene() { return createScene<cReConnectScene>(SCENE_RECONNECT); }

cReConnectScene* cReConnectScene::node() {
    auto* layer = new cReConnectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
