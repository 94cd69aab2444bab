/*
 * Creates the champion league's scene and layer; node() deletes a layer whose init fails and
 * returns null in its place.
 */
#include "Scene/League/cChampionLeagueScene.h"

#include "engine/Scene.h"

engine::Scene* cChampionLeagueScene::scene() { return createScene<cChampionLeagueScene>(SCENE_CHAMPION_LEAGUE); }

cChampionLeagueScene* cChampionLeagueScene::node() {
    auto* layer = new cChampionLeagueScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
