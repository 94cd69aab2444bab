#include "Scene/League/cTreasureSelectScene.h"

#include "engine/Scene.h"

engine::Scene* cTreasureSelectScene::scene() { return createScene<cTreasureSelectScene>(SCENE_TREASURE_SELECT); }

cTreasureSelectScene* cTreasureSelectScene::node() {
    auto* layer = new cTreasureSelectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cTreasureSelectScene::OnEndScene() { m_tab = TAB_STAGE; }
