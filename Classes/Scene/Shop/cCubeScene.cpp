#include "Scene/Shop/cCubeScene.h"

#include "engine/Scene.h"

engine::Scene* cCubeScene::scene() { return createScene<cCubeScene>(SCENE_CUBE); }

cCubeScene* cCubeScene::node() {
    auto* layer = new cCubeScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
