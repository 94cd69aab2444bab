/*
 * Creates the login layer and keeps its connection progress up to the step into the game.
 */
#include "Scene/Login/cLoginScene.h"

#include "engine/Scene.h"

engine::Scene* cLoginScene::scene() { return createScene<cLoginScene>(SCENE_LOGIN); }

cLoginScene* cLoginScene::node() {
    auto* layer = new cLoginScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cLoginScene::UpdateConnect(int state) { m_connectState = state; }

void cLoginScene::EndConnect() {
    // The state and the count are set first, so both already hold when StartGame() runs.
    UpdateConnect(CONNECTING_STATE_GAME_START);
    ++m_endConnectCount;
    StartGame();
}
