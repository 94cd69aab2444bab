#include "Scene/LuckyItem/cDeckScene.h"

#include "engine/Scene.h"

DeckViewModeInfo cDeckScene::s_startViewMode;

engine::Scene* cDeckScene::scene() { return createScene<cDeckScene>(SCENE_DECK); }

cDeckScene* cDeckScene::node() {
    auto* layer = new cDeckScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
