/*
 * Builds the match layer, and the scene made for it under the id SCENE_INGAME.
 */
#include "InGame/CSceneGame.h"

#include "engine/Scene.h"

engine::Scene* CSceneGame::scene() { return createScene<CSceneGame>(SCENE_INGAME); }

CSceneGame* CSceneGame::node() {
    auto* layer = new CSceneGame;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
