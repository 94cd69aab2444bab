#include "Scene/League/cTreasureInGameScene.h"

#include <algorithm>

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

void cTreasureInGameScene::UpdateRemainTime(float seconds) { m_remainTime = std::max(0.0F, m_remainTime - seconds); }
