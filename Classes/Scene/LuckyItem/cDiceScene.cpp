#include "Scene/LuckyItem/cDiceScene.h"

#include "engine/Scene.h"

engine::Scene* cDiceScene::scene() { return createScene<cDiceScene>(SCENE_INVENTORYDICE); }

cDiceScene* cDiceScene::node() {
    auto* layer = new cDiceScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
