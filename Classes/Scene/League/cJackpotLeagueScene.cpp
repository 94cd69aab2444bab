/*
 * Creates the jackpot league's scene and layer; a layer whose init fails is deleted and null
 * returned.
 */
#include "Scene/League/cJackpotLeagueScene.h"

#include "engine/Scene.h"

engine::Scene* cJackpotLeagueScene::scene() { return createScene<cJackpotLeagueScene>(SCENE_JACKPOT_LEAGUE); }

cJackpotLeagueScene* cJackpotLeagueScene::node() {
    auto* layer = new cJackpotLeagueScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
