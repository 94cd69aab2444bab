#include "Scene/SinglePlay/cAiMatchScene.h"

#include "engine/Scene.h"

engine::Scene* cAiMatchScene::scene() { return createScene<cAiMatchScene>(SCENE_AIMATCH); }

cAiMatchScene* cAiMatchScene::node() {
    auto* layer = new cAiMatchScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
