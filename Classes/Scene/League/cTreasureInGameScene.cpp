#include "Scene/League/cTreasureInGameScene.h"

#include "engine/Scene.h"

engine::Scene* cTreasureInGameScene::scene() { return createScene<cTreasureInGameScene>(SCENE_TREASURE_INGAME); }

cTreasureInGameScene* cTreasureInGameScene::node() {
    auto* layer = new cTreasureInGameScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
